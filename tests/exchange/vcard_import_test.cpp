#include "store/store_fixture.h"
#include "support/file_bytes.h"

#include "exchange/vcard_samples.h"

#include "exchange/core/modTOOLS.h"
#include "exchange/core/vcard_lines.h"
#include "exchange/vcard_export.h"
#include "exchange/vcard_import.h"
#include "fields/messages.h"
#include "fields/person_names.h"
#include "fields/rtf_reader.h"
#include "fields/sql_literals.h"
#include "shell/core/ProgramIdentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString Read_Text_File(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The plain text of a stored note; a note kept as plain text as it is.
QString Note_Plain_Text(const QString& stored)
{
    const auto rtf = QByteArray::fromBase64Encoding(stored.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (stored.isEmpty() || !rtf || !rtf.decoded.startsWith("{\\rtf"))
        return stored;
    return Rtf::Plain_Text(QString::fromLatin1(rtf.decoded)).trimmed();
}

const char* const kColumns = "NAME, COMPANY, ADDRESS, CITY, STATE, ZIP, PHONE, CELL, EMAIL, WEBSITE, BIRTHDAY, "
                             "ANNIVERSARY, NOTES";

// Contacts going out and coming in, in a database of their own, with the
// completion notices and the file chooser answered here.
class VcardExchange : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        Create_Database();
        QDir(Desktop()).removeRecursively();
    }

    static QString Desktop() { return QFileInfo(modTOOLS::Vcard_Export_File()).path(); }

    // The contacts, one row each, their columns joined by "|" and the note
    // as its plain text, in name order.
    QStringList Contacts(const char* columns = kColumns)
    {
        QStringList rows;
        auto rs = modDATABASE::DB->SQLSelect(QStringLiteral("SELECT %1 FROM CONTACTS ORDER BY NAME, ID").arg(QLatin1String(columns)));
        for (; rs && !rs->EOF_(); rs->MoveNext()) {
            QStringList cells;
            for (int c = 0; c < rs->FieldCount(); ++c) {
                const QString value = rs->IdxField(c).StringValue();
                cells << (rs->ColumnName(c).compare(QLatin1String("NOTES"), Qt::CaseInsensitive) == 0 ? Note_Plain_Text(value) : value);
            }
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    void Insert(const QStringList& values)
    {
        ASSERT_TRUE(modDATABASE::DB_Execute_Bound(
            QStringLiteral("INSERT INTO CONTACTS (%1) VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13)").arg(QLatin1String(kColumns)),
            Text_Values(values)));
    }

    QStringList notices;
    Scoped_Seam<void(const QString&)> notice{modTOOLS::Completion_Notice(), [this](const QString& text) { notices << text; }};
};

} // namespace

// Files of the kinds common address books write: what lands in CONTACTS, and
// what no column of it holds, told in the summary.
TEST_F(VcardExchange, CardsOfCommonAddressBooksLand)
{
    const struct
    {
        const char* file;
        std::vector<const char*> rows;   // NAME|COMPANY|BIRTHDAY|ANNIVERSARY|ADDRESS|CITY|STATE|ZIP|PHONE|CELL|EMAIL|WEBSITE|EMER_NAME|EMER_PHONE|notes
        const char* left_out;            // the summary's list of what no column holds; none: the completion notice
    } cases[] = {
        {"phone_contacts.vcf",
         {"Ben Okafor|Tidewater Marine||20010915|||||(555) 010-9911||||*WORK PHONE NUMBER*|(555) 010-4477|"
          "Call after 5, weekdays\nAsk for Ben",
          "Maja Lindqvist||||||||(555) 010-2000|(555) 010-4000|maja@example.org||*WORK PHONE NUMBER*|(555) 010-5000|"},
         nullptr},
        {"desktop_contacts.vcf",
         {"Ann Marie Lee|Harbor Lane Books, Ltd.||20100704|||||(555) 010-6000||||||",
          "Deva Zovorozez||19650312||14 Orchard Row|Fairview|OR|970241234|+1 (503) 555-0142|(503) 555-0177|"
          "deva@example.org|https://example.org/deva|||Met at the book fair. Prefers calls, not mail; evenings are "
          "best. This line is long enough to be folded by the writer."},
         "Contact \"Deva Zovorozez\": Extended address left out, \"Apt 4\" has no column to hold it^"
         "Contact \"Deva Zovorozez\": Country of the address left out, \"USA\" has no column to hold it"},
        {"mixed_versions.vcf",
         {"Ada Park||||||||||||||",
          "J\u00fcrgen M\u00fcller||||Stra\u00dfe 1|Berlin||10115||(030) 123-4567|||||Erste Zeile\nZweite Zeile"},
         nullptr},
    };
    for (const auto& c : cases) {
        Run(QStringLiteral("DELETE FROM CONTACTS"));
        notices.clear();
        messages.Clear();
        EXPECT_TRUE(modTOOLS::Import_Vcard_File(Vcard_Sample_Path(c.file))) << c.file;
        EXPECT_EQ(Contacts("NAME, COMPANY, BIRTHDAY, ANNIVERSARY, ADDRESS, CITY, STATE, ZIP, PHONE, CELL, EMAIL, WEBSITE, "
                           "EMER_NAME, EMER_PHONE, NOTES"),
                  Texts(c.rows))
            << c.file;
        if (c.left_out) {
            EXPECT_TRUE(notices.isEmpty()) << c.file;
            const QStringList left_out = QString::fromUtf8(c.left_out).split(QLatin1Char('^'));
            EXPECT_EQ(messages.Texts(),
                      QStringList{Module1::With_Details(
                          QStringLiteral("Warning!^Not everything was imported^%1 records imported, 0 records and %2 "
                                         "values left out.^Each thing left out is named below.")
                              .arg(c.rows.size())
                              .arg(left_out.size()),
                          left_out)})
                << c.file;
        } else {
            EXPECT_EQ(notices, Texts({"Data Import Complete"})) << c.file;
            EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
        }
        EXPECT_EQ(Rows(QStringLiteral("SELECT DISTINCT DT_CREATED || '|' || DT_UPDATED FROM CONTACTS")),
                  Texts({"202603041705|202603041705"}));
    }
}

// A file that is refused says why and changes nothing; the version it gives
// is quoted on one line and shortened, and no mark of the box in it parts it.
TEST_F(VcardExchange, RefusedFilesChangeNothing)
{
    Insert(Texts({"Kept Contact", "", "", "", "", "", "", "", "", "", "", "", ""}));
    const struct
    {
        const char* name;
        QByteArray bytes;
        QByteArray reason;
    } cases[] = {
        {"contacts.txt", "BEGIN:VCARD\nVERSION:3.0\nN:New;Ann;;;\nEND:VCARD\n", "File Extension must be '.VCF'"},
        {"contacts.vcard", "BEGIN:VCARD\nVERSION:3.0\nN:New;Ann;;;\nEND:VCARD\n", "File Extension must be '.VCF'"},
        {"empty.vcf", "", "First line must be 'BEGIN:VCARD'"},
        {"end_only.vcf", "END:VCARD\n", "First line must be 'BEGIN:VCARD'"},
        {"begin_only.vcf", "BEGIN:VCARD\n", "Supports on Version 3.0, this reports As ''"},
        {"old.vcf", Read_Text_File(Vcard_Sample_Path("old_phone.vcf")).toUtf8(), "Supports on Version 3.0, this reports As 'VERSION:2.1'"},
        {"marks.vcf", "BEGIN:VCARD\nVERSION:4.0^Tables left out: GAD\x1eGETS\nEND:VCARD\n",
         "Supports on Version 3.0, this reports As 'VERSION:4.0\xCB\x86Tables left out: GAD GETS'"},
        {"long.vcf", "BEGIN:VCARD\nVERSION:" + QByteArray(10 * 1024 * 1024, '4') + "\nEND:VCARD\n",
         "Supports on Version 3.0, this reports As 'VERSION:" + QByteArray(59, '4') + "\xE2\x80\xA6'"},
        {"accents.vcf", "BEGIN:VCARD\nVERSION:4" + QByteArray("\xCC\x81").repeated(1'000'000) + "\nEND:VCARD\n",
         "Supports on Version 3.0, this reports As 'VERSION:\xE2\x80\xA6'"},
    };
    for (const auto& c : cases) {
        const QString path = QDir(Folder()).filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(Write_File(path, c.bytes));
        messages.Clear();
        EXPECT_FALSE(modTOOLS::Import_Vcard_File(path)) << c.name;
        EXPECT_EQ(messages.Texts(),
                  QStringList{QStringLiteral("Warning!^Can only import a File meeting Vcard 3.0 specifications\n") + QString::fromUtf8(c.reason)})
            << c.name;
    }
    messages.Clear();
    EXPECT_FALSE(modTOOLS::Import_Vcard_File(QDir(Folder()).filePath(QStringLiteral("missing.vcf"))));
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts().first().startsWith(QLatin1String("ERROR^missing.vcf could not be read.^")));

    EXPECT_EQ(Contacts("NAME"), Texts({"Kept Contact"}));
    EXPECT_TRUE(notices.isEmpty());
}

// Export then import gives back the 13 columns, awkward values and all, a
// month alone and a stored note (written as its plain text) included.
TEST_F(VcardExchange, ExportThenImportGivesTheColumnsBack)
{
    const QString stored_note = Module1::OUTPUT_NOTE(QStringLiteral("Saved in C:\\new & <b> ' \" `q`\nline two"));
    const QStringList contacts[] = {
        Texts({"Deva Zovorozez", "Harbor Lane Books", "14 Orchard Row", "Fairview", "OR", "97024", "(503) 555-0142",
               "(503) 555-0177", "deva@example.org", "www.example.org", "19650312", "19900623"})
            << stored_note,
        Texts({"Mary Jo O`Neil", "Smith; Jones, LLC \\ C:\\Temp `x`", "14 Orchard Row\nUnit 2", "Saint-Jean; Fairview", "QC",
               "970241234", "+44 20 7946 0958", "010-4477", "mj.oneil@example.org", "https://example.org/a,b;c?d=1", "",
               "20000229", "Path C:\\new\\temp, done: yes<BR>second line"}),
        Texts({"\u0418\u0432\u0430\u043d \u041f\u0435\u0442\u0440\u043e\u0432", "\u682a\u5f0f\u4f1a\u793e \u00c5ngstr\u00f6m",
               "\u0423\u043b. \u041b\u0435\u043d\u0438\u043d\u0430 1", "M\u00fcnchen", "", "80331", "", "", "", "", "19650300", "",
               ""}),
    };
    for (const QStringList& contact : contacts)
        Insert(contact);
    const QStringList before = Contacts();

    modTOOLS::EXPORT_VCARD(-1, true, true);
    EXPECT_EQ(notices, Texts({"Export Complete"}));
    EXPECT_EQ(modTOOLS::Vcard_Export_File(), QDir(Desktop()).filePath(PGM_Name + QStringLiteral("_contacts.vcf")));
    const QStringList lines = Read_Text_File(modTOOLS::Vcard_Export_File()).split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("NOTE:Saved in C\\:\\\\new & <b> ' \" `q`\\nline two")));
    EXPECT_TRUE(lines.contains(QStringLiteral("BDAY;value=date:1965-03")));
    Run(QStringLiteral("DELETE FROM CONTACTS"));
    ASSERT_TRUE(modTOOLS::Import_Vcard_File(modTOOLS::Vcard_Export_File()));

    // The plain note comes back as a stored note of the same text.
    QStringList expected;
    for (const QString& row : before) {
        QStringList cells = row.split(QLatin1Char('|'));
        cells[12].replace(QLatin1String("<BR>"), QLatin1String("\n"));
        expected << cells.join(QLatin1Char('|'));
    }
    ASSERT_EQ(before.size(), 3);
    EXPECT_TRUE(before[1].contains(QLatin1String("<BR>")));
    EXPECT_EQ(Contacts(), expected);
    EXPECT_EQ(Rows(QStringLiteral("SELECT NOTES FROM CONTACTS WHERE NAME='Deva Zovorozez'")), QStringList{stored_note});
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}

// A note of many short lines in compact RTF is exported as its plain text
// and comes back whole, and hardly longer than it was: a note as long as a
// transfer file carries then comes back too, not left out as too long.
TEST_F(VcardExchange, ANoteOfManyLinesComesBackWholeAndNoLonger)
{
    const QByteArray rtf = "{\\rtf1\\ansi " + QByteArray("a\\par\n").repeated(200'000) + "}";
    const QString stored = QString::fromLatin1(rtf.toBase64());
    Insert(Texts({"Ann Lee", "", "", "", "", "", "", "", "", "", "", ""}) << stored);

    modTOOLS::EXPORT_VCARD(-1, true, true);
    Run(QStringLiteral("DELETE FROM CONTACTS"));
    ASSERT_TRUE(modTOOLS::Import_Vcard_File(modTOOLS::Vcard_Export_File()));

    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
    const QStringList back = Rows(QStringLiteral("SELECT NOTES FROM CONTACTS"));
    ASSERT_EQ(back.size(), 1);
    // The header of the note the import writes is all it may add.
    EXPECT_LT(back[0].size(), stored.size() + 1024);
    // Compared whole, but not printed: it is megabytes long.
    EXPECT_TRUE(Note_Plain_Text(back[0]) == Note_Plain_Text(stored));
}

// A value too long to keep leaves the rest of its card, and the summary
// names the contact and says the value was too long: a line past the
// reader's cap (the name comes after it), or a company whose stored value
// a transfer file could not carry, short as its line is. A work number
// alone, which goes in as the phone too, is one value: told once. A work
// number beside a home phone is told as the work number, and leaves no
// emergency name behind that names no number.
TEST_F(VcardExchange, AValueTooLongIsToldInTheSummary)
{
    const struct
    {
        const char* what;
        QByteArray lines;
        const char* left_out;
    } cases[] = {
        {"a line past the cap", "NOTE:" + QByteArray(modTOOLS::Vcard_Line_Reader::kLineCap, 'x') + "\r\nN:Lee;Ann;;;",
         "Notes left out, more than 50,335,744 bytes on its card line, over the limit of 50,331,648"},
        {"a cell number's line past the cap",
         "TEL;TYPE=CELL:" + QByteArray(modTOOLS::Vcard_Line_Reader::kLineCap, '5') + "\r\nN:Lee;Ann;;;",
         "Cell left out, more than 50,335,744 bytes on its card line, over the limit of 50,331,648"},
        {"long once stored", "N:Lee;Ann;;;\r\nORG:" + QByteArray(modTOOLS::kLongestTransferValue / 5 + 1, '&'),
         "Company left out, 50,331,650 bytes once stored, over the limit of 50,331,648"},
        {"a work number alone, the phone too, long once stored",
         "N:Lee;Ann;;;\r\nTEL;TYPE=WORK:" + QByteArray(modTOOLS::kLongestTransferValue / 5 + 1, '&'),
         "Phone left out, 50,331,650 bytes once stored, over the limit of 50,331,648"},
        {"a work number beside a home phone, long once stored",
         "N:Lee;Ann;;;\r\nTEL;TYPE=HOME:555-0100\r\nTEL;TYPE=WORK:" + QByteArray(modTOOLS::kLongestTransferValue / 5 + 1, '&'),
         "Work phone number left out, 50,331,650 bytes once stored, over the limit of 50,331,648"},
    };
    const QString path = QDir(Folder()).filePath(QStringLiteral("long_value.vcf"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Run(QStringLiteral("DELETE FROM CONTACTS"));
        messages.Clear();
        ASSERT_TRUE(Write_File(path, "BEGIN:VCARD\r\nVERSION:3.0\r\n" + c.lines + "\r\nEND:VCARD\r\n"));

        EXPECT_TRUE(modTOOLS::Import_Vcard_File(path));
        EXPECT_EQ(Contacts("NAME, COMPANY, NOTES, EMER_NAME, EMER_PHONE"), Texts({"Ann Lee||||"}));
        EXPECT_TRUE(notices.isEmpty());
        EXPECT_EQ(messages.Texts(),
                  QStringList{Module1::With_Details(QStringLiteral("Warning!^Not everything was imported^1 record imported, "
                                                                   "0 records and 1 value left out.^Each thing left out "
                                                                   "is named below."),
                                                    {QStringLiteral("Contact \"Ann Lee\": ") + QLatin1String(c.left_out)})});
    }
}

// Values that no column can hold are left out of their contact and named
// in the summary with what they are; so are dates that a card cannot carry
// in the export's.
TEST_F(VcardExchange, ValuesLeftOutAreNamedWithTheirContact)
{
    const QString path = QDir(Folder()).filePath(QStringLiteral("unusable.vcf"));
    ASSERT_TRUE(Write_File(path, "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Roux;Paul;;;\r\nEMAIL:paul@example\r\nURL:example.fr\r\n"
               "BDAY:--0307\r\nADR;TYPE=HOME:;;1 Rue Haute;Lyon;;69001;France\r\nEND:VCARD\r\n"));
    EXPECT_TRUE(modTOOLS::Import_Vcard_File(path));
    EXPECT_EQ(Contacts("NAME, EMAIL, WEBSITE, BIRTHDAY"), Texts({"Paul Roux|||"}));
    EXPECT_EQ(messages.Texts(),
              QStringList{Module1::With_Details(
                  QStringLiteral("Warning!^Not everything was imported^1 record imported, 0 records and 4 values left "
                                 "out.^Each thing left out is named below."),
                  {QStringLiteral("Contact \"Paul Roux\": Birthday left out, \"--0307\" is not a date with a year"),
                   QStringLiteral("Contact \"Paul Roux\": Country of the address left out, \"France\" has no column to hold it"),
                   QStringLiteral("Contact \"Paul Roux\": Email left out, \"paul@example\" is not an e-mail address"),
                   QStringLiteral("Contact \"Paul Roux\": Website left out, \"example.fr\" is not a web address")})});

    Run(QStringLiteral("DELETE FROM CONTACTS"));
    messages.Clear();
    Insert(Texts({"Ann Lee", "", "", "", "", "", "", "", "", "", "2010-01-05", "31.12.2010", ""}));
    modTOOLS::EXPORT_VCARD(-1, true, true);
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_EQ(messages.Texts(),
              QStringList{Module1::With_Details(
                  QStringLiteral("Warning!^Not everything was exported^2 of the contacts' values were left out; each is "
                                 "named below."),
                  {QStringLiteral("Contact \"Ann Lee\": Birthday left out, \"2010-01-05\" is not stored as a date"),
                   QStringLiteral("Contact \"Ann Lee\": Anniversary left out, \"31.12.2010\" is not stored as a date")})});
    EXPECT_TRUE(Read_Text_File(modTOOLS::Vcard_Export_File()).contains(QLatin1String("FN:Ann Lee")));
}

// A value left out on the way in or out is named by the caption its
// column has on the contact's page, a date in the user's words, and each
// name and value on one line: a mark of the box inside one parts nothing.
// A contact the database refuses is named once, whole, and what it held is
// not told or counted again on its own; a count agrees with its noun.
TEST_F(VcardExchange, WhatIsLeftOutIsNamedAsTheUserSeesItOnOneLine)
{
    const struct
    {
        const char* name;
        std::vector<const char*> setup;
        const char* card;                   // imported; none: the contact below exported
        std::vector<const char*> contact;   // in the order of kColumns
        std::vector<const char*> body;      // the lines under the title and the heading
        std::vector<const char*> details;
    } cases[] = {
        {"a card whose name and value hold the box's marks",
         {},
         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ro\x1e" "ux;Paul;;;\r\nEMAIL:paul\x1d" "example\r\nEND:VCARD\r\n",
         {},
         {"1 record imported, 0 records and 1 value left out.", "Each thing left out is named below."},
         {"Contact \"Paul Ro ux\": Email left out, \"paul example\" is not an e-mail address"}},
        {"a card's value under a caption of the user's",
         {"UPDATE zsys_screens SET field_label='Mail`s Address' WHERE tablename='CONTACTS' AND field_name='EMAIL'"},
         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Roux;Paul;;;\r\nEMAIL:paul@example\r\nEND:VCARD\r\n",
         {},
         {"1 record imported, 0 records and 1 value left out.", "Each thing left out is named below."},
         {"Contact \"Paul Roux\": Mail's Address left out, \"paul@example\" is not an e-mail address"}},
        {"a contact the database refuses, with a value left out of it",
         {"CREATE TRIGGER refuse BEFORE INSERT ON CONTACTS WHEN NEW.NAME='Refuse Me' "
          "BEGIN SELECT RAISE(ABORT, 'refused'); END"},
         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann;;;\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Me;Refuse;;;\r\nEMAIL:nope\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Roux;Paul;;;\r\nURL:nowhere\r\nEND:VCARD\r\n",
         {},
         {"2 records imported, 1 record and 1 value left out.", "First error: Personal Contacts: refused",
          "Each thing left out is named below."},
         {"Contact \"Refuse Me\": the whole record left out, the database refused it: refused",
          "Contact \"Paul Roux\": Website left out, \"nowhere\" is not a web address"}},
        {"an exported date under a caption of the user's, the name with the box's marks",
         {"UPDATE zsys_screens SET field_label='Born' WHERE tablename='CONTACTS' AND field_name='BIRTHDAY'"},
         nullptr,
         {"Ann\x1e" "Lee\x1f" "Ward", "", "", "", "", "", "", "", "", "", "31.12.1960", "", ""},
         {"1 of the contacts' values was left out; it is named below."},
         {"Contact \"Ann Lee Ward\": Born left out, \"31.12.1960\" is not stored as a date"}},
    };
    const QString path = QDir(Folder()).filePath(QStringLiteral("named.vcf"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run(QStringLiteral("DELETE FROM CONTACTS"));
        for (const QString& statement : Texts(c.setup))
            Run(statement);
        messages.Clear();
        if (c.card) {
            ASSERT_TRUE(Write_File(path, c.card));
            EXPECT_TRUE(modTOOLS::Import_Vcard_File(path));
        } else {
            Insert(Texts(c.contact));
            modTOOLS::EXPORT_VCARD(-1, true, true);
        }
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_EQ(Module1::Without_Details(messages.Texts()[0]).split(QLatin1Char('^')).mid(2), Texts(c.body));
        EXPECT_EQ(Module1::Details_Of(messages.Texts()[0]), Texts(c.details));
        EXPECT_FALSE(Module1::Without_Details(messages.Texts()[0]).contains(QChar(0x1e)));
    }
}

// Every line of the file is in a contact stored or in what the summary
// names, in the order of the file. A card without its END, its BEGIN or
// both, lines that give a name outside a card, or each of cards run
// together (a second N, FN or VERSION other than the first: one card's END
// and the next one's BEGIN lost) is left out whole and named, by its
// contact, with its lines, and what was left out of it is not told again;
// other lines outside the cards, and the last lines of a run that give no
// name, are named as lines not understood. No contact is stored empty
// unless its card was whole and empty. The file was cut short only when it
// ends inside a line.
TEST_F(VcardExchange, EveryLineIsInAContactStoredOrNamed)
{
    const QByteArray ann = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann;;;\r\nEND:VCARD\r\n";   // lines 1 to 4
    const QByteArray cy = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Park;Cy;;;\r\nEND:VCARD\r\n";
    const char* const cut_short = "The file ends inside a record: it was cut short.";
    const char* const named = "Each thing left out is named below.";
    const struct
    {
        const char* what;
        QByteArray file;
        std::vector<const char*> kept;      // the contacts' names
        std::vector<const char*> body;      // the lines under the title and the heading
        std::vector<const char*> details;
    } cases[] = {
        {"an END line damaged between cards", ann + "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Okafor;Ben;;;\r\nEND:V\r\n" + cy,
         {"Ann Lee", "Cy Park"},
         {"2 records imported, 1 record left out.", named},
         {"Contact \"Ben Okafor\": the whole record left out, it has no END:VCARD line before the next card, lines 5 "
          "to 8 of the file"}},
        {"a file cut inside its last card, named in FN",
         ann + cy + "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ben Okafor\r\nEMAIL:nowhere\r\nTEL;TYPE=HOME:555-01",
         {"Ann Lee", "Cy Park"},
         {"2 records imported, 1 record left out.", cut_short, named},
         {"Contact \"Ben Okafor\": the whole record left out, the file ends inside it, begun on line 9"}},
        {"a card without a name and without its END, its last line whole",
         ann + "\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nTEL:555-0100\r\n",
         {"Ann Lee"},
         {"1 record imported, 1 record left out.", named},
         {"A contact without a name: the whole record left out, it has no END:VCARD line, lines 6 to 8 of the file"}},
        {"the only card, its END damaged, a card of another kind after it",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann;;;\r\nEND:VCAR\r\nBEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n",
         {},
         {"0 records imported, 1 record left out.", named},
         {"Contact \"Ann Lee\": the whole record left out, it has no END:VCARD line, lines 1 to 6 of the file"}},
        {"a complete file, the last card's END damaged", ann + "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Okafor;Ben;;;\r\nEND:VCAR\r\n",
         {"Ann Lee"},
         {"1 record imported, 1 record left out.", named},
         {"Contact \"Ben Okafor\": the whole record left out, it has no END:VCARD line, lines 5 to 8 of the file"}},
        {"a file cut inside the last card's END", ann + "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Okafor;Ben;;;\r\nEND:VCAR",
         {"Ann Lee"},
         {"1 record imported, 1 record left out.", cut_short, named},
         {"Contact \"Ben Okafor\": the whole record left out, the file ends inside it, begun on line 5"}},
        {"a damaged BEGIN in the middle of three cards",
         ann + "BEGIN:VCAR\r\nVERSION:3.0\r\nN:Okafor;Ben;;;\r\nEND:VCARD\r\n" + cy,
         {"Ann Lee", "Cy Park"},
         {"2 records imported, 1 record left out.", named},
         {"Contact \"Ben Okafor\": the whole record left out, it has no BEGIN:VCARD line, lines 5 to 8 of the file"}},
        {"lines outside any card, the last one without its line end", ann + "\r\nstray words\r\nNOTE:loose\r\n\r\n" + cy + "END:VCARD\r\ntrailing",
         {"Ann Lee", "Cy Park"},
         {"2 records imported, 0 records left out.", "Lines of the file not understood: 4",
          "The file ends before its last line: it was cut short.", named},
         {"Lines 6 to 7 of the file not understood", "Line 13 of the file not understood",
          "Line 14 of the file not understood"}},
        {"one card's END and the next one's BEGIN lost",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann;;;\r\nEMAIL:ann@example.org\r\nVERSION:3.0\r\nN:Okafor;Ben;;;\r\nEND:VCARD\r\n"
             + cy,
         {"Cy Park"},
         {"1 record imported, 2 records left out.", named},
         {"Contact \"Ann Lee\": the whole record left out, a second N on line 6 shows two cards run together, "
          "lines 1 to 4 of the file",
          "Contact \"Ben Okafor\": the whole record left out, a second N on line 6 shows two cards run together, "
          "lines 5 to 7 of the file"}},
        {"a card run into by a VERSION of another text, no name after it",
         ann + "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Okafor;Ben;;;\r\nVERSION:2.1\r\nEMAIL:ben@example.org\r\nEND:VCARD\r\n"
             + cy,
         {"Ann Lee", "Cy Park"},
         {"2 records imported, 1 record left out.", "Lines of the file not understood: 3", named},
         {"Contact \"Ben Okafor\": the whole record left out, a second VERSION on line 8 shows two cards run together, "
          "lines 5 to 7 of the file",
          "Lines 8 to 10 of the file not understood"}},
        {"one card's END and the next one's BEGIN swapped",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann;;;\r\nBEGIN:VCARD\r\nEND:VCARD\r\nVERSION:3.0\r\nN:Okafor;Ben;;;\r\n"
         "END:VCARD\r\n" + cy,
         {"Cy Park"},
         {"1 record imported, 2 records left out.", "Lines of the file not understood: 2", named},
         {"Contact \"Ann Lee\": the whole record left out, it has no END:VCARD line before the next card, lines 1 to 3 "
          "of the file",
          "Lines 4 to 5 of the file not understood",
          "Contact \"Ben Okafor\": the whole record left out, it has no BEGIN:VCARD line, lines 6 to 8 of the file"}},
        {"a card of nothing but a value that is none", ann + "BEGIN:VCARD\r\nVERSION:3.0\r\nEMAIL:nowhere\r\nEND:VCARD\r\n",
         {"Ann Lee"},
         {"1 record imported, 1 record left out.", named},
         {"A contact without a name: the whole record left out, nothing of it could be kept, lines 5 to 8 of the "
          "file"}},
        {"a card whose name ran into its version line", ann + "BEGIN:VCARD\r\nVERSION:3.0kafor;Ben;;;\r\nEND:VCARD\r\n" + cy,
         {"Ann Lee", "Cy Park"},
         {"2 records imported, 1 record left out.", named},
         {"A contact without a name: the whole record left out, nothing of it could be kept, lines 5 to 7 of the "
          "file"}},
        {"a card whose name line lost its colon", "BEGIN:VCARD\r\nVERSION:3.0\r\nN Lee;Ann;;;\r\nX-ABUID:4F2A\r\nEND:VCARD\r\n" + cy,
         {"Cy Park"},
         {"1 record imported, 1 record left out.", named},
         {"A contact without a name: the whole record left out, nothing of it could be kept, lines 1 to 5 of the "
          "file"}},
        {"a card whose BEGIN and END are both damaged",
         ann + "BEGIN:VCAR\r\nVERSION:3.0\r\nN:Okafor;Ben;;;\r\nEMAIL:ben@example.org\r\nEND:VCAR\r\n" + cy,
         {"Ann Lee", "Cy Park"},
         {"2 records imported, 1 record left out.", named},
         {"Contact \"Ben Okafor\": the whole record left out, it has no BEGIN:VCARD line and no END:VCARD line, "
          "lines 5 to 9 of the file"}},
        {"names outside the cards, two run together at the end",
         ann + "FN:Ben Okafor\r\nEMAIL:ben@example.org\r\nFN:Dee Diaz\r\n",
         {"Ann Lee"},
         {"1 record imported, 2 records left out.", named},
         {"Contact \"Ben Okafor\": the whole record left out, a second FN on line 7 shows two cards run together, "
          "lines 5 to 6 of the file",
          "Contact \"Dee Diaz\": the whole record left out, a second FN on line 7 shows two cards run together, "
          "line 7 of the file"}},
        {"what is left out named in the order of the file",
         ann + "X-JUNK:1\r\n" + "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Roux;Paul;;;\r\nEMAIL:paul@example\r\nEND:VCARD\r\n"
             + "BEGIN:VCAR\r\nN:Okafor;Ben;;;\r\nEND:VCARD\r\n" + cy.chopped(11) + "URL:nowhere\r\nEND:VCARD\r\n"
             + "BEGIN:VCARD\r\nN:Diaz;Dee;;;\r\n",
         {"Ann Lee", "Cy Park", "Paul Roux"},
         {"3 records imported, 2 records and 2 values left out.", "Lines of the file not understood: 1", named},
         {"Line 5 of the file not understood",
          "Contact \"Paul Roux\": Email left out, \"paul@example\" is not an e-mail address",
          "Contact \"Ben Okafor\": the whole record left out, it has no BEGIN:VCARD line, lines 11 to 13 of the file",
          "Contact \"Cy Park\": Website left out, \"nowhere\" is not a web address",
          "Contact \"Dee Diaz\": the whole record left out, it has no END:VCARD line, lines 19 to 20 of the file"}},
    };
    const QString path = QDir(Folder()).filePath(QStringLiteral("unended.vcf"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Run(QStringLiteral("DELETE FROM CONTACTS"));
        messages.Clear();
        notices.clear();
        ASSERT_TRUE(Write_File(path, c.file));

        EXPECT_TRUE(modTOOLS::Import_Vcard_File(path));
        EXPECT_EQ(Contacts("NAME"), Texts(c.kept));
        EXPECT_TRUE(notices.isEmpty());
        EXPECT_EQ(messages.Texts().size(), 1);
        if (messages.Texts().size() != 1)
            continue;
        EXPECT_EQ(Module1::Without_Details(messages.Texts()[0]).split(QLatin1Char('^')).mid(2), Texts(c.body));
        EXPECT_EQ(Module1::Details_Of(messages.Texts()[0]), Texts(c.details));
    }

    // Blank lines hold nothing, a last END without its line end ends its
    // card, and a card whole and empty is a contact whole and empty.
    const QByteArray empty = "BEGIN:VCARD\r\nVERSION:3.0\r\n\r\nEND:VCARD\r\n";
    for (const QByteArray& whole : {"\r\n" + ann + "\r\n \r\n" + cy + "\r\n\r\n", ann + cy.chopped(2), ann + empty + cy}) {
        SCOPED_TRACE(whole.toStdString());
        Run(QStringLiteral("DELETE FROM CONTACTS"));
        messages.Clear();
        notices.clear();
        ASSERT_TRUE(Write_File(path, whole));
        EXPECT_TRUE(modTOOLS::Import_Vcard_File(path));
        EXPECT_EQ(Contacts("NAME"), whole.contains(empty) ? Texts({"", "Ann Lee", "Cy Park"}) : Texts({"Ann Lee", "Cy Park"}));
        EXPECT_EQ(notices, Texts({"Data Import Complete"}));
        EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
    }
}

// A date a card gives that no date column holds is told with what it
// lacks: a year, or the form of a date with one.
TEST_F(VcardExchange, ADateLeftOutIsToldWhatItLacks)
{
    const struct
    {
        const char* given;
        const char* reason;
    } cases[] = {
        {"--0307", "a date with a year"},
        {"--03-07", "a date with a year"},
        {"2010/12/31", "a date of the form YYYY-MM-DD"},
        {"12-31-2010", "a date of the form YYYY-MM-DD"},
        {"2010-02-30", "a day of the calendar"},
        {"20100230", "a day of the calendar"},
    };
    const QString path = QDir(Folder()).filePath(QStringLiteral("dates.vcf"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        messages.Clear();
        ASSERT_TRUE(Write_File(path, QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Roux;Paul;;;\r\nBDAY:") + c.given + "\r\nEND:VCARD\r\n"));
        EXPECT_TRUE(modTOOLS::Import_Vcard_File(path));
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_EQ(Module1::Details_Of(messages.Texts()[0]),
                  QStringList{QStringLiteral("Contact \"Paul Roux\": Birthday left out, \"%1\" is not %2")
                                  .arg(QLatin1String(c.given), QLatin1String(c.reason))});
    }
}

// A contact with a note longer than a transfer file carries stops the
// export by name and leaves no file.
TEST_F(VcardExchange, AContactTooLongForItsCardIsRefusedByName)
{
    Run(QStringLiteral("INSERT INTO CONTACTS (ID, NAME, NOTES) VALUES (1, 'Ann Lee', substr(hex(zeroblob(%1)), 1, %2))")
            .arg(modTOOLS::kLongestTransferValue / 2 + 1)
            .arg(modTOOLS::kLongestTransferValue + 1));
    modTOOLS::EXPORT_VCARD(-1, true, true);
    EXPECT_EQ(messages.Texts(),
              QStringList{QStringLiteral("ERROR^The contacts could not be exported.^")
                          + QDir::toNativeSeparators(modTOOLS::Vcard_Export_File())
                          + QStringLiteral("^Contact \"Ann Lee\": Notes is longer than a vCard file can carry (48 MB).")});
    EXPECT_FALSE(QFileInfo::exists(modTOOLS::Vcard_Export_File()));
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(VcardExchange, OneContactOrAllInNameOrder)
{
    for (const char* name : {"Zed Young", "Amy Adams", "Amy Adams"})
        Insert(Texts({name, "", "", "", "", "", "", "", "", "", "", "", ""}));
    Run(QStringLiteral("INSERT INTO CONTACTS (ID, COMPANY) VALUES (99, 'Nameless Ltd')"));
    const auto names = [] {
        QStringList found;
        for (const QString& line : Read_Text_File(modTOOLS::Vcard_Export_File()).split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("FN:")))
                found << line.mid(3);
        return found;
    };
    modTOOLS::EXPORT_VCARD(-1, true, true);
    EXPECT_EQ(names(), (Texts({"Amy Adams", "Zed Young"})));
    modTOOLS::EXPORT_VCARD(1, true, true);
    EXPECT_EQ(names(), Texts({"Zed Young"}));
    modTOOLS::EXPORT_VCARD(99, true, true);
    EXPECT_EQ(Read_Text_File(modTOOLS::Vcard_Export_File()), QString());
    EXPECT_EQ(notices, (Texts({"Export Complete", "Export Complete", "Export Complete"})));
}

// A failed export keeps the earlier file and shows no notice; a missing
// Desktop folder is made.
TEST_F(VcardExchange, AFailedExportKeepsTheEarlierFile)
{
    Insert(Texts({"Amy Adams", "", "", "", "", "", "", "", "", "", "", "", ""}));
    ASSERT_FALSE(QFileInfo::exists(Desktop()));
    modTOOLS::EXPORT_VCARD(-1, true, true);
    ASSERT_TRUE(Read_Text_File(modTOOLS::Vcard_Export_File()).contains(QLatin1String("FN:Amy Adams")));
    const QString earlier = Read_Text_File(modTOOLS::Vcard_Export_File());

    Run(QStringLiteral("ALTER TABLE CONTACTS RENAME TO CONTACTS_AWAY"));
    notices.clear();
    messages.Clear();
    modTOOLS::EXPORT_VCARD(-1, true, true);
    EXPECT_TRUE(notices.isEmpty());
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts().first().startsWith(QLatin1String("Database Error^")));
    EXPECT_EQ(Read_Text_File(modTOOLS::Vcard_Export_File()), earlier);
    EXPECT_EQ(QDir(Desktop()).entryList(QDir::Files), QStringList{QFileInfo(modTOOLS::Vcard_Export_File()).fileName()});

    // A folder in the file's place: the file cannot be written.
    Run(QStringLiteral("ALTER TABLE CONTACTS_AWAY RENAME TO CONTACTS"));
    QFile::remove(modTOOLS::Vcard_Export_File());
    ASSERT_TRUE(QDir().mkpath(modTOOLS::Vcard_Export_File()));
    messages.Clear();
    modTOOLS::EXPORT_VCARD(-1, true, true);
    EXPECT_TRUE(notices.isEmpty());
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts().first().startsWith(QLatin1String("ERROR^The contacts could not be exported.^")));
}

/*
 * Tests the vCard exchange code from the line syntax up. The layers covered are how one property
 * line is taken apart, escaping, the unfolding and decoding of Vcard_Line_Reader, and ISO dates to
 * the stored eight-digit form. It then checks export of a contact to card lines and the bound on
 * value length, import of whole cards into Transfer_Record rows through Vcard_Card_Reader, and the
 * file check. It ends with a seeded run over damaged files. The helpers in the anonymous namespace
 * wrap bytes in a read-only QBuffer and drain a reader, so each test compares plain string lists.
 */
#include "exchange/vcard_lines_taken.h"
#include "exchange/vcard_mutations.h"
#include "exchange/vcard_persons_named.h"
#include "exchange/vcard_samples.h"

#include "support/test_environment.h"

#include "exchange/core/vcard_contacts.h"
#include "exchange/core/vcard_lines.h"
#include "fields/rtf_reader.h"
#include "fields/sql_literals.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace modTOOLS;

namespace {

// Returns the bytes of a named sample file. An empty result is a non-fatal failure that names the
// sample, and the empty bytes are still returned so the rest of the test runs.
QByteArray Fixture(const char* name)
{
    const QByteArray bytes = Vcard_Sample(name);
    EXPECT_FALSE(bytes.isEmpty()) << name;
    return bytes;
}

// A property as one line of text: group, name, parameters and value.
QString Described(const Vcard_Property& property)
{
    // Each parameter becomes NAME=v1,v2, and parameters are joined with ';'. So
    // "tel;TYPE=HOME,VOICE:1" gives "TYPE=HOME,VOICE" in the third field.
    QStringList parameters;
    for (const Vcard_Parameter& parameter : property.parameters)
        parameters << parameter.name + QLatin1Char('=') + parameter.values.join(QLatin1Char(','));
    // The four fields are separated by '|', so an empty group or empty parameter list shows as two
    // bars side by side, as in "item1|X-ABLABEL||...". A dropped value prints as <dropped> so it
    // cannot be mistaken for an empty value.
    return property.group + QLatin1Char('|') + property.name + QLatin1Char('|') + parameters.join(QLatin1Char(';'))
        + QLatin1Char('|') + (property.value_dropped ? QStringLiteral("<dropped>") : property.value);
}

// Drains a Vcard_Line_Reader over the bytes with the given cap and gives one "NAME=value" string
// per property. When overlong is given, it receives the reader's count of overlong lines; that
// count is read only after the last Next, so it covers the whole input.
QStringList Read_Lines(const QByteArray& bytes, qsizetype cap = Vcard_Line_Reader::kLineCap, int* overlong = nullptr)
{
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    Vcard_Line_Reader reader(device, cap);
    QStringList lines;
    // The loop ends at the first empty optional from Next; the optional in the condition tests
    // whether a property came.
    while (const std::optional<Vcard_Property> property = reader.Next())
        lines << property->name + QLatin1Char('=') + (property->value_dropped ? QStringLiteral("<dropped>") : property->value);
    // overlong is overwritten on every call, so a caller reusing one variable sees only the latest
    // read.
    if (overlong)
        *overlong = reader.Overlong_Lines();
    return lines;
}

// Gives the value of the first field with the column's name. An absent column gives an empty
// QString, so the tests treat an absent column and an empty value alike.
QString Field(const Transfer_Record& record, const char* column)
{
    for (const Transfer_Field& field : record.fields)
        if (field.name == QLatin1String(column))
            return field.value;
    return QString();
}

QString Note_Text(const QString& stored)
{
    // Stored notes are Base64 of a Latin-1 RTF text. This decodes the Base64, reads the bytes as
    // Latin-1, takes the RTF's plain text and trims it, so tests can compare notes as readable
    // text.
    return Rtf::Plain_Text(QString::fromLatin1(QByteArray::fromBase64(stored.toLatin1()))).trimmed();
}

// The records of the cards; left_out, when given, takes what of the file
// was left out whole, in its order, and values what was left out of the
// cards given.
QVector<Transfer_Record> Cards(const QByteArray& bytes, bool last_name_first = false, QStringList* left_out = nullptr,
                               QStringList* values = nullptr)
{
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    // The fixed stamp passed here comes back as DT_CREATED and DT_UPDATED on every record, which
    // keeps expected columns constant.
    Vcard_Card_Reader reader(device, QStringLiteral("202603041705"), last_name_first);
    QVector<Transfer_Record> records;
    QStringList told;
    QStringList unkept;
    // Left_Out_Before is read after every Next, including the call that returns nothing. Material
    // left out after the last record, such as a card with no END, is reported only on that final
    // call. Left_Out_Values is read only when a record came, since it belongs to that record.
    for (;;) {
        std::optional<Transfer_Record> record = reader.Next();
        told << reader.Left_Out_Before().told.Lines();
        if (!record)
            break;
        records << *record;
        unkept << reader.Left_Out_Values().Lines();
    }
    // The out-parameters are filled only when the caller passes them; otherwise what was left out
    // is collected and discarded.
    if (left_out)
        *left_out = told;
    if (values)
        *values = unkept;
    return records;
}

// The contact of the worked example.
Vcard_Contact Deva()
{
    // The worked example contact. Its dates are in the stored YYYYMMDD form, and its notes hold a
    // <BR> mark, which export writes as an escaped newline.
    Vcard_Contact contact;
    contact.name = QStringLiteral("Deva Zovorozez");
    contact.company = QStringLiteral("Harbor Lane Books");
    contact.address = QStringLiteral("14 Orchard Row");
    contact.city = QStringLiteral("Fairview");
    contact.state = QStringLiteral("OR");
    contact.zip = QStringLiteral("97024");
    contact.phone = QStringLiteral("(503) 555-0142");
    contact.cell = QStringLiteral("(503) 555-0177");
    contact.birthday = QStringLiteral("19650312");
    contact.anniversary = QStringLiteral("19900623");
    contact.notes = QStringLiteral("Met at the book fair<BR>Prefers calls, not mail: evenings");
    return contact;
}

} // namespace

// ---------------------------------------------------------------- line syntax

TEST(VcardLines, ContentLinesTakenApart)
{
    // Each input line is paired with its expected Described form. Property and parameter names are
    // upper-cased, but parameter values keep their case ("pref"). A group is split off at the dot.
    // Bare parameters such as HOME become TYPE=HOME, and a bare QUOTED-PRINTABLE becomes
    // ENCODING=QUOTED-PRINTABLE. Quotes are stripped, and a colon inside quotes does not end the
    // head. Values are not unescaped at this stage (the URL keeps "\:"). A line without a colon
    // gives all four fields empty.
    const struct
    {
        const char* line;
        const char* described;
    } cases[] = {
        {"item1.X-ABLabel:_$!<Anniversary>!$_", "item1|X-ABLABEL||_$!<Anniversary>!$_"},
        {"TEL;type=WORK;type=VOICE;type=pref:555 010 4477", "|TEL|TYPE=WORK;TYPE=VOICE;TYPE=pref|555 010 4477"},
        {"tel;TYPE=HOME,VOICE:1", "|TEL|TYPE=HOME,VOICE|1"},
        {"TEL;HOME;VOICE:1", "|TEL|TYPE=HOME;TYPE=VOICE|1"},
        {"NOTE;QUOTED-PRINTABLE:a=3Db", "|NOTE|ENCODING=QUOTED-PRINTABLE|a=3Db"},
        {"ADR;LABEL=\"Main St: 4\";TYPE=work:;;Main St", "|ADR|LABEL=Main St: 4;TYPE=work|;;Main St"},
        {"TEL;VALUE=uri;TYPE=\"voice,home\":tel:+1-555", "|TEL|VALUE=uri;TYPE=voice,home|tel:+1-555"},
        {"URL:https\\://example.org", "|URL||https\\://example.org"},
        {":value of nothing", "|||value of nothing"},
        {"no colon at all", "|||"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Described(Parse_Property(QString::fromUtf8(c.line))), QString::fromUtf8(c.described)) << c.line;

    // Has_Type ignores case ("home" matches TYPE=HOME). A PREF parameter also counts as the type
    // PREF, while a type that is absent does not match.
    const Vcard_Property pref = Parse_Property(u"TEL;TYPE=HOME;PREF=1:5");
    EXPECT_TRUE(pref.Has_Type(u"home"));
    EXPECT_TRUE(pref.Has_Type(u"PREF"));
    EXPECT_FALSE(pref.Has_Type(u"CELL"));
}

TEST(VcardLines, EscapesBothWays)
{
    // Escaping turns ';', ',' and '\' into backslash forms and writes CR LF, lone LF and lone CR
    // alike as "\n". Non-ASCII letters pass through unchanged, and an empty text stays empty.
    const struct
    {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"Smith; Jones, LLC", "Smith\\; Jones\\, LLC"},
        {"C:\\new", "C:\\\\new"},
        {"line one\nline two\r\nthree\rfour", "line one\\nline two\\nthree\\nfour"},
        {"Zoë `quoted' Ångström", "Zoë `quoted' Ångström"},
        {"", ""},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(Vcard_Escape(text), QString::fromUtf8(c.escaped)) << c.text;
        // Unescaping does not give back the exact original, because all three line-break forms
        // escape to the same "\n". The expected text is therefore the original with CR LF and lone
        // CR both folded to LF.
        QString back = Vcard_Unescape(QString::fromUtf8(c.escaped));
        EXPECT_EQ(back, QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n'));
    }
    // Writers that escape too much or too little.
    EXPECT_EQ(Vcard_Unescape(u"a\\:b\\N\\x\\"), QStringLiteral("a:b\n\\x\\"));
    // Vcard_Components splits on unescaped ';' only and unescapes each part. Seven parts come back
    // here because a trailing ';' yields a final empty component.
    EXPECT_EQ(Vcard_Components(u";;14 Orchard Row\\; Unit 2;Fair\\,view;OR;97024-1234;"),
              (Texts({"", "", "14 Orchard Row; Unit 2", "Fair,view", "OR", "97024-1234", ""})));
    // In the escaped text the first two backslashes are one escaped backslash, so the ';' after
    // them still separates: the parts are "C:\" and "x".
    EXPECT_EQ(Vcard_Components(u"C:\\\\;x"), (Texts({"C:\\", "x"})));
    // "=DF" becomes the single byte 0xDF. A soft break "=\r\n" is removed, but the blank that
    // follows it stays, giving "e 1". The trailing "=4" lacks two hex digits and is kept as
    // written.
    EXPECT_EQ(Decode_Quoted_Printable("Stra=DFe=\r\n 1=4"), QByteArray("Stra\xDF" "e 1=4"));
}

TEST(VcardLines, ReaderUnfoldsAndDecodes)
{
    // The UTF-16 input is the FF FE mark followed by the raw char16_t units. The array's
    // terminating zero is cut off by subtracting one char16_t from its size.
    static constexpr char16_t kUtf16[] = u"BEGIN:VCARD\r\nN:M\u00fcller;J\u00fcrgen\r\n";
    const QByteArray utf16 = QByteArray("\xFF\xFE", 2)
        + QByteArray(reinterpret_cast<const char*>(kUtf16), sizeof(kUtf16) - sizeof(char16_t));
    // Unfolding removes a line break and exactly one following blank or tab. So "one \r\n two"
    // plus "\r\n\tthree" reads "one twothree". A line without a colon reads as "=", with empty
    // name and value. In the last case the quote is never closed: the unfolded head "X-A;P="a:bc"
    // falls back to splitting at the first colon, giving value "bc".
    const struct
    {
        const char* what;
        QByteArray bytes;
        std::vector<const char*> lines;
    } cases[] = {
        {"CR LF, folded with a blank and a tab", "NOTE:one \r\n two\r\n\tthree\r\nEND:VCARD\r\n",
         {"NOTE=one twothree", "END=VCARD"}},
        {"LF and CR alone", "A:1\nB:2\rC:3", {"A=1", "B=2", "C=3"}},
        {"blank lines passed over", "\r\n\r\nA:1\r\n\r\nB:2", {"A=1", "B=2"}},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF" "BEGIN:VCARD\n", {"BEGIN=VCARD"}},
        {"UTF-16 with its mark", utf16, {"BEGIN=VCARD", "N=M\u00fcller;J\u00fcrgen"}},
        {"quoted-printable with a soft line break and a charset",
         "ADR;ENCODING=QUOTED-PRINTABLE;CHARSET=ISO-8859-1:;;Stra=DFe=\r\n 1\r\nN:x\r\n",
         {"ADR=;;Stra\u00dfe 1", "N=x"}},
        {"a value that is not UTF-8 is Latin-1", "N:M\xFCller\n", {"N=M\u00fcller"}},
        {"a photo is not kept", "PHOTO;ENCODING=b:AAAA\r\n BBBB\r\n CCCC\r\nN:x\r\n", {"PHOTO=<dropped>", "N=x"}},
        {"a line without a colon", "just words\nN:x\n", {"=", "N=x"}},
        {"folded without a colon anywhere", "just words\r\n and more\r\n\tand more\r\nN:x\r\n", {"=", "N=x"}},
        {"a head folded before its colon", "NO\r\n TE:one\r\n two\r\n", {"NOTE=onetwo"}},
        {"a quote closed on a later fold", "ADR;LABEL=\"Main\r\n St: 4\":;;Main St\r\n", {"ADR=;;Main St"}},
        {"a quote never closed: the first colon", "X-A;P=\"a\r\n :b\r\n c\r\n", {"X-A=bc"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read_Lines(c.bytes), Texts(c.lines)) << c.what;
}

TEST(VcardLines, LongLinesStayBounded)
{
    // A note longer than the cap is dropped and counted; a photo of any
    // length is passed over without being held.
    const QByteArray note = "NOTE:" + QByteArray(3 * 1024 * 1024, 'x') + "\r\nN:after\r\n";
    // With a 1 MiB cap, the 3 MiB note is dropped and counted as one overlong line, and the next
    // property still comes through.
    int overlong = 0;
    EXPECT_EQ(Read_Lines(note, 1024 * 1024, &overlong), (Texts({"NOTE=<dropped>", "N=after"})));
    EXPECT_EQ(overlong, 1);
    // The photo is twenty thousand times the 1024-byte cap, yet overlong is 0. Photos are dropped
    // without being counted, and the variable is rewritten by this second call.
    const QByteArray photo = "PHOTO:" + QByteArray(20 * 1024 * 1024, 'A') + "\nN:after\n";
    EXPECT_EQ(Read_Lines(photo, 1024, &overlong), (Texts({"PHOTO=<dropped>", "N=after"})));
    EXPECT_EQ(overlong, 0);
}

TEST(VcardDates, IsoFormsToStoredDates)
{
    // Hyphenated and basic forms give the same result; a time after T is dropped and surrounding
    // blanks are trimmed. A year and month alone fill the day with 00. Ordinal day 071 is 31 days
    // of January plus 28 of February, then 12 more: 19650312. Week 2004-W53 starts on Monday
    // 20041227, so day 6 is 20050101. Week 2009W01 starts on Monday 20081229. Days that do not
    // exist, month 13, forms without a year, slash or dot forms and a one-digit day all give an
    // empty result.
    const struct
    {
        const char* text;
        const char* stored;
    } cases[] = {
        {"1965-03-12", "19650312"},       {"19650312", "19650312"},
        {"1965-03-12T10:30:00Z", "19650312"}, {"19650312T103000", "19650312"},
        {" 2001-09-15 ", "20010915"},     {"1965-03", "19650300"},
        {"1965-071", "19650312"},         {"1965071", "19650312"},
        {"2004-W53-6", "20050101"},       {"2009W011", "20081229"},
        {"2000-02-29", "20000229"},       {"1999-02-29", ""},
        {"1965-13-01", ""},               {"--0312", ""},
        {"03/12/1965", ""},               {"12.03.1965", ""},
        {"", ""},                         {"1965-03-1", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Iso_Date_To_Stored(QString::fromLatin1(c.text)), QString::fromLatin1(c.stored)) << c.text;
}

// ---------------------------------------------------------------- export

TEST(VcardExport, WorkedExampleLines)
{
    // The name is split with the last word as family name in N, and FN holds it whole. The address
    // goes in the third ADR component, and dates are written with hyphens. The anniversary is an
    // item1.X-ABDATE paired with its label line. In NOTE, the <BR> becomes "\n", and both ',' and
    // ':' are escaped.
    EXPECT_EQ(Vcard_Card_Lines(Deva()), Texts({
                                            "BEGIN:VCARD",
                                            "VERSION:3.0",
                                            "N:Zovorozez;Deva;;;",
                                            "FN:Deva Zovorozez",
                                            "ORG:Harbor Lane Books",
                                            "ADR;type=HOME:;;14 Orchard Row;Fairview;OR;97024;",
                                            "TEL;TYPE=home:(503) 555-0142",
                                            "TEL;TYPE=cell:(503) 555-0177",
                                            "BDAY;value=date:1965-03-12",
                                            "item1.X-ABDATE:1990-06-23",
                                            "item1.X-ABLabel:_$!<Anniversary>!$_",
                                            "NOTE:Met at the book fair\\nPrefers calls\\, not mail\\: evenings",
                                            "END:VCARD",
                                        }));
}

TEST(VcardExport, ValuesEscapedDatesAndNotesWritten)
{
    // present lists lines that must appear exactly; absent lists prefixes that no line may start
    // with. The cases show several rules. A backquote goes out as an apostrophe, and a blank name
    // still writes empty N and FN. "19650300" is written as year and month. Month 13, a six-digit
    // value and February 31 are not written at all. Raw notes lose their marks, with an unclosed
    // '<' cutting to the end. A note already in stored form keeps "<b>" as literal text.
    const struct
    {
        const char* what;
        std::function<void(Vcard_Contact&)> change;
        std::vector<const char*> present;
        std::vector<const char*> absent;   // no line begins so
    } cases[] = {
        {"separators and backslashes", [](Vcard_Contact& c) { c.company = QStringLiteral("Smith; Jones, C:\\Temp"); },
         {"ORG:Smith\\; Jones\\, C:\\\\Temp"}, {}},
        {"address parts each escaped", [](Vcard_Contact& c) {
             c.address = QStringLiteral("14 Orchard Row\nUnit 2");
             c.city = QStringLiteral("Saint-Jean; Fairview");
         },
         {"ADR;type=HOME:;;14 Orchard Row\\nUnit 2;Saint-Jean\\; Fairview;OR;97024;"}, {}},
        {"a backquote goes out as an apostrophe", [](Vcard_Contact& c) { c.name = QStringLiteral("Mary Jo O`Neil"); },
         {"N:O'Neil;Mary Jo;;;", "FN:Mary Jo O'Neil"}, {}},
        {"a name of blanks still has N and FN", [](Vcard_Contact& c) { c.name = QStringLiteral("   "); },
         {"N:;;;;", "FN:"}, {}},
        {"a month alone as year and month", [](Vcard_Contact& c) {
             c.birthday = QStringLiteral("19650300");
             c.anniversary = QStringLiteral("19900600");
         },
         {"BDAY;value=date:1965-03", "item1.X-ABDATE:1990-06"}, {}},
        {"a date that is none is not written", [](Vcard_Contact& c) {
             c.birthday = QStringLiteral("19651300");
             c.anniversary = QStringLiteral("199006");
         },
         {}, {"BDAY", "item1."}},
        {"a day that is none is not written", [](Vcard_Contact& c) { c.birthday = QStringLiteral("19650231"); }, {}, {"BDAY"}},
        {"a note keeps its backslashes", [](Vcard_Contact& c) { c.notes = QStringLiteral("Saved in C:\\new<br>Done"); },
         {"NOTE:Saved in C\\:\\\\new\\nDone"}, {}},
        {"an unclosed mark is cut to the end", [](Vcard_Contact& c) { c.notes = QStringLiteral("Keep <#this and <b>the rest"); },
         {"NOTE:Keep"}, {}},
        {"marks only make no note", [](Vcard_Contact& c) { c.notes = QStringLiteral(" <BR><p> <br> "); }, {}, {"NOTE"}},
        {"a stored note as its plain text", [](Vcard_Contact& c) {
             c.notes = Module1::OUTPUT_NOTE(QStringLiteral("Saved in C:\\new, <b>twice</b>\nDone"));
         },
         {"NOTE:Saved in C\\:\\\\new\\, <b>twice</b>\\nDone"}, {}},
        {"an empty stored note makes no note", [](Vcard_Contact& c) { c.notes = Module1::OUTPUT_NOTE(QStringLiteral(" \n ")); },
         {}, {"NOTE"}},
    };
    for (const auto& c : cases) {
        // Every case starts from the worked example and changes only the fields it names.
        Vcard_Contact contact = Deva();
        c.change(contact);
        const QStringList lines = Vcard_Card_Lines(contact);
        for (const QString& line : Texts(c.present))
            EXPECT_TRUE(lines.contains(line)) << c.what << ": " << line.toStdString() << " in\n"
                                              << lines.join(QLatin1Char('\n')).toStdString();
        for (const QString& start : Texts(c.absent))
            for (const QString& line : lines)
                EXPECT_FALSE(line.startsWith(start)) << c.what << ": " << line.toStdString();
    }
}

// What the card writer writes, the card reader takes back whole, up to the
// longest value of a transfer file (a line of 17 MB was once dropped); a
// contact with a value past it gets no card, and the value is named by its
// caption (a line of the card by the caption of the column it starts with)
// after the contact, as a summary names them.
TEST(VcardExport, TheLongestValuesComeBackAndLongerOnesAreNamed)
{
    // Lengths are counted in UTF-8 bytes after escaping. A ',' or ';' escapes to two bytes, so
    // longest/2+1 of them passes the limit. A case with a null column must be refused, with
    // too_long set to the given message.
    const qsizetype longest = kLongestTransferValue;
    const struct
    {
        const char* what;
        std::function<void(Vcard_Contact&)> change;
        const char* column;     // comes back unchanged; nothing: refused
        const char* too_long;
    } cases[] = {
        // Counted in bytes: a third as many letters of three bytes each.
        {"a company of the longest value", [&](Vcard_Contact& c) { c.company = QString(longest / 3, u'\u6771'); },
         "COMPANY", ""},
        {"a company a letter longer", [&](Vcard_Contact& c) { c.company = QString(longest / 3 + 1, u'\u6771'); }, nullptr,
         "Contact \"Deva Zovorozez\": Company"},
        {"a company that its escapes make longer", [&](Vcard_Contact& c) { c.company = QString(longest / 2 + 1, u','); },
         nullptr, "Contact \"Deva Zovorozez\": Company"},
        {"a contact without a name",
         [&](Vcard_Contact& c) {
             c.name = QStringLiteral(" ");
             c.zip = QString(longest + 1, u'9');
         },
         nullptr, "A contact without a name: Postcode"},
        {"a cell number that its escapes make longer", [&](Vcard_Contact& c) { c.cell = QString(longest / 2 + 1, u';'); },
         nullptr, "Contact \"Deva Zovorozez\": Mobile"},
        {"a city that its escapes make longer, on the address line",
         [&](Vcard_Contact& c) { c.city = QString(longest / 2 + 1, u','); }, nullptr, "Contact \"Deva Zovorozez\": Street"},
    };
    // Captions of the user's, which name the columns.
    const Field_Labels labels{{QStringLiteral("ZIP"), QStringLiteral("Postcode")},
                              {QStringLiteral("CELL"), QStringLiteral("Mobile")},
                              {QStringLiteral("ADDRESS"), QStringLiteral("Street")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Vcard_Contact contact = Deva();
        c.change(contact);
        QString too_long;
        // Checked_Card_Lines gives the card lines, or no value when some value is too long. In
        // that case it sets too_long to a message naming the contact and the caption.
        const std::optional<QStringList> lines = Checked_Card_Lines(contact, too_long, nullptr, labels);
        EXPECT_EQ(too_long, QLatin1String(c.too_long));
        // Lines must come back exactly when the case names a column to compare; the refused cases
        // stop here.
        ASSERT_EQ(lines.has_value(), c.column != nullptr);
        if (!lines)
            continue;
        // Vcard_Column points at the contact's string for the column. That string is compared with
        // what import reads back from the written lines, joined with LF and encoded as UTF-8.
        const QString* sent = Vcard_Column(contact, QString::fromLatin1(c.column));
        const QVector<Transfer_Record> back = Cards(lines->join(QLatin1Char('\n')).toUtf8());
        ASSERT_EQ(back.size(), 1);
        // Compared whole, but not printed: it is megabytes long.
        EXPECT_TRUE(Field(back[0], c.column) == *sent) << Field(back[0], c.column).size() << " characters came back";
    }
}

// ---------------------------------------------------------------- import, card by card

// The worked example card and one from another program, as records.
TEST(VcardCards, CardsBecomeContactRecords)
{
    QByteArray exported;
    // The exported file is the card lines in UTF-8, each ended by a lone LF.
    for (const QString& line : Vcard_Card_Lines(Deva()))
        exported += line.toUtf8() + '\n';
    const QVector<Transfer_Record> deva = Cards(exported);
    ASSERT_EQ(deva.size(), 1);
    QStringList columns;
    for (const Transfer_Field& field : deva[0].fields)
        columns << field.name + QLatin1Char('=') + (field.name == QLatin1String("NOTES") ? Note_Text(field.value) : field.value);
    // Columns come in a fixed order, beginning with the two stamps. Columns the contact leaves
    // empty, such as WEBSITE or EMAIL, are absent rather than empty.
    EXPECT_EQ(columns, (Texts({"DT_CREATED=202603041705", "DT_UPDATED=202603041705", "NAME=Deva Zovorozez",
                                    "COMPANY=Harbor Lane Books", "BIRTHDAY=19650312", "ANNIVERSARY=19900623",
                                    "ADDRESS=14 Orchard Row", "CITY=Fairview", "STATE=OR", "ZIP=97024",
                                    "PHONE=(503) 555-0142", "CELL=(503) 555-0177",
                                    "NOTES=Met at the book fair\nPrefers calls, not mail: evenings"})));
    // With last_name_first, the same card stores the name as "Family, Given".
    EXPECT_EQ(Field(Cards(exported, true)[0], "NAME"), QStringLiteral("Zovorozez, Deva"));

    // In this card the company is the first ORG component only. The one work number, which is
    // preferred, fills both PHONE, reformatted as (555) 010-4477, and EMER_PHONE, while EMER_NAME
    // stays empty. The item2 date becomes the anniversary through its label, and X-ABUID is
    // ignored.
    const QVector<Transfer_Record> ben = Cards("BEGIN:VCARD\nVERSION:3.0\nN:Okafor;Ben;;;\nFN:Ben Okafor\n"
                                               "ORG:Tidewater Marine;Sales\nTEL;type=WORK;type=VOICE;type=pref:555 010 4477\n"
                                               "item2.X-ABDATE;type=pref:2001-09-15\nitem2.X-ABLabel:_$!<Anniversary>!$_\n"
                                               "NOTE:Call after 5\\, weekdays\\nAsk for Ben\nX-ABUID:4F2A\nEND:VCARD\n");
    ASSERT_EQ(ben.size(), 1);
    EXPECT_EQ(Field(ben[0], "NAME"), QStringLiteral("Ben Okafor"));
    EXPECT_EQ(Field(ben[0], "COMPANY"), QStringLiteral("Tidewater Marine"));
    EXPECT_EQ(Field(ben[0], "ANNIVERSARY"), QStringLiteral("20010915"));
    EXPECT_EQ(Field(ben[0], "PHONE"), QStringLiteral("(555) 010-4477"));
    EXPECT_EQ(Field(ben[0], "EMER_PHONE"), QStringLiteral("(555) 010-4477"));
    EXPECT_EQ(Field(ben[0], "EMER_NAME"), QString());
    EXPECT_EQ(Note_Text(Field(ben[0], "NOTES")), QStringLiteral("Call after 5, weekdays\nAsk for Ben"));
}

// What one card's lines make of a column, with the Part's faults mended.
TEST(VcardCards, LinesOfACardToColumns)
{
    // Each case's lines sit between BEGIN and END. Phones with ten digits in 3-3-4 groups are
    // rewritten as (NNN) NNN-NNNN, and any other form is kept trimmed as written. When a line has
    // both HOME and CELL, HOME decides. Among several home numbers the preferred one stays,
    // otherwise the later one wins, and pref on a line of no other type decides nothing. Links and
    // e-mail addresses that are not valid are dropped. A ZIP+4 loses its hyphen.
    const struct
    {
        const char* what;
        const char* lines;   // between BEGIN and END
        const char* column;
        const char* value;
    } cases[] = {
        {"a number without type is the home phone", "TEL:555 010 1234", "PHONE", "(555) 010-1234"},
        {"a voice number is the home phone", "TEL;TYPE=VOICE:555 010 1234", "PHONE", "(555) 010-1234"},
        {"a fax alone is no phone", "N:Lee;Ann;;;\nTEL;TYPE=FAX:555 010 1234", "PHONE", ""},
        {"a number the validator rejects is kept", "TEL;TYPE=HOME:+44 20 7946 0958 ", "PHONE", "+44 20 7946 0958"},
        {"home before cell", "TEL;TYPE=HOME,CELL:555 010 1234", "CELL", ""},
        {"the preferred home number stays", "TEL;TYPE=HOME,pref:555 010 1111\nTEL;TYPE=HOME:555 010 2222", "PHONE",
         "(555) 010-1111"},
        {"the later home number wins", "TEL;TYPE=HOME:555 010 1111\nTEL;TYPE=HOME:555 010 2222", "PHONE",
         "(555) 010-2222"},
        {"pref alone fixes nothing", "TEL;TYPE=pref:555 010 1111\nTEL;TYPE=HOME:555 010 2222", "PHONE", "(555) 010-2222"},
        {"a work number beside a home number is the emergency number",
         "TEL;TYPE=HOME:555 010 1111\nTEL;TYPE=WORK:555 010 2222", "EMER_NAME", "*WORK PHONE NUMBER*"},
        {"seven digits", "TEL;TYPE=CELL:010-1234", "CELL", "010-1234"},
        {"ten digits in the usual groups", "TEL:(217) 555.0188", "PHONE", "(217) 555-0188"},
        {"an extension is kept as written", "TEL:555-0188 x123", "PHONE", "555-0188 x123"},
        {"a written-out extension is kept", "TEL:(217) 555-0188 ext. 33071", "PHONE", "(217) 555-0188 ext. 33071"},
        {"ten digits in other groups are kept", "TEL:01 42 68 53 00", "PHONE", "01 42 68 53 00"},
        {"eleven digits are kept", "TEL:07700 900123", "PHONE", "07700 900123"},
        {"a country code is kept", "TEL:+1 217 555 0188", "PHONE", "+1 217 555 0188"},
        {"N in any group", "item7.N:Lee;Ann;;;", "NAME", "Ann Lee"},
        {"FN when N gives no name", "N:;;;;\nFN:dr robert brown", "NAME", "Dr. Robert Brown"},
        {"an apostrophe is stored as a backquote", "N:O'Neil;Mary Jo;;;", "NAME", "Mary Jo O`Neil"},
        {"ORG up to its first component", "ORG:Smith\\; Jones\\, LLC;Sales", "COMPANY", "Smith; Jones, LLC"},
        {"ZIP+4 as nine digits", "ADR:;;1 Main St;Town;ST;97024-1234;", "ZIP", "970241234"},
        {"a foreign postal code as written", "ADR:;;1 High St;London;;SW1A 1AA;UK", "ZIP", "SW1A 1AA"},
        {"the street keeps its semicolon", "ADR:;;14 Orchard Row\\; Unit 2;Fairview", "ADDRESS", "14 Orchard Row; Unit 2"},
        {"URL unescaped", "URL:https\\://example.org/a\\,b", "WEBSITE", "https://example.org/a,b"},
        {"a link that is none is dropped", "N:Lee;Ann;;;\nURL:just words", "WEBSITE", ""},
        {"an address that is none is dropped", "N:Lee;Ann;;;\nEMAIL:nobody", "EMAIL", ""},
        {"the preferred e-mail stays", "EMAIL;TYPE=INTERNET,pref,HOME:a@example.org\nEMAIL;TYPE=WORK:b@example.org",
         "EMAIL", "a@example.org"},
        {"pref alone fixes no e-mail", "EMAIL;INTERNET;PREF:a@example.org\nEMAIL;INTERNET;HOME:b@example.org", "EMAIL",
         "b@example.org"},
        {"a PREF parameter alone fixes no e-mail", "EMAIL;PREF=1:a@example.org\nEMAIL:b@example.org", "EMAIL",
         "b@example.org"},
        {"pref alone fixes no link", "URL;TYPE=pref:https://a.example.org\nURL:https://b.example.org", "WEBSITE",
         "https://b.example.org"},
        {"the preferred work link stays", "URL;TYPE=WORK;TYPE=pref:https://a.example.org\nURL:https://b.example.org",
         "WEBSITE", "https://a.example.org"},
        {"pref alone fixes no address", "ADR;PREF:;;1 First St;;;;\nADR;TYPE=HOME:;;2 Second St;;;;", "ADDRESS",
         "2 Second St"},
        {"the preferred home address stays", "ADR;TYPE=HOME,PREF:;;1 First St;;;;\nADR;TYPE=WORK:;;2 Second St;;;;",
         "ADDRESS", "1 First St"},
        {"several notes joined by a blank", "NOTE:Call after 5\nNOTE:Ask for Ben", "NOTES", "Call after 5 Ask for Ben"},
        {"BDAY in basic form with a time", "BDAY:19650312T000000Z", "BIRTHDAY", "19650312"},
        {"X- anniversary", "X-EVOLUTION-ANNIVERSARY:2010-07-04", "ANNIVERSARY", "20100704"},
        {"ANNIVERSARY without X- is passed over", "N:Lee;Ann;;;\nANNIVERSARY:2010-07-04", "ANNIVERSARY", ""},
        {"a birthday by its label", "item1.X-ABDATE:1980-01-02\nitem1.X-ABLabel:_$!<Birthday>!$_", "BIRTHDAY", "19800102"},
        {"another label sets nothing", "N:Lee;Ann;;;\nitem1.X-ABDATE:1980-01-02\nitem1.X-ABLabel:Graduation", "ANNIVERSARY", ""},
        {"a date that is none is dropped", "N:Lee;Ann;;;\nBDAY:sometime", "BIRTHDAY", ""},
    };
    for (const auto& c : cases) {
        // The card is built with CR LF line ends and a 3.0 VERSION line so that only the case's
        // lines vary.
        const QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\n" + QByteArray(c.lines).replace("\n", "\r\n") + "\r\nEND:VCARD\r\n";
        const QVector<Transfer_Record> records = Cards(card);
        ASSERT_EQ(records.size(), 1) << c.what;
        const QString value = Field(records[0], c.column);
        EXPECT_EQ(QLatin1String(c.column) == QLatin1String("NOTES") ? Note_Text(value) : value, QString::fromUtf8(c.value))
            << c.what;
    }
}

TEST(VcardCards, CardsAreKeptApart)
{
    // A date left without its label is not taken into the next card; an
    // END without a BEGIN and a card without an END make no record: the
    // END is a line not understood, the card is named with its lines.
    QStringList unended;
    const QVector<Transfer_Record> records = Cards("BEGIN:VCARD\nVERSION:3.0\nN:One;Ann;;;\nX-ABDATE:2001-01-01\nEND:VCARD\n"
                                                   "BEGIN:VCARD\nVERSION:3.0\nN:Two;Bo;;;\nX-ABLabel:_$!<Anniversary>!$_\nEND:VCARD\n"
                                                   "END:VCARD\n"
                                                   "BEGIN:VCARD\nVERSION:3.0\nN:Three;Cy;;;\n",
                                                   false, &unended);
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(Field(records[1], "NAME"), QStringLiteral("Bo Two"));
    // The first card's unlabelled date is not paired with the second card's label, so the second
    // card has no anniversary.
    EXPECT_EQ(Field(records[1], "ANNIVERSARY"), QString());
    EXPECT_EQ(unended, (QStringList{QStringLiteral("Line 11 of the file not understood"),
                                    QStringLiteral("Contact \"Cy Three\": the whole record left out, it has no "
                                                   "END:VCARD line, lines 12 to 14 of the file")}));

    // A note already in the stored form of notes comes back as it was.
    const QString stored = QString::fromLatin1(QByteArray("{\\rtf1\\ansi Hello}").toBase64());
    const QVector<Transfer_Record> noted = Cards("BEGIN:VCARD\nNOTE:" + stored.toLatin1() + "\nEND:VCARD\n");
    // A NOTE already in the stored form is kept byte for byte rather than encoded again.
    EXPECT_EQ(Field(noted[0], "NOTES"), stored);
}

// A card holds one N, one FN and one VERSION: one given again as it was,
// or as an alternative of it (the same ALTID), is of the same card, but one
// other than before is the first line of another card run into it (the END
// of one and the BEGIN of the next lost). Each card of the run is left out
// whole, named by its own contact, with its lines (from a VERSION given
// again after the names, when a name shows the run); the cards around them
// stay.
TEST(VcardCards, ACardGivingANameOrVersionTwiceIsTwoCardsRunTogether)
{
    const QByteArray ann = "BEGIN:VCARD\nVERSION:3.0\nN:Lee;Ann;;;\nEND:VCARD\n";   // lines 1 to 4
    // A card of a run left out: its contact, the line that shows the run, its lines.
    const auto run = [](const char* contact, const char* again, int line, int first, int last) {
        return QStringLiteral("Contact \"%1\": the whole record left out, a second %2 on line %3 shows two cards run "
                              "together, lines %4 to %5 of the file")
            .arg(QString::fromUtf8(contact), QLatin1String(again))
            .arg(line)
            .arg(first)
            .arg(last);
    };
    const struct
    {
        const char* what;
        const char* lines;   // lines 6 on, between BEGIN:VCARD on line 5 and END:VCARD
        const char* kept;    // the contact of the card when it is given
        std::vector<QString> told;
    } cases[] = {
        {"a VERSION given again before a second name",
         "VERSION:3.0\nN:Two;Bo;;;\nEMAIL:bo@example.org\nVERSION:3.0\nN:Okafor;Ben;;;",
         nullptr,
         {run("Bo Two", "N", 10, 5, 8), run("Ben Okafor", "N", 10, 9, 11)}},
        {"a second VERSION of another text", "VERSION:3.0\nN:Two;Bo;;;\nVERSION:2.1\nN:Okafor;Ben;;;",
         nullptr,
         {run("Bo Two", "VERSION", 8, 5, 7), run("Ben Okafor", "VERSION", 8, 8, 10)}},
        {"a second N, the first preferred", "N;TYPE=HOME;TYPE=pref:One;Ann;;;\nN:Two;Bo;;;",
         nullptr,
         {run("Ann One", "N", 7, 5, 6), run("Bo Two", "N", 7, 7, 8)}},
        {"a second FN", "FN:Bo Two\nTEL:555-0100\nFN:Ben Okafor\nEMAIL:ben@example.org",
         nullptr,
         {run("Bo Two", "FN", 8, 5, 7), run("Ben Okafor", "FN", 8, 8, 10)}},
        {"three cards run together, each named", "N:Two;Bo;;;\nN:Okafor;Ben;;;\nEMAIL:ben@example.org\nN:Diaz;Dee;;;",
         nullptr,
         {run("Bo Two", "N", 7, 5, 6),
          run("Ben Okafor", "N", 9, 7, 8),
          run("Dee Diaz", "N", 9, 9, 10)}},
        {"an FN of another ALTID", "FN;ALTID=1;LANGUAGE=ja:\u5c71\u7530\u592a\u90ce\nFN;ALTID=2:Ben Okafor",
         nullptr,
         {run("\u5c71\u7530\u592a\u90ce", "FN", 7, 5, 6), run("Ben Okafor", "FN", 7, 7, 8)}},
        {"a second N of the same name", "N:Two;Bo;;;\nN:Two;Bo;;;", "Bo Two", {}},
        {"the same FN and VERSION again", "VERSION:3.0\nFN:Bo Two\nEMAIL:bo@example.org\nVERSION:3.0\nFN:Bo Two",
         "Bo Two", {}},
        {"the same FN again in capitals", "FN:Bo Two\nFN:BO TWO", "Bo Two", {}},
        {"the name in two languages", "VERSION:4.0\nFN;ALTID=1;LANGUAGE=ja:\u5c71\u7530\u592a\u90ce\n"
                                      "FN;ALTID=1;LANGUAGE=en:Taro Yamada",
         "\u5c71\u7530\u592a\u90ce", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList told;
        // The middle card is framed by the one-name card on both sides, and both framing records
        // must survive whatever happens to the middle.
        const QVector<Transfer_Record> records =
            Cards(ann + "BEGIN:VCARD\n" + c.lines + "\nEND:VCARD\n" + ann, false, &told);
        QStringList names;
        for (const Transfer_Record& record : records)
            names << Field(record, "NAME");
        // A repeated N or FN that is equal, equal ignoring case, or of the same ALTID keeps the
        // middle card as one record. Otherwise only the two framing records remain.
        EXPECT_EQ(names, c.kept ? Texts({"Ann Lee", c.kept, "Ann Lee"}) : Texts({"Ann Lee", "Ann Lee"}));
        EXPECT_EQ(told, QStringList(c.told.begin(), c.told.end()));
    }
}

// Of the forms of a name given as alternatives (the same ALTID), the first
// is kept; another one is named as left out when it is of the line the
// name is taken from (N, or FN when N gives none).
TEST(VcardCards, TheFirstFormOfANameIsKeptAndTheOthersNamed)
{
    // The extra form of a name is reported with the record's left-out values, not among whole
    // records left out. When N supplies the name, the alternative FN forms are not reported at
    // all.
    const struct
    {
        const char* what;
        const char* lines;
        const char* name;
        std::vector<const char*> left_out;
    } cases[] = {
        {"FN in two languages",
         "FN;ALTID=1;LANGUAGE=ja:\u5c71\u7530\u592a\u90ce\nFN;ALTID=1;LANGUAGE=en:Taro Yamada",
         "\u5c71\u7530\u592a\u90ce",
         {"Contact \"\u5c71\u7530\u592a\u90ce\": Name left out, \"Taro Yamada\" has no column to hold it"}},
        {"N in two languages",
         "N;ALTID=1;LANGUAGE=ja:\u5c71\u7530;\u592a\u90ce;;;\nN;ALTID=1;LANGUAGE=en:Yamada;Taro;;;",
         "\u592a\u90ce \u5c71\u7530",
         {"Contact \"\u592a\u90ce \u5c71\u7530\": Name left out, \"Taro Yamada\" has no column to hold it"}},
        {"FN in two languages beside N: the name is N's",
         "N:Yamada;Taro;;;\nFN;ALTID=1;LANGUAGE=ja:\u5c71\u7530\u592a\u90ce\nFN;ALTID=1;LANGUAGE=en:Taro Yamada",
         "Taro Yamada", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList told;
        QStringList values;
        const QVector<Transfer_Record> records =
            Cards(QByteArray("BEGIN:VCARD\nVERSION:4.0\n") + c.lines + "\nEND:VCARD\n", false, &told, &values);
        ASSERT_EQ(records.size(), 1);
        EXPECT_EQ(Field(records[0], "NAME"), QString::fromUtf8(c.name));
        // values holds what was dropped from the given record; told stays empty because no whole
        // card was left out.
        EXPECT_EQ(values, Texts(c.left_out));
        EXPECT_TRUE(told.isEmpty());
    }
}

// Vcard_File_Problem gives an empty string for a file it accepts. The first line, after an
// optional UTF-8 mark, must be BEGIN:VCARD in any case. A 3.0 VERSION line must follow before the
// first card ends; a trailing blank is allowed, and other lines such as PRODID may come first. The
// last case fails because its first card has no VERSION, even though a later card has one.
TEST(VcardCards, FileChecks)
{
    const struct
    {
        const char* bytes;
        const char* problem;
    } cases[] = {
        {"BEGIN:VCARD\r\nVERSION:3.0\r\nEND:VCARD\r\n", ""},
        {"\xEF\xBB\xBF" "begin:vcard\nPRODID:x\nversion:3.0 \nEND:VCARD\n", ""},
        {"", "First line must be 'BEGIN:VCARD'"},
        {"END:VCARD\n", "First line must be 'BEGIN:VCARD'"},
        {"BEGIN:VCALENDAR\nVERSION:3.0\n", "First line must be 'BEGIN:VCARD'"},
        {"BEGIN:VCARD\n", "Supports on Version 3.0, this reports As ''"},
        {"BEGIN:VCARD\nVERSION:2.1\nEND:VCARD\n", "Supports on Version 3.0, this reports As 'VERSION:2.1'"},
        {"BEGIN:VCARD\nN:x\nEND:VCARD\nBEGIN:VCARD\nVERSION:3.0\n", "Supports on Version 3.0, this reports As ''"},
    };
    for (const auto& c : cases) {
        QBuffer device;
        device.setData(c.bytes);
        device.open(QIODevice::ReadOnly);
        EXPECT_EQ(Vcard_File_Problem(device), QString::fromLatin1(c.problem)) << c.bytes;
    }
}

// ---------------------------------------------------------------- damaged files

// Mutated cards, seeded: the reader ends, every record it gives holds
// only the columns of a contact, each with a value, every line of the file
// that holds anything is in a card given or in what it left out, and the
// people of the file are stored or named as Vcard_Persons_Named checks.
TEST(VcardCards, DamagedFilesEndInWholeRecords)
{
    // The corpus is the exported worked example and three sample files. The mutator mixes and
    // damages these into each run's input.
    const QList<QByteArray> corpus = {Card_Bytes(Deva()), Fixture("phone_contacts.vcf"), Fixture("desktop_contacts.vcf"),
                                      Fixture("mixed_versions.vcf")};
    // The allowed columns are those of Vcard_Columns plus the two stamps and the two emergency
    // columns that import fills.
    QStringList columns = Vcard_Columns();
    columns << QStringLiteral("DT_CREATED") << QStringLiteral("DT_UPDATED") << QStringLiteral("EMER_NAME")
            << QStringLiteral("EMER_PHONE");
    Vcard_Mutator mutator(20);
    int records = 0;
    for (int run = 0; run < 1500; ++run) {
        // The second argument cycles through 1, 2 and 3 over the runs.
        const QByteArray bytes = mutator.Mutate_Many(corpus, 1 + run % 3);
        QBuffer check;
        check.setData(bytes);
        check.open(QIODevice::ReadOnly);
        // Only that the file check returns on damaged input is tested here; its result is ignored.
        Vcard_File_Problem(check);
        QBuffer device;
        device.setData(bytes);
        device.open(QIODevice::ReadOnly);
        Vcard_Card_Reader reader(device, QStringLiteral("202603041705"), false);
        // taken follows which lines of the file are accounted for. Every told message must name
        // lines it can take, and each record's Card_Lines range is taken as the record comes.
        Vcard_Lines_Taken taken(bytes);
        Vcard_Persons_Named persons(bytes, false);
        for (;;) {
            const std::optional<Transfer_Record> record = reader.Next();
            for (const QString& told : reader.Left_Out_Before().told.Lines())
                ASSERT_TRUE(taken.Take_Named(told)) << run << told.toStdString();
            // persons checks each report of left-out material, each record and, after the loop,
            // the end of the file; an empty string from each means no person went unstored and
            // unnamed.
            ASSERT_EQ(persons.Left_Out(reader.Left_Out_Before()), QString()) << run;
            if (!record)
                break;
            ASSERT_EQ(persons.Record(*record, reader.Card_Lines(), reader.Left_Out_Values()), QString()) << run;
            taken.Take(reader.Card_Lines().first, reader.Card_Lines().second);
            ++records;
            // A record needs at least two fields; in the worked example the two stamp columns come
            // first on every record.
            ASSERT_GE(record->fields.size(), 2);
            for (const Transfer_Field& field : record->fields) {
                ASSERT_TRUE(columns.contains(field.name)) << field.name.toStdString();
                ASSERT_FALSE(field.value.isEmpty()) << field.name.toStdString();
            }
        }
        // The run passes only when First_Not_Taken gives 0 after the reader ends.
        ASSERT_EQ(taken.First_Not_Taken(), 0) << run;
        ASSERT_EQ(persons.Finish(), QString()) << run;
    }
    // More than 1000 records over 1500 runs, so most damaged inputs still yield records and the
    // per-record checks are actually exercised.
    EXPECT_GT(records, 1000);
}

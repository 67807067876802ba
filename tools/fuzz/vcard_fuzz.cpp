// The card reader and the vCard import against damaged files: mutated
// cards, seeded, read card by card, where every line of the file that
// holds anything must be in a record given or in what the reader named as
// left out, a contact stored empty must have been a card whole and empty,
// every line giving a name outside the cards stored must be in a card left
// out and counted, and each person of the cards left out named (checked
// from the file's lines, as Vcard_Persons_Named tells); every thousandth
// file also imported into a database, where a
// refused file must change nothing and an accepted one add exactly the
// records the reader gave, name in its summary, in the reader's order,
// everything the reader left out and show no completion notice. Then a
// 100 MB line, 16,000 cards in one file and a file of only END:VCARD.
// Prints its figures and ends with 1 when any check failed.
//
//     vcard_fuzz [inputs=100000] [seed=20]
#include "exchange/vcard_lines_taken.h"
#include "exchange/vcard_mutations.h"
#include "exchange/vcard_persons_named.h"
#include "exchange/vcard_samples.h"
#include "peak_memory.h"

#include "exchange/core/modTOOLS.h"
#include "exchange/core/vcard_contacts.h"
#include "exchange/core/vcard_lines.h"
#include "exchange/vcard_import.h"
#include "fields/messages.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"
#include "shell/core/ProgramIdentity.h"
#include "shell/core/version.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

int g_failures = 0;

void Fail(const char* what, int input)
{
    ++g_failures;
    std::fprintf(stderr, "input %d: %s\n", input, what);
}

QByteArray Exported_Card()
{
    modTOOLS::Vcard_Contact contact;
    contact.name = QStringLiteral("Mary Jo O`Neil");
    contact.company = QStringLiteral("Smith; Jones, LLC \\ C:\\Temp");
    contact.address = QStringLiteral("14 Orchard Row\nUnit 2");
    contact.city = QStringLiteral("Fairview");
    contact.zip = QStringLiteral("970241234");
    contact.phone = QStringLiteral("(503) 555-0142");
    contact.cell = QStringLiteral("+44 20 7946 0958");
    contact.email = QStringLiteral("mj@example.org");
    contact.website = QStringLiteral("https://example.org/a,b");
    contact.birthday = QStringLiteral("19650312");
    contact.anniversary = QStringLiteral("19900623");
    contact.notes = QStringLiteral("Met at the book fair<BR>C:\\new, <#mark> done");
    return Card_Bytes(contact);
}

struct Totals
{
    qint64 bytes = 0;
    qint64 records = 0;
    qint64 cards_left_out = 0;
    qint64 runs_named = 0;   // of lines not understood
    qint64 fields = 0;
    qint64 empty_records = 0;   // stored with the stamps alone
    int refused = 0;
    int imports = 0;
    int imports_refused = 0;
    int imports_left_out = 0;   // of a file with something left out whole
    qint64 rows = 0;
};

const QStringList& Contact_Columns()
{
    static const QStringList columns = [] {
        QStringList names = modTOOLS::Vcard_Columns();
        names << QStringLiteral("DT_CREATED") << QStringLiteral("DT_UPDATED") << QStringLiteral("EMER_NAME")
              << QStringLiteral("EMER_PHONE");
        return names;
    }();
    return columns;
}

// What the reader gave of a file: its records, and what it told of the
// file left out whole, in its order.
struct Cards_Read
{
    int records = 0;
    QStringList told;
};

// Reads a file as the import does and checks what came out; open gives
// the file from its start each time it is called, bytes (when given) are
// its bytes, whose lines are counted apart from the reader.
Cards_Read Read_Cards(const std::function<std::unique_ptr<QIODevice>()>& open, qint64 size, const QByteArray* bytes,
                      int input, Totals& totals)
{
    totals.bytes += size;
    if (!modTOOLS::Vcard_File_Problem(*open()).isEmpty())
        ++totals.refused;
    const std::unique_ptr<QIODevice> device = open();
    modTOOLS::Vcard_Card_Reader reader(*device, QStringLiteral("202603041705"), input % 2 == 1);
    std::optional<Vcard_Lines_Taken> taken;
    std::optional<Vcard_Persons_Named> persons;
    if (bytes) {
        taken.emplace(*bytes);
        persons.emplace(*bytes, input % 2 == 1);
    }
    const auto check = [input](const QString& wrong) {
        if (!wrong.isEmpty())
            Fail(wrong.toUtf8().constData(), input);
    };
    Cards_Read read;
    for (;;) {
        const std::optional<modTOOLS::Transfer_Record> record = reader.Next();
        const modTOOLS::File_Left_Out& left_out = reader.Left_Out_Before();
        totals.cards_left_out += left_out.records;
        for (qsizetype line = 0; line < left_out.told.size(); ++line) {
            const QString told = left_out.told[line];
            read.told << told;
            totals.runs_named += told.endsWith(QLatin1String(" not understood"));
            if (taken && !taken->Take_Named(told))
                Fail("a card or lines left out are told without their lines", input);
        }
        if (persons)
            check(persons->Left_Out(left_out));
        if (!record)
            break;
        ++read.records;
        if (taken)
            taken->Take(reader.Card_Lines().first, reader.Card_Lines().second);
        if (persons)
            check(persons->Record(*record, reader.Card_Lines(), reader.Left_Out_Values()));
        totals.empty_records += record->fields.size() <= 2;
        totals.fields += record->fields.size();
        if (record->fields.size() < 2)
            Fail("a record without its stamps", input);
        for (const modTOOLS::Transfer_Field& field : record->fields)
            if (!Contact_Columns().contains(field.name) || field.value.isEmpty() || field.value.size() > size * 8 + 64)
                Fail("a field that no card can give", input);
    }
    if (taken && taken->First_Not_Taken() != 0)
        Fail("a line of the file is neither in a record given nor in what was left out", input);
    if (persons)
        check(persons->Finish());
    totals.records += read.records;
    return read;
}

Cards_Read Read_Cards(const QByteArray& bytes, int input, Totals& totals)
{
    return Read_Cards(
        [&bytes] {
            auto buffer = std::make_unique<QBuffer>();
            buffer->setData(bytes);
            buffer->open(QIODevice::ReadOnly);
            return std::unique_ptr<QIODevice>(std::move(buffer));
        },
        bytes.size(), &bytes, input, totals);
}

// A file written piece by piece, so that no piece is ever large.
QString Write_File(const QString& path, const QList<QByteArray>& pieces, int repeat_middle)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(pieces.first());
    for (int i = 0; i < repeat_middle; ++i)
        file.write(pieces[1]);
    file.write(pieces.last());
    return path;
}

// The messages of the import under way, and its completion notices.
QList<Module1::Message> g_messages;
int g_notices = 0;

// The file through the whole import: nothing when refused, else exactly
// the records of the reader, and a summary, not the completion notice,
// that names each card the reader named as never ended.
void Import_File(const QString& path, int input, const Cards_Read& expected, Totals& totals)
{
    g_messages.clear();
    g_notices = 0;
    const int before = modDATABASE::Get_Rowcount(QStringLiteral("CONTACTS"));
    const bool ran = modTOOLS::Import_Vcard_File(path);
    const int after = modDATABASE::Get_Rowcount(QStringLiteral("CONTACTS"));
    ++totals.imports;
    if (!ran) {
        ++totals.imports_refused;
        if (after != before)
            Fail("a refused file changed the database", input);
        return;
    }
    totals.rows += after - before;
    if (after - before != expected.records)
        Fail("the import wrote other than the reader's records", input);
    if (expected.told.isEmpty())
        return;
    ++totals.imports_left_out;
    if (g_notices != 0 || g_messages.size() != 1)
        return Fail("lines were left out under the completion notice", input);
    // The reader's lines, in its order, among the values left out of the
    // records kept.
    const Module1::Message_Details& details = g_messages[0].details;
    qsizetype next = 0;
    for (const QString& told : expected.told) {
        while (next < details.size() && details[next] != told)
            ++next;
        if (next == details.size())
            return Fail("the summary named other than the reader left out, or in another order", input);
        ++next;
    }
}

void Import_Bytes(const QByteArray& bytes, int input, const Cards_Read& expected, const QString& folder, Totals& totals)
{
    const QString path = Write_File(QDir(folder).filePath(QStringLiteral("fuzz.vcf")), {bytes, {}, {}}, 0);
    if (path.isEmpty())
        return Fail("the input file could not be written", input);
    Import_File(path, input, expected, totals);
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    App::Derive_Program_Identity(QStringLiteral(HOLDVEX_LONG_VERSION));
    modOPTIONS::Reset_Options();
    const int inputs = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    const quint32 seed = argc > 2 ? QByteArray(argv[2]).toUInt() : 20;

    const QList<QByteArray> corpus = {Exported_Card(), Vcard_Sample("phone_contacts.vcf"), Vcard_Sample("desktop_contacts.vcf"),
                                      Vcard_Sample("mixed_versions.vcf"), Vcard_Sample("old_phone.vcf")};
    for (const QByteArray& file : corpus)
        if (file.isEmpty()) {
            std::fprintf(stderr, "a fixture is missing\n");
            return 2;
        }

    Totals totals;
    QElapsedTimer clock;
    clock.start();
    {
        // A new database of its own, every message answered Ok.
        QTemporaryDir folder;
        Module1::Message_Presenter().Install([](const Module1::Message& message, int) {
            g_messages << message;
            return Module1::kOk;
        });
        modTOOLS::Completion_Notice().Install([](const QString&) { ++g_notices; });
        modOPTIONS::Set_Defaults();
        modOPTIONS::optionDatabasePath = folder.path();
        if (!modDATABASE::DB_Connect()) {
            std::fprintf(stderr, "no database\n");
            return 2;
        }
        Vcard_Mutator mutator(seed);
        for (int input = 0; input < inputs; ++input) {
            const QByteArray bytes = input % 50 == 0 ? mutator.Mutate_Many(corpus, 20)
                                                     : mutator.Mutate(corpus[input % corpus.size()]);
            const Cards_Read cards = Read_Cards(bytes, input, totals);
            if (input % 1000 == 0)
                Import_Bytes(bytes, input, cards, folder.path(), totals);
        }
        const double mutated_seconds = clock.elapsed() / 1000.0;

        // The files of the special kinds, written to disk and read from it.
        const QByteArray megabyte(1024 * 1024, 'x');
        const QList<QByteArray> special[] = {
            {"BEGIN:VCARD\r\nVERSION:3.0\r\nN:Long;Note;;;\r\nNOTE:", megabyte, "\r\nEND:VCARD\r\n"},
            {"BEGIN:VCARD\r\nVERSION:3.0\r\nN:Long;Photo;;;\r\nPHOTO;ENCODING=b:", megabyte, "\r\nEND:VCARD\r\n"},
            {{}, corpus[0] + corpus[1] + corpus[2] + corpus[3] + corpus[0], {}},
            {"END:VCARD\r\n", {}, {}},
        };
        const int repeats[] = {100, 100, 2000, 0};
        int input = inputs;
        for (int i = 0; i < 4; ++i, ++input) {
            const QString path = Write_File(QDir(folder.path()).filePath(QStringLiteral("special.vcf")),
                                            special[i], repeats[i]);
            const auto open = [&path]() -> std::unique_ptr<QIODevice> {
                auto file = std::make_unique<QFile>(path);
                file->open(QIODevice::ReadOnly);
                return file;
            };
            // The lines of a file of a few megabytes are counted apart.
            QByteArray bytes;
            if (QFileInfo(path).size() < 64 * 1024 * 1024)
                bytes = open()->readAll();
            const Cards_Read cards =
                Read_Cards(open, QFileInfo(path).size(), bytes.isEmpty() ? nullptr : &bytes, input, totals);
            std::printf("special file %d       %.1f MB, %d records\n", i + 1, QFileInfo(path).size() / 1048576.0,
                        cards.records);
            Import_File(path, input, cards, totals);
        }
        std::printf("mutated inputs        %d (seed %u) in %.1f s\n", inputs, seed, mutated_seconds);
        modDATABASE::Reset();
    }
    std::printf("bytes read            %.1f MB\n", totals.bytes / 1048576.0);
    std::printf("refused by the check  %d\n", totals.refused);
    std::printf("records read          %lld (%lld fields, %lld stored empty)\n", totals.records, totals.fields,
                totals.empty_records);
    std::printf("cards left out        %lld, each named with its lines\n", totals.cards_left_out);
    std::printf("runs not understood   %lld, each named\n", totals.runs_named);
    std::printf("imports into the db   %d (%d refused, %lld rows written, %d with lines left out)\n", totals.imports,
                totals.imports_refused, totals.rows, totals.imports_left_out);
    std::printf("total time            %.1f s\n", clock.elapsed() / 1000.0);
    std::printf("peak resident memory  %.1f MB\n", Peak_Resident_MB());
    std::printf("failed checks         %d\n", g_failures);
    return g_failures == 0 ? 0 : 1;
}

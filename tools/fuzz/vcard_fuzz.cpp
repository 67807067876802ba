// The card reader and the vCard import against damaged files: mutated
// cards, seeded, read card by card, where every card begun must be a
// record or named once as never ended; every thousandth file also imported
// into a database, where a refused file must change nothing and an
// accepted one add exactly the records the reader gave, name each card
// left out in its summary and show no completion notice. Then a 100 MB line,
// 16,000 cards in one file and a file of only END:VCARD. Prints its figures
// and ends with 1 when any check failed.
//
//     vcard_fuzz [inputs=100000] [seed=20]
#include "exchange/vcard_mutations.h"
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
    qint64 unended = 0;
    qint64 fields = 0;
    int refused = 0;
    int imports = 0;
    int imports_refused = 0;
    int imports_unended = 0;   // of a file with a card never ended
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

// The cards a file begins: its BEGIN:VCARD lines.
qint64 Cards_Begun(QIODevice& device)
{
    modTOOLS::Vcard_Line_Reader lines(device);
    qint64 begun = 0;
    while (const std::optional<modTOOLS::Vcard_Property> line = lines.Next())
        begun += line->name == QLatin1String("BEGIN")
            && QStringView(line->value).trimmed().compare(u"VCARD", Qt::CaseInsensitive) == 0;
    return begun;
}

// What the reader gave of a file: its records, and the cards it named as
// never ended.
struct Cards_Read
{
    int records = 0;
    int unended = 0;
};

// Reads a file as the import does and checks what came out; open gives
// the file from its start each time it is called.
Cards_Read Read_Cards(const std::function<std::unique_ptr<QIODevice>()>& open, qint64 size, int input, Totals& totals)
{
    totals.bytes += size;
    if (!modTOOLS::Vcard_File_Problem(*open()).isEmpty())
        ++totals.refused;
    const std::unique_ptr<QIODevice> device = open();
    modTOOLS::Vcard_Card_Reader reader(*device, QStringLiteral("202603041705"), input % 2 == 1);
    int records = 0;
    while (const std::optional<modTOOLS::Transfer_Record> record = reader.Next()) {
        ++records;
        totals.fields += record->fields.size();
        if (record->fields.size() < 2)
            Fail("a record without its stamps", input);
        for (const modTOOLS::Transfer_Field& field : record->fields)
            if (!Contact_Columns().contains(field.name) || field.value.isEmpty() || field.value.size() > size * 8 + 64)
                Fail("a field that no card can give", input);
    }
    const int unended = int(reader.Unended_Cards().size());
    if (records + unended != Cards_Begun(*open()))
        Fail("a card begun is neither a record nor named as never ended", input);
    totals.records += records;
    totals.unended += unended;
    return {records, unended};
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
        bytes.size(), input, totals);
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
    if (expected.unended == 0)
        return;
    ++totals.imports_unended;
    if (g_notices != 0 || g_messages.size() != 1)
        Fail("cards were left out under the completion notice", input);
    int named = 0;
    for (const Module1::Message& message : std::as_const(g_messages))
        for (qsizetype line = 0; line < message.details.size(); ++line) {
            const QString told = message.details[line];
            named += told.contains(QLatin1String("the whole record left out, the file ends inside it, begun on line "))
                || told.contains(QLatin1String("the whole record left out, it has no end before the next card on line "));
        }
    if (named != expected.unended)
        Fail("the summary named other than the cards the reader left out", input);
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
            const Cards_Read cards = Read_Cards(open, QFileInfo(path).size(), input, totals);
            std::printf("special file %d       %.1f MB, %d records\n", i + 1, QFileInfo(path).size() / 1048576.0,
                        cards.records);
            Import_File(path, input, cards, totals);
        }
        std::printf("mutated inputs        %d (seed %u) in %.1f s\n", inputs, seed, mutated_seconds);
        modDATABASE::Reset();
    }
    std::printf("bytes read            %.1f MB\n", totals.bytes / 1048576.0);
    std::printf("refused by the check  %d\n", totals.refused);
    std::printf("records read          %lld (%lld fields)\n", totals.records, totals.fields);
    std::printf("cards never ended     %lld, each named\n", totals.unended);
    std::printf("imports into the db   %d (%d refused, %lld rows written, %d with a card never ended)\n", totals.imports,
                totals.imports_refused, totals.rows, totals.imports_unended);
    std::printf("total time            %.1f s\n", clock.elapsed() / 1000.0);
    std::printf("peak resident memory  %.1f MB\n", Peak_Resident_MB());
    std::printf("failed checks         %d\n", g_failures);
    return g_failures == 0 ? 0 : 1;
}

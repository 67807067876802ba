// The vCard import of 10,000 cards against the transfer-file import of the
// same 10,000 contacts, both into an emptied CONTACTS table; the import of
// n cards that each leave a value out beside that of the same cards clean;
// and the card reader over files of n and 4n bytes of each shape, beside
// ordinary cards of the same sizes.
#include "bench_database.h"
#include "bench_main.h"

#include "exchange/core/modTOOLS.h"
#include "exchange/core/vcard_contacts.h"
#include "exchange/transfer_export.h"
#include "exchange/transfer_import.h"
#include "exchange/vcard_export.h"
#include "exchange/vcard_import.h"
#include "fields/person_names.h"
#include "fields/sql_literals.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <malloc.h>

namespace {

constexpr int kContacts = 10000;

// Contacts with every column the cards carry, the notes in stored form.
bool Fill_Full_Contacts()
{
    const QString note = Module1::OUTPUT_NOTE(QStringLiteral("Met at the book fair.\nPrefers calls, not mail: evenings."));
    modDATABASE::Transaction fill;
    for (int i = 0; i < kContacts; ++i) {
        const QString n = QString::number(i);
        const QStringList values = {modTOOLS::Normal_Name(QStringLiteral("Ann Marie Lee") + n),
                                    QStringLiteral("Harbor Lane Books ") + n,
                                    n + QStringLiteral(" Orchard Row"),
                                    QStringLiteral("Fairview"),
                                    QStringLiteral("OR"),
                                    QStringLiteral("97024"),
                                    QStringLiteral("(503) 555-%1").arg(i % 10000, 4, 10, QLatin1Char('0')),
                                    QStringLiteral("(503) 556-%1").arg(i % 10000, 4, 10, QLatin1Char('0')),
                                    QStringLiteral("ann%1@example.org").arg(i),
                                    QStringLiteral("https://example.org/") + n,
                                    QStringLiteral("19650312"),
                                    QStringLiteral("19900623"),
                                    note};
        if (!modDATABASE::DB_Execute_Bound(
                QStringLiteral("INSERT INTO CONTACTS (NAME, COMPANY, ADDRESS, CITY, STATE, ZIP, PHONE, CELL, EMAIL, "
                               "WEBSITE, BIRTHDAY, ANNIVERSARY, NOTES) VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13)"),
                Text_Values(values)))
            return false;
    }
    return fill.Commit();
}

// The contacts in a database of their own, and the two files written from
// them.
struct Files
{
    Bench_Database database{Fill_Full_Contacts};
    QString cards;
    QString transfer;

    Files()
    {
        modTOOLS::Completion_Notice().Install([](const QString&) {});
        modOPTIONS::option_encrypt_exports = false;
        modTOOLS::EXPORT_VCARD(-1, true, true);
        cards = modTOOLS::Vcard_Export_File();
        modTOOLS::Export_Table(QStringLiteral("CONTACTS"), -1);
        transfer = modTOOLS::Export_File_Path(QStringLiteral("CONTACTS"), -1);
    }
};

template <typename Import>
void Run_Import(benchmark::State& state, Import import)
{
    Files files;
    if (!files.database.ready || !QFile::exists(files.cards) || !QFile::exists(files.transfer)) {
        state.SkipWithError("the contacts or their files could not be made");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        modDATABASE::DB_Execute(QStringLiteral("DELETE FROM CONTACTS"));
        state.ResumeTiming();
        import(files);
    }
    if (modDATABASE::Get_Rowcount(QStringLiteral("CONTACTS")) != kContacts)
        state.SkipWithError("the import did not bring every contact");
    state.SetItemsProcessed(state.iterations() * kContacts);
}

void BM_VcardImport(benchmark::State& state)
{
    Run_Import(state, [](const Files& files) { modTOOLS::Import_Vcard_File(files.cards); });
}
BENCHMARK(BM_VcardImport)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TransferImport(benchmark::State& state)
{
    Run_Import(state, [](const Files& files) { modTOOLS::Import_Transfer_File(files.transfer); });
}
BENCHMARK(BM_TransferImport)->Unit(benchmark::kMillisecond)->Iterations(5);

// The export of the same 10,000 contacts, every one with a birthday and an
// anniversary.
void BM_VcardExport(benchmark::State& state)
{
    Files files;
    if (!files.database.ready || !QFile::exists(files.cards)) {
        state.SkipWithError("the contacts or their file could not be made");
        return;
    }
    const qint64 size = QFileInfo(files.cards).size();
    for (auto _ : state)
        modTOOLS::EXPORT_VCARD(-1, true, true);
    if (QFileInfo(files.cards).size() != size)
        state.SkipWithError("the export wrote another file");
    state.SetItemsProcessed(state.iterations() * kContacts);
}
BENCHMARK(BM_VcardExport)->Unit(benchmark::kMillisecond)->Iterations(5);

// ---------------------------------------------------------------- many cards, each leaving a value out

// A file of cards of one line each besides the name: an e-mail address, or
// (leaving_out) a value that is none, which the summary names.
QString Card_File(const QString& folder, int cards, bool leaving_out)
{
    const QString path = folder + (leaving_out ? QStringLiteral("/leaving_out.vcf") : QStringLiteral("/clean.vcf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    for (int i = 0; i < cards; ++i)
        file.write(QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee%1;Ann;;;\r\nEMAIL:ann%1%2\r\nEND:VCARD\r\n")
                       .arg(i)
                       .arg(leaving_out ? QStringLiteral("-at-example.org") : QStringLiteral("@example.org"))
                       .toUtf8());
    return path;
}

// The allocator as the program has it, not as main sets it for the
// readers: a buffer of more than 128 KB is mapped anew, so that one copied
// at each growth costs here what it costs the user.
struct Program_Allocator
{
    Program_Allocator()
    {
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
        mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    }
    ~Program_Allocator()
    {
        mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    }
};

// The clean import's mean time by the number of cards, for the ratios.
QHash<qint64, double> g_clean_seconds;

// arg: the number of cards. The import of cards that each leave a value
// out costs what that of the same cards without it does, and a little more
// for the summary: it grows with the cards, not with their square. The
// cards leaving a value out report their time as a ratio to the clean ones'
// (50,000 cards: 1.0 to 1.3; 420 when the summary's list of what was left
// out was copied for each card).
void Import_Cards(benchmark::State& state, bool leaving_out)
{
    const Program_Allocator allocator;
    const int cards = int(state.range(0));
    Bench_Database database([] { return true; });
    modTOOLS::Completion_Notice().Install([](const QString&) {});
    const QString path = Card_File(database.folder.path(), cards, leaving_out);
    if (!database.ready || path.isEmpty()) {
        state.SkipWithError("the database or the file could not be made");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        modDATABASE::DB_Execute(QStringLiteral("DELETE FROM CONTACTS"));
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        modTOOLS::Import_Vcard_File(path);
        seconds += clock.nsecsElapsed() / 1e9;
    }
    if (modDATABASE::Get_Rowcount(QStringLiteral("CONTACTS")) != cards)
        state.SkipWithError("the import did not bring every contact");
    state.SetItemsProcessed(state.iterations() * cards);
    seconds /= double(state.iterations());
    if (!leaving_out)
        g_clean_seconds[cards] = seconds;
    else if (g_clean_seconds.value(cards) > 0)
        state.counters["ratio_to_clean"] = seconds / g_clean_seconds[cards];
}

void BM_VcardImportClean(benchmark::State& state)
{
    Import_Cards(state, false);
}
BENCHMARK(BM_VcardImportClean)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(6000)->Arg(20000)->Arg(50000);

void BM_VcardImportLeavingOut(benchmark::State& state)
{
    Import_Cards(state, true);
}
BENCHMARK(BM_VcardImportLeavingOut)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(6000)->Arg(20000)->Arg(50000);

// ---------------------------------------------------------------- the reader at n and 4n

constexpr qsizetype kReaderBytes = 512 * 1024;

// Ordinary cards, one after the other, up to the size.
QByteArray Ordinary_Cards(qsizetype size)
{
    const QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann Marie;;;\r\nFN:Ann Marie Lee\r\n"
                            "ORG:Harbor Lane Books\r\nADR;type=HOME:;;14 Orchard Row;Fairview;OR;97024;\r\n"
                            "TEL;TYPE=home:(503) 555-0142\r\nEMAIL;type=INTERNET;type=HOME:ann@example.org\r\n"
                            "BDAY;value=date:1965-03-12\r\nNOTE:Met at the book fair\\nPrefers calls\r\nEND:VCARD\r\n";
    QByteArray bytes;
    bytes.reserve(size + card.size());
    while (bytes.size() < size)
        bytes += card;
    return bytes;
}

// One card whose line, folded every 75 bytes, runs to the size: with a
// colon in its first line (a long note) or with none at all.
QByteArray Folded_Line(qsizetype size, const QByteArray& first)
{
    const QByteArray fold = "\r\n " + QByteArray(72, 'x');
    QByteArray bytes = "BEGIN:VCARD\r\nVERSION:3.0\r\n" + first;
    bytes.reserve(size + fold.size() + 16);
    while (bytes.size() < size)
        bytes += fold;
    return bytes + "\r\nEND:VCARD\r\n";
}

QByteArray Folded_Note(qsizetype size)
{
    return Folded_Line(size, "NOTE:a long note");
}

QByteArray Folded_Without_Colon(qsizetype size)
{
    return Folded_Line(size, "a line without a colon");
}

// Every card of the file read; the time per byte stays the same from n to
// 4n when the reader is linear in its input.
void Read_Cards(benchmark::State& state, QByteArray (*make)(qsizetype))
{
    const QByteArray bytes = make(qsizetype(state.range(0)));
    int cards = 0;
    for (auto _ : state) {
        QBuffer device;
        device.setData(bytes);
        device.open(QIODevice::ReadOnly);
        modTOOLS::Vcard_Card_Reader reader(device, QStringLiteral("202603041705"), false);
        cards = 0;
        while (reader.Next())
            ++cards;
        benchmark::DoNotOptimize(cards);
    }
    if (cards == 0)
        state.SkipWithError("the file gave no card");
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_ReadOrdinaryCards(benchmark::State& state)
{
    Read_Cards(state, Ordinary_Cards);
}
BENCHMARK(BM_ReadOrdinaryCards)->Unit(benchmark::kMillisecond)->Arg(kReaderBytes)->Arg(4 * kReaderBytes);

void BM_ReadFoldedNote(benchmark::State& state)
{
    Read_Cards(state, Folded_Note);
}
BENCHMARK(BM_ReadFoldedNote)->Unit(benchmark::kMillisecond)->Arg(kReaderBytes)->Arg(4 * kReaderBytes);

void BM_ReadFoldedWithoutColon(benchmark::State& state)
{
    Read_Cards(state, Folded_Without_Colon);
}
BENCHMARK(BM_ReadFoldedWithoutColon)->Unit(benchmark::kMillisecond)->Arg(kReaderBytes)->Arg(4 * kReaderBytes);

} // namespace

int main(int argc, char** argv)
{
    // A note of megabytes makes buffers that the allocator would give back
    // to the system after every iteration and fault in again, which costs
    // more than reading them in a virtual machine and grows with the size
    // of each buffer. Kept, they leave the work of the readers to measure.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    return Run_Benchmarks<QGuiApplication>(argc, argv);
}

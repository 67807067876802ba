// The vCard import of 10,000 cards against the transfer-file import of the
// same 10,000 contacts, both into an emptied CONTACTS table.
#include "bench_database.h"
#include "bench_main.h"

#include "exchange/core/modTOOLS.h"
#include "exchange/core/person_names.h"
#include "exchange/transfer_export.h"
#include "exchange/transfer_import.h"
#include "exchange/vcard_export.h"
#include "exchange/vcard_import.h"
#include "fields/sql_literals.h"

#include <QFile>
#include <QGuiApplication>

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
        modTOOLS::EXPORT_VCARD(-1, true, true, false);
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

} // namespace

int main(int argc, char** argv)
{
    return Run_Benchmarks<QGuiApplication>(argc, argv);
}

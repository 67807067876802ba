// 100,000 contacts exported to a transfer file and imported back into an
// empty table, beside the same rows bulk-inserted in one transaction by the
// sqlcipher command-line tool, in the same run. The transfer run reports its
// time as a ratio to the tool's and the program's peak resident memory (MB).
#include "bench_database.h"
#include "bench_main.h"
#include "peak_memory.h"

#include "exchange/core/modTOOLS.h"
#include "exchange/transfer_export.h"
#include "exchange/transfer_import.h"
#include "store/modDATABASE.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <benchmark/benchmark.h>

namespace {

constexpr int kContacts = 100000;

const char* const kGiven[] = {"Anna", "Bernd", "Chloé", "David", "Eşref", "Fatima", "Gustav", "Hiroshi", "Ines", "José"};
const char* const kCities[] = {"Oslo", "Zürich", "O'Fallon", "Kraków", "Lyon"};

// The columns of a contact and the values of contact n, in stored form.
const QStringList kColumns = {QStringLiteral("DT_CREATED"), QStringLiteral("NAME"),  QStringLiteral("COMPANY"),
                              QStringLiteral("ADDRESS"),    QStringLiteral("CITY"),  QStringLiteral("STATE"),
                              QStringLiteral("ZIP"),        QStringLiteral("PHONE"), QStringLiteral("EMAIL"),
                              QStringLiteral("BIRTHDAY")};

QStringList Contact(int n)
{
    const QString given = QString::fromUtf8(kGiven[n % 10]);
    return {QStringLiteral("201403051730"),
            QStringLiteral("%1 Surname%2").arg(given).arg(n),
            QStringLiteral("Cedar & Sons <%1>").arg(n % 97),
            QStringLiteral("%1 Main Street").arg(n % 500),
            QString::fromUtf8(kCities[n % 5]),
            QStringLiteral("NY"),
            QStringLiteral("%1").arg(10000 + n % 89999),
            QStringLiteral("(555) 123-%1").arg(n % 10000, 4, 10, QLatin1Char('0')),
            QStringLiteral("person%1@example.org").arg(n),
            QStringLiteral("19%1%2").arg(50 + n % 50).arg(QStringLiteral("0412"))};
}

bool Fill_Contacts()
{
    modDATABASE::Transaction group;
    QStringList marks;
    for (int i = 0; i <= kColumns.size(); ++i)
        marks << QStringLiteral("?%1").arg(i + 1);
    const QString statement = QStringLiteral("INSERT INTO CONTACTS (ID,%1) VALUES (%2)")
                                  .arg(kColumns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    for (int id = 1; id <= kContacts; ++id)
        if (!modDATABASE::DB_Execute_Bound(statement, QStringList{QString::number(id)} + Contact(id)))
            return false;
    return group.Commit();
}

QString Literal(const QString& value)
{
    return QLatin1Char('\'') + QString(value).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// The tool's mean time for the bulk insert, for the ratio.
double g_tool_seconds = 0;

// The same rows as INSERT statements in one transaction, fed to the tool on
// its standard input, into a copy of an empty database each time.
void BM_CommandLineToolBulkInsert(benchmark::State& state)
{
    Bench_Database empty([] { return true; });
    const QString database = modDATABASE::DB->DatabaseFile;
    modDATABASE::Reset();
    const QString script = empty.folder.filePath(QStringLiteral("contacts.sql"));
    {
        QFile out(script);
        if (!out.open(QIODevice::WriteOnly)) {
            state.SkipWithError("the script could not be written");
            return;
        }
        out.write("BEGIN;\n");
        const QString head = QStringLiteral("INSERT INTO CONTACTS (ID,%1) VALUES (").arg(kColumns.join(QLatin1Char(',')));
        for (int id = 1; id <= kContacts; ++id) {
            QStringList values{QString::number(id)};
            for (const QString& value : Contact(id))
                values << Literal(value);
            out.write((head + values.join(QLatin1Char(',')) + QStringLiteral(");\n")).toUtf8());
        }
        out.write("COMMIT;\n");
    }
    const QString copy = empty.folder.filePath(QStringLiteral("copy.db"));
    g_tool_seconds = Tool_Seconds_On_Copies(state, database, copy, script);
}
BENCHMARK(BM_CommandLineToolBulkInsert)->Unit(benchmark::kMillisecond)->Iterations(3);

// Export of the whole category, then import of the file into the emptied
// table; arg 1 enciphers the file.
void BM_TransferExportThenImport(benchmark::State& state)
{
    Bench_Database file(Fill_Contacts);
    if (!file.ready) {
        state.SkipWithError("the contacts could not be written");
        return;
    }
    modOPTIONS::option_encrypt_exports = state.range(0) != 0;
    const QString path = modTOOLS::Export_File_Path(QStringLiteral("CONTACTS"), -1);
    double export_seconds = 0;
    double import_seconds = 0;
    int runs = 0;
    bool whole = true;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        whole = modTOOLS::Export_Table(QStringLiteral("CONTACTS"), -1) && whole;
        state.PauseTiming();
        export_seconds += timer.nsecsElapsed() / 1e9;
        modDATABASE::DB_Execute(QStringLiteral("DELETE FROM CONTACTS"));
        state.ResumeTiming();
        timer.start();
        modTOOLS::Import_Transfer_File(path);
        import_seconds += timer.nsecsElapsed() / 1e9;
        ++runs;
    }
    if (!whole || modDATABASE::Get_Rowcount(QStringLiteral("CONTACTS")) != kContacts)
        state.SkipWithError("the contacts did not come back whole");
    state.counters["file_MB"] = QFile(path).size() / 1e6;
    state.counters["peak_rss_MB"] = Peak_Resident_MB();
    state.counters["export_ms"] = export_seconds / runs * 1000;
    state.counters["import_ms"] = import_seconds / runs * 1000;
    if (g_tool_seconds > 0)
        state.counters["ratio_to_tool"] = (export_seconds + import_seconds) / runs / g_tool_seconds;
}
BENCHMARK(BM_TransferExportThenImport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return Run_Benchmarks<QCoreApplication>(argc, argv);
}

// 100,000 contacts exported to a transfer file and imported back into an
// empty table, beside the same rows bulk-inserted in one transaction by the
// sqlcipher command-line tool, in the same run. The transfer run reports its
// time as a ratio to the tool's and the program's peak resident memory (MB).
//
// Then the same contacts imported from a file whose every record holds a
// value of a column this database lacks, beside the file without it: the
// summary names each of the 100,000 values left out, and its CPU time and
// the process's peak memory are reported as ratios to the plain import's.
#include "bench_database.h"
#include "bench_main.h"
#include "peak_memory.h"

#include "exchange/core/modTOOLS.h"
#include "exchange/core/transfer_file.h"
#include "exchange/transfer_export.h"
#include "exchange/transfer_import.h"
#include "store/modDATABASE.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <ctime>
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

// The process's CPU time so far, in seconds: the import's own work, whatever
// else the machine runs.
double Cpu_Seconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The plain import's CPU time and peak memory, for the ratios.
double g_plain_cpu_seconds = 0;
double g_plain_peak_mb = 0;

// The contacts as a transfer file writes them; with extra_column each
// holds a HOBBY as well, a column the database lacks.
bool Write_Contacts_File(const QString& path, bool extra_column)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    modTOOLS::Transfer_Writer writer(out, QString());
    writer.Begin();
    writer.Begin_Table(QStringLiteral("CONTACTS"), kContacts);
    for (int id = 1; id <= kContacts; ++id) {
        modTOOLS::Transfer_Record record;
        record.fields << modTOOLS::Transfer_Field{QStringLiteral("ID"), 0, QString::number(id)};
        const QStringList values = Contact(id);
        for (qsizetype c = 0; c < kColumns.size(); ++c)
            record.fields << modTOOLS::Transfer_Field{kColumns[c], 0, values[c]};
        if (extra_column)
            record.fields << modTOOLS::Transfer_Field{QStringLiteral("HOBBY"), 0,
                                                      QStringLiteral("Birdwatching %1").arg(id)};
        writer.Write_Record(record);
    }
    writer.End_Table();
    return writer.Finish() && !writer.Failed();
}

// The import of the contacts' file into an empty table; arg 1: each record
// of the file holds a value of a column the database lacks.
void BM_TransferImportWithColumnLeftOut(benchmark::State& state)
{
    const bool extra_column = state.range(0) != 0;
    Bench_Database empty([] { return true; });
    if (!empty.ready) {
        state.SkipWithError("the database could not be made");
        return;
    }
    const QString path = empty.folder.filePath(QStringLiteral("contacts.qmholdvex"));
    if (!Write_Contacts_File(path, extra_column)) {
        state.SkipWithError("the file could not be written");
        return;
    }
    qsizetype details = 0;
    Module1::Message_Presenter().Install([&details](const Module1::Message& message, int) {
        details = message.details.size();
        return Module1::kOk;
    });
    double cpu_seconds = 0;
    long growth_kb = 0;
    long peak_kb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        modDATABASE::DB_Execute(QStringLiteral("DELETE FROM CONTACTS"));
        details = 0;
        const long start_kb = Restart_Peak_Resident_KB();
        state.ResumeTiming();
        const double cpu_start = Cpu_Seconds();
        modTOOLS::Import_Transfer_File(path);
        cpu_seconds += Cpu_Seconds() - cpu_start;
        growth_kb = std::max(growth_kb, Peak_Resident_KB() - start_kb);
        peak_kb = std::max(peak_kb, Peak_Resident_KB());
    }
    if (modDATABASE::Get_Rowcount(QStringLiteral("CONTACTS")) != kContacts
        || details != (extra_column ? kContacts : 0))
        state.SkipWithError("the contacts or the summary did not come whole");
    const double cpu = cpu_seconds / double(state.iterations());
    const double peak_mb = double(peak_kb) / 1024.0;
    state.counters["file_MB"] = QFile(path).size() / 1e6;
    state.counters["values_left_out"] = double(details);
    state.counters["cpu_ms"] = cpu * 1000;
    state.counters["peak_growth_MB"] = double(growth_kb) / 1024.0;
    state.counters["peak_rss_MB"] = peak_mb;
    if (!extra_column) {
        g_plain_cpu_seconds = cpu;
        g_plain_peak_mb = peak_mb;
    } else if (g_plain_cpu_seconds > 0 && g_plain_peak_mb > 0) {
        state.counters["cpu_ratio_to_plain"] = cpu / g_plain_cpu_seconds;
        state.counters["peak_rss_ratio_to_plain"] = peak_mb / g_plain_peak_mb;
    }
}
BENCHMARK(BM_TransferImportWithColumnLeftOut)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return Run_Benchmarks<QCoreApplication>(argc, argv);
}

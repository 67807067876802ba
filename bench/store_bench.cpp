// Creating a new database file, against the same statements run by the
// sqlcipher command-line tool in one transaction; and opening an
// encrypted file.
#include "fields/messages.h"
#include "store/database_key.h"
#include "shell/core/App.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Swaps in a message presenter that answers every message with 1 and a quit handler that does
// nothing, so messages and quit requests raised during a run do not stop it.
void quiet()
{
    Module1::Message_Presenter().Install([](const Module1::Message&, int) { return 1; });
    App::Quit_Handler().Install([](int) {});
}

QString newDatabase(const QString& folder)
{
    // DB_Connect takes the folder from this option. The path is read before Close, while DB is
    // still open.
    modOPTIONS::optionDatabasePath = folder;
    modDATABASE::DB_Connect();
    const QString file = modDATABASE::DB->DatabaseFile;
    modDATABASE::DB->Close();
    return file;
}

void BM_CreateDatabase(benchmark::State& state)
{
    quiet();
    for (auto _ : state) {
        // Only the temporary folder's creation is kept out of the timing. Each iteration gets a
        // new, empty folder, so every connect makes a new file.
        state.PauseTiming();
        QTemporaryDir folder;
        state.ResumeTiming();
        newDatabase(folder.path());
    }
}
BENCHMARK(BM_CreateDatabase)->Unit(benchmark::kMillisecond);

// The statements of a new file, as the command-line tool dumps them.
QByteArray creationScript()
{
    QTemporaryDir folder;
    const QString file = newDatabase(folder.path());
    QProcess tool;
    // The tool's .dump output of a freshly made file becomes the script that the next benchmark
    // replays. A wait of -1 has no timeout.
    tool.start(QStringLiteral("sqlcipher"), {file, QStringLiteral(".dump")});
    tool.waitForFinished(-1);
    return tool.readAllStandardOutput();
}

void BM_CommandLineToolSameStatements(benchmark::State& state)
{
    quiet();
    const QByteArray script = creationScript();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        const QString file = QDir(folder.path()).filePath(QStringLiteral("cli.db"));
        state.ResumeTiming();
        QProcess tool;
        tool.start(QStringLiteral("sqlcipher"), {file});
        // The journal mode is sent ahead of the dumped statements on the tool's standard input.
        // Closing the write channel ends that input so the tool can finish.
        tool.write(QByteArray("PRAGMA journal_mode=WAL;\n") + script);
        tool.closeWriteChannel();
        tool.waitForFinished(-1);
    }
}
BENCHMARK(BM_CommandLineToolSameStatements)->Unit(benchmark::kMillisecond);

void BM_OpenEncryptedDatabase(benchmark::State& state)
{
    quiet();
    QTemporaryDir folder;
    newDatabase(folder.path());
    // The file is reopened, enciphered with the password and closed, so each loop connect opens an
    // encrypted file.
    modDATABASE::DB->Connect();
    modDATABASE::DB_Set_Encrypt(QStringLiteral("bench password"));
    modDATABASE::DB->Close();
    // The prompt answers with the same password, so the connects in the loop open the file without
    // asking.
    modCRYPTO::DB_Password_Prompt().Install([] { return QStringLiteral("bench password"); });
    for (auto _ : state) {
        modDATABASE::DB_Connect();
        // Only the connect is timed; the close is paused out.
        state.PauseTiming();
        modDATABASE::DB->Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenEncryptedDatabase)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // HOME and XDG_DATA_HOME point into a temporary folder before the application is built and the
    // options are reset.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toUtf8());
    QCoreApplication app(argc, argv);
    modOPTIONS::Reset_Options();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

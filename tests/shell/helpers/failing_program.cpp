// A program that fails the way the tests ask, then reports on its standard
// output what it would have shown and opened, and whether its event loop
// came to an ordinary end:
//   failing_program event    a RuntimeException escapes an event handler
//   failing_program foreign  a library exception escapes an event handler
//   failing_program startup  a RuntimeException escapes the start-up
//   failing_program database a library exception escapes an event handler
//                            while the database in the working folder is
//                            open with a change under way
#include "fields/messages.h"
#include "shell/Application.h"
#include "shell/FailureLog.h"
#include "shell/core/RuntimeException.h"
#include "store/modDATABASE.h"

#include <QDir>

#include <QTimer>
#include <cstdio>
#include <vector>

// Named routines with external linkage, so that the error log's stack can
// be checked for them.
__attribute__((noinline)) void failing_handler_raises()
{
    throw RuntimeException(QStringLiteral("the script failed"));
}

__attribute__((noinline)) int failing_handler_indexes(const std::vector<int>& values)
{
    return values.at(values.size() + 2);
}

__attribute__((noinline)) void failing_startup_raises()
{
    throw RuntimeException(QStringLiteral("start-up failed"));
}

namespace {

// Opens a new database as the program keeps it (write-ahead journal), with
// one change committed and one under way.
void openDatabase()
{
    modDATABASE::DB = std::make_unique<SQLiteDatabase>();
    SQLiteDatabase& db = *modDATABASE::DB;
    db.DatabaseFile = QDir::current().filePath(QStringLiteral("QM_Holdvex.db"));
    db.MultiUser = true;
    const bool ready = db.CreateDatabaseFile() && db.SQLExecute(QStringLiteral("CREATE TABLE t (x TEXT)"))
                       && db.SQLExecute(QStringLiteral("INSERT INTO t VALUES ('committed')"))
                       && db.SQLExecute(QStringLiteral("BEGIN"))
                       && db.SQLExecute(QStringLiteral("INSERT INTO t VALUES ('under way')"));
    if (!ready)
        std::printf("database %s\n", db.ErrorMessage().toUtf8().constData());
}

void report(const char* what, const QString& text)
{
    std::printf("%s %s\n", what, text.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    App::Install_Failure_Handlers();
    App::Application app(argc, argv);
    Module1::Message_Presenter().Install([](const Module1::Message& message, int flags) {
        report("box", QString::number(flags) + QLatin1Char('|') + message.text);
        return int(Module1::kOk);
    });
    App::Error_Log_Opener().Install([](const QString& path) { report("open", path); });

    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("startup"))
        failing_startup_raises();
    if (mode == QLatin1String("event"))
        QTimer::singleShot(0, &app, [] { failing_handler_raises(); });
    if (mode == QLatin1String("database"))
        openDatabase();
    if (mode == QLatin1String("foreign") || mode == QLatin1String("database"))
        QTimer::singleShot(0, &app, [] { std::printf("%d\n", failing_handler_indexes({1, 2})); });
    const int status = QApplication::exec();
    report("ended", QString::number(status));
    return status;
}

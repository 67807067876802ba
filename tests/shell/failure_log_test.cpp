/*
 * Tests how an unhandled failure is logged, shown and ended. App::Error_Log_Lines builds the log
 * text from a failure, a time and the executable's file info. App::Event_UnhandledException writes
 * that text to a file on the desktop named after the executable, shows a message box, opens the
 * log and requests a quit with a nonzero status. The UnhandledFailure fixture swaps the box and
 * the opener for recorders and fixes the clock, so those steps can be checked in order.
 * FailingProgram runs the helper executable in a home folder of its own and checks its output,
 * exit code and log.
 */
#include "support/test_environment.h"

#include "fields/messages.h"
#include "shell/FailureLog.h"
#include "shell/core/App.h"
#include "shell/core/modOPTIONS.h"
#include "store/SQLiteDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no file ") + path + QLatin1Char('>')};
    // Splitting "a\nb\n" gives "a", "b" and "", so the final empty item is dropped. A missing file
    // gives one line naming the path, so a comparison fails with a readable value.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Every line ends with a line end: the text after the last one is empty.
    EXPECT_EQ(lines.takeLast(), QString());
    return lines;
}

// Gives the log path the handler should pick for this test binary: the desktop folder joined with
// the executable's file name and "_ERRORLOG.txt". For an executable "tests" that is
// "tests_ERRORLOG.txt".
QString selfLogPath()
{
    return QDir(modOPTIONS::Desktop_Folder())
        .filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName() + QStringLiteral("_ERRORLOG.txt"));
}

// Shared failure with a type name and two frames; the tests expect the frames verbatim after the
// "Stack: " line.
const App::Unhandled_Failure kScriptFailure{QStringLiteral("RuntimeException"),
                                            {QStringLiteral("first(frame)"), QStringLiteral("second(frame)")}};

} // namespace

TEST(ErrorLog, LinesInTheirPlaces)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("My Copy"));
    QFile exe(path);
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    exe.write("12345");
    exe.close();
    // The file is reopened because setFileTime acts on an open file; the fixed time gives a known
    // modification line.
    ASSERT_TRUE(exe.open(QIODevice::ReadWrite));
    ASSERT_TRUE(exe.setFileTime(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)), QFileDevice::FileModificationTime));
    exe.close();

    // 17:05:09 checks the 24-hour clock and the zero padding of every field.
    const QStringList lines = App::Error_Log_Lines(kScriptFailure, QDateTime(QDate(2026, 3, 4), QTime(17, 5, 9)),
                                                   QFileInfo(path));
    // The creation date cannot be set, so index 10 is copied from the result here and only its
    // form is checked below. Blank lines sit at indexes 1, 3, 4, 7, 11 and 13.
    const QStringList expected{
        QStringLiteral("UnhandledException: RuntimeException"),
        QString(),
        QStringLiteral("Current date: 2026-03-04 17:05:09"),
        QString(),
        QString(),
        QStringLiteral("Executable Name: My Copy"),
        QStringLiteral("Executable Path: ") + path,
        QString(),
        QStringLiteral("Executable Size: 5"),
        QStringLiteral("Executable ModificationDate: 2025-01-02 03:04:05"),
        lines.value(10),
        QString(),
        QStringLiteral("Call Stack: "),
        QString(),
        QStringLiteral("Stack: "),
        QStringLiteral("first(frame)"),
        QStringLiteral("second(frame)"),
    };
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Executable CreationDate: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
                    .match(lines.value(10))
                    .hasMatch())
        << lines.value(10).toStdString();
}

TEST(ErrorLog, EmptyStackEndsInOneEmptyLine)
{
    // With no frames the log still has its 15 header lines and one empty line after "Stack: ", so
    // it has 16 lines.
    const QStringList lines = App::Error_Log_Lines({QStringLiteral("std::bad_alloc"), {}}, QDateTime::currentDateTime(),
                                                   QFileInfo(QCoreApplication::applicationFilePath()));
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines.at(14), QStringLiteral("Stack: "));
    EXPECT_EQ(lines.at(15), QString());
}

class UnhandledFailure : public ::testing::Test
{
protected:
    // Both seams record into events in call order, as "box <flags>|<text>" and "open <path>". The
    // box answers kOk, as a user pressing OK would.
    UnhandledFailure()
        : m_opener(App::Error_Log_Opener(), [this](const QString& path) { events << QStringLiteral("open ") + path; })
        , m_box(Module1::Message_Presenter(), [this](const Module1::Message& message, int flags) {
            events << QStringLiteral("box %1|").arg(flags) + message.text;
            return int(Module1::kOk);
        })
    {
    }

    // Fixed clock, so the log's "Current date" line is known in advance.
    Test_Clock clock{QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9))};
    QStringList events;

private:
    Scoped_Seam<void(const QString&)> m_opener;
    Scoped_Seam<int(const Module1::Message&, int)> m_box;
};

TEST_F(UnhandledFailure, LogsTellsOpensAndQuits)
{
    // An older, longer log is written first. The exact three lines from index 14 show that the new
    // log replaces it and leaves none of its text behind.
    const QString path = selfLogPath();
    ASSERT_EQ(App::Error_Log_Path(), path);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("UnhandledException: an earlier failure\nwith a much longer text than the new log has in it\n");
    old.close();

    EXPECT_TRUE(App::Event_UnhandledException(kScriptFailure));

    const QStringList lines = linesOf(path);
    EXPECT_EQ(lines.value(0), QStringLiteral("UnhandledException: RuntimeException"));
    EXPECT_EQ(lines.value(2), QStringLiteral("Current date: 2026-05-06 07:08:09"));
    EXPECT_EQ(lines.mid(14), (QStringList{QStringLiteral("Stack: "), QStringLiteral("first(frame)"),
                                          QStringLiteral("second(frame)")}));
    // The box comes before the opener, with flags 16. Its text joins parts with "^^", and a line
    // end comes before the path.
    EXPECT_EQ(events, (QStringList{QStringLiteral("box 16|An error occured RuntimeException^^A error log has been "
                                                  "saved under \n")
                                       + path + QStringLiteral("^^App will be closed."),
                                   QStringLiteral("open ") + path}));
    EXPECT_TRUE(App::Quit_Requested());
    EXPECT_NE(App::Quit_Status(), 0);
}

TEST_F(UnhandledFailure, MissingDesktopIsMade)
{
    // The handler has to create the missing desktop folder itself. The folder is made again at the
    // end for the tests that follow.
    QDir(modOPTIONS::Desktop_Folder()).removeRecursively();
    EXPECT_TRUE(App::Event_UnhandledException(kScriptFailure));
    EXPECT_TRUE(QFileInfo::exists(selfLogPath()));
    QDir().mkpath(modOPTIONS::Desktop_Folder());
}

TEST_F(UnhandledFailure, LogThatCannotBeWrittenLeavesTheFailureToThePlatform)
{
    const QString path = selfLogPath();
    QFile::remove(path);
    // A folder at the log's path makes the file unwritable. The handler then returns false and
    // shows nothing, opens nothing and requests no quit.
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_FALSE(App::Event_UnhandledException(kScriptFailure));
    QDir(path).removeRecursively();
    EXPECT_TRUE(events.isEmpty()) << events.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(App::Quit_Requested());
}

// The program that fails on request, started with a home folder of its own.
class FailingProgram : public ::testing::Test
{
protected:
    // exit_code stays -1 when the process did not exit normally, which tells an abort apart from
    // exit status 1.
    struct Run
    {
        int exit_code = -1;
        QStringList output;
    };

    QString desktop() const { return m_home.filePath(QStringLiteral("Desktop")); }

    // Runs the program with the mode as its only argument. HOME, the desktop, config and runtime
    // folders all point into m_home, so the log lands in desktop(). The offscreen platform needs
    // no display, and the wait is up to 60 seconds.
    Run start(const QString& program, const QString& mode)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_DESKTOP_DIR"), desktop());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(m_home.path());
        process.start(program, {mode});
        EXPECT_TRUE(process.waitForFinished(60000)) << mode.toStdString();
        Run run;
        run.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        // Empty lines are skipped, so the box text's own line end yields exactly two output lines.
        run.output = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return run;
    }

    QStringList logs() const
    {
        return QDir(desktop()).entryList({QStringLiteral("*_ERRORLOG.txt")}, QDir::Files);
    }

    QTemporaryDir m_home;
};

TEST_F(FailingProgram, EveryEscapedFailureEndsInTheLog)
{
    struct Case
    {
        const char* mode;
        const char* type;
        const char* thrower;
        QStringList end;   // what the program reports after the log was opened
    };
    // A RuntimeException from an event handler ends the event loop in the
    // ordinary way; a failure that no catch handles ends the program where it is.
    const Case cases[] = {
        {"event", "RuntimeException", "failing_handler_raises()", {QStringLiteral("ended 1")}},
        {"foreign", "std::out_of_range", "failing_handler_indexes(", {}},
        {"startup", "RuntimeException", "failing_startup_raises()", {}},
    };
    // The helper's log is named after its file name, failing_program.
    const QString log = QDir(desktop()).filePath(QStringLiteral("failing_program_ERRORLOG.txt"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const Run run = start(QStringLiteral(FAILING_PROGRAM), QString::fromLatin1(c.mode));
        // Each mode exits with status 1, whether or not its event loop came to an ordinary end.
        EXPECT_EQ(run.exit_code, 1);
        const QString type = QString::fromLatin1(c.type);
        // The box's lines are the output's first two lines.
        EXPECT_EQ(run.output, (QStringList{QStringLiteral("box 16|An error occured ") + type
                                               + QStringLiteral("^^A error log has been saved under "),
                                           log + QStringLiteral("^^App will be closed."),
                                           QStringLiteral("open ") + log}
                               + c.end));
        const QStringList lines = linesOf(log);
        EXPECT_EQ(lines.value(0), QStringLiteral("UnhandledException: ") + type);
        EXPECT_EQ(lines.value(5), QStringLiteral("Executable Name: failing_program"));
        EXPECT_EQ(lines.value(6), QStringLiteral("Executable Path: ") + QFileInfo(QStringLiteral(FAILING_PROGRAM)).canonicalFilePath());
        EXPECT_EQ(lines.value(14), QStringLiteral("Stack: "));
        const QStringList stack = lines.mid(15);
        // Each thrower must appear in exactly one frame. The indexing routine is matched up to its
        // "(" because it takes an argument, and a "main+" frame shows the stack reaches main.
        EXPECT_TRUE(stack.filter(QString::fromLatin1(c.thrower)).size() == 1) << stack.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(stack.filter(QStringLiteral("main+")).isEmpty()) << stack.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(FailingProgram, LogIsNamedAfterTheExecutableAndKeepsTheLaterFailure)
{
    // The copy's name holds a space. Two runs leave a single log, and it holds the second run's
    // failure, so a later failure overwrites an earlier one.
    const QString copy = m_home.filePath(QStringLiteral("Renamed Copy"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FAILING_PROGRAM), copy));
    EXPECT_EQ(start(copy, QStringLiteral("event")).exit_code, 1);
    EXPECT_EQ(start(copy, QStringLiteral("foreign")).exit_code, 1);
    EXPECT_EQ(logs(), QStringList{QStringLiteral("Renamed Copy_ERRORLOG.txt")});
    const QStringList lines = linesOf(QDir(desktop()).filePath(QStringLiteral("Renamed Copy_ERRORLOG.txt")));
    EXPECT_EQ(lines.value(0), QStringLiteral("UnhandledException: std::out_of_range"));
    EXPECT_EQ(lines.value(5), QStringLiteral("Executable Name: Renamed Copy"));
}

TEST_F(FailingProgram, LogThatCannotBeWrittenEndsInThePlatformsOwnHandling)
{
    // A folder at the log path stops the helper's handler, so the run should be aborted with no
    // box, open or "ended" line.
    ASSERT_TRUE(QDir().mkpath(QDir(desktop()).filePath(QStringLiteral("failing_program_ERRORLOG.txt"))));
    const Run run = start(QStringLiteral(FAILING_PROGRAM), QStringLiteral("event"));
    EXPECT_EQ(run.exit_code, -1) << "the program should have been aborted";
    EXPECT_TRUE(run.output.isEmpty()) << run.output.join(QLatin1Char('\n')).toStdString();
}

// A failure that ends the program where it stands still closes the database,
// so that no journal is left beside it: the committed change is in the file,
// the one under way is not.
TEST_F(FailingProgram, TerminateClosesTheDatabase)
{
    const Run run = start(QStringLiteral(FAILING_PROGRAM), QStringLiteral("database"));
    EXPECT_EQ(run.exit_code, 1);
    // Three lines are expected: the box's two and the open line. "ended" is absent because the
    // loop never finished.
    EXPECT_EQ(run.output.size(), 3) << run.output.join(QLatin1Char('\n')).toStdString();
    // Only the database file itself is left, with no companion journal files beside it.
    const QStringList files = QDir(m_home.path()).entryList({QStringLiteral("QM_Holdvex.db*")}, QDir::Files);
    EXPECT_EQ(files, QStringList{QStringLiteral("QM_Holdvex.db")});

    SQLiteDatabase db;
    db.DatabaseFile = m_home.filePath(QStringLiteral("QM_Holdvex.db"));
    ASSERT_TRUE(db.Connect());
    // Reading the table shows only the committed row; the change that was under way was not kept.
    const auto rows = db.SQLSelect(QStringLiteral("SELECT group_concat(x) FROM t"));
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->IdxField(0).StringValue(), QStringLiteral("committed"));
}

// The main window's close that follows a failure keeps the failure's status.
TEST_F(UnhandledFailure, TheFailuresExitStatusOutlastsTheClose)
{
    QList<int> handed;
    // Records every status handed to the quit handler. The failure hands 1, and the later
    // App::Quit(0) hands 1 again, because the failure's status wins.
    Scoped_Seam<void(int)> quit(App::Quit_Handler(), [&](int status) { handed << status; });
    EXPECT_TRUE(App::Event_UnhandledException(kScriptFailure));
    App::Quit(0);
    EXPECT_EQ(App::Quit_Status(), 1);
    EXPECT_EQ(handed, (QList<int>{1, 1}));
}

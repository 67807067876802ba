#include "shell/FailureLog.h"

#include "fields/messages.h"
#include "fields/run_state.h"
#include "shell/core/App.h"
#include "shell/core/CallStack.h"
#include "shell/core/RuntimeException.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>

namespace App {

namespace {

// The exit status after a failure, so that whoever started the program can
// tell it from an ordinary end.
constexpr int kFailureStatus = 1;

std::terminate_handler g_platformHandler = nullptr;
bool g_terminating = false;
bool g_handling = false;

QString sqlDateTime(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QFileInfo executableFile()
{
    if (QCoreApplication::instance())
        return QFileInfo(QCoreApplication::applicationFilePath());
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
}

// Not every file system keeps a creation time; the last change of the
// file's status is the nearest that it does keep.
QDateTime creationTime(const QFileInfo& file)
{
    const QDateTime born = file.birthTime();
    return born.isValid() ? born : file.metadataChangeTime();
}

bool writeLog(const QString& path, const QStringList& lines)
{
    QDir().mkpath(QFileInfo(path).path());
    if (QFileInfo::exists(path))
        QFile::remove(path);
    QFile log(path);
    if (!log.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    for (const QString& line : lines)
        log.write((line + Module1::EOL()).toUtf8());
    return true;
}

QString stopBoxText(const Unhandled_Failure& failure, const QString& path)
{
    return QStringLiteral("An error occured ") + failure.type_name
         + QStringLiteral("^^A error log has been saved under ") + Module1::EOL() + path
         + QStringLiteral("^^App will be closed.");
}

// Ends the program from inside the terminate handler, where nothing can
// unwind any more: the log is written and the user has been told.
[[noreturn]] void onTerminate()
{
    if (!g_terminating && std::current_exception()) {
        g_terminating = true;
        if (Event_UnhandledException(Current_Failure())) {
            // The database is closed, so that its journal goes back into the
            // file rather than lie beside it. The settings are not written:
            // they may be what failed.
            if (modDATABASE::DB)
                modDATABASE::DB->Close_For_Exit();
            std::fflush(nullptr);
            std::_Exit(Quit_Status());
        }
    }
    if (g_platformHandler)
        g_platformHandler();
    std::abort();
}

} // namespace

Unhandled_Failure Current_Failure()
{
    Unhandled_Failure failure;
    const std::type_info* type = abi::__cxa_current_exception_type();
    failure.type_name = type ? Readable_Type_Name(type->name()) : QString();
    try {
        if (const std::exception_ptr current = std::current_exception())
            std::rethrow_exception(current);
    } catch (const RuntimeException& raised) {
        failure.stack = raised.Stack();
        return failure;
    } catch (...) {
    }
    failure.stack = Call_Stack();
    return failure;
}

QString Error_Log_Path()
{
    return QDir(modOPTIONS::Desktop_Folder()).filePath(executableFile().fileName() + QStringLiteral("_ERRORLOG.txt"));
}

QStringList Error_Log_Lines(const Unhandled_Failure& failure, const QDateTime& now, const QFileInfo& executable)
{
    QStringList lines{
        QStringLiteral("UnhandledException: ") + failure.type_name,
        QString(),
        QStringLiteral("Current date: ") + sqlDateTime(now),
        QString(),
        QString(),
        QStringLiteral("Executable Name: ") + executable.fileName(),
        QStringLiteral("Executable Path: ") + QDir::toNativeSeparators(executable.absoluteFilePath()),
        QString(),
        QStringLiteral("Executable Size: ") + QString::number(executable.size()),
        QStringLiteral("Executable ModificationDate: ") + sqlDateTime(executable.lastModified()),
        QStringLiteral("Executable CreationDate: ") + sqlDateTime(creationTime(executable)),
        QString(),
        QStringLiteral("Call Stack: "),
        QString(),
        QStringLiteral("Stack: "),
    };
    // The stack is written as one block: with no entries it is one empty line.
    lines << (failure.stack.isEmpty() ? QStringList{QString()} : failure.stack);
    return lines;
}

bool Event_UnhandledException(const Unhandled_Failure& failure)
{
    // A second failure while the first is being reported changes nothing:
    // the first one's handling ends the program.
    if (g_handling)
        return true;
    const QDateTime now = Module1::Now();
    const QString path = Error_Log_Path();
    if (!writeLog(path, Error_Log_Lines(failure, now, executableFile())))
        return false;
    g_handling = true;
    Module1::myMsgBox(stopBoxText(failure, path), 16);
    Error_Log_Opener()(path);
    g_handling = false;
    Quit(kFailureStatus);
    return true;
}

Seam<void(const QString& path)>& Error_Log_Opener()
{
    static Seam<void(const QString& path)> seam([](const QString&) {});
    return seam;
}

void Install_Failure_Handlers()
{
    Error_Log_Opener().Install([](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); });
    const std::terminate_handler previous = std::set_terminate(onTerminate);
    if (previous != onTerminate)
        g_platformHandler = previous;
}

} // namespace App

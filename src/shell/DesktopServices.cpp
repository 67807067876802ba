#include "shell/DesktopServices.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

namespace App {

namespace {

using Kind = Script_Step::Kind;

constexpr int kHelperTimeoutMs = 10000;

const QString kXdotool = QStringLiteral("xdotool");

Program_Result runDirectly(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(kHelperTimeoutMs))
        return {};
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(kHelperTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    const bool ran = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return {ran, process.readAllStandardOutput()};
}

bool xdotool(const QStringList& arguments, const QByteArray& input = {}, QByteArray* output = nullptr)
{
    const Program_Result result = Helper_Program()(kXdotool, arguments, input);
    if (output)
        *output = result.output;
    return result.ran;
}

// The steps of one run, with what they have found out so far.
class Step_Runner
{
public:
    QString Run(const QList<Script_Step>& steps)
    {
        for (const Script_Step& step : steps) {
            if (!m_failure.isEmpty() || m_stopped)
                break;
            run(step);
        }
        if (m_failure.isEmpty() && m_typingWanted && !m_cannotType.isEmpty())
            return QStringLiteral("Nothing was typed into the web browser: ") + m_cannotType;
        return m_failure;
    }

private:
    void run(const Script_Step& step)
    {
        switch (step.kind) {
        case Kind::Find_Browser: return findBrowser();
        case Kind::Browser_Running: return findWindow();
        case Kind::Open_Mail: return open(step.url, QStringLiteral("The mail program could not be opened."));
        case Kind::Open_Location: return openLocation(step.text);
        case Kind::Delay: return delay(step.number);
        case Kind::Activate_Browser: return activate();
        case Kind::Type_Text: return type(step.text);
        case Kind::Press_Key: return press(step.number);
        }
    }

    bool typing() { return m_cannotType.isEmpty(); }

    void findBrowser()
    {
        m_cannotType = Keystroke_Service()();
        if (!typing())
            return;
        const Program_Result answer = Helper_Program()(
            QStringLiteral("xdg-settings"), QStringList{QStringLiteral("get"), QStringLiteral("default-web-browser")},
            QByteArray());
        // "firefox.desktop": the desktop file's name is the browser's window class.
        m_browserClass = QFileInfo(QString::fromUtf8(answer.output).trimmed()).completeBaseName();
        if (!answer.ran || m_browserClass.isEmpty())
            m_failure = QStringLiteral("The default web browser is not known.");
    }

    // A browser with no window open counts as not running: nothing is done.
    void findWindow()
    {
        if (!typing())
            return;
        QByteArray found;
        xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"), m_browserClass},
                {}, &found);
        const QStringList windows = QString::fromUtf8(found).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (windows.isEmpty())
            m_stopped = true;
        else
            m_window = windows.constLast().trimmed();
    }

    void open(const QUrl& url, const QString& failure)
    {
        if (!url.isValid() || !Url_Opener()(url))
            m_failure = failure;
    }

    void openLocation(const QString& address)
    {
        open(QUrl(address, QUrl::TolerantMode), QStringLiteral("The address could not be opened: ") + address);
    }

    void delay(int seconds)
    {
        if (typing())
            Script_Delay()(seconds);
    }

    void activate()
    {
        if (typing() && !xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_window}))
            m_failure = QStringLiteral("The web browser could not be brought to the front.");
    }

    void type(const QString& text)
    {
        m_typingWanted = true;
        if (typing() && !xdotool({QStringLiteral("type"), QStringLiteral("--file"), QStringLiteral("-")}, text.toUtf8()))
            m_failure = QStringLiteral("The keystrokes could not be typed.");
    }

    void press(int code)
    {
        m_typingWanted = true;
        const QString key = code == 9 ? QStringLiteral("Tab") : QStringLiteral("Return");
        if (typing() && !xdotool({QStringLiteral("key"), key}))
            m_failure = QStringLiteral("The keystrokes could not be typed.");
    }

    QString m_cannotType;
    QString m_browserClass;
    QString m_window;
    QString m_failure;
    bool m_stopped = false;
    bool m_typingWanted = false;
};

QString noKeystrokeService()
{
    return QStringLiteral("this program was started without a keystroke service.");
}

} // namespace

QString Run_Script_Steps(const QList<Script_Step>& steps)
{
    return Step_Runner().Run(steps);
}

QString Missing_Keystroke_Service(const QProcessEnvironment& environment)
{
    if (!environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()
        || environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland"))
        return QStringLiteral("typing into other programs is not possible in a Wayland session.");
    if (environment.value(QStringLiteral("DISPLAY")).isEmpty())
        return QStringLiteral("typing into other programs needs an X11 display.");
    const QStringList path = environment.value(QStringLiteral("PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (path.isEmpty() || QStandardPaths::findExecutable(kXdotool, path).isEmpty())
        return QStringLiteral("typing into other programs needs the program xdotool.");
    return QString();
}

Seam<bool(const QUrl& url)>& Url_Opener()
{
    static Seam<bool(const QUrl&)> seam([](const QUrl&) { return false; });
    return seam;
}

Seam<Program_Result(const QString&, const QStringList&, const QByteArray&)>& Helper_Program()
{
    static Seam<Program_Result(const QString&, const QStringList&, const QByteArray&)> seam(
        [](const QString&, const QStringList&, const QByteArray&) { return Program_Result{}; });
    return seam;
}

Seam<QString()>& Keystroke_Service()
{
    static Seam<QString()> seam(noKeystrokeService);
    return seam;
}

Seam<void(int seconds)>& Script_Delay()
{
    static Seam<void(int)> seam([](int) {});
    return seam;
}

void Install_Desktop_Services()
{
    Url_Opener().Install([](const QUrl& url) { return QDesktopServices::openUrl(url); });
    Helper_Program().Install(runDirectly);
    Keystroke_Service().Install([] { return Missing_Keystroke_Service(QProcessEnvironment::systemEnvironment()); });
    Script_Delay().Install([](int seconds) { QThread::sleep(seconds); });
}

} // namespace App

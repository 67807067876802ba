/*
 * Entry point of a test program that runs with HOME and the XDG folders inside a temporary folder.
 * main sets up the folders and the offscreen platform and makes the QApplication. It then sets the
 * program identity and default options and installs the message refusal and a no-op quit handler
 * before running GoogleTest. A MessageRecorder takes over the presenter while it lives. Its
 * destructor puts the refusal back, so a message shown outside any recorder fails the test.
 */
#include "support/test_environment.h"

#include "fields/messages.h"
#include "shell/App.h"
#include "shell/ProgramIdentity.h"
#include "shell/modOPTIONS.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Owned raw; deleted at the end of main, and Home needs it set.
QTemporaryDir* g_home = nullptr;

void redirectFolders()
{
    g_home = new QTemporaryDir();
    const QByteArray home = g_home->path().toUtf8();
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    qputenv("XDG_DOCUMENTS_DIR", home + "/Documents");
    qputenv("XDG_DESKTOP_DIR", home + "/Desktop");
    qputenv("XDG_PICTURES_DIR", home + "/Pictures");
    for (const char* sub : {"Documents", "Desktop", "Pictures"})
        QDir(g_home->path()).mkpath(QString::fromLatin1(sub));
}
} // namespace

namespace TestEnvironment {
QString Home() { return g_home->path(); }

void Refuse_Messages()
{
    Module1::Set_Message_Presenter([](const QString& text, int flags) {
        ADD_FAILURE() << "message shown with no recorder: " << text.toStdString() << " flags " << flags;
        // The unrecorded message gets 0 as its answer.
        return 0;
    });
}
} // namespace TestEnvironment

MessageRecorder::MessageRecorder()
{
    Module1::Set_Message_Presenter([this](const QString& text, int flags) { return present(text, flags); });
}

MessageRecorder::~MessageRecorder()
{
    // Installs the refusal, not whatever presenter was there before this recorder.
    TestEnvironment::Refuse_Messages();
}

void MessageRecorder::Answer(std::initializer_list<int> codes)
{
    for (int code : codes)
        m_answers.append(code);
}

QStringList MessageRecorder::Texts() const
{
    QStringList texts;
    for (const Message& m : m_messages)
        texts << m.text;
    return texts;
}

bool MessageRecorder::Saw(const QString& part) const
{
    for (const Message& m : m_messages) {
        if (m.text.contains(part))
            return true;
    }
    return false;
}

int MessageRecorder::present(const QString& text, int flags)
{
    m_messages.append({text, flags});
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    const int buttons = flags & 7;
    if (buttons == 0 || buttons >= 6)
        return Module1::kOk;
    ADD_FAILURE() << "unanswered question: " << text.toStdString();
    // An unanswered question gets kNo when buttons is 4 and kCancel for 1, 2, 3 or 5.
    return buttons == 4 ? Module1::kNo : Module1::kCancel;
}

int main(int argc, char** argv)
{
    redirectFolders();
    // Set before the QApplication is made, since the platform is chosen when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    App::Derive_Program_Identity(QStringLiteral(HOLDVEX_LONG_VERSION));
    modOPTIONS::Reset_Options();
    // No test may ever block on a window: a message with no recorder fails.
    TestEnvironment::Refuse_Messages();
    // A test's quit must not end the test program.
    App::Set_Quit_Handler([](int) {});
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    // Removes the temporary home and everything tests wrote there.
    delete g_home;
    return rc;
}

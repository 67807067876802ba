/*
 * Gives each test program a private home folder and a fixed starting state. Prepare points HOME
 * and the XDG variables into a temporary folder and picks the offscreen Qt platform. Run then
 * starts GoogleTest with a listener that puts every seam, the module state, the quit handler and
 * the message presenter back before each test. Home and the snapshot helpers dereference g_home,
 * so they work only between Prepare and the end of Run. Test_Clock and MessageRecorder install
 * their lambdas into seams through Scoped_Seam members, so each seam gets its earlier function
 * back when they are destroyed.
 */
#include "support/test_environment.h"

#include "fields/messages.h"
#include "fields/module_state.h"
#include "fields/run_state.h"
#include "shell/core/App.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Null until Prepare and again after Run resets it; Home dereferences it unchecked.
std::unique_ptr<QTemporaryDir> g_home;

void resetEveryModule()
{
    // The restores run first, so the two installs after them are what each test starts with.
    Seams::Restore_Defaults();
    Module_State::Reset_All();
    // A test's quit must never end the test program.
    App::Quit_Handler().Install([](int) {});
    TestEnvironment::Refuse_Messages();
}

// Every test starts from the state of a fresh start, whatever the test
// before it left behind.
class ResetBeforeEachTest : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override { resetEveryModule(); }
};

} // namespace

namespace TestEnvironment {

void Prepare()
{
    // Each call makes a new uniquely named folder, removed with its contents when g_home is reset.
    g_home = std::make_unique<QTemporaryDir>();
    const QByteArray home = g_home->path().toUtf8();
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    qputenv("XDG_DOCUMENTS_DIR", home + "/Documents");
    qputenv("XDG_DESKTOP_DIR", home + "/Desktop");
    qputenv("XDG_PICTURES_DIR", home + "/Pictures");
    // Lets widgets be made and painted with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* sub : {"Documents", "Desktop", "Pictures"})
        QDir(g_home->path()).mkpath(QString::fromLatin1(sub));
}

int Run(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
    // Also reset once before any test, so code that runs outside a test already has the quit
    // handler and message refusal.
    resetEveryModule();
    const int rc = RUN_ALL_TESTS();
    // Deletes the private home, and with it the snapshots unless HOLDVEX_SNAPSHOTS named another
    // folder.
    g_home.reset();
    return rc;
}

QString Home() { return g_home->path(); }

void Refuse_Messages()
{
    Module1::Message_Presenter().Install([](const Module1::Message& message, int flags) {
        ADD_FAILURE() << "message shown with no recorder: " << message.text.toStdString() << " flags " << flags;
        // The test fails, but the code under test still gets Safe_Answer(flags) and carries on.
        return Module1::Safe_Answer(flags);
    });
}

QString Snapshot_Folder()
{
    const QString named = qEnvironmentVariable("HOLDVEX_SNAPSHOTS");
    // With HOLDVEX_SNAPSHOTS unset and home /tmp/h, this gives /tmp/h/snapshots.
    const QString folder = named.isEmpty() ? QDir(Home()).filePath(QStringLiteral("snapshots")) : named;
    QDir().mkpath(folder);
    return folder;
}

QString Save_Snapshot(const QImage& picture, const QString& name)
{
    const QString path = QDir(Snapshot_Folder()).filePath(name + QStringLiteral(".png"));
    EXPECT_TRUE(picture.save(path)) << path.toStdString();
    return path;
}

QString Keep_File(const QString& file, const QString& name)
{
    const QString path = QDir(Snapshot_Folder()).filePath(name);
    // QFile::copy does not overwrite, so a copy from an earlier run is removed first.
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(file, path)) << path.toStdString();
    return path;
}

} // namespace TestEnvironment

Test_Clock::Test_Clock(const QDateTime& start)
    : m_now(start)
    , m_installed(Module1::Clock(), [this] { return m_now; })
{
}

MessageRecorder::MessageRecorder()
    : m_installed(Module1::Message_Presenter(),
                  [this](const Module1::Message& message, int flags) { return present(message, flags); })
{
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

int MessageRecorder::present(const Module1::Message& message, int flags)
{
    // The stored text carries the details, so Saw and Texts match them too.
    m_messages.append({Module1::With_Details(message.text, message.details), flags});
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    // With flags 6, buttons is 6 and the answer is kOk. Values 1 to 5 count as questions that need
    // a scripted answer.
    const int buttons = flags & 7;
    if (buttons == 0 || buttons >= 6)
        return Module1::kOk;
    ADD_FAILURE() << "unanswered question: " << message.text.toStdString();
    return Module1::Safe_Answer(flags);
}

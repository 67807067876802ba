#pragma once

#include "fields/messages.h"
#include "fields/seam.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>
#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// Every test program runs with HOME and the XDG folders pointing into a
// private temporary folder, so no test touches the real home folder, and
// with every seam and the state of every module on Module_State's list put
// back before each test.
namespace TestEnvironment {

// Points HOME and the XDG folders into the private folder; before the
// application object is made.
void Prepare();
// Runs every test; the application object exists by now.
int Run(int argc, char** argv);

// The private home folder of this test program.
QString Home();

// From here on a message shown without a recorder fails the test.
void Refuse_Messages();

// Where snapshots go for a person to look at: the folder named by
// HOLDVEX_SNAPSHOTS, or "snapshots" in the private home folder.
QString Snapshot_Folder();
// Saves a picture there as "<name>.png" and answers its path.
QString Save_Snapshot(const QImage& picture, const QString& name);
// Copies a file there (a printed PDF) as <name> and answers its path.
QString Keep_File(const QString& file, const QString& name);

} // namespace TestEnvironment

// Installs a replacement into a seam for one scope and puts back what was
// there before, even when an assertion ends the test early.
template <typename Signature>
class Scoped_Seam
{
public:
    Scoped_Seam(Seam<Signature>& seam, typename Seam<Signature>::Function replacement)
        : m_seam(seam)
        , m_previous(seam.Current())
    {
        m_seam.Install(std::move(replacement));
    }
    ~Scoped_Seam() { m_seam.Install(m_previous); }
    Scoped_Seam(const Scoped_Seam&) = delete;
    Scoped_Seam& operator=(const Scoped_Seam&) = delete;

private:
    Seam<Signature>& m_seam;
    typename Seam<Signature>::Function m_previous;
};

// A clock that stands still until the test moves it on.
class Test_Clock
{
public:
    explicit Test_Clock(const QDateTime& start = QDateTime(QDate(2026, 3, 4), QTime(17, 5)));
    void Advance(qint64 milliseconds) { m_now = m_now.addMSecs(milliseconds); }
    void Set(const QDateTime& now) { m_now = now; }
    QDateTime Now() const { return m_now; }

private:
    QDateTime m_now;
    Scoped_Seam<QDateTime()> m_installed;
};

// Records every message shown and answers each from a script. A question
// without a scripted answer fails the test and gets the safe answer
// ("No"/"Cancel"), so an unexpected question never does anything destructive.
class MessageRecorder
{
public:
    MessageRecorder();

    struct Message
    {
        QString text;   // with its details, as Module1::With_Details puts them
        int flags;
    };

    // Answers for the next messages, in order (result codes: 1 Ok, 6 Yes ...).
    void Answer(std::initializer_list<int> codes);

    const QVector<Message>& Messages() const { return m_messages; }
    QStringList Texts() const;
    // Whether some shown message contains the text.
    bool Saw(const QString& part) const;
    void Clear() { m_messages.clear(); }

private:
    int present(const Module1::Message& message, int flags);

    QVector<Message> m_messages;
    QVector<int> m_answers;
    Scoped_Seam<int(const Module1::Message&, int)> m_installed;
};

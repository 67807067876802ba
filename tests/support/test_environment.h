#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// Every test program runs in an offscreen application with HOME and the XDG
// folders pointing into a private temporary folder, so no test touches the
// real home folder.
namespace TestEnvironment {

// The private home folder of this test program.
QString Home();

// From here on a message shown without a recorder fails the test.
void Refuse_Messages();

} // namespace TestEnvironment

// Records every message shown and answers each from a script. A question
// without a scripted answer fails the test and is answered "No"/"Cancel",
// so an unexpected question never does anything destructive.
class MessageRecorder
{
public:
    MessageRecorder();
    ~MessageRecorder();

    struct Message
    {
        QString text;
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
    int present(const QString& text, int flags);

    QVector<Message> m_messages;
    QVector<int> m_answers;
};

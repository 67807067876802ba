#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <initializer_list>

namespace Module1 {

// The details of a message: lines, kept as UTF-8 one after another in
// blocks of at most 256 KB, each made a string only when it is asked for. An
// import may name a hundred thousand things it left out; as strings of
// their own they would take several times the memory of their text, and
// one buffer grown as they come would be copied at each growth. Copies
// share the blocks, and so do the messages added to one, but for those of
// a few lines, which are copied.
class Message_Details
{
public:
    Message_Details() = default;
    // A few lines from a list (a message told in one place).
    Message_Details(const QStringList& lines);
    Message_Details(std::initializer_list<QString> lines)
        : Message_Details(QStringList(lines))
    {
    }

    Message_Details& operator<<(QStringView line);
    Message_Details& operator<<(const Message_Details& lines);

    qsizetype size() const { return m_lines.size(); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    QString operator[](qsizetype row) const;
    // A line as it is kept, in UTF-8: what looking over many lines needs,
    // without making a string of any of them.
    QByteArrayView Utf8(qsizetype row) const;
    QStringList Lines() const;

private:
    void append(QByteArrayView bytes);

    // Where a line is: its block, and its bytes in it.
    struct Place
    {
        qsizetype block;
        qsizetype start;
        qsizetype size;
    };

    QList<QByteArray> m_blocks;
    QList<Place> m_lines;
};

} // namespace Module1

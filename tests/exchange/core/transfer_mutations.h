#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QRandomGenerator>

// Bytes made as they are read: a line of any length costs no memory until
// the reader holds it.
class Endless_Line : public QIODevice
{
public:
    Endless_Line(QByteArray head, qint64 length)
        : m_head(std::move(head))
        , m_length(length)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 handedOut() const { return m_pos; }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        const qint64 n = qMin(max, m_length - m_pos);
        for (qint64 k = 0; k < n; ++k)
            data[k] = m_pos + k < m_head.size() ? m_head[m_pos + k] : 'x';
        m_pos += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_head;
    qint64 m_length;
    qint64 m_pos = 0;
};

// The ways a transfer file is damaged: cut short, bytes changed, tags put
// where they do not belong, a piece taken out or copied elsewhere, CR LF
// line ends, random bytes, and a head followed by garbage.
enum class Transfer_Damage { Cut, Change_Bytes, Insert_Tags, Remove, Copy, Crlf, Random_Bytes, Garbage };

// What one damage draws from and how far it reaches: the short run in the
// tests keeps it small, the long run goes further.
struct Transfer_Damage_Kit
{
    QByteArray alphabet;    // the bytes that Change_Bytes writes
    QList<QByteArray> tags; // the lines that Insert_Tags puts in
    int changed_bytes;      // Change_Bytes changes fewer than this
    int inserted_tags;      // Insert_Tags puts in fewer than this
    int garbage_head;       // Garbage keeps fewer bytes than this of the file
    int garbage_bytes;      // and adds fewer than this
};

// Damages a file that is not empty in one way, drawing from random.
inline void Damage_Transfer_File(QByteArray& input, Transfer_Damage damage, QRandomGenerator& random,
                                 const Transfer_Damage_Kit& kit)
{
    switch (damage) {
    case Transfer_Damage::Cut:
        input.truncate(random.bounded(input.size() + 1));
        break;
    case Transfer_Damage::Change_Bytes:
        for (int n = random.bounded(1, kit.changed_bytes); n > 0; --n)
            input[random.bounded(input.size())] = kit.alphabet[random.bounded(int(kit.alphabet.size()))];
        break;
    case Transfer_Damage::Insert_Tags:
        for (int n = random.bounded(1, kit.inserted_tags); n > 0; --n) {
            const qsizetype at = input.indexOf('\n', random.bounded(input.size())) + 1;
            input.insert(at, kit.tags[random.bounded(int(kit.tags.size()))]);
        }
        break;
    case Transfer_Damage::Remove: {
        const qsizetype from = random.bounded(input.size());
        input.remove(from, random.bounded(input.size() - from));
        break;
    }
    case Transfer_Damage::Copy: {
        const qsizetype from = random.bounded(input.size());
        const QByteArray piece = input.mid(from, random.bounded(input.size() - from));
        input.insert(random.bounded(input.size() + 1), piece);
        break;
    }
    case Transfer_Damage::Crlf:
        input.replace("\n", "\r\n");
        break;
    case Transfer_Damage::Random_Bytes:
        for (int n = random.bounded(1, 8); n > 0; --n)
            input[random.bounded(input.size())] = char(random.bounded(256));
        break;
    case Transfer_Damage::Garbage:
        input = input.left(random.bounded(kit.garbage_head));
        for (int n = random.bounded(kit.garbage_bytes); n > 0; --n)
            input += char(random.bounded(256));
        break;
    }
}

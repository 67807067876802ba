#pragma once

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>

// Damaged vCard files made from good ones, the same for the same seed:
// bytes flipped, dropped, doubled or inserted, lines cut, folded or torn,
// the pieces of the syntax put where they do not belong.
class Vcard_Mutator
{
public:
    explicit Vcard_Mutator(quint32 seed) : m_random(seed) {}

    QByteArray Mutate(const QByteArray& good)
    {
        QByteArray bytes = good;
        const int steps = 1 + int(m_random.bounded(6));
        for (int step = 0; step < steps; ++step)
            mutateOnce(bytes);
        return bytes;
    }

    // Several files joined, each mutated: a file of many cards.
    QByteArray Mutate_Many(const QList<QByteArray>& corpus, int cards)
    {
        QByteArray bytes;
        for (int i = 0; i < cards; ++i)
            bytes += Mutate(corpus[int(m_random.bounded(corpus.size()))]);
        return bytes;
    }

private:
    qsizetype at(const QByteArray& bytes) { return bytes.isEmpty() ? 0 : qsizetype(m_random.bounded(int(bytes.size()) + 1)); }

    void mutateOnce(QByteArray& bytes)
    {
        static const QList<QByteArray> pieces = {
            "\r\n", "\n", "\r", " ", "\t", ":", ";", ",", "\\", "\\n", "=", "=0D=0A=\r\n", "=C3", "\"", ".", "item1.",
            "BEGIN:VCARD\r\n", "END:VCARD\r\n", "VERSION:3.0\n", "VERSION:2.1\n", ";ENCODING=QUOTED-PRINTABLE",
            ";CHARSET=ISO-8859-1", ";CHARSET=NONSENSE", ";TYPE=HOME,VOICE,pref", ";type=WORK", "TEL:", "N:", "ADR:;;",
            "NOTE:", "BDAY:", "X-ABDATE:", "X-ABLabel:_$!<Birthday>!$_", "PHOTO;ENCODING=b:", "\xEF\xBB\xBF", "\xFF\xFE",
            QByteArray(1, '\0'), "\xC3\x28", "<#", "<br>"};
        const qsizetype where = at(bytes);
        switch (m_random.bounded(9)) {
        case 0:   // flip a byte
            if (!bytes.isEmpty())
                bytes[qMin(where, bytes.size() - 1)] = char(m_random.bounded(256));
            break;
        case 1: {   // drop a run
            const qsizetype length = qMin<qsizetype>(bytes.size() - where, m_random.bounded(40));
            bytes.remove(where, length);
            break;
        }
        case 2: {   // double a run
            const qsizetype length = qMin<qsizetype>(bytes.size() - where, m_random.bounded(200));
            bytes.insert(where, bytes.mid(where, length));
            break;
        }
        case 3:   // cut the file short
            bytes.truncate(where);
            break;
        case 4:
        case 5:
        case 6:   // a piece of the syntax
            bytes.insert(where, pieces[int(m_random.bounded(pieces.size()))]);
            break;
        case 7: {   // random bytes
            QByteArray noise(qsizetype(m_random.bounded(24)), Qt::Uninitialized);
            for (char& c : noise)
                c = char(m_random.bounded(256));
            bytes.insert(where, noise);
            break;
        }
        default: {   // a long line
            bytes.insert(where, QByteArray(qsizetype(m_random.bounded(5000)), 'A'));
            break;
        }
        }
    }

    QRandomGenerator m_random;
};

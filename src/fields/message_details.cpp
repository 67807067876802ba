#include "fields/message_details.h"

#include <algorithm>

namespace Module1 {

namespace {

// The room of a message's first block, and the most a block has: each new
// block has twice the room of the one before up to that, so that a message
// of a few lines takes little and one of many is in blocks that are small
// beside it and large beside a line.
constexpr qsizetype kFirstBlockBytes = 1024;
constexpr qsizetype kBlockBytes = 256 * 1024;

} // namespace

Message_Details::Message_Details(const QStringList& lines)
{
    for (const QString& line : lines)
        *this << line;
}

Message_Details& Message_Details::operator<<(QStringView line)
{
    append(line.toUtf8());
    return *this;
}

void Message_Details::append(QByteArrayView bytes)
{
    // A block shared with a copy is never written into; a line that does
    // not fit starts a block, with room for the line where it is larger.
    if (m_blocks.isEmpty() || !m_blocks.last().isDetached()
        || m_blocks.last().size() + bytes.size() > m_blocks.last().capacity()) {
        const qsizetype room = m_blocks.isEmpty() ? kFirstBlockBytes
                                                  : std::min(kBlockBytes, 2 * m_blocks.last().capacity());
        m_blocks.append(QByteArray());
        m_blocks.last().reserve(std::max(room, bytes.size()));
    }
    QByteArray& block = m_blocks.last();
    m_lines.append({m_blocks.size() - 1, block.size(), bytes.size()});
    block += bytes;
}

Message_Details& Message_Details::operator<<(const Message_Details& lines)
{
    // A message added to itself is added as a copy, which shares its
    // blocks and lines: its own would be read while they are appended to.
    if (&lines == this)
        return *this << Message_Details(lines);
    // A message of a few lines (the values left out of one record, which
    // an import adds for each record) is copied: a block of its own would
    // be mostly room.
    if (lines.m_blocks.size() == 1 && lines.m_blocks.first().size() <= kFirstBlockBytes) {
        for (qsizetype row = 0; row < lines.size(); ++row)
            append(lines.Utf8(row));
        return *this;
    }
    // The lists grow by their own steps: room reserved for each message
    // added would copy them each time.
    const qsizetype first_block = m_blocks.size();
    m_blocks += lines.m_blocks;
    for (const Place& place : lines.m_lines)
        m_lines.append({first_block + place.block, place.start, place.size});
    return *this;
}

QString Message_Details::operator[](qsizetype row) const
{
    return QString::fromUtf8(Utf8(row));
}

QByteArrayView Message_Details::Utf8(qsizetype row) const
{
    const Place& place = m_lines[row];
    return QByteArrayView(m_blocks[place.block].constData() + place.start, place.size);
}

QStringList Message_Details::Lines() const
{
    QStringList lines;
    lines.reserve(size());
    for (qsizetype row = 0; row < size(); ++row)
        lines << (*this)[row];
    return lines;
}

} // namespace Module1

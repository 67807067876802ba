#pragma once

#include "exchange/core/transfer_limits.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QStringView>
#include <QVector>
#include <optional>

class QIODevice;

// The line syntax of vCard files (3.0, and what 2.1 and 4.0 writers put in
// them): content lines with an optional group, a name, parameters and a
// value; folded lines; the escapes of text values. Nothing here knows what
// a property means.
namespace modTOOLS {

struct Vcard_Parameter
{
    QString name;         // upper case; TYPE for a bare 2.1 type word
    QStringList values;   // as written, quotes removed, split at commas

    bool operator==(const Vcard_Parameter&) const = default;
};

// One content line after unfolding.
struct Vcard_Property
{
    QString group;        // "item1" of "item1.TEL"; empty without a group
    QString name;         // upper case; empty for a line that is no property
    QVector<Vcard_Parameter> parameters;
    QString value;        // decoded to text, escapes still in it
    bool value_dropped = false;   // too long to keep, or of a kind not kept
    bool value_too_long = false;  // dropped for its length

    // Whether a TYPE value (its ASCII letters in any case, in any TYPE
    // list) or, for PREF, a PREF parameter is present.
    bool Has_Type(QStringView type) const;
    // The first value of a parameter; empty when it is missing.
    QString Parameter(QStringView name) const;
};

// A content line taken apart: the group and name before the first colon
// outside quotes, the parameters after semicolons. A line without a colon
// gives a property without a name.
Vcard_Property Parse_Property(QStringView line);

// The text of a value: \\ \; \, \: and \n (or \N) undone; any other
// backslash stays as it is.
QString Vcard_Unescape(QStringView value);
// The same for a whole value; one without escapes is shared, not copied.
QString Vcard_Unescape(const QString& value);
// A text as a value: line breaks and the special characters (backslash,
// semicolon and comma unless told otherwise) escaped.
QString Vcard_Escape(QStringView text, QStringView special = u"\\;,");
// The components of a structured value (N, ADR, ORG) at the semicolons
// that are not escaped, each unescaped.
QStringList Vcard_Components(QStringView value);
// Quoted-printable bytes decoded; "=" at a line end joins the lines.
QByteArray Decode_Quoted_Printable(const QByteArray& encoded);

// Reads the content lines of a vCard file one at a time, in little memory
// whatever the file holds: a byte-order mark (UTF-8 or UTF-16) is taken
// off, CR LF, CR and LF all end a line, folded lines are joined, and the
// soft line breaks of quoted-printable values too. Values are UTF-8 unless
// a CHARSET parameter names another encoding; a line that is not UTF-8 is
// read as Latin-1. The values of properties that are never used (photos,
// logos, sounds, keys) and of lines longer than the cap are not kept.
// Blank lines are passed over.
class Vcard_Line_Reader
{
public:
    // What a line holds besides its value: group, name, parameters, colon.
    static constexpr qsizetype kHeadRoom = 4096;
    // A line takes a value as long as the longest of a transfer file, so
    // that the cards of every contact that can be exported are read back.
    static constexpr qsizetype kLineCap = kLongestTransferValue + kHeadRoom;

    explicit Vcard_Line_Reader(QIODevice& in, qsizetype line_cap = kLineCap);

    std::optional<Vcard_Property> Next();

    // Whether the device failed while the file was read.
    bool Failed() const { return m_failed; }
    // Lines whose value was dropped for their length.
    int Overlong_Lines() const { return m_overlong; }
    // The line of the file (counted from 1, folds and blank lines too) on
    // which the property last given begins.
    qint64 Line() const { return m_property_line; }
    // The line on which it ends: the last of its folds.
    qint64 Last_Line() const { return m_line_ended ? m_lines_read : m_lines_read + 1; }
    // Whether the file ends inside the line of the property last given: its
    // last line has no line end.
    bool Ends_Inside_Line() const { return !m_property_ended; }

private:
    // More bytes into the buffer; false at the end of the file.
    bool fill();
    // The next byte without taking it; -1 at the end of the file.
    int peek();
    // One physical line without its line end, bytes beyond room dropped;
    // false at the end of the file.
    bool physicalLine(QByteArray& line, qsizetype room, bool& cut);

    QIODevice& m_in;
    qsizetype m_cap;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    QByteArray m_line;   // the line being read
    bool m_started = false;
    QStringDecoder m_utf16;   // valid only for a file that opens with a UTF-16 mark
    bool m_failed = false;
    int m_overlong = 0;
    qint64 m_lines_read = 0;
    qint64 m_property_line = 0;
    bool m_line_ended = true;       // the physical line last read had its line end
    bool m_property_ended = true;   // and so did the property last given
};

} // namespace modTOOLS

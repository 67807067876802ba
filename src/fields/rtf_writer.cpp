#include "fields/rtf_writer.h"

#include "fields/rtf_breaks.h"
#include "fields/rtf_charset.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <cmath>
#include <utility>

namespace Rtf {

namespace {

constexpr double kFallbackPointSize = 12.0;

// The text with each surrogate that is not half of a pair replaced, so the
// file holds whole characters only. A block is taken whole because a pair
// may straddle two runs.
QString wholeCharacters(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

// Whether a character ends a paragraph of a plain text, as a document
// that is given the text splits it.
bool endsParagraph(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

// The body of the paragraphs, each run in a group that opens with its
// format. A group stays open over paragraph breaks while the runs after
// them open alike, so that a note of many short lines costs little more
// than its text: a plain text is one group, a line one "\\par".
class Body
{
public:
    Body() : m_text(QStringLiteral("\\pard ")) {}

    void Reserve(qsizetype size) { m_text.reserve(m_text.size() + size); }

    void Paragraph_Break() { m_text += QLatin1String("\\par\n"); }
    void Line_Break() { m_text += QLatin1String("\\line "); }

    // The run's text is appended after this.
    QString& Run(const QString& opening)
    {
        if (opening != m_opening) {
            if (!m_opening.isEmpty())
                m_text += QLatin1Char('}');
            m_text += opening;
            m_opening = opening;
        }
        return m_text;
    }

    QString Closed() &&
    {
        if (!m_opening.isEmpty())
            m_text += QLatin1Char('}');
        return std::move(m_text);
    }

private:
    QString m_text;
    QString m_opening;   // of the group open, empty when none is
};

void appendByte(QString& out, int byte)
{
    out += QLatin1String("\\'") + QString::number(byte, 16).rightJustified(2, QLatin1Char('0'));
}

// Printable ASCII that RTF takes as it is.
bool isPlain(char16_t u)
{
    return u >= 0x20 && u < 0x7F && u != u'\\' && u != u'{' && u != u'}';
}

// A line separator is a line break, or a paragraph break in a block of
// paragraphs joined into lines.
void appendSpecial(QString& out, QChar c, bool separator_ends_paragraph)
{
    const char16_t u = c.unicode();
    if (u == u'\\' || u == u'{' || u == u'}') {
        out += QLatin1Char('\\');
        out += c;
    } else if (u == u'\t') {
        out += QLatin1String("\\tab ");
    } else if (u == QChar::LineSeparator && separator_ends_paragraph) {
        out += QLatin1String("\\par\n");
    } else if (u == QChar::LineSeparator || u == u'\n' || u == u'\r') {
        out += QLatin1String("\\line ");
    } else if (u == QChar::Nbsp) {
        out += QLatin1String("\\~");
    } else if (u < 0x80) {
        // Control characters are the same bytes in every code page,
        // so as bytes they come back as they went.
        appendByte(out, u);
    } else {
        // Signed 16-bit as RTF wants it; a reader without Unicode
        // takes the code-page byte or "?" after it.
        out += QLatin1String("\\u") + QString::number(qint16(u));
        const int byte = To_Cp1252(c);
        if (byte >= 0x80)
            appendByte(out, byte);
        else
            out += QLatin1Char('?');
    }
}

void appendEscaped(QString& out, QStringView text, bool separator_ends_paragraph = false)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Plain text goes out a stretch at a time.
        const qsizetype stretch = i;
        while (i < text.size() && isPlain(text[i].unicode()))
            ++i;
        out += text.sliced(stretch, i - stretch);
        if (i < text.size())
            appendSpecial(out, text[i], separator_ends_paragraph);
    }
}

// Writes one document: the font and colour tables fill as the runs name
// fonts and colours, the body holds the paragraphs.
class RtfWriter
{
public:
    explicit RtfWriter(const QFont& default_font) : m_default_font(default_font) { fontIndex(default_font.family()); }

    QString Write(const QTextDocument& document)
    {
        Body body;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QTextBlockFormat kind = block.blockFormat();
            if (block != document.begin() && kind.boolProperty(kOpensAtLineBreak))
                body.Line_Break();
            else if (block != document.begin())
                body.Paragraph_Break();
            const bool joined = kind.boolProperty(kJoinedParagraphs);
            const QString text = wholeCharacters(block.text());
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QTextCharFormat format = fragment.charFormat();
                appendEscaped(body.Run(Run_Opening(format)),
                              QStringView(text).sliced(fragment.position() - block.position(), fragment.length()),
                              joined && !format.boolProperty(kOwnLineBreak));
            }
        }
        // The header last: the runs fill its tables.
        const QString runs = std::move(body).Closed();
        return Header() + runs + QLatin1Char('}');
    }

    // The group that opens a run in that format: font, size and style.
    QString Run_Opening(const QTextCharFormat& format)
    {
        const QFont font = format.font().resolve(m_default_font);
        // A note counts a point as a pixel (the notes area shows it at 72
        // dots per inch), so text sized in pixels, as typed in the area's
        // own font, is written as that many points and reads back as it showed.
        const double points = font.pointSizeF() > 0 ? font.pointSizeF()
                              : font.pixelSize() > 0 ? double(font.pixelSize())
                                                     : kFallbackPointSize;

        QString opening = QLatin1String("{\\f") + QString::number(fontIndex(font.family()));
        opening += QLatin1String("\\fs") + QString::number(std::lround(points * 2));
        if (font.bold())
            opening += QLatin1String("\\b");
        if (font.italic())
            opening += QLatin1String("\\i");
        if (font.underline())
            opening += QLatin1String("\\ul");
        if (format.foreground().style() != Qt::NoBrush)
            opening += QLatin1String("\\cf") + QString::number(colourIndex(format.foreground().color()));
        return opening + QLatin1Char(' ');
    }

    // Everything before the body: the font and colour tables as the runs
    // so far filled them.
    QString Header() const
    {
        QString text = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl");
        for (qsizetype i = 0; i < m_fonts.size(); ++i) {
            text += QLatin1String("{\\f") + QString::number(i) + QLatin1String("\\fnil ");
            appendEscaped(text, wholeCharacters(QString(m_fonts[i]).remove(QLatin1Char(';'))));
            text += QLatin1String(";}");
        }
        text += QLatin1String("}\n{\\colortbl;");
        for (QRgb rgb : m_colours) {
            text += QLatin1String("\\red") + QString::number(qRed(rgb)) + QLatin1String("\\green") + QString::number(qGreen(rgb))
                + QLatin1String("\\blue") + QString::number(qBlue(rgb)) + QLatin1Char(';');
        }
        return text + QLatin1String("}\n");
    }

private:
    int fontIndex(const QString& family)
    {
        qsizetype index = m_fonts.indexOf(family);
        if (index < 0) {
            index = m_fonts.size();
            m_fonts.append(family);
        }
        return int(index);
    }

    // Colour 0 is the automatic colour, so the table counts from 1.
    int colourIndex(const QColor& colour)
    {
        const QRgb rgb = colour.rgb();
        qsizetype index = m_colours.indexOf(rgb);
        if (index < 0) {
            index = m_colours.size();
            m_colours.append(rgb);
        }
        return int(index) + 1;
    }

    const QFont m_default_font;
    QStringList m_fonts;
    QList<QRgb> m_colours;
};

} // namespace

QString Write(const QTextDocument& document)
{
    return RtfWriter(document.defaultFont()).Write(document);
}

Plain_Writer::Plain_Writer(const QFont& font)
{
    // A plain text's runs are all unstyled, so its tables are known before
    // any text.
    RtfWriter writer(font);
    m_opening = writer.Run_Opening(QTextCharFormat());
    m_header = writer.Header();
}

QString Plain_Writer::Write(QStringView plain) const
{
    // A pair of surrogates never straddles a paragraph break.
    const QString text = wholeCharacters(plain.toString());
    Body body;
    body.Reserve(text.size() + 64);
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !endsParagraph(text[i]))
            continue;
        if (start > 0)
            body.Paragraph_Break();
        if (i > start)
            appendEscaped(body.Run(m_opening), QStringView(text).sliced(start, i - start));
        // CR LF ends one paragraph.
        if (i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    return m_header + std::move(body).Closed() + QLatin1Char('}');
}

} // namespace Rtf

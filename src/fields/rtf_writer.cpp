#include "fields/rtf_writer.h"

#include "fields/rtf_charset.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <cmath>

namespace Rtf {

namespace {

constexpr double kFallbackPointSize = 12.0;

// Writes one document: the font and colour tables fill as the runs name
// fonts and colours, the body holds the paragraphs.
class RtfWriter
{
public:
    explicit RtfWriter(const QTextDocument& document) : m_document(document) {}

    QString Write()
    {
        fontIndex(m_document.defaultFont().family());
        bool first = true;
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
            if (!first)
                m_body += QLatin1String("\\par\n");
            first = false;
            m_body += QLatin1String("\\pard ");
            for (auto it = block.begin(); !it.atEnd(); ++it)
                writeRun(it.fragment());
        }
        return header() + m_body + QLatin1Char('}');
    }

private:
    void writeRun(const QTextFragment& fragment)
    {
        const QTextCharFormat format = fragment.charFormat();
        const QFont font = format.font().resolve(m_document.defaultFont());
        const double points = font.pointSizeF() > 0 ? font.pointSizeF() : kFallbackPointSize;

        m_body += QLatin1String("{\\f") + QString::number(fontIndex(font.family()));
        m_body += QLatin1String("\\fs") + QString::number(std::lround(points * 2));
        if (font.bold())
            m_body += QLatin1String("\\b");
        if (font.italic())
            m_body += QLatin1String("\\i");
        if (font.underline())
            m_body += QLatin1String("\\ul");
        if (format.foreground().style() != Qt::NoBrush)
            m_body += QLatin1String("\\cf") + QString::number(colourIndex(format.foreground().color()));
        m_body += QLatin1Char(' ');
        appendEscaped(m_body, fragment.text());
        m_body += QLatin1Char('}');
    }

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

    QString header() const
    {
        QString text = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl");
        for (qsizetype i = 0; i < m_fonts.size(); ++i) {
            text += QLatin1String("{\\f") + QString::number(i) + QLatin1String("\\fnil ");
            appendEscaped(text, QString(m_fonts[i]).remove(QLatin1Char(';')));
            text += QLatin1String(";}");
        }
        text += QLatin1String("}\n{\\colortbl;");
        for (QRgb rgb : m_colours) {
            text += QLatin1String("\\red") + QString::number(qRed(rgb)) + QLatin1String("\\green") + QString::number(qGreen(rgb))
                + QLatin1String("\\blue") + QString::number(qBlue(rgb)) + QLatin1Char(';');
        }
        return text + QLatin1String("}\n");
    }

    static void appendEscaped(QString& out, const QString& text)
    {
        for (QChar c : text) {
            const char16_t u = c.unicode();
            if (u == u'\\' || u == u'{' || u == u'}') {
                out += QLatin1Char('\\');
                out += c;
            } else if (u == u'\t') {
                out += QLatin1String("\\tab ");
            } else if (u == QChar::LineSeparator || u == u'\n' || u == u'\r') {
                out += QLatin1String("\\line ");
            } else if (u == QChar::Nbsp) {
                out += QLatin1String("\\~");
            } else if (u >= 0x20 && u < 0x7F) {
                out += c;
            } else if (u >= 0x80) {
                // Signed 16-bit as RTF wants it; a reader without Unicode
                // takes the code-page byte or "?" after it.
                out += QLatin1String("\\u") + QString::number(qint16(u));
                const int byte = To_Cp1252(c);
                if (byte >= 0x80)
                    out += QLatin1String("\\'") + QString::number(byte, 16).rightJustified(2, QLatin1Char('0'));
                else
                    out += QLatin1Char('?');
            }
        }
    }

    const QTextDocument& m_document;
    QStringList m_fonts;
    QList<QRgb> m_colours;
    QString m_body;
};

} // namespace

QString Write(const QTextDocument& document)
{
    return RtfWriter(document).Write();
}

} // namespace Rtf

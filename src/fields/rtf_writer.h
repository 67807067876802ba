#pragma once

#include <QString>
#include <QStringView>

class QFont;
class QTextDocument;

namespace Rtf {

// The RTF text of a styled text: its paragraphs, and per run the font
// family and size (a size in pixels as that many points), bold, italic,
// underline and text colour. The result is
// 7-bit ASCII: control characters are written as \'hh escapes and those
// beyond ASCII as \uN escapes, so every character reads back as it was; a
// surrogate without its other half is written as U+FFFD. Breaks that the
// reader held in another form (fields/rtf_breaks.h) go out as they were read.
QString Write(const QTextDocument& document);

// Plain texts in one font as RTF: what Write gives for a document of that
// default font that was given the text, without building one. What depends
// on the font alone is worked out once, for many texts in a row.
class Plain_Writer
{
public:
    explicit Plain_Writer(const QFont& font);

    QString Write(QStringView text) const;

private:
    QString m_header;    // the tables, up to the paragraphs
    QString m_opening;   // of every run
};

} // namespace Rtf

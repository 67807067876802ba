#pragma once

#include <QString>

class QFont;
class QTextDocument;

namespace Rtf {

// The RTF text of a styled text: its paragraphs, and per run the font
// family and size (a size in pixels as that many points), bold, italic,
// underline and text colour. The result is
// 7-bit ASCII: control characters are written as \'hh escapes and those
// beyond ASCII as \uN escapes, so every character reads back as it was; a
// surrogate without its other half is written as U+FFFD.
QString Write(const QTextDocument& document);

// The RTF text of plain text in one font, as Write gives it for a document
// that holds the text laid out by QTextDocument::setPlainText with that
// default font, but read once from start to end whatever its number of
// lines.
QString Write_Plain(const QString& text, const QFont& font);

} // namespace Rtf

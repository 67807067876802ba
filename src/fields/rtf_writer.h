#pragma once

#include <QString>

class QTextDocument;

namespace Rtf {

// The RTF text of a styled text: its paragraphs, and per run the font
// family and size, bold, italic, underline and text colour. The result is
// 7-bit ASCII; other characters are written as \uN escapes.
QString Write(const QTextDocument& document);

} // namespace Rtf

#pragma once

#include <QString>

class QTextDocument;

namespace Rtf {

// The RTF text of a styled text: its paragraphs, and per run the font
// family and size (a size in pixels as that many points), bold, italic,
// underline and text colour. The result is
// 7-bit ASCII: control characters are written as \'hh escapes and those
// beyond ASCII as \uN escapes, so every character reads back as it was; a
// surrogate without its other half is written as U+FFFD.
QString Write(const QTextDocument& document);

} // namespace Rtf

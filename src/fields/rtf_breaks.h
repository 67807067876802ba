#pragma once

#include <QTextFormat>

// How a note's document holds breaks it cannot hold as they were read, so
// that writing it back gives every break the user did not touch as it was.
// A paragraph costs the document memory and a long one costs the area its
// layout, so the reader joins paragraphs past so many into lines, and
// starts a paragraph after so many lines; these marks tell the writer.
namespace Rtf {

// On a block: its line breaks stand for paragraph breaks, unless marked
// as line breaks of their own.
constexpr int kJoinedParagraphs = QTextFormat::UserProperty + 1;
// On a block: it begins where the note had a line break.
constexpr int kOpensAtLineBreak = QTextFormat::UserProperty + 2;
// On a line break in a block of joined paragraphs: a line break of its own.
constexpr int kOwnLineBreak = QTextFormat::UserProperty + 3;

} // namespace Rtf

#pragma once

#include <QString>
#include <QStringView>

#include <atomic>

class QTextDocument;

namespace Rtf {

// Whether a text is RTF (it opens with "{\rtf").
bool Is_Rtf(QStringView text);

// Replaces the document's content with the RTF text: paragraphs, line
// breaks, tabs, font family and size, bold, italic, underline, text colour
// and the \uN and \'hh escapes (the latter in the code page that \ansicpg
// names). Unknown control words and groups are skipped; damaged RTF gives
// what could be read; a text that is not RTF is taken as plain text.
// Reading is no edit that can be undone. A note of more paragraphs than any
// real one has keeps its text, with the excess breaks as line breaks, and a
// paragraph of very many lines is split; both are marked in the document
// (fields/rtf_breaks.h), so that Write gives every break back as it was. A
// read on another thread ends early, with part of the text, once stop is set.
void Read(QStringView rtf, QTextDocument& document, const std::atomic<bool>* stop = nullptr);

// The plain text of an RTF text without building a document (for search
// and reports); paragraphs and line breaks become line feeds, as in the
// document's own plain text. A text that is not RTF is returned as it is.
// Ends early, with part of the text, once stop is set.
QString Plain_Text(QStringView rtf, const std::atomic<bool>* stop = nullptr);

} // namespace Rtf

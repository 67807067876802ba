#pragma once

#include "fields/field_types.h"

#include <QString>

class QTextDocument;

// From the display form of a value back to what is stored: the SQL literal
// of an INSERT or UPDATE, the stored date and the stored note.
namespace Module1 {

// Display text to the SQL literal of its field type: a quoted text, a bare
// number or NULL. Whatever the text holds, the literal is one value: text
// that is not a number is always quoted with its apostrophes made
// backquotes.
QString OUTPUT_TEXT(const QString& display, FieldType::Code field_type);
// A display date to the stored YYYYMMDD (YYYYMM00 for a month alone); a
// text that is no date comes back unchanged.
QString OUTPUT_DATE(const QString& display);
// A styled text to the stored note: Base64 of its RTF, no line breaks.
QString OUTPUT_NOTE(const QTextDocument& styled);
// A plain text to the stored note, in the entry fields' font.
QString OUTPUT_NOTE(const QString& plain);

} // namespace Module1

#pragma once

#include "fields/field_types.h"
#include "fields/rtf_writer.h"
#include "fields/stored_value.h"

#include <QString>

class QTextDocument;

// From the display form of a value back to what is stored: the value a
// statement binds or its SQL literal, the stored date and the stored note.
namespace Module1 {

// Display text to the value its field type stores: text, a number or NULL.
// Text never holds an apostrophe (it is stored as a backquote). A number
// that a column would not give back unchanged stays text.
StoredValue OUTPUT_VALUE(const QString& display, FieldType::Code field_type);
// The SQL literal of that value: a quoted text, a bare number or NULL.
// Whatever the text holds, the literal is one value.
QString OUTPUT_TEXT(const QString& display, FieldType::Code field_type);
// A display date to the stored YYYYMMDD (YYYYMM00 for a month alone); a
// text that is no date comes back unchanged.
QString OUTPUT_DATE(const QString& display);
// A styled text to the stored note: Base64 of its RTF, no line breaks.
QString OUTPUT_NOTE(const QTextDocument& styled);
// A plain text to the stored note, in the entry fields' font.
QString OUTPUT_NOTE(const QString& plain);

// A yes/no column as a query reads it: 'True' or 'False', a missing or empty
// value as 'False', the value a new row takes in its editor.
QString Yes_No_Sql(const QString& column);

// Plain texts to stored notes as OUTPUT_NOTE gives them, in the entry
// fields' font as it was when this was made: for many notes in a row.
class Plain_Notes
{
public:
    Plain_Notes();

    QString Stored(const QString& plain) const;

private:
    Rtf::Plain_Writer m_writer;
};

} // namespace Module1

#pragma once

#include "fields/field_types.h"
#include "fields/shown_text_edits.h"

#include <QHash>
#include <QLineEdit>
#include <QList>

#include <utility>

// The single-line entry field of every data screen. It knows the field type
// of its value: Enter, Return, Tab or leaving the field validates the text
// by that type and rewrites it into its display form, or shows the error
// bubble with the field's message under the field, in the field's own
// window, and takes the focus back once for that text; Enter, Return and Tab
// then move the focus to the next control of that window (Shift-Tab to the
// one before). The bubble stands by the field only while the field holds the
// focus (or is taking it back), and shows again when the focus comes back to
// a refused text. Moving into the field (a click, Tab, Shift-Tab, a shortcut)
// selects its text whole, or puts the caret at its end when the select-all
// option is off; a menu or another window that takes the focus for a while
// is no leaving, and the focus it gives back (as the focus taken back for a
// refused text) finds the caret and the selection as they were, so that a
// command chosen from a menu acts there. A save takes the value of the field
// in focus as leaving it would (Take_Value). The text the host shows for the
// stored value passes unchecked until the user edits it. Every edit while
// editable marks the field and the record changed; what the user only typed
// and took back again (Backspace, Undo) leaves the stored value in force. A
// field that is not editable swallows every key and hands the focus on. Every key goes to the host (KeyDown_Event) and no key
// goes on past the field.
class myTextField : public QLineEdit
{
    Q_OBJECT

public:
    explicit myTextField(QWidget* parent = nullptr);

    bool Changed = false;    // edited since the host loaded it
    FieldType::Code field_type = FieldType::Text;    // the field-type code of the value (see Set_Field_Type)
    QString DataField;       // the column the field shows
    int TabIndex = 0;        // the field's place in its window's tab order

    bool Can_Edit() const { return xCan_Edit; }
    // The host has shown the stored value: the field is not changed, and its
    // text passes as stored, unchecked and not rewritten, until the user
    // edits it.
    void Show_As_Stored();
    // Shows the text given for a record's stored value, or empties the field
    // for a new record, as stored: the line keeps no step of what it showed
    // before, so no undo brings another record's value back.
    void Show_Stored(const QString& shown);
    // Another type for the value from now on. A text the field has rewritten
    // by the old type, not edited since, is rewritten from what was typed by
    // the new one.
    void Set_Field_Type(FieldType::Code type);
    // Whether the text is still the one shown for the stored value: the user
    // has edited nothing of it, or took back every key typed (Backspace,
    // Undo). A shown text taken apart and typed again is the user's, even
    // when it reads as the one shown.
    bool Shows_Stored() const { return text() == m_stored_text && m_edits.Untouched(); }
    // Changes the mode and its look; writing the current mode does nothing.
    void Can_Edit(bool editable);
    // Undo and Redo, by key or by menu: the Edit menu and the line's own
    // menu reach them by their names.
    Q_SLOT void undo();
    Q_SLOT void redo();
    // Validates and rewrites the text now; true when it is acceptable (always
    // for a field that is not editable).
    bool Is_Valid();
    // Checks and rewrites the text as leaving the field does, the caret
    // staying where the user put it unless the text is rewritten; true when
    // it is acceptable, else the field shows why.
    bool Take_Value();
    // Whether the field holds a value that its field type rejects; nothing
    // is rewritten or shown. A field that is not editable rejects nothing,
    // nor does one that shows the stored value, unedited.
    bool Rejects_Value();

Q_SIGNALS:
    // After a validation that passed (or found the field empty).
    void MoveToNext(int tab_index);
    // After every change of the text, typed or set by the host.
    void myTextChange();
    // Every key, before the field handles it.
    void KeyDown_Event(const QString& key);
    // Once, when the field opens (as its window is first about to show),
    // after it has taken the default text font.
    void Open();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void User_Edit(const QString& now);
    // An undo (-1) or redo (+1) runs: the state of the step it returns to comes back.
    template<typename Move>
    void Step_Back_Or_On(int direction, Move move);
    void Event_Open();
    void TextChange();
    void Reset();
    // Checks the text by its type and writes back its display form, which
    // is no edit; false when the type refuses it.
    bool Rewrite();
    void Set_Own_Text(const QString& s);
    bool Validate(QString& s);
    QString Column_Case(const QString& s) const;
    void Set_Cursor();
    void Error_Reset();
    void ERROR_SET();
    void Show_Bubble();
    void Hide_Bubble();

    bool xCan_Edit = false;
    bool xIS_VALID = false;
    bool Busy = false;       // the caret still has to be placed after gaining the focus
    bool inERROR = false;    // the text was refused, with m_error_message
    QString m_error_message;
    bool m_took_focus_back = false;    // for the text refused: a second leaving is let go
    // The focus the field had is on its way back: lent to a menu or another
    // window, or taken back for a refused text.
    bool m_focus_coming_back = false;
    QString m_stored_text;   // the text shown for the stored value
    Shown_Text_Edits m_edits;    // what the user did to the shown text
    // The text after each of the user's edits since it was shown, by its
    // length and hash: a field may hold a long imported value, and a copy of
    // it kept for every key would grow without end.
    struct Step_Text
    {
        qsizetype length = 0;
        size_t hash = 0;
        static Step_Text Of(const QString& text) { return {text.size(), qHash(text)}; }
        bool operator==(const Step_Text&) const = default;
    };
    QList<Step_Text> m_step_texts;
    qsizetype m_step = 0;        // the one of them in force
    QString m_last_text;         // the text before the change under way
    std::pair<int, int> m_selected{0, 0};    // the selection [from, to), or none
    bool m_stepping = false;     // an undo or redo is under way
    QString m_typed;         // null, or the text as typed before the field's rewrite
    bool m_rewriting = false;    // the text being set is the field's own rewrite
    bool m_opened = false;
};

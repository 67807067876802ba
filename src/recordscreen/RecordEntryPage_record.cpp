#include "recordscreen/RecordEntryPage.h"

#include "fields/controls/ControlSet.h"
#include "fields/controls/myCANVAS.h"
#include "fields/controls/myRATING.h"
#include "fields/controls/myTextArea.h"
#include "fields/controls/myTextField.h"
#include "fields/field_types.h"
#include "fields/messages.h"
#include "fields/rating_stars.h"
#include "fields/run_state.h"
#include "fields/sql_literals.h"
#include "fields/value_validators.h"
#include "recordscreen/SubRecordBlock.h"
#include "shell/core/modOPTIONS.h"
#include "store/SQLiteDatabase.h"
#include "store/long_values.h"
#include "store/modDATABASE.h"
#include "store/record_writer.h"

#include <QComboBox>
#include <QDateTime>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

namespace {

constexpr int kStopIcon = 16;
// Marks a popup row that only holds a stored value missing from its list.
constexpr int kKeptValueRole = Qt::UserRole + 1;

const QString kRecordNotUpdated = QStringLiteral("The record was not saved: it is no longer in the database.");

// A failed write shows what it failed on; true when it was written.
bool Shown(const modDATABASE::Write_Result& result)
{
    if (result.status == modDATABASE::Write_Result::Status::No_Row)
        Module1::myMsgBox(kRecordNotUpdated, kStopIcon);
    else
        modDATABASE::Show_Write_Error(result);
    return result.Ok();
}

void Enable_Icon(const ControlSet& controls, int index, bool enabled)
{
    controls.Get<QWidget>(QStringLiteral("inp_ICON_BTN"), index)->setEnabled(enabled);
}

} // namespace

// ---------------------------------------------------------------- loading

bool RecordEntryPage::Select_Record(const QString& table, int id, std::unique_ptr<RecordSet>& rs, const QString& columns)
{
    const QString statement = QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + SQLiteDatabase::Quoted_Name(table)
                              + QStringLiteral(" WHERE ID=") + QString::number(id);
    if (!modDATABASE::DB_Select(statement, rs))
        return false;
    if (rs && !rs->EOF_())
        return true;
    Module1::msgRecordMissing();
    return false;
}

bool RecordEntryPage::Record_Exists(const QString& table, int id)
{
    // Only the id: a record's notes may hold tens of megabytes.
    std::unique_ptr<RecordSet> rs;
    return Select_Record(table, id, rs, QStringLiteral("ID"));
}

bool RecordEntryPage::RECORD_LOAD()
{
    Clear_Entry_Screen();
    m_record_table = Module1::current_table;
    m_record_id = Module1::Record_ID[0];
    // A long note is left out, to its area, which has it read away from the
    // window; its size is known without reading it.
    QStringList long_notes;
    for (int i = 0; i < kNotes; ++i) {
        const auto* notes = m_controls.Get<myTextArea>(QStringLiteral("inp_NOTES"), i);
        if (notes->isVisibleTo(this)
            && modDATABASE::Stored_Size(m_record_table, notes->DataField, m_record_id) >= myTextArea::kReadAsideFrom)
            long_notes << notes->DataField;
    }
    std::unique_ptr<RecordSet> rs;
    const bool found = Select_Record(m_record_table, m_record_id, rs,
                                     modDATABASE::Columns_Leaving_Out(m_record_table, long_notes));
    m_long_notes = long_notes;
    if (found) {
        Fill_Controls(*rs);
        m_sub_records->Ref_Record_LOAD();
    }
    // Filling the controls is no edit.
    Module1::Set_Record_Changed(false);
    return found;
}

myTextField* RecordEntryPage::Placed_Text(int index) const
{
    auto* field = m_controls.Get<myTextField>(QStringLiteral("inp_TEXT"), index);
    return field->isVisibleTo(this) ? field : nullptr;
}

void RecordEntryPage::Fill_Controls(const RecordSet& row)
{
    for (int i = 0; i < kTextFields; ++i)
        if (myTextField* field = Placed_Text(i))
            Fill_Text_Field(*field, row.Field(field->DataField).StringValue());
    Update_Address_Buttons();
    for (int i = 0; i < kNotes; ++i) {
        auto* notes = m_controls.Get<myTextArea>(QStringLiteral("inp_NOTES"), i);
        if (!notes->isVisibleTo(this))
            continue;
        if (m_long_notes.contains(notes->DataField)) {
            // Too long to be read here.
            notes->Show_Stored_Later([reader = modDATABASE::Value_Reader(m_record_table, notes->DataField, m_record_id)](
                                         std::atomic<bool>& stop) { return reader.Read(stop); });
        } else {
            notes->Show_Stored(row.Field(notes->DataField).StringValue());
        }
        notes->Changed = false;
    }
    for (int i = 0; i < kPopups; ++i) {
        auto* popup = m_controls.Get<QComboBox>(QStringLiteral("inp_PU"), i);
        if (popup->isVisibleTo(this))
            Select_Popup_Value(*popup, row.Field(popup->property("DataField").toString()).StringValue());
    }
    auto* rating = m_controls.Get<myRATING>(QStringLiteral("inp_RATE"));
    if (rating->isVisibleTo(this)) {
        rating->Value(Module1::Stars_Of(row.Field(rating->DataField).StringValue()));
        rating->Show_As_Stored();
        rating->Changed = false;
    }
    if (m_photo->isVisibleTo(this)) {
        m_photo->Image(modDATABASE::StringtoPicture(row.Field(m_photo->DataField).StringValue()));
        m_photo->Changed = false;
        m_photo->update();
        Enable_Icon(m_controls, 2, !m_photo->Image().isNull());
    }
}

// Several password fields each set their button in turn: the last one decides.
void RecordEntryPage::Fill_Text_Field(myTextField& field, const QString& stored)
{
    const QString text = Module1::INPUT_TEXT(stored, field.field_type);
    field.Show_Stored(text);
    // A field narrower than its text shows the beginning, not the end.
    field.setCursorPosition(0);
    if (field.field_type == FieldType::Password)
        Enable_Icon(m_controls, 3, !text.isEmpty());
}

void RecordEntryPage::Update_Address_Buttons()
{
    const QString address = Get_Address(FieldType::Email);
    const QString link = Get_Address(FieldType::WebLink);
    Enable_Icon(m_controls, 0, Module1::Is_Email_Address(address));
    Enable_Icon(m_controls, 1, !link.trimmed().isEmpty() && Module1::Contains_Web_Link(link));
}

// A stored value that the list no longer offers is kept as an extra row,
// so that the next save writes it back instead of NULL.
void RecordEntryPage::Select_Popup_Value(QComboBox& popup, const QString& stored)
{
    Drop_Kept_Value(popup);
    const QString wanted = Module1::INPUT_TEXT(stored, FieldType::Text);
    popup.setCurrentIndex(-1);
    const int row = popup.findText(wanted, Qt::MatchFixedString);
    if (row >= 0) {
        popup.setCurrentIndex(row);
        return;
    }
    if (wanted.isEmpty())
        return;
    popup.addItem(wanted);
    popup.setItemData(popup.count() - 1, true, kKeptValueRole);
    popup.setCurrentIndex(popup.count() - 1);
}

// The extra row belongs to the record that brought it: no other record,
// nor a new one, is offered it.
void RecordEntryPage::Drop_Kept_Value(QComboBox& popup)
{
    for (int row = popup.count() - 1; row >= 0; --row)
        if (popup.itemData(row, kKeptValueRole).toBool())
            popup.removeItem(row);
}

void RecordEntryPage::RECORD_NEW()
{
    Module1::Record_ID[0] = -1;
    m_record_table = Module1::current_table;
    m_record_id = -1;
    Clear_Entry_Screen();
    Set_Date_Created();
    Set_Date_Updated();
    // A new record left untouched is never written.
    Module1::Set_Record_Changed(false);
}

void RecordEntryPage::Set_Current_Record()
{
    Edit_Loaded_Record();
    RECORD_LOAD();
}

void RecordEntryPage::Edit_Loaded_Record()
{
    Module1::Record_Mode = 1;
    if (Page_Host* main = Host()) {
        main->Button_Activate(Toolbar::ADD, -1, -1);
        main->Button_Update();
        main->Set_Title(QString());
    }
}

// ---------------------------------------------------------------- time stamps and reading

myTextField* RecordEntryPage::Placed_Field(const QString& column) const
{
    for (int i = 0; i < kTextFields; ++i)
        if (myTextField* field = Placed_Text(i); field && field->DataField.compare(column, Qt::CaseInsensitive) == 0)
            return field;
    return nullptr;
}

void RecordEntryPage::Stamp_Field(const QString& column, const QDateTime& moment, bool mark)
{
    if (myTextField* field = Placed_Field(column)) {
        if (mark) {
            field->setText(Module1::Stamp_Text(moment));
            field->Changed = true;
        } else {
            field->Show_Stored(Module1::Stamp_Text(moment));
        }
    }
}

// The values with the time of this save as the update stamp. The field
// shows the stamp only once the save has gone through: until then it shows
// the time stored.
RecordEntryPage::Column_Values RecordEntryPage::Stamped(Column_Values values, const QDateTime& moment) const
{
    const myTextField* field = Placed_Field(QStringLiteral("DT_UPDATED"));
    if (!field)
        return values;
    values.removeIf([field](const auto& value) { return value.first == field->DataField; });
    values.append({field->DataField, Module1::OUTPUT_VALUE(Module1::Stamp_Text(moment), field->field_type)});
    return values;
}

void RecordEntryPage::Set_Date_Created()
{
    Stamp_Field(QStringLiteral("DT_CREATED"), Module1::Now(), false);
}

void RecordEntryPage::Set_Date_Updated()
{
    Stamp_Field(QStringLiteral("DT_UPDATED"), Module1::Now(), true);
}

QString RecordEntryPage::Get_Address(int field_type) const
{
    for (int i = 0; i < kTextFields; ++i)
        if (myTextField* field = Placed_Text(i); field && field->field_type == field_type)
            return field->text();
    return QString();
}

QString RecordEntryPage::Get_Field(const QString& column) const
{
    const myTextField* field = Placed_Field(column);
    return field ? field->text() : QString();
}

void RecordEntryPage::Website_Login(Page_Host& host, const QString& link, const QString& user, const QString& password)
{
    host.Send_logon(link, user.trimmed(), password.trimmed());
}

// ---------------------------------------------------------------- saving

bool RecordEntryPage::RECORD_SAVE()
{
    const QDateTime moment = Module1::Now();
    if (!Module1::Record_Changed)
        return true;
    // A value that its field type rejects is never stored: its field shows
    // why and takes the focus, and the record stays as typed.
    if (myTextField* rejected = Rejected_Field()) {
        rejected->setFocus(Qt::OtherFocusReason);
        Keep_Page_Record();
        return false;
    }
    const QString table = m_record_table;
    const bool adding = Module1::Record_Mode == 0;
    Refont_Notes(adding);
    const Column_Values values = Stamped(Values_To_Write(adding), moment);
    modDATABASE::Transaction group;
    int id = m_record_id;
    bool written = true;
    if (adding) {
        const modDATABASE::Write_Result next = modDATABASE::Next_Record_ID(table);
        id = next.Ok() ? int(next.id) : -1;
        written = Shown(next) && id > 0 && Shown(modDATABASE::Insert_Record(table, id, values));
    } else if (!values.isEmpty()) {
        written = Shown(modDATABASE::Update_Record(table, id, values)) && Shown(modDATABASE::Stamp_Database(moment));
    }
    if (adding)
        written = written && Shown(modDATABASE::Stamp_Database(moment));
    if (!written || !group.Commit()) {
        group.Rollback();
        Keep_Page_Record();
        return false;
    }

    // A new record is edited under its id from now on, unless the caller
    // is already on its way to another record.
    if (Module1::Record_ID[0] == m_record_id)
        Module1::Record_ID[0] = id;
    m_record_id = id;
    if (adding)
        Module1::reload_category_screen = true;
    Module1::reload_record_screen = true;
    Module1::Record_Mode = 1;
    Show_Written(values);
    Stamp_Field(QStringLiteral("DT_UPDATED"), moment, false);
    Clear_Changed_Marks();
    Module1::Set_Record_Changed(false);
    if (Page_Host* main = Host()) {
        if (adding)
            main->Show_Added_Records();
        else
            main->update_nav_label();
    }
    return true;
}

// The page keeps its record after a refused save, and the run state names
// it again whatever the caller was about to open.
void RecordEntryPage::Keep_Page_Record()
{
    Module1::current_table = m_record_table;
    Module1::Record_ID[0] = m_record_id;
}

// The first field holding a value typed since the load that its field type
// rejects, its message shown in the bubble. A value read from the file as it
// stands (an older version's, an import's) is not held against the record.
// The field the user is still in was never left: its value is checked and
// rewritten as leaving it would, so that a value is stored the same however
// its field is left; the caret stays, for a save that leaves the user there
// (a print, say).
myTextField* RecordEntryPage::Rejected_Field()
{
    if (myTextField* focused = Field_In_Focus(); focused && !focused->Take_Value())
        return focused;
    for (int i = 0; i < kTextFields; ++i) {
        myTextField* field = Placed_Text(i);
        if (field && field->Changed && field->Rejects_Value()) {
            field->Is_Valid();
            return field;
        }
    }
    return nullptr;
}

// The window's focus stays with its field while a menu, a dialog or another
// window has the keyboard.
myTextField* RecordEntryPage::Field_In_Focus() const
{
    const QWidget* focused = window()->focusWidget();
    for (int i = 0; i < kTextFields; ++i)
        if (myTextField* field = Placed_Text(i); field && field == focused)
            return field;
    return nullptr;
}

// The shown area whose note the save writes: every one when every value is
// wanted (a new record), else those the user changed since the load.
myTextArea* RecordEntryPage::Written_Notes(int index, bool every_value) const
{
    auto* notes = m_controls.Get<myTextArea>(QStringLiteral("inp_NOTES"), index);
    return notes->isVisibleTo(this) && (every_value || (notes->Changed && !notes->Shows_Stored())) ? notes : nullptr;
}

// The notes that the save writes take the input font; their styled runs
// stay. A note left untouched is stored again as it was read, byte for byte.
void RecordEntryPage::Refont_Notes(bool every_value)
{
    for (int i = 0; i < kNotes; ++i) {
        myTextArea* notes = Written_Notes(i, every_value);
        if (!notes || notes->document()->isEmpty())
            continue;
        QTextCharFormat font;
        font.setFontFamilies({modOPTIONS::optionFONTInput});
        font.setFontPointSize(modOPTIONS::optionFONTInputSize);
        QTextCursor all(notes->document());
        all.select(QTextCursor::Document);
        all.mergeCharFormat(font);
    }
}

// Popups are always written; text fields, notes, the rating and the photo
// only when every value is wanted (a new record) or they were edited. A
// text field or rating the user has not edited keeps the stored value,
// which its display form need not convert back into; what the user typed
// or set is written, even when it reads as what was shown.
RecordEntryPage::Column_Values RecordEntryPage::Values_To_Write(bool every_value) const
{
    Column_Values values;
    for (int i = 0; i < kTextFields; ++i)
        if (myTextField* field = Placed_Text(i); field && (every_value || (field->Changed && !field->Shows_Stored())))
            values.append({field->DataField, Module1::OUTPUT_VALUE(field->text(), field->field_type)});
    for (int i = 0; i < kNotes; ++i)
        if (const myTextArea* notes = Written_Notes(i, every_value))
            values.append({notes->DataField, StoredValue::FromText(Module1::OUTPUT_NOTE(*notes->document()))});
    for (int i = 0; i < kPopups; ++i) {
        auto* popup = m_controls.Get<QComboBox>(QStringLiteral("inp_PU"), i);
        if (!popup->isVisibleTo(this))
            continue;
        const QString text = popup->currentIndex() < 0 ? QString() : popup->currentText();
        values.append({popup->property("DataField").toString(), Module1::OUTPUT_VALUE(text, FieldType::Text)});
    }
    auto* rating = m_controls.Get<myRATING>(QStringLiteral("inp_RATE"));
    if (rating->isVisibleTo(this) && (every_value || !rating->Shows_Stored()))
        values.append({rating->DataField, StoredValue::FromInteger(rating->Value())});
    // A record without a photo holds empty text, never NULL.
    if (m_photo->isVisibleTo(this) && (every_value || m_photo->Changed))
        values.append({m_photo->DataField, StoredValue::FromText(modDATABASE::PictureToString(m_photo->Image()))});
    return values;
}

// A field saved while it still held the focus was never left, so its text
// was never rewritten: each field written shows its value as a load would.
void RecordEntryPage::Show_Written(const Column_Values& values)
{
    for (const auto& [column, value] : values) {
        myTextField* field = Placed_Field(column);
        if (field && Module1::INPUT_TEXT(value.StringValue(), field->field_type) != field->text())
            Fill_Text_Field(*field, value.StringValue());
    }
}

void RecordEntryPage::Clear_Changed_Marks()
{
    for (int i = 0; i < kTextFields; ++i)
        m_controls.Get<myTextField>(QStringLiteral("inp_TEXT"), i)->Show_As_Stored();
    for (int i = 0; i < kNotes; ++i)
        m_controls.Get<myTextArea>(QStringLiteral("inp_NOTES"), i)->Show_As_Stored();
    m_photo->Changed = false;
    auto* rating = m_controls.Get<myRATING>(QStringLiteral("inp_RATE"));
    rating->Show_As_Stored();
    rating->Changed = false;
}

#pragma once

#include "fields/field_types.h"
#include "fields/stored_value.h"

#include <QDialog>
#include <QVector>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class RecordSet;
class SubRecordParent;
class myTextField;

// What every sub-record editor shares: a modal window over one row of a
// sub-record table, add or edit decided by the row id it opens with, text
// fields in statement order, Save and Cancel, and a save that stores a new
// parent record first and writes only under the parent it belongs to.
//
// The caller gives the parent record, and sets Module1::Record_ID[1] (the
// row) and Dialog_Setup before opening. Module1::Dialog_Answer afterwards
// holds the id of the row written, or is empty when nothing was written.
class SubRecordEditor : public QDialog
{
    Q_OBJECT

public:
    bool new_record() const { return m_new_record; }
    myTextField* Field(int index) const { return m_fields.at(index); }
    int Field_Count() const { return int(m_fields.size()); }
    QLabel* Field_Label(int index) const { return m_labels.at(index); }
    // Arial at 15 pixels: the labels' geometry is laid out in pixels.
    static QFont Caption_Font();
    QPushButton* pbOK = nullptr;
    QPushButton* pbCANCEL = nullptr;

    // Checks every field, then saves and closes, or focuses the first field
    // at fault and beeps.
    void EXIT_WINDOW();
    void pbCANCEL_Action();
    void Update_buttons();

    // Escape and the window system's close stand for nothing: only the two
    // buttons end the editor.
    void reject() override {}
    void done(int result) override;

protected:
    SubRecordEditor(SubRecordParent& parent, const QSize& size, const QString& picture);

    const SubRecordParent& Parent() const { return m_parent; }

    myTextField* Add_Field(const QString& label, const QString& column, FieldType::Code type,
                           const QRect& label_place, const QRect& field_place);
    QPushButton* Add_Button(const QString& caption, const QRect& place);

    // The last step of a member's constructor, once its fields, pbOK and
    // pbCANCEL exist: tab order, title, clear or load, Save.
    void Open_Editor();

    virtual QString Table() const = 0;
    virtual QString Title() const = 0;
    // What goes into the parent's empty first field when it must be stored.
    virtual QString Parent_Placeholder() const;
    // Save may be pressed: the required values are not blank.
    virtual bool Values_Complete() const;
    // Last checks after every field passed; false keeps the editor open.
    virtual bool Accept_Values() { return true; }
    // The value written for a field left empty.
    virtual StoredValue Empty_Value(int index) const;
    // The text a field shows for a stored value.
    virtual QString Shown_Value(int index, const QString& stored) const;
    // Columns written beside the fields' own.
    virtual void Extra_Columns(QStringList& columns, QVector<StoredValue>& values, bool inserting) const;
    // An edit rewrites every field, not only those changed.
    virtual bool Writes_Every_Field() const { return false; }
    virtual void Clear_Record();
    // After the fields took a loaded row: the member's own controls.
    virtual void Loaded(const RecordSet&) {}
    // Opening a new row, after the fields were cleared.
    virtual void Prefill() {}
    // A value of a stored row carried into a new one: the field shows it as
    // a loaded value, and unless the user edits it, it is written as it was read.
    void Carry_Value(int index, const QString& stored);
    virtual bool Reselects_List_Row() const { return true; }

    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Load_Record();
    bool Save_Record();
    bool Save_Parent();
    bool Insert_Row();
    bool Update_Row();
    StoredValue Value_Of(int index) const;
    void Clear_Changed();

    SubRecordParent& m_parent;
    QVector<myTextField*> m_fields;
    QVector<QLabel*> m_labels;
    // The loaded row's values of the fields, in field order; for a new row
    // only those carried into it.
    QVector<std::optional<StoredValue>> m_stored;
    bool m_new_record = false;
    // The row the editor opened on, -1 for a new one; a later change of the
    // list's selection cannot redirect the save to another row.
    int m_row_id = -1;
};

namespace SubRecords {
// Deletes one row of a sub-record table, and only when it belongs to the
// parent record named.
bool Delete_Row(const QString& table, int row_id, int parent_id);
} // namespace SubRecords

#include "subrecords/SubRecordEditor.h"

#include "fields/controls/myTextField.h"
#include "fields/run_state.h"
#include "fields/sql_literals.h"
#include "shell/core/InterfacePictures.h"
#include "store/modDATABASE.h"
#include "store/record_writer.h"
#include "subrecords/SubRecordParent.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

const QString kDesignTitle = QStringLiteral("Personal Medications");
const QString kAnswerNothingWritten;

// The editor's picture with the add or edit badge drawn over it.
class Badge_Canvas : public QWidget
{
public:
    Badge_Canvas(QWidget* parent, const QString& picture, bool adding)
        : QWidget(parent)
        , m_picture(picture)
        , m_badge(adding ? QStringLiteral("badge_add") : QStringLiteral("badge_edit"))
    {
        setObjectName(QStringLiteral("Canvas1"));
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, Pictures::named(m_picture));
        painter.drawImage(0, 0, Pictures::named(m_badge));
    }

private:
    QString m_picture;
    QString m_badge;
};

// True when written; a failed write is shown as the store shows its own
// failures.
bool Written_Or_Shown(const modDATABASE::Write_Result& result)
{
    modDATABASE::Show_Write_Error(result);
    return result.Ok();
}

modDATABASE::Column_Values Paired(const QStringList& columns, const QVector<StoredValue>& values)
{
    modDATABASE::Column_Values paired;
    for (qsizetype i = 0; i < columns.size(); ++i)
        paired.append({columns.at(i), values.at(i)});
    return paired;
}

} // namespace

SubRecordEditor::SubRecordEditor(SubRecordParent& parent, const QSize& size, const QString& picture)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_parent(parent)
    , m_row_id(Module1::Record_ID[1])
{
    m_new_record = m_row_id < 0;
    setWindowTitle(kDesignTitle);
    setModal(true);
    setFixedSize(size);
    Module1::Dialog_Answer = kAnswerNothingWritten;
    auto* canvas = new Badge_Canvas(this, picture, m_new_record);
    canvas->setGeometry(10, 20, 64, 64);
}

myTextField* SubRecordEditor::Add_Field(const QString& label, const QString& column, FieldType::Code type,
                                        const QRect& label_place, const QRect& field_place)
{
    auto* caption = new QLabel(label, this);
    caption->setGeometry(label_place);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setFont(Caption_Font());
    m_labels << caption;

    const int index = int(m_fields.size());
    auto* field = new myTextField(this);
    field->setObjectName(QStringLiteral("inpRX%1").arg(index));
    field->setGeometry(field_place);
    field->DataField = column;
    field->field_type = type;
    field->TabIndex = index;
    field->Can_Edit(true);
    connect(field, &myTextField::myTextChange, this, [this, index] {
        if (index == 0)
            Update_buttons();
    });
    connect(field, &myTextField::MoveToNext, this, &SubRecordEditor::Update_buttons);
    m_fields << field;
    return field;
}

QFont SubRecordEditor::Caption_Font()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(15);
    return font;
}

QPushButton* SubRecordEditor::Add_Button(const QString& caption, const QRect& place)
{
    auto* button = new QPushButton(caption, this);
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}

void SubRecordEditor::Open_Editor()
{
    connect(pbCANCEL, &QPushButton::clicked, this, &SubRecordEditor::pbCANCEL_Action);
    // A click on Cancel leaves the focus where it is: a field refusing its
    // text as it lost the focus would take it back before the click ended.
    pbCANCEL->setFocusPolicy(Qt::TabFocus);
    connect(pbOK, &QPushButton::clicked, this, &SubRecordEditor::EXIT_WINDOW);
    pbOK->installEventFilter(this);
    // The keyboard order: the fields in index order, then Save, then Cancel.
    QList<QWidget*> order(m_fields.cbegin(), m_fields.cend());
    order << pbOK << pbCANCEL;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    m_parent.Set_Window_Title(Title());
    if (m_new_record) {
        Clear_Record();
        Prefill();
    } else {
        Load_Record();
    }
    Update_buttons();
}

QString SubRecordEditor::Parent_Placeholder() const
{
    return QStringLiteral("<No Name Provided>");
}

bool SubRecordEditor::Values_Complete() const
{
    return !m_fields.first()->text().trimmed().isEmpty();
}

StoredValue SubRecordEditor::Empty_Value(int) const
{
    return StoredValue::FromText(QString());
}

QString SubRecordEditor::Shown_Value(int index, const QString& stored) const
{
    return Module1::INPUT_TEXT(stored, m_fields.at(index)->field_type);
}

void SubRecordEditor::Extra_Columns(QStringList&, QVector<StoredValue>&, bool) const {}

void SubRecordEditor::Update_buttons()
{
    pbOK->setEnabled(Values_Complete());
}

void SubRecordEditor::Clear_Record()
{
    for (myTextField* field : m_fields)
        field->Show_Stored(QString());
}

void SubRecordEditor::Clear_Changed()
{
    for (myTextField* field : m_fields)
        field->Show_As_Stored();
}

void SubRecordEditor::Carry_Value(int index, const QString& stored)
{
    m_stored.resize(m_fields.size());
    m_stored[index] = StoredValue::FromText(stored);
    m_fields[index]->Show_Stored(Shown_Value(index, stored));
}

void SubRecordEditor::Load_Record()
{
    Clear_Record();
    std::unique_ptr<RecordSet> rs;
    if (modDATABASE::DB_Select_Bound(QStringLiteral("SELECT * FROM %1 WHERE id=?").arg(Table()),
                                     {QString::number(m_row_id)}, rs)
        && rs && !rs->EOF_()) {
        for (int i = 0; i < m_fields.size(); ++i) {
            const DatabaseField stored = rs->Field(m_fields[i]->DataField);
            m_fields[i]->Show_Stored(Shown_Value(i, stored.StringValue()));
            m_stored << (stored.IsNull() ? StoredValue() : StoredValue::FromText(stored.StringValue()));
        }
        Loaded(*rs);
    }
    Clear_Changed();
}

void SubRecordEditor::EXIT_WINDOW()
{
    for (myTextField* field : m_fields) {
        const bool blank_name = field == m_fields.first() && field->text().trimmed().isEmpty();
        if (!field->Is_Valid() || blank_name) {
            field->setFocus();
            QApplication::beep();
            return;
        }
    }
    if (!Accept_Values())
        return;
    if (!Save_Parent()) {
        QApplication::beep();
        return;
    }
    if (Save_Record())
        Module1::Dialog_Answer = QString::number(m_row_id);
    done(QDialog::Accepted);
}

void SubRecordEditor::pbCANCEL_Action()
{
    modDATABASE::User_Cancel = true;
    Module1::Dialog_Answer = kAnswerNothingWritten;
    done(QDialog::Rejected);
}

void SubRecordEditor::done(int result)
{
    m_parent.Set_Window_Title(QString());
    QDialog::done(result);
}

// A row is never written under a parent that is not stored: a new parent is
// saved first, and when that fails nothing of the row is written.
bool SubRecordEditor::Save_Parent()
{
    if (m_parent.Parent_ID() >= 0)
        return true;
    if (m_parent.Parent_Title().isEmpty())
        m_parent.Set_Parent_Title(Parent_Placeholder());
    return m_parent.Store_Parent() && m_parent.Parent_ID() >= 0;
}

bool SubRecordEditor::Save_Record()
{
    return m_new_record ? Insert_Row() : Update_Row();
}

// A field the user has not edited since it showed the loaded value writes
// that value back as it was read: its display text need not convert back
// into it. A text the user typed is stored as typed, whatever it reads as.
StoredValue SubRecordEditor::Value_Of(int index) const
{
    if (index < m_stored.size() && m_stored.at(index) && m_fields.at(index)->Shows_Stored())
        return *m_stored.at(index);
    const QString text = m_fields.at(index)->text().trimmed();
    return text.isEmpty() ? Empty_Value(index) : Module1::OUTPUT_VALUE(text, m_fields.at(index)->field_type);
}

bool SubRecordEditor::Insert_Row()
{
    QStringList columns;
    QVector<StoredValue> values;
    for (int i = 0; i < m_fields.size(); ++i) {
        columns << m_fields[i]->DataField;
        values << Value_Of(i);
    }
    Extra_Columns(columns, values, true);
    const modDATABASE::Write_Result inserted =
        modDATABASE::Insert_Sub_Row(Table(), m_parent.Parent_ID(), Paired(columns, values));
    if (!Written_Or_Shown(inserted))
        return false;
    Module1::Record_ID[1] = int(inserted.id);
    m_row_id = int(inserted.id);
    return true;
}

// Only the row the editor opened on, and only under its own parent.
bool SubRecordEditor::Update_Row()
{
    QStringList columns;
    QVector<StoredValue> values;
    for (int i = 0; i < m_fields.size(); ++i) {
        if (!Writes_Every_Field() && !m_fields[i]->Changed)
            continue;
        columns << m_fields[i]->DataField;
        values << Value_Of(i);
    }
    Extra_Columns(columns, values, false);
    return Written_Or_Shown(modDATABASE::Update_Sub_Row(Table(), m_row_id, m_parent.Parent_ID(), Paired(columns, values)));
}

void SubRecordEditor::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !Reselects_List_Row())
        return;
    // The list remembers its row as it loses the focus, which the platform
    // tells only after this activation; the row is selected once it has.
    QMetaObject::invokeMethod(this, [this] { m_parent.Reselect_List_Row(); }, Qt::QueuedConnection);
}

// Return or Enter on Save saves; the key goes on to the button as well.
bool SubRecordEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pbOK && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            EXIT_WINDOW();
    }
    return QDialog::eventFilter(watched, event);
}

namespace SubRecords {

bool Delete_Row(const QString& table, int row_id, int parent_id)
{
    return Written_Or_Shown(modDATABASE::Delete_Sub_Row(table, row_id, parent_id));
}

} // namespace SubRecords

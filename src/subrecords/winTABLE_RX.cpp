/*
 * Sets up two sub-record editors: one for a medication row, with description, dose, frequency,
 * start and stop dates, and one for a medical condition or allergy row. Each constructor adds its
 * fields in the order the index constants count on, then opens through Open_Editor. An empty date
 * is written as a fixed no-date text through Empty_Value and shown again as an empty field through
 * Shown_Value. The condition editor takes its allergy mode from Module1::Dialog_Setup when it is
 * built, and adds an IS_ALLERGY column when it inserts a row.
 */
#include "subrecords/winTABLE_RX.h"

#include "fields/controls/myTextField.h"
#include "fields/run_state.h"
#include "subrecords/core/sub_record_captions.h"

#include <QLabel>
#include <QPushButton>

using SubRecords::Caption;

namespace {

// The no-date values: a start or event date never given, a stop date not
// yet come. They show as an empty field.
const QString kNoStart = QStringLiteral("19000101");
const QString kNoStop = QStringLiteral("29991231");

// These indexes follow the order of the Add_Field calls: the start date is the fourth field added
// and the stop date the fifth.
enum { kStarted = 3, kStopped = 4 };
// The condition editor's date is the second field it adds.
enum { kEventDate = 1 };
// The Dialog_Setup value under which the condition editor edits an allergy rather than a
// condition.
enum { kAllergyMode = 4 };

} // namespace

winTABLE_RX::winTABLE_RX(SubRecordParent& parent)
    : SubRecordEditor(parent, QSize(550, 148), QStringLiteral("pill_bottle"))
{
    Add_Field(Caption(u"ZREF_INFO_RX", u"DESCRIPTION"), QStringLiteral("DESCRIPTION"), FieldType::Text,
              {80, 20, 90, 20}, {175, 20, 360, 24});
    Add_Field(Caption(u"ZREF_INFO_RX", u"DOSE"), QStringLiteral("DOSE"), FieldType::Text, {80, 48, 90, 20},
              {175, 48, 80, 24});
    Add_Field(Caption(u"ZREF_INFO_RX", u"FREQUENCY"), QStringLiteral("FREQUENCY"), FieldType::Text, {300, 48, 110, 20},
              {420, 48, 80, 24});
    Add_Field(Caption(u"ZREF_INFO_RX", u"DT_STARTED"), QStringLiteral("DT_STARTED"), FieldType::Date, {80, 76, 90, 20},
              {175, 76, 115, 24});
    Add_Field(Caption(u"ZREF_INFO_RX", u"DT_STOPPED"), QStringLiteral("DT_STOPPED"), FieldType::Date,
              {300, 76, 110, 20}, {420, 76, 115, 24});
    pbCANCEL = Add_Button(QStringLiteral("Cancel"), {368, 114, 80, 20});
    pbOK = Add_Button(QStringLiteral("Save"), {460, 114, 80, 20});
    Open_Editor();
}

QString winTABLE_RX::Title() const
{
    return new_record() ? QStringLiteral("Add New Medication") : QStringLiteral("Edit Medication");
}

StoredValue winTABLE_RX::Empty_Value(int index) const
{
    // An empty start date is stored as kNoStart and an empty stop date as kNoStop, so a stop date
    // left empty reads as not yet come.
    if (index == kStarted)
        return StoredValue::FromText(kNoStart);
    if (index == kStopped)
        return StoredValue::FromText(kNoStop);
    return SubRecordEditor::Empty_Value(index);
}

QString winTABLE_RX::Shown_Value(int index, const QString& stored) const
{
    // Either no-date text blanks either date field, so a start date stored as 29991231 also shows
    // empty.
    if ((index == kStarted || index == kStopped) && (stored == kNoStart || stored == kNoStop))
        return QString();
    return SubRecordEditor::Shown_Value(index, stored);
}

winTABLE_RX_CONDITION::winTABLE_RX_CONDITION(SubRecordParent& parent)
    : SubRecordEditor(parent, QSize(550, 114),
                      Module1::Dialog_Setup == kAllergyMode ? QStringLiteral("allergy") : QStringLiteral("med64"))
    , m_allergy(Module1::Dialog_Setup == kAllergyMode)
{
    // An allergy is described under the caption of what makes it one.
    Add_Field(Caption(u"ZREF_INFO_MED_CONDITIONS", m_allergy ? u"IS_ALLERGY" : u"DESCRIPTION"),
              QStringLiteral("DESCRIPTION"), FieldType::Text, {80, 20, 90, 20}, {175, 20, 360, 24});
    Add_Field(Caption(u"ZREF_INFO_MED_CONDITIONS", u"EVENT_DATE"), QStringLiteral("EVENT_DATE"), FieldType::Date,
              {80, 48, 90, 20}, {175, 48, 115, 24});
    Field_Label(0)->setObjectName(QStringLiteral("lblDESC"));
    Field_Label(kEventDate)->setObjectName(QStringLiteral("lblDate"));
    // For an allergy the date and its label are hidden, but the field is still added, so
    // kEventDate names the same field in both modes.
    Field_Label(kEventDate)->setVisible(!m_allergy);
    Field(kEventDate)->setVisible(!m_allergy);
    pbCANCEL = Add_Button(QStringLiteral("Cancel"), {363, 80, 80, 20});
    pbOK = Add_Button(QStringLiteral("Save"), {455, 80, 80, 20});
    Open_Editor();
}

QString winTABLE_RX_CONDITION::Title() const
{
    if (m_allergy)
        return new_record() ? QStringLiteral("Add New Allergy") : QStringLiteral("Edit Allergy");
    return new_record() ? QStringLiteral("Add New Medical Condition") : QStringLiteral("Edit Medical Condition");
}

StoredValue winTABLE_RX_CONDITION::Empty_Value(int index) const
{
    // An empty event date is stored as kNoStart, whether or not the field was visible.
    return index == kEventDate ? StoredValue::FromText(kNoStart) : SubRecordEditor::Empty_Value(index);
}

// Only the no-start value means "no date" here: a condition dated 2999 is
// shown as that date.
QString winTABLE_RX_CONDITION::Shown_Value(int index, const QString& stored) const
{
    return index == kEventDate && stored == kNoStart ? QString() : SubRecordEditor::Shown_Value(index, stored);
}

void winTABLE_RX_CONDITION::Extra_Columns(QStringList& columns, QVector<StoredValue>& values, bool inserting) const
{
    // IS_ALLERGY is added only when a row is inserted; an update adds no extra column here.
    if (!inserting)
        return;
    columns << QStringLiteral("IS_ALLERGY");
    // IS_ALLERGY is written as the text True or False, by the mode the editor was opened in.
    values << StoredValue::FromText(m_allergy ? QStringLiteral("True") : QStringLiteral("False"));
}

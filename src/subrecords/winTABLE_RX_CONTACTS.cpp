/*
 * Edits one ZREF_INFO_CONTACTS row as an emergency contact or, when Module1::Dialog_Setup is 2, as
 * a healthcare provider. The mode is read once in the constructor and then fixes the key given to
 * SubRecordEditor, the title, the order rows and the IS_DOCTOR flag. The base editor keeps the
 * name and telephone fields, while two combo boxes carry RELATION and REC_ORDER: Loaded selects
 * their stored values, Extra_Columns writes them back and Clear_Record resets them. Choosing an
 * order row also switches the name field between a person's name and plain text.
 */
#include "subrecords/winTABLE_RX_CONTACTS.h"

#include "fields/controls/myTextField.h"
#include "fields/run_state.h"
#include "store/SQLiteDatabase.h"
#include "subrecords/core/care_contacts.h"
#include "subrecords/core/sub_record_captions.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using SubRecords::Caption;

namespace {

// Row 0 is empty, so a cleared record selects no relation, and an empty stored relation matches
// this row in Select_Relation instead of getting a row of its own.
const QStringList kRelations = {QString(),
                                QStringLiteral("Spouse"),
                                QStringLiteral("Mother"),
                                QStringLiteral("Father"),
                                QStringLiteral("Son"),
                                QStringLiteral("Daughter"),
                                QStringLiteral("Grandmother"),
                                QStringLiteral("Grandfather"),
                                QStringLiteral("Aunt"),
                                QStringLiteral("Uncle"),
                                QStringLiteral("Sibling"),
                                QStringLiteral("Friend"),
                                QStringLiteral("Relative"),
                                QStringLiteral("Other")};

QComboBox* Popup(QWidget* parent, const QRect& place)
{
    auto* popup = new QComboBox(parent);
    popup->setGeometry(place);
    popup->setFont(SubRecordEditor::Caption_Font());
    return popup;
}

} // namespace

winTABLE_RX_CONTACTS::winTABLE_RX_CONTACTS(SubRecordParent& parent)
    : SubRecordEditor(parent, QSize(515, 172),
                      Module1::Dialog_Setup == 2 ? QStringLiteral("hcp") : QStringLiteral("emer_contact"))
    , m_mode(Module1::Dialog_Setup == 2 ? 2 : 1)
{
    Add_Field(Caption(u"ZREF_INFO_CONTACTS", u"NAME"), QStringLiteral("NAME"), FieldType::PersonName, {80, 20, 75, 20},
              {160, 20, 345, 24});
    Add_Field(Caption(u"ZREF_INFO_CONTACTS", u"PHONE_1"), QStringLiteral("PHONE_1"), FieldType::Telephone,
              {80, 48, 75, 20}, {160, 48, 200, 24});
    Add_Field(Caption(u"ZREF_INFO_CONTACTS", u"PHONE_2"), QStringLiteral("PHONE_2"), FieldType::Telephone,
              {80, 76, 75, 20}, {160, 76, 200, 24});
    // Captions for the two combo boxes, which are not base fields, drawn on the same rows (104 and
    // 132) as the popups placed below.
    for (const auto& [caption, top] : {std::pair{Caption(u"ZREF_INFO_CONTACTS", u"RELATION"), 104},
                                       std::pair{Caption(u"ZREF_INFO_CONTACTS", u"REC_ORDER"), 132}}) {
        auto* label = new QLabel(caption, this);
        label->setGeometry(80, top, 75, 20);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFont(SubRecordEditor::Caption_Font());
    }
    puRELATION = Popup(this, {160, 104, 140, 20});
    puRELATION->setObjectName(QStringLiteral("puRELATION"));
    puRELATION->addItems(kRelations);
    puORDER = Popup(this, {160, 132, 140, 20});
    puORDER->setObjectName(QStringLiteral("puORDER"));
    lblHCP = new QLabel(QStringLiteral("Healthcare Provider"), this);
    lblHCP->setFont(SubRecordEditor::Caption_Font());
    // The provider label takes the place of the relation popup, and each of the two is shown only
    // in its own mode.
    lblHCP->setGeometry(Is_Provider() ? 160 : 326, 106, 151, 20);
    puRELATION->setVisible(!Is_Provider());
    lblHCP->setVisible(Is_Provider());
    pbCANCEL = Add_Button(QStringLiteral("Cancel"), {333, 132, 80, 20});
    pbOK = Add_Button(QStringLiteral("Save"), {425, 132, 80, 20});
    // Connected before the rows are filled: filling them changes the current row, so the name
    // field already gets the type for the first row.
    connect(puORDER, &QComboBox::currentIndexChanged, this, &winTABLE_RX_CONTACTS::Follow_Order);
    // Select_Order can only match a stored value against rows that already exist, so the rows are
    // filled before the editor is opened.
    Fill_Order_Rows();
    Open_Editor();
    setTabOrder(pbCANCEL, puRELATION);
    setTabOrder(puRELATION, puORDER);
}

QString winTABLE_RX_CONTACTS::Title() const
{
    if (Is_Provider())
        return new_record() ? QStringLiteral("Add New Healthcare Provider") : QStringLiteral("Edit Healthcare Provider");
    return new_record() ? QStringLiteral("Add New Medical Emergency Contact")
                        : QStringLiteral("Edit Medical Emergency Contact");
}

// Each row carries the order value it stands for.
void winTABLE_RX_CONTACTS::Fill_Order_Rows()
{
    puORDER->clear();
    QStringList rows{QStringLiteral("Primary"), QStringLiteral("Secondary")};
    if (Is_Provider())
        rows << QStringLiteral("Hospital");
    else
        rows << QStringLiteral("3rd") << QStringLiteral("4th") << QStringLiteral("5th");
    // The data is the row's index, so Primary is 0 and Secondary 1 in both modes and a contact's
    // 5th is 4. Only the provider's Hospital row carries kHospitalOrder instead of its index 2.
    for (int i = 0; i < rows.size(); ++i)
        puORDER->addItem(rows[i], rows[i] == QStringLiteral("Hospital") ? Care_Contacts::kHospitalOrder : i);
}

int winTABLE_RX_CONTACTS::Order_Value() const
{
    // The text test comes first, so a row reading Hospital yields kHospitalOrder whatever data it
    // holds. Every other row yields its data, e.g. Secondary gives 1.
    if (puORDER->currentText().contains(QStringLiteral("HOSPITAL"), Qt::CaseInsensitive))
        return Care_Contacts::kHospitalOrder;
    return puORDER->currentData().toInt();
}

// A hospital names a place: its name is kept as typed, never taken apart
// and turned round as a person's, whether the order is chosen before or
// after the name is typed.
void winTABLE_RX_CONTACTS::Follow_Order()
{
    Field(0)->Set_Field_Type(Care_Contacts::Is_Hospital_Order(Order_Value()) ? FieldType::Text : FieldType::PersonName);
}

void winTABLE_RX_CONTACTS::Clear_Record()
{
    // The base clears the fields first; then both popups go back to row 0, an empty relation and
    // Primary.
    SubRecordEditor::Clear_Record();
    puRELATION->setCurrentIndex(0);
    puORDER->setCurrentIndex(0);
}

void winTABLE_RX_CONTACTS::Loaded(const RecordSet& row)
{
    Select_Relation(row.Field(QStringLiteral("RELATION")).StringValue());
    Select_Order(row.Field(QStringLiteral("REC_ORDER")).IntegerValue());
}

// A relation that no row names (written by other means) is kept: it gets a
// row of its own, so saving the edit writes it back unchanged.
void winTABLE_RX_CONTACTS::Select_Relation(const QString& stored)
{
    for (int i = 0; i < puRELATION->count(); ++i) {
        // Matching ignores case, so a stored "spouse" selects the Spouse row and is later written
        // back as Spouse.
        if (puRELATION->itemText(i).compare(stored, Qt::CaseInsensitive) == 0) {
            puRELATION->setCurrentIndex(i);
            return;
        }
    }
    puRELATION->addItem(stored);
    puRELATION->setCurrentIndex(puRELATION->count() - 1);
}

// Likewise an order value that none of the mode's rows stands for.
void winTABLE_RX_CONTACTS::Select_Order(int stored)
{
    // findData compares the stored integer with each row's data. E.g. 7 in contact mode matches
    // none of 0 to 4, so it gets a new row reading 7 whose data is 7, and Order_Value then returns
    // that 7.
    int index = puORDER->findData(stored);
    if (index < 0) {
        puORDER->addItem(QString::number(stored), stored);
        index = puORDER->count() - 1;
    }
    puORDER->setCurrentIndex(index);
}

void winTABLE_RX_CONTACTS::Extra_Columns(QStringList& columns, QVector<StoredValue>& values, bool) const
{
    // The third argument is unused: the same three columns go out on insert and on edit, with
    // IS_DOCTOR as the text True or False taken from the mode.
    columns << QStringLiteral("RELATION") << QStringLiteral("REC_ORDER") << QStringLiteral("IS_DOCTOR");
    values << StoredValue::FromText(puRELATION->currentText()) << StoredValue::FromInteger(Order_Value())
           << StoredValue::FromText(Is_Provider() ? QStringLiteral("True") : QStringLiteral("False"));
}

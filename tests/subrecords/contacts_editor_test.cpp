#include "subrecords/subrecord_fixture.h"

#include "subrecords/winTABLE_RX_CONTACTS.h"

#include <QComboBox>
#include <QLabel>

namespace {

enum Mode { kContact = 1, kProvider = 2 };

class ContactsEditor : public SubRecordTest
{
protected:
    void Contact(int id, int parent, const char* name, const char* relation, int order, const char* doctor)
    {
        Run(QStringLiteral("INSERT INTO ZREF_INFO_CONTACTS (ID,SUB_ID,NAME,PHONE_1,PHONE_2,RELATION,REC_ORDER,IS_DOCTOR) "
                           "VALUES(%1,%2,'%3','','','%4',%5,'%6')")
                .arg(id)
                .arg(parent)
                .arg(QLatin1String(name), QLatin1String(relation))
                .arg(order)
                .arg(QLatin1String(doctor)));
    }

    QStringList Stored(int parent)
    {
        return Rows(QStringLiteral("SELECT id,name,phone_1,phone_2,relation,rec_order,is_doctor FROM ZREF_INFO_CONTACTS "
                                   "WHERE sub_id=%1 ORDER BY id")
                        .arg(parent));
    }
};

TEST_F(ContactsEditor, ModesSetTitlesOrderRowsAndTheRelationRow)
{
    winTABLE_RX_CONTACTS* contact = Open<winTABLE_RX_CONTACTS>(3, -1, kContact);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Add New Medical Emergency Contact"));
    EXPECT_EQ(contact->puORDER->count(), 5);
    EXPECT_TRUE(contact->puRELATION->isVisible());
    EXPECT_FALSE(contact->lblHCP->isVisible());
    contact->pbCANCEL_Action();

    winTABLE_RX_CONTACTS* provider = Open<winTABLE_RX_CONTACTS>(3, -1, kProvider);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Add New Healthcare Provider"));
    EXPECT_EQ(provider->puORDER->itemText(2), QStringLiteral("Hospital"));
    EXPECT_FALSE(provider->puRELATION->isVisible());
    EXPECT_EQ(provider->lblHCP->x(), 160);
    provider->pbCANCEL_Action();
}

TEST_F(ContactsEditor, AddWritesEveryColumnWithEmptyTextForEmptyPhones)
{
    winTABLE_RX_CONTACTS* editor = Open<winTABLE_RX_CONTACTS>(3, -1, kProvider);
    EXPECT_FALSE(editor->pbOK->isEnabled());
    Type(editor, 0, QStringLiteral("   "));
    editor->Update_buttons();
    EXPECT_FALSE(editor->pbOK->isEnabled());
    Type(editor, 0, QStringLiteral(" City Clinic "));
    editor->Update_buttons();
    EXPECT_TRUE(editor->pbOK->isEnabled());
    editor->puORDER->setCurrentIndex(2);
    editor->EXIT_WINDOW();
    const QStringList rows = Stored(3);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows.first().startsWith(QStringLiteral("1001|"))) << rows.first().toStdString();
    EXPECT_TRUE(rows.first().endsWith(QStringLiteral("||||999|True"))) << rows.first().toStdString();
    EXPECT_EQ(Module1::Record_ID[1], 1001);
}

TEST_F(ContactsEditor, EditShowsAndRewritesTheStoredRelationAndOrder)
{
    Contact(1001, 3, "Ann Smith", "Aunt", 2, "False");
    winTABLE_RX_CONTACTS* editor = Open<winTABLE_RX_CONTACTS>(3, 1001, kContact);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Edit Medical Emergency Contact"));
    EXPECT_EQ(editor->puRELATION->currentText(), QStringLiteral("Aunt"));
    EXPECT_EQ(editor->puORDER->currentText(), QStringLiteral("3rd"));
    Run(QStringLiteral("UPDATE ZREF_INFO_CONTACTS SET relation='Mother', rec_order=0 WHERE id=1001"));
    editor->EXIT_WINDOW();
    EXPECT_EQ(Stored(3), QStringList{QStringLiteral("1001|Ann Smith|||Aunt|2|False")});
}

// Values that no popup row names were written by other means; an edit that
// does not touch them keeps them.
TEST_F(ContactsEditor, ValuesOutsideThePopupsAreKept)
{
    Contact(1001, 3, "Ann Smith", "Neighbour", 7, "False");
    Contact(1002, 3, "Lee Park", "", 999, "True");
    winTABLE_RX_CONTACTS* editor = Open<winTABLE_RX_CONTACTS>(3, 1001, kContact);
    EXPECT_EQ(editor->puRELATION->currentText(), QStringLiteral("Neighbour"));
    editor->EXIT_WINDOW();
    editor = Open<winTABLE_RX_CONTACTS>(3, 1002, kProvider);
    EXPECT_EQ(editor->puORDER->currentText(), QStringLiteral("Hospital"));
    editor->EXIT_WINDOW();
    EXPECT_EQ(Stored(3), (QStringList{QStringLiteral("1001|Ann Smith|||Neighbour|7|False"),
                                      QStringLiteral("1002|Lee Park||||999|True")}));
}

TEST_F(ContactsEditor, CancelWritesNothingWhateverWasTyped)
{
    Contact(1001, 3, "Ann Smith", "Aunt", 2, "False");
    winTABLE_RX_CONTACTS* editor = Open<winTABLE_RX_CONTACTS>(3, 1001, kContact);
    Type(editor, 0, QStringLiteral("Someone Else"));
    editor->pbCANCEL_Action();
    EXPECT_TRUE(modDATABASE::User_Cancel);
    EXPECT_EQ(Stored(3), QStringList{QStringLiteral("1001|Ann Smith|||Aunt|2|False")});
}

// Another record's row is never written or deleted from this record.
TEST_F(ContactsEditor, RowsOfAnotherRecordAreNeverTouched)
{
    Contact(1001, 4, "Other Person", "Aunt", 2, "False");
    winTABLE_RX_CONTACTS* editor = Open<winTABLE_RX_CONTACTS>(3, 1001, kContact);
    Type(editor, 0, QStringLiteral("Overwritten"));
    editor->EXIT_WINDOW();
    SubRecords::Delete_Row(QStringLiteral("ZREF_INFO_CONTACTS"), 1001, 3);
    EXPECT_EQ(Stored(4), QStringList{QStringLiteral("1001|Other Person|||Aunt|2|False")});

    EXPECT_TRUE(SubRecords::Delete_Row(QStringLiteral("ZREF_INFO_CONTACTS"), 1001, 4));
    EXPECT_TRUE(Stored(4).isEmpty());
}

} // namespace

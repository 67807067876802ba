#include "subrecords/subrecord_fixture.h"

#include "shell/core/modOPTIONS.h"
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

// A hospital's name is kept as typed, loaded or new, whatever the name
// order; a person's typed name is still put in that order, and a name left
// untouched stays as stored.
TEST_F(ContactsEditor, AHospitalKeepsItsNameAsTypedAndAPersonTakesTheNameOrder)
{
    Contact(1001, 3, "Mercy Hospital, Downtown", "", 999, "True");
    Contact(1002, 3, "Greg House", "", 0, "True");
    const struct
    {
        int row;
        const char* typed;   // nothing: the name as loaded
        int order_row;       // -1: the order as loaded
        const char* stored;
    } cases[] = {
        {1001, nullptr, -1, "1001|Mercy Hospital, Downtown||||999|True"},
        {1002, nullptr, -1, "1002|Greg House||||0|True"},
        {-1, "St. Luke's Medical Center, North", 2, "1003|St. Luke`s Medical Center, North||||999|True"},
        {-1, "Ann Lee", 1, "1004|Lee, Ann||||1|True"},
        {1001, "Grace Mercy", 0, "1001|Mercy, Grace||||0|True"},
    };
    modOPTIONS::optionLASTNAME_FIRST = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        winTABLE_RX_CONTACTS* editor = Open<winTABLE_RX_CONTACTS>(3, c.row, kProvider);
        if (c.order_row >= 0)
            editor->puORDER->setCurrentIndex(c.order_row);
        if (c.typed)
            Type(editor, 0, QString::fromUtf8(c.typed));
        editor->EXIT_WINDOW();
        EXPECT_TRUE(Stored(3).contains(QString::fromUtf8(c.stored))) << Stored(3).join(u'\n').toStdString();
    }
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

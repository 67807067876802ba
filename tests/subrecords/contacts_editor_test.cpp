/*
 * Tests the contacts sub-record editor in its two modes, emergency contact and healthcare
 * provider, over rows of ZREF_INFO_CONTACTS. Rows are seeded straight into the table with Contact.
 * The editor is opened with Open, taking the parent record, the row id (-1 for a new row) and the
 * mode. It is driven through its buttons, Type, or real key and mouse events. The outcome is read
 * back with Stored.
 */
#include "subrecords/subrecord_fixture.h"
#include "support/widgets/widget_snapshots.h"

#include "fields/controls/error_bubble.h"
#include "shell/core/modOPTIONS.h"
#include "subrecords/winTABLE_RX_CONTACTS.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <functional>

namespace {

// These values are passed as the mode, the third argument of Open.
enum Mode { kContact = 1, kProvider = 2 };

class ContactsEditor : public SubRecordTest
{
protected:
    // The values are spliced into quoted SQL, so callers pass text without apostrophes. Both
    // phones are always stored empty.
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

    // Each row reads "id|name|phone_1|phone_2|relation|rec_order|is_doctor" for one parent,
    // ordered by id. Empty phones show as adjacent bars.
    QStringList Stored(int parent)
    {
        return Rows(QStringLiteral("SELECT id,name,phone_1,phone_2,relation,rec_order,is_doctor FROM ZREF_INFO_CONTACTS "
                                   "WHERE sub_id=%1 ORDER BY id")
                        .arg(parent));
    }
};

TEST_F(ContactsEditor, ModesSetTitlesOrderRowsAndTheRelationRow)
{
    // Contact mode offers five order rows and the relation popup, and hides lblHCP.
    winTABLE_RX_CONTACTS* contact = Open<winTABLE_RX_CONTACTS>(3, -1, kContact);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Add New Medical Emergency Contact"));
    EXPECT_EQ(contact->puORDER->count(), 5);
    EXPECT_TRUE(contact->puRELATION->isVisible());
    EXPECT_FALSE(contact->lblHCP->isVisible());
    contact->pbCANCEL_Action();

    // Provider mode hides the relation popup, names order row 2 "Hospital" and places lblHCP at
    // x=160. The contact editor was cancelled first, so this Open starts fresh.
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
    // A name of blanks only still leaves OK disabled. Update_buttons is called by hand after each
    // Type to refresh the button.
    Type(editor, 0, QStringLiteral("   "));
    editor->Update_buttons();
    EXPECT_FALSE(editor->pbOK->isEnabled());
    Type(editor, 0, QStringLiteral(" City Clinic "));
    editor->Update_buttons();
    EXPECT_TRUE(editor->pbOK->isEnabled());
    // Order row 2, "Hospital", is stored as rec_order 999. The provider mode stores is_doctor as
    // True.
    editor->puORDER->setCurrentIndex(2);
    editor->EXIT_WINDOW();
    const QStringList rows = Stored(3);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows.first().startsWith(QStringLiteral("1001|"))) << rows.first().toStdString();
    EXPECT_TRUE(rows.first().endsWith(QStringLiteral("||||999|True"))) << rows.first().toStdString();
    // The new row takes id 1001 in the empty table, and that id is also left in
    // Module1::Record_ID[1].
    EXPECT_EQ(Module1::Record_ID[1], 1001);
}

TEST_F(ContactsEditor, EditShowsAndRewritesTheStoredRelationAndOrder)
{
    Contact(1001, 3, "Ann Smith", "Aunt", 2, "False");
    winTABLE_RX_CONTACTS* editor = Open<winTABLE_RX_CONTACTS>(3, 1001, kContact);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Edit Medical Emergency Contact"));
    EXPECT_EQ(editor->puRELATION->currentText(), QStringLiteral("Aunt"));
    // Stored rec_order 2 shows as "3rd".
    EXPECT_EQ(editor->puORDER->currentText(), QStringLiteral("3rd"));
    // The row is changed behind the open editor. EXIT_WINDOW writes back what the editor loaded,
    // so Aunt and 2 return.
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
    // "Neighbour" and rec_order 7 match no popup row, yet they are shown and written back
    // unchanged.
    EXPECT_EQ(editor->puRELATION->currentText(), QStringLiteral("Neighbour"));
    editor->EXIT_WINDOW();
    editor = Open<winTABLE_RX_CONTACTS>(3, 1002, kProvider);
    // In provider mode, rec_order 999 loads as "Hospital".
    EXPECT_EQ(editor->puORDER->currentText(), QStringLiteral("Hospital"));
    editor->EXIT_WINDOW();
    EXPECT_EQ(Stored(3), (QStringList{QStringLiteral("1001|Ann Smith|||Neighbour|7|False"),
                                      QStringLiteral("1002|Lee Park||||999|True")}));
}

// A hospital's name is kept as typed, loaded or new, whatever the name
// order; a person's typed name is still put in that order, and a name left
// untouched stays as stored. The name is typed and left with Tab as a user
// does, and the order may be chosen before or after it, or both.
TEST_F(ContactsEditor, AHospitalKeepsItsNameAsTypedAndAPersonTakesTheNameOrder)
{
    Contact(1001, 3, "Mercy Hospital, Downtown", "", 999, "True");
    Contact(1002, 3, "Greg House", "", 0, "True");
    const struct
    {
        int row;
        const char* typed;   // nothing: the name as loaded
        int order_before;    // -1: the order as loaded (or as the name left it)
        int order_after;
        const char* stored;
    } cases[] = {
        {1001, nullptr, -1, -1, "1001|Mercy Hospital, Downtown||||999|True"},
        {1002, nullptr, -1, -1, "1002|Greg House||||0|True"},
        {-1, "St. Luke's Medical Center, North", 2, -1, "1003|St. Luke`s Medical Center, North||||999|True"},
        {-1, "St. Luke's Medical Center, North", -1, 2, "1004|St. Luke`s Medical Center, North||||999|True"},
        {-1, "mercy general, north", -1, 2, "1005|Mercy General, North||||999|True"},
        {-1, "Ann Lee", 1, -1, "1006|Lee, Ann||||1|True"},
        {-1, "ann lee", 2, 1, "1007|Lee, Ann||||1|True"},
        {-1, "Ann Lee", -1, 1, "1008|Lee, Ann||||1|True"},
        {1001, "Grace Mercy", 0, -1, "1001|Mercy, Grace||||0|True"},
        {1002, "general hospital", -1, 2, "1002|General Hospital||||999|True"},
    };
    // With optionLASTNAME_FIRST, a typed person's name "Ann Lee" is stored as "Lee, Ann". With
    // optionSELECTALL set, typing into a loaded row replaces its name, as the 1001 and 1002 cases
    // expect.
    modOPTIONS::optionLASTNAME_FIRST = true;
    modOPTIONS::optionSELECTALL = true;
    // New rows take ids 1003 to 1008 in case order, so the cases must run in sequence.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        winTABLE_RX_CONTACTS* editor = Open<winTABLE_RX_CONTACTS>(3, c.row, kProvider);
        editor->activateWindow();
        // The window must be active for the focus and key events to reach the fields; the name is
        // handled when Tab leaves it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
        if (c.order_before >= 0)
            editor->puORDER->setCurrentIndex(c.order_before);
        if (c.typed) {
            editor->Field(0)->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(editor->Field(0), QString::fromUtf8(c.typed));
            QTest::keyClick(editor->Field(0), Qt::Key_Tab);
            // The focus reaching Field(1), the first phone, shows that the name was accepted.
            ASSERT_EQ(QApplication::focusWidget(), editor->Field(1));
        }
        if (c.order_after >= 0)
            editor->puORDER->setCurrentIndex(c.order_after);
        // OK is clicked as a user would, rather than calling EXIT_WINDOW.
        QTest::mouseClick(editor->pbOK, Qt::LeftButton);
        // contains is used because Stored(3) gathers the rows of every earlier case.
        EXPECT_TRUE(Stored(3).contains(QString::fromUtf8(c.stored))) << Stored(3).join(u'\n').toStdString();
    }
}

TEST_F(ContactsEditor, CancelWritesNothingWhateverWasTyped)
{
    Contact(1001, 3, "Ann Smith", "Aunt", 2, "False");
    winTABLE_RX_CONTACTS* editor = Open<winTABLE_RX_CONTACTS>(3, 1001, kContact);
    Type(editor, 0, QStringLiteral("Someone Else"));
    editor->pbCANCEL_Action();
    // Cancel sets User_Cancel and writes nothing, even after typing.
    EXPECT_TRUE(modDATABASE::User_Cancel);
    EXPECT_EQ(Stored(3), QStringList{QStringLiteral("1001|Ann Smith|||Aunt|2|False")});
}

// Another record's row is never written or deleted from this record.
TEST_F(ContactsEditor, RowsOfAnotherRecordAreNeverTouched)
{
    Contact(1001, 4, "Other Person", "Aunt", 2, "False");
    // Row 1001 belongs to parent 4 but is opened under parent 3.
    winTABLE_RX_CONTACTS* editor = Open<winTABLE_RX_CONTACTS>(3, 1001, kContact);
    Type(editor, 0, QStringLiteral("Overwritten"));
    editor->EXIT_WINDOW();
    // A delete under the wrong parent leaves the row in place; only the matching parent removes
    // it.
    SubRecords::Delete_Row(QStringLiteral("ZREF_INFO_CONTACTS"), 1001, 3);
    EXPECT_EQ(Stored(4), QStringList{QStringLiteral("1001|Other Person|||Aunt|2|False")});

    EXPECT_TRUE(SubRecords::Delete_Row(QStringLiteral("ZREF_INFO_CONTACTS"), 1001, 4));
    EXPECT_TRUE(Stored(4).isEmpty());
}

} // namespace

// A refused phone number keeps the focus once; left again, it lets the focus
// go and its bubble goes with it, never standing over the field that now
// holds the focus. Coming back to the refused number shows the bubble again.
TEST_F(ContactsEditor, TheBubbleNeverCoversTheFieldThatHoldsTheFocus)
{
    winTABLE_RX_CONTACTS* editor = Open<winTABLE_RX_CONTACTS>(3, -1, kProvider);
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    const ErrorBubble& bubble = ErrorBubble::Of(*editor);
    myTextField* phone_1 = editor->Field(1);
    myTextField* phone_2 = editor->Field(2);
    // place gives a widget's rectangle in the editor's coordinates, the frame the bubble's
    // geometry is compared against.
    const auto place = [editor](const QWidget* widget) {
        return QRect(widget->mapTo(editor, QPoint(0, 0)), widget->size());
    };
    const struct
    {
        const char* what;
        std::function<void()> act;
        myTextField* focus;
        bool shown;
    } steps[] = {
        {"refused and left with Tab", [&] {
             phone_1->setFocus(Qt::TabFocusReason);
             // "555.1234" is refused as a phone number, so the first Tab keeps the focus on
             // phone_1 and shows the bubble.
             QTest::keyClicks(phone_1, QStringLiteral("555.1234"));
             QTest::keyClick(phone_1, Qt::Key_Tab);
         }, phone_1, true},
        {"left again with Tab", [&] { QTest::keyClick(phone_1, Qt::Key_Tab); }, phone_2, false},
        {"clicked again", [&] { QTest::mouseClick(phone_1, Qt::LeftButton); }, phone_1, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        // Queued focus and bubble updates have to run before the checks.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), step.focus);
        EXPECT_EQ(bubble.isVisible(), step.shown);
        if (!bubble.isVisible())
            continue;
        EXPECT_EQ(bubble.Message(), QStringLiteral("Invalid Phone Number format"));
        // The shown bubble sits 4 pixels below phone_1 and never overlaps the widget holding the
        // focus.
        EXPECT_FALSE(bubble.geometry().intersects(place(QApplication::focusWidget())));
        EXPECT_EQ(bubble.y(), place(phone_1).bottom() + 4);
        Snapshot(*editor, QStringLiteral("contacts_editor_refused_phone"));
    }
    editor->pbCANCEL_Action();
}

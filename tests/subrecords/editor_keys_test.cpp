/*
 * Drives each subrecord editor with real key events and checks what it writes. The first test
 * types into every visible field, moves on with Tab, Return or keypad Enter in turn, then walks
 * the buttons forward with Tab and back with Shift-Tab, saves with Return and counts the row
 * written. The second test pastes a long clipboard text into an editor field and into an
 * entry-page field. Editors come from the fixture's Open with a parent id, -1 for a new row and,
 * for the shared editors, a mode. Each case ends with its editor saved or cancelled.
 */
#include "subrecords/subrecord_fixture.h"

#include "subrecords/winTABLE_401K.h"
#include "subrecords/winTABLE_RX.h"
#include "subrecords/winTABLE_RX_CONTACTS.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QTest>
#include <functional>
#include <vector>

namespace {

using EditorKeys = SubRecordTest;

// One editor filled from the keyboard alone.
struct Keyboard_Fill
{
    const char* what;
    // Opens the editor on a new row (-1), so each case starts from empty fields.
    std::function<SubRecordEditor*()> open;
    std::vector<const char*> typed;   // into each field shown, in index order
    std::vector<const char*> shown;   // what each field then shows
    QString rows;        // counts the rows that the save wrote
};

// Read again after every key, since each key can move the focus.
QWidget* Focused()
{
    return QApplication::focusWidget();
}

} // namespace

// The keyboard order is the fields in index order, then Save, then Cancel
// (then the contacts editor's popups); Tab, Return and Enter in a field move
// on within the editor, Shift-Tab goes back, and the main window's focus
// stays where it was. Return on Save saves.
TEST_F(EditorKeys, EveryEditorIsFilledAndSavedFromTheKeyboard)
{
    // The expected texts below assume date format 0 and the last-name-first option off;
    // '1/5/2020', for example, must come back as '01/05/2020'.
    modOPTIONS::optionDATEFMT = 0;
    modOPTIONS::optionLASTNAME_FIRST = false;
    const Keyboard_Fill editors[] = {
        {"medication", [this] { return Open<winTABLE_RX>(3, -1); },
         {"Aspirin", "5mg", "daily", "1/5/2020", "2/6/2021"},
         {"Aspirin", "5mg", "daily", "01/05/2020", "02/06/2021"},
         QStringLiteral("SELECT count(*) FROM ZREF_INFO_RX WHERE sub_id=3 AND description='Aspirin'")},
        {"condition", [this] { return Open<winTABLE_RX_CONDITION>(3, -1, 3); },
         {"Asthma", "3/4/2019"},
         {"Asthma", "03/04/2019"},
         QStringLiteral("SELECT count(*) FROM ZREF_INFO_MED_CONDITIONS WHERE sub_id=3 AND description='Asthma'")},
        {"allergy", [this] { return Open<winTABLE_RX_CONDITION>(3, -1, 4); },
         {"Penicillin"},
         {"Penicillin"},
         QStringLiteral("SELECT count(*) FROM ZREF_INFO_MED_CONDITIONS WHERE sub_id=3 AND description='Penicillin'")},
        {"contact", [this] { return Open<winTABLE_RX_CONTACTS>(3, -1, 1); },
         {"Ann Lee", "555 1234", "555 9876"},
         {"Ann Lee", "555-1234", "555-9876"},
         QStringLiteral("SELECT count(*) FROM ZREF_INFO_CONTACTS WHERE sub_id=3 AND phone_2='555-9876'")},
        {"stock", [this] { return Open<winTABLE_401K>(7, -1); },
         {"1/5/2020", "10", "12.50"},
         {"01/05/2020", "10", "$12.50"},
         QStringLiteral("SELECT count(*) FROM ZREF_INFO_401K WHERE sub_id=7")},
    };
    // Keypad Enter is sent with the keypad modifier, as the real key carries it. Field i is left
    // with moves[i % 3], so an editor with three or more fields tries all three keys.
    const Qt::Key moves[] = {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Enter};
    for (const Keyboard_Fill& fill : editors) {
        SCOPED_TRACE(fill.what);
        // Taken before the editor opens; it must not move while keys go to the editor.
        QWidget* main_focus = window->focusWidget();
        SubRecordEditor* editor = fill.open();
        editor->activateWindow();
        // Key clicks go to whatever has focus, so the editor must be the active window first.
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));

        QList<QWidget*> order;
        for (int i = 0; i < editor->Field_Count(); ++i)
            if (!editor->Field(i)->isHidden())
                order << editor->Field(i);
        const int fields = int(fill.typed.size());
        // Hidden fields, such as the allergy editor's date, are not in the keyboard order, so
        // typed holds one text per visible field.
        ASSERT_EQ(order.size(), fields);
        order << editor->pbOK << editor->pbCANCEL;
        if (auto* contacts = qobject_cast<winTABLE_RX_CONTACTS*>(editor))
            order << contacts->puRELATION << contacts->puORDER;

        // The editor opens with its first visible field focused.
        EXPECT_EQ(Focused(), order.first());
        for (int i = 0; i < fields; ++i) {
            QTest::keyClicks(Focused(), QString::fromLatin1(fill.typed.at(i)));
            QTest::keyClick(Focused(), moves[i % 3], moves[i % 3] == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            EXPECT_EQ(Focused(), order.at(i + 1)) << i;
            EXPECT_EQ(window->focusWidget(), main_focus) << i;
        }
        // Checked after all the moves, once each field has reformatted what was typed, e.g. '555
        // 1234' as '555-1234'.
        for (int i = 0; i < fields; ++i)
            EXPECT_EQ(qobject_cast<QLineEdit*>(order.at(i))->text(), QString::fromLatin1(fill.shown.at(i))) << i;
        // From Save, Tab walks the rest of the order. For a three-field editor the order is fields
        // 0 to 2, Save at 3 and Cancel at 4, so next runs over 4 alone; the contacts editor adds
        // its two popups at 5 and 6.
        for (qsizetype next = fields + 1; next < order.size(); ++next) {
            QTest::keyClick(Focused(), Qt::Key_Tab);
            EXPECT_EQ(Focused(), order.at(next)) << next;
        }
        // Shift-Tab walks back from the last-but-one entry to Save: back runs 5, 4, 3 in the
        // contacts editor and 3 alone in the stock editor.
        for (qsizetype back = order.size() - 2; back >= fields; --back) {
            QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(Focused(), order.at(back)) << back;
        }
        ASSERT_EQ(Focused(), editor->pbOK);
        QTest::keyClick(Focused(), Qt::Key_Return);
        EXPECT_FALSE(editor->isVisible());
        // Return on Save closes the editor and writes exactly one matching row.
        EXPECT_EQ(Rows(fill.rows), QStringList{QStringLiteral("1")});
    }
}

// A long text pasted with Ctrl-V is taken whole by every entry field, in an
// editor as on the entry page, never cut without a word.
TEST_F(EditorKeys, AFieldTakesALongPastedTextWhole)
{
    // 100,000 characters.
    const QString pasted = QStringLiteral("0123456789").repeated(10'000);
    const struct
    {
        const char* what;
        std::function<myTextField*()> field;
    } cases[] = {
        {"an editor's field", [this] { return Open<winTABLE_RX>(3, -1)->Field(1); }},
        {"a field of the entry page", [this] {
             Start_New(QStringLiteral("BANK_ACCOUNTS"));
             // Scans the entry page's text fields for the one bound to DESCRIPTION. The cast gives
             // the lambda a single return type, and a null result is caught by the ASSERT_NE
             // below.
             for (int i = 0; i < RecordEntryPage::kTextFields; ++i)
                 if (auto* field = control<myTextField>("inp_TEXT", i); field->DataField == QLatin1String("DESCRIPTION"))
                     return field;
             return static_cast<myTextField*>(nullptr);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        myTextField* field = c.field();
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(field->Can_Edit());
        // Cleared first, so that after the paste the field holds the pasted text alone.
        field->clear();
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->text().size(), pasted.size());
        // Compares the whole text, not only its length.
        EXPECT_TRUE(field->text() == pasted);
        // Only an editor's field has a SubRecordEditor as its window; the entry page's field
        // leaves the page as it is.
        if (auto* editor = qobject_cast<SubRecordEditor*>(field->window()))
            editor->pbCANCEL_Action();
        // Clears the record-changed flag after each case, so the next case starts from an
        // unchanged record.
        Module1::Set_Record_Changed(false);
    }
}

/*
 * Checks the medication editor and the shared condition/allergy editor against the rows they write
 * to ZREF_INFO_RX and ZREF_INFO_MED_CONDITIONS. Each test opens an editor through the fixture with
 * a parent id, a row id (-1 to add) and, for conditions, a mode. It types into fields by index,
 * then saves with EXIT_WINDOW or a key, or ends with pbCANCEL_Action, and reads the table back as
 * '|'-joined rows. Blank dates are stored as 19000101 for a start and 29991231 for a stop, and new
 * rows start at 1001. A parent of -1 makes the save store the main record first, through a
 * replaced saver.
 */
#include "subrecords/subrecord_fixture.h"

#include "fields/controls/RecordGate.h"
#include "fields/field_types.h"
#include "subrecords/winTABLE_RX.h"

#include "fields/controls/error_bubble.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <functional>

namespace {

// Passed as the third Open argument of the condition editor. The value picks the title, the label,
// whether the date field shows and the flag stored.
enum Medical_Mode { kCondition = 3, kAllergy = 4 };

class MedicalEditors : public SubRecordTest
{
protected:
    // Lists the columns in the order the expected strings use and the rows by id, so a new row's
    // id is checked too.
    QStringList Medications(int parent)
    {
        return Rows(QStringLiteral("SELECT id,description,dose,frequency,dt_started,dt_stopped FROM ZREF_INFO_RX "
                                   "WHERE sub_id=%1 ORDER BY id")
                        .arg(parent));
    }
    // Lists id, description, event date and the allergy flag, rows by id.
    QStringList Conditions(int parent)
    {
        return Rows(QStringLiteral("SELECT id,description,event_date,is_allergy FROM ZREF_INFO_MED_CONDITIONS "
                                   "WHERE sub_id=%1 ORDER BY id")
                        .arg(parent));
    }
};

TEST_F(MedicalEditors, AMedicationWithoutDatesIsStoredWithTheNoDateValues)
{
    winTABLE_RX* editor = Open<winTABLE_RX>(3, -1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Add New Medication"));
    // Surrounding blanks are trimmed and the apostrophe is stored as a backtick; reopened, the
    // field shows the apostrophe again.
    Type(editor, 0, QStringLiteral("  Aspirin's  "));
    editor->EXIT_WINDOW();
    // Dose and frequency stay empty, while both blank dates take their no-date values.
    EXPECT_EQ(Medications(3), QStringList{QStringLiteral("1001|Aspirin`s|||19000101|29991231")});

    editor = Open<winTABLE_RX>(3, 1001);
    EXPECT_EQ(editor->Field(0)->text(), QStringLiteral("Aspirin's"));
    // Dose, frequency and both dates open empty.
    for (int i = 1; i < 5; ++i)
        EXPECT_TRUE(editor->Field(i)->text().isEmpty()) << i;
    editor->pbCANCEL_Action();
}

// A lock that comes while an editor is open gives the window back the
// editor's title, and the editor's end gives back the page's.
TEST_F(MedicalEditors, UnlockingGivesBackTheOpenEditorsTitle)
{
    // Taken before the editor opens, so the test can check that the title returns once the editor
    // ends.
    const QString page_title = window->windowTitle();
    winTABLE_RX* editor = Open<winTABLE_RX>(3, -1);
    window->Door_CLOSE();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Program is Locked"));
    // Unlocking while the editor is open restores the editor's title, not the page's.
    window->Door_OPEN();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Add New Medication"));
    editor->pbCANCEL_Action();
    EXPECT_EQ(window->windowTitle(), page_title);
    // A lock and unlock after the editor has gone must not bring its title back.
    window->Door_CLOSE();
    window->Door_OPEN();
    EXPECT_EQ(window->windowTitle(), page_title);
}

TEST_F(MedicalEditors, AnEditWritesOnlyChangedFieldsAndClearsToTheNoDateValue)
{
    // The start holds 29991231, the stop's no-date value, and the stop holds a real day.
    Run(QStringLiteral("INSERT INTO ZREF_INFO_RX (ID,SUB_ID,DESCRIPTION,DOSE,FREQUENCY,DT_STARTED,DT_STOPPED) "
                       "VALUES(1200,3,'Old','5mg','daily','29991231','20240105')"));
    winTABLE_RX* editor = Open<winTABLE_RX>(3, 1200);
    EXPECT_TRUE(editor->Field(3)->text().isEmpty());    // either no-date value shows empty
    EXPECT_EQ(editor->Field(4)->text(), Module1::INPUT_TEXT(QStringLiteral("20240105"), FieldType::Date));
    // Clearing the stop and the dose marks them changed; description, frequency and start are left
    // alone.
    Type(editor, 4, QString());
    Type(editor, 1, QString());
    editor->EXIT_WINDOW();
    // The untouched start keeps 29991231, although it showed empty and a cleared start would store
    // 19000101. The cleared stop stores 29991231 and the cleared dose an empty text.
    EXPECT_EQ(Medications(3), QStringList{QStringLiteral("1200|Old||daily|29991231|29991231")});
}

TEST_F(MedicalEditors, AnInvalidDateKeepsTheEditorOpen)
{
    winTABLE_RX* editor = Open<winTABLE_RX>(3, -1);
    Type(editor, 0, QStringLiteral("Aspirin"));
    // Text in the start field that is no date makes the save refuse.
    Type(editor, 3, QStringLiteral("not a date"));
    editor->EXIT_WINDOW();
    EXPECT_TRUE(editor->isVisible());
    // Nothing is written, not even the valid name.
    EXPECT_TRUE(Medications(3).isEmpty());
    editor->pbCANCEL_Action();
}

// An invalid date, refused at Save or on Tab, is shown by the bubble of the
// window the field is in, just under the field.
TEST_F(MedicalEditors, TheErrorBubbleShowsUnderTheFieldInItsOwnWindow)
{
    struct Case
    {
        const char* what;
        std::function<myTextField*()> date_field;
        std::function<void(myTextField*)> refuse;
    };
    // A QPointer turns null if the editor is destroyed, so the check after each case stays valid
    // however the cancel ends the editor.
    QPointer<winTABLE_RX> editor;
    const Case cases[] = {
        {"a medication refused at Save",
         [&] {
             editor = Open<winTABLE_RX>(3, -1);
             Type(editor, 0, QStringLiteral("Aspirin"));
             return editor->Field(3);
         },
         [&](myTextField*) { QTest::mouseClick(editor->pbOK, Qt::LeftButton); }},
        {"a passport left with Tab",
         [&] {
             // Starts a new passport record on the main window and finds its issue-date field by
             // its data field name.
             Start_New(QStringLiteral("ZDOC_PASSPORT"));
             for (int i = 0; i < RecordEntryPage::kTextFields; ++i) {
                 auto* field = control<myTextField>("inp_TEXT", i);
                 if (field->DataField == QLatin1String("DATE_ISSUE"))
                     return field;
             }
             return static_cast<myTextField*>(nullptr);
         },
         [](myTextField* field) { QTest::keyClick(field, Qt::Key_Tab); }},
    };
    // The main window must be shown so the second case can make it active.
    window->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        myTextField* field = c.date_field();
        ASSERT_NE(field, nullptr);
        QWidget* own_window = field->window();
        // The field's own window is made active, so focus and keys reach the field.
        own_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(own_window));
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("notadate"));
        c.refuse(field);
        // Runs queued events, so anything the refusal posted has taken effect before the bubbles
        // are looked for.
        QCoreApplication::sendPostedEvents();

        QList<ErrorBubble*> shown;
        // Collects every visible bubble in the application. Exactly one may show, and it must
        // belong to the field's window rather than another.
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* bubble = qobject_cast<ErrorBubble*>(widget); bubble && bubble->isVisible())
                shown << bubble;
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0]->window(), own_window);
        // The bubble's top-left sits 3 pixels right of the field's left edge and 3 pixels below
        // its bottom; for a field 24 pixels high, that is (3, 27) from the field's corner.
        EXPECT_EQ(shown[0]->mapTo(own_window, QPoint(0, 0)), field->mapTo(own_window, QPoint(3, field->height() + 3)));
        // The refused field keeps the focus.
        EXPECT_EQ(QApplication::focusWidget(), field);
        field->clear();
        EXPECT_FALSE(shown[0]->isVisible()) << "an edit hides the bubble";
        // Only the medication case opens an editor; the visibility check skips it once it has been
        // cancelled.
        if (editor && editor->isVisible())
            editor->pbCANCEL_Action();
        Module1::Set_Record_Changed(false);
    }
    // Neither refusal wrote a medication.
    EXPECT_TRUE(Medications(3).isEmpty());
}

TEST_F(MedicalEditors, AllergiesAndConditionsKeepTheirFlag)
{
    winTABLE_RX_CONDITION* allergy = Open<winTABLE_RX_CONDITION>(3, -1, kAllergy);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Add New Allergy"));
    EXPECT_EQ(allergy->Field_Label(0)->text(), QStringLiteral("Allergy"));
    // The allergy editor hides the date field, so an allergy is stored with 19000101.
    EXPECT_FALSE(allergy->Field(1)->isVisible());
    Type(allergy, 0, QStringLiteral("Penicillin"));
    allergy->EXIT_WINDOW();

    winTABLE_RX_CONDITION* condition = Open<winTABLE_RX_CONDITION>(3, -1, kCondition);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Add New Medical Condition"));
    EXPECT_TRUE(condition->Field(1)->isVisible());
    Type(condition, 0, QStringLiteral("Asthma"));
    // Stored as 20240302, as the expected row below shows.
    Type(condition, 1, QStringLiteral("03/02/2024"));
    condition->EXIT_WINDOW();

    // Opened in the other mode, the edit still leaves the flag alone.
    condition = Open<winTABLE_RX_CONDITION>(3, 1001, kCondition);
    Type(condition, 0, QStringLiteral("Penicillin G"));
    condition->EXIT_WINDOW();
    // The allergy keeps True and its no-date value, and the condition is stored with False.
    EXPECT_EQ(Conditions(3), (QStringList{QStringLiteral("1001|Penicillin G|19000101|True"),
                                          QStringLiteral("1002|Asthma|20240302|False")}));
}

TEST_F(MedicalEditors, OnlyTheNoStartValueShowsAsAnEmptyEventDate)
{
    Run(QStringLiteral("INSERT INTO ZREF_INFO_MED_CONDITIONS (ID,SUB_ID,DESCRIPTION,EVENT_DATE,IS_ALLERGY) "
                       "VALUES(1001,3,'A','29991231','False'),(1002,3,'B','19000101','False')"));
    winTABLE_RX_CONDITION* editor = Open<winTABLE_RX_CONDITION>(3, 1001, kCondition);
    // 29991231 as an event date shows as the date it is; only 19000101 shows empty, as checked
    // below.
    EXPECT_EQ(editor->Field(1)->text(), Module1::INPUT_TEXT(QStringLiteral("29991231"), FieldType::Date));
    editor->pbCANCEL_Action();
    editor = Open<winTABLE_RX_CONDITION>(3, 1002, kCondition);
    EXPECT_TRUE(editor->Field(1)->text().isEmpty());
    editor->pbCANCEL_Action();
}

TEST_F(MedicalEditors, ANewRecordIsStoredWithThePlaceholderBeforeItsFirstRow)
{
    auto* first = control<myTextField>("inp_TEXT", 0);
    first->clear();
    // Replaces the main record's saver for this test with one that hands out 12 as the new
    // record's id and reports success.
    Scoped_Seam<bool()> save(Record_Gate::Saver(), [] {
        Module1::Record_ID[0] = 12;
        return true;
    });
    // A parent of -1 means the main record is not stored yet, so the save goes through the saver
    // first.
    winTABLE_RX* editor = Open<winTABLE_RX>(-1, -1);
    Type(editor, 0, QStringLiteral("Aspirin"));
    editor->EXIT_WINDOW();
    // The main record's empty first field is given this placeholder before the record is stored.
    EXPECT_EQ(first->text(), QStringLiteral("<No Name Provided>"));
    // The medication is stored under the id the saver handed out.
    EXPECT_EQ(Medications(12).size(), 1);
}


TEST_F(MedicalEditors, ReturnOnSaveSavesAndOtherKeysDoNot)
{
    winTABLE_RX* editor = Open<winTABLE_RX>(3, -1);
    Type(editor, 0, QStringLiteral("Aspirin"));
    // Refreshes the buttons so Save is enabled once a name is in.
    editor->Update_buttons();
    // The key events go straight to Save rather than through focus, so only Save's handling of
    // each key is tested; a space does not save.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(editor->pbOK, &space);
    EXPECT_TRUE(Medications(3).isEmpty());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(editor->pbOK, &enter);
    EXPECT_EQ(Medications(3).size(), 1);
}

TEST_F(MedicalEditors, ABlankNameTakesTheFocusAndWritesNothing)
{
    winTABLE_RX* editor = Open<winTABLE_RX>(3, -1);
    // A name of blanks counts as no name.
    Type(editor, 0, QStringLiteral("   "));
    Type(editor, 1, QStringLiteral("5mg"));
    editor->Field(1)->setFocus();
    editor->EXIT_WINDOW();
    // The refused save moves the focus from the dose back to the name.
    EXPECT_EQ(editor->focusWidget(), editor->Field(0));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(Medications(3).isEmpty());
    editor->pbCANCEL_Action();
}

} // namespace

/*
 * Checks how the record entry page builds its controls. The named pools are fixed-size arrays
 * looked up by name and index through window->Controls(); the single controls are addressed with
 * index -1. The tests check each control's kind, size, design settings, parent and stacking order,
 * and check that the pools are made once and reused across panel changes. They also check the
 * page's role as the entry-page host, and the error bubble a failed field shows. Last, they emit
 * run-state events and check that field buttons and password masking follow them.
 */
#include "support/test_environment.h"
#include "support/widgets/main_window_test.h"
#include "support/widgets/main_window_controls.h"

#include "fields/controls/entry_page_host.h"
#include "fields/controls/myCANVAS.h"
#include "fields/controls/myTextArea.h"
#include "fields/controls/myTextField.h"
#include "fields/state_events.h"
#include "mainwindow/winMAIN.h"
#include "recordscreen/RecordEntryPage.h"
#include "recordscreen/SegmentedControl.h"
#include "shell/core/RuntimeException.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class EntryPage : public Main_Window_Test
{
protected:
    RecordEntryPage& page = window->Entry_Page();
};

// One pool: its name, its number of members, and the class name every member must inherit.
struct Pool
{
    // The name that Controls().Find and Pool_Size take.
    const char* name;
    int size;
    const char* kind;
};

// Every pool holds the most that one category's screen shows of its kind.
const Pool kPools[] = {
    {"inp_LABEL", 26, "QLabel"},        {"inp_TEXT", 26, "myTextField"},   {"inp_PU", 4, "QComboBox"},
    {"inp_NOTES", 2, "myTextArea"},     {"inp_ICON_BTN", 4, "QToolButton"}, {"btn_note", 5, "QToolButton"},
    {"btn_data", 3, "QToolButton"},
};

// The single controls of the page; the screen builder places most of them.
const std::vector<Control_Row> kSingles = {
    {"landing_zone", -1, "QLineEdit", {233, 251, 22, 22}, true},
    {"inp_NOTE_TOOLS", -1, "QGroupBox", Sized(-1, 26), true},
    {"inp_DATATOOLS", -1, "QGroupBox", Sized(-1, 26), true},
    {"inp_PHOTO", -1, "myCANVAS", kUnplaced, true},
    {"inp_RATE", -1, "myRATING", Sized(120, 24), true},
    {"inp_SEGCTRL", -1, "SegmentedControl", Sized(548, 24), true},
    {"inp_LISTBOX", -1, "QTableWidget", kUnplaced, true},
    {"inp_HEADER", -1, "ListBoxHeader", kUnplaced, true},
    {"inp_LOGO", -1, "Canvas", Sized(64, 64), true},
    {"canvasERROR", -1, "ErrorBubble", Sized(-1, 33), false},
};

} // namespace

TEST_F(EntryPage, EveryPoolHasItsSizeAndKindAndNoMemberBeyond)
{
    for (const Pool& pool : kPools) {
        SCOPED_TRACE(pool.name);
        const QString name = QString::fromLatin1(pool.name);
        EXPECT_EQ(window->Controls().Pool_Size(name), pool.size);
        for (int index = 0; index < pool.size; ++index)
            EXPECT_TRUE(window->Controls().Find(name, index)->inherits(pool.kind)) << index;
        // An index equal to the size is one past the last member. -2 is checked because -1 is the
        // index the single controls use in kSingles.
        EXPECT_THROW(window->Controls().Find(name, pool.size), RuntimeException);
        EXPECT_THROW(window->Controls().Find(name, -2), RuntimeException);
    }
}

TEST_F(EntryPage, SingleControlsHaveTheirKindSizeAndVisibility)
{
    for (const Control_Row& row : kSingles)
        Expect_Control(*window, row);
}

// The pools are made once: the page holds no other control of their kinds,
// and a member is the same control whatever page was shown in between.
TEST_F(EntryPage, ThePoolsAreCreatedOnceAndReused)
{
    // Counts equal the pool sizes, so no field, notes area or popup exists outside its pool.
    // Popups are counted among the page's direct children only.
    EXPECT_EQ(page.findChildren<myTextField*>().size(), 26);
    EXPECT_EQ(page.findChildren<myTextArea*>().size(), 2);
    EXPECT_EQ(page.findChildren<QComboBox*>(Qt::FindDirectChildrenOnly).size(), 4);
    myTextField* field = control<myTextField>("inp_TEXT", 12);
    // Switching PagePanel1 through panels 2, 0, 1 and back to 2 must hand back the same field each
    // time.
    for (int shown : {2, 0, 1, 2}) {
        control<QStackedWidget>("PagePanel1")->setCurrentIndex(shown);
        EXPECT_EQ(control<myTextField>("inp_TEXT", 12), field);
    }
    EXPECT_EQ(field->parentWidget(), &page);
}

TEST_F(EntryPage, PoolMembersStartWithTheirDesignSettings)
{
    // The 26 labels and 26 text fields share their indexes.
    for (int index = 0; index < 26; ++index) {
        SCOPED_TRACE(index);
        auto* label = control<QLabel>("inp_LABEL", index);
        EXPECT_EQ(label->text(), QStringLiteral("Untitled"));
        EXPECT_EQ(label->height(), 20);
        EXPECT_EQ(label->font().pixelSize(), 16);
        auto* field = control<myTextField>("inp_TEXT", index);
        // The window's opening gave the fields and popups the input font's height.
        EXPECT_EQ(field->height(), 24);
        EXPECT_EQ(field->font().pixelSize(), 16);
        EXPECT_EQ(field->echoMode(), QLineEdit::Normal);
        // No column is bound to a field until a screen is built.
        EXPECT_TRUE(field->DataField.isEmpty());
    }
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(control("inp_PU", index)->height(), 24);
        EXPECT_EQ(control<QComboBox>("inp_PU", index)->count(), 0);
    }
    for (int index = 0; index < 2; ++index) {
        auto* notes = control<myTextArea>("inp_NOTES", index);
        // Each notes area knows its own pool index, here 0 or 1.
        EXPECT_EQ(notes->LimitText, 4096);
        EXPECT_TRUE(notes->tabChangesFocus());
        EXPECT_EQ(notes->Index, index);
    }
}

// Places in their bar; the date-time stamp sits 2 pixels higher.
TEST_F(EntryPage, ToolButtonsStandInTheirBars)
{
    // Buttons 24 pixels wide, 24 apart from x = 2, so neighbours touch. The data bar uses the
    // first three of these places.
    const QPoint note_places[] = {{2, 2}, {26, 2}, {50, 2}, {74, 2}};
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(control("btn_note", index)->pos(), note_places[index]) << index;
    // Only y is checked for the fifth note button; its x is left open.
    EXPECT_EQ(control("btn_note", 4)->y(), 0);
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(control("btn_data", index)->pos(), note_places[index]) << index;
    for (const char* pool : {"btn_note", "btn_data", "inp_ICON_BTN"})
        for (int index = 0; index < window->Controls().Pool_Size(QString::fromLatin1(pool)); ++index) {
            EXPECT_EQ(control(pool, index)->size(), QSize(24, 24)) << pool << index;
            EXPECT_EQ(control(pool, index)->focusPolicy(), Qt::NoFocus) << pool << index;
        }
    // The tool buttons are children of their group boxes, so the positions above are relative to
    // each bar.
    EXPECT_EQ(control("btn_note", 0)->parentWidget(), control("inp_NOTE_TOOLS"));
    EXPECT_EQ(control("btn_data", 2)->parentWidget(), control("inp_DATATOOLS"));
}

TEST_F(EntryPage, TheSubRecordBlockStartsWithItsPlaceholders)
{
    auto* list = control<QTableWidget>("inp_LISTBOX");
    // Five columns and two rows of placeholder text until a screen fills the list.
    EXPECT_EQ(list->columnCount(), 5);
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->item(0, 0)->text(), QStringLiteral("med"));
    EXPECT_EQ(list->item(1, 4)->text(), QStringLiteral("Ended"));
    EXPECT_EQ(list->verticalHeader()->defaultSectionSize(), 24);
    auto* segments = control<SegmentedControl>("inp_SEGCTRL");
    ASSERT_EQ(segments->Count(), 2);
    EXPECT_EQ(segments->Title(0), QStringLiteral("One"));
    EXPECT_EQ(segments->Title(1), QStringLiteral("Two"));
}

// The focus sink lies beneath all; the error bubble, the second notes area
// and the rating above the fields.
TEST_F(EntryPage, ControlsLieInTheirOrderOfCreation)
{
    // Each control must lie directly or indirectly below the next. Only neighbouring pairs are
    // compared.
    const std::vector<QWidget*> bottom_to_top = {
        control("landing_zone"),   control("inp_PU", 3),         control("inp_PU", 0),     control("inp_TEXT", 0),
        control("inp_LABEL", 0),   control("inp_LABEL", 17),     control("inp_TEXT", 1),   control("inp_TEXT", 14),
        control("inp_LABEL", 18),  control("inp_TEXT", 20),      control("inp_NOTE_TOOLS"), control("inp_DATATOOLS"),
        control("inp_TEXT", 21),   control("inp_LABEL", 21),     control("inp_TEXT", 25),  control("inp_LABEL", 25),
        control("inp_PHOTO"),      control("inp_ICON_BTN", 0),   control("inp_ICON_BTN", 3), control("inp_NOTES", 0),
        control("inp_SEGCTRL"),    control("inp_LISTBOX"),       control("inp_HEADER"),    control("inp_LOGO"),
        control("canvasERROR"),    control("inp_NOTES", 1),      control("inp_RATE"),
    };
    for (size_t i = 1; i < bottom_to_top.size(); ++i)
        EXPECT_TRUE(Lies_Below(*bottom_to_top[i - 1], *bottom_to_top[i])) << bottom_to_top[i]->objectName().toStdString();
}

TEST_F(EntryPage, ThePageIsTheHostOfTheEntryControls)
{
    // entryPage() returns this same page. The host's inp_PHOTO is the pooled photo well.
    EXPECT_EQ(&entryPage(), &page);
    EXPECT_EQ(entryPage().inp_PHOTO(), control<myCANVAS>("inp_PHOTO"));
    // The landing zone takes the focus when no field should keep it.
    entryPage().Focus_Landing_Zone();
    EXPECT_EQ(window->focusWidget(), control("landing_zone"));
}

// A field that fails its check shows the bubble 3 pixels under itself.
TEST_F(EntryPage, AFailedFieldShowsTheBubbleUnderItselfUntilItIsHidden)
{
    // isVisible needs the window shown and the page's panel current, so both are set before the
    // field is checked.
    control<QStackedWidget>("PagePanel1")->setCurrentIndex(2);
    window->show();
    auto* field = control<myTextField>("inp_TEXT", 3);
    // The field is placed at a known spot so the bubble's position can be computed from it.
    field->setGeometry(200, 150, 180, 22);
    field->Can_Edit(true);
    field->field_type = FieldType::Date;
    // A date that cannot be, so Is_Valid fails and shows the bubble.
    field->setText(QStringLiteral("31/31/31"));
    EXPECT_FALSE(field->Is_Valid());

    QWidget* bubble = control("canvasERROR");
    EXPECT_TRUE(bubble->isVisible());
    // 3 pixels in from the field's left and 3 below its bottom: (200 + 3, 150 + 22 + 3) = (203,
    // 175).
    EXPECT_EQ(bubble->pos(), QPoint(203, 150 + 22 + 3));
    // The same height kSingles gives canvasERROR.
    EXPECT_EQ(bubble->height(), 33);
    // Hiding is asked with the field that showed the bubble.
    entryPage().Hide_Error_Bubble(*field);
    EXPECT_FALSE(bubble->isVisible());
}

TEST_F(EntryPage, FieldButtonsAndPasswordMaskingFollowTheRunState)
{
    Q_EMIT Module1::Events().Entry_Button_Enabled(3, false);
    // Only button 3 follows the event; button 2 keeps its state.
    EXPECT_FALSE(control("inp_ICON_BTN", 3)->isEnabled());
    EXPECT_TRUE(control("inp_ICON_BTN", 2)->isEnabled());
    Q_EMIT Module1::Events().Entry_Button_Enabled(3, true);
    EXPECT_TRUE(control("inp_ICON_BTN", 3)->isEnabled());
    // The e-mail and web buttons look at their own fields, none of which is
    // shown here, whatever a validator announces.
    Q_EMIT Module1::Events().Entry_Button_Enabled(0, true);
    Q_EMIT Module1::Events().Entry_Button_Enabled(1, true);
    // Neither button is enabled by the event, since no e-mail or web field is shown.
    EXPECT_FALSE(control("inp_ICON_BTN", 0)->isEnabled());
    EXPECT_FALSE(control("inp_ICON_BTN", 1)->isEnabled());

    // Only a field of type Password is masked: field 4 is set to that type, and field 5 is left as
    // it is.
    control<myTextField>("inp_TEXT", 4)->field_type = FieldType::Password;
    Q_EMIT Module1::Events().Password_Masking(true);
    EXPECT_EQ(control<myTextField>("inp_TEXT", 4)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(control<myTextField>("inp_TEXT", 5)->echoMode(), QLineEdit::Normal);
    Q_EMIT Module1::Events().Password_Masking(false);
    // Turning masking off brings the password field back to normal echo.
    EXPECT_EQ(control<myTextField>("inp_TEXT", 4)->echoMode(), QLineEdit::Normal);
}

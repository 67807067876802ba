/*
 * Drives myTextField through real key, mouse and focus events in a shown window and checks what it
 * rewrites, refuses and reports. The fixture puts the field and a plain QLineEdit in one window
 * and resets the global option flags and the record-changed state. It also owns a
 * RecordingMainWindow, whose members (bubble_shown, bubble, buttons, landings, lockdown_resets)
 * hold what the field asked of the main window. Each case calls load first, which puts the field
 * in edit mode, sets its type and column and clears both change flags and the recorded bubble.
 * Table-driven tests label every expectation with the row that produced it.
 */
#include "support/widgets/drawn_texts.h"
#include "support/widgets/widget_snapshots.h"
#include "support/widgets/recording_main_window.h"
#include "support/widgets/window_activation.h"

#include "fields/controls/error_bubble.h"
#include "fields/controls/myTextField.h"
#include "fields/run_state.h"
#include "shell/core/modOPTIONS.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Gives the width the main window's bubble is expected to take for a message: its advance in
// 14-pixel Helvetica plus 44 pixels, truncated to int. A message 150.6 pixels wide gives 194.
int bubbleWidth(const QString& message)
{
    QFont font(QStringLiteral("Helvetica"));
    font.setPixelSize(14);
    return int(QFontMetricsF(font).horizontalAdvance(message) + 44);
}

} // namespace

// The window is the parent of both controls, so they are deleted with it; the field is created
// first and so comes before the QLineEdit in the window's tab order.
struct EntryFieldTest : ::testing::Test
{
    // Runs before each test body and requires an active window, since every test here depends on
    // focus moving between the two controls.
    EntryFieldTest()
    {
        window.resize(1000, 300);
        field = new myTextField(&window);
        field->setGeometry(100, 50, 200, 22);
        other = new QLineEdit(&window);
        other->setGeometry(100, 150, 200, 22);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // These options are process-wide globals, so each test starts from date format 0,
        // select-all on and last-name-first off, whatever an earlier test left.
        modOPTIONS::optionDATEFMT = 0;
        modOPTIONS::optionSELECTALL = true;
        modOPTIONS::optionLASTNAME_FIRST = false;
        Module1::Set_Record_Changed(false);
    }
    // Record_Changed is global, so it is cleared again here and an edit in one test cannot show up
    // as a change in the next.
    ~EntryFieldTest() override { Module1::Set_Record_Changed(false); }

    // Empties an editable field the way a freshly loaded record leaves it.
    void load(FieldType::Code type, const QString& column, const QString& text = QString())
    {
        field->Can_Edit(true);
        field->field_type = type;
        field->DataField = column;
        field->setText(text);
        // Both change flags are cleared after setText, so later checks of Changed or
        // Record_Changed only see what happens after load.
        field->Changed = false;
        Module1::Set_Record_Changed(false);
        // Clears the recorded bubble so that a case only sees a bubble it raised itself.
        main_window.bubble_shown = false;
    }
    void focusField()
    {
        // TabFocusReason makes this count as moving into the field; processing events lets the
        // focus-in handling finish before the test types.
        field->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    // Declared before window, so it is built first and destroyed last, after the fields that
    // report to it.
    RecordingMainWindow main_window;
    QWidget window;
    myTextField* field;
    QLineEdit* other;
};

TEST_F(EntryFieldTest, TabValidatesAndRewritesByFieldType)
{
    struct Case
    {
        FieldType::Code type;
        const char* column;
        const char* typed;
        const char* shown;
        bool valid;
        const char* message;   // the bubble's text when it is fixed by the field
    };
    // Per row: type, column, typed text, text after Tab, verdict and an optional expected
    // ERROR_MESSAGE. The Text rows show that the column chooses the rewrite: STATE gives "ny" as
    // "NY", name and EMER_NAME capitalise each word (including after an apostrophe or hyphen),
    // NOTES keeps "john smith", and blanks in CITY stay as typed.
    const Case cases[] = {
        {FieldType::Text, "STATE", "ny", "NY", true, nullptr},
        {FieldType::Text, "name", "john smith", "John Smith", true, nullptr},
        {FieldType::Text, "COMPANY", "IBM", "IBM", true, nullptr},
        {FieldType::Text, "NAME", "O'Brien", "O'Brien", true, nullptr},
        {FieldType::Text, "EMER_NAME", "mary o'brien-smith", "Mary O'Brien-Smith", true, nullptr},
        {FieldType::Text, "NOTES", "john smith", "john smith", true, nullptr},
        {FieldType::Text, "CITY", "   ", "   ", true, nullptr},
        {FieldType::PersonName, "", "smith, john", "John Smith", true, nullptr},
        {FieldType::Telephone, "", "555 1234", "555-1234", true, nullptr},
        {FieldType::Telephone, "", "555.1234", "555.1234", false, nullptr},
        {FieldType::Date, "", "1/5/2010", "01/05/2010", true, nullptr},
        {FieldType::Date, "", "13/45/2020", "13/45/2020", false, "Invalid Date format"},
        {FieldType::Integer, "", "12.5", "12.5", false, nullptr},
        {FieldType::Email, "", "nobody", "nobody", false, nullptr},
        {FieldType::Email, "", "Ann@Example.com", "Ann@Example.com", true, nullptr},
        {FieldType::Time, "", "10:30AM", "10:30AM", true, nullptr},
        {FieldType::Time, "", "1430", "02:30pm", true, nullptr},
        {FieldType::Time, "", "25:00", "25:00", false, "Invalid Time format"},
        {FieldType::ZipCode, "", "123456789", "12345-6789", true, nullptr},
        {FieldType::Duration, "", "6000", "100:00", true, nullptr},
        {FieldType::Duration, "", "1.5", "1.5", false, "Invalid Duration"},
    };
    // One spy serves every row; it is cleared before each row's typing so that its count covers
    // only that row.
    QSignalSpy moved(field, &myTextField::MoveToNext);
    for (const Case& c : cases) {
        load(c.type, QString::fromLatin1(c.column));
        focusField();
        moved.clear();
        QTest::keyClicks(field, QString::fromLatin1(c.typed));
        QTest::keyClick(field, Qt::Key_Tab);
        // There is no SCOPED_TRACE here, so the type code and the typed text are streamed into
        // each expectation to name the failing row.
        const std::string what = std::to_string(c.type) + " " + c.typed;
        // On to the window's next control (an invalid field takes it back later).
        EXPECT_TRUE(other->hasFocus()) << what;
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown)) << what;
        EXPECT_EQ(main_window.bubble_shown, !c.valid) << what;
        // Tab validates, and so does leaving the field that Tab brings.
        EXPECT_EQ(moved.count(), c.valid ? 2 : 0) << what;
        // Is_Valid is called again after the focus has left, and its answer must match the verdict
        // the Tab produced.
        EXPECT_EQ(field->Is_Valid(), c.valid) << what;
        if (c.message) {
            EXPECT_EQ(Module1::ERROR_MESSAGE, QString::fromLatin1(c.message)) << what;
        }
        // Typing is an edit whatever the verdict.
        EXPECT_TRUE(field->Changed) << what;
        EXPECT_TRUE(Module1::Record_Changed) << what;
    }
}

TEST_F(EntryFieldTest, LeavingValidatesAndAnInvalidFieldTakesTheFocusBack)
{
    load(FieldType::Date, QString());
    focusField();
    QTest::keyClicks(field, QStringLiteral("someday"));
    // MouseFocusReason leaves the field without a Tab, so the check runs from the focus-out alone.
    other->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(main_window.bubble_shown);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->text(), QStringLiteral("someday"));
    // Records the look of the refused date with its bubble standing under it.
    Snapshot(window, QStringLiteral("entry_field_invalid_date"));

    // One more character hides the bubble; it goes in after the refused text.
    QTest::keyClick(field, Qt::Key_X);
    EXPECT_FALSE(main_window.bubble_shown);
    EXPECT_EQ(field->text(), QStringLiteral("somedayx"));

    // The date is set in code, not typed; leaving still rewrites "3/5/2024" with two-digit day and
    // month and lets the focus go.
    field->setText(QStringLiteral("3/5/2024"));
    other->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(field->text(), QStringLiteral("03/05/2024"));
    EXPECT_TRUE(other->hasFocus());
}

// Two fields that refuse their texts do not hand the focus to each other
// for ever: each takes it back once, and then it stays where it is.
TEST_F(EntryFieldTest, TwoRefusingFieldsLetTheFocusSettle)
{
    // The first field starts with a telephone text that has letters; the second, a ZipCode field,
    // gets a postcode that has letters and a space. Each is expected to refuse its text when it is
    // left.
    load(FieldType::Telephone, QString(), QStringLiteral("555-CALL"));
    auto* second = new myTextField(&window);
    second->setGeometry(100, 100, 200, 22);
    second->Can_Edit(true);
    second->field_type = FieldType::ZipCode;
    second->setText(QStringLiteral("SW1A 2AA"));
    second->show();
    focusField();
    // Moving the focus straight from one refused field to the other starts the exchange the test
    // has to see end.
    second->setFocus(Qt::MouseFocusReason);

    // The spy counts every focus change the application makes from here on, including the ones
    // each field makes to take the focus back.
    QSignalSpy moves(qApp, &QApplication::focusChanged);
    // Ten passes give the exchange room to finish; the count and holder after them are the
    // baseline.
    for (int turn = 0; turn < 10; ++turn)
        QApplication::processEvents();
    const qsizetype settled = moves.count();
    QWidget* holder = QApplication::focusWidget();
    // Ten more passes must add no focus change and must not change the holder.
    for (int turn = 0; turn < 10; ++turn)
        QApplication::processEvents();
    EXPECT_EQ(moves.count(), settled);
    EXPECT_EQ(QApplication::focusWidget(), holder);
    // Either field may end up with the focus; only its staying there is checked.
    EXPECT_TRUE(holder == field || holder == second);
}

// The one bubble of a window says the message of the refused field that
// holds the focus (or is taking it back) and stands by that field. A field
// left a second time lets the focus go and takes its bubble away; it shows
// again when the focus comes back to the refused text.
TEST_F(EntryFieldTest, TheBubbleStandsByTheFocusedRefusedFieldWithItsOwnMessage)
{
    load(FieldType::ZipCode, QStringLiteral("ZIP"));
    auto* email = new myTextField(&window);
    email->setGeometry(100, 100, 200, 22);
    email->Can_Edit(true);
    email->field_type = FieldType::Email;
    email->show();
    const QString zip_message = QStringLiteral("Invalid Zipcode format.");
    const QString email_message = QStringLiteral("Invalid Email Address");
    // Each step runs an action and then gives the expected focus holder, the field the bubble
    // stands by and the bubble's message.
    const struct
    {
        const char* what;
        std::function<void()> act;
        myTextField* focus;
        myTextField* bubble_by;   // nothing: no bubble
        QString message;
    } steps[] = {
        {"a refused postcode, then a click on the e-mail", [&] {
             focusField();
             QTest::keyClicks(field, QStringLiteral("K1A 0B2"));
             QTest::mouseClick(email, Qt::LeftButton);
         }, field, field, zip_message},
        {"a second click on the e-mail", [&] { QTest::mouseClick(email, Qt::LeftButton); }, email, nullptr, QString()},
        {"a refused address, then a click on the postcode", [&] {
             QTest::keyClicks(email, QStringLiteral("bad@@x"));
             QTest::mouseClick(field, Qt::LeftButton);
         }, email, email, email_message},
        {"a second click on the postcode", [&] { QTest::mouseClick(field, Qt::LeftButton); }, field, field, zip_message},
        {"an edit of the postcode", [&] { QTest::keyClick(field, Qt::Key_Backspace); }, field, nullptr, QString()},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), step.focus);
        EXPECT_EQ(main_window.bubble_shown, step.bubble_by != nullptr);
        // The position and message are only checked when a bubble is expected and shown, so a
        // missing bubble is not reported a second time.
        if (!step.bubble_by || !main_window.bubble_shown)
            continue;
        EXPECT_EQ(main_window.bubble_field, step.bubble_by);
        EXPECT_EQ(main_window.bubble_message, step.message);
        // geometry().bottom() is top + height - 1, so for the field at y 50 and 22 high the
        // bubble's top is 71 + 4 = 75.
        EXPECT_EQ(main_window.bubble.top(), step.bubble_by->geometry().bottom() + 4);
    }
}

// Off the entry page a field shows the bubble of its own window. That bubble
// paints the message of the field it stands by, whatever another field's
// check said last, and a hide asked by another field leaves it standing.
TEST_F(EntryFieldTest, TheWindowsBubblePaintsItsFieldsMessageAndOnlyThatFieldHidesIt)
{
    // With holds_fields off, the field shows the ErrorBubble of its own window instead of asking
    // the main window.
    main_window.holds_fields = false;
    load(FieldType::ZipCode, QStringLiteral("ZIP"));
    auto* email = new myTextField(&window);
    email->setGeometry(100, 100, 200, 22);
    email->Can_Edit(true);
    email->field_type = FieldType::Email;
    email->show();
    // The test keeps a reference to the window's one bubble and checks it directly after every
    // step.
    ErrorBubble& bubble = ErrorBubble::Of(window);
    const QString zip_message = QStringLiteral("Invalid Zipcode format.");
    const QString email_message = QStringLiteral("Invalid Email Address");
    const struct
    {
        const char* what;
        std::function<void()> act;
        myTextField* bubble_by;   // nothing: no bubble
        QString message;
    } steps[] = {
        {"a refused postcode, then a click on the e-mail", [&] {
             focusField();
             QTest::keyClicks(field, QStringLiteral("K1A 0B2"));
             QTest::mouseClick(email, Qt::LeftButton);
         }, field, zip_message},
        {"a second click on the e-mail", [&] { QTest::mouseClick(email, Qt::LeftButton); }, nullptr, QString()},
        {"a refused address, then a click on the postcode", [&] {
             QTest::keyClicks(email, QStringLiteral("bad@@x"));
             QTest::mouseClick(field, Qt::LeftButton);
         }, email, email_message},
        {"the postcode let go and checked again", [&] { EXPECT_FALSE(field->Is_Valid()); }, email, email_message},
        {"an edit of the address", [&] { QTest::keyClick(email, Qt::Key_Backspace); }, nullptr, QString()},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        QApplication::processEvents();
        // In this mode the main window must never be asked to show a bubble.
        EXPECT_FALSE(main_window.bubble_shown);
        EXPECT_EQ(bubble.isVisible(), step.bubble_by != nullptr);
        if (!step.bubble_by || !bubble.isVisible())
            continue;
        EXPECT_EQ(bubble.y(), step.bubble_by->geometry().bottom() + 4);
        EXPECT_EQ(bubble.Message(), step.message);
        // Drawn_Texts reads what the bubble actually painted, which must be its own field's
        // message and nothing else.
        EXPECT_EQ(Drawn_Texts(bubble), QStringList{step.message});
    }
}

TEST_F(EntryFieldTest, BubbleStandsUnderTheFieldInsideTheMainWindow)
{
    load(FieldType::Time, QString(), QStringLiteral("99:99"));
    EXPECT_FALSE(field->Is_Valid());
    const int w = bubbleWidth(QStringLiteral("Invalid Time format"));
    // Worked: left 100 + 3 = 103, top 50 + 22 + 3 = 75, width from bubbleWidth; the recorded
    // height is 0.
    EXPECT_EQ(main_window.bubble, QRect(100 + 3, 50 + 22 + 3, w, 0));

    // At x 900 a bubble starting at 903 would run past the 1000-pixel window, so its left edge is
    // expected at 1000 - w - 3 instead.
    field->move(900, 50);
    // load runs again so that bubble_shown is cleared and the invalid time is set a second time at
    // the new position.
    load(FieldType::Time, QString(), QStringLiteral("99:99"));
    EXPECT_FALSE(field->Is_Valid());
    EXPECT_EQ(main_window.bubble.left(), 1000 - w - 3);
}

TEST_F(EntryFieldTest, BubbleIsAsWideAsTheMessageItPaints)
{
    load(FieldType::Time, QString(), QStringLiteral("99:99"));
    ASSERT_FALSE(field->Is_Valid());
    // B is the width the field asked the main window for; here the bubble is drawn at that width
    // to check that the message fits inside it.
    const int B = main_window.bubble.width();

    QWidget page;
    page.resize(B + 40, 60);
    // The page is 40 pixels wider than the bubble, so nothing is clipped at its right edge.
    ErrorBubble bubble(&page);
    bubble.Show_At(*field, main_window.bubble_message, QPoint(10, 10), B);
    // Copies B by 33 pixels starting at the bubble's position (10, 10), so the pixel coordinates
    // below are relative to the bubble.
    const QImage look = Snapshot(page, QStringLiteral("entry_field_error_bubble")).copy(10, 10, B, 33);

    // The body and its frame end 4 pixels before the bubble's right edge;
    // the shadow, 2 pixels down and right of the body, ends at that edge.
    const QColor frame(243, 168, 148);
    const QColor shadow(51, 51, 51);
    // Column B - 5 is the body's last column; rows 1 to 29 must all be frame colour, which the row
    // number in the message pins down on failure.
    for (int y = 1; y < 30; ++y)
        ASSERT_EQ(look.pixelColor(B - 5, y), frame) << "row " << y;
    EXPECT_EQ(look.pixelColor(B - 4, 16), shadow);
    EXPECT_EQ(look.pixelColor(B - 1, 16), shadow);
    // Row 32, the copy's last, is the bottom shadow 2 pixels below the body.
    EXPECT_EQ(look.pixelColor(16, 32), shadow);

    // The message starts 35 pixels in and stays inside the frame.
    int first_ink = -1;
    // Scans from column 30, inside the frame, for the first column with a dark pixel (lightness
    // under 100) in rows 3 to 28; the 35 to 37 range allows for the glyph's side bearing and
    // anti-aliasing.
    for (int x = 30; x < B - 5 && first_ink < 0; ++x) {
        for (int y = 3; y < 29; ++y) {
            if (look.pixelColor(x, y).lightness() < 100) {
                first_ink = x;
                break;
            }
        }
    }
    EXPECT_GE(first_ink, 35);
    EXPECT_LE(first_ink, 37);
}

// Open must come from showing the window, not from construction, and a field hidden at that moment
// still gets it.
TEST(EntryFieldOpening, OpensOnceWithTheDefaultFontWhenItsWindowShows)
{
    QWidget window;
    auto* field = new myTextField(&window);
    auto* hidden = new myTextField(&window);
    hidden->hide();
    QStringList opened;
    for (myTextField* f : {field, hidden}) {
        // Each handler records its field's font family, with " bold" and " framed" appended when
        // they apply, at the moment Open fires.
        QObject::connect(f, &myTextField::Open, f, [f, &opened] {
            opened << f->font().family() + (f->font().bold() ? QStringLiteral(" bold") : QString())
                          + (f->hasFrame() ? QStringLiteral(" framed") : QString());
        });
    }
    EXPECT_TRUE(opened.isEmpty());
    window.show();
    // Two plain "System" entries: both fields opened once, neither bold nor framed.
    EXPECT_EQ(opened, QStringList(2, QStringLiteral("System")));
    // Hiding and showing the window again must not send Open a second time.
    window.hide();
    window.show();
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(EntryFieldTest, OwnRewriteDoesNotMarkTheRecordChanged)
{
    load(FieldType::Text, QStringLiteral("STATE"), QStringLiteral("ny"));
    QSignalSpy changes(field, &myTextField::myTextChange);
    focusField();
    // Return makes the field apply its column's rewrite without the focus leaving.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), QStringLiteral("NY"));
    // The rewrite of text that load set is not a user edit, so neither change flag rises, although
    // myTextChange still fires.
    EXPECT_FALSE(field->Changed);
    EXPECT_FALSE(Module1::Record_Changed);
    EXPECT_GE(changes.count(), 1);
}

TEST_F(EntryFieldTest, ReadOnlyFieldSwallowsEveryKeyAndPassesTheFocusOn)
{
    // load is not called here, so Can_Edit(true) never runs and the field keeps the mode it was
    // built with.
    field->field_type = FieldType::Date;
    field->setText(QStringLiteral("not a date"));
    QSignalSpy keys(field, &myTextField::KeyDown_Event);
    focusField();
    // focusField moving in counts as one landing on the main window.
    EXPECT_EQ(main_window.landings, 1);
    QTest::keyClicks(field, QStringLiteral("ab"));
    QTest::keyClick(field, Qt::Key_Tab);
    QTest::keyClick(field, Qt::Key_Enter);
    EXPECT_EQ(field->text(), QStringLiteral("not a date"));
    EXPECT_TRUE(field->hasFocus());
    // 'a', 'b', Tab and Enter each raise KeyDown_Event; none of them changes the text or moves the
    // focus.
    ASSERT_EQ(keys.count(), 4);
    EXPECT_EQ(keys.at(3).at(0).toString(), QString(QChar(3)));
    // A read-only field passes Is_Valid even though its text is not a date.
    EXPECT_TRUE(field->Is_Valid());
    EXPECT_FALSE(main_window.bubble_shown);
    EXPECT_FALSE(field->Changed);
    EXPECT_FALSE(Module1::Record_Changed);

    QTest::mouseClick(field, Qt::LeftButton);
    // A click on a read-only field asks the main window for one lockdown reset.
    EXPECT_EQ(main_window.lockdown_resets, 1);
}

TEST_F(EntryFieldTest, ReadOnlyLookComesOnlyWithAChangeOfMode)
{
    const QColor fresh = field->palette().color(QPalette::Base);
    field->Can_Edit(false);
    // Can_Edit(false) on a new field leaves the base colour alone; the grey only comes when the
    // mode goes from editable to read-only.
    EXPECT_EQ(field->palette().color(QPalette::Base), fresh);
    field->Can_Edit(true);
    EXPECT_EQ(field->palette().color(QPalette::Base), QColor(Qt::white));
    field->Can_Edit(false);
    EXPECT_EQ(field->palette().color(QPalette::Base), QColor(0xE8, 0xE8, 0xE8));
    Snapshot(*field, QStringLiteral("entry_field_read_only"));
}

TEST_F(EntryFieldTest, ValidationSwitchesTheEmailAndLinkButtons)
{
    // Each load clears the bubble, so every Is_Valid verdict is seen on its own; buttons[0]
    // follows e-mail validity and buttons[1] link validity.
    load(FieldType::Email, QString(), QStringLiteral("nobody"));
    EXPECT_FALSE(field->Is_Valid());
    EXPECT_FALSE(main_window.buttons[0]);
    load(FieldType::Email, QString(), QStringLiteral("ann@example.com"));
    EXPECT_TRUE(field->Is_Valid());
    EXPECT_TRUE(main_window.buttons[0]);
    load(FieldType::WebLink, QString(), QStringLiteral("just words"));
    EXPECT_FALSE(field->Is_Valid());
    EXPECT_FALSE(main_window.buttons[1]);
}

// Only moving into the field (a click, Tab, Shift-Tab, its label's shortcut)
// selects its text whole, or puts the caret at its end with the option off;
// the focus given back by a menu or another window finds the caret and the
// selection as the user left them.
TEST_F(EntryFieldTest, GainingTheFocusSelectsAllOrPutsTheCaretAtTheEnd)
{
    // The "&Name" mnemonic with the field as buddy makes Alt+N move the focus to the field.
    auto* label = new QLabel(QStringLiteral("&Name"), &window);
    label->setBuddy(field);
    label->setGeometry(10, 50, 80, 22);
    label->show();
    const struct
    {
        const char* what;
        bool moving_in;
        std::function<void()> act;
    } ways[] = {
        {"a click", true, [&] { QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, 10)); }},
        {"Tab", true, [&] { QTest::keyClick(other, Qt::Key_Tab); }},
        {"Shift-Tab", true, [&] { QTest::keyClick(other, Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"its label's shortcut", true, [&] { QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier); }},
        {"a menu opened over it and closed", false,
         [&] {
             QMenu menu(field);
             menu.addAction(QStringLiteral("Item"));
             // The timer fires once exec's event loop is running and closes the menu, so exec
             // returns without input.
             QTimer::singleShot(0, &menu, [&menu] { menu.close(); });
             menu.exec(field->mapToGlobal(QPoint(5, 5)));
         }},
        {"another window and back", false,
         [&] {
             QWidget away;
             away.show();
             // Showing and activating a second window takes the activation away from the test
             // window.
             Activate_Window(away);
         }},
    };
    // Every way is tried with the select-all option on and then off.
    for (const bool select_all : {true, false}) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(way.what) + (select_all ? ", select-all on" : ", select-all off"));
            modOPTIONS::optionSELECTALL = select_all;
            load(FieldType::Text, QString(), QStringLiteral("some words"));
            field->setFocus(Qt::MouseFocusReason);
            // Selects "wor" (3 characters from index 5) and leaves the caret at 8, the state a way
            // back must keep.
            field->setSelection(5, 3);
            // Only the ways that move into the field start with the focus on the other control.
            if (way.moving_in)
                other->setFocus(Qt::MouseFocusReason);
            way.act();
            // Back to the window; the offscreen platform also hands the
            // activation to a popup and takes it away with it, where a
            // desktop leaves it with the window.
            Activate_Window(window);
            ASSERT_TRUE(field->hasFocus());
            if (!way.moving_in) {
                EXPECT_EQ(field->selectedText(), QStringLiteral("wor"));
                // The menu and the other window hand the focus back, so the selection made before
                // them stays.
                EXPECT_EQ(field->cursorPosition(), 8);
            } else if (select_all) {
                EXPECT_EQ(field->selectedText(), QStringLiteral("some words"));
            } else {
                EXPECT_FALSE(field->hasSelectedText());
                // 10 is the length of "some words", so the caret sits at its end.
                EXPECT_EQ(field->cursorPosition(), 10);
            }
        }
    }
}

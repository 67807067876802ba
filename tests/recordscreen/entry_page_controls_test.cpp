/*
 * Drives the record entry page's controls as a user would, through the Entry_Page_Test fixture's
 * window, page and test database. It covers the context menus of fields and notes areas, edit
 * commands chosen by menu, and the note limit for typing and pasting. It also covers where the
 * caret stands when the focus comes back, location picking, the password check, the buttons beside
 * fields, the notes tools and the input font. Dialogs, the colour chooser, the photo viewer, URL
 * opening and menu display are replaced for one scope each through Scoped_Seam, so a test reads
 * what they were handed. Module1's record-changed flag is shared by every case, so loops clear it
 * between cases.
 */
#include "recordscreen/entry_page_fixture.h"
#include "support/widgets/dialog_script.h"
#include "support/widgets/event_loop_gaps.h"
#include "support/widgets/widget_snapshots.h"
#include "support/widgets/window_activation.h"

#include "fields/controls/error_bubble.h"
#include "fields/controls/myTextArea.h"
#include "fields/controls/myTextField.h"
#include "fields/run_state.h"
#include "fields/sql_literals.h"
#include "recordscreen/EntryPageControls.h"
#include "recordscreen/EntryPageDialogs.h"
#include "shell/DesktopServices.h"
#include "shell/MenuBar1.h"
#include "shell/core/modOPTIONS.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Adds finders for the page's buttons and for the text cursor of its notes areas.
class EntryControls : public Entry_Page_Test
{
protected:
    // As the icon test shows, button 0 mails, 1 opens the website, 2 shows the photo and 3
    // switches password masking.
    QToolButton* Icon_Button(int index) const { return control<QToolButton>("inp_ICON_BTN", index); }
    // As the tests use them, 0 is bold, 1 italic, 2 underline, 3 colour and 4 the stamp.
    QToolButton* Note_Button(int index) const { return control<QToolButton>("btn_note", index); }

    // Selects characters [from, to) of notes area index.
    void Select(int index, int from, int to) const
    {
        // The anchor goes to from and the position to to, so from == to leaves a bare caret with
        // no selection, which the no-selection test relies on.
        QTextCursor cursor(Notes(index)->document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        Notes(index)->setTextCursor(cursor);
    }

    // The format of character position of notes area index.
    QTextCharFormat Format_At(int index, int position) const
    {
        // A cursor's charFormat is that of the character before it, so the cursor stands one past
        // the character asked for; position 0 is the first character.
        QTextCursor cursor(Notes(index)->document());
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    }
};

// The edit items every field's and notes area's menu begins with, where "-" stands for a separator
// line in Menu_Script's listing.
const QStringList kEditLines = {QStringLiteral("Cu&t *"), QStringLiteral("&Copy *"), QStringLiteral("&Paste *"),
                                QStringLiteral("-"), QStringLiteral("Select &All")};

// Locations of the home inventory and the computers: blanks, NULL and
// repeats fall away; capitals sort before small letters.
void Store_Locations()
{
    // Two inventory rows share "Attic", one is blanks and one is NULL, so the list shows Attic
    // once and neither of the others. The backquote in "Bob`s shed" comes back as an apostrophe.
    // ASSERT_TRUE in this void helper ends only the helper, and the caller goes on after a failed
    // insert.
    for (const char* sql : {"INSERT INTO INVENTORY (ID, LOCATION) VALUES (11, 'Attic'), (12, 'garage'), (13, '  '), "
                            "(14, 'Attic'), (15, NULL)",
                            "INSERT INTO HARDWARE (ID, LOCATION) VALUES (21, 'Basement'), (22, 'Attic'), (23, 'R&D lab'), "
                            "(24, 'Bob`s shed')"})
        ASSERT_TRUE(modDATABASE::DB_Execute(QString::fromLatin1(sql)));
}

// "R&D lab" is listed as "R&&D lab" because a single & in a menu caption marks the shortcut
// letter; capitalised names come before "garage".
const QStringList kLocationLines = {QStringLiteral("-"),          QStringLiteral("Locations"),
                                    QStringLiteral("  Attic"),    QStringLiteral("  Basement"),
                                    QStringLiteral("  Bob's shed"), QStringLiteral("  R&&D lab"),
                                    QStringLiteral("  garage")};

// A field of a fresh record, the text set into it, whether locations are stored first, and the
// menu lines expected after the edit items.
struct Field_Menu
{
    const char* table;
    const char* column;
    QString text;
    bool locations_stored;
    QStringList extra_lines;   // after the edit items
};

// A password of blanks or none offers Check Password marked [off], although the same blanks still
// switch on the masking button in kButtonCases. INVENTORY and ZDOC_MARRIAGE locations both list
// the stored locations, and the HARDWARE case, with none stored, lists nothing.
const Field_Menu kFieldMenus[] = {
    {"BANK_ACCOUNTS", "DESCRIPTION", QStringLiteral("text"), true, {}},
    {"BANK_ACCOUNTS", "PASSWORD", QStringLiteral("s3cret"), true,
     {QStringLiteral("-"), QStringLiteral("Check Password")}},
    {"BANK_ACCOUNTS", "PASSWORD", QStringLiteral("   "), false,
     {QStringLiteral("-"), QStringLiteral("Check Password [off]")}},
    {"BANK_ACCOUNTS", "PASSWORD", QString(), false, {QStringLiteral("-"), QStringLiteral("Check Password [off]")}},
    {"INVENTORY", "LOCATION", QString(), true, kLocationLines},
    {"ZDOC_MARRIAGE", "LOCATION", QStringLiteral("Chapel"), true, kLocationLines},
    {"HARDWARE", "LOCATION", QString(), false, {}},
};

} // namespace

TEST_F(EntryControls, EachFieldKindHasItsContextMenu)
{
    for (const Field_Menu& c : kFieldMenus) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column + " <" + c.text.toStdString() + ">");
        // The record of the last case is gone with its table's rows: nothing to save.
        Module1::Set_Record_Changed(false);
        // Every case starts from four empty tables, so any list comes only from the rows
        // Store_Locations puts in.
        for (const char* table : {"INVENTORY", "HARDWARE", "BANK_ACCOUNTS", "ZDOC_MARRIAGE"})
            Run(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
        if (c.locations_stored)
            Store_Locations();
        Open_New(QString::fromLatin1(c.table));
        Field(QString::fromLatin1(c.column))->setText(c.text);

        // Made before the right click, so it is in place when the menu shows; one right click must
        // show exactly one menu.
        Menu_Script menu;
        Right_Click(*Field(QString::fromLatin1(c.column)));
        EXPECT_EQ(menu.shown, 1);
        EXPECT_EQ(menu.lines, kEditLines + c.extra_lines);
    }
    // No case, not even one with nothing listed, leaves a message.
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(EntryControls, AFailingLocationQueryLeavesTheListOutWithoutAMessage)
{
    Open_New(QStringLiteral("INVENTORY"));
    // HARDWARE is one of the two tables the locations come from, so the query behind the menu
    // fails from here on.
    Run(QStringLiteral("DROP TABLE HARDWARE"));
    Menu_Script menu;
    Right_Click(*Field(QStringLiteral("LOCATION")));
    EXPECT_EQ(menu.lines, kEditLines);
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(EntryControls, BothNotesAreasOfferTheEditItemsOnly)
{
    Open_New(QStringLiteral("RECIPES"));
    for (int index = 0; index < 2; ++index) {
        // Checked against the page, which is not shown here, so isVisible would not do.
        ASSERT_TRUE(Notes(index)->isVisibleTo(&page)) << index;
        Menu_Script menu;
        // The right click goes to the viewport, which takes a text area's mouse events in Qt's
        // scroll areas.
        Right_Click(*Notes(index)->viewport());
        EXPECT_EQ(menu.lines, kEditLines) << index;
    }
}

TEST_F(EntryControls, EditItemsRunOnTheControlThatOpenedTheMenu)
{
    Open_New(QStringLiteral("RECIPES"));
    Notes(0)->setPlainText(QStringLiteral("two words"));
    // Selects "words", characters 4 to 9 of "two words".
    Select(0, 4, 9);
    {
        // The script ends with its block, so the second right click meets the Paste script alone.
        Menu_Script menu(QStringLiteral("&Copy"));
        Right_Click(*Notes(0)->viewport());
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("words"));

    myTextField* title = Field(QStringLiteral("TITLE"));
    title->setText(QStringLiteral("Soup "));
    // end(false) moves the caret to the end without selecting, so the paste appends instead of
    // replacing.
    title->end(false);
    Menu_Script paste(QStringLiteral("&Paste"));
    Right_Click(*title);
    EXPECT_EQ(title->text(), QStringLiteral("Soup words"));
    EXPECT_TRUE(title->Changed);
}

// Chooses the item of the popup menu shown by a click on it, as the user does.
void Click_Shown_Item(const QString& caption)
{
    // The click goes to the menu's window at the centre of the item's rectangle, so the menu
    // triggers the item as on a real click. A missing menu ends the helper through ASSERT_TRUE; a
    // missing item is only recorded, and the test goes on.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu) << "no menu is shown";
    for (QAction* item : menu->actions()) {
        if (item->text() == caption) {
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(item).center());
            return;
        }
    }
    ADD_FAILURE() << "the menu shows no " << caption.toStdString();
}

// The two ways of choosing an edit command besides its key: the control's
// own menu, and the Edit menu of the window's menu bar, each chosen by clicks
// on the menus shown.
enum class Menu_Way { Context_Menu, Edit_Menu };

// For the field's own menu the Context_Menu seam is replaced for this call only. The click is
// queued with a zero timer on the menu, because menu.exec blocks in its own event loop and the
// timer fires inside it. For the Edit menu, the bar's EditMenu title is clicked in window
// coordinates mapped from the bar, and the item is picked from the popup it opens.
void Choose_Edit_Item(Menu_Way way, const QString& caption, QWidget& clicked, QMainWindow& window)
{
    if (way == Menu_Way::Context_Menu) {
        const Scoped_Seam<QAction*(QMenu&, const QPoint&)> shown(EntryPageDialogs::Context_Menu(), [caption](QMenu& menu, const QPoint& at) {
            QTimer::singleShot(0, &menu, [caption] { Click_Shown_Item(caption); });
            return menu.exec(at);
        });
        Right_Click(clicked);
        return;
    }
    QMenuBar* bar = window.menuBar();
    QAction* edit = MenuBar1::Item(QStringLiteral("EditMenu"));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, bar->mapTo(&window, bar->actionGeometry(edit).center()));
    Click_Shown_Item(caption);
}

void Paste_By(Menu_Way way, myTextArea& notes, QMainWindow& window)
{
    // Right-clicks the viewport, as a click on a notes area must.
    Choose_Edit_Item(way, QStringLiteral("&Paste"), *notes.viewport(), window);
}

// A paste goes in only where typing does: not while the note is loading,
// not while the area is read-only, and not past the text limit, where the
// area says why. The way of pasting makes no difference.
TEST_F(EntryControls, APasteGoesInOnlyWhereTypingWould)
{
    enum class State { Editable, Loading, Read_Only, At_Limit };
    struct Case
    {
        const char* what;
        State state;
        Menu_Way way;
    };
    const Case cases[] = {
        {"editable, the notes' menu", State::Editable, Menu_Way::Context_Menu},
        {"editable, Edit > Paste", State::Editable, Menu_Way::Edit_Menu},
        {"loading, the notes' menu", State::Loading, Menu_Way::Context_Menu},
        {"loading, Edit > Paste", State::Loading, Menu_Way::Edit_Menu},
        {"read-only, the notes' menu", State::Read_Only, Menu_Way::Context_Menu},
        {"read-only, Edit > Paste", State::Read_Only, Menu_Way::Edit_Menu},
        {"at the limit, the notes' menu", State::At_Limit, Menu_Way::Context_Menu},
        {"at the limit, Edit > Paste", State::At_Limit, Menu_Way::Edit_Menu},
    };
    // 40,000 lines of "x\n" plus "end" make 80,003 characters, stored at least kReadAsideFrom long
    // as asserted below, so record 1 opens with its area still loading.
    const QString long_note = QStringLiteral("x\n").repeated(40'000) + QStringLiteral("end");
    // Exactly kNotesLimit characters, so record 3 opens with its note full.
    const QString full_note(myTextArea::kNotesLimit, QLatin1Char('a'));
    // Records 1, 2 and 3 get the long note, "stored" and the full note in the form OUTPUT_NOTE
    // writes.
    Run(QStringLiteral("INSERT INTO CONTACTS (ID) VALUES(1), (2), (3)"));
    const QStringList stored = {Module1::OUTPUT_NOTE(long_note), Module1::OUTPUT_NOTE(QStringLiteral("stored")),
                                Module1::OUTPUT_NOTE(full_note)};
    for (int id = 1; id <= 3; ++id)
        ASSERT_TRUE(modDATABASE::DB_Execute_Bound(QStringLiteral("UPDATE CONTACTS SET NOTES=? WHERE ID=?"),
                                                  QStringList{stored[id - 1], QString::number(id)}));
    ASSERT_GE(stored[0].size(), myTextArea::kReadAsideFrom);
    // The window must be active for the menu bar clicks and for the focus checks below.
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* bubble = control<ErrorBubble>("canvasERROR");
    myTextArea* notes = Notes(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Loading opens record 1, At_Limit opens record 3, and the other states open record 2.
        Open(QStringLiteral("CONTACTS"), c.state == State::Loading ? 1 : c.state == State::At_Limit ? 3 : 2);
        ASSERT_EQ(notes->DataField, QStringLiteral("NOTES"));
        ASSERT_EQ(notes->Loading(), c.state == State::Loading);
        // Only Read_Only turns editing off; the loop's end turns it back on before the next case.
        notes->Can_Edit(c.state != State::Read_Only);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        notes->setFocus(Qt::MouseFocusReason);
        // A read-only area hands the focus on.
        ASSERT_EQ(QApplication::focusWidget() == notes, c.state != State::Read_Only);
        // The caret goes to the end, so an accepted paste appends.
        notes->moveCursor(QTextCursor::End);
        const QString before = notes->toPlainText();
        // Made anew in each case, since the clipboard takes ownership of the data it is given.
        auto* styled = new QMimeData;
        styled->setHtml(QStringLiteral("<b>Pasted</b> text"));
        styled->setText(QStringLiteral("Pasted text"));
        QGuiApplication::clipboard()->setMimeData(styled);

        Paste_By(c.way, *notes, *window);
        // Only the editable area takes the paste. Loading, read-only and full areas keep their
        // text, and only the full one shows the bubble.
        const bool pasted = c.state == State::Editable;
        EXPECT_EQ(notes->toPlainText(), pasted ? before + QStringLiteral("Pasted text") : before);
        EXPECT_EQ(notes->Changed, pasted);
        EXPECT_EQ(Module1::Record_Changed, pasted);
        EXPECT_EQ(bubble->isVisible(), c.state == State::At_Limit);
        if (c.state == State::At_Limit) {
            EXPECT_EQ(bubble->Message(), QStringLiteral("A note takes at most 4096 typed or pasted characters"));
        }

        // A note that was loading arrives as it was stored.
        const auto read_ended = [notes] { return !notes->Loading() && notes->findChildren<QThread*>().isEmpty(); };
        // Turns the event loop until the read has ended and its thread is gone, so no read runs on
        // into the next case's record.
        Event_Loop_Gaps(c.what).Run([](int) {}, read_ended);
        if (c.state == State::Loading) {
            EXPECT_EQ(notes->toPlainText(), long_note);
            EXPECT_FALSE(notes->Changed);
        }
        notes->Can_Edit(true);
        // Cleared so the next case opens its record unchanged.
        Module1::Set_Record_Changed(false);
    }
}

// A paste is measured by what it would put into the note, styled or plain,
// and one that does not fit is refused whole: nothing is cut off unseen, the
// selection it would replace stays, and the word says why until a key
// changes the text. The way of pasting makes no difference.
TEST_F(EntryControls, APasteThatDoesNotFitIsRefusedWhole)
{
    const QString line = QStringLiteral("a line of the note\n");
    // 220 lines of 19 characters make 4,180, past the 4,096 limit.
    const QString long_note = line.repeated(220);   // past the limit, as a stored note may be
    ASSERT_GT(long_note.size(), myTextArea::kNotesLimit);
    enum class Offered { Text, Html_Alone };
    struct Case
    {
        const char* what;
        int id;   // 1: no note yet, 2: the long note
        int select_line;   // -1: the cursor at the end
        Offered offered;
        QString clipboard;
        int pastes;
        QString kept;   // the note afterwards
        bool refused;
    };
    const QString three_thousand(3000, QLatin1Char('p'));
    // 2,048 lines of "x\r\n" are 6,144 characters on the clipboard but 4,096 in the note, exactly
    // the limit.
    const QString crlf_lines = QStringLiteral("x\r\n").repeated(myTextArea::kNotesLimit / 2);
    // Pasting 3,000 twice: the first paste fits, and the second would make 6,000 and is refused,
    // so 3,000 stay. Over an 18-character line of the long note, 11 pasted characters would still
    // leave 4,173, so they are refused.
    const Case cases[] = {
        {"5,000 characters into a new note", 1, -1, Offered::Text, QString(5000, QLatin1Char('p')), 1, QString(), true},
        {"3,000 characters twice", 1, -1, Offered::Text, three_thousand, 2, three_thousand, true},
        {"over a line of a note past the limit", 2, 1, Offered::Text, QStringLiteral("Pasted text"), 1, long_note, true},
        {"6,000 characters of HTML alone into a new note", 1, -1, Offered::Html_Alone,
         QStringLiteral("<b>%1</b>").arg(QString(6000, QLatin1Char('h'))), 1, QString(), true},
        {"22 characters of HTML alone into a note past the limit", 2, -1, Offered::Html_Alone,
         QStringLiteral("<i>22 characters pasted</i>"), 1, long_note, true},
        // Each line break is one character once in the note.
        {"lines ending in CR LF that fill the note exactly", 1, -1, Offered::Text, crlf_lines, 1,
         QStringLiteral("x\n").repeated(myTextArea::kNotesLimit / 2), false},
        {"HTML alone that fits", 1, -1, Offered::Html_Alone, QStringLiteral("<b>Pasted</b> text"), 1,
         QStringLiteral("Pasted text"), false},
    };
    Run(QStringLiteral("INSERT INTO CONTACTS (ID) VALUES(1), (2)"));
    ASSERT_TRUE(modDATABASE::DB_Execute_Bound(QStringLiteral("UPDATE CONTACTS SET NOTES=? WHERE ID=2"),
                                              QStringList{Module1::OUTPUT_NOTE(long_note)}));
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* bubble = control<ErrorBubble>("canvasERROR");
    myTextArea* notes = Notes(0);
    for (const Case& c : cases) {
        // Each case runs twice, once for each way of pasting.
        for (const Menu_Way way : {Menu_Way::Context_Menu, Menu_Way::Edit_Menu}) {
            SCOPED_TRACE(std::string(c.what) + (way == Menu_Way::Context_Menu ? ", the notes' menu" : ", Edit > Paste"));
            // Cleared before opening, so the record opens unchanged.
            Module1::Set_Record_Changed(false);
            Open(QStringLiteral("CONTACTS"), c.id);
            notes->Can_Edit(true);
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            notes->setFocus(Qt::MouseFocusReason);
            notes->moveCursor(QTextCursor::End);
            if (c.select_line >= 0)
                Select(0, int(line.size()) * c.select_line, int(line.size()) * (c.select_line + 1) - 1);
            // Kept to show that a refused paste leaves the selection as it was.
            const QString selected = notes->textCursor().selectedText();
            for (int paste = 0; paste < c.pastes; ++paste) {
                auto* offered = new QMimeData;
                if (c.offered == Offered::Text)
                    offered->setText(c.clipboard);
                else
                    offered->setHtml(c.clipboard);
                QGuiApplication::clipboard()->setMimeData(offered);
                Paste_By(way, *notes, *window);
            }
            // Lets the events queued by the pastes run before the checks.
            QApplication::processEvents();

            EXPECT_EQ(notes->toPlainText(), c.kept);
            EXPECT_EQ(notes->textCursor().selectedText(), selected);
            // Only what went in marks the record.
            EXPECT_EQ(notes->Changed, c.id == 1 && !c.kept.isEmpty());
            EXPECT_EQ(Module1::Record_Changed, notes->Changed);
            EXPECT_EQ(bubble->isVisible(), c.refused);
            // HTML that fits goes in styled, so its first character stays bold.
            if (c.offered == Offered::Html_Alone && !c.refused) {
                EXPECT_TRUE(Format_At(0, 0).font().bold());
            }
            if (!c.refused)
                continue;
            EXPECT_EQ(bubble->Message(), QStringLiteral("A note takes at most 4096 typed or pasted characters"));
            // A key that changes the text hides the word: K types into an empty note, and
            // Backspace shortens the long note or the 3,000.
            QTest::keyClick(notes, c.kept.isEmpty() ? Qt::Key_K : Qt::Key_Backspace);
            EXPECT_FALSE(bubble->isVisible());
        }
    }
}

// A command chosen from a menu acts where the user left the caret, and so
// does a key once the focus comes back from another window, a dialog or the
// field's own refusal: only moving into a field selects its text whole. List
// then stores the text as it reads.
TEST_F(EntryControls, TheFocusGivenBackFindsTheCaretWhereTheUserLeftIt)
{
    // Makes an act that chooses the caption through one of the two menu ways, with the field as
    // the control clicked.
    const auto menu = [this](Menu_Way way, const char* caption) {
        return [this, way, caption](myTextField& field) {
            Choose_Edit_Item(way, QString::fromLatin1(caption), field, *window);
        };
    };
    // A second top-level window takes the activation and gives it back before X is typed.
    const auto another_window = [this](myTextField& field) {
        QWidget away;
        away.show();
        Activate_Window(away);
        Activate_Window(*window);
        QTest::keyClicks(&field, QStringLiteral("X"));
    };
    // When_Shown activates the dialog and rejects it once it shows, so exec returns.
    const auto a_dialog = [this](myTextField& field) {
        QDialog dialog(window);
        When_Shown<QDialog>([](QDialog& shown) {
            Activate_Window(shown);
            shown.reject();
        });
        dialog.exec();
        Activate_Window(*window);
        QTest::keyClicks(&field, QStringLiteral("X"));
    };
    // Tab out of an unreadable date leaves the focus in the field. Backspace then turns
    // "2/3/20201" into "2/3/2020", which is stored as 20200203.
    const auto refused = [](myTextField& field) {
        QTest::keyClick(&field, Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_TRUE(field.hasFocus());
        QTest::keyClick(&field, Qt::Key_Backspace);
    };
    struct Case
    {
        const char* what;
        const char* column;
        const char* typed;   // after a click into the field and End
        int left;            // Left presses after that
        std::function<void(myTextField&)> act;
        const char* stored;
    };
    // "Editor Pro2" has 11 characters: four Left presses put the caret before "Pro2", giving
    // "Editor XPro2", and two put it between "r" and "o2". In "s3cret", one Left then Delete
    // removes the last "t", and three Lefts put "user1" after "s3c".
    const Case cases[] = {
        {"the field's menu, Paste", "DESCRIPTION", "", 0, menu(Menu_Way::Context_Menu, "&Paste"),
         "text:Editor Prouser1"},
        {"Edit > Paste", "DESCRIPTION", "", 0, menu(Menu_Way::Edit_Menu, "&Paste"), "text:Editor Prouser1"},
        {"Edit > Delete in the password", "PASSWORD", "", 1, menu(Menu_Way::Edit_Menu, "&Delete"), "text:s3cre"},
        {"the field's menu, Paste in the password", "PASSWORD", "", 3, menu(Menu_Way::Context_Menu, "&Paste"),
         "text:s3cuser1ret"},
        {"another window and back, then a key", "DESCRIPTION", "2", 4, another_window, "text:Editor XPro2"},
        {"a dialog cancelled, then a key", "DESCRIPTION", "2", 2, a_dialog, "text:Editor PrXo2"},
        {"a refused date taken back, then Backspace", "DT_PURCHASED", "2/3/20201", 0, refused, "text:20200203"},
    };
    Run(QStringLiteral("INSERT INTO SOFTWARE (ID) VALUES(1)"));
    window->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same stored record, with no purchase date.
        Run(QStringLiteral("UPDATE SOFTWARE SET DESCRIPTION='Editor Pro', USERNAME='user1', PASSWORD='s3cret', "
                           "DT_PURCHASED=NULL WHERE ID=1"));
        Open(QStringLiteral("SOFTWARE"), 1);
        Activate_Window(*window);
        myTextField* username = Field(QStringLiteral("USERNAME"));
        // Moving into USERNAME by a click selects its whole text, which Ctrl+C copies as what the
        // later pastes put in.
        QTest::mouseClick(username, Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_EQ(username->selectedText(), QStringLiteral("user1"));
        QTest::keyClick(username, Qt::Key_C, Qt::ControlModifier);
        ASSERT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("user1"));

        myTextField* field = Field(QString::fromLatin1(c.column));
        // Click, then End, so the caret stands at the text's end before typing and the Left
        // presses.
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClicks(field, QString::fromLatin1(c.typed));
        for (int left = 0; left < c.left; ++left)
            QTest::keyClick(field, Qt::Key_Left);
        c.act(*field);
        QApplication::processEvents();

        QTest::mouseClick(tool(Toolbar::PAGE), Qt::LeftButton);
        EXPECT_EQ(Stored(QStringLiteral("SOFTWARE"), QString::fromLatin1(c.column), 1), QString::fromLatin1(c.stored));
    }
    EXPECT_TRUE(messages.Texts().isEmpty());
}

// Typing into a full note is refused, and the bubble by the area says why
// until the text changes or the focus leaves. The bubble hides no other
// field: it lies under the area where nothing stands there (between the
// note's tools), and over the area's own lower edge where a field does (the
// recipe's directions under its ingredients, the dates under the directions).
TEST_F(EntryControls, TypingIntoAFullNoteIsRefusedWithAWord)
{
    struct Case
    {
        const char* table;
        int area;
        bool under;   // the bubble lies under the area, not over its lower edge
        const char* elsewhere;   // a field to move the focus to
        const char* snapshot;
    };
    const Case cases[] = {
        {"CONTACTS", 0, true, "COMPANY", "notes_typing_refused"},
        {"RECIPES", 1, false, "TITLE", "ingredients_typing_refused"},
        {"RECIPES", 0, false, "TITLE", "directions_typing_refused"},
    };
    Run(QStringLiteral("INSERT INTO CONTACTS (ID) VALUES(1)"));
    Run(QStringLiteral("INSERT INTO RECIPES (ID) VALUES(1)"));
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* bubble = control<ErrorBubble>("canvasERROR");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.snapshot);
        Open(QString::fromLatin1(c.table), 1);
        myTextArea* notes = Notes(c.area);
        ASSERT_TRUE(notes->isVisible());
        notes->Can_Edit(true);
        // Shows 10 characters past the limit as stored, so even one typed character is refused.
        notes->Show_Stored(Module1::OUTPUT_NOTE(QString(myTextArea::kNotesLimit + 10, QLatin1Char('a'))));
        notes->setFocus();
        notes->moveCursor(QTextCursor::End);
        QTest::keyClicks(notes, QStringLiteral("b"));
        EXPECT_EQ(notes->toPlainText(), QString(myTextArea::kNotesLimit + 10, QLatin1Char('a')));
        EXPECT_FALSE(notes->Changed);
        ASSERT_TRUE(bubble->isVisible());
        EXPECT_EQ(bubble->Message(), QStringLiteral("A note takes at most 4096 typed or pasted characters"));
        // The area's rectangle in page coordinates, the same coordinates the bubble's geometry is
        // compared in.
        const QRect area(notes->mapTo(&page, QPoint(0, 0)), notes->size());
        if (c.under)
            EXPECT_GT(bubble->y(), area.bottom());
        else
            EXPECT_TRUE(area.contains(bubble->geometry()));
        // Clear of every other field shown on the page, the note's tools included.
        std::vector<std::pair<QWidget*, std::string>> fields = {{control("inp_PHOTO"), "photo"}, {control("inp_RATE"), "rating"}};
        // Every control of each pool on the page, named with its index for the failure message;
        // hidden ones and the area itself are skipped below.
        const std::pair<const char*, int> pools[] = {
            {"inp_LABEL", RecordEntryPage::kLabels}, {"inp_TEXT", RecordEntryPage::kTextFields},
            {"inp_PU", RecordEntryPage::kPopups},    {"inp_NOTES", RecordEntryPage::kNotes},
            {"inp_ICON_BTN", RecordEntryPage::kFieldButtons}, {"btn_note", RecordEntryPage::kNoteTools}};
        for (const auto& [name, size] : pools)
            for (int index = 0; index < size; ++index)
                fields.emplace_back(control(name, index), name + std::to_string(index));
        for (const auto& [field, name] : fields) {
            if (field != notes && field->isVisible()) {
                EXPECT_FALSE(QRect(field->mapTo(&page, QPoint(0, 0)), field->size()).intersects(bubble->geometry())) << name;
            }
        }
        Snapshot(page, QString::fromLatin1(c.snapshot));

        // Eleven Backspaces take 4,106 characters to 4,095, one below the limit, and the text
        // change hides the word.
        for (int key = 0; key < 11; ++key)
            QTest::keyClick(notes, Qt::Key_Backspace);
        EXPECT_EQ(notes->toPlainText().size(), myTextArea::kNotesLimit - 1);
        EXPECT_FALSE(bubble->isVisible());
        // Now 4,096: at the limit but not past it, so typing is taken.
        QTest::keyClicks(notes, QStringLiteral("b"));
        EXPECT_TRUE(notes->toPlainText().endsWith(QStringLiteral("ab")));
        EXPECT_FALSE(bubble->isVisible());

        // One more character is refused again; then moving the focus to another field hides the
        // word.
        QTest::keyClicks(notes, QStringLiteral("c"));
        ASSERT_TRUE(bubble->isVisible());
        Field(QString::fromLatin1(c.elsewhere))->setFocus(Qt::TabFocusReason);
        EXPECT_FALSE(bubble->isVisible());
        // Cleared so the next case's Open meets an unchanged record.
        Module1::Set_Record_Changed(false);
    }
}

TEST_F(EntryControls, APickedLocationReplacesADifferentTextOnly)
{
    Store_Locations();
    // The stored text is lowercase "attic"; picking "Attic" leaves it as it is, so the comparison
    // ignores letter case and the record stays unchanged.
    Run(QStringLiteral("INSERT INTO ZDOC_MARRIAGE (ID, LOCATION) VALUES (1, 'attic')"));
    Open(QStringLiteral("ZDOC_MARRIAGE"), 1);
    myTextField* location = Field(QStringLiteral("LOCATION"));
    {
        Menu_Script same(QStringLiteral("Locations/Attic"));
        Right_Click(*location);
    }
    EXPECT_EQ(location->text(), QStringLiteral("attic"));
    EXPECT_FALSE(Module1::Record_Changed);
    EXPECT_FALSE(location->Changed);

    {
        // "&&" is how the menu lists "R&D lab"; the field takes the single "&".
        Menu_Script other(QStringLiteral("Locations/R&&D lab"));
        Right_Click(*location);
    }
    EXPECT_EQ(location->text(), QStringLiteral("R&D lab"));
    EXPECT_TRUE(Module1::Record_Changed);
    EXPECT_TRUE(location->Changed);

    // A stored location comes as it was typed, with its apostrophe.
    Menu_Script stored(QStringLiteral("Locations/Bob's shed"));
    Right_Click(*location);
    EXPECT_EQ(location->text(), QStringLiteral("Bob's shed"));
}

TEST_F(EntryControls, CheckPasswordHandsTheUntrimmedPasswordToTheStrengthCheck)
{
    int checks = 0;
    int setup = -1;
    QString answer;
    // Records how often the check runs, and the dialog's setup and answer as they stand when it is
    // called.
    Scoped_Seam<void()> check(EntryPageDialogs::Password_Check(), [&] {
        ++checks;
        setup = Module1::Dialog_Setup;
        answer = Module1::Dialog_Answer;
    });
    Open_New(QStringLiteral("BANK_ACCOUNTS"));
    Field(QStringLiteral("PASSWORD"))->setText(QStringLiteral(" pa ss "));
    // Cleared after the text is set, so any marking by the check itself would show.
    Module1::Set_Record_Changed(false);
    // Zeroed, so the 1 seen afterwards must come from the menu item.
    Module1::Dialog_Setup = 0;

    Menu_Script menu(EntryPageControls::kCheckPassword);
    Right_Click(*Field(QStringLiteral("PASSWORD")));
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(setup, 1);
    EXPECT_EQ(answer, QStringLiteral(" pa ss "));
    EXPECT_EQ(Field(QStringLiteral("PASSWORD"))->text(), QStringLiteral(" pa ss "));
    EXPECT_FALSE(Module1::Record_Changed);
}

namespace {

struct Button_Case
{
    const char* column;
    QString text;
    int button;
    bool enabled;
};

// An e-mail needs an address's form and a website a dotted name. A password of blanks still
// counts; only an empty one does not.
const Button_Case kButtonCases[] = {
    {"EMAIL", QStringLiteral("ann@bank.example"), 0, true},
    {"EMAIL", QStringLiteral("ann at bank"), 0, false},
    {"EMAIL", QString(), 0, false},
    {"WEBSITE", QStringLiteral("www.bank.example"), 1, true},
    {"WEBSITE", QStringLiteral("bank"), 1, false},
    {"WEBSITE", QString(), 1, false},
    {"WEBSITE", QStringLiteral("   "), 1, false},
    {"PASSWORD", QStringLiteral("x"), 3, true},
    {"PASSWORD", QStringLiteral("   "), 3, true},
    {"PASSWORD", QString(), 3, false},
};

} // namespace

TEST_F(EntryControls, TheButtonBesideAFieldFollowsItsText)
{
    Open_New(QStringLiteral("BANK_ACCOUNTS"));
    for (const Button_Case& c : kButtonCases) {
        SCOPED_TRACE(std::string(c.column) + " <" + c.text.toStdString() + ">");
        myTextField* field = Field(QString::fromLatin1(c.column));
        // The field first gets another text and the button the opposite state, so the expected
        // state can only come from the last change of text.
        field->setText(QStringLiteral("~"));
        Icon_Button(c.button)->setEnabled(!c.enabled);
        field->setText(c.text);
        EXPECT_EQ(Icon_Button(c.button)->isEnabled(), c.enabled);
    }
}

// The e-mail button sends to the first e-mail field: a second address, typed
// or checked on leaving its field, does not switch it on.
TEST_F(EntryControls, TheMailButtonServesTheFirstAddress)
{
    Open_New(QStringLiteral("CONTACTS"));
    myTextField* first = Field(QStringLiteral("EMAIL"));
    myTextField* second = Field(QStringLiteral("EMAIL2"));
    second->setText(QStringLiteral("bob@example.com"));
    EXPECT_FALSE(Icon_Button(0)->isEnabled());
    // Checking the second address, valid or not, leaves the mail button as the first field set it.
    EXPECT_TRUE(second->Is_Valid());
    EXPECT_FALSE(Icon_Button(0)->isEnabled());
    first->setText(QStringLiteral("ann@example.com"));
    EXPECT_TRUE(Icon_Button(0)->isEnabled());
    second->setText(QStringLiteral("not mail"));
    EXPECT_FALSE(second->Is_Valid());
    EXPECT_TRUE(Icon_Button(0)->isEnabled());
    first->clear();
    EXPECT_FALSE(Icon_Button(0)->isEnabled());
}

TEST_F(EntryControls, OtherFieldsLeaveTheButtonsAlone)
{
    Open_New(QStringLiteral("BANK_ACCOUNTS"));
    for (const bool enabled : {false, true}) {
        for (int button = 0; button < 4; ++button)
            Icon_Button(button)->setEnabled(enabled);
        // DESCRIPTION gets an address-like text while the buttons are on and none while they are
        // off; neither changes them.
        Field(QStringLiteral("DESCRIPTION"))->setText(enabled ? QStringLiteral("x@y.example") : QString());
        for (int button = 0; button < 4; ++button)
            EXPECT_EQ(Icon_Button(button)->isEnabled(), enabled) << button;
    }
}

TEST_F(EntryControls, APopupChangeMarksTheRecordButLoadingDoesNot)
{
    Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID, ACCOUNT_TYPE) VALUES (1, 'Savings')"));
    Open(QStringLiteral("BANK_ACCOUNTS"), 1);
    EXPECT_FALSE(Module1::Record_Changed);
    auto* popup = control<QComboBox>("inp_PU", 0);
    ASSERT_TRUE(popup->isVisibleTo(&page));
    ASSERT_GT(popup->count(), 1);
    // Picks an entry other than the loaded one, and that alone marks the record.
    popup->setCurrentIndex(popup->currentIndex() == 0 ? 1 : 0);
    EXPECT_TRUE(Module1::Record_Changed);
}

// ---------------------------------------------------------------- notes tools

namespace {

struct Style_Case
{
    int button;
    // Tells whether a character format carries the style; bold is any weight from Bold up.
    bool (*has)(const QTextCharFormat&);
};

const Style_Case kStyles[] = {
    {0, [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; }},
    {1, [](const QTextCharFormat& f) { return f.fontItalic(); }},
    {2, [](const QTextCharFormat& f) { return f.fontUnderline(); }},
};

} // namespace

TEST_F(EntryControls, AStyleButtonPressedTwiceRestoresTheSelectionAndMarksEachTime)
{
    Open_New(QStringLiteral("JUST_NOTES"));
    for (const Style_Case& style : kStyles) {
        for (const bool styled : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "button " << style.button << (styled ? " styled" : " plain"));
            // The styled text carries bold, italic and underline together on "cde", characters 3
            // to 5.
            Notes(0)->document()->setHtml(styled ? QStringLiteral("ab <b><i><u>cde</u></i></b> f") : QStringLiteral("ab cde f"));
            Select(0, 3, 6);
            // A plain selection gains the style on the first press and loses it on the second, and
            // a styled one the other way round. Each press marks both the record and the area,
            // which are cleared before it.
            for (const bool expected : {!styled, styled}) {
                Module1::Set_Record_Changed(false);
                Notes(0)->Changed = false;
                Note_Button(style.button)->click();
                for (int position = 3; position < 6; ++position)
                    EXPECT_EQ(style.has(Format_At(0, position)), expected) << position;
                // Character 0 lies outside the selection and never changes.
                EXPECT_FALSE(style.has(Format_At(0, 0)));
                EXPECT_TRUE(Module1::Record_Changed);
                EXPECT_TRUE(Notes(0)->Changed);
            }
        }
    }
}

TEST_F(EntryControls, StyleAndColourButtonsDoNothingWithoutASelection)
{
    int asked = 0;
    Scoped_Seam<QColor(const QColor&, const QString&)> chooser(EntryPageDialogs::Colour_Chooser(),
                                                              [&asked](const QColor&, const QString&) {
                                                                  ++asked;
                                                                  return QColor(Qt::red);
                                                              });
    Open_New(QStringLiteral("JUST_NOTES"));
    Notes(0)->setPlainText(QStringLiteral("plain words"));
    // A caret at 5 with nothing selected.
    Select(0, 5, 5);
    Notes(0)->Changed = false;
    Module1::Set_Record_Changed(false);
    const QString before = Notes(0)->document()->toHtml();
    for (int button = 0; button < 4; ++button)
        Note_Button(button)->click();
    EXPECT_EQ(Notes(0)->document()->toHtml(), before);
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(Notes(0)->Changed);
    EXPECT_FALSE(Module1::Record_Changed);
}

TEST_F(EntryControls, TheToolsActOnTheFirstNotesAreaWhicheverHasTheFocus)
{
    Open_New(QStringLiteral("RECIPES"));
    ASSERT_TRUE(Notes(1)->isVisibleTo(&page));
    Notes(0)->setPlainText(QStringLiteral("directions"));
    Notes(1)->setPlainText(QStringLiteral("ingredients"));
    Select(0, 0, 4);
    Select(1, 0, 4);
    // The focus is on the second area, yet the bold lands in the first.
    Notes(1)->setFocus();
    Note_Button(0)->click();
    EXPECT_EQ(Format_At(0, 0).fontWeight(), QFont::Bold);
    EXPECT_NE(Format_At(1, 0).fontWeight(), QFont::Bold);
}

TEST_F(EntryControls, TheColourChooserStartsFromTheSelectionsColour)
{
    QColor offered;
    QString prompt;
    QColor answer = QColor(0, 128, 0);
    // Records the colour offered and the prompt, and answers with whatever answer holds at the
    // call, so the test can change it later.
    Scoped_Seam<QColor(const QColor&, const QString&)> chooser(
        EntryPageDialogs::Colour_Chooser(), [&](const QColor& current, const QString& text) {
            offered = current;
            prompt = text;
            return answer;
        });
    Open_New(QStringLiteral("JUST_NOTES"));
    // "#800000" is the colour offered when the red word is selected.
    Notes(0)->document()->setHtml(QStringLiteral("<span style='color:#800000'>red</span> rest"));
    Select(0, 0, 3);
    Note_Button(3)->click();
    EXPECT_EQ(prompt, QStringLiteral("Text Color"));
    EXPECT_EQ(offered, QColor(0x80, 0, 0));
    EXPECT_EQ(Format_At(0, 1).foreground().color(), QColor(0, 128, 0));

    // Cancelled: the colour stays, yet the notes count as edited.
    answer = QColor();
    Notes(0)->Changed = false;
    Module1::Set_Record_Changed(false);
    Note_Button(3)->click();
    EXPECT_EQ(Format_At(0, 1).foreground().color(), QColor(0, 128, 0));
    EXPECT_TRUE(Notes(0)->Changed);
    EXPECT_TRUE(Module1::Record_Changed);
}

namespace {

struct Stamp_Case
{
    int date_format;
    QDateTime moment;
    QString stamp;
};

// The later end-of-note stamp test sets no clock or format and expects kStamps[0]'s text, so it
// depends on the fixture's clock standing at this moment.
const QDateTime kTeaTime(QDate(2026, 3, 4), QTime(17, 5));   // the test clock's moment

// Formats 0 to 4, each with a 12-hour time: 17:05 is 05:05pm, midnight is 12:00am and a minute
// past noon is 12:01pm.
const Stamp_Case kStamps[] = {
    {0, kTeaTime, QStringLiteral("03/04/2026 05:05pm")},
    {1, QDateTime(QDate(2026, 3, 4), QTime(9, 30)), QStringLiteral("Mar 04,2026 09:30am")},
    {2, QDateTime(QDate(2026, 12, 31), QTime(0, 0)), QStringLiteral("31-Dec-2026 12:00am")},
    {3, kTeaTime, QStringLiteral("2026-03-04 05:05pm")},
    {4, QDateTime(QDate(2027, 1, 2), QTime(12, 1)), QStringLiteral("2027-Jan-02 12:01pm")},
};

} // namespace

TEST_F(EntryControls, TheStampStandsOnALineOfItsOwnInAnEmptyArea)
{
    Open_New(QStringLiteral("JUST_NOTES"));
    for (const Stamp_Case& c : kStamps) {
        SCOPED_TRACE(c.date_format);
        modOPTIONS::optionDATEFMT = c.date_format;
        clock.Set(c.moment);
        Notes(0)->clear();
        Module1::Set_Record_Changed(false);
        Note_Button(4)->click();
        // In an empty area the stamp gets a line break before it and one after it.
        EXPECT_EQ(Notes(0)->toPlainText(), QStringLiteral("\n") + c.stamp + QStringLiteral("\n"));
        EXPECT_TRUE(Module1::Record_Changed);
        EXPECT_TRUE(Notes(0)->Changed);
    }
}

TEST_F(EntryControls, TheStampGoesToTheEndInBlueAndTypingGoesOnInTheStyleBefore)
{
    Open_New(QStringLiteral("JUST_NOTES"));
    Notes(0)->document()->setHtml(QStringLiteral("first <i>line</i>"));
    // The selection does not keep the stamp from going to the end of the text.
    Select(0, 1, 4);
    Note_Button(4)->click();

    const QString stamp = kStamps[0].stamp;
    EXPECT_EQ(Notes(0)->toPlainText(), QStringLiteral("first line\n") + stamp + QStringLiteral("\n"));
    // The stamp starts at character 11, after "first line" and its line break.
    const int start = int(QStringLiteral("first line\n").size());
    for (int position = start; position < start + stamp.size(); ++position) {
        const QTextCharFormat f = Format_At(0, position);
        ASSERT_EQ(f.fontWeight(), QFont::Bold) << position;
        ASSERT_TRUE(f.fontItalic() && f.fontUnderline()) << position;
        ASSERT_EQ(f.foreground().color(), QColor(0, 0, 255)) << position;
    }
    const QTextCursor caret = Notes(0)->textCursor();
    EXPECT_FALSE(caret.hasSelection());
    // characterCount includes the document's closing paragraph separator, so one less is the end
    // of the text.
    EXPECT_EQ(caret.position(), Notes(0)->document()->characterCount() - 1);
    EXPECT_NE(Notes(0)->currentCharFormat().fontWeight(), QFont::Bold);
    // Typing goes on in italic, as "line" was, not in the stamp's bold and underline.
    EXPECT_TRUE(Notes(0)->currentCharFormat().fontItalic());
    EXPECT_FALSE(Notes(0)->currentCharFormat().fontUnderline());
}

// ---------------------------------------------------------------- icon buttons

TEST_F(EntryControls, IconButtonsMailLogInShowThePhotoAndSwitchMasking)
{
    QStringList opened;
    // Records each URL handed over and reports it as opened.
    Scoped_Seam<bool(const QUrl&)> opener(App::Url_Opener(), [&opened](const QUrl& url) {
        opened << url.toString();
        return true;
    });
    int viewed = 0;
    Scoped_Seam<void()> viewer(EntryPageDialogs::Photo_Viewer(), [&viewed] { ++viewed; });
    // Saved and restored at the end, since the test switches this global option.
    const bool shown_before = modOPTIONS::optionShowPassword;
    modOPTIONS::optionShowPassword = false;

    Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID, EMAIL, WEBSITE, USERNAME, PASSWORD) "
                       "VALUES (1, 'ann@bank.example', 'www.bank.example', 'ann', 'pw')"));
    Open(QStringLiteral("BANK_ACCOUNTS"), 1);
    Icon_Button(0)->click();
    Icon_Button(1)->click();
    EXPECT_EQ(opened, (QStringList{QStringLiteral("mailto:ann@bank.example"),
                                   QStringLiteral("http://www.bank.example")}));
    // The photo button is switched on by hand before the click, and the viewer seam counts the one
    // showing.
    Icon_Button(2)->setEnabled(true);
    Icon_Button(2)->click();
    EXPECT_EQ(viewed, 1);

    myTextField* password = Field(QStringLiteral("PASSWORD"));
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    // Each press of button 3 flips the global option and the field's echo mode together.
    Icon_Button(3)->click();
    EXPECT_TRUE(modOPTIONS::optionShowPassword);
    EXPECT_EQ(password->echoMode(), QLineEdit::Normal);
    Icon_Button(3)->click();
    EXPECT_FALSE(modOPTIONS::optionShowPassword);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    modOPTIONS::optionShowPassword = shown_before;
}

// ---------------------------------------------------------------- fonts

TEST_F(EntryControls, EntryControlsKeepTheInputFontOnceTheWindowShows)
{
    // Courier at 21 pixels is the input font the controls are checked against.
    Input_Font font(QStringLiteral("Courier"), 21);
    // Applied before the window shows, so the checks prove the font survives the showing and the
    // events after it.
    page.Set_Font();
    window->show();
    QApplication::processEvents();

    const auto has_input_font = [](const QWidget* control) {
        return control->font().family() == QLatin1String("Courier") && control->font().pixelSize() == 21;
    };
    for (int index = 0; index < RecordEntryPage::kTextFields; ++index) {
        EXPECT_TRUE(has_input_font(control("inp_TEXT", index))) << index;
        // Text fields and popups take a height of 24 under this font.
        EXPECT_EQ(control("inp_TEXT", index)->height(), 24) << index;
        EXPECT_TRUE(has_input_font(control("inp_LABEL", index))) << index;
    }
    for (int index = 0; index < RecordEntryPage::kPopups; ++index) {
        EXPECT_TRUE(has_input_font(control("inp_PU", index))) << index;
        EXPECT_EQ(control("inp_PU", index)->height(), 24) << index;
    }
    EXPECT_TRUE(has_input_font(control("inp_NOTES", 0)));
    EXPECT_TRUE(has_input_font(control("inp_NOTES", 1)));
    EXPECT_TRUE(has_input_font(control("inp_LISTBOX")));
}

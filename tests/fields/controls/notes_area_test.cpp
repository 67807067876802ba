#include "support/widgets/widget_snapshots.h"
#include "support/widgets/recording_main_window.h"
#include "support/widgets/event_loop_gaps.h"

#include "fields/cooking_units.h"
#include "fields/controls/myTextArea.h"
#include "fields/rtf_reader.h"
#include "fields/rtf_writer.h"
#include "fields/run_state.h"
#include "fields/field_types.h"
#include "fields/sql_literals.h"

#include <QAbstractTextDocumentLayout>
#include <algorithm>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QThread>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

QString writtenOut(QString text)
{
    const auto found = Module1::Cooking_Unit_Replacements(text);
    for (auto it = found.crbegin(); it != found.crend(); ++it)
        text.replace(it->position, it->length, it->word);
    return text;
}

} // namespace

TEST(CookingUnits, AbbreviationsStandingAloneAreWrittenOut)
{
    struct Case
    {
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"2 tbsp. sugar", "2 tablespoon sugar"},
        {"1 C flour", "1 cup flour"},
        {"8 OZ", "8 ounce"},
        {"(8 oz)", "(8 ounce)"},
        {"10 min", "10 minute"},
        {"2 hrs.", "2 hours"},
        {"5 ml", "5 milliter"},
        {"1.5 l milk", "1.5 liter milk"},
        {"2 kilos, 1 lb", "2 kilograms, 1 pound"},
        // Joined to digits or after a tab they are not words of their own.
        {"5ml 250g \ttsp", "5ml 250g \ttsp"},
        // Forms outside the table stay.
        {"tbsps cups mls Tbsps", "tbsps cups mls Tbsps"},
        // Single letters that are units are replaced wherever they stand alone.
        {"Vitamin C", "Vitamin cup"},
        {"e.g.", "e.gram"},
        {"1 c\r\n2 tsp\n3 g", "1 cup\r\n2 teaspoon\n3 gram"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(writtenOut(QString::fromLatin1(c.typed)), QString::fromLatin1(c.shown)) << c.typed;
}

struct NotesAreaTest : ::testing::Test
{
    NotesAreaTest()
    {
        auto* layout = new QVBoxLayout(&window);
        notes = new myTextArea(0, &window);
        ingredients = new myTextArea(1, &window);
        other = new QLineEdit(&window);
        layout->addWidget(notes);
        layout->addWidget(ingredients);
        layout->addWidget(other);
        window.resize(400, 400);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        Module1::Set_Record_Changed(false);
    }
    ~NotesAreaTest() override { Module1::Set_Record_Changed(false); }

    // Focus in, then away, as a user tabbing through would.
    void visitAndLeave(myTextArea* area)
    {
        area->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        other->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    RecordingMainWindow main_window;
    QWidget window;
    myTextArea* notes;
    myTextArea* ingredients;
    QLineEdit* other;
};

TEST_F(NotesAreaTest, IngredientsRewriteKeepsStylesAndMarksOnlyReplacements)
{
    ingredients->Can_Edit(true);
    QTextCursor at(ingredients->document());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    at.insertText(QStringLiteral("2 tbsp. "));
    at.insertText(QStringLiteral("sugar"), bold);
    at.insertText(QStringLiteral("\n1 C flour"), QTextCharFormat());
    ingredients->Changed = false;
    Module1::Set_Record_Changed(false);

    visitAndLeave(ingredients);
    EXPECT_EQ(ingredients->toPlainText(), QStringLiteral("2 tablespoon sugar\n1 cup flour"));
    QTextCursor sugar(ingredients->document());
    sugar.setPosition(QStringLiteral("2 tablespoon s").size());
    EXPECT_EQ(sugar.charFormat().fontWeight(), QFont::Bold);
    EXPECT_TRUE(ingredients->Changed);
    EXPECT_TRUE(Module1::Record_Changed);
    Snapshot(*ingredients, QStringLiteral("notes_area_ingredients"));

    // Nothing left to replace: the text and the flags stay as they are.
    ingredients->Changed = false;
    Module1::Set_Record_Changed(false);
    visitAndLeave(ingredients);
    EXPECT_FALSE(ingredients->Changed);
    EXPECT_FALSE(Module1::Record_Changed);
}

TEST_F(NotesAreaTest, OnlyTheEditableIngredientsAreaRewrites)
{
    notes->Can_Edit(true);
    notes->setPlainText(QStringLiteral("2 tsp salt"));
    ingredients->setPlainText(QStringLiteral("2 tsp salt"));   // not editable
    visitAndLeave(notes);
    visitAndLeave(ingredients);
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("2 tsp salt"));
    EXPECT_EQ(ingredients->toPlainText(), QStringLiteral("2 tsp salt"));
    EXPECT_FALSE(ingredients->Changed);
}

TEST_F(NotesAreaTest, ReadOnlyAreaSwallowsKeysAndPassesTheFocusOn)
{
    QSignalSpy keys(notes, &myTextArea::KeyDown_Event);
    notes->setPlainText(QStringLiteral("stored"));
    notes->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_GE(main_window.landings, 1);
    QTest::keyClicks(notes, QStringLiteral("xy"));
    QTest::keyClick(notes, Qt::Key_Tab);
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("stored"));
    EXPECT_FALSE(notes->Changed);
    ASSERT_EQ(keys.count(), 3);
    EXPECT_EQ(keys.at(2).at(0).toString(), QString(QChar(9)));

    QTest::mouseClick(notes->viewport(), Qt::LeftButton);
    EXPECT_EQ(main_window.lockdown_resets, 1);
}

TEST_F(NotesAreaTest, EditableLookAndTypingMarksTheRecord)
{
    EXPECT_EQ(notes->palette().color(QPalette::Base), QColor(Qt::white));
    notes->Can_Edit(false);   // already off: no read-only look
    EXPECT_EQ(notes->palette().color(QPalette::Base), QColor(Qt::white));
    notes->Can_Edit(true);
    notes->Can_Edit(false);
    EXPECT_EQ(notes->palette().color(QPalette::Base), QColor(0xE8, 0xE8, 0xE8));
    Snapshot(*notes, QStringLiteral("notes_area_read_only"));

    notes->Can_Edit(true);
    notes->setFocus();
    QTest::keyClicks(notes, QStringLiteral("abc"));
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("abc"));
    EXPECT_TRUE(notes->Changed);
    EXPECT_TRUE(Module1::Record_Changed);
    EXPECT_FALSE(notes->Shows_Stored());
    // Keys taken back leave the empty note as it was shown.
    for (int key = 0; key < 3; ++key)
        QTest::keyClick(notes, Qt::Key_Backspace);
    EXPECT_TRUE(notes->Shows_Stored());

    // A note shown next is counted from as shown, whatever the user typed
    // into the one before: a shown character deleted from it is an edit.
    QTest::keyClick(notes, Qt::Key_X);
    notes->Show_Stored(Module1::OUTPUT_NOTE(QStringLiteral("Hello")));
    EXPECT_TRUE(notes->Shows_Stored());
    notes->moveCursor(QTextCursor::Start);
    QTest::keyClick(notes, Qt::Key_Delete);
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("ello"));
    EXPECT_FALSE(notes->Shows_Stored());
}

TEST_F(NotesAreaTest, LimitStopsTypingAndPastingButNotALoadedNote)
{
    notes->Can_Edit(true);
    const QString stored(5000, QLatin1Char('s'));
    notes->setPlainText(stored);
    EXPECT_EQ(notes->toPlainText().size(), 5000);

    notes->setPlainText(QString(myTextArea::kNotesLimit - 2, QLatin1Char('a')));
    notes->setFocus();
    notes->moveCursor(QTextCursor::End);
    QTest::keyClicks(notes, QStringLiteral("bcd"));
    EXPECT_EQ(notes->toPlainText().size(), myTextArea::kNotesLimit);
    EXPECT_TRUE(notes->toPlainText().endsWith(QStringLiteral("abc")));

    // A paste over a selection that does not fit is refused whole; the
    // selection stays.
    notes->moveCursor(QTextCursor::End);
    notes->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
    QApplication::clipboard()->setText(QStringLiteral("XYZ"));
    notes->paste();
    EXPECT_EQ(notes->toPlainText().size(), myTextArea::kNotesLimit);
    EXPECT_TRUE(notes->toPlainText().endsWith(QStringLiteral("abc")));
    EXPECT_EQ(notes->textCursor().selectedText(), QStringLiteral("c"));
    // One that fits replaces it.
    QApplication::clipboard()->setText(QStringLiteral("X"));
    notes->paste();
    EXPECT_TRUE(notes->toPlainText().endsWith(QStringLiteral("abX")));
}

namespace {

// What a drag of the selection carries, as a note's own drag makes it.
QMimeData* Dragged_Selection(const QTextCursor& selection)
{
    auto* data = new QMimeData;
    data->setHtml(selection.selection().toHtml());
    data->setText(selection.selection().toPlainText());
    return data;
}

// Drags the data in over the area and drops it at the place, as the window
// hands a drag over; the user asks for a move with Shift, a copy with
// Control. Answers the action the drop took, which the drag hands back to
// its source: none when the drop was not taken.
Qt::DropAction Drop_Onto(myTextArea& area, const QTextCursor& place, const QMimeData& data, Qt::DropAction asked)
{
    const QPoint at = area.cursorRect(place).center();
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    const Qt::KeyboardModifiers keys = asked == Qt::MoveAction ? Qt::ShiftModifier : Qt::ControlModifier;
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(area.viewport(), &enter);
    QDragMoveEvent move(at, offered, &data, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(area.viewport(), &move);
    QDropEvent drop(at, offered, &data, Qt::LeftButton, keys);
    EXPECT_EQ(drop.dropAction(), asked);
    QCoreApplication::sendEvent(area.viewport(), &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

// Where a text parts from the one wanted, with a little of each; nothing
// where they are the same.
std::string Parting(const QString& text, const QString& wanted)
{
    const qsizetype at = std::mismatch(text.cbegin(), text.cend(), wanted.cbegin(), wanted.cend()).first - text.cbegin();
    if (text == wanted)
        return {};
    const qsizetype from = std::max<qsizetype>(0, at - 10);
    return QStringLiteral("at %1 of %2: \"%3\", wanted \"%4\" (%5 characters)")
        .arg(at)
        .arg(text.size())
        .arg(text.mid(from, 30), wanted.mid(from, 30))
        .arg(wanted.size())
        .toStdString();
}

} // namespace

// A word dragged within a note is moved, however long the note: the move
// adds nothing and is never refused. A drop from elsewhere that does not
// fit is refused with the word and not taken, so that a source that moves
// its text (another note, another program's field) keeps it; one that fits
// goes in where it was dropped.
TEST_F(NotesAreaTest, ADraggedWordIsMovedOrRefusedButNeverLost)
{
    QString full_note;
    for (int line = 0; line < 300; ++line)
        full_note += QString::asprintf("line %03d in a note.\n", line);
    ASSERT_EQ(full_note.size(), 6000);
    const QString short_note = QStringLiteral("a short note\nof two lines");
    // "note" on the second line of the full note.
    constexpr int kWordFrom = 20 + 14, kWordTo = kWordFrom + 4;
    const QString moved_down = QString(full_note).remove(kWordFrom, 4).insert(4 * 20 + 5 - 4, QStringLiteral("note"));
    const QString field_line = QStringLiteral("a line of a field");
    enum class From { This_Note, Other_Note, Field };
    struct Case
    {
        const char* what;
        From from;
        QString note;
        QString source;   // the other note's text, or the field's
        int select_from, select_to;
        int drop_at;
        Qt::DropAction asked;
        QString note_after;
        QString source_after;
        Qt::DropAction answer;
        bool refused;
    };
    const Case cases[] = {
        {"a word moved down within a note over the limit", From::This_Note, full_note, QString(), kWordFrom, kWordTo,
         4 * 20 + 5, Qt::MoveAction, moved_down, QString(), Qt::MoveAction, false},
        {"a word moved up within a short note", From::This_Note, short_note, QString(), 16, 20, 2, Qt::MoveAction,
         QStringLiteral("a two short note\nof lines"), QString(), Qt::MoveAction, false},
        {"a word dropped onto itself", From::This_Note, full_note, QString(), kWordFrom, kWordTo, kWordFrom + 2,
         Qt::MoveAction, full_note, QString(), Qt::MoveAction, false},
        {"a word copied within a note over the limit", From::This_Note, full_note, QString(), kWordFrom, kWordTo,
         4 * 20 + 5, Qt::CopyAction, full_note, QString(), Qt::IgnoreAction, true},
        {"a word moved from another note over the limit", From::Other_Note, full_note, full_note, kWordFrom, kWordTo,
         4 * 20 + 5, Qt::MoveAction, full_note, full_note, Qt::IgnoreAction, true},
        {"a field's line moved into a note over the limit", From::Field, full_note, field_line, 0,
         int(field_line.size()), 4 * 20 + 5, Qt::MoveAction, full_note, field_line, Qt::IgnoreAction, true},
        {"a word moved from a note over the limit into one it fits", From::Other_Note, short_note, full_note, kWordFrom,
         kWordTo, 2, Qt::MoveAction, QStringLiteral("a noteshort note\nof two lines"),
         QString(full_note).remove(kWordFrom, 4), Qt::MoveAction, false},
    };
    auto* other_note = new myTextArea(0, &window);
    window.layout()->addWidget(other_note);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (myTextArea* area : {notes, other_note}) {
            area->Can_Edit(true);
            area->Show_Stored(Module1::OUTPUT_NOTE(area == notes ? c.note : c.source));
        }
        other->setText(c.source);
        Module1::Set_Record_Changed(false);
        main_window.bubble_shown = false;
        // The source's selection, and the drag it starts with it.
        QWidget* source = c.from == From::Field ? static_cast<QWidget*>(other) : c.from == From::This_Note ? notes : other_note;
        auto* source_note = qobject_cast<myTextArea*>(source);
        QTextCursor selection;
        if (source_note) {
            selection = QTextCursor(source_note->document());
            selection.setPosition(c.select_from);
            selection.setPosition(c.select_to, QTextCursor::KeepAnchor);
            source_note->setTextCursor(selection);
        } else {
            other->setSelection(c.select_from, c.select_to - c.select_from);
        }
        QDrag drag(source_note ? source_note->viewport() : source);
        if (source_note) {
            drag.setMimeData(Dragged_Selection(selection));
        } else {
            auto* line = new QMimeData;
            line->setText(other->selectedText());
            drag.setMimeData(line);
        }

        QTextCursor place(notes->document());
        place.setPosition(c.drop_at);
        const Qt::DropAction answer = Drop_Onto(*notes, place, *drag.mimeData(), c.asked);
        // A source that moves lets go of its text once the drop took it as a
        // move into another control.
        if (answer == Qt::MoveAction && source != notes) {
            if (source_note)
                source_note->textCursor().removeSelectedText();
            else
                other->del();
        }

        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(Parting(notes->toPlainText(), c.note_after), "");
        if (c.from == From::Other_Note) {
            EXPECT_EQ(Parting(other_note->toPlainText(), c.source_after), "");
        }
        if (c.from == From::Field) {
            EXPECT_EQ(other->text(), c.source_after);
        }
        EXPECT_EQ(notes->Changed, c.note_after != c.note);
        EXPECT_EQ(Module1::Record_Changed, c.note_after != c.note || c.source_after != c.source);
        EXPECT_EQ(main_window.bubble_shown && main_window.bubble_field == notes, c.refused);
        // A move within the note is one step: one Ctrl+Z brings the note back whole, as it was shown.
        if (c.from == From::This_Note && c.note_after != c.note) {
            QTest::keyClick(notes, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(Parting(notes->toPlainText(), c.note), "");
            EXPECT_TRUE(notes->Shows_Stored());
        }
    }
}

// A long note is laid out whole however far down it reaches: a paragraph
// that crossed the layout's page bottom, about 8.4 million pixels down, was
// laid out without end.
TEST_F(NotesAreaTest, ALongNoteIsLaidOutWhole)
{
    struct Case
    {
        const char* what;
        QString rtf;
        qsizetype lines;
    };
    const auto rtf = [](const char* size, const char* line, int lines) {
        return QStringLiteral("{\\rtf1\\fs") + QLatin1String(size) + QLatin1Char(' ')
               + QString::fromLatin1(line).repeated(lines) + QStringLiteral("end}");
    };
    const Case cases[] = {
        {"paragraphs", rtf("24", "x\\par ", 20'000), 20'001},
        {"more paragraphs than are kept, far down", rtf("24", "x\\par ", 650'000), 650'001},
    };
    for (const Case& c : cases) {
        QTextDocument& document = *notes->document();
        Rtf::Read(c.rtf, document);
        EXPECT_GT(document.documentLayout()->blockBoundingRect(document.lastBlock()).height(), 0) << c.what;
        EXPECT_EQ(document.toPlainText().count(QLatin1Char('\n')) + 1, c.lines) << c.what;
        EXPECT_TRUE(document.toPlainText().endsWith(QStringLiteral("x\nend"))) << c.what;
    }
}

// Where a note was read with breaks of another kind than the document holds
// them (a block begun at a line break of a paragraph of many lines, and the
// paragraphs past the document's hundred thousand joined into lines), a
// break typed or pasted there is stored as it was put: Return and a pasted
// line a paragraph break, Shift+Return a line break.
TEST_F(NotesAreaTest, ABreakPutIntoALongNoteIsStoredAsPut)
{
    const QString line_break(QChar::LineSeparator);
    const QString many_lines = QStringLiteral("first\n") + (QStringLiteral("g") + line_break).repeated(300) + QStringLiteral("end");
    const QString many_paragraphs = QStringLiteral("x\n").repeated(100'000) + QStringLiteral("a\nb\nc\nend");
    enum class Put { Return, Shift_Return, Paste };
    struct Case
    {
        const char* what;
        const QString& note;
        int at;   // after the 251st "g", or after the "a"
        Put put;
        QString stored_as;
    };
    const Case cases[] = {
        {"Return in a block begun at a line break", many_lines, 6 + 2 * 251 - 1, Put::Return, QStringLiteral("\n")},
        {"a pasted line in a block begun at a line break", many_lines, 6 + 2 * 251 - 1, Put::Paste,
         QStringLiteral("p\nq")},
        {"Shift+Return among joined paragraphs", many_paragraphs, 200'001, Put::Shift_Return, line_break},
        {"Return among joined paragraphs", many_paragraphs, 200'001, Put::Return, QStringLiteral("\n")},
    };
    notes->LimitText = 0;
    const Rtf::Plain_Writer writer(notes->document()->defaultFont());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        notes->Can_Edit(true);
        Rtf::Read(writer.Write(c.note), *notes->document());
        QTextCursor at(notes->document());
        at.setPosition(c.at);
        notes->setTextCursor(at);
        if (c.put == Put::Paste) {
            QApplication::clipboard()->setText(c.stored_as);
            notes->paste();
        } else {
            QTest::keyClick(notes, Qt::Key_Return, c.put == Put::Shift_Return ? Qt::ShiftModifier : Qt::NoModifier);
        }
        const QString expected = writer.Write(c.note.left(c.at) + c.stored_as + c.note.mid(c.at));
        const QString saved = Rtf::Write(*notes->document());
        const qsizetype differs = std::mismatch(saved.cbegin(), saved.cend(), expected.cbegin(), expected.cend()).first - saved.cbegin();
        EXPECT_TRUE(saved == expected) << "saved \"" << saved.mid(std::max<qsizetype>(0, differs - 20), 40).toStdString()
                                       << "\", expected \"" << expected.mid(std::max<qsizetype>(0, differs - 20), 40).toStdString() << '"';
    }
}

// Opening a long note keeps the window answering while the event loop runs
// and the user scrolls to its end, however far down the note reaches: past
// the text layout's page bottom (about 8.4 million pixels, some 441,000
// lines) laying out the rest of the note in steps never ended. A loop that
// stops turning ends the test program; the benchmark measures the gaps.
TEST_F(NotesAreaTest, TheWindowAnswersWhileALongNoteOpensAndScrolls)
{
    struct Case
    {
        const char* what;
        qsizetype lines;
    };
    const Case cases[] = {
        {"a note that fits the page, read at once", 20'000},
        {"a note past the page bottom, read aside", 450'000},
    };
    for (const Case& c : cases) {
        QString plain = QStringLiteral("x\n").repeated(c.lines - 1) + QStringLiteral("end");
        notes->Show_Stored(Module1::OUTPUT_NOTE(plain));
        plain.clear();
        Event_Loop_Gaps gaps(c.what);
        QScrollBar* bar = notes->verticalScrollBar();
        const auto at_bottom = [&] {
            return !notes->Loading()
                   && notes->cursorForPosition(QPoint(4, notes->viewport()->height() - 4)).block() == notes->document()->lastBlock();
        };
        gaps.Run([&](int turn) { if (turn % 5 == 0) bar->setValue(bar->maximum()); }, at_bottom);
        EXPECT_TRUE(at_bottom()) << c.what;
        EXPECT_EQ(notes->document()->toPlainText().count(QLatin1Char('\n')) + 1, c.lines) << c.what;
    }
}

// A long stored note is read away from the window: the call returns at once
// with the area empty, read-only and saying that it is loading, typing does
// nothing, and the note arrives whole and untouched, at the size a note read
// at once shows, as the event loop turns. A newer note, or emptying the
// area, drops a read under way: only the last one shows.
TEST_F(NotesAreaTest, ALongStoredNoteArrivesWholeWhileTheEventLoopTurns)
{
    const auto long_note = [](const QString& last) {
        return QStringLiteral("x\n").repeated(40'000) + last;
    };
    const QString first = long_note(QStringLiteral("first"));
    const QString second = long_note(QStringLiteral("second"));
    ASSERT_GE(Module1::OUTPUT_NOTE(first).size(), myTextArea::kReadAsideFrom);
    struct Case
    {
        const char* what;
        QStringList shown;   // one after the other; a null one empties the area
        QString ends_with;
        int arrivals;
    };
    const Case cases[] = {
        {"a long note", {first}, first, 1},
        {"a short note after a long one", {first, QStringLiteral("short")}, QStringLiteral("short"), 0},
        {"a long note after a long one", {first, second}, second, 1},
        {"emptied while loading", {first, QString()}, QString(), 0},
    };
    ingredients->Show_Stored(Module1::OUTPUT_NOTE(QStringLiteral("x")));
    // No typing limit, so that a key shows whether the area takes edits.
    notes->LimitText = 0;
    for (const Case& c : cases) {
        notes->Clear_Note();
        notes->Can_Edit(true);
        Module1::Set_Record_Changed(false);
        notes->Changed = false;
        QSignalSpy arrived(notes, &myTextArea::Note_Arrived);
        for (const QString& plain : c.shown) {
            if (plain.isNull())
                notes->Clear_Note();
            else
                notes->Show_Stored(Module1::OUTPUT_NOTE(plain));
            if (plain.size() > 100) {
                EXPECT_TRUE(notes->Loading()) << c.what;
                EXPECT_TRUE(notes->isReadOnly()) << c.what;
                EXPECT_FALSE(notes->placeholderText().isEmpty()) << c.what;
                EXPECT_TRUE(notes->document()->isEmpty()) << c.what;
                notes->setFocus();
                QTest::keyClicks(notes, QStringLiteral("typed"));
                EXPECT_TRUE(notes->document()->isEmpty()) << c.what;
            }
        }
        Event_Loop_Gaps gaps(c.what);
        gaps.Run([](int) {}, [&] { return !notes->Loading() && notes->findChildren<QThread*>().isEmpty(); });
        EXPECT_EQ(notes->toPlainText(), c.ends_with) << c.what;
        EXPECT_EQ(arrived.count(), c.arrivals) << c.what;
        EXPECT_FALSE(notes->isReadOnly()) << c.what;
        EXPECT_TRUE(notes->placeholderText().isEmpty()) << c.what;
        EXPECT_FALSE(notes->Changed) << c.what;
        EXPECT_FALSE(Module1::Record_Changed) << c.what;
        EXPECT_FALSE(notes->document()->isUndoAvailable()) << c.what;
        if (c.ends_with.isEmpty())
            continue;
        const auto line_height = [](const myTextArea* area) {
            const QTextBlock block = area->document()->firstBlock();
            area->document()->documentLayout()->blockBoundingRect(block);
            return block.layout()->lineAt(0).height();
        };
        EXPECT_EQ(line_height(notes), line_height(ingredients)) << c.what;
        // What arrived is the area's own: typing goes on in it.
        QTextCursor end = notes->textCursor();
        end.movePosition(QTextCursor::End);
        notes->setTextCursor(end);
        QTest::keyClicks(notes, QStringLiteral("!"));
        EXPECT_TRUE(notes->toPlainText().endsWith(c.ends_with + QStringLiteral("!"))) << c.what;
        EXPECT_TRUE(notes->Changed) << c.what;
    }
}

// A read that has ended on its worker, its note not yet handed over, when
// a newer note is set is dropped all the same: the newer note shows, and
// only it arrives.
TEST_F(NotesAreaTest, AReadEndedButNotHandedOverGivesWayToANewerNote)
{
    const auto long_note = [](const QString& last) { return QStringLiteral("x\n").repeated(40'000) + last; };
    struct Case
    {
        const char* what;
        QString newer;
        int arrivals;
    };
    const Case cases[] = {
        {"a short note after it", QStringLiteral("newer"), 0},
        {"a long note after it", long_note(QStringLiteral("newer")), 1},
    };
    for (const Case& c : cases) {
        notes->Show_Stored(Module1::OUTPUT_NOTE(long_note(QStringLiteral("older"))));
        ASSERT_TRUE(notes->Loading()) << c.what;
        QSignalSpy arrived(notes, &myTextArea::Note_Arrived);
        // The worker ends; what it read waits for the event loop.
        for (QThread* reader : notes->findChildren<QThread*>())
            reader->wait();
        notes->Show_Stored(Module1::OUTPUT_NOTE(c.newer));
        Event_Loop_Gaps(c.what).Run([](int) {}, [&] { return !notes->Loading() && notes->findChildren<QThread*>().isEmpty(); });
        EXPECT_EQ(notes->toPlainText(), c.newer) << c.what;
        EXPECT_EQ(arrived.count(), c.arrivals) << c.what;
    }
}

// A long note that cannot be read never shows: the area stays empty and
// read-only, says so, and takes no typing, so that nothing replaces the
// note unseen; a newer note shows as ever.
TEST_F(NotesAreaTest, ANoteThatCannotBeReadLeavesTheAreaReadOnly)
{
    notes->Can_Edit(true);
    notes->LimitText = 0;
    notes->Show_Stored_Later([](std::atomic<bool>&) { return std::optional<QString>(); });
    Event_Loop_Gaps("a note that cannot be read").Run([](int) {}, [&] { return notes->findChildren<QThread*>().isEmpty(); });
    EXPECT_TRUE(notes->Loading());
    EXPECT_TRUE(notes->isReadOnly());
    EXPECT_TRUE(notes->placeholderText().startsWith(QStringLiteral("The note could not be read"))) << notes->placeholderText().toStdString();
    notes->setFocus();
    QTest::keyClicks(notes, QStringLiteral("typed"));
    EXPECT_TRUE(notes->document()->isEmpty());
    EXPECT_FALSE(notes->Changed);

    notes->Show_Stored(Module1::OUTPUT_NOTE(QStringLiteral("newer")));
    EXPECT_FALSE(notes->Loading());
    EXPECT_FALSE(notes->isReadOnly());
    EXPECT_TRUE(notes->placeholderText().isEmpty());
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("newer"));
}

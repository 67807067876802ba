/*
 * Checks winMsgBOX, the message box, both by laying it out directly and by routing Module1's
 * message calls into it. Lay_Out takes a text whose title and body lines are split by '^' (or a
 * message with a list of details) and a flags number. The tests then read back the visible
 * buttons, the default and icon, the label geometry and the details list. Each use of the box ends
 * with deleteLater or close, followed by flushing DeferredDelete. Scoped_Seam swaps Module1's
 * presenter or key check for one scope, and MessageRecorder records messages and supplies answers
 * without a box being shown.
 */
#include "support/test_environment.h"
#include "support/widgets/widget_snapshots.h"

#include "fields/messages.h"
#include "fields/controls/DetailsList.h"
#include "fields/controls/winMsgBOX.h"
#include "shell/core/modOPTIONS.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QLabel>
#include <QAbstractItemView>
#include <QScrollBar>
#include <QStyle>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// One row: the flags passed to Lay_Out, the expected visible captions, the default button's index
// and the icon number.
struct ButtonCase
{
    int flags;
    const char* captions;   // right to left
    int default_index;      // -1: none
    int icon;
};

// Joins the texts of the visible buttons in pb index order, skipping hidden ones. pb(0) is the
// rightmost button, so "Ok,Cancel" means Ok at the right.
QString captions(winMsgBOX* box)
{
    QStringList shown;
    for (int i = 0; i < 3; ++i) {
        if (!box->pb(i)->isHidden())
            shown << box->pb(i)->text();
    }
    return shown.join(QLatin1Char(','));
}

// The lines a details list holds, in order.
QStringList listed(const QAbstractItemView& list)
{
    QStringList lines;
    // Reads the display text of column 0 for every row.
    for (int row = 0; row < list.model()->rowCount(); ++row)
        lines << list.model()->index(row, 0).data().toString();
    return lines;
}

} // namespace

TEST(MessageBox, ButtonSetsDefaultsAndIcons)
{
    // The rows pair a flags number with its expected button set, default and icon; for example 308
    // gives Yes,No with No (index 1) as the default and icon 48, while 817 gives no default at
    // all.
    const ButtonCase cases[] = {
        {64, "Ok", 0, 64},
        {16, "Ok", 0, 16},
        {1, "Ok,Cancel", 0, 0},
        {2, "Abort,Retry,Ignore", 0, 0},
        {35, "Yes,No,Cancel", 0, 32},
        {36, "Yes,No", 0, 32},
        {5, "Cancel,Retry", 0, 0},
        {7, "Ok", 0, 0},
        {112, "Ok", 0, 64},
        {308, "Yes,No", 1, 48},
        {548, "Yes,No", 1, 32},
        {817, "Ok,Cancel", -1, 48},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.flags);
        winMsgBOX* box = winMsgBOX::instance();
        box->Lay_Out(QStringLiteral("Title^Body"), c.flags);
        EXPECT_EQ(captions(box), QString::fromLatin1(c.captions));
        EXPECT_EQ(box->def_btn, c.default_index);
        EXPECT_EQ(box->icon_id, c.icon);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(box->pb(i)->isDefault(), i == c.default_index);
        // The box is deleted before the next case so that each row is laid out from scratch.
        box->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(MessageBox, LayoutFollowsTheText)
{
    winMsgBOX* box = winMsgBOX::instance();
    // Spaces around the title are trimmed, and text without '^' gives an empty body.
    box->Lay_Out(QStringLiteral("  Title only  "), 64);
    EXPECT_EQ(box->xTitle, QStringLiteral("Title only"));
    EXPECT_EQ(box->lbl_EXPLAIN()->text(), QString());

    // In the body, both "\r\n" and each further '^' become a single "\n".
    box->Lay_Out(QStringLiteral("Title^one\r\ntwo^three"), 0);
    EXPECT_EQ(box->xTitle, QStringLiteral("Title"));
    EXPECT_EQ(box->lbl_EXPLAIN()->text(), QStringLiteral("one\ntwo\nthree"));
    // The body starts at y 68, and its height is a whole number of 17-pixel lines.
    EXPECT_EQ(box->lbl_EXPLAIN()->y(), 68);
    EXPECT_EQ(box->lbl_EXPLAIN()->height() % 17, 0);
    // Buttons sit 10 pixels under the body, and the box ends 34 pixels below the buttons' top.
    EXPECT_EQ(box->pb(0)->y(), box->lbl_EXPLAIN()->y() + box->lbl_EXPLAIN()->height() + 10);
    EXPECT_EQ(box->height(), box->pb(0)->y() + 34);
    // Buttons are placed 92 pixels apart, starting from the right edge: pb(0) at width - 92, pb(1)
    // at width - 184.
    EXPECT_EQ(box->pb(0)->x(), box->width() - 92);
    EXPECT_EQ(box->pb(1)->x(), box->width() - 184);

    // A body wider than the title sets the width: the block starts 10 pixels in.
    const QString wide = QString(60, QLatin1Char('m'));
    box->Lay_Out(QStringLiteral("T^") + wide, 0);
    EXPECT_EQ(box->lbl_EXPLAIN()->x(), 10);
    EXPECT_EQ(box->width(), box->lbl_EXPLAIN()->width() + 20);

    // No line makes the box wider than the screen: it wraps instead.
    box->Lay_Out(QStringLiteral("T^") + QString(3000, QLatin1Char('m')), 0);
    EXPECT_LE(box->width(), QGuiApplication::primaryScreen()->availableGeometry().width());
    EXPECT_TRUE(box->lbl_EXPLAIN()->wordWrap());
    box->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(MessageBox, UnbrokenTitleAndLinesStayWithinTheScreen)
{
    const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
    // A file name with no place to break a line.
    QString path = QStringLiteral("/home/someone/Documents/");
    while (path.size() < 400)
        path += QStringLiteral("QM_Holdvex_archive_folder_");
    path += QStringLiteral("end.qmholdvex");
    const QString body = QStringLiteral("Could not copy the file to ") + path + QStringLiteral(" because it is full.");

    winMsgBOX* box = winMsgBOX::instance();
    box->Lay_Out(path + QLatin1Char('^') + body, 16);
    EXPECT_LE(box->width(), screen);

    // The title keeps its start and its end, and fits beside the icon.
    const QString shown = box->Shown_Title();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("/home/someone/"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("_end.qmholdvex"))) << shown.toStdString();
    // U+2026 is the ellipsis that stands in for the part of the title that was cut.
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    QFont title_font(modOPTIONS::optionFONTTitle);
    title_font.setPixelSize(modOPTIONS::optionFONTTitleSize[0]);
    title_font.setBold(true);
    // The shown title in the bold title font, plus 72 and 2 pixels beside it, must not be wider
    // than the box.
    EXPECT_LE(QFontMetrics(title_font).horizontalAdvance(shown) + 72 + 2, box->width());

    // The body is broken, inside the path where it must, into lines that
    // each fit the label; nothing of it is lost.
    QLabel* label = box->lbl_EXPLAIN();
    EXPECT_LE(label->x() + label->width(), box->width());
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    EXPECT_GT(lines.size(), 1);
    for (const QString& line : lines)
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(line), label->width()) << line.toStdString();
    // Spaces are removed from both sides before comparing, because breaking the body into lines
    // may drop or move them; every other character must survive.
    EXPECT_EQ(QString(label->text()).remove(QLatin1Char('\n')).remove(QLatin1Char(' ')),
              QString(body).remove(QLatin1Char(' ')));
    // The label must be tall enough for every line at the font's line height.
    EXPECT_GE(label->height(), lines.size() * QFontMetrics(label->font()).height());
    box->show();
    Snapshot(*box, QStringLiteral("message_box_long_path"));

    // A title that fits is shown whole.
    box->Lay_Out(QStringLiteral("Delete all?^Every record goes."), 308);
    EXPECT_EQ(box->Shown_Title(), QStringLiteral("Delete all?"));
    box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// However many details a message has, the box fits the screen with its
// buttons on it: the details scroll in a list the width of the box, which
// holds every one of them; a message without details makes no list.
TEST(MessageBox, DetailsOfAnyLengthFitTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct
    {
        int details;
        int line_length;
    } cases[] = {{0, 0}, {3, 40}, {300, 60}, {60, 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.details);
        QStringList details;
        for (int i = 0; i < c.details; ++i)
            details << QStringLiteral("Contact \"Person %1\": BIRTHDAY left out, ").arg(i)
                           + QString(c.line_length, QLatin1Char('x'));
        winMsgBOX* box = winMsgBOX::instance();
        // The braced pair gives the text and its list of details together; the body keeps only the
        // lines after the title.
        box->Lay_Out({QStringLiteral("Warning!^Not everything was exported^A few lines."), details}, 48);
        EXPECT_EQ(box->lbl_EXPLAIN()->text(), QStringLiteral("Not everything was exported\nA few lines."));
        // A details list exists only when there is at least one detail.
        EXPECT_EQ(box->Details() != nullptr, c.details > 0);
        EXPECT_LE(box->height(), screen.height());
        EXPECT_LE(box->width(), screen.width());
        if (c.details > 0) {
            EXPECT_TRUE(box->Details()->isVisibleTo(box));
            EXPECT_EQ(listed(*box->Details()), details);
            EXPECT_LE(box->Details()->x() + box->Details()->width(), box->width());
            EXPECT_GE(box->Details()->y(), box->lbl_EXPLAIN()->y() + box->lbl_EXPLAIN()->height());
            EXPECT_GE(box->pb(0)->y(), box->Details()->y() + box->Details()->height());
        }
        // Whatever the details, the buttons must end inside the box.
        EXPECT_LE(box->pb(0)->y() + box->pb(0)->height(), box->height());
        if (c.details == 300) {
            box->show();
            Snapshot(*box, QStringLiteral("message_box_details"));
        }
        box->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A message's details reach the box's list whole and in order, each one
// line of it whatever it quotes or however empty; a message without
// details makes no list.
TEST(MessageBox, DetailsArriveWholeAndInOrder)
{
    QStringList many;
    for (int i = 0; i < 5000; ++i)
        many << QStringLiteral("Record \"%1\": NOTE left out, \"a^b\x1e-c\" has no column to hold it").arg(i);
    // The cases are: none, one, items holding control characters, empty items around non-Latin
    // text, and the 5000-line list.
    const QStringList cases[] = {
        {},
        {QStringLiteral("One line")},
        {QStringLiteral("Tables left out: A\x1d" "B"), QStringLiteral("Value \"x\x1ey^z\"")},
        {QString(), QStringLiteral("Contact \"Eşref Łukasz 🙂\": CITY left out"), QString()},
        many,
    };
    // For this scope Module1's presenter hands each message to the real box rather than a
    // recorder.
    Scoped_Seam box_shows_it(Module1::Message_Presenter(), [](const Module1::Message& message, int flags) {
        return winMsgBOX::instance()->myMsgbox(message, flags);
    });
    for (const QStringList& details : cases) {
        SCOPED_TRACE(details.size());
        QStringList shown;
        bool listed_none = false;
        // The timer fires while myMsgBox is waiting for an answer; it reads the list, then clicks
        // pb(0) so that the call can return.
        QTimer::singleShot(0, [&] {
            winMsgBOX* box = winMsgBOX::instance();
            // No list at all means no Details() and no item view among the box's children.
            listed_none = box->Details() == nullptr && box->findChildren<QAbstractItemView*>().isEmpty();
            if (box->Details())
                shown = listed(*box->Details());
            box->pb(0)->click();
        });
        Module1::myMsgBox(Module1::Message(QStringLiteral("*Not everything was imported^Each is named below."), details),
                          0);
        EXPECT_EQ(shown, details);
        EXPECT_EQ(listed_none, details.isEmpty());
    }
}

// A few details show whole: the list is as tall as its lines laid out,
// wrapped ones counted, and as wide as an ordinary line where the screen
// allows. Beyond a dozen lines it scrolls, and the box fits the screen.
TEST(MessageBox, FewDetailsShowWholeMoreScroll)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Makes count lines from a template, putting each line's index in place of %1.
    const auto lines = [](int count, const QString& line) {
        QStringList made;
        for (int i = 0; i < count; ++i)
            made << line.arg(i);
        return made;
    };
    const QString card =
        QStringLiteral("Contact \"Ann Lee %1\": Birthday left out, \"31.12.1960\" is not a date of the form YYYYMMDD");
    const QString very_long = QStringLiteral("Line %1 ") + QStringList(60, QStringLiteral("word")).join(QLatin1Char(' '));
    // The widest line in pixels is not the longest in characters or bytes.
    const QStringList narrow_and_one_wide = lines(150, QStringLiteral("Record %1: ") + QString(70, QLatin1Char('i')))
                                            + lines(1, QStringLiteral("Record %1: ") + QString(40, QLatin1Char('W')))
                                            + lines(149, QStringLiteral("Record %1: ") + QString(70, QLatin1Char('i')));
    const struct
    {
        const char* name;
        QStringList details;
        bool scrolls;
        bool unwrapped;   // each line shown on one line of its own
    } cases[] = {
        {"two short", lines(2, QStringLiteral("Short %1")), false, true},
        {"two of a card import", lines(2, card), false, true},
        {"twelve", lines(12, card), false, true},
        {"thirteen", lines(13, card), true, true},
        {"three hundred", lines(300, card), true, true},
        {"two very long", lines(2, very_long), false, false},
        {"the widest line not the longest", narrow_and_one_wide, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        winMsgBOX* box = winMsgBOX::instance();
        box->Lay_Out({QStringLiteral("Warning!^Not everything was imported"), c.details}, 48);
        box->show();
        QCoreApplication::processEvents();
        QAbstractItemView* list = box->Details();
        ASSERT_NE(list, nullptr);
        EXPECT_LE(box->width(), screen.width());
        EXPECT_LE(box->height(), screen.height());
        EXPECT_EQ(list->verticalScrollBar()->maximum() > 0, c.scrolls);
        // The list is never taller than twelve rows of the first item's height, plus both frame
        // edges and a horizontal scroll bar.
        EXPECT_LE(list->height(), 12 * list->visualRect(list->model()->index(0, 0)).height() + 2 * list->frameWidth()
                                      + list->horizontalScrollBar()->height());
        const int one_line = list->fontMetrics().height();
        // An item's text keeps a margin on either side.
        const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        // Only lists that do not scroll have every row checked, since a scrolled row may lie
        // outside the viewport.
        for (int row = 0; row < (c.scrolls ? 0 : int(c.details.size())); ++row) {
            // Wholly inside the viewport, and as tall as its text laid out.
            const QRect item = list->visualRect(list->model()->index(row, 0));
            EXPECT_TRUE(list->viewport()->rect().contains(item)) << row;
            // The height of 1 << 20 pixels leaves word wrap room for any number of lines, so the
            // measured rect holds the whole text.
            const QRect text = list->fontMetrics().boundingRect(QRect(0, 0, item.width() - margin, 1 << 20),
                                                                Qt::TextWordWrap, c.details[row]);
            EXPECT_LE(text.width(), item.width() - margin) << row;
            EXPECT_GE(item.height(), text.height()) << row;
            if (c.unwrapped) {
                // An unwrapped line measures under two line heights.
                EXPECT_LT(text.height(), 2 * one_line) << row;
            }
        }
        // However many lines, none is wider than the items laid out.
        for (int row = 0; row < (c.unwrapped ? int(c.details.size()) : 0); ++row)
            EXPECT_LE(list->fontMetrics().horizontalAdvance(c.details[row]),
                      list->visualRect(list->model()->index(row, 0)).width() - margin)
                << row;
        if (std::string(c.name) == "two of a card import")
            Snapshot(*box, QStringLiteral("message_box_two_details"));
        if (std::string(c.name) == "twelve")
            Snapshot(*box, QStringLiteral("message_box_twelve_details"));
        box->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(MessageBox, PressedButtonIsTheAnswerAndEscapeIsNot)
{
    Scoped_Seam box_shows_it(Module1::Message_Presenter(),
                             [](const Module1::Message& message, int flags) {
                                 return winMsgBOX::instance()->myMsgbox(message, flags);
                             });
    // Runs once the box is waiting: an Escape sent straight to it must leave it open, and then the
    // click on pb(1) answers.
    QTimer::singleShot(0, [] {
        winMsgBOX* box = winMsgBOX::instance();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &escape);
        EXPECT_TRUE(box->isVisible());
        Snapshot(*box, QStringLiteral("message_box"));
        box->pb(1)->click();
    });
    // Flags 308 show Yes,No, and pb(1) is No, so the answer is kNo.
    EXPECT_EQ(Module1::Show_Message(QStringLiteral("Delete all?^Every record of this category goes."), 308), Module1::kNo);
}

TEST(MessageBox, ShorthandForErrorsAndWarnings)
{
    // The recorder records every message for the rest of the test, so no box appears.
    MessageRecorder messages;
    // A leading '!' turns the text into an "ERROR" titled message with flags 16, and '*' into
    // "Warning!" with 48. Explicit flags such as 64 win over '!', and a '*' after '!' stays in the
    // text.
    Module1::myMsgBox(QStringLiteral("!Passcode is incorrect^Try again."), 0);
    Module1::myMsgBox(QStringLiteral("*Careful"), 0);
    Module1::myMsgBox(QStringLiteral("!Info wins"), 64);
    Module1::myMsgBox(QStringLiteral("!*Star stays"), 0);
    ASSERT_EQ(messages.Messages().size(), 4);
    EXPECT_EQ(messages.Messages()[0].text, QStringLiteral("ERROR^Passcode is incorrect^Try again."));
    EXPECT_EQ(messages.Messages()[0].flags, 16);
    EXPECT_EQ(messages.Messages()[1].text, QStringLiteral("Warning!^Careful"));
    EXPECT_EQ(messages.Messages()[1].flags, 48);
    EXPECT_EQ(messages.Messages()[2].flags, 64);
    EXPECT_EQ(messages.Messages()[3].text, QStringLiteral("ERROR^*Star stays"));

    // The queued kYes answers the confirm, which sends "Q^Sure?" with flags 36.
    messages.Answer({Module1::kYes});
    EXPECT_TRUE(Module1::msgConfirm(QStringLiteral("Q"), QStringLiteral("Sure?")));
    EXPECT_EQ(messages.Messages().last().text, QStringLiteral("Q^Sure?"));
    EXPECT_EQ(messages.Messages().last().flags, 36);
}

TEST(MessageBox, DeleteConfirmation)
{
    MessageRecorder messages;
    bool controlHeld = false;
    // For this scope the held-key check returns controlHeld, so the test sets the key state
    // directly.
    Scoped_Seam held(Module1::Delete_Key_Held(), [&] { return controlHeld; });
    messages.Answer({Module1::kNo});
    EXPECT_FALSE(Module1::msgConfirmDelete());
    EXPECT_EQ(messages.Messages().last().text,
              QStringLiteral("Delete Record?^Once deleted it cannot be recovered\nAre you sure?"));
    controlHeld = true;
    // With the key held, the delete is confirmed without a message; with the option off, likewise,
    // so only the first call is recorded.
    EXPECT_TRUE(Module1::msgConfirmDelete());
    controlHeld = false;
    modOPTIONS::optionCONFIRM_DELETE = false;
    EXPECT_TRUE(Module1::msgConfirmDelete());
    // The option is global, so it is set back for the tests that follow.
    modOPTIONS::optionCONFIRM_DELETE = true;
    EXPECT_EQ(messages.Messages().size(), 1);
}

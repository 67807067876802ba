/*
 * Checks four drawn controls through snapshots taken on a window with a plain ground of its own:
 * the image button, the header bar over a table, the search field and the star rating. Pixels that
 * still show kGround tell where a control did not paint. Caption checks use darkest and near
 * because smoothed text only comes close to its colour. Each fixture creates its control as a
 * child of the window; some show it in the constructor and some in the test, which matters for
 * geometry checks made before the window appears.
 */
#include "support/widgets/widget_snapshots.h"
#include "support/widgets/recording_main_window.h"

#include "fields/controls/ListBoxHeader.h"
#include "fields/controls/classImageButton.h"
#include "fields/controls/classSEARCH_INPUT.h"
#include "fields/controls/myRATING.h"
#include "fields/run_state.h"
#include "shell/core/InterfacePictures.h"
#include "shell/core/modOPTIONS.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A colour chosen so it matches nothing the controls draw themselves.
const QColor kGround(0xE0, 0xF0, 0xD0);

QImage solid(QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

// A window with a plain ground of its own, so a control that lets it show
// through can be told apart from one that paints.
struct Window
{
    Window()
    {
        widget.resize(400, 400);
        widget.setAutoFillBackground(true);
        QPalette ground = widget.palette();
        ground.setColor(QPalette::Window, kGround);
        widget.setPalette(ground);
    }
    void show()
    {
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }
    QImage look(const QString& name) { return Snapshot(widget, name); }

    QWidget widget;
};

// The darkest pixel of a region: where a caption was drawn.
QColor darkest(const QImage& picture, const QRect& region)
{
    // Starts at white, so an empty region, or one with nothing darker than white, gives white; of
    // equal shades the first one found is kept.
    QColor dark(Qt::white);
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.lightness() < dark.lightness())
                dark = c;
        }
    }
    return dark;
}

// Text is drawn smoothed: its darkest pixel comes within a shade of its colour.
bool near(const QColor& a, const QColor& b)
{
    // Each channel may differ by at most 3, for example 0x77 against 0x7A still passes.
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 && std::abs(a.blue() - b.blue()) <= 3;
}

} // namespace

// ---- image button

struct ImageButtonTest : ::testing::Test
{
    ImageButtonTest()
    {
        // The button is 54 by 50 at 10, 10 and gets a 32-pixel blue picture for enabled and a grey
        // one for disabled, with command ADD, caption Add and a tooltip.
        button = new classImageButton(&window.widget);
        button->setGeometry(10, 10, 54, 50);
        button->create(solid({32, 32}, Qt::blue), solid({32, 32}, Qt::gray), QStringLiteral("ADD"),
                       QStringLiteral("Add"), QStringLiteral("Add a record"));
    }
    Window window;
    classImageButton* button;
};

TEST_F(ImageButtonTest, DrawsItsPictureCentredAndTheCaptionByState)
{
    window.show();
    QImage look = window.look(QStringLiteral("image_button_enabled"));
    // 54 wide: the 32-pixel picture starts at x = 11.
    EXPECT_EQ(look.pixelColor(10 + 11, 10 + 5), QColor(Qt::blue));
    // One column left of the picture the window ground still shows, so the button paints no ground
    // of its own there.
    EXPECT_EQ(look.pixelColor(10 + 10, 10 + 5), kGround);
    // The caption is looked for in the 12 pixel rows from y 36, under the picture.
    EXPECT_TRUE(near(darkest(look, QRect(10, 10 + 36, 54, 12)), Qt::black));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Add a record"));

    button->setEnabled(false);
    look = window.look(QStringLiteral("image_button_disabled"));
    // Disabled, the button shows its second picture and a grey caption.
    EXPECT_EQ(look.pixelColor(10 + 11, 10 + 5), QColor(Qt::gray));
    EXPECT_TRUE(near(darkest(look, QRect(10, 10 + 36, 54, 12)), QColor(0x77, 0x77, 0x77)));
}

TEST_F(ImageButtonTest, PictureWiderThanTheButtonStartsLeftOfIt)
{
    button->setGeometry(10, 10, 20, 50);
    window.show();
    // x = (20 - 32) / 2 = -6: the picture's columns 6 on show from the left edge.
    const QImage look = window.look(QStringLiteral("image_button_narrow"));
    // Both ends of the 20 pixel width show blue, so the picture is clipped to the button on both
    // sides.
    EXPECT_EQ(look.pixelColor(10, 10 + 5), QColor(Qt::blue));
    EXPECT_EQ(look.pixelColor(10 + 19, 10 + 5), QColor(Qt::blue));
}

TEST_F(ImageButtonTest, WithoutPictureShowsRedShortOfTheRightAndBottomEdge)
{
    // Empty pictures for both states.
    button->create(QImage(), QImage(), QStringLiteral("X"), QStringLiteral("*"), QString());
    window.show();
    const QImage look = window.look(QStringLiteral("image_button_no_picture"));
    // The red fill stops one pixel short: x 53 and y 49, the last column and row of a 54 by 50
    // button, keep the ground.
    EXPECT_EQ(look.pixelColor(10 + 52, 10 + 48), QColor(Qt::red));
    EXPECT_EQ(look.pixelColor(10 + 53, 10 + 20), kGround);
    EXPECT_EQ(look.pixelColor(10 + 20, 10 + 49), kGround);
}

TEST_F(ImageButtonTest, StandsOnTheSkinColourOnlyBelowTheToolbar)
{
    // The colour is set before showing so that the first paint uses it.
    modOPTIONS::optionSKIN_BGCOLOR = QColor(0xAA, 0xBB, 0xCC);
    window.show();
    button->move(10, 200);
    // At y 200 the button keeps the window ground; from y 201 on it stands on the skin colour.
    EXPECT_EQ(window.look(QStringLiteral("image_button_at_200")).pixelColor(10 + 2, 200 + 2), kGround);
    button->move(10, 201);
    EXPECT_EQ(window.look(QStringLiteral("image_button_at_201")).pixelColor(10 + 2, 201 + 2), QColor(0xAA, 0xBB, 0xCC));
}

TEST_F(ImageButtonTest, ReleaseAnywhereAfterAPressReportsTheCommand)
{
    window.show();
    QSignalSpy actions(button, &classImageButton::Action);
    // A plain click gives the first Action.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 20));
    // A release far outside the button after a press inside still counts, giving the second
    // Action.
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(300, 300));
    ASSERT_EQ(actions.count(), 2);
    EXPECT_EQ(actions.at(1).at(0).toString(), QStringLiteral("ADD"));

    // Once disabled, a click adds no Action.
    button->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(actions.count(), 2);
}

TEST(ImageButtonLook, ToolbarButtonsWithTheirPictures)
{
    Window window;
    window.widget.resize(240, 60);
    int x = 4;
    // Buttons go at x 4, 62, 120 and 178; only the first two are below x 100 and so enabled,
    // showing the other two in their disabled look.
    for (const char* name : {"pic_home", "pic_add", "pic_delete", "pic_printer"}) {
        const QString picture = QString::fromLatin1(name);
        auto* button = new classImageButton(&window.widget);
        button->setGeometry(x, 4, 54, 50);
        // The second picture is the name with "_x" added, and mid(4) removes "pic_" to make the
        // caption, for example "home".
        button->create(Pictures::named(picture), Pictures::named(picture + QStringLiteral("_x")), picture,
                       picture.mid(4), QString());
        button->setEnabled(x < 100);
        x += 58;
    }
    window.show();
    const QImage look = window.look(QStringLiteral("image_button_toolbar"));
    // The middle of the first button differs from the ground, so its picture was drawn.
    EXPECT_NE(look.pixelColor(4 + 27, 20), kGround);
}

// ---- list header bar

struct ListHeaderTest : ::testing::Test
{
    ListHeaderTest()
    {
        // Five columns of 60 pixels fill the table's 300 width exactly, so column c starts at x 20
        // + 60 * c in the window.
        list = new QTableWidget(3, 5, &window.widget);
        list->setGeometry(20, 100, 300, 200);
        list->horizontalHeader()->hide();
        list->verticalHeader()->hide();
        list->verticalHeader()->setDefaultSectionSize(20);
        for (int c = 0; c < 5; ++c)
            list->setColumnWidth(c, 60);
        header = new ListBoxHeader(&window.widget);
    }
    Window window;
    QTableWidget* list;
    ListBoxHeader* header;
};

TEST_F(ListHeaderTest, TitlesAbsorbIndexesOutsideTheirRange)
{
    header->Add_Header(QStringLiteral("A"));
    header->Add_Header(QStringLiteral("B"));
    // Setting title 5 on a two-title list fills indexes 2 to 4 with empty titles.
    header->Header(5, QStringLiteral("X"));
    EXPECT_EQ(header->Header(2), QString());
    EXPECT_EQ(header->Header(4), QString());
    EXPECT_EQ(header->Header(5), QStringLiteral("X"));
    EXPECT_EQ(header->Header(7), QString());

    // Indexes outside the list, -1 and 6, are ignored; removing 0 moves every title one place
    // down, so X goes to index 4.
    header->Remove_Header(-1);
    header->Remove_Header(6);
    EXPECT_EQ(header->Header(5), QStringLiteral("X"));
    header->Remove_Header(0);
    EXPECT_EQ(header->Header(0), QStringLiteral("B"));
    EXPECT_EQ(header->Header(4), QStringLiteral("X"));

    header->Header(0, QStringLiteral("C"));
    EXPECT_EQ(header->Header(0), QStringLiteral("C"));
    header->Clear();
    EXPECT_EQ(header->Header(0), QString());
}

TEST_F(ListHeaderTest, UnboundBarDrawsNothing)
{
    header->setGeometry(0, 0, 100, 20);
    QImage canvas(100, 20, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    header->render(&canvas, QPoint(), QRegion(), QWidget::RenderFlags());
    // Without a list the bar leaves the canvas clear.
    EXPECT_EQ(canvas.pixelColor(50, 10).alpha(), 0);
}

TEST_F(ListHeaderTest, GradientBandFollowsTheListWithTitlesOverItsColumns)
{
    for (const char* title : {"One", "Two", "Three"})
        header->Add_Header(QString::fromLatin1(title));
    header->Attach_to_Listbox(list, true);
    window.show();
    // The 20-high bar sits right above the list and overlaps its top pixel row: 100 - 20 + 1 = 81.
    EXPECT_EQ(header->geometry(), QRect(20, 100 - 20 + 1, 300, 20));

    const QImage look = window.look(QStringLiteral("list_header_gradient"));
    const auto grey = [&](int row) { return look.pixelColor(20 + 5, 81 + row).red(); };
    // 20 high: step 3.1 down to 224 at the middle row, back up after it.
    EXPECT_EQ(grey(1), 251);
    EXPECT_EQ(grey(2), 248);
    EXPECT_EQ(grey(10), 224);
    EXPECT_EQ(grey(11), 227);
    // Pixel row 0 of the bar is the same line colour the separators use.
    EXPECT_EQ(look.pixelColor(20 + 5, 81), QColor(0xC3, 0xC3, 0xC3));
    // Separators before columns 1 to 4; titles over the first three only.
    for (int column = 1; column < 5; ++column)
        EXPECT_EQ(look.pixelColor(20 + 60 * column, 81 + 5), QColor(0xC3, 0xC3, 0xC3)) << column;
    for (int column = 0; column < 5; ++column) {
        // A lightness under 100 in the text area shows that a title was drawn; columns 3 and 4
        // have none, since there are only three titles.
        const bool titled = darkest(look, QRect(20 + 60 * column + 10, 82, 40, 17)).lightness() < 100;
        EXPECT_EQ(titled, column < 3) << column;
    }

    list->move(40, 150);
    // The bar follows the list once events are processed: 150 - 20 + 1 = 131.
    QApplication::processEvents();
    EXPECT_EQ(header->geometry(), QRect(40, 150 - 20 + 1, 300, 20));
}

TEST_F(ListHeaderTest, PlainBandHasColouredEdges)
{
    header->Attach_to_Listbox(list, false);
    window.show();
    const QImage look = window.look(QStringLiteral("list_header_plain"));
    // Top row, bottom row and both side columns each have their own colour.
    EXPECT_EQ(look.pixelColor(20 + 30, 81), QColor(0xD0, 0xF0, 0xFC));
    EXPECT_EQ(look.pixelColor(20 + 30, 81 + 19), QColor(0x96, 0xE0, 0xF9));
    EXPECT_EQ(look.pixelColor(20, 81 + 10), QColor(0xBE, 0xBE, 0x5A));
    EXPECT_EQ(look.pixelColor(20 + 299, 81 + 10), QColor(0xBE, 0xBE, 0x5A));
}

// ---- search field

struct SearchFieldTest : ::testing::Test
{
    SearchFieldTest()
    {
        box = new classSEARCH_INPUT(&window.widget);
        box->setGeometry(50, 13, 290, 36);
        // The field is made without a parent; AttachTextField takes it into the box.
        field = new QLineEdit;
        box->AttachTextField(field);
        // -1 stands for no count, so the box starts without one.
        box->Found(-1);
    }
    Window window;
    classSEARCH_INPUT* box;
    QLineEdit* field;
};

TEST_F(SearchFieldTest, PlacesItsFieldInsideTheFrame)
{
    EXPECT_EQ(field->parentWidget(), box);
    // Width 290 gives a 180-wide field and 390 gives 280, so the field keeps 110 pixels of the
    // box's width for the frame.
    EXPECT_EQ(field->geometry(), QRect(20, 3, 180, 18));
    box->resize(390, 36);
    window.show();
    EXPECT_EQ(field->geometry(), QRect(20, 3, 280, 18));
}

TEST_F(SearchFieldTest, CountIsClampedBelowAndShownAtMost999)
{
    // Counts below -1 are stored as -1.
    box->Found(-7);
    EXPECT_EQ(box->Found(), -1);
    field->setText(QStringLiteral("smith"));
    window.show();
    // No blinking caret to tell one look from the next.
    field->clearFocus();
    // This look, taken without a count, is the base that with_count draws on.
    const QImage no_count = window.look(QStringLiteral("search_field_no_count"));

    // What the box shows with a count: the look without one, and the count
    // text in #C8C8C8 in the default font, ending 5 pixels before the clear
    // button, centred on the strip's height.
    const auto with_count = [&](const QString& text) {
        QImage expected = no_count.copy();
        QPainter g(&expected);
        const QFontMetrics fm = g.fontMetrics();
        const int strip = Pictures::named(QStringLiteral("spotlight")).height();
        g.setPen(QColor(0xC8, 0xC8, 0xC8));
        // For a 290 box the clear button starts at 290 - 18 = 272; the count ends 5 pixels before
        // it, and its baseline centres the text on the height of the spotlight picture.
        g.drawText(box->x() + (box->width() - 18) - fm.horizontalAdvance(text) - 5,
                   box->y() + (strip - fm.height()) / 2 + fm.ascent(), text);
        return expected;
    };
    // If drawing the count changed nothing, the comparisons below would prove nothing.
    ASSERT_NE(with_count(QStringLiteral("999 Found")), no_count);
    // 1500 is kept as it is, but what is shown stops at 999.
    box->Found(1500);
    EXPECT_EQ(box->Found(), 1500);
    EXPECT_EQ(window.look(QStringLiteral("search_field_999_found")), with_count(QStringLiteral("999 Found")));
    box->Found(0);
    EXPECT_EQ(window.look(QStringLiteral("search_field_0_found")), with_count(QStringLiteral("0 Found")));

    // An empty field shows no count, whatever the count.
    box->Found(12);
    field->clear();
    const QImage empty = window.look(QStringLiteral("search_field_empty"));
    box->Found(-1);
    // With an empty field, a count of 12 and no count at all give the same look.
    EXPECT_EQ(window.look(QStringLiteral("search_field_empty_no_count")), empty);
}

TEST_F(SearchFieldTest, OnlyTheClearColumnClearsTheField)
{
    window.show();
    field->setText(QStringLiteral("smith"));
    box->Found(12);
    // x 272 is still left of the clear column, so nothing changes; from x 273 a click clears the
    // text, resets the count to -1 and gives the field focus.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(272, 10));
    EXPECT_EQ(field->text(), QStringLiteral("smith"));
    EXPECT_EQ(box->Found(), 12);

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(273, 10));
    EXPECT_EQ(field->text(), QString());
    EXPECT_EQ(box->Found(), -1);
    EXPECT_TRUE(field->hasFocus());

    // Already empty: the count is reset all the same.
    box->Found(3);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(280, 10));
    EXPECT_EQ(box->Found(), -1);
}

// ---- star rating

struct StarRatingTest : ::testing::Test
{
    StarRatingTest()
    {
        rating = new myRATING(&window.widget);
        rating->setGeometry(10, 10, 120, 24);
        window.show();
        // Showing the window may already flag a change, so the flag is cleared after it and again
        // in the destructor, keeping tests from seeing each other's flag.
        Module1::Set_Record_Changed(false);
    }
    ~StarRatingTest() override { Module1::Set_Record_Changed(false); }
    void releaseAt(int x, int y = 12)
    {
        // Every release follows a press in the middle of the control; only where the release lands
        // picks the star.
        QTest::mousePress(rating, Qt::LeftButton, {}, QPoint(60, 12));
        QTest::mouseRelease(rating, Qt::LeftButton, {}, QPoint(x, y));
    }
    RecordingMainWindow main_window;
    Window window;
    myRATING* rating;
};

TEST_F(StarRatingTest, ClickSetsTheStarOrTakesOneOff)
{
    struct Case
    {
        int before;
        int x;
        int after;
    };
    // The 120-pixel control holds five stars of 24 pixels; x / 24 + 1 gives the star, for example
    // 96 / 24 + 1 = 5. Clicking the star equal to the current value takes one off, any other click
    // sets that star.
    const Case cases[] = {
        {3, 60, 2},    // the third star of a rating of 3
        {2, 60, 3},    // the third star of a rating of 2
        {1, 0, 0},     // the first star of a rating of 1 clears it
        {0, 23, 1},    // x 0-23 is the first star
        {0, 96, 5},    // x 96-119 the fifth
        {2, 120, 5},   // the right edge counts as inside: star 6, clamped
        {5, 120, 5},
    };
    for (const Case& c : cases) {
        rating->Value(c.before);
        Module1::Set_Record_Changed(false);
        releaseAt(c.x);
        // Every click, even one that ends at the same value, sets Record_Changed.
        EXPECT_EQ(rating->Value(), c.after) << "from " << c.before << " at x " << c.x;
        EXPECT_TRUE(Module1::Record_Changed) << "from " << c.before << " at x " << c.x;
    }
    // The control's own Changed flag stays false through all these clicks.
    EXPECT_FALSE(rating->Changed);
}

TEST_F(StarRatingTest, ReleaseOutsideChangesNothing)
{
    rating->Value(2);
    // Releasing past x 120 or above or below the 24-pixel height leaves value and flag alone.
    releaseAt(121);
    releaseAt(30, -1);
    releaseAt(30, 25);
    EXPECT_EQ(rating->Value(), 2);
    EXPECT_FALSE(Module1::Record_Changed);
}

TEST_F(StarRatingTest, ValueIsClamped)
{
    // Values are kept between 0 and 5.
    rating->Value(9);
    EXPECT_EQ(rating->Value(), 5);
    rating->Value(-3);
    EXPECT_EQ(rating->Value(), 0);
    rating->Value(3);
    // Only a snapshot of three stars for a person to look at; nothing here compares pixels.
    window.look(QStringLiteral("star_rating_3"));
}

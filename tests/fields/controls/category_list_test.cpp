/*
 * Drives the two-column category list the way the category page uses it. Each cell carries its
 * table name and a record count in its user data, and a paint callback draws icon, name and badge
 * from that data. The fixture fills and shows the list inside a recording main window, whose
 * lockdown_resets counter shows every click and key that restarts the lock. The tests check font
 * fallback, the click and selection rules, folder-tab drawing through Paint_Cell and snapshots,
 * and the single Open signal.
 */
#include "support/widgets/widget_snapshots.h"
#include "support/widgets/recording_main_window.h"

#include "fields/controls/FileBox.h"
#include "fields/category_icons.h"
#include "fields/count_badge.h"
#include "fields/picture_drawing.h"
#include "shell/core/InterfacePictures.h"

#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// There are 33 tables, so the last row has one empty cell: index 33, row 16, column 1.
const char* const kTables[] = {
    "CONTACTS", "BANK_ACCOUNTS", "CREDIT_CARDS", "WEBSITES", "DOMAINS", "NETWORKS", "SOFTWARE",
    "HARDWARE", "VEHICLES", "INSURANCE", "INVENTORY", "MEDICATIONS", "STOCK_401K", "RECIPES",
    "JUST_NOTES", "DOCUMENTS", "ZDOC_BIRTH", "ZDOC_DIPLOMA", "ZDOC_DRIVER", "ZDOC_IDCARD", "ZDOC_MARRIAGE",
    "ZDOC_PASSPORT", "ZDOC_PENSION", "ZDOC_SSN", "ZDOC_DOCUMENT", "USER_1", "USER_2", "USER_3",
    "USER_4", "USER_5", "USER_6", "USER_7", "USER_8"};

// Fills the list the way the category page does: two categories a row, each
// cell tagged with its table (or "*" when empty) and record count, and draws
// icon, name and count badge.
void fillLikeTheCategoryPage(FileBox& list)
{
    // The row count rounds up: (33 + 1) / 2 = 17 rows, 34 cells.
    const int count = int(std::size(kTables));
    list.setRowCount((count + 1) / 2);
    for (int i = 0; i < list.rowCount() * 2; ++i) {
        auto* cell = new QTableWidgetItem;
        if (i < count) {
            cell->setText(QString::fromLatin1(kTables[i]));
            // The count i * 7 % 40 gives some cells 0 and so no badge, for example i = 0, while i
            // = 1 gets 7.
            cell->setData(Qt::UserRole, QStringList{cell->text(), QString::number(i * 7 % 40)});
        } else {
            // A cell past the last table is tagged "*" with count 0, which the paint callback
            // skips.
            cell->setData(Qt::UserRole, QStringList{QStringLiteral("*"), QStringLiteral("0")});
        }
        list.setItem(i / 2, i % 2, cell);
    }
    // The callback reads the tag afresh on every paint, so tests that change rows or selection
    // need no refill.
    list.Set_CellTextPaint([&list](QPainter& g, const QRect& cell, int row, int column, int, int y) {
        const QStringList tag = list.item(row, column)->data(Qt::UserRole).toStringList();
        if (tag.value(0) == QLatin1String("*"))
            return true;
        const QImage icon = Module1::Get_Table_ICON(tag.value(0), false);
        // The icon sits at x 22 and the name at x 70, on the baseline y the list hands in.
        Module1::Draw_Picture(g, QRect(QPoint(22, 3), icon.size()), icon);
        g.setPen(Qt::black);
        g.drawText(70, y, list.item(row, column)->text());
        if (tag.value(1).toInt() > 0)
            Module1::Oval_Text(g, cell.width(), tag.value(1), -1, 8);
        return true;
    });
}

} // namespace

struct CategoryListTest : ::testing::Test
{
    CategoryListTest()
    {
        // The list is sized and shown before any test runs, and it waits until it is exposed, so
        // that visualRect and the mouse clicks hit real cells.
        list.resize(960, 586);
        list.Reset_Fonts(QString(), 0);
        fillLikeTheCategoryPage(list);
        list.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
    }
    // Members are built in declaration order, so the recording main window exists before the list
    // and is destroyed after it.
    RecordingMainWindow main_window;
    FileBox list;
};

TEST_F(CategoryListTest, FontsFallBackToSystemAt20WithRows40High)
{
    // A family of blanks and size 8 fall back to System at 20 pixels; " Arial " is trimmed and its
    // size 12 is kept.
    list.Reset_Fonts(QStringLiteral("   "), 8);
    EXPECT_EQ(list.font().family(), QStringLiteral("System"));
    EXPECT_EQ(list.font().pixelSize(), 20);
    list.Reset_Fonts(QStringLiteral(" Arial "), 12);
    EXPECT_EQ(list.font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(list.font().pixelSize(), 12);
    // Rows stay 40 high and the list keeps two columns, whatever font is set.
    EXPECT_EQ(list.rowHeight(3), 40);
    EXPECT_EQ(list.columnCount(), 2);
}

TEST_F(CategoryListTest, ClickRestartsTheLockAndTheHostDecidesTheSelection)
{
    QVector<QPoint> clicked;
    // The callback records column and row as a point; its return value decides the selection:
    // false lets the click select, true keeps the old selection.
    list.Set_CellClick([&](int row, int column, int, int) {
        clicked.append({column, row});
        // The empty cell of the last row refuses the click.
        return row == 16 && column == 1;
    });
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(3, 1)).center());
    EXPECT_EQ(list.ListIndex(), 3);
    EXPECT_EQ(list.listcolumn, 1);

    // Row 16 is below the visible rows at this size, so the list scrolls first to get a visualRect
    // inside the viewport.
    list.scrollToBottom();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(16, 1)).center());
    // The refused click on row 16 leaves the list at row 3, yet the callback saw it and the lock
    // was restarted for both clicks.
    EXPECT_EQ(list.ListIndex(), 3);
    EXPECT_EQ(clicked, (QVector<QPoint>{{1, 3}, {1, 16}}));
    EXPECT_EQ(main_window.lockdown_resets, 2);

    // A key press restarts the lock too, bringing the count to 3.
    QTest::keyClick(list.viewport(), Qt::Key_Down);
    EXPECT_EQ(main_window.lockdown_resets, 3);
}

TEST_F(CategoryListTest, SelectedTabIsDarkAndSoIsTheBodyUnderIt)
{
    const auto cell = [&](int row, int column) {
        // Each cell is painted alone onto a clear 480 by 40 canvas, so that images can be compared
        // pixel for pixel.
        QImage canvas(480, 40, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter g(&canvas);
        list.Paint_Cell(g, row, column, canvas.width(), canvas.height());
        return canvas;
    };
    const QImage plain_tab = cell(4, 0);
    const QImage plain_below[] = {cell(5, 0), cell(5, 1)};
    // listcolumn is set directly because selectRow only chooses the row.
    list.selectRow(4);
    list.listcolumn = 0;
    // With column 0 selected, the tab at (4, 0) and the body below it at (5, 0) change, while (5,
    // 1) does not; choosing column 1 turns this round.
    EXPECT_NE(cell(4, 0), plain_tab);
    EXPECT_NE(cell(5, 0), plain_below[0]);
    EXPECT_EQ(cell(5, 1), plain_below[1]);
    list.listcolumn = 1;
    EXPECT_EQ(cell(4, 0), plain_tab);
    EXPECT_EQ(cell(5, 0), plain_below[0]);
    EXPECT_NE(cell(5, 1), plain_below[1]);

    // Row 0 has no folder above it: side lines only on its bottom 8 pixels.
    const QImage top = cell(0, 1);
    // Pixel rows 32 to 39 are the bottom 8 of a 40-high cell, so y 35 and y 39 show the side line
    // while row 6 has it already at y 2.
    EXPECT_EQ(top.pixelColor(0, 35), QColor(0xC6, 0x95, 0x40));
    EXPECT_EQ(top.pixelColor(479, 39), QColor(0xC6, 0x95, 0x40));
    EXPECT_EQ(cell(6, 1).pixelColor(0, 2), QColor(0xC6, 0x95, 0x40));
}

TEST_F(CategoryListTest, FolderBodiesGoOnBelowTheLastRow)
{
    // Three rows end at y 120, so y 180 is in the empty space under the last cell.
    list.setRowCount(3);
    list.selectRow(2);
    const QImage look = Snapshot(list, QStringLiteral("category_list_short"));
    // Under the list the side lines of the empty rows continue.
    EXPECT_EQ(look.pixelColor(0, 3 * 40 + 60), QColor(0xC6, 0x95, 0x40));
}

TEST_F(CategoryListTest, LooksLikeFolderTabs)
{
    list.selectRow(2);
    list.listcolumn = 1;
    const QImage look = Snapshot(list, QStringLiteral("category_list"));

    // Low in each cell, below its icon, name and badge, the middle of the
    // tab shows: the slice of the tab picture from x 30 on, drawn unscaled
    // from x = half the picture's width on. The selected cell (row 2, the
    // column of the last click) has the dark tab, every other cell the plain.
    const QImage plain = Module1::Drawable_Picture(Pictures::named(QStringLiteral("tab_graphic")));
    // Both tab pictures go through Drawable_Picture, as the list would draw them, so the sampled
    // colours are comparable.
    const QImage dark = Module1::Drawable_Picture(Pictures::named(QStringLiteral("tab_dark")));
    // If both pictures had the same colour at this point, the dark and plain checks below could
    // not tell them apart.
    ASSERT_NE(plain.pixelColor(30, 37), dark.pixelColor(30, 37));
    const auto tab_at = [&](int row, int column) {
        const QRect cell = list.visualRect(list.model()->index(row, column));
        return look.pixelColor(cell.left() + plain.width() / 2, cell.top() + 37);
    };
    EXPECT_EQ(tab_at(2, 1), dark.pixelColor(30, 37));
    // Each point holds column in x and row in y, and covers a neighbour in each direction and the
    // first cell.
    for (const QPoint cell : {QPoint(0, 2), QPoint(1, 1), QPoint(1, 3), QPoint(0, 0)})
        EXPECT_EQ(tab_at(cell.y(), cell.x()), plain.pixelColor(30, 37)) << cell.y() << "," << cell.x();

    // Side lines down both edges of every cell; in row 0 only its bottom 8 pixels.
    const QColor side(0xC6, 0x95, 0x40);
    const QRect selected = list.visualRect(list.model()->index(2, 1));
    EXPECT_EQ(look.pixelColor(selected.left(), selected.top() + 2), side);
    EXPECT_EQ(look.pixelColor(selected.right(), selected.top() + 2), side);
    const QRect top = list.visualRect(list.model()->index(0, 1));
    // bottom - 7 is the highest of the last 8 pixel rows; two rows higher there is no side line.
    EXPECT_EQ(look.pixelColor(top.left(), top.bottom() - 7), side);
    EXPECT_NE(look.pixelColor(top.left(), top.bottom() - 9), side);
}

TEST_F(CategoryListTest, OpensOnceWithItsTwoColumns)
{
    // A new list is used because the fixture's list has already been shown and has sent its Open
    // signal.
    FileBox fresh;
    int columns_when_opened = -1;
    int opened = 0;
    QObject::connect(&fresh, &FileBox::Open, [&] {
        ++opened;
        columns_when_opened = fresh.columnCount();
    });
    EXPECT_EQ(opened, 0);
    fresh.show();
    // Open comes on the first show, when both columns are already there; hiding and showing again
    // sends no second signal.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(columns_when_opened, 2);
    fresh.hide();
    fresh.show();
    EXPECT_EQ(opened, 1);
}

TEST_F(CategoryListTest, ClickBelowTheCellsRestartsTheLockToo)
{
    list.setRowCount(3);
    int clicks = 0;
    list.Set_CellClick([&](int, int, int, int) {
        ++clicks;
        return false;
    });
    // y 220 is under the three 40-pixel rows, so no cell gets the click, the callback is never
    // called, and still the lock restarts once.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(100, 3 * 40 + 100));
    EXPECT_EQ(main_window.lockdown_resets, 1);
    EXPECT_EQ(clicks, 0);
}

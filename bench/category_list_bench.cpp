// One full repaint of the category list (33 categories in two columns with
// folder tabs, icons, names and count badges) and of a star rating, drawn
// offscreen. After the first paint every picture comes from what was loaded
// or made once: a repaint reads no file and builds no picture.
#include "gui_bench_main.h"

#include "fields/controls/FileBox.h"
#include "fields/category_icons.h"
#include "fields/count_badge.h"
#include "fields/controls/myRATING.h"
#include "fields/picture_drawing.h"

#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

const char* const kTables[] = {
    "CONTACTS", "BANK_ACCOUNTS", "CREDIT_CARDS", "WEBSITES", "DOMAINS", "NETWORKS", "SOFTWARE",
    "HARDWARE", "VEHICLES", "INSURANCE", "INVENTORY", "MEDICATIONS", "STOCK_401K", "RECIPES",
    "JUST_NOTES", "DOCUMENTS", "ZDOC_BIRTH", "ZDOC_DIPLOMA", "ZDOC_DRIVER", "ZDOC_IDCARD", "ZDOC_MARRIAGE",
    "ZDOC_PASSPORT", "ZDOC_PENSION", "ZDOC_SSN", "ZDOC_DOCUMENT", "USER_1", "USER_2", "USER_3",
    "USER_4", "USER_5", "USER_6", "USER_7", "USER_8"};

// The list as the category page fills and draws it.
void fill(FileBox& list)
{
    const int count = int(std::size(kTables));
    list.Reset_Fonts(QString(), 0);
    list.setRowCount((count + 1) / 2);
    for (int i = 0; i < list.rowCount() * 2; ++i) {
        auto* cell = new QTableWidgetItem(i < count ? QString::fromLatin1(kTables[i]) : QString());
        cell->setData(Qt::UserRole, QStringList{i < count ? cell->text() : QStringLiteral("*"),
                                                QString::number(i * 37 % 250)});
        list.setItem(i / 2, i % 2, cell);
    }
    list.Set_CellTextPaint([&list](QPainter& g, const QRect& cell, int row, int column, int, int y) {
        const QStringList tag = list.item(row, column)->data(Qt::UserRole).toStringList();
        if (tag.value(0) == QLatin1String("*"))
            return true;
        const QImage icon = Module1::Get_Table_ICON(tag.value(0), false);
        Module1::Draw_Picture(g, QRect(QPoint(22, 3), icon.size()), icon);
        g.drawText(70, y, list.item(row, column)->text());
        if (tag.value(1).toInt() > 0)
            Module1::Oval_Text(g, cell.width(), tag.value(1), -1, 8);
        return true;
    });
    list.selectRow(3);
}

void BM_CategoryListRepaint(benchmark::State& state)
{
    FileBox list;
    list.resize(960, 586);
    fill(list);
    QImage canvas(list.size(), QImage::Format_ARGB32_Premultiplied);
    list.render(&canvas);   // first paint: pictures loaded and badges made
    for (auto _ : state) {
        list.render(&canvas);
        benchmark::DoNotOptimize(canvas.constBits());
    }
}
BENCHMARK(BM_CategoryListRepaint)->Unit(benchmark::kMillisecond);

void BM_StarRatingRepaint(benchmark::State& state)
{
    myRATING rating;
    rating.resize(120, 24);
    rating.Value(3);
    QImage canvas(rating.size(), QImage::Format_ARGB32_Premultiplied);
    rating.render(&canvas);
    for (auto _ : state) {
        rating.render(&canvas);
        benchmark::DoNotOptimize(canvas.constBits());
    }
}
BENCHMARK(BM_StarRatingRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return Run_Gui_Benchmarks(argc, argv);
}

// The cookbook of 1,000 recipes (ingredients, directions, some photos, the
// table of contents) printed to a PDF file, beside a column list of the
// same 1,000 recipe rows (title, category, cuisine, servings, preparation
// time) drawn with the engine's page, band and grid calls, in the same run;
// the cookbook reports its time as a multiple of the list's
// (cookbook_ratio), its pages and the program's peak resident memory (MB).
#include "bench_database.h"
#include "bench_main.h"
#include "pdf_print_jobs.h"
#include "peak_memory.h"

#include "fields/field_types.h"
#include "fields/run_state.h"
#include "fields/sql_literals.h"
#include "reports/engine/page_framework.h"
#include "reports/inventory/recipe_printing.h"
#include "store/SQLiteDatabase.h"
#include "store/modDATABASE.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRecipes = 1000;

double g_list_ms = 0;

// A photo as the program stores it.
QString Photo()
{
    QImage picture(160, 120, QImage::Format_RGB32);
    picture.fill(QColor(200, 120, 40));
    return modDATABASE::PictureToString(picture);
}

bool Fill_Recipes(int count)
{
    static const char* const categories[] = {"Baking", "Soup", "Pasta", "Salad", "Dessert", "Main", "Side", "Drinks"};
    static const char* const cuisines[] = {"French", "Italian", "Mexican", "Thai", "Indian"};
    const QString photo = Photo();
    modDATABASE::Transaction group;
    for (int id = 1; id <= count; ++id) {
        QStringList ingredients{QStringLiteral("*For the dough")};
        for (int n = 1; n <= 10; ++n)
            ingredients << QStringLiteral("%1 1/2 cups ingredient number %2").arg(n).arg(id * 10 + n);
        QStringList directions;
        for (int n = 1; n <= 8; ++n)
            directions << QStringLiteral("%1. Mix the ingredients of step %1 well, then let them rest for a few "
                                         "minutes before going on with the next step.")
                              .arg(n);
        directions << QStringLiteral("Notes: keeps for two days.");
        const QVector<StoredValue> values{
            StoredValue::FromInteger(id),
            StoredValue::FromText(QStringLiteral("Recipe number %1").arg(id)),
            StoredValue::FromText(QStringLiteral("A dish that Sam`s family likes.")),
            StoredValue::FromText(QString::fromLatin1(categories[id % 8])),
            StoredValue::FromText(QString::fromLatin1(cuisines[id % 5])),
            StoredValue::FromText(QStringLiteral("4")),
            StoredValue::FromText(QStringLiteral("0130")),
            StoredValue::FromText(id % 10 == 0 ? photo : QString()),
            StoredValue::FromText(Module1::OUTPUT_NOTE(ingredients.join(QLatin1Char('\n')))),
            StoredValue::FromText(Module1::OUTPUT_NOTE(directions.join(QLatin1Char('\n'))))};
        if (!modDATABASE::DB_Execute_Bound(
                QStringLiteral("INSERT INTO RECIPES (ID,TITLE,DESCRIPTION,CATEGORY,CUISINE,SERVINGS,PREP_TIME,PHOTO,"
                               "INGREDIENTS,DIRECTIONS) VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10)"),
                values))
            return false;
    }
    return group.Commit();
}

struct Recipes_File : Bench_Database
{
    Recipes_File()
        : Bench_Database([] { return Fill_Recipes(kRecipes); })
    {
        // Makes RECIPES the current table for the printing calls that follow, and does so only
        // after the base constructor has filled the database.
        Module1::Set_Current_Table({QStringLiteral("RECIPES"), QStringLiteral("Recipes")});
    }
};

// One row per recipe with the engine's page check, bands and grid.
void Column_List_Of_Recipes()
{
    using namespace modREPORTS;
    // Each call gets its own page surface and the function returns at once when none comes back,
    // so an iteration without a surface prints nothing.
    std::unique_ptr<Page_Surface> g = Get_Printer_Graphic(1);
    if (!g)
        return;
    g->Set_Font_Name(QStringLiteral("Arial"));
    g->Set_Text_Size(Font_Size(12));
    std::unique_ptr<RecordSet> rs;
    if (!modDATABASE::DB_Select(QStringLiteral("SELECT title,category,cuisine,servings,prep_time FROM RECIPES "
                                               "ORDER BY category,cuisine,title"),
                                rs))
        return;
    // col, lbl, typ and wide are shared report state, and the loop below appends to them.
    // Time_Printout runs this function once per iteration, so without this clearing the second run
    // would hold ten columns.
    Clear_Columns();
    const struct
    {
        const char* key;
        const char* label;
        FieldType::Code type;
        int points;
    } columns[] = {{"title", "Title", FieldType::Text, 0},
                   {"category", "Category", FieldType::Text, 100},
                   {"cuisine", "Cuisine", FieldType::Text, 80},
                   {"servings", "Servings", FieldType::Integer, 60},
                   {"prep_time", "Prep Time", FieldType::Duration, 70}};
    int fixed = 0;
    for (const auto& column : columns) {
        col << QString::fromLatin1(column.key);
        lbl << QString::fromLatin1(column.label);
        typ.push_back(column.type);
        // The fixed widths scale with the printer's magnification. At a factor of 1, the four
        // fixed columns add up to 100+80+60+70 = 310 points in fixed.
        wide.push_back(int(column.points * Printer_Magnify(false)));
        fixed += wide.back();
    }
    // The title column takes whatever width is left. On a 600-point-wide surface, for example,
    // that is 600 - 310 - the width of "WW".
    wide[0] = int(g->Width() - fixed - g->String_Width(QStringLiteral("WW")));
    left_margin = 0;
    right_margin = 0;
    // Each row is one and a half text heights tall, rounded down. A text height of 13 gives 19.
    line_space = float(std::floor(1.5 * g->Text_Height()));
    // Along with zero margins, this sets the shared page state before the first row, so the page
    // check starts from a report that has no page yet.
    page_state = Page_State::No_Page_Yet;
    const double pad = PAD(*g);
    for (; !rs->EOF_(); rs->MoveNext()) {
        // This check runs before each row is drawn, so a row is never drawn past the bottom of a
        // page and then moved.
        if (Page_Check_Due(*g, true))
            Page_Turn(*g, true);
        // Sets the text's baseline to the middle of the row that ends at row_y, raised by half the
        // ascent.
        const double baseline = row_y - line_space / 2.0 + g->Text_Ascent() / 2.0;
        int x = left_margin;
        for (qsizetype i = 0; i < col.size(); ++i) {
            // Each stored value passes through INPUT_TEXT with its column's field type, so
            // servings and preparation time are shown as the program shows those types.
            const QString text =
                Module1::INPUT_TEXT(rs->Field(col[i]).StringValue(), FieldType::Code(typ[size_t(i)]));
            // Text is condensed into the column's width less the padding on both sides, so long
            // titles do not run into the category column.
            g->Draw_Text_Condensed(text, x + pad, int(baseline), wide[size_t(i)] - 2 * pad);
            x += wide[size_t(i)];
        }
        Dotted_Line(*g, left_margin, left_margin + right_margin, int(row_y));
        row_y += line_space;
    }
    // After the last row, the section is closed at the final row_y and the report is ended, which
    // finishes the output file.
    Section_END(*g, int(row_y));
    Report_End(*g);
}

void BM_ColumnListOfRecipes(benchmark::State& state)
{
    // Each benchmark builds a fresh database, filled in one transaction. The destructor resets the
    // connection when the benchmark returns.
    Recipes_File file;
    if (!file.ready) {
        state.SkipWithError("the recipes could not be written");
        return;
    }
    const QString pdf = file.folder.filePath(QStringLiteral("list.pdf"));
    // Stores the list's time for the cookbook benchmark registered after it. If this benchmark is
    // filtered out or skipped, g_list_ms stays 0.
    g_list_ms = Time_Printout(state, pdf, [] { Column_List_Of_Recipes(); });
}
BENCHMARK(BM_ColumnListOfRecipes)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CookbookOfRecipes(benchmark::State& state)
{
    Recipes_File file;
    if (!file.ready) {
        state.SkipWithError("the recipes could not be written");
        return;
    }
    const QString pdf = file.folder.filePath(QStringLiteral("cookbook.pdf"));
    const double ms = Time_Printout(state, pdf, [] { modREPORTS::PRINT_Recipe(-1); });
    // The figure is the peak for the whole process up to this point, so it includes the earlier
    // list run and both fills.
    state.counters["peak_rss_MB"] = Peak_Resident_MB();
    // Reports the ratio only when the list ran first in the same process. For example, 900 ms
    // against 300 ms gives 3.
    if (g_list_ms > 0)
        state.counters["cookbook_ratio"] = ms / g_list_ms;
}
BENCHMARK(BM_CookbookOfRecipes)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return Run_Benchmarks<QGuiApplication>(argc, argv);
}

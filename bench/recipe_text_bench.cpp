// Text layout at n and 4n characters (n = 128 Ki): the wrapping of one
// word of that length on a 200-dpi page surface beside the wrapping of the
// same number of characters in ordinary words, and a recipe whose
// directions are that word printed to a PDF file beside the recipe whose
// directions are those words, all in the same run. Each reports the
// characters it takes per second (equal at n and 4n when the time grows
// in proportion to the text) and Google Benchmark's fit of the time to n.
#include "bench_database.h"
#include "bench_main.h"
#include "pdf_print_jobs.h"

#include "fields/run_state.h"
#include "fields/sql_literals.h"
#include "reports/engine/PageSurface.h"
#include "reports/inventory/recipe_printing.h"
#include "store/modDATABASE.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kN = 128 * 1024;

QString One_Word(qsizetype length)
{
    return QStringLiteral("abcdefghij").repeated(length / 10 + 1).left(length);
}

QString Words(qsizetype length)
{
    return QStringLiteral("Stir the pot slowly. ").repeated(length / 21 + 1).left(length);
}

// The text wrapped at the width of a recipe's directions, measured.
void Wrap(benchmark::State& state, const QString& text)
{
    QTemporaryDir folder;
    Page_Surface g(Pdf_Writer(folder.filePath(QStringLiteral("unused.pdf"))));
    g.Set_Font_Name(QStringLiteral("Arial"));
    g.Set_Text_Size(200 / 72.0 * 12);
    for (auto _ : state)
        benchmark::DoNotOptimize(g.Wrapped_Height(text, 1350));
    state.SetItemsProcessed(state.iterations() * text.size());
    state.SetComplexityN(text.size());
}

void BM_WrapWords(benchmark::State& state)
{
    Wrap(state, Words(state.range(0)));
}
BENCHMARK(BM_WrapWords)->Arg(kN)->Arg(4 * kN)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_WrapOneWord(benchmark::State& state)
{
    Wrap(state, One_Word(state.range(0)));
}
BENCHMARK(BM_WrapOneWord)->Arg(kN)->Arg(4 * kN)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// One recipe with the directions, printed.
void Print_Recipe(benchmark::State& state, const QString& directions)
{
    Bench_Database file([&] {
        return modDATABASE::DB_Execute_Bound(
            QStringLiteral("INSERT INTO RECIPES (ID,TITLE,INGREDIENTS,DIRECTIONS) VALUES (1,'Long',?1,?2)"),
            {StoredValue::FromText(Module1::OUTPUT_NOTE(QStringLiteral("flour"))),
             StoredValue::FromText(Module1::OUTPUT_NOTE(directions))});
    });
    if (!file.ready) {
        state.SkipWithError("the recipe could not be written");
        return;
    }
    Module1::Set_Current_Table({QStringLiteral("RECIPES"), QStringLiteral("Recipes")});
    Time_Printout(state, file.folder.filePath(QStringLiteral("recipe.pdf")), [] { modREPORTS::PRINT_Recipe(1); });
    state.SetItemsProcessed(state.iterations() * directions.size());
    state.SetComplexityN(directions.size());
}

void BM_RecipeOfWords(benchmark::State& state)
{
    Print_Recipe(state, Words(state.range(0)));
}
BENCHMARK(BM_RecipeOfWords)->Arg(kN)->Arg(4 * kN)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_RecipeOfOneWord(benchmark::State& state)
{
    Print_Recipe(state, One_Word(state.range(0)));
}
BENCHMARK(BM_RecipeOfOneWord)->Arg(kN)->Arg(4 * kN)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace

int main(int argc, char** argv)
{
    return Run_Benchmarks<QGuiApplication>(argc, argv);
}

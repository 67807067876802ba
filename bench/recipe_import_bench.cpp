// The recipe file of 2.5 MB and of four times as much, read alone and
// imported whole, beside the same file run as SQL by the sqlcipher
// command-line tool (one transaction into a table of its own), in the same
// run. Three kinds of file: a collection of recipes (arg 0), one recipe as
// large as the file whose directions are one line (arg 1), and one recipe
// of one-letter lines (arg 2). Each run reports the growth of the
// program's resident memory at its peak (MB, and per MB of the file); the
// import its time as a ratio to the tool's.
#include "bench_database.h"
#include "bench_main.h"
#include "peak_memory.h"

#include "exchange/core/modTOOLS.h"
#include "exchange/core/recipe_file.h"
#include "exchange/recipe_import.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <utility>

namespace {

constexpr qsizetype kMegabyte = 1024 * 1024;
// Sizes of the file in quarter megabytes: n and 4n.
constexpr int kQuarters = 10;

enum Kind { Collection, One_Long_Line, One_Letter_Lines };

// One recipe of the collection, with the headings, fractions, degrees,
// abbreviations, steps, times and servings that the reader rewrites.
QByteArray Recipe_Statement(int n)
{
    return QStringLiteral("INSERT INTO recipe (category,title,body,rating) VALUES('kind %1','dish number %2',"
                          "'Dish Number %2\n\nIngredients:\n2 cups tomatoes, chopped\n\u00BD tsp salt\n1 pkg. "
                          "noodles\n%3 tbsp butter\n\nDirections:\n1. Melt butter in a pan. 2. Add tomatoes and "
                          "salt.\nSimmer approx. %3 min. Serve hot with 2 ea. rolls from Sam''s oven at 350\u00B0.\n"
                          "Prep time: 1 hour %3 min\nServes: 4, generously\n',%4);\n")
        .arg(n % 40)
        .arg(n)
        .arg(n % 60)
        .arg(n % 6)
        .toUtf8();
}

// A file of the kind, of about that many bytes.
QByteArray Recipe_File(qsizetype bytes, int kind)
{
    QByteArray file("-- family recipe collection\n");
    file.reserve(bytes + 1024);
    if (kind == Collection) {
        for (int n = 0; file.size() < bytes; ++n)
            file += Recipe_Statement(n);
        return file;
    }
    file += "INSERT INTO recipe (category,title,body,rating) VALUES('feasts','the big one','The Big One\n";
    if (kind == One_Letter_Lines) {
        while (file.size() < bytes)
            file += "a\n";
        return file + "\nStir.\n',5);\n";
    }
    file += "\nIngredients:\n";
    for (int n = 0; file.size() < bytes / 2; ++n)
        file += QByteArray::number(n % 9 + 1) + " cups of ingredient number " + QByteArray::number(n) + "\n";
    file += "\nDirections:\n";
    for (int n = 1; file.size() < bytes; ++n)
        file += QByteArray::number(n) + ". Stir the pot of step " + QByteArray::number(n) + " approx. 2 min. ";
    return file + "\nPrep time: 2 hours\n',5);\n";
}

QByteArray Recipe_File(const benchmark::State& state)
{
    return Recipe_File(state.range(0) * kMegabyte / 4, int(state.range(1)));
}

void Report_Memory(benchmark::State& state, long growth_kb, qsizetype file_bytes)
{
    state.counters["file_MB"] = double(file_bytes) / kMegabyte;
    state.counters["peak_growth_MB"] = double(growth_kb) / 1024;
    state.counters["growth_per_file_MB"] = double(growth_kb) * 1024 / double(file_bytes);
}

// The tool's mean time for each file, for the ratio.
std::map<std::pair<int, int>, double> g_tool_seconds;

void BM_CommandLineToolRunsTheFile(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString script = folder.filePath(QStringLiteral("recipe.sql"));
    const QString empty = folder.filePath(QStringLiteral("empty.db"));
    const QString copy = folder.filePath(QStringLiteral("copy.db"));
    {
        QFile out(script);
        if (!out.open(QIODevice::WriteOnly)) {
            state.SkipWithError("the script could not be written");
            return;
        }
        out.write("BEGIN;\n" + Recipe_File(state) + "COMMIT;\n");
    }
    QProcess make;
    make.start(QStringLiteral("sqlcipher"),
               {QStringLiteral("-batch"), empty, QStringLiteral("CREATE TABLE recipe (category,title,body,rating)")});
    make.waitForFinished(-1);
    g_tool_seconds[{int(state.range(0)), int(state.range(1))}] = Tool_Seconds_On_Copies(state, empty, copy, script);
}

// The reader alone, from the file's text to its recipes.
void BM_RecipeFileRead(benchmark::State& state)
{
    const QByteArray file = Recipe_File(state);
    long growth_kb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const long start_kb = Restart_Peak_Resident_KB();
        state.ResumeTiming();
        benchmark::DoNotOptimize(RecipeFile::Read_Recipes(QString::fromUtf8(file)));
        growth_kb = std::max(growth_kb, Peak_Resident_KB() - start_kb);
    }
    Report_Memory(state, growth_kb, file.size());
}

// The import from the file on the Desktop: read, the old recipes deleted
// and the new ones written in one transaction.
void BM_RecipeImport(benchmark::State& state)
{
    Bench_Database database([] { return true; });
    if (!database.ready) {
        state.SkipWithError("the database could not be made");
        return;
    }
    modTOOLS::Completion_Notice().Install([](const QString&) {});
    QDir().mkpath(modOPTIONS::Desktop_Folder());
    qint64 file_bytes = 0;
    {
        QFile file(modDATABASE::Recipe_File_Path());
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("the recipe file could not be written");
            return;
        }
        file_bytes = file.write(Recipe_File(state));
    }
    double seconds = 0;
    long growth_kb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const long start_kb = Restart_Peak_Resident_KB();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        modDATABASE::marbeths_recipes();
        seconds += timer.nsecsElapsed() / 1e9;
        growth_kb = std::max(growth_kb, Peak_Resident_KB() - start_kb);
    }
    if (modDATABASE::Get_Rowcount(QStringLiteral("RECIPES")) == 0)
        state.SkipWithError("no recipe came in");
    state.counters["recipes"] = modDATABASE::Get_Rowcount(QStringLiteral("RECIPES"));
    Report_Memory(state, growth_kb, file_bytes);
    const double tool = g_tool_seconds[{int(state.range(0)), int(state.range(1))}];
    if (tool > 0)
        state.counters["ratio_to_tool"] = seconds / double(state.iterations()) / tool;
}

void Sizes(benchmark::internal::Benchmark* bench)
{
    for (int kind : {Collection, One_Long_Line, One_Letter_Lines})
        for (int quarters : {kQuarters, 4 * kQuarters})
            bench->Args({quarters, kind});
}

BENCHMARK(BM_CommandLineToolRunsTheFile)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RecipeFileRead)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RecipeImport)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return Run_Benchmarks<QGuiApplication>(argc, argv);
}

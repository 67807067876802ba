// The long run of damaged recipe files through the recipe file reader (the
// tests run a short one): arguments are the number of runs (100000) and the
// seed. It ends with the figures of the run and fails when a reading broke
// a promise of the reader. Meant to run in a sanitizer build.
#include "exchange/recipe_mutations.h"
#include "peak_memory.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QDir>

#include <cstdio>

namespace {

QByteArray Sample_File()
{
    QFile file(QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("../../tests/exchange/data/recipe.SQL")));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace

int main(int argc, char** argv)
{
    const long runs = argc > 1 ? std::atol(argv[1]) : 100000;
    const unsigned seed = argc > 2 ? unsigned(std::atol(argv[2])) : 20131013u;
    const QByteArray good = Sample_File();
    if (good.isEmpty()) {
        std::fprintf(stderr, "the sample recipe file was not found\n");
        return 2;
    }

    // Large inputs first: one line of 16 MB, and 100,000 statements.
    QVector<QByteArray> inputs = {QByteArray(16 * 1024 * 1024, 'x'), good.repeated(50000)};
    std::mt19937 random(seed);
    QElapsedTimer clock;
    clock.start();
    long broken_runs = 0;
    qint64 bytes = 0;
    qint64 largest = 0;
    qint64 recipes = 0;
    qint64 slowest = 0;
    for (long run = 0; run < runs + inputs.size(); ++run) {
        const QByteArray input = run < inputs.size() ? inputs[run] : RecipeMutations::Mutated(good, random);
        const QString text = QString::fromUtf8(input);
        QElapsedTimer one;
        one.start();
        const QVector<RecipeFile::Recipe> read = RecipeFile::Read_Recipes(text);
        slowest = std::max(slowest, one.elapsed());
        const QStringList broken = RecipeMutations::Broken_Promises(text, read);
        if (!broken.isEmpty()) {
            ++broken_runs;
            std::fprintf(stderr, "run %ld: %s\n", run, qPrintable(broken.join(QLatin1String(", "))));
        }
        bytes += input.size();
        largest = std::max<qint64>(largest, input.size());
        recipes += read.size();
    }
    std::printf("recipe file reader: %ld mutated inputs (seed %u) and %lld large ones, %lld bytes read, largest %lld bytes, "
                "%lld recipes, %lld ms in all, slowest reading %lld ms, peak resident %ld KB, %ld broken promises\n",
                runs, seed, static_cast<long long>(inputs.size()), static_cast<long long>(bytes),
                static_cast<long long>(largest), static_cast<long long>(recipes), static_cast<long long>(clock.elapsed()),
                static_cast<long long>(slowest), Peak_Resident_KB(), broken_runs);
    return broken_runs == 0 ? 0 : 1;
}

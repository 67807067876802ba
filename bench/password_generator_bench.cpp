// How long one Generate press takes: the counts are drawn until they fit the
// length (about one try in 187 with four classes and 24 characters), then up
// to 100 candidates are built and scored within the click.

#include "security/core/password_generator.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace {

modCRYPTO::Generator_Options optionsOf(bool every_box, int length)
{
    modCRYPTO::Generator_Options options;
    options.length = length;
    if (every_box) {
        options.special = true;
        options.space = true;
        options.minus = true;
    }
    return options;
}

// The options a new dialog opens with (16 characters), and every box at the
// longest length.
void BM_GeneratePress(benchmark::State& state)
{
    const modCRYPTO::Generator_Options options = optionsOf(state.range(0) != 0, int(state.range(1)));
    QRandomGenerator source(1);
    modCRYPTO::Password_Generator generator(source);
    for (auto _ : state)
        benchmark::DoNotOptimize(generator.Generate(options));
}
BENCHMARK(BM_GeneratePress)->Args({0, 16})->Args({1, 24});

// The same press drawing from the operating system's source, as the program does.
void BM_GeneratePressSystemSource(benchmark::State& state)
{
    modCRYPTO::Password_Generator generator;
    const modCRYPTO::Generator_Options options;
    for (auto _ : state)
        benchmark::DoNotOptimize(generator.Generate(options));
}
BENCHMARK(BM_GeneratePressSystemSource);

} // namespace

BENCHMARK_MAIN();

// How fast a password is scored: the dialogs score on every keystroke and
// the generator scores a whole batch of candidates in one click, and the
// checker may be handed a whole pasted text (10 kB and more).

#include "security/core/password_strength.h"

#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

// A password of the given length that mixes every class and repeats itself,
// so that each rule of the score has work to do.
QString mixedPassword(int length)
{
    const QString pattern = QStringLiteral("Kq7#mZ2!xb9@Ws4$");
    QString password;
    while (password.size() < length)
        password += pattern;
    return password.left(length);
}

void BM_ScoreOnePassword(benchmark::State& state)
{
    const QString password = mixedPassword(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(modCRYPTO::Password_Strength(password));
}
BENCHMARK(BM_ScoreOnePassword)->Arg(8)->Arg(32)->Arg(128)->Arg(1024)->Arg(10240);

// The largest batch the generator scores in one click: 100 candidates of
// 16 characters, each a different turn of the pattern.
void BM_ScoreGeneratorBatch(benchmark::State& state)
{
    QStringList candidates;
    for (int i = 0; i < 100; ++i)
        candidates << mixedPassword(32).mid(i % 16, 16);
    for (auto _ : state)
        for (const QString& candidate : candidates)
            benchmark::DoNotOptimize(modCRYPTO::Password_Strength(candidate));
}
BENCHMARK(BM_ScoreGeneratorBatch);

} // namespace

BENCHMARK_MAIN();

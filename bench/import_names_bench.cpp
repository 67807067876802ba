// The import of one contact that names n columns the database lacks, each
// once, at n and 4n: the summary lists every one of them once. Beside it, in
// the same run, the baseline: the same contact naming one column it has n
// times, which the import takes without noting anything. Both report the
// time per field; the same time at n and 4n is linear growth.
#include "bench_database.h"
#include "bench_main.h"

#include "exchange/transfer_import.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kFields = 50000;

modTOOLS::Transfer_Record Contact(int fields, bool unknown)
{
    modTOOLS::Transfer_Record contact;
    contact.fields.reserve(fields + 1);
    contact.fields.append({QStringLiteral("NAME"), 13, QStringLiteral("Ann")});
    for (int f = 0; f < fields; ++f)
        contact.fields.append(
            {unknown ? QStringLiteral("EXTRA_%1").arg(f) : QStringLiteral("CITY"), 0, QStringLiteral("Oslo")});
    return contact;
}

void Import_Contact(benchmark::State& state, bool unknown)
{
    Bench_Database file([] { return true; });
    if (!file.ready) {
        state.SkipWithError("the database could not be made");
        return;
    }
    const int fields = int(state.range(0));
    const modTOOLS::Import_Item item{QStringLiteral("CONTACTS"), Contact(fields, unknown), QString(), {}, {}, {}};
    qsizetype noted = 0;
    for (auto _ : state) {
        bool given = false;
        const modTOOLS::Import_Result result = modTOOLS::Import_Records([&]() -> std::optional<modTOOLS::Import_Item> {
            if (given)
                return std::nullopt;
            given = true;
            return item;
        });
        noted = result.left_out_columns.names.size();
        if (result.records != 1)
            state.SkipWithError("the contact was not imported");
    }
    if (noted != (unknown ? fields : 0))
        state.SkipWithError("the summary does not list every column once");
    state.counters["per_field"] =
        benchmark::Counter(fields, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ImportColumnsItHas(benchmark::State& state)
{
    Import_Contact(state, false);
}
BENCHMARK(BM_ImportColumnsItHas)->Arg(kFields)->Arg(4 * kFields)->Unit(benchmark::kMillisecond);

void BM_ImportColumnsItLacks(benchmark::State& state)
{
    Import_Contact(state, true);
}
BENCHMARK(BM_ImportColumnsItLacks)->Arg(kFields)->Arg(4 * kFields)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return Run_Benchmarks<QCoreApplication>(argc, argv);
}

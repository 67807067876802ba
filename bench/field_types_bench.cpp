// How fast stored values turn into display text, typed dates are read and
// stored notes become plain text (lists, search and reports do these by the
// thousand).

#include "fields/date_validators.h"
#include "fields/field_types.h"
#include "fields/rtf_reader.h"
#include "fields/rtf_writer.h"
#include "fields/run_state.h"
#include "shell/core/modOPTIONS.h"

#include <QGuiApplication>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

// One million stored values of mixed field types, as a long record list has.
void BM_InputTextMixedCodes(benchmark::State& state)
{
    const struct
    {
        QString stored;
        FieldType::Code code;
    } values[] = {
        {QStringLiteral("20240305"), FieldType::Date},
        {QStringLiteral("1234567.891"), FieldType::Decimal},
        {QStringLiteral("Ann O`Neil"), FieldType::PersonName},
        {QStringLiteral("202403051345"), FieldType::DateTime},
        {QStringLiteral("-1234.5"), FieldType::Currency},
        {QStringLiteral("Checking account"), FieldType::Text},
        {QStringLiteral("1345"), FieldType::Time},
        {QStringLiteral("123456789"), FieldType::ZipCode},
        {QStringLiteral("20240300"), FieldType::Date},
        {QStringLiteral("(555) 123-4567"), FieldType::Telephone},
    };
    constexpr int kConversions = 1'000'000;
    constexpr int kKinds = sizeof(values) / sizeof(values[0]);
    for (auto _ : state) {
        for (int i = 0; i < kConversions; ++i) {
            const auto& value = values[i % kKinds];
            benchmark::DoNotOptimize(Module1::INPUT_TEXT(value.stored, value.code));
        }
    }
    state.SetItemsProcessed(state.iterations() * kConversions);
}
BENCHMARK(BM_InputTextMixedCodes)->Unit(benchmark::kMillisecond);

// Dates and numbers alone, the converters with the most work per value.
void BM_InputTextDatesAndNumbers(benchmark::State& state)
{
    const QString date = QStringLiteral("20240305");
    const QString amount = QStringLiteral("-1234567.5");
    for (auto _ : state) {
        benchmark::DoNotOptimize(Module1::INPUT_TEXT(date, FieldType::Date));
        benchmark::DoNotOptimize(Module1::INPUT_TEXT(amount, FieldType::Currency));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_InputTextDatesAndNumbers);

// 100,000 typed dates in the forms people type.
void BM_IsValidDateTyped(benchmark::State& state)
{
    const QStringList typed = {QStringLiteral("1/5/2010"),     QStringLiteral("Jan 5, 2010"), QStringLiteral("5 January 2010"),
                               QStringLiteral("2010-01-05"),   QStringLiteral("3/75"),        QStringLiteral("1.5.10"),
                               QStringLiteral("March 2010"),   QStringLiteral("hello"),       QStringLiteral("12/31/1999"),
                               QStringLiteral("2010 Jan 5")};
    constexpr int kDates = 100'000;
    for (auto _ : state) {
        for (int i = 0; i < kDates; ++i) {
            QString text = typed[i % typed.size()];
            benchmark::DoNotOptimize(Module1::IsValidDate(text, 0));
        }
    }
    state.SetItemsProcessed(state.iterations() * kDates);
}
BENCHMARK(BM_IsValidDateTyped)->Unit(benchmark::kMillisecond);

// A styled note of about 10 KB of RTF: paragraphs of mixed runs.
QString tenKilobyteNote()
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat coloured;
    coloured.setForeground(QColor(200, 20, 20));
    coloured.setFontItalic(true);
    QString rtf;
    for (int paragraph = 0; rtf.size() < 10 * 1024; ++paragraph) {
        if (paragraph > 0)
            cursor.insertBlock();
        cursor.insertText(QStringLiteral("Take the 8:15 train to the café, then "), plain);
        cursor.insertText(QStringLiteral("call Dr. Müller"), bold);
        cursor.insertText(QStringLiteral(" about the prescription renewal"), coloured);
        cursor.insertText(QStringLiteral(" before Friday; bring the insurance card.\tDone."), plain);
        rtf = Rtf::Write(document);
    }
    return rtf;
}

void BM_RtfPlainText10KB(benchmark::State& state)
{
    const QString rtf = tenKilobyteNote();
    for (auto _ : state)
        benchmark::DoNotOptimize(Rtf::Plain_Text(rtf));
    state.SetBytesProcessed(state.iterations() * rtf.size());
    state.counters["note_bytes"] = double(rtf.size());
}
BENCHMARK(BM_RtfPlainText10KB)->Unit(benchmark::kMicrosecond);

void BM_RtfReadDocument10KB(benchmark::State& state)
{
    const QString rtf = tenKilobyteNote();
    for (auto _ : state) {
        QTextDocument document;
        Rtf::Read(rtf, document);
        benchmark::DoNotOptimize(document.characterCount());
    }
}
BENCHMARK(BM_RtfReadDocument10KB)->Unit(benchmark::kMicrosecond);

// One paragraph of the program's own RTF with a change of style at every
// word, of about the given size. Reading such a paragraph once took time
// that grew with the square of its runs; the fitted complexity shows it.
QString manyRunsNote(qsizetype bytes)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat formats[3];
    formats[1].setFontWeight(QFont::Bold);
    formats[2].setFontItalic(true);
    formats[2].setForeground(QColor(200, 20, 20));
    qsizetype runs = 0;
    const auto addRuns = [&](qsizetype count) {
        cursor.beginEditBlock();
        for (; count > 0; --count, ++runs)
            cursor.insertText(QStringLiteral("word "), formats[runs % 3]);
        cursor.endEditBlock();
    };
    // A sample gives the size of a run, and the rest is added in one go.
    constexpr qsizetype kSample = 1000;
    addRuns(kSample);
    addRuns(bytes * kSample / Rtf::Write(document).size() - kSample);
    return Rtf::Write(document);
}

void BM_RtfReadDocumentManyRuns(benchmark::State& state)
{
    const QString rtf = manyRunsNote(state.range(0));
    for (auto _ : state) {
        QTextDocument document;
        Rtf::Read(rtf, document);
        benchmark::DoNotOptimize(document.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
    state.SetComplexityN(rtf.size());
    state.counters["note_bytes"] = double(rtf.size());
}
BENCHMARK(BM_RtfReadDocumentManyRuns)
    ->RangeMultiplier(4)
    ->Range(64 << 10, 1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Ten megabytes of nothing but paragraph breaks, the note that asks the
// most memory of the document for its size. Its peak memory shows when it
// runs alone: /usr/bin/time -v field_types_bench --benchmark_filter=Breaks10MB
void BM_RtfReadDocumentBreaks10MB(benchmark::State& state)
{
    const QString rtf = QStringLiteral("{\\rtf1 ") + QStringLiteral("\\par").repeated(2'500'000) + QLatin1Char('}');
    for (auto _ : state) {
        QTextDocument document;
        Rtf::Read(rtf, document);
        benchmark::DoNotOptimize(document.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(BM_RtfReadDocumentBreaks10MB)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    modOPTIONS::Reset_Options();
    Module1::thousand_sep = QStringLiteral(",");
    Module1::decimal_sep = QStringLiteral(".");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

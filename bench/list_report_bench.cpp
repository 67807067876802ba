// The printed column list of 10,000 contacts to a PDF file, beside the same
// cell texts drawn in the same font and places on the same kind of PDF
// writer with plain drawText calls, in the same run. The plain drawing's
// texts are read and converted before its clock runs; it reports the column
// list's time as a multiple of its own (column_list_ratio). The column list
// also reports the program's peak resident memory (MB) and its pages.
#include "bench_database.h"
#include "bench_main.h"
#include "pdf_print_jobs.h"
#include "peak_memory.h"

#include "fields/run_state.h"
#include "reports/engine/page_framework.h"
#include "reports/lists/list_reports.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"
#include "store/record_list_rows.h"
#include "store/run_state_queries.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr int kContacts = 10000;

// Milliseconds per run of the column list, for the ratio that the plain
// drawing reports after it.
double g_column_list_ms = 0;

// The contacts in a database of their own, the current category.
struct Contacts_File : Bench_Database
{
    Contacts_File()
        : Bench_Database([] { return Fill_Contacts(kContacts); })
    {
        Module1::Set_Current_Table({QStringLiteral("CONTACTS"), QStringLiteral("Personal Contacts")});
    }
};

void BM_ColumnListOfContacts(benchmark::State& state)
{
    Contacts_File file;
    if (!file.ready) {
        state.SkipWithError("the contacts could not be written");
        return;
    }
    const QString pdf = file.folder.filePath(QStringLiteral("list.pdf"));
    g_column_list_ms = Time_Printout(state, pdf, [] { modREPORTS::PRINT_Generic_Report(); });
    state.counters["peak_rss_MB"] = Peak_Resident_MB();
}
BENCHMARK(BM_ColumnListOfContacts)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same cells, read and turned into their texts before the clock runs,
// drawn with one drawText each at the column list's places and size.
void BM_PlainDrawTextSameCells(benchmark::State& state)
{
    Contacts_File file;
    if (!file.ready) {
        state.SkipWithError("the contacts could not be written");
        return;
    }
    const QString pdf = file.folder.filePath(QStringLiteral("plain.pdf"));
    // The column list once, for its column widths, row height and margin.
    Print_To_Pdf(pdf);
    modREPORTS::PRINT_Generic_Report();
    const std::vector<int> wide = modREPORTS::wide;
    const std::vector<int> types = modREPORTS::typ;
    const int left = modREPORTS::left_margin;
    const double line_space = modREPORTS::line_space;

    Module1::src_table = QStringLiteral("zsys_report");
    modDATABASE::List_Row_Query query;
    query.table = QStringLiteral("CONTACTS");
    query.fields = modREPORTS::col;
    query.order_by = Module1::Get_Sort_Order(query.table);
    modDATABASE::List_Rows rows;
    modDATABASE::Read_List_Rows(query, rows);
    QStringList cells;
    for (int row = 0; row < rows.ids.size(); ++row)
        for (int i = 0; i < int(wide.size()); ++i)
            cells << modREPORTS::Report_Text(rows.Cell(row, i).toString(), types[size_t(i)]);

    // The font of the column list: its size (16 points, or the one it
    // shrank to) is the one that gives its row height.
    QFont font(modOPTIONS::optionFONTReport);
    {
        auto probe = Pdf_Writer(pdf);
        const auto row_height = [&](int points) {
            font.setPointSize(points);
            return std::floor(1.5 * QFontMetricsF(font, probe.get()).height());
        };
        if (row_height(modOPTIONS::optionFONTInputSize) != line_space)
            for (int points = 24; points >= 8 && row_height(points) != line_space; --points) {
            }
    }

    int pages = 0;
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        auto writer = Pdf_Writer(pdf);
        QPainter g(writer.get());
        g.setFont(font);
        const QFontMetricsF metrics(font, writer.get());
        const double pad = metrics.horizontalAdvance(QLatin1Char('W')) / 2;
        const double bottom = writer->height();
        double y = line_space * 4;
        pages = 1;
        for (int row = 0; row < rows.ids.size(); ++row) {
            if (y >= bottom) {
                writer->newPage();
                ++pages;
                y = line_space * 4;
            }
            double x = left;
            const double baseline = y - line_space / 2 + metrics.ascent() / 2;
            for (int i = 0; i < int(wide.size()); ++i) {
                g.drawText(QPointF(x + pad, baseline), cells[row * int(wide.size()) + i]);
                x += wide[size_t(i)];
            }
            y += line_space;
        }
    }
    const double plain_ms = double(clock.elapsed()) / double(state.iterations());
    state.counters["pages"] = pages;
    state.counters["pdf_MB"] = QFileInfo(pdf).size() / 1048576.0;
    if (g_column_list_ms > 0)
        state.counters["column_list_ratio"] = g_column_list_ms / plain_ms;
}
BENCHMARK(BM_PlainDrawTextSameCells)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return Run_Benchmarks<QGuiApplication>(argc, argv);
}

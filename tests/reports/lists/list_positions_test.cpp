#include "reports/lists/list_reports.h"

#include "list_report_fixture.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <cmath>

namespace {

// The unprintable margin of the test printer's paper, in points.
constexpr double kMargin = 18;

// The report font as a page of the resolution measures it, in pixels.
class Page_Fonts
{
public:
    explicit Page_Fonts(int dpi)
        : m_writer(&m_buffer)
        , m_dpi(dpi)
    {
        m_writer.setResolution(dpi);
    }

    QFontMetricsF Metrics(double points, bool bold)
    {
        QFont font(modOPTIONS::optionFONTReport);
        font.setPointSizeF(points);
        font.setBold(bold);
        return QFontMetricsF(font, &m_writer);
    }

    int Dpi() const { return m_dpi; }
    // Pixels per point.
    double Scale() const { return m_dpi / 72.0; }

    // Where the page heading ends: its rule, and the column band's top.
    int Heading_Bottom()
    {
        const int title = int(std::max(Metrics(18, true).height(), m_dpi / 3.0));
        const int heading = std::max(title, int(Scale() * 24));
        return int(heading + Scale() * 4);
    }

private:
    QBuffer m_buffer;
    QPdfWriter m_writer;
    int m_dpi;
};

// A place as the reports' layout gives it and as it was printed: in points
// from the paper's corner, or a count of rows.
struct Placed
{
    double expected = 0;
    double printed = 0;
};

class ListLayout : public ListReportTest
{
public:
    // The column list of contacts with the name as its one column: the rows
    // on the first page. A row goes on a page while its bottom edge lies
    // above the page's bottom.
    Placed Rows_On_The_First_Page(Page_Fonts& fonts)
    {
        Run(QStringLiteral("UPDATE zsys_report SET column_order=0 WHERE tablename='CONTACTS' AND field_name<>'NAME'"));
        for (int n = 1; n <= 80; ++n)
            Insert(QStringLiteral("CONTACTS"), {QStringLiteral("NAME")},
                   {QStringLiteral("Contact%1").arg(n, 3, 10, QLatin1Char('0'))});
        modREPORTS::PRINT_Generic_Report();
        Keep(QStringLiteral("column_list_first_page_at_%1_dpi").arg(fonts.Dpi()));
        const double row = std::floor(1.5 * fonts.Metrics(modOPTIONS::optionFONTInputSize, false).height());
        const int first_row_bottom = int(fonts.Heading_Bottom() + int(row) + row);
        const int page_height = printer.Layout().paintRectPixels(fonts.Dpi()).height();
        const int rows = int(std::ceil((page_height - first_row_bottom) / row));
        int printed = 0;
        for (const Pdf::Word& word : Pdf::Words(Printout()))
            printed += word.page == 1 && word.text.contains(QRegularExpression(QStringLiteral("^Contact\\d+$")));
        return {double(rows), double(printed)};
    }

    // The record sheet: its values stand 10 points right of the widest
    // label and " : ", both measured in bold 12 points.
    Placed Value_Column(Page_Fonts& fonts)
    {
        Run(QStringLiteral("UPDATE zsys_report SET column_order=0 WHERE tablename='CONTACTS' "
                           "AND field_name NOT IN ('NAME','COMPANY')"));
        Insert(QStringLiteral("CONTACTS"), {QStringLiteral("ID"), QStringLiteral("NAME"), QStringLiteral("COMPANY")},
               {QStringLiteral("12"), QStringLiteral("Sean"), QStringLiteral("Acme")});
        modREPORTS::PRINT_Generic_Report_Single(12);
        const QFontMetricsF bold = fonts.Metrics(12, true);
        const double widest = std::max(std::floor(bold.horizontalAdvance(QStringLiteral("Name"))),
                                       std::floor(bold.horizontalAdvance(QStringLiteral("Company"))));
        const int x_value = int(10 * fonts.Scale() + widest + bold.horizontalAdvance(QStringLiteral(" : ")));
        return {kMargin + x_value / fonts.Scale(),
                Pdf::Find_Word(Pdf::Words(Printout()), QStringLiteral("Sean")).x_min};
    }

    // The notes report: the note's box begins one and a half lines (of bold
    // 10 points) under the date's baseline, which is a line under the
    // description's, which is a line under the heading's rule.
    Placed Note_Top(Page_Fonts& fonts)
    {
        Module1::Set_Current_Table({QStringLiteral("JUST_NOTES"), QStringLiteral("Notes")});
        Insert(QStringLiteral("JUST_NOTES"), {QStringLiteral("ID"), QStringLiteral("DESCRIPTION"), QStringLiteral("NOTES")},
               {QStringLiteral("1"), QStringLiteral("Shopping"), Stored_Note(QStringLiteral("Buy"))});
        modREPORTS::PRINT_Notes_Report(1);
        const double line = std::floor(fonts.Metrics(10, true).height());
        const int description = int(fonts.Heading_Bottom() + line);
        const int updated = int(description + line);
        const int note_top = int(updated + 1.5 * line);
        return {kMargin + note_top / fonts.Scale(), Pdf::Find_Word(Pdf::Words(Printout()), QStringLiteral("Buy")).y_min};
    }
};

struct Position_Case
{
    const char* name;
    int dpi;
    Placed (ListLayout::*measure)(Page_Fonts&);
    double tolerance;   // in points (rows: none)
};

class ListPositionTest : public ListLayout, public ::testing::WithParamInterface<Position_Case>
{
};

// Where the column list breaks its pages, where the record sheet's values
// begin and where a note's text begins, at the lowest and a middle print
// quality.
TEST_P(ListPositionTest, IsWhereTheLayoutPutsIt)
{
    const Position_Case& c = GetParam();
    printer.Set_Dpi(c.dpi);
    Page_Fonts fonts(c.dpi);
    const Placed placed = (this->*c.measure)(fonts);
    ASSERT_TRUE(Printed());
    EXPECT_NEAR(placed.printed, placed.expected, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    ListReports, ListPositionTest,
    ::testing::Values(Position_Case{"RowsOnTheFirstPageAt72Dpi", 72, &ListLayout::Rows_On_The_First_Page, 0},
                      Position_Case{"RowsOnTheFirstPageAt200Dpi", 200, &ListLayout::Rows_On_The_First_Page, 0},
                      Position_Case{"ValueColumnAt72Dpi", 72, &ListLayout::Value_Column, 0.5},
                      Position_Case{"ValueColumnAt200Dpi", 200, &ListLayout::Value_Column, 0.5},
                      Position_Case{"NoteTopAt72Dpi", 72, &ListLayout::Note_Top, 1},
                      Position_Case{"NoteTopAt200Dpi", 200, &ListLayout::Note_Top, 1}),
    [](const ::testing::TestParamInfo<Position_Case>& param) { return std::string(param.param.name); });

} // namespace

/*
 * Prints the reports every category has: a table of all records, a sheet for one record, and the
 * free-notes report. They work through the page engine's shared state: the parallel column vectors
 * col, lbl, typ and wide, plus the margins, line_space, row_y and page_state. The table report
 * measures every cell, shrinks the text size and then the columns until the table fits, centres
 * it, and draws row by row with a page check before each row. The other two reports right-align
 * bold labels on an edge, start their values there, and print the styled notes below.
 */
#include "reports/lists/list_reports.h"

#include "fields/field_types.h"
#include "fields/messages.h"
#include "fields/rtf_reader.h"
#include "fields/run_state.h"
#include "fields/styled_note_printing.h"
#include "reports/engine/page_framework.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"
#include "store/record_list_rows.h"
#include "store/run_state_queries.h"

#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace modREPORTS {

namespace {

// The size in points that notes print in, whatever the page's resolution.
constexpr int kNotePoints = 10;

// Fills the engine's columns with the category's report columns (width -1:
// not measured yet). False when the query failed; its error has been shown.
bool Load_Report_Columns(const QString& table)
{
    // Clearing first means a failed read leaves no columns from an earlier report.
    Clear_Columns();
    QVector<modDATABASE::List_Column> columns;
    if (!modDATABASE::Read_Report_Columns(table, columns))
        return false;
    // Entry i of col, lbl, typ and wide always describes the same column.
    for (const modDATABASE::List_Column& column : std::as_const(columns)) {
        col.append(column.field_name);
        lbl.append(column.heading);
        typ.push_back(column.inp_type);
        wide.push_back(-1);
    }
    return true;
}

// A stored note as a styled text.
void Load_Note(const QString& stored, QTextDocument& note)
{
    // Clearing means a record with no note prints an empty block, not the previous record's note.
    note.clear();
    const QString rtf = Module1::INPUT_NOTE(stored);
    if (!rtf.isEmpty())
        Rtf::Read(rtf, note);
}

// Why a report of the whole category printed nothing.
QString No_Records()
{
    return QLatin1Char('\'') + Module1::current_title + QStringLiteral("' has no records.");
}

bool Is_Right_Aligned(int type)
{
    return type == FieldType::Currency || type == FieldType::Decimal || type == FieldType::Integer;
}

// Every cell of the list as printed, with its width in the starting size.
struct Cells
{
    QStringList texts;   // row after row
    std::vector<double> widths;
};

// The widest cell of each column (label or value) plus "WW" decides its
// width; every cell is measured before anything is drawn.
void Measure_Columns(Page_Surface& g, const modDATABASE::List_Rows& rows, Cells& cells)
{
    // "WW" is the padding every column gets. A 300-unit label becomes a 340-unit minimum when "WW"
    // measures 40.
    const double ww = g.String_Width(QStringLiteral("WW"));
    for (qsizetype i = 0; i < col.size(); ++i)
        wide[i] = int(g.String_Width(lbl[i]) + ww);
    const int count = int(rows.ids.size());
    cells.texts.reserve(qsizetype(count) * col.size());
    cells.widths.reserve(size_t(count) * size_t(col.size()));
    for (int row = 0; row < count; ++row) {
        for (qsizetype i = 0; i < col.size(); ++i) {
            // Cells are stored row-major, so cell (row, i) is at row * col.size() + i, the index
            // Draw_Row starts from.
            const QString text = Report_Text(rows.Cell(row, int(i)).toString(), typ[i]);
            const double width = text.isEmpty() ? 0 : g.String_Width(text);
            wide[i] = std::max(wide[i], int(width + ww));
            cells.texts.append(text);
            cells.widths.push_back(width);
        }
    }
}

// Shrinks the text size (24 points down to 8) and the columns until the
// table fits the page; the cell widths follow the size.
void Fit_To_Page(Page_Surface& g, Cells& cells)
{
    // First the text size is lowered, scaling every measure. If the table is still too wide, the
    // column widths alone are cut in proportion.
    const int page_width = g.Width();
    long long total = 0;
    for (int w : wide)
        total += w;
    if (total > page_width) {
        const double w0 = g.String_Width(QStringLiteral("W"));
        // The "W" width that would scale the total down to the page. For a 3000-unit total, a
        // 2400-unit page and a 50-unit W, the target is 40.
        const double target = w0 * page_width / double(total);
        // Stops at the first size whose "W" is no wider than the target; if none is, the size
        // stays at 8 points.
        for (int points = 24; points >= 8; --points) {
            g.Set_Text_Size(Font_Size(points));
            if (g.String_Width(QStringLiteral("W")) <= target)
                break;
        }
        // Widths are scaled by the size change actually reached. For example, a W of 38 against 50
        // gives 0.76.
        const double ratio = g.String_Width(QStringLiteral("W")) / w0;
        total = 0;
        for (int& w : wide) {
            w = int(std::floor(w * ratio));
            total += w;
        }
        for (double& width : cells.widths)
            width *= ratio;
    }
    // Still too wide, even at 8 points or after rounding: only the columns shrink, and cells that
    // no longer fit are condensed when drawn.
    if (total > page_width) {
        const double ratio = page_width / double(total);
        for (int& w : wide)
            w = int(std::floor(w * ratio));
    }
}

// The row occupies the band ending at row_y, where the caller then draws its rule. The baseline
// centres the text in that band.
void Draw_Row(Page_Surface& g, const Cells& cells, qsizetype first_cell)
{
    const double pad = PAD(g);
    const double baseline = row_y - line_space / 2.0 + g.Text_Ascent() / 2.0;
    int x = left_margin;
    for (qsizetype i = 0; i < col.size(); ++i) {
        const QString& text = cells.texts[first_cell + i];
        const double width = cells.widths[size_t(first_cell + i)];
        const int column_width = wide[size_t(i)];
        if (!text.trimmed().isEmpty()) {
            if (width >= column_width - 2 * pad)
                // Too wide for its padding: from the column's edge, shortened
                // so that it stays between the column's rules.
                g.Draw_Text_Condensed(text, x + 1, int(baseline), column_width - 2);
            else if (Is_Right_Aligned(typ[size_t(i)]))
                g.Draw_Text(text, int(x + column_width - pad - width), int(baseline));
            else
                g.Draw_Text(text, int(x + pad), int(baseline));
        }
        // Columns lie edge to edge, from the left margin onward.
        x += column_width;
    }
}

} // namespace

// A password shows as "[Password]" unless passwords are shown, but an empty one stays empty.
QString Report_Text(const QString& value, int type)
{
    const QString text = Module1::INPUT_TEXT(value, FieldType::Code(type));
    if (!text.isEmpty() && type == FieldType::Password && !modOPTIONS::optionShowPassword)
        return QStringLiteral("[Password]");
    return text;
}

void PRINT_Generic_Report()
{
    const QString table = Module1::current_table;
    // A list without columns would print empty grids: the user learns it
    // before choosing a printer.
    if (!Load_Report_Columns(table))
        return;
    // Checked before the printer is chosen, so the user is not asked for a printer for an empty
    // grid.
    if (col.isEmpty()) {
        Module1::myMsgBox(QStringLiteral("Nothing to print^The printed list of '") + Module1::current_title
                              + QStringLiteral("' has no columns.^Choose them with the Report Wizard first."),
                          48);
        return;
    }

    std::unique_ptr<Page_Surface> g = Get_Printer_Graphic(0);
    if (!g) {
        // Columns are cleared on a cancelled job, as they are for the other reports.
        Clear_Columns();
        return;
    }
    g->Set_Colour(Qt::black);
    Use_Report_Font(*g, modOPTIONS::optionFONTInputSize);
    g->Set_Bold(false);

    Module1::src_table = QStringLiteral("zsys_report");
    modDATABASE::List_Row_Query query;
    query.table = table;
    query.order_by = Module1::Get_Sort_Order(table);
    query.fields = col;
    modDATABASE::List_Rows rows;
    if (!modDATABASE::Read_List_Rows(query, rows))
        return;   // the error has been shown; a job never drawn on leaves nothing
    // The reason is set only for this case; a failed read has already shown its error.
    if (rows.ids.isEmpty()) {
        Nothing_To_Print_Reason(No_Records());
        return;
    }

    Cells cells;
    Measure_Columns(*g, rows, cells);
    Fit_To_Page(*g, cells);
    long long total = 0;
    for (int w : wide)
        total += w;
    // Centres the table on the page; the max keeps the margin at zero if the columns still exceed
    // the width.
    left_margin = int(std::max<long long>(0, (g->Width() - total) / 2));
    right_margin = 0;
    // Rows are one and a half text lines high, floored to whole units.
    line_space = float(std::floor(1.5 * g->Text_Height()));
    // The first page check then opens the first page.
    page_state = Page_State::No_Page_Yet;

    for (int row = 0; row < int(rows.ids.size()); ++row) {
        if (Page_Check_Due(*g, true))
            Page_Turn(*g, true);
        // Each row's cells start at row times the column count.
        Draw_Row(*g, cells, qsizetype(row) * col.size());
        Dotted_Line(*g, left_margin, left_margin + right_margin, int(row_y));
        row_y += line_space;
    }
    // Closes the grid under the last row before ending the job.
    Section_END(*g, int(row_y));
    Report_End(*g);
}

void PRINT_Generic_Report_Single(int id)
{
    // Unlike the table report, the columns are loaded only after a printer is chosen.
    Clear_Columns();
    QTextDocument note;
    std::unique_ptr<Page_Surface> g = Get_Printer_Graphic(0);
    if (!g)
        return;
    const QString table = Module1::current_table;
    g->Set_Colour(Qt::black);
    // Labels are measured in bold at 12 points, which also sets the line height.
    Use_Report_Font(*g, 12);
    g->Set_Bold(true);
    line_space = float(std::floor(1.1 * g->Text_Height()));

    if (!Load_Report_Columns(table))
        return;
    // The sheet lays out label and value pairs, so it needs no column widths.
    wide.clear();
    double widest_label = 0;
    for (const QString& label : std::as_const(lbl))
        widest_label = std::max(widest_label, std::floor(g->String_Width(label)));
    // Values start 10 magnified units past the widest label plus " : ".
    const int x_value = int(10 * Printer_Magnify(false) + widest_label + g->String_Width(QStringLiteral(" : ")));
    right_margin = g->Width() - 1;
    Set_Left_Margin(*g);

    // Every report column is quoted and the id is bound, so only the table name and the field
    // names enter the text.
    QString statement = QStringLiteral("SELECT ID,NOTES");
    for (const QString& field : std::as_const(col))
        statement += QLatin1Char(',') + SQLiteDatabase::Quoted_Name(field);
    statement += QStringLiteral(" FROM ") + SQLiteDatabase::Quoted_Name(table) + QStringLiteral(" WHERE id=?1");
    modDATABASE::SQL = statement;
    Nothing_To_Print_Reason(QStringLiteral("The record to print was not found."));
    std::unique_ptr<RecordSet> rs;
    // An unknown id or a failed read leaves a job that drew nothing.
    if (!modDATABASE::DB_Select_Bound(statement, {QString::number(id)}, rs) || rs->EOF_())
        return;

    int y = Page_START(*g, false, true);
    g->Set_Text_Size(Font_Size(10));
    const double label_gap = 5 * Printer_Magnify(false);
    const double value_room = g->Width() - x_value;
    // Each label is bold and right-aligned, ending label_gap before the value column; the values
    // are drawn in regular weight.
    auto label_at = [&](const QString& label) {
        g->Set_Bold(true);
        g->Draw_Text(label, int(x_value - g->String_Width(label) - label_gap), y);
        g->Set_Bold(false);
    };
    for (qsizetype i = 0; i < col.size(); ++i) {
        label_at(lbl[i] + QLatin1Char(':'));
        // A value wider than the page is shortened rather than cut by the
        // page's edge.
        g->Draw_Text_Condensed(Report_Text(rs->Field(col[i]).StringValue(), typ[size_t(i)]), x_value, y, value_room);
        y = int(y + line_space);
    }
    label_at(QStringLiteral("Notes:"));

    // The notes' block begins at the label's baseline.
    Load_Note(rs->Field(QStringLiteral("NOTES")).StringValue(), note);
    // The notes get the rest of the page, less one text line at the bottom.
    const int height = int(g->Height() - g->Text_Height() - y);
    Module1::Output_Styled_Text(g->Painter(), note, x_value, y, g->Width() - x_value - 20, height, kNotePoints, true);
    Report_End(*g);
}

void PRINT_Notes_Report(int id)
{
    // Both labels end on one edge, so the wider of the two sets it.
    const QString description_label = QStringLiteral("Description :");
    const QString updated_label = QStringLiteral("Date Updated :");
    Clear_Columns();
    QTextDocument note;
    std::unique_ptr<Page_Surface> g = Get_Printer_Graphic(0);
    if (!g)
        return;
    g->Set_Colour(Qt::black);
    g->Set_Font_Name(modOPTIONS::optionFONTReport);
    // Page numbering restarts for this job.
    page_num = 0;
    g->Set_Bold(true);
    g->Set_Text_Size(Font_Size(10));

    std::unique_ptr<RecordSet> rs;
    bool read;
    // An id of 1 or more selects one note; any other id prints every note, newest first.
    if (id >= 1) {
        modDATABASE::SQL = QStringLiteral("SELECT * FROM JUST_NOTES WHERE ID=?1");
        read = modDATABASE::DB_Select_Bound(modDATABASE::SQL, {QString::number(id)}, rs);
    } else {
        modDATABASE::SQL = QStringLiteral("SELECT * FROM JUST_NOTES ORDER BY dt_updated DESC");
        read = modDATABASE::DB_Select(modDATABASE::SQL, rs);
    }
    line_space = float(std::floor(g->Text_Height()));
    // The read's own error has been shown, and the job stays unused.
    if (!read)
        return;
    Nothing_To_Print_Reason(id >= 1 ? QStringLiteral("The note to print was not found.")
                                    : No_Records());
    right_margin = 0;
    Set_Left_Margin(*g);
    const int label_edge =
        left_margin + int(std::max(g->String_Width(description_label), g->String_Width(updated_label)));

    // Every note after the first closes the previous page first, so each note starts its own page,
    // and Report_End closes the last one.
    for (bool first = true; !rs->EOF_(); rs->MoveNext(), first = false) {
        if (!first)
            Page_END(*g, false);
        int y = Page_START(*g, false, true);
        Load_Note(rs->Field(QStringLiteral("NOTES")).StringValue(), note);

        // Reset for each note, after the page start has drawn in its own font.
        Use_Report_Font(*g, 10);
        // Labels end and values begin at the label edge.
        const int value_x = label_edge;
        const double value_room = g->Width() - value_x;
        const QString description =
            Module1::INPUT_TEXT(rs->Field(QStringLiteral("DESCRIPTION")).StringValue(), FieldType::Text);
        const QString updated =
            Module1::INPUT_TEXT(rs->Field(QStringLiteral("DT_UPDATED")).StringValue(), FieldType::DateTime);
        g->Set_Bold(true);
        g->Draw_Text(description_label, int(label_edge - g->String_Width(description_label)), y);
        g->Set_Bold(false);
        g->Draw_Text_Condensed(description, value_x, y, value_room);
        y = int(y + line_space);
        g->Set_Bold(true);
        g->Draw_Text(updated_label, int(label_edge - g->String_Width(updated_label)), y);
        g->Set_Bold(false);
        g->Draw_Text_Condensed(updated, value_x, y, value_room);
        // An extra half line separates the header lines from the note.
        y = int(y + 1.5 * line_space);

        const double pad = PAD(*g);
        const int height = int(g->Height() - g->Text_Height() - y);
        // The note is inset by the pad on both sides and printed at the fixed note size.
        Module1::Output_Styled_Text(g->Painter(), note, int(left_margin + pad), y, int(right_margin - 2 * pad), height,
                                    kNotePoints, true);
    }
    Report_End(*g);
}

} // namespace modREPORTS

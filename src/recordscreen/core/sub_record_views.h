#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

// The views of the sub-record block of a medical record or a stock account,
// worked out without a control: which rows each view lists and how, what its
// cells say, and how a cell is painted. The block on the record-entry page
// applies them to its list.
namespace SubRecordViews {

inline constexpr int kColumns = 5;
// The view numbers of a medical record: 0 medications, 1 emergency contacts,
// 2 healthcare providers, 3 conditions, 4 allergies; a stock account has
// only its transactions.
inline constexpr int kMedications = 0;
inline constexpr int kAllergies = 4;
inline constexpr int kStockView = -1;

// The dates that stand for "none" in the sub-record tables.
inline const QString kNoStartDate = QStringLiteral("19000101");
inline const QString kOpenStopDate = QStringLiteral("29991231");

enum class Parent { None, Medical, Stock };
// Which block a category's screen has (by its table name, any case).
Parent Parent_Of(const QString& table);

// The view on show: the stock view on a stock account, the view number on
// a medical record when it names one; nothing otherwise.
std::optional<int> Shown_View(const QString& table, int view_number);

// The fixed parts of a view; empty texts for a number that is no view.
QString Table(int view);
QStringList Header_Titles(int view);
// The list's column widths: "*" takes what is left, a number is pixels, a
// percentage is of the list's width, 0 hides the column.
QString Column_Widths(int view);
QString Logo(int view);
// The noun of the list's contextual menu ("Add a new <noun>").
QString Menu_Noun(int view);

// Pixel widths of a width text for a list of that width; what "*" columns
// share is split evenly between them, never below 0.
QVector<int> Column_Pixels(const QString& widths, int list_width);

// One query of a view, its values bound: the parent id as decimal digits
// first. The medications come in two queries, those still taken and then
// the stopped ones (stopped_group).
struct Query
{
    QString statement;
    QStringList values;
    bool stopped_group = false;
};
QVector<Query> Queries(int view, int parent_id);

// A row as a query answers it: the stored text of a column by name.
using Stored_Row = std::function<QString(const QString& column)>;

// The five cell texts of a row (the stock view's growth cell left empty),
// each on one line (Module1::One_Line_Text).
QStringList Row_Cells(int view, bool stopped_group, const Stored_Row& row);

// A row as the list shows it: its id and its cells.
struct Listed_Row
{
    int id = 0;
    QStringList cells;
};
// The rows a query of the view answered, as the list shows them. The stock
// view lists its transactions newest first, as every place that shows the
// account orders them (SubRecords::Lists_Above), each with its growth over
// the one below it worked out from the stored numbers of both; the other
// views keep the order of their queries.
QVector<Listed_Row> Listed_Rows(int view, bool stopped_group, const QVector<Stored_Row>& rows);

// How one cell of the list is painted.
struct Cell_State
{
    bool medical = false;       // the block of a medical record
    int row = 0;
    int column = 0;
    bool selected = false;
    QString text;
    QString stop_cell;          // column 4 of the row
    QString stop_cell_above;    // column 4 of the row above (row > 0)
};

struct Cell_Look
{
    QColor ground;
    QColor ink;
    bool italic = false;
    bool line_above = false;    // the thick line over the first stopped medication
    bool right_aligned = false;
};

Cell_Look Look_Of(const Cell_State& cell);
// How far a cell's text keeps from the edge it is aligned to.
inline constexpr int kTextInset = 5;
// Where a cell's text starts: kTextInset in from the left of column 0,
// ending kTextInset in from the right elsewhere.
int Text_Left(bool right_aligned, int cell_width, int text_width);

} // namespace SubRecordViews

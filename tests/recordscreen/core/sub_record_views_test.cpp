/*
 * Checks the pure helpers behind the sub-record lists. Row_Cells turns one stored row into the
 * five cell texts of a view, and Shown_View picks the view for a category and a view number.
 * Listed_Rows adds the growth between stock rows, and Column_Pixels shares out a list's width.
 * Look_Of and Text_Left decide how a cell is painted and where its text starts. Stored rows are
 * written as column and value pairs and handed over as lookups built by From, so each case names
 * only the columns it needs.
 */
#include "fields/field_settings.h"
#include "recordscreen/core/sub_record_views.h"
#include "support/plain_texts.h"
#include "support/test_environment.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace SubRecordViews;

namespace {

// A stored row as column and value pairs.
using Stored = std::vector<std::pair<const char*, const char*>>;

// Builds the column lookup that Row_Cells and Listed_Rows read from. Column names are taken as
// Latin-1 and values as UTF-8, so "€12" arrives with one euro sign. A column the pairs do not name
// reads as an empty QString, which QHash::value returns for a missing key, and a column named
// twice keeps its last value. The hash is captured by value, so the lookup outlives the pairs it
// was made from.
Stored_Row From(const Stored& pairs)
{
    QHash<QString, QString> columns;
    for (const auto& [column, value] : pairs)
        columns.insert(QString::fromLatin1(column), QString::fromUtf8(value));
    return [columns](const QString& column) { return columns.value(column); };
}

// The three columns a stock row is read by, in the order date, shares, price.
Stored Transaction(const char* date, const char* shares, const char* price)
{
    return {{"DT_TRANS", date}, {"SHARES", shares}, {"PRICE", price}};
}

// One stored row and the five cells a view should make of it; what labels the case in a failure's
// trace.
struct Cells_Case
{
    const char* what;
    // Either a named view constant or a bare view number such as 1, 2 or 3, passed to Row_Cells as
    // given.
    int view;
    // Set for stopped medications only, in both tables that use this type.
    bool stopped_group;
    Stored row;
    // Always five texts; a column the view does not fill is expected as "".
    std::vector<const char*> cells;
};

// Dates as MM/DD/YYYY, amounts in dollars with "," and "."; texts with their
// stored backquotes shown as apostrophes.
const Cells_Case kCells[] = {
    {"a medication still taken without dates", kMedications, false,
     {{"DESCRIPTION", "O`Neil's mix"}, {"DOSE", "5mg"}, {"FREQUENCY", "daily"}, {"DT_STARTED", "19000101"},
      {"DT_STOPPED", "29991231"}},
     {"O'Neil's mix", "5mg", "daily", "", ""}},
    {"a started medication still taken", kMedications, false,
     {{"DESCRIPTION", "A"}, {"DT_STARTED", "20200105"}, {"DT_STOPPED", "29991231"}},
     {"A", "", "", "01/05/2020", ""}},
    {"a stopped medication", kMedications, true,
     {{"DESCRIPTION", "B"}, {"DT_STARTED", "20200105"}, {"DT_STOPPED", "20220301"}},
     {"B", "", "", "01/05/2020", "03/01/2022"}},
    {"a stopped medication without a stop date", kMedications, true,
     {{"DESCRIPTION", "C"}, {"DT_STARTED", "19000101"}, {"DT_STOPPED", ""}},
     {"C", "", "", "", ""}},
    {"an emergency contact", 1,  false,
     {{"NAME", "Ann"}, {"PHONE_1", "555-1"}, {"PHONE_2", "555-2"}, {"RELATION", "Sister"}},
     {"Ann", "555-1", "555-2", "Sister", ""}},
    {"an emergency contact stored with backquotes", 1, false,
     {{"NAME", "Ann O`Brien"}, {"PHONE_1", "555-1"}, {"PHONE_2", ""}, {"RELATION", "Neighbour`s son"}},
     {"Ann O'Brien", "555-1", "", "Neighbour's son", ""}},
    {"a healthcare provider shows no relation", 2, false,
     {{"NAME", "Dr. B"}, {"PHONE_1", "555-3"}, {"PHONE_2", ""}, {"RELATION", "Doctor"}},
     {"Dr. B", "555-3", "", "", ""}},
    {"a condition on a date", 3, false, {{"DESCRIPTION", "Asthma"}, {"EVENT_DATE", "20240302"}},
     {"Asthma", "03/02/2024", "", "", ""}},
    {"a condition without date", 3, false, {{"DESCRIPTION", "Flu"}, {"EVENT_DATE", "19000101"}},
     {"Flu", "", "", "", ""}},
    {"a condition with the open date", 3, false, {{"DESCRIPTION", "Gout"}, {"EVENT_DATE", "29991231"}},
     {"Gout", "", "", "", ""}},
    {"an allergy", kAllergies, false, {{"DESCRIPTION", "Penicillin"}, {"EVENT_DATE", "20240302"}},
     {"Penicillin", "", "", "", ""}},
    {"a transaction", kStockView, false, Transaction("20240115", "100", "10.5"),
     {"01/15/2024", "100.00", "$10.50", "$1,050.00", ""}},
    {"a transaction without a date", kStockView, false, Transaction("19000101", "-2.5", "4"),
     {"", "-2.50", "$4.00", "-$10.00", ""}},
    {"a holding past single precision, to its last digit", kStockView, false, Transaction("20240115", "123456789", "1"),
     {"01/15/2024", "123,456,789.00", "$1.00", "$123,456,789.00", ""}},
    {"an infinite price, which is no number", kStockView, false, Transaction("20240115", "10", "inf"),
     {"01/15/2024", "10.00", "inf", "", ""}},
    {"a price that is no number", kStockView, false, Transaction("20240115", "10", "nan"),
     {"01/15/2024", "10.00", "nan", "", ""}},
    {"a price past a double's range", kStockView, false, Transaction("20240115", "10", "1e400"),
     {"01/15/2024", "10.00", "Out of range", "Out of range", ""}},
    {"a price past single precision", kStockView, false, Transaction("20240115", "10", "1e300"),
     {"01/15/2024", "10.00", "Out of range", "Out of range", ""}},
    {"a value past the currency's range", kStockView, false, Transaction("20240115", "1e10", "1e10"),
     {"01/15/2024", "10,000,000,000.00", "$10,000,000,000.00", "Out of range", ""}},
    {"shares written with a thousands comma, and no value made from a part of them", kStockView, false,
     Transaction("20240115", "1,000", "10"), {"01/15/2024", "1,000", "$10.00", "", ""}},
    {"a price written in another currency", kStockView, false, Transaction("20240115", "5", "€12"),
     {"01/15/2024", "5.00", "€12", "", ""}},
    {"no shares and no price", kStockView, false, Transaction("20240115", "", ""),
     {"01/15/2024", "0.00", "$0.00", "$0.00", ""}},
};

} // namespace

// Each case runs under SCOPED_TRACE, so a failing expectation names it. A transaction's fourth
// cell is shares times price in dollars: 100 × 10.5 gives $1,050.00 and -2.5 × 4 gives -$10.00. A
// price that is no plain number leaves that cell empty, and one out of range puts "Out of range"
// there.
TEST(SubRecordViews, EachViewShowsItsColumnsInTheirForm)
{
    // Kept alive for the whole loop, since every amount and date in kCells is expected as written
    // while it exists.
    FieldSettings settings;
    for (const Cells_Case& c : kCells) {
        SCOPED_TRACE(c.what);
        // The stored dates 19000101 and 29991231 are both expected as empty cells, as the case
        // names say for no date and the open date.
        EXPECT_EQ(Row_Cells(c.view, c.stopped_group, From(c.row)), Texts(c.cells));
    }
}

// Every cell of every view is one line: a line break or TAB between words
// is one blank, a control character that has no look is left out, and a
// value that is no date or number shows on one line as stored.
TEST(SubRecordViews, EveryCellIsOneLine)
{
    // Held for the loop, so the transaction row is read under the same notation as in the test
    // above.
    FieldSettings settings;
    // A CR LF pair gives one blank, not two: "spring\r\n2010" shows "spring 2010". Vertical tab,
    // form feed, \x1e, \x1f, U+0085, U+2028 and U+2029 all count as line breaks, while BEL and
    // \x01 are dropped. "31.12\n1960" is no date in the stored form, so it shows as stored on one
    // line.
    const Cells_Case cases[] = {
        {"a medication", kMedications, true,
         {{"DESCRIPTION", "Aspirin\nLow"}, {"DOSE", "10\amg"}, {"FREQUENCY", "daily\tnoon"},
          {"DT_STARTED", "spring\r\n2010"}, {"DT_STOPPED", "June\u2029" "2011"}},
         {"Aspirin Low", "10mg", "daily noon", "spring 2010", "June 2011"}},
        {"an emergency contact", 1, false,
         {{"NAME", "Ann\vLee"}, {"PHONE_1", "555\f0101"}, {"PHONE_2", "555\x1e" "0102"}, {"RELATION", "Elder\x1fSister"}},
         {"Ann Lee", "555 0101", "555 0102", "Elder Sister", ""}},
        {"a healthcare provider", 2, false, {{"NAME", "Dr\u0085Who"}, {"PHONE_1", "\x01" "555"}, {"PHONE_2", ""}},
         {"Dr Who", "555", "", "", ""}},
        {"a condition", 3, false, {{"DESCRIPTION", "Hay\u2028" "fever"}, {"EVENT_DATE", "31.12\n1960"}},
         {"Hay fever", "31.12 1960", "", "", ""}},
        {"an allergy", kAllergies, false, {{"DESCRIPTION", "Nuts\rPeanuts"}}, {"Nuts Peanuts", "", "", "", ""}},
        {"a transaction", kStockView, false, Transaction("2024\n0115", "1\t000", "\x07" "12"),
         {"2024 0115", "1 000", "12", "", ""}},
    };
    for (const Cells_Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Row_Cells(c.view, c.stopped_group, From(c.row)), Texts(c.cells));
    }
}

TEST(SubRecordViews, TheViewOnShowFollowsTheCategoryAndTheViewNumber)
{
    // A lowercase category name is accepted, and its view number is kept as given.
    EXPECT_EQ(Shown_View(QStringLiteral("medications"), 3), 3);
    // A view number the category does not have gives no view at all.
    EXPECT_EQ(Shown_View(QStringLiteral("MEDICATIONS"), 5), std::nullopt);
    // The stock view cannot be reached by its number under another category. A stock category
    // leads to it whatever number comes with it, as Stock_401k with 2 shows.
    EXPECT_EQ(Shown_View(QStringLiteral("MEDICATIONS"), kStockView), std::nullopt);
    EXPECT_EQ(Shown_View(QStringLiteral("Stock_401k"), 2), kStockView);
    EXPECT_EQ(Shown_View(QStringLiteral("CONTACTS"), 0), std::nullopt);
}

namespace {

// Two stock rows, dated a month apart, and the growth text expected from them.
struct Growth_Case
{
    const char* what;
    const char *older_shares, *older_price, *newer_shares, *newer_price;
    const char* growth;
};

// Growth compares values, shares times price. 100 × 10 = 1,000 to 100 × 11 = 1,100 is 10.00%, 10 ×
// 20 = 200 to 30 × 5 = 150 is -25.00%, and 10 to 10,000 is 99,900.00%. An older value of zero
// gives an empty text. An out-of-range price or value on either side gives "Out of range". Shares
// or a price that are no plain number give an empty text.
const Growth_Case kGrowth[] = {
    {"a rise", "100", "10", "100", "11", "10.00%"},
    {"a fall", "100", "10", "100", "9", "-10.00%"},
    {"no change", "3", "7.25", "3", "7.25", "0.00%"},
    {"more shares at a lower price", "10", "20", "30", "5", "-25.00%"},
    {"a thousandfold rise", "10", "1", "10000", "1", "99,900.00%"},
    {"an older holding of no shares", "0", "10", "100", "11", ""},
    {"an older holding at no price", "100", "0", "0", "0", ""},
    {"an older price out of range", "10", "1e400", "10", "11", "Out of range"},
    {"a newer price out of range", "10", "10", "10", "1e300", "Out of range"},
    {"a newer value out of range", "10", "10", "1e10", "1e10", "Out of range"},
    {"newer shares that are no number whole", "100", "10", "1,000", "10", ""},
    {"an older price that is no number whole", "100", "€10", "100", "11", ""},
};

// Puts the older row first and the newer second, and reads cell 4 of the first row Listed_Rows
// returns. Both value calls yield an empty default when the list or its cells fall short, so a
// growth that is not written reads as "" instead of failing.
QString Growth(const Growth_Case& c)
{
    const Stored older = Transaction("20240101", c.older_shares, c.older_price);
    const Stored newer = Transaction("20240201", c.newer_shares, c.newer_price);
    return Listed_Rows(kStockView, false, {From(older), From(newer)}).value(0).cells.value(4);
}

} // namespace

TEST(SubRecordViews, GrowthComparesTheNewerHoldingWithTheOlder)
{
    // Held for the loop, so the growth is expected in the default notation with "," for thousands
    // and "." for decimals.
    FieldSettings settings;
    for (const Growth_Case& c : kGrowth) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Growth(c), QString::fromLatin1(c.growth));
    }
}

// The growth is written in the locale's notation, as the cells are.
TEST(SubRecordViews, GrowthIsWrittenInTheLocalesNotation)
{
    // The first argument takes the thousands place and the second the decimal point, as the
    // expectations show. 1,000 to 1,100 gives "10,00%", and a thousandfold rise gives
    // "99.900,00%".
    FieldSettings settings(QStringLiteral("."), QStringLiteral(","));
    EXPECT_EQ(Growth({"", "1000", "10", "1100", "10", ""}), QStringLiteral("10,00%"));
    EXPECT_EQ(Growth({"", "10", "1", "10000", "1", ""}), QStringLiteral("99.900,00%"));
}

// Column_Pixels takes a comma list of widths: plain pixels, percents of the list's width, or "*".
// Percents round down: 20% of 502 is 100.4, so 100. A lone "*" takes all 300 when the others are
// 0. It gets 0 where 130 + 130 + 110 passes 200, and the fixed columns keep their widths. Two
// stars around 100 in 301 both get 100.
TEST(SubRecordViews, ColumnWidthsShareOutTheListsWidth)
{
    const struct
    {
        const char* widths;
        int list_width;
        QVector<int> pixels;
    } cases[] = {
        {"*,80,80,110,110", 600, {220, 80, 80, 110, 110}},
        {"20%,20%,20%,20%,20%", 502, {100, 100, 100, 100, 100}},
        {"*,0,0,0,0", 300, {300, 0, 0, 0, 0}},
        {"*,130,130,110,0", 200, {0, 130, 130, 110, 0}},
        {"*,100,*", 301, {100, 100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widths);
        EXPECT_EQ(Column_Pixels(QString::fromLatin1(c.widths), c.list_width), c.pixels);
    }
}

namespace {

const QColor kWhite(Qt::white);
const QColor kBlack(Qt::black);
// Ground of odd rows that are not selected.
const QColor kStripe(0xED, 0xF3, 0xFE);
// Ground of a selected cell, whatever its row.
const QColor kSelection(0x00, 0x00, 0x99);
// Ink of a stopped medication.
const QColor kGrey(0x70, 0x70, 0x70);
// Ink of a stopped medication that is selected.
const QColor kLightGrey(0xC0, 0xC0, 0xC0);
// Ink of a falling growth, selected or not.
const QColor kRed(0xFF, 0x00, 0x00);

struct Look_Case
{
    const char* what;
    Cell_State cell;
    QColor ground, ink;
    bool italic, line_above, right_aligned;
};

// Fields in Cell_State's order: whether the list is medical, row, column, selected, the cell's
// text, the text of its row's stop cell, and that of the row above.
Cell_State Cell(bool medical, int row, int column, bool selected, const char* text, const char* stop,
                const char* stop_above)
{
    return {medical, row, column, selected, QString::fromLatin1(text), QString::fromLatin1(stop),
            QString::fromLatin1(stop_above)};
}

// Rows alternate white and stripe by parity, and selection takes over the ground. A row whose stop
// text is not blank ("  " is blank) is italic and grey, or light grey when selected. It draws a
// line above only when the row above has a blank stop and it is not row 0. Column 0 is
// left-aligned in every case and the other columns right-aligned. A growth in column 4 beginning,
// after blanks, with "-" is red on any ground, while a negative value in column 3 stays black.
const Look_Case kLooks[] = {
    {"an even row", Cell(true, 2, 0, false, "A", "", ""), kWhite, kBlack, false, false, false},
    {"an odd row", Cell(true, 1, 1, false, "5mg", "", ""), kStripe, kBlack, false, false, true},
    {"the selected row", Cell(true, 1, 3, true, "x", "", ""), kSelection, Qt::white, false, false, true},
    {"the first stopped medication", Cell(true, 2, 0, false, "B", "03/01/2022", " "), kWhite, kGrey, true, true,
     false},
    {"a stopped medication selected", Cell(true, 3, 2, true, "B", "03/01/2022", ""), kSelection, kLightGrey, true,
     true, true},
    {"a stopped medication under another", Cell(true, 3, 0, false, "C", "03/01/2022", "04/01/2022"), kStripe, kGrey,
     true, false, false},
    {"a stopped medication in the first row", Cell(true, 0, 0, false, "D", "03/01/2022", ""), kWhite, kGrey, true,
     false, false},
    {"a blank stop cell", Cell(true, 2, 0, false, "E", "  ", ""), kWhite, kBlack, false, false, false},
    {"a falling growth", Cell(false, 0, 4, false, " -10.00%", " -10.00%", ""), kWhite, kRed, false, false, true},
    {"a falling growth selected", Cell(false, 1, 4, true, "-1.00%", "-1.00%", ""), kSelection, kRed, false, false,
     true},
    {"a rising growth", Cell(false, 1, 4, false, "10.00%", "10.00%", ""), kStripe, kBlack, false, false, true},
    {"a transaction's value", Cell(false, 1, 3, false, "-$5.00", "1.00%", ""), kStripe, kBlack, false, false, true},
};

} // namespace

TEST(SubRecordViews, CellsArePaintedByRowSelectionAndStopDate)
{
    for (const Look_Case& c : kLooks) {
        SCOPED_TRACE(c.what);
        // One Look_Of call per case, with every field of the result compared.
        const Cell_Look look = Look_Of(c.cell);
        EXPECT_EQ(look.ground, c.ground);
        EXPECT_EQ(look.ink, c.ink);
        EXPECT_EQ(look.italic, c.italic);
        EXPECT_EQ(look.line_above, c.line_above);
        EXPECT_EQ(look.right_aligned, c.right_aligned);
    }
}

// In a cell 200 wide with a text 50 wide, left-aligned text starts 5 in. Right-aligned text ends 5
// from the right edge: 200 - 50 - 5 = 145.
TEST(SubRecordViews, TextStandsFivePixelsInFromItsSide)
{
    EXPECT_EQ(Text_Left(false, 200, 50), 5);
    EXPECT_EQ(Text_Left(true, 200, 50), 145);
}

#pragma once

#include "reports/engine/PageSurface.h"

#include <QDate>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

// The page framework that every printed report draws with: it starts the
// print job, turns points and inches into device pixels, centres the
// content block, draws the page heading, heading bands and column grid and
// turns the pages. The layout of the report being printed lives in the
// state below between the calls; one report prints at a time.
namespace modREPORTS {

struct Resolution
{
    int horizontal = 0;
    int vertical = 0;
};

// Where the report stands with its pages. A report sets No_Page_Yet before
// its first row, and Close_Page when the page must end before the next row
// (a section too near the bottom, the end of an inventory item). Page_START
// opens a page (Page_Open: only then is row_y a place on the page, and only
// then does Section_END draw); Page_END moving on to a new, empty page
// leaves Page_Advanced, so that the next page check closes nothing.
enum class Page_State
{
    No_Page_Yet,
    Page_Open,
    Page_Advanced,
    Close_Page,
};

// Resolution of the current job; unset until the first job starts.
extern std::optional<Resolution> Printer_Rez;
// The page layout of the current job (paper, orientation, printable area).
extern QPageLayout temp_printer_setup;
extern int page_num;
extern float line_space;
extern float row_y;
extern Page_State page_state;
// The columns: key, label, type code and width of each (always as many of
// each), and the cell texts of the row being printed.
extern QStringList col;
extern QStringList lbl;
extern std::vector<int> typ;
extern std::vector<int> wide;
extern QStringList dat;
extern int left_margin;
extern int right_margin;   // the width of the content block, not a margin
extern int top_y;
extern bool continue_flag;
// The sectioned reports (medical form, home inventory): the titles of their
// six sections, the section being printed (-1 none; also its band icon) and
// the pending section heading that their page checks draw.
extern QStringList Sect;
extern int Section;
extern bool force_section;

// Sets Printer_Rez from the print quality option: 72, 200, 400 or 800 dpi.
void Get_Printer_Info();
// The names of the print quality option's values, in order of value.
QStringList Print_Quality_Names();
// Starts a print job in the orientation (0 the category's own, 1 portrait,
// 2 landscape, any other the printer setup's) through the print dialog,
// on the paper given or else the printer setup's; nothing when the user
// cancels.
std::unique_ptr<Page_Surface> Get_Printer_Graphic(int orientation,
                                                  const std::optional<QPageSize>& paper = std::nullopt);
// The same, and fills the printer description (modREPORTS::printer).
std::unique_ptr<Page_Surface> Get_Printer_Data(int orientation);
// A job that ends with nothing drawn tells the user "Nothing to print" and
// why, unless a message shown while it was open has told them already. A
// report that finds nothing gives the why here before it returns; without
// it the job says that no record was found.
void Nothing_To_Print_Reason(const QString& why);

// Points (or inches) to device pixels of the current job. The resolution
// used is the job's horizontal one, never below 72.
float Font_Size(float points);
float Printer_Magnify(bool per_inch);
// The report font option's face at the size in points.
void Use_Report_Font(Page_Surface& g, float points);

void Set_Left_Margin(Page_Surface& g);
int Page_START(Page_Surface& g, bool columnar, bool show_page_number);
int Page_HEADER(Page_Surface& g, int y, const QString& title, int icon);
void Section_END(Page_Surface& g, int y);
void Page_END(Page_Surface& g, bool last);
void Report_End(Page_Surface& g);
double PAD(const Page_Surface& g);
void Dotted_Line(Page_Surface& g, int x1, int x2, int y);
// A bold label ending at x and its value from x; with a room, the value is
// shortened with an ellipsis to that width.
void rptOutput_Text(Page_Surface& g, const QString& label, const QString& value, int x, int y,
                    std::optional<double> room = std::nullopt);
// Whole years from the birth date to today (by the program's clock).
int Calculate_Age(const QDate& birth);

// The page check of the column reports: whether the next row needs a page
// turn, because no page is open, the page is to be closed, or row_y has
// reached the bottom (at_bottom: row_y >= page height; otherwise
// row_y > page height).
bool Page_Check_Due(const Page_Surface& g, bool at_bottom);
// The sectioned reports: a section or group whose first row would lie in
// the last three rows of the open page (or just past it) closes the page,
// so that its heading begins on the next one.
void Near_Bottom_Rule(const Page_Surface& g);
// Closes the open page (grid and page end) when there is one, starts the
// next with Page_START and leaves the page open; the first row's bottom
// edge is in row_y.
void Page_Turn(Page_Surface& g, bool columnar);

// Empties col, lbl, typ, wide and dat.
void Clear_Columns();
// Puts the whole engine state back as at start (tests).
void Reset_Engine_State();

} // namespace modREPORTS

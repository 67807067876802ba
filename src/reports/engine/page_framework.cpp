/*
 * Holds the report engine's shared page state (resolution, page number, row position, page state,
 * column lists and margins) and the steps that reports call in turn. Get_Printer_Graphic asks the
 * Print_Job seam for a paged device and wraps it in a Job_Surface, and Get_Printer_Data also fills
 * the printer's paper and margin figures. Page_START draws the date, page number and title, then a
 * column header band or a rule. Near_Bottom_Rule, Page_Check_Due and Page_Turn move page_state
 * through its cases to break pages. Reset_Engine_State puts every value back to its start.
 */
#include "reports/engine/page_framework.h"

#include "fields/category_icons.h"
#include "fields/messages.h"
#include "fields/module_state.h"
#include "fields/run_state.h"
#include "fields/styled_note_printing.h"
#include "reports/engine/print_job.h"
#include "shell/core/InterfacePictures.h"
#include "shell/core/StartupObjects.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

#include <QLocale>
#include <QPagedPaintDevice>
#include <algorithm>
#include <cmath>
#include <exception>
#include <numeric>

namespace modREPORTS {

// Empty until Get_Printer_Info runs; sizingDpi counts an empty or zero value as 72.
std::optional<Resolution> Printer_Rez;
QPageLayout temp_printer_setup;
int page_num = 0;
float line_space = 0;
float row_y = 0;
// Page_Turn and Page_Check_Due choose what to do by this value; Page_START leaves it Page_Open and
// Page_END leaves it Page_Advanced.
Page_State page_state = Page_State::No_Page_Yet;
// col, lbl and wide are read by the same index: the header and Section_END draw one column per
// entry of col, and a missing width counts as 0.
QStringList col;
QStringList lbl;
std::vector<int> typ;
std::vector<int> wide;
QStringList dat;
int left_margin = 0;
// Below 100 it is a margin from the page's right edge; Set_Left_Margin and Page_START turn it into
// the width of the drawn band that starts at left_margin.
int right_margin = 0;
int top_y = 0;
// Adds " [continued]" to the next band header that has an icon; each header clears it.
bool continue_flag = false;
QStringList Sect(6);
int Section = 0;
bool force_section = false;

Seam<std::unique_ptr<QPagedPaintDevice>(const Print_Request&)>& Print_Job()
{
    // By default no device is made, so Get_Printer_Graphic returns nothing until a job maker is
    // installed.
    static Seam<std::unique_ptr<QPagedPaintDevice>(const Print_Request&)> seam(
        [](const Print_Request&) { return std::unique_ptr<QPagedPaintDevice>(); });
    return seam;
}

namespace {

// The resolution that sizes are worked out with: never 0, never below 72.
double sizingDpi()
{
    const int dpi = Printer_Rez ? Printer_Rez->horizontal : 0;
    return std::max(dpi, 72);
}

int widthSum()
{
    return std::accumulate(wide.begin(), wide.end(), 0);
}

QImage bandIcon(int icon)
{
    // Indexed by the icon number that Page_HEADER gets; a negative or larger number gives a null
    // image, so the band is drawn without an icon.
    static const char* const names[] = {"pill_bottle", "icon_cancel", "emer_contact", "hcp", "med64", "allergy"};
    if (icon < 0 || icon >= int(std::size(names)))
        return QImage();
    return Pictures::named(QLatin1String(names[icon]));
}

// Why the job being printed has nothing on it, as its report tells.
QString blank_job_reason;

// The surface of a print job that tells the styled notes' page ends to the
// engine while it lives, and puts back whatever page end was there before.
// A job that ends with nothing drawn says so, unless a message shown while
// it was open (a failed query) has told the user already.
class Job_Surface : public Page_Surface
{
public:
    explicit Job_Surface(std::unique_ptr<QPagedPaintDevice> device)
        : Page_Surface(std::move(device))
        , m_outer_page_end(Module1::Page_End().Current())
        , m_outer_presenter(Module1::Message_Presenter().Current())
    {
        blank_job_reason.clear();
        // Only page ends on this job's own device turn its page; page ends for any other painter
        // go to the handler that was installed before.
        Module1::Page_End().Install([this](QPainter& painter, bool last) {
            if (painter.device() == Job())
                Page_END(*this, last);
            else
                m_outer_page_end(painter, last);
        });
        Module1::Message_Presenter().Install([this](const Module1::Message& message, int flags) {
            m_told = true;
            return m_outer_presenter(message, flags);
        });
    }
    // The outer handlers are put back first, so a message shown below reaches the outer presenter
    // and does not mark this job as told.
    ~Job_Surface() override
    {
        Module1::Message_Presenter().Install(m_outer_presenter);
        Module1::Page_End().Install(m_outer_page_end);
        // An error on its way up tells its own story.
        if (!Drawn() && !m_told && std::uncaught_exceptions() == 0) {
            const QString why = blank_job_reason.isEmpty() ? QStringLiteral("No record was found for this report.")
                                                           : blank_job_reason;
            Module1::myMsgBox(QStringLiteral("Nothing to print^") + why, 48);
        }
        blank_job_reason.clear();
    }

private:
    std::function<void(QPainter&, bool)> m_outer_page_end;
    Module1::Message_Presenter_Seam::Function m_outer_presenter;
    bool m_told = false;
};

} // namespace

namespace {
// The print quality option's values: what the options window calls each,
// and the dpi each prints at.
constexpr const char* kQualityNames[] = {"Fast", "Economy", "Normal", "Fine"};
constexpr int kQualityDpis[] = {72, 200, 400, 800};
static_assert(std::size(kQualityNames) == std::size(kQualityDpis));
} // namespace

void Get_Printer_Info()
{
    const int quality = modOPTIONS::optionPrinterRez;
    // A quality outside 0 to 3 gives dpi 0, which sizingDpi treats as 72. For example, option 2
    // gives 400 dpi.
    const int dpi = quality >= 0 && quality < int(std::size(kQualityDpis)) ? kQualityDpis[quality] : 0;
    Printer_Rez = Resolution{dpi, dpi};
}

QStringList Print_Quality_Names()
{
    QStringList names;
    for (const char* name : kQualityNames)
        names << QLatin1String(name);
    return names;
}

std::unique_ptr<Page_Surface> Get_Printer_Graphic(int orientation, const std::optional<QPageSize>& paper)
{
    Get_Printer_Info();
    Print_Request request;
    // 0 follows the current table's landscape setting, and 1 and 2 force an orientation; any other
    // value leaves the request's default.
    if (orientation == 0)
        request.orientation =
            modDATABASE::Get_Landscape(Module1::current_table) ? QPageLayout::Landscape : QPageLayout::Portrait;
    else if (orientation == 1)
        request.orientation = QPageLayout::Portrait;
    else if (orientation == 2)
        request.orientation = QPageLayout::Landscape;
    request.dpi = Printer_Rez->horizontal;
    request.paper = paper;
    page_num = 0;

    std::unique_ptr<QPagedPaintDevice> device = Print_Job()(request);
    if (!device)
        return nullptr;
    // The device's own resolution replaces the requested one, so every size worked out after this
    // follows what the device gives.
    Printer_Rez = Resolution{device->logicalDpiX(), device->logicalDpiY()};
    temp_printer_setup = device->pageLayout();
    return std::make_unique<Job_Surface>(std::move(device));
}

void Nothing_To_Print_Reason(const QString& why)
{
    blank_job_reason = why;
}

std::unique_ptr<Page_Surface> Get_Printer_Data(int orientation)
{
    std::unique_ptr<Page_Surface> g = Get_Printer_Graphic(orientation);
    if (!g)
        return g;
    const int dpi = Printer_Rez->horizontal;
    const QRect paper = temp_printer_setup.fullRectPixels(dpi);
    const QRect printable = temp_printer_setup.paintRectPixels(dpi);
    classPrinterInfo& info = printer;
    info.Printer_DPI = {double(Printer_Rez->horizontal), double(Printer_Rez->vertical)};
    info.Printer_Paper = {double(paper.width()), double(paper.height())};
    info.Printer_Area = {double(g->Width()), double(g->Height())};
    // Top and left margins are the gaps between the paper and its printable rectangle; bottom and
    // right are what the paper leaves around them and the area. For example, paper height 4400,
    // top 100 and area 4200 give a bottom margin of 100.
    info.Set_Margin_Top(std::abs(printable.top() - paper.top()));
    info.Set_Margin_Left(std::abs(printable.left() - paper.left()));
    info.Set_Margin_Bottom(int(info.Printer_Paper.vertical - info.Margin_Top() - info.Printer_Area.vertical));
    info.Set_Margin_Right(int(info.Printer_Paper.horizontal - info.Margin_Left() - info.Printer_Area.horizontal));
    return g;
}

float Font_Size(float points)
{
    // Points to device pixels: 10 points at 400 dpi give 10 × 400 / 72 ≈ 55.6 pixels.
    return float(points * (sizingDpi() / 72.0));
}

float Printer_Magnify(bool per_inch)
{
    // Pixels per inch, or else pixels per point.
    return float(per_inch ? sizingDpi() : sizingDpi() / 72.0);
}

void Use_Report_Font(Page_Surface& g, float points)
{
    g.Set_Font_Name(modOPTIONS::optionFONTReport);
    g.Set_Text_Size(Font_Size(points));
}

void Set_Left_Margin(Page_Surface& g)
{
    // For example, on a page 2400 wide a right margin of 50 becomes a band width of 2350, and the
    // band is centred with left_margin 25.
    if (right_margin < 100)
        right_margin = g.Width() - right_margin;
    left_margin = (g.Width() - right_margin) / 2;
}

int Page_START(Page_Surface& g, bool columnar, bool show_page_number)
{
    g.Set_Bold(false);
    // 0 means no width has been set yet: a columnar report takes the sum of its column widths, any
    // other the page width less one "W".
    if (right_margin == 0)
        right_margin = columnar ? widthSum() : int(g.Width() - g.String_Width(QStringLiteral("W")));
    ++page_num;

    // The heading sets its own sizes of 10 and 18 points; the caller's size is put back after it.
    const double size_before = g.Text_Size();
    g.Set_Text_Size(Font_Size(10));
    const double date_baseline = g.Text_Ascent();
    g.Draw_Text(QLocale().toString(Module1::Now().date(), QStringLiteral("MMM d, yyyy")), 0, date_baseline);
    if (show_page_number && page_num > 0) {
        const QString number = QStringLiteral("Page : ") + QString::number(page_num);
        g.Draw_Text(number, g.Width() - g.String_Width(number), date_baseline);
    }

    g.Set_Text_Size(Font_Size(18));
    g.Set_Bold(true);
    const int title_x = int((g.Width() - g.String_Width(Module1::current_title)) / 2);
    g.Draw_Text(Module1::current_title, title_x, g.Text_Ascent());
    const int icon_side = int(Printer_Magnify(false) * 24);
    // The table's icon goes left of the centred title, an eighth of its side away.
    g.Draw_Picture(Module1::Get_Table_ICON(Module1::current_table, true),
                   QRectF(int(title_x - icon_side - icon_side / 8.0), 0, icon_side, icon_side));
    // The heading is as tall as the larger of the title's line (at least a third of an inch) and
    // the icon, and 4 points of space follow it.
    const int title_height = int(std::max<double>(g.Text_Height(), Printer_Magnify(true) / 3.0));
    const int heading = std::max(title_height, icon_side);
    const int y = int(heading + Printer_Magnify(false) * 4);
    g.Set_Text_Size(size_before);

    int first_row;
    if (columnar) {
        first_row = Page_HEADER(g, y, QString(), -1);
    } else {
        g.Draw_Line(left_margin, y, left_margin + right_margin, y);
        first_row = int(y + line_space);
    }
    g.Set_Bold(false);
    page_state = Page_State::Page_Open;
    return first_row;
}

int Page_HEADER(Page_Surface& g, int y, const QString& title, int icon)
{
    const QImage picture = bandIcon(icon);
    const bool with_icon = !picture.isNull();
    // The band is one line_space tall; top_y, its lower edge, is where Section_END later starts
    // the column rules.
    const int r = int(line_space);
    top_y = y + r;

    g.Set_Bold(false);
    g.Set_Colour(QColor(0xE0, 0xE0, 0xE0));
    g.Fill_Rect(left_margin, y, right_margin, r);
    g.Set_Bold(true);
    g.Set_Colour(Qt::black);
    g.Draw_Line(left_margin, y, left_margin + right_margin, y);
    g.Draw_Line(left_margin, top_y, left_margin + right_margin, top_y);
    // Centres the text's ascent between the band's two rules.
    const int baseline = int(top_y - r / 2.0 + g.Text_Ascent() / 2.0);

    int right_edge;
    if (!title.isEmpty()) {
        QString text = title;
        if (with_icon && continue_flag)
            text += QStringLiteral(" [continued]");
        // With an icon, the text starts r + 20 in from the margin and the icon sits r + 10 before
        // it; without one, the title is centred in the band.
        const int x = with_icon ? left_margin + r + 20 : int(left_margin + (right_margin - g.String_Width(text)) / 2);
        g.Draw_Text(text, x, baseline);
        if (with_icon)
            g.Draw_Picture(picture, QRectF(x - r - 10, y, r, r));
        g.Draw_Line(left_margin, y, left_margin, top_y);
        right_edge = left_margin + right_margin;
    } else {
        int h = left_margin;
        for (int i = 0; i < col.size(); ++i) {
            g.Draw_Line(h, y, h, top_y);
            QString text = lbl.value(i);
            if (with_icon && continue_flag)
                text += QStringLiteral(" [continued]");
            const int width = i < int(wide.size()) ? wide[i] : 0;
            int x = with_icon ? h + r + 20 : int(h + (width - int(g.String_Width(text))) / 2.0);
            // A label wider than its column would start left of it once centred, so it starts just
            // inside the column instead.
            if (x < h)
                x = h + 1;
            g.Draw_Text_Condensed(text, x, baseline, width);
            if (i == 0 && with_icon)
                g.Draw_Picture(picture, QRectF(x - r - 10, y + 1, r, r));
            // Cleared inside the loop, so only the first column's label can carry " [continued]".
            continue_flag = false;
            h += width;
        }
        right_edge = h;
    }
    g.Draw_Line(right_edge, y, right_edge, top_y);
    continue_flag = false;
    return int(top_y + line_space);
}

void Section_END(Page_Surface& g, int y)
{
    // Nothing is drawn when no page is open, or when the section's bottom rule would fall below
    // the page.
    if (page_state != Page_State::Page_Open || y - line_space > g.Height())
        return;
    const int bottom = int(y - line_space);
    g.Draw_Line(left_margin, bottom, left_margin + widthSum(), bottom);
    int x = left_margin;
    for (int i = 0; i < col.size(); ++i) {
        g.Draw_Line(x, top_y, x, bottom);
        x += i < int(wide.size()) ? wide[i] : 0;
    }
    g.Draw_Line(x, top_y, x, bottom);
}

void Page_END(Page_Surface& g, bool last)
{
    // The last page needs no new page; the job is ended when its surface is destroyed.
    if (last)
        return;
    g.Next_Page();
    // The new page is empty: the next page check closes nothing.
    page_state = Page_State::Page_Advanced;
}

void Report_End(Page_Surface& g)
{
    Page_END(g, true);
}

double PAD(const Page_Surface& g)
{
    return g.String_Width(QStringLiteral("W")) / 2.0;
}

void Dotted_Line(Page_Surface& g, int x1, int x2, int y)
{
    g.Set_Colour(Qt::black);
    // For example, at 400 dpi the period is int(22.2) = 22 with 11-pixel dashes; from x1 100 to x2
    // 200 the last dash starts at 100 + 88 / 22 × 22 = 188 and ends at 199.
    const int period = int(sizingDpi() / 72.0 * 4);
    if (period < 2) {
        g.Draw_Line(x1, y, x2, y);
        return;
    }
    // Dashes at x1, x1 + period, ... while a whole dash fits before x2.
    const int dash = period / 2;
    // Too short for a single whole dash, so nothing is drawn.
    if (x2 - dash < x1)
        return;
    const int last = x1 + (x2 - dash - x1) / period * period;
    g.Draw_Dashed_Line(x1, y, last + dash, y, dash, period - dash);
}

void rptOutput_Text(Page_Surface& g, const QString& label, const QString& value, int x, int y,
                    std::optional<double> room)
{
    g.Set_Bold(true);
    // The bold label ends at x and its value starts there.
    g.Draw_Text(label, int(x - g.String_Width(label)), y);
    g.Set_Bold(false);
    if (room)
        g.Draw_Text_Condensed(value, x, y, *room);
    else
        g.Draw_Text(value, x, y);
}

int Calculate_Age(const QDate& birth)
{
    const QDate today = Module1::Now().date();
    int age = today.year() - birth.year();
    // One year less while this year's birthday is still to come: born on the 10th of March, a
    // person is one year younger on the 9th than on the 10th.
    if (today.month() < birth.month() || (today.month() == birth.month() && today.day() < birth.day()))
        --age;
    return age;
}

bool Page_Check_Due(const Page_Surface& g, bool at_bottom)
{
    // A report with no open page is always due a page start.
    if (page_state != Page_State::Page_Open)
        return true;
    // At the bottom a row ending exactly at the page height is already due; otherwise only a row
    // past the page height is.
    return at_bottom ? row_y >= g.Height() : row_y > g.Height();
}

void Near_Bottom_Rule(const Page_Surface& g)
{
    // Only a place on an open page can be near its bottom.
    if (page_state != Page_State::Page_Open)
        return;
    const double height = g.Height();
    // The band runs from three lines above the page height to two lines below it. For example,
    // with height 4000 and line_space 50, any row_y from 3850 up to, but not including, 4100 marks
    // the page to close.
    if (row_y >= height - 3 * line_space && row_y < height + 2 * line_space)
        page_state = Page_State::Close_Page;
}

void Page_Turn(Page_Surface& g, bool columnar)
{
    // An open page gets its section's column rules before the page turns; a page marked to close
    // turns without them; any other state starts a page straight away.
    if (page_state == Page_State::Page_Open) {
        Section_END(g, int(row_y));
        Page_END(g, false);
    } else if (page_state == Page_State::Close_Page) {
        Page_END(g, false);
    }
    row_y = Page_START(g, columnar, true);
    page_state = Page_State::Page_Open;
}

void Clear_Columns()
{
    col.clear();
    lbl.clear();
    typ.clear();
    wide.clear();
    dat.clear();
}

void Reset_Engine_State()
{
    Printer_Rez.reset();
    temp_printer_setup = QPageLayout();
    page_num = 0;
    line_space = 0;
    row_y = 0;
    page_state = Page_State::No_Page_Yet;
    Clear_Columns();
    left_margin = 0;
    right_margin = 0;
    top_y = 0;
    continue_flag = false;
    // Six empty section entries, as at the start.
    Sect = QStringList(6);
    Section = 0;
    force_section = false;
    blank_job_reason.clear();
}

namespace {
// Joins Reset_Engine_State to Module_State, so that the engine's state can be reset along with the
// module state.
const Module_State::Joined page_framework_joined(&Reset_Engine_State);
} // namespace

} // namespace modREPORTS

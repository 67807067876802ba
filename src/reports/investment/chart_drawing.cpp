#include "reports/investment/chart_drawing.h"

#include "fields/exact_decimal.h"
#include "fields/field_types.h"
#include "fields/messages.h"
#include "fields/run_state.h"
#include "reports/engine/page_framework.h"
#include "reports/investment/chart_geometry.h"
#include "store/modDATABASE.h"
#include "subrecords/core/stock_amounts.h"
#include "subrecords/core/stock_history.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace modCHARTS {

float y_axis_min = 0;
float y_axis_max = 0;
QDate x_axis_min;
QDate x_axis_max;
int y_axis_top = 0;
int y_axis_bot = 0;
int y_axis_h = 0;
int x_axis_left = 0;
int x_axis_w = 0;
QVector<QColor> clr_list;

namespace {

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kBlack(0, 0, 0);
const QColor kGrey(0xC0, 0xC0, 0xC0);

// One transaction of the trend chart, as it is placed.
struct Trend_Point
{
    int account = 0;
    QDate day;
    float value = 0;
};

// The transactions to chart, by account, oldest first as every place that
// shows them orders them. A transaction whose date does not read whole,
// whose value is not worked out (its shares or price do not read whole) or
// whose value the currency cannot hold has no place on the chart and is
// left out.
bool Read_Trend(int account, std::vector<Trend_Point>& points)
{
    QString sql = QStringLiteral("SELECT sub_id,id,dt_trans,shares,price    FROM ZREF_INFO_401K");
    QStringList values;
    if (account >= 0) {
        sql += QStringLiteral(" WHERE sub_id=?1");
        values.append(QString::number(account));
    }
    std::unique_ptr<RecordSet> rs;
    if (!modDATABASE::DB_Select_Bound(sql, values, rs) || !rs)
        return false;
    std::vector<std::pair<int, SubRecords::Stock_Transaction>> charted;
    charted.reserve(size_t(rs->RecordCount()));
    for (; !rs->EOF_(); rs->MoveNext()) {
        SubRecords::Stock_Transaction transaction
            = SubRecords::Read_Transaction(rs->IdxField(1).Int64Value(), rs->IdxField(2).StringValue(),
                                           rs->IdxField(3).StringValue(), rs->IdxField(4).StringValue());
        if (!transaction.day || !transaction.value || !SubRecords::Held_Amount(*transaction.value))
            continue;
        charted.emplace_back(rs->IdxField(0).IntegerValue(), std::move(transaction));
    }
    std::sort(charted.begin(), charted.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : SubRecords::Lists_Above(b.second, a.second);
    });
    points.clear();
    points.reserve(charted.size());
    for (const auto& [sub_id, transaction] : charted)
        points.push_back({sub_id, *transaction.day, float(transaction.value->Number())});
    return true;
}

// An account's description as the user typed it.
QString Account_Name(const QString& stored)
{
    return Module1::INPUT_TEXT(stored, FieldType::Text);
}

struct Pie_Data
{
    QStringList names;
    std::vector<NumberText::Exact_Decimal> values;   // as stored; the slices take them at single precision
    bool out_of_range = false;   // a value the currency cannot hold
    int left_out = 0;            // values that are not worked out or do not read whole
};

// The accounts whose current value reads whole as a number above 0. One
// whose value the currency cannot hold has no slice, and the total cannot
// be told; one whose value was not worked out (it is empty) or does not
// read whole has no slice, and the total counts it as left out.
bool Read_Pie(Pie_Data& data)
{
    std::unique_ptr<RecordSet> rs;
    if (!modDATABASE::DB_Select(QStringLiteral("SELECT description,current_value    FROM STOCK_401K"), rs) || !rs)
        return false;
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString stored = rs->Field(QStringLiteral("current_value")).StringValue();
        const std::optional<NumberText::Exact_Decimal> value
            = stored.trimmed().isEmpty() ? std::nullopt : NumberText::Exact_Decimal::Read(stored);
        if (!value) {
            ++data.left_out;
            continue;
        }
        if (!SubRecords::Held_Amount(*value)) {
            data.out_of_range = true;
            continue;
        }
        if (!(float(value->Number()) > 0))
            continue;
        data.names.append(Account_Name(rs->Field(QStringLiteral("description")).StringValue()));
        data.values.push_back(*value);
    }
    return true;
}

// The slices of the accounts' values, taken at single precision.
std::vector<Pie_Slice> Slices_Of(const Pie_Data& data, float& total)
{
    std::vector<float> values;
    values.reserve(data.values.size());
    for (const NumberText::Exact_Decimal& value : data.values)
        values.push_back(float(value.Number()));
    return Pie_Slices(values, total);
}

// The pie's total: the exact sum of the values, rounded once to the cent
// as a value is, or "Out of range" beside a value the currency cannot hold.
QString Total_Text(const Pie_Data& data)
{
    if (data.out_of_range)
        return FieldType::kOutOfRange.toString();
    return SubRecords::Value_Text(NumberText::Exact_Decimal::Sum(data.values));
}

// The trend chart labels its axis with a dollar when the option names no sign.
QString Currency_Sign()
{
    const QString sign = FieldType::Currency_Sign();
    return sign.isEmpty() ? QStringLiteral("$") : sign;
}

// The whole number of device pixels that stands for one point of line work.
int Chart_Scale(bool printing)
{
    return printing ? std::max(1, int(modREPORTS::Printer_Magnify(false))) : 1;
}

// Centred on the surface, and shortened to its width when it is wider.
void Centred_Text(Page_Surface& g, const QString& text, double baseline)
{
    const double width = g.String_Width(text);
    if (width > g.Width())
        g.Draw_Text_Condensed(text, 0, baseline, g.Width());
    else
        g.Draw_Text(text, (g.Width() - int(width)) / 2, baseline);
}

struct Legend_Entry
{
    int id = 0;
    QString description;
};

// The legend box of every account at the right; answers its width and
// the letter width that the plot keeps clear of it.
void Draw_Legend(Page_Surface& g, const QVector<Legend_Entry>& accounts, bool printing, int& legend_width,
                 int& letter_width)
{
    const int scale = Chart_Scale(printing);
    const int W = g.Width();
    g.Set_Text_Size(G_Font(10, printing));
    const double TH = g.Text_Height();
    letter_width = int(g.String_Width(QStringLiteral("W")));
    legend_width = 0;
    for (const Legend_Entry& entry : accounts)
        legend_width = std::max(legend_width, int(g.String_Width(entry.description)));
    const int count = int(accounts.size());
    const int left = W - legend_width - 4 * letter_width;
    const int width = legend_width + 2 * letter_width;
    const int height = int((2 * count + 1) * TH);
    const int top = y_axis_top + (y_axis_h - height) / 2;
    const int corner = 20 * scale;
    g.Set_Colour(kGrey);
    g.Fill_Round_Rect(left + 3 * scale, top + 3 * scale, width, height, corner, corner);
    g.Set_Colour(kWhite);
    g.Fill_Round_Rect(left, top, width, height, corner, corner);
    g.Set_Colour(kBlack);
    g.Draw_Round_Rect(left, top, width, height, corner, corner);

    const int x = W - legend_width - 3 * letter_width;
    const int half = int(TH) / 2;
    double y = top + 1.5 * TH;
    for (int n = 0; n < count; ++n) {
        g.Draw_Text(accounts[n].description, x, y);
        y += half;
        g.Set_Pen_Width(3 * scale);
        g.Set_Colour(clr_list[Colour_Index(n)]);
        g.Draw_Line(x, y, x + legend_width, y);
        y += half + TH;
        g.Set_Colour(kBlack);
    }
}

// The dots of the series. On a raster canvas at one device pixel per pixel
// the dot is drawn once per colour and copied to every point, which looks
// the same at whole-pixel places and costs a fraction of ten thousand
// antialiased ovals at every paint; a page is drawn with ovals.
class Dot_Stamp
{
public:
    Dot_Stamp(Page_Surface& g, int size)
        : m_g(g)
        , m_size(size)
    {
        const QPainter& painter = g.Painter();
        m_copies = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster
            && painter.device() && painter.device()->devicePixelRatio() == 1 && painter.transform().isIdentity();
    }

    void Draw(int x, int y)
    {
        if (!m_copies) {
            m_g.Fill_Oval(x, y, m_size, m_size);
            return;
        }
        if (m_stamp.isNull() || m_colour != m_g.Colour()) {
            m_colour = m_g.Colour();
            m_stamp = QImage(m_size, m_size, QImage::Format_ARGB32_Premultiplied);
            m_stamp.fill(Qt::transparent);
            QPainter painter(&m_stamp);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_colour);
            painter.drawEllipse(QRectF(0, 0, m_size, m_size));
        }
        m_g.Painter().drawImage(x, y, m_stamp);
    }

private:
    Page_Surface& m_g;
    int m_size;
    bool m_copies = false;
    QColor m_colour;
    QImage m_stamp;
};

} // namespace

void init_colors()
{
    clr_list = {QColor(0xFF9966), QColor(0x66CCFF), QColor(0xE666FF), QColor(0x7FFF66), QColor(0xFFE666),
                QColor(0xFF667F), QColor(0x66FF99), QColor(0xFF7029), QColor(0x9966FF), QColor(0x667FFF),
                QColor(0xCCFF66), QColor(0x29B8FF), QColor(0x884DFF)};
}

float G_Font(float points, bool printing)
{
    return printing ? modREPORTS::Font_Size(points) : points;
}

int Get_X(const QDate& day)
{
    return Axis_X(day, x_axis_min, x_axis_max, x_axis_left, x_axis_w);
}

int Get_Y(float value)
{
    return Axis_Y(value, y_axis_min, y_axis_max, y_axis_top, y_axis_h);
}

bool Has_Trend_Data(int account)
{
    std::vector<Trend_Point> points;
    return Read_Trend(account, points) && !points.empty();
}

bool Has_Pie_Data()
{
    Pie_Data data;
    float total = 0;
    return Read_Pie(data) && !Slices_Of(data, total).empty();
}

void No_Data_Warning()
{
    Module1::myMsgBox(QStringLiteral("*No Stock data to chart"), 0);
}

Chart_Result Draw_Chart(Page_Surface& g, int account, bool printing, const QRect& kept_free)
{
    const bool all = account < 0;
    const int scale = Chart_Scale(printing);
    init_colors();

    std::vector<Trend_Point> points;
    if (!Read_Trend(all ? -1 : account, points))
        return Chart_Result::Failed;
    if (points.empty())
        return Chart_Result::No_Data;

    // The extent of what is charted.
    float lowest = points.front().value;
    float highest = lowest;
    QDate first = points.front().day;
    QDate last = first;
    for (const Trend_Point& point : points) {
        lowest = std::min(lowest, point.value);
        highest = std::max(highest, point.value);
        first = std::min(first, point.day);
        last = std::max(last, point.day);
    }
    const Value_Axis axis = Value_Axis_For(lowest, highest);
    y_axis_min = axis.min;
    y_axis_max = axis.max;
    x_axis_min = Quarter_Start(first);
    x_axis_max = Quarter_End(last);

    const int W = g.Width();
    const int H = g.Height();
    g.Set_Colour(kWhite);
    g.Fill_Rect(0, 0, W, H);
    g.Set_Colour(kBlack);
    g.Set_Text_Size(G_Font(18, printing));
    Centred_Text(g, QStringLiteral("Stock/401K Historical Trend"), g.Text_Ascent());
    y_axis_top = int(g.Text_Height());
    g.Set_Text_Size(G_Font(12, printing));

    if (!all) {
        std::unique_ptr<RecordSet> rs;
        if (modDATABASE::DB_Select_Bound(QStringLiteral("SELECT description    FROM STOCK_401K WHERE id=?1"),
                                         {QString::number(account)}, rs)
            && rs) {
            Centred_Text(g, Account_Name(rs->Field(QStringLiteral("description")).StringValue()),
                         y_axis_top + g.Text_Ascent());
            y_axis_top += int(g.Text_Height());
        }
    }
    if (!kept_free.isEmpty()) {
        // The top value label is centred on the plot's top edge: the part of
        // it above the edge stays under the corner.
        const int label_rise = int(std::ceil(g.Text_Ascent())) - int(g.Text_Ascent()) / 2;
        y_axis_top = std::max(y_axis_top, kept_free.bottom() + 1 + label_rise);
    }

    // Room for the widest value label (measured with "$" whatever the currency).
    const double TH = g.Text_Height();
    const auto label_of = [&axis](float v) {
        return Value_Label(axis, v, Module1::thousand_sep, Module1::decimal_sep);
    };
    const double label_room = std::max(g.String_Width(QLatin1Char('$') + label_of(y_axis_max)),
                                       g.String_Width(QLatin1Char('$') + label_of(y_axis_min)));
    x_axis_left = int(label_room + 24);
    y_axis_bot = int(H - 3 * TH);
    y_axis_h = y_axis_bot - y_axis_top;

    // The accounts in id order: the legend's entries and the lines' colours.
    int legend_width = 0;
    int letter_width = 0;
    std::unordered_map<int, int> colour_of;
    if (all) {
        std::unique_ptr<RecordSet> rs;
        if (!modDATABASE::DB_Select(QStringLiteral("SELECT id,description    FROM STOCK_401K ORDER BY id"), rs) || !rs)
            return Chart_Result::Failed;
        QVector<Legend_Entry> accounts;
        accounts.reserve(rs->RecordCount());
        for (; !rs->EOF_(); rs->MoveNext())
            accounts.append({rs->IdxField(0).IntegerValue(), Account_Name(rs->IdxField(1).StringValue())});
        for (int n = 0; n < accounts.size(); ++n)
            colour_of.emplace(accounts[n].id, Colour_Index(n));
        // Transactions of an account that no longer exists take the colour after the last entry.
        colour_of.emplace(-1, Colour_Index(int(accounts.size())));
        Draw_Legend(g, accounts, printing, legend_width, letter_width);
    }

    g.Set_Pen_Width(1);
    g.Set_Text_Size(G_Font(12, printing));
    const int dot = 10 * scale;
    x_axis_w = Plot_Width(W, x_axis_left, all ? legend_width + 6 * letter_width : 0, dot);
    g.Draw_Rect(x_axis_left, y_axis_top, x_axis_w, y_axis_h);

    // The value axis: eleven labels, grid lines between the bounds.
    const QString sign = Currency_Sign();
    const int half_ascent = int(g.Text_Ascent()) / 2;
    for (int k = 0; k <= 10; ++k) {
        const float v = k == 10 ? y_axis_max : y_axis_min + float(k) * axis.step;
        const int y = Get_Y(v);
        const QString label = sign + label_of(v);
        g.Set_Colour(kBlack);
        g.Draw_Text(label, x_axis_left - g.String_Width(label) - 4, y + half_ascent);
        if (v > y_axis_min && v < y_axis_max) {
            g.Set_Colour(kGrey);
            g.Draw_Line(x_axis_left, y, x_axis_left + x_axis_w, y);
        }
    }

    // The date axis: a grid line on every quarter, labels where they fit.
    double next_free = x_axis_left;
    for (const QDate& tick : Quarter_Ticks(x_axis_min, x_axis_max)) {
        const int x = Get_X(tick);
        g.Set_Colour(kGrey);
        g.Draw_Line(x, y_axis_top, x, y_axis_bot);
        const QString month = Month_Label(tick);
        const QString year = Year_Label(tick);
        const int w = int(std::max(g.String_Width(month), g.String_Width(year)));
        const double label_x = x - w / 2.0;
        if (next_free < label_x && label_x + w <= W) {
            g.Set_Colour(kBlack);
            g.Draw_Text(month, label_x, y_axis_bot + TH);
            g.Draw_Text(year, label_x, y_axis_bot + 2 * TH);
            next_free = label_x + w + 2 * scale;
        }
    }

    g.Set_Colour(kBlack);
    g.Draw_Rect(x_axis_left, y_axis_top, x_axis_w, y_axis_h);

    // One line per account through its transactions, a dot on each.
    g.Set_Pen_Width(3 * scale);
    Dot_Stamp stamp(g, dot);
    bool started = false;
    int account_now = 0;
    int prev_x = 0;
    int prev_y = 0;
    for (const Trend_Point& point : points) {
        const int x = Get_X(point.day);
        const int y = Get_Y(point.value);
        if (!started || point.account != account_now) {
            started = true;
            account_now = point.account;
            prev_x = x;
            prev_y = y;
            int colour = 0;
            if (all) {
                const auto found = colour_of.find(point.account);
                colour = found != colour_of.end() ? found->second : colour_of.at(-1);
            }
            g.Set_Colour(clr_list[colour]);
        }
        g.Draw_Line(prev_x, prev_y, x, y);
        stamp.Draw(x - dot / 2, y - dot / 2);
        prev_x = x;
        prev_y = y;
    }
    g.Set_Pen_Width(1);
    g.Set_Colour(kBlack);
    return Chart_Result::Drawn;
}

Chart_Result Draw_Pie(Page_Surface& g, bool printing)
{
    init_colors();
    Pie_Data data;
    if (!Read_Pie(data))
        return Chart_Result::Failed;
    float total = 0;
    const std::vector<Pie_Slice> slices = Slices_Of(data, total);
    if (slices.empty())
        return Chart_Result::No_Data;

    const int W = g.Width();
    const int H = g.Height();
    g.Set_Colour(kWhite);
    g.Fill_Rect(0, 0, W, H);
    g.Set_Colour(kBlack);

    g.Set_Text_Size(G_Font(24, printing));
    g.Set_Bold(true);
    const QString title = QStringLiteral("Stock/401K Distribution");
    double y = g.Text_Ascent();
    g.Draw_Text(title, int(W - g.String_Width(title)) / 2, y);
    y += g.Text_Height();

    g.Set_Bold(false);
    g.Set_Text_Size(G_Font(16, printing));
    // The total and each account's value read as the transaction list and
    // the reports show a value.
    QString total_line = QStringLiteral("Total : ") + Total_Text(data);
    if (data.left_out > 0)
        total_line += QStringLiteral(" (%1 left out)").arg(data.left_out);
    g.Draw_Text(total_line, int(W - g.String_Width(total_line)) / 2, y);
    const double T = g.Text_Height();
    y += T;

    const double h_left = H - y;
    const int D = std::max(0, int(h_left * 0.7));
    const int R = int(D / 2.0 + 2 * T);
    const int left = (W - D) / 2;
    const int top = int(h_left - D) / 2 + int(y);
    const int cx = left + D / 2;
    const int cy = top + D / 2;
    g.Set_Text_Size(G_Font(11, printing));
    const double line_height = g.Text_Height();

    for (size_t i = 0; i < slices.size(); ++i) {
        const Pie_Slice& slice = slices[i];
        const float m = to_radian(float(slice.middle));
        const int px = int(cx + std::cos(m) * R);
        int py = int(cy + std::sin(m) * R);
        g.Set_Colour(kBlack);
        g.Draw_Line(cx, cy, px, py);
        const QString& name = data.names[qsizetype(i)];
        const QString value = SubRecords::Value_Text(data.values[i]);
        int text_x = 0;
        if (slice.label_right) {
            g.Draw_Line(px, py, px + 8, py);
            text_x = px + 12;
        } else {
            g.Draw_Line(px, py, px - 8, py);
            text_x = int((px - 12) - std::max(g.String_Width(name), g.String_Width(value)));
        }
        g.Draw_Text(name, text_x, py);
        py = int(py + line_height);
        g.Draw_Text(value, text_x, py);
        g.Set_Colour(clr_list[slice.colour]);
        g.Fill_Sector(left, top, D, D, to_radian(slice.start), to_radian(slice.end - slice.start));
    }

    g.Set_Colour(kBlack);
    g.Draw_Oval(left, top, D, D);
    const int r = D / 2;
    float start = 271;
    for (const Pie_Slice& slice : slices) {
        const float a = to_radian(start);
        g.Draw_Line(cx, cy, int(cx + std::cos(a) * r), int(cy + std::sin(a) * r));
        start = start + float(double(slice.share) * 360);
    }
    return Chart_Result::Drawn;
}

} // namespace modCHARTS

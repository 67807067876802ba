#include "navigation/RecordListModel.h"

#include "fields/field_types.h"
#include "fields/number_text.h"
#include "fields/one_line_text.h"
#include "fields/run_state.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A heading needs this much room besides its text.
constexpr double kHeadingMargin = 16;
// The membership column's width before and once it holds a check box.
constexpr double kMembershipWidth = 20;
constexpr double kCheckBoxWidth = 26;
// No cell of a list line can show more than this many characters.
constexpr qsizetype kLongestShown = 1000;

const QString kEmptyCell = QStringLiteral("--");

// A list row is one line (as a printout shows a value), and what no cell
// could show is cut off.
QString One_Line(QString text)
{
    if (text.size() > kLongestShown)
        text.truncate(text.at(kLongestShown - 1).isHighSurrogate() ? kLongestShown - 1 : kLongestShown);
    return Module1::One_Line_Text(std::move(text));
}

// A plain text that the list shows exactly as it is stored.
bool Shown_As_Stored(QStringView stored)
{
    if (stored.isEmpty() || stored.size() > kLongestShown || stored.front().isSpace() || stored.back().isSpace())
        return false;
    return std::none_of(stored.cbegin(), stored.cend(),
                        [](QChar c) { return c == u'`' || Module1::Breaks_One_Line(c); });
}

// An empty amount shows as zero; the minus of a negative amount comes after
// the currency sign. One the currency cannot hold shows as its totals do,
// and a value that is no number whole as the field shows it.
QString Amount_Text(const QString& stored, int field_type)
{
    const QString number = stored.trimmed().isEmpty() ? QStringLiteral("0") : stored;
    switch (NumberText::Read_Amount(number).reading) {
    case NumberText::Stored_Amount::Reading::Not_Whole:
        return One_Line(Module1::INPUT_TEXT(stored, FieldType::Code(field_type)));
    case NumberText::Stored_Amount::Reading::Out_Of_Range: return FieldType::kOutOfRange.toString();
    case NumberText::Stored_Amount::Reading::Held: break;
    }
    bool negative = false;
    QString text = NumberText::Two_Decimals(number, Module1::thousand_sep, Module1::decimal_sep, negative);
    if (negative)
        text.prepend(QLatin1Char('-'));
    if (field_type == FieldType::Currency)
        text.prepend(FieldType::Currency_Sign());
    return text;
}

} // namespace

// Measures cell texts. Text of the scripts below U+0300 is measured as the
// sum of its characters' advances, each looked up once, so a hundred
// thousand names are measured in milliseconds; it comes within a pixel or
// so of the laid-out width, kerning being left out. Any other text (right
// to left, combining marks, other scripts) is laid out in full.
class RecordListModel::Text_Meter
{
public:
    explicit Text_Meter(const QFont& font)
        : m_metrics(font)
        , m_advances(kSimpleEnd, -1)
    {
    }

    double Width(QStringView text)
    {
        double width = 0;
        for (const QChar c : text) {
            const char16_t code = c.unicode();
            if (code >= kSimpleEnd)
                return m_metrics.horizontalAdvance(text.toString());
            double& advance = m_advances[code];
            if (advance < 0)
                advance = m_metrics.horizontalAdvance(c);
            width += advance;
        }
        return width;
    }

    double Exact_Width(const QString& text) const { return m_metrics.horizontalAdvance(text); }

private:
    static constexpr char16_t kSimpleEnd = 0x0300;
    QFontMetricsF m_metrics;
    std::vector<double> m_advances;
};

RecordListModel::RecordListModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

QString RecordListModel::Cell_Text(const QString& stored, int field_type)
{
    if (field_type == FieldType::Decimal || field_type == FieldType::Currency)
        return Amount_Text(stored, field_type);
    return One_Line(Module1::INPUT_TEXT(stored, FieldType::Code(field_type)));
}

QFont RecordListModel::Cell_Font(const QFont& font, int field_type)
{
    if (field_type != FieldType::Currency)
        return font;
    QFont amounts = font;
    amounts.setFamily(QStringLiteral("COURIER"));
    return amounts;
}

QStringView RecordListModel::Whole_Part(QStringView amount)
{
    const qsizetype point = amount.lastIndexOf(Module1::decimal_sep.isEmpty() ? QStringLiteral(".") : Module1::decimal_sep);
    return point < 0 ? amount : amount.first(point);
}

void RecordListModel::Load(const QVector<Column>& columns, modDATABASE::List_Rows rows, const QFont& font, int width_cap)
{
    beginResetModel();
    m_columns = columns;
    m_ids = std::move(rows.ids);
    m_members = std::move(rows.members);
    m_field_count = rows.field_count;
    Show_Cells(rows, font, width_cap);
    endResetModel();
}

// Every cell is turned into its shown text and measured once, here; an
// empty text counts as no width, its "--" is never measured. Most texts
// are shown as they are stored and are copied without a conversion.
void RecordListModel::Show_Cells(const modDATABASE::List_Rows& rows, const QFont& font, int width_cap)
{
    Text_Meter meter(font);
    Text_Meter amount_meter(Cell_Font(font, FieldType::Currency));
    const int first_field = Has_Membership() ? 1 : 0;
    m_natural.clear();
    for (const Column& column : std::as_const(m_columns)) {
        if (column.field_type == kMembershipType)
            m_natural.append(m_ids.isEmpty() ? kMembershipWidth : kCheckBoxWidth);
        else
            m_natural.append(meter.Exact_Width(column.heading) + kHeadingMargin);
    }
    m_text.clear();
    m_text.reserve(rows.text.size());
    m_ends.clear();
    m_ends.reserve(rows.ends.size());
    QVector<double> widest(m_field_count, 0);
    for (int row = 0; row < m_ids.size(); ++row) {
        for (int field = 0; field < m_field_count; ++field) {
            const int type = m_columns.at(first_field + field).field_type;
            Text_Meter& in_face = type == FieldType::Currency ? amount_meter : meter;
            const double width = Append_Shown(rows.Cell(row, field), type, in_face);
            widest[field] = std::max(widest[field], std::ceil(std::min<double>(width, width_cap)));
        }
    }
    for (int field = 0; field < m_field_count; ++field) {
        double& natural = m_natural[first_field + field];
        natural = std::max(natural, widest[field]);
    }
}

double RecordListModel::Append_Shown(QStringView stored, int field_type, Text_Meter& meter)
{
    double width = 0;
    if (FieldType::Is_Plain_Text(FieldType::Code(field_type)) && Shown_As_Stored(stored)) {
        m_text.append(stored);
        width = meter.Width(stored);
    } else {
        const QString shown = Cell_Text(stored.toString(), field_type);
        m_text.append(shown.isEmpty() ? kEmptyCell : shown);
        if (field_type == FieldType::Decimal || field_type == FieldType::Currency)
            width = std::max(kDecimalInset + meter.Width(Whole_Part(shown)), kRightInset + meter.Width(shown));
        else
            width = shown.isEmpty() ? 0 : meter.Width(shown);
    }
    m_ends.append(m_text.size());
    return width;
}

bool RecordListModel::Holds(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this && index.row() < rowCount() && index.column() < columnCount();
}

bool RecordListModel::Has_Membership() const
{
    return !m_columns.isEmpty() && m_columns.first().field_type == kMembershipType;
}

bool RecordListModel::Is_Membership(int column) const
{
    return column == 0 && Has_Membership();
}

int RecordListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_ids.size());
}

// A list without configured columns still has one blank column, so that
// its rows can be selected and opened.
int RecordListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max(1, int(m_columns.size()));
}

int RecordListModel::Field_Type(int column) const
{
    return column < m_columns.size() ? m_columns.at(column).field_type : FieldType::Text;
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const
{
    if (!Holds(index))
        return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole: {
        const int field = column - (Has_Membership() ? 1 : 0);
        if (Is_Membership(column) || field >= m_field_count)
            return QString();
        const qsizetype cell = qsizetype(row) * m_field_count + field;
        const qsizetype begin = cell == 0 ? 0 : m_ends.at(cell - 1);
        return m_text.mid(begin, m_ends.at(cell) - begin);
    }
    case Qt::CheckStateRole:
        if (Is_Membership(column))
            return m_members.value(row) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole:
        switch (Field_Type(column)) {
        case kMembershipType: return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        case FieldType::Integer:
        case FieldType::Decimal:
        case FieldType::Currency: return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        default: return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        }
    case kFieldTypeRole: return Field_Type(column);
    default: return {};
    }
}

// The box keeps what the user gave it; the list table is written by
// whoever follows Membership_Toggled.
bool RecordListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!Holds(index) || role != Qt::CheckStateRole || !Is_Membership(index.column()))
        return false;
    const bool member = value.toInt() == Qt::Checked;
    if (m_members.size() < m_ids.size())
        m_members.resize(m_ids.size());
    m_members[index.row()] = member;
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    Q_EMIT Membership_Toggled(index.row(), member);
    return true;
}

Qt::ItemFlags RecordListModel::flags(const QModelIndex& index) const
{
    if (!Holds(index))
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    return Is_Membership(index.column()) ? flags | Qt::ItemIsUserCheckable : flags;
}

QVariant RecordListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    return section < m_columns.size() ? m_columns.at(section).heading : QString();
}

int RecordListModel::Record_ID(int row) const
{
    return row >= 0 && row < m_ids.size() ? m_ids.at(row) : -1;
}

int RecordListModel::Row_Of_Record(int record_id) const
{
    return int(m_ids.indexOf(record_id));
}

QVector<ListColumns::Column_Claim> RecordListModel::Claims() const
{
    QVector<ListColumns::Column_Claim> claims;
    for (int column = 0; column < m_columns.size(); ++column) {
        const Column& c = m_columns.at(column);
        claims.append({m_natural.at(column), c.configured, c.field_name.compare(QLatin1String("Rating"), Qt::CaseInsensitive) == 0});
    }
    return claims;
}

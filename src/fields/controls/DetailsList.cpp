#include "fields/controls/DetailsList.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <array>
#include <vector>

// The lines as the list's rows, each made a string only while it is shown
// or measured.
class Detail_Rows : public QAbstractListModel
{
public:
    Detail_Rows(const Module1::Message_Details& lines, QObject* parent)
        : QAbstractListModel(parent)
        , m_lines(lines)
    {
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_lines.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return QVariant();
        return m_lines[index.row()];
    }

private:
    const Module1::Message_Details m_lines;
};

namespace {

// Measuring a line costs far more than laying one out: of many lines, only
// this many of those that look widest are measured for the widest.
constexpr qsizetype kMeasuredLines = 32;

// Every item as large as one row's when the list has one size for all,
// asked once for the whole list.
class Item_Sizes : public QStyledItemDelegate
{
public:
    Item_Sizes(QObject* parent, const int& uniform_row)
        : QStyledItemDelegate(parent)
        , m_uniform_row(uniform_row)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QStyledItemDelegate::sizeHint(option, m_uniform_row < 0 ? index : index.siblingAtRow(m_uniform_row));
    }

private:
    const int& m_uniform_row;
};

// How wide a line looks, near enough to choose the lines worth measuring:
// the advances of its characters added up from its UTF-8, without making a
// string of it. A character beyond ASCII counts as an average one, or as
// one as wide as the line is tall where it takes three bytes or more (the
// ideographs and most symbols).
class Width_Guess
{
public:
    explicit Width_Guess(const QFontMetrics& metrics)
        : m_other(metrics.averageCharWidth())
        , m_broad(metrics.height())
    {
        for (int c = 0; c < 128; ++c)
            m_ascii[size_t(c)] = metrics.horizontalAdvance(QLatin1Char(char(c)));
    }

    int operator()(QByteArrayView utf8) const
    {
        int width = 0;
        for (const char byte : utf8) {
            const auto b = static_cast<unsigned char>(byte);
            if (b < 0x80)
                width += m_ascii[b];
            else if (b >= 0xE0)
                width += m_broad;
            else if (b >= 0xC0)
                width += m_other;
        }
        return width;
    }

private:
    std::array<int, 128> m_ascii{};
    int m_other;
    int m_broad;
};

// The rows of the lines that look widest.
std::vector<int> Widest_Looking_Rows(const Module1::Message_Details& lines, const QFontMetrics& metrics)
{
    std::vector<int> rows(size_t(lines.size()));
    for (size_t r = 0; r < rows.size(); ++r)
        rows[r] = int(r);
    if (lines.size() > kMeasuredLines) {
        const Width_Guess guess(metrics);
        std::vector<int> widths(rows.size());
        for (size_t r = 0; r < rows.size(); ++r)
            widths[r] = guess(lines.Utf8(qsizetype(r)));
        std::nth_element(rows.begin(), rows.begin() + kMeasuredLines, rows.end(),
                         [&widths](int a, int b) { return widths[size_t(a)] > widths[size_t(b)]; });
        rows.resize(size_t(kMeasuredLines));
    }
    return rows;
}

} // namespace

Details_List::Details_List(const Module1::Message_Details& lines, const QFont& font, QWidget* parent)
    : QListView(parent)
    , m_lines(new Detail_Rows(lines, this))
{
    setFont(font);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(ExtendedSelection);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
    setTextElideMode(Qt::ElideNone);
    const QFontMetrics metrics(font);
    int widest = -1;
    for (const int row : Widest_Looking_Rows(lines, metrics)) {
        const int width = metrics.horizontalAdvance(lines[row]);
        if (width > widest) {
            widest = width;
            m_widest_row = row;
        }
    }
    // Set before the model, which has the list laid out: many lines are all
    // as large as the widest, and each of a few is as tall as it wraps.
    const bool few = Few();
    setUniformItemSizes(!few);
    setWordWrap(few);
    setHorizontalScrollBarPolicy(few ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    m_uniform_row = few ? -1 : m_widest_row;
    setItemDelegate(new Item_Sizes(this, m_uniform_row));
    setModel(m_lines);
}

bool Details_List::Few() const
{
    return m_lines->rowCount() <= kShownLines;
}

QSize Details_List::Item_Size(int row) const
{
    // Unwrapped: the option carries no width to wrap at.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    return QStyledItemDelegate().sizeHint(option, m_lines->index(row, 0));
}

int Details_List::Wanted_Width() const
{
    const int scroll_bar = Few() ? 0 : verticalScrollBar()->sizeHint().width();
    return Item_Size(m_widest_row).width() + scroll_bar + 2 * frameWidth();
}

void Details_List::Place(int x, int y, int width, int max_height)
{
    const int frame = 2 * frameWidth();
    const int line = Item_Size(0).height();
    int most = kShownLines * line + frame;
    if (!Few() && Wanted_Width() > width)
        most += horizontalScrollBar()->sizeHint().height();
    setGeometry(x, y, width, std::min(most, max_height));
    int wanted = most;
    if (Few()) {
        // Laid out at this width, each line wrapped as it must be.
        doItemsLayout();
        wanted = std::min(most, contentsSize().height() + frame);
    }
    const int least = std::min(wanted, 3 * line + frame);
    resize(width, std::max(least, std::min(wanted, max_height)));
}

void Details_List::keyPressEvent(QKeyEvent* event)
{
    // The chosen lines are copied as text, one a line.
    if (event->matches(QKeySequence::Copy)) {
        QModelIndexList rows = selectionModel()->selectedRows();
        std::sort(rows.begin(), rows.end());
        QStringList chosen;
        for (const QModelIndex& row : rows)
            chosen << row.data().toString();
        QApplication::clipboard()->setText(chosen.join(QLatin1Char('\n')));
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

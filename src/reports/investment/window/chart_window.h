#pragma once

#include "fields/controls/one_window.h"

#include <QDialog>

class Page_Surface;
class QPainter;
class QToolButton;

// The chart window: the trend chart or the distribution pie of the stock
// accounts on a canvas that fills it, redrawn at its size at every paint,
// and a Print button that prints the chart on one landscape page. It is
// made with the chart it draws: the chart code ("C" the trend chart, "P"
// the pie, in either case) and the trend chart's account (-1: every
// account). One at a time, through One_Window; the chart rows of the
// report chooser run it modally.
class winGRAPH : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    QWidget* Canvas1 = nullptr;
    QToolButton* BevelButton1 = nullptr;

    // Sets the title by the chart kind and warns, once, when the chart has
    // nothing to draw.
    void Event_Open();
    // Draws the chart on the canvas's painter.
    void Canvas1_Paint(QPainter& painter);
    // Prints the chart on a landscape page; without data it warns and
    // opens no print dialog.
    void BevelButton1_Action();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    winGRAPH(const QString& chart, int account);
    friend winGRAPH* One_Window<winGRAPH>(const QString&, const int&);

    enum class Chart_Kind
    {
        None,
        Trend,
        Pie,
    };
    static Chart_Kind Kind_Of(const QString& chart);
    bool Has_Data() const;
    void Draw(Page_Surface& g, bool printing) const;

    const Chart_Kind m_kind;
    const int m_account;
};

namespace modREPORTS {

// Opens the chart window on the chart modally; returns when the user has
// closed it.
void Show_Chart_Window(const QString& chart, int account);

} // namespace modREPORTS

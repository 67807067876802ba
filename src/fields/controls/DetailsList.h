#pragma once

#include "fields/message_details.h"

#include <QListView>

class Detail_Rows;

// A message's details, read-only, one item a line. A few lines wrap at the
// list's width and show whole; more than it shows are one line each, all of
// one size, so that a list of any length is laid out at once and costs
// little beside its text.
class Details_List : public QListView
{
public:
    // The most lines the list shows; it scrolls through the rest.
    static constexpr int kShownLines = 12;

    // The lines are shared with the caller, not copied.
    Details_List(const Module1::Message_Details& lines, const QFont& font, QWidget* parent);

    // The width that shows the lines unbroken: the widest one's, measured
    // on the longest lines when there are many.
    int Wanted_Width() const;

    // Places the list, width wide, as tall as its lines laid out at that
    // width, up to kShownLines of them and never taller than max_height.
    void Place(int x, int y, int width, int max_height);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool Few() const;
    QSize Item_Size(int row) const;

    Detail_Rows* m_lines = nullptr;
    int m_widest_row = 0;
    // The row whose size every item takes; -1 while each has its own.
    int m_uniform_row = -1;
};

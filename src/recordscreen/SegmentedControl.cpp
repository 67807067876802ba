/*
 * Builds a row of checkable tool buttons held in an exclusive QButtonGroup and laid side by side
 * by absolute geometry. Each button's id is the count of buttons when it was appended, so ids run
 * 0, 1, 2… and restart from 0 after Remove_All. Clicks reach Action with that id, and Selected
 * answers the checked id, or -1 when none is checked.
 */
#include "recordscreen/SegmentedControl.h"

#include <QButtonGroup>
#include <QToolButton>

SegmentedControl::SegmentedControl(QWidget* parent)
    : QWidget(parent)
    , m_segments(new QButtonGroup(this))
{
    m_segments->setExclusive(true);
    connect(m_segments, &QButtonGroup::idClicked, this, &SegmentedControl::Action);
}

void SegmentedControl::Append(const QString& title, int width)
{
    auto* segment = new QToolButton(this);
    segment->setText(title);
    segment->setCheckable(true);
    segment->setFocusPolicy(Qt::NoFocus);
    // Each new segment starts one pixel past the last segment's right edge: widths 50 then 60 give
    // spans 0..49 and 50..109.
    const int left = Count() == 0 ? 0 : m_segments->buttons().constLast()->geometry().right() + 1;
    segment->setGeometry(left, 0, width, height());
    // Count() is read before the add, so the id equals the new segment's index.
    m_segments->addButton(segment, Count());
    segment->show();
}

void SegmentedControl::Remove_All()
{
    const QList<QAbstractButton*> segments = m_segments->buttons();
    for (QAbstractButton* segment : segments) {
        m_segments->removeButton(segment);
        delete segment;
    }
}

int SegmentedControl::Count() const
{
    return int(m_segments->buttons().size());
}

QString SegmentedControl::Title(int index) const
{
    const QAbstractButton* segment = m_segments->button(index);
    return segment ? segment->text() : QString();
}

int SegmentedControl::Selected() const
{
    return m_segments->checkedId();
}

void SegmentedControl::Select(int index)
{
    if (QAbstractButton* segment = m_segments->button(index))
        segment->setChecked(true);
}

void SegmentedControl::Size_To_Fit()
{
    int right = 0;
    for (QAbstractButton* segment : m_segments->buttons()) {
        // Only the height changes, to the control's current height; the widths set at append time
        // stay.
        segment->resize(segment->width(), height());
        right = std::max(right, segment->geometry().right() + 1);
    }
    resize(right, height());
}

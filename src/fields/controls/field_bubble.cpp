#include "fields/controls/field_bubble.h"

#include "fields/controls/entry_page_host.h"
#include "fields/controls/error_bubble.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>

namespace {

// Whether a place of the control's window hides another field there: a
// control that takes the focus, a button or a label.
bool Hides_A_Field(const QWidget& control, const QRect& place)
{
    QWidget* window = control.window();
    for (const QWidget* other : window->findChildren<QWidget*>()) {
        const bool field = other->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton*>(other)
                           || qobject_cast<const QLabel*>(other);
        if (!field || !other->isVisible() || other == &control || control.isAncestorOf(other) || other->isAncestorOf(&control))
            continue;
        if (QRect(other->mapTo(window, QPoint(0, 0)), other->size()).intersects(place))
            return true;
    }
    return false;
}

} // namespace

void Show_Field_Bubble(QWidget& control, const QString& message, bool centred)
{
    const int w = ErrorBubble::Width_For(message);
    const bool on_page = entryPage().Holds(control);
    const QPoint at = control.mapTo(control.window(), QPoint(0, 0)) + QPoint(centred ? (control.width() - w) / 2 : 0, 0);
    const int window_width = on_page ? entryPage().Width() : control.window()->width();
    const int left = window_width < w + at.x() + 3 ? window_width - w - 3 : at.x() + 3;
    if (!on_page) {
        ErrorBubble::Of(*control.window()).Show_By(control, message, left, w);
        return;
    }
    QRect place(left, at.y() + control.height() + 3, w, ErrorBubble::kHeight);
    // A centred bubble that would hide a field under the control lies
    // over the control's own lower edge instead.
    if (centred && Hides_A_Field(control, place))
        place.moveBottom(at.y() + control.height() - 1 - 3);
    entryPage().Show_Error_Bubble(control, message, place.left(), place.top(), w);
}

void Hide_Field_Bubble(const QWidget& control)
{
    if (entryPage().Holds(control))
        entryPage().Hide_Error_Bubble(control);
    else
        ErrorBubble::Of(*control.window()).Hide_For(control);
}

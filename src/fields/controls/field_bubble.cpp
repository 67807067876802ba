#include "fields/controls/field_bubble.h"

#include "fields/controls/entry_page_host.h"
#include "fields/controls/error_bubble.h"

#include <QString>
#include <QWidget>

void Show_Field_Bubble(QWidget& control, const QString& message, bool centred)
{
    const int w = ErrorBubble::Width_For(message);
    const bool on_page = entryPage().Holds(control);
    const QPoint at = control.mapTo(control.window(), QPoint(0, 0)) + QPoint(centred ? (control.width() - w) / 2 : 0, 0);
    const int window_width = on_page ? entryPage().Width() : control.window()->width();
    const int left = window_width < w + at.x() + 3 ? window_width - w - 3 : at.x() + 3;
    if (on_page)
        entryPage().Show_Error_Bubble(control, message, left, at.y() + control.height() + 3, w);
    else
        ErrorBubble::Of(*control.window()).Show_By(control, message, left, w);
}

void Hide_Field_Bubble(const QWidget& control)
{
    if (entryPage().Holds(control))
        entryPage().Hide_Error_Bubble(control);
    else
        ErrorBubble::Of(*control.window()).Hide_For(control);
}

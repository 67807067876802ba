/*
 * Switches a data-entry control between its editable and read-only looks through its palette's
 * base colour and the macOS focus-ring attribute.
 */
#include "fields/controls/edit_look.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace Module1 {

void Show_Edit_Look(QWidget& control, bool editable)
{
    QPalette look = control.palette();
    look.setColor(QPalette::Base, editable ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xE8, 0xE8, 0xE8));
    control.setPalette(look);
    control.setAttribute(Qt::WA_MacShowFocusRect, editable);
}

} // namespace Module1

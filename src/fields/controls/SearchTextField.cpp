#include "fields/controls/SearchTextField.h"

#include <QDropEvent>

void Search_Text_Field::dragEnterEvent(QDragEnterEvent* event)
{
    QLineEdit::dragEnterEvent(event);
    Copy_Unless_Own(*event);
}

void Search_Text_Field::dragMoveEvent(QDragMoveEvent* event)
{
    QLineEdit::dragMoveEvent(event);
    Copy_Unless_Own(*event);
}

// The drag's source reads the action of the drop: a move would have it
// take its text away.
void Search_Text_Field::dropEvent(QDropEvent* event)
{
    QLineEdit::dropEvent(event);
    Copy_Unless_Own(*event);
}

void Search_Text_Field::Copy_Unless_Own(QDropEvent& event) const
{
    if (event.isAccepted() && event.source() != this)
        event.setDropAction(Qt::CopyAction);
}

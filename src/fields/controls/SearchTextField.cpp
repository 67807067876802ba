#include "fields/controls/SearchTextField.h"

#include <QDropEvent>

void Search_Text_Field::dragEnterEvent(QDragEnterEvent* event)
{
    QLineEdit::dragEnterEvent(event);
    Take_As_Copy(*event);
}

void Search_Text_Field::dragMoveEvent(QDragMoveEvent* event)
{
    QLineEdit::dragMoveEvent(event);
    Take_As_Copy(*event);
}

// The drag's source reads the action of the drop: a move would have it
// take its text away.
void Search_Text_Field::dropEvent(QDropEvent* event)
{
    QLineEdit::dropEvent(event);
    Take_As_Copy(*event);
}

void Search_Text_Field::Take_As_Copy(QDropEvent& event)
{
    if (event.isAccepted())
        event.setDropAction(Qt::CopyAction);
}

#pragma once

#include <QLineEdit>

// The text field of the search box. Text dropped on it is taken as a copy,
// whatever the drag asked: words brought to be looked for stay where they
// came from (a note keeps its word). The field starts no drag of its own.
class Search_Text_Field : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    static void Take_As_Copy(QDropEvent& event);
};

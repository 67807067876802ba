#pragma once

#include <QLineEdit>

// The text field of the search box. Text dropped on it from elsewhere is
// taken as a copy, whatever the drag asked: words brought to be looked for
// stay where they came from (a note keeps its word).
class Search_Text_Field : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // A drag of the field's own text moves within it, as a field's does.
    void Copy_Unless_Own(QDropEvent& event) const;
};

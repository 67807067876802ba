#pragma once

#include <QWidget>

class ControlSet;

// Page 6 of the main window: the personal-document categories as tiles.
class DocumentsPage : public QWidget
{
    Q_OBJECT

public:
    DocumentsPage(ControlSet& controls, QWidget* parent = nullptr);

    // The title of the category "DOCUMENTS": the user's, else its description.
    static QString PDOC_Title();
};

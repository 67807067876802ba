#pragma once

#include "fields/controls/one_window.h"

#include <QDialog>

class Canvas;
class Page_Host;
class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;
class QPushButton;

// The chooser of the current category's named lists (mailing lists of
// contacts, cookbooks of recipes). It answers in Module1::Dialog_Answer:
// the chosen name after Ok, the empty text after Cancel. Ok is enabled only
// while a row is selected; the open list's row is selected on opening.
class winLIST : public QDialog
{
    Q_OBJECT

public:
    static winLIST* instance(Page_Host& host);

    Canvas* Canvas1 = nullptr;
    QListWidget* Listbox1 = nullptr;
    QPushButton* pbCANCEL = nullptr;
    QPushButton* pbOK = nullptr;

protected:
    // Return and Escape press no button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit winLIST(Page_Host& host);
    friend winLIST* One_Window<winLIST>(Page_Host&);

    void Listbox1_Open();
    void Listbox1_Change();
    void pbOK_Action();
    void pbCANCEL_Action();
};

// The prompt for a new list's name. It takes the kind word ("mailing list"
// or "cookbook") in Module1::Dialog_Answer and answers there: after Ok the
// typed name trimmed and in capitals (so a blank name answers the empty
// text, as Cancel does).
class winGETNAME : public QDialog
{
    Q_OBJECT

public:
    static winGETNAME* instance(Page_Host& host);

    Canvas* Canvas1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* inp = nullptr;
    QPushButton* pb[2] = {nullptr, nullptr};

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit winGETNAME(Page_Host& host);
    friend winGETNAME* One_Window<winGETNAME>(Page_Host&);

    void pb_Action(int index);
};

namespace NamedListDialogs {
// The banner of both dialogs: the category's list title and picture.
void Paint_Banner(QPainter& g, const QWidget& canvas);
} // namespace NamedListDialogs

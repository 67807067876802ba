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
// contacts, cookbooks of recipes). Ok is enabled only while a row is
// selected; the open list's row is selected on opening.
class winLIST : public QDialog
{
    Q_OBJECT

public:
    // Shows the chooser modally and answers the chosen name after Ok, the
    // empty text after Cancel.
    static QString Choose(Page_Host& host);

    Canvas* Canvas1 = nullptr;
    QListWidget* Listbox1 = nullptr;
    QPushButton* pbCANCEL = nullptr;
    QPushButton* pbOK = nullptr;

protected:
    // Return and Escape press no button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Ok and Cancel leave the answer in answer, which outlives the dialog.
    winLIST(Page_Host& host, QString& answer);
    friend winLIST* One_Window<winLIST>(Page_Host&, QString&);

    void Listbox1_Open();
    void Listbox1_Change();
    void pbOK_Action();
    void pbCANCEL_Action();

    QString& m_answer;
};

// The prompt for a new list's name.
class winGETNAME : public QDialog
{
    Q_OBJECT

public:
    // Shows the prompt for a list of the kind ("mailing list" or
    // "cookbook") modally and answers the typed name after Ok, trimmed and
    // in capitals (so a blank name answers the empty text, as Cancel does).
    static QString Ask(Page_Host& host, const QString& kind);

    Canvas* Canvas1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* inp = nullptr;
    QPushButton* pb[2] = {nullptr, nullptr};

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Ok and Cancel leave the answer in answer, which outlives the dialog.
    winGETNAME(Page_Host& host, const QString& kind, QString& answer);
    friend winGETNAME* One_Window<winGETNAME>(Page_Host&, const QString&, QString&);

    void pb_Action(int index);

    QString& m_answer;
};

namespace NamedListDialogs {
// The banner of both dialogs: the category's list title and picture.
void Paint_Banner(QPainter& g, const QWidget& canvas);
} // namespace NamedListDialogs

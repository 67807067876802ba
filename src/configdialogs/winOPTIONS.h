#pragma once

#include "fields/controls/one_window.h"

#include <QDialog>
#include <QVector>
#include <array>
#include <functional>

class Canvas;
class Page_Host;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class QRadioButton;

// The preferences: the program-wide options of modOPTIONS, each loaded into
// its control when the dialog opens and stored back by Ok, which also
// offers to rewrite the stored person names when their order changed and
// restarts the idle clock. Cancel changes nothing. The options reach the
// settings file when the program quits.
class winOPTIONS : public QDialog
{
    Q_OBJECT

public:
    // The open dialog, or a new one over the host's window.
    static winOPTIONS* instance(Page_Host& host);

    Canvas* Canvas1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QCheckBox* cbINC = nullptr;
    QComboBox* puINC_BY = nullptr;
    QCheckBox* cbSHARES = nullptr;
    QCheckBox* cbPRICE = nullptr;
    std::array<QRadioButton*, 2> rbNAME{};
    QCheckBox* cbCONFIRM = nullptr;
    QComboBox* puDATE = nullptr;
    QComboBox* puCURRENCY = nullptr;
    QComboBox* puQUALITY = nullptr;
    QCheckBox* cbSELECTALL = nullptr;
    QComboBox* puLockdown = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCANCEL = nullptr;

    void pbOK_Action();
    void pbCANCEL_Action();

    // Escape and the window system's close do nothing: only the buttons end it.
    void reject() override {}

private:
    explicit winOPTIONS(Page_Host& host);
    friend winOPTIONS* One_Window<winOPTIONS>(Page_Host&);

    // A popup over a whole-number option: the row shows the option, Ok
    // stores the row's value (row x step + first for the given rows). A value
    // in the option's range that no row matches gets a row of its own when
    // row_of_value names it; otherwise it shows the nearest row and, unless
    // the user picks another row, is stored as it was, held to the range.
    struct Option_Popup
    {
        QComboBox* popup;   // each row holds its value as its data
        int* option;
        int lowest;         // the range the option may hold
        int highest;
        bool touched;
    };

    QComboBox* Add_Popup(const QStringList& rows, const QRect& place, int* option, int step, int first, int lowest,
                         int highest, const std::function<QString(int)>& row_of_value = {});
    QCheckBox* Add_Check(const QString& caption, const QRect& place, bool checked);
    QGroupBox* Add_Group(const QString& caption, const QRect& place);
    QLabel* Add_Caption(const QString& caption, const QRect& place);
    void Create_Stock_Group();
    void Create_Name_Group();
    void Create_Display_Group();
    void Canvas1_Paint(QPainter& g);
    void Store_Options();
    bool Store_Name_Order();

    Page_Host& m_host;
    QVector<Option_Popup> m_popups;
};

namespace ConfigDialogs {

// Shows the preferences modal over the host's window until Ok or Cancel.
void Show_Preferences(Page_Host& host);

} // namespace ConfigDialogs

#pragma once

#include "fields/controls/one_window.h"

#include <QDialog>
#include <array>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class classSTRENGTH;

// The new-password dialog: the new database password typed twice, with the
// strength of the first entry on a meter. Ok takes the password only while
// both entries are the same and hold no space; Cancel gives nothing back and
// changes nothing. Only its two buttons, or Return on qualifying entries,
// close it.
class winPASSWORD1 : public QDialog
{
    Q_OBJECT

public:
    // Entries that qualify: not empty, identical in letter case too, and
    // without a space, which the password prompt cannot take later.
    static bool Acceptable(const QString& first, const QString& second);

    std::array<QLineEdit*, 2> inpPW{};
    QLabel* lbl_match = nullptr;
    classSTRENGTH* Canvas2 = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCANCEL = nullptr;

    void pbOK_Action();
    void pbCANCEL_Action();

    // Escape stands for nothing: the dialog has no way out but its buttons.
    void reject() override {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    winPASSWORD1();
    friend winPASSWORD1* One_Window<winPASSWORD1>();

    void Make_Captions();
    void Make_Fields();
    void Make_Buttons();
    void Event_Open();
    void Update_Strength();
    bool inpPW_KeyDown(int index, const QKeyEvent& event);
    void All_Done(int index);
    void Focus_Other(int index);
    static void Canvas1_Paint(QPainter& g, int w, int h);

    int strength = 0;
};

namespace modCRYPTO {

// Shows the new-password dialog modally and answers the new password after
// Ok, the empty text after Cancel. The answer also passes through the
// hand-over slot Temp_Cypher_Key.
QString Ask_New_Password();

} // namespace modCRYPTO

#pragma once

#include "fields/controls/one_window.h"
#include "security/core/password_generator.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRandomGenerator;
class classSTRENGTH;

// The password generator and checker. Module1::Dialog_Setup, read once when
// the window opens, chooses the mode: 0 generates passwords from the chosen
// classes and length, any other value shows Module1::Dialog_Answer read-only
// with its strength. Ok is the only way out; nothing is handed back.
class winPASS_GEN : public QDialog
{
    Q_OBJECT

public:
    std::array<QGroupBox*, 2> gb{};
    std::array<QCheckBox*, 7> cbList{};
    std::array<QLabel*, 3> lbl{};
    QComboBox* puLength = nullptr;
    QLineEdit* inp_PW = nullptr;
    classSTRENGTH* classSTRENGTH1 = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbGEN = nullptr;

    // The options as the boxes and the length popup stand.
    modCRYPTO::Generator_Options Options() const;
    // Where Generate draws from: the operating system's source unless a
    // test hands in a seeded one.
    void Random_Source(QRandomGenerator& source) { m_random = &source; }

    void pbGEN_Action();
    void pbOK_Action();

    // Escape stands for nothing: Ok is the only way out.
    void reject() override {}

private:
    winPASS_GEN();
    friend winPASS_GEN* One_Window<winPASS_GEN>();

    void Make_Options();
    void Make_Password_Group();
    void Make_Buttons();
    void Event_Open();
    void inp_PW_TextChange();

    int strength = 0;
    QRandomGenerator* m_random = nullptr;
};

namespace modCRYPTO {

// Tools > Password Generator: the generator, shown modally.
void Show_Password_Generator();
// The record-entry page's "Check Password": the strength of the password,
// shown read-only and modally.
void Show_Password_Check(const QString& password);

} // namespace modCRYPTO

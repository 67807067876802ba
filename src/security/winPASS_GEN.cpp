/*
 * Builds one modal window with two modes, chosen by Module1::Dialog_Setup when Event_Open runs
 * from the constructor: a generator with seven class boxes, a length popup and Generate, or a
 * read-only strength check of Module1::Dialog_Answer. The constructor builds both groups and the
 * buttons, fixes the tab order, then calls Event_Open, which hides or moves the groups, fills the
 * field and sizes the window to fit. Every change of the field, whether typed, generated or
 * preset, reruns inp_PW_TextChange to refresh the meter. Show_Password_Generator and
 * Show_Password_Check set the two Module1 values before the window is fetched and run.
 */
#include "security/winPASS_GEN.h"

#include "fields/controls/control_making.h"
#include "fields/messages.h"
#include "fields/run_state.h"
#include "security/StrengthMeter.h"
#include "security/core/password_strength.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <limits>

namespace {

using MainWindowControls::Place;

constexpr int kWidth = 417;
constexpr int kDesignHeight = 264;
// Window coordinates; the options group and the password group's top of 145 are the generator's
// layout.
constexpr QRect kOptionsGroup{10, 10, 395, 121};
constexpr QRect kPasswordGroup{10, 145, 395, 74};
// The checker lifts the password group into the place of the options.
constexpr int kCheckerGroupTop = 10;
// The buttons stand this far below the password group's top, and the
// window ends this far below the buttons' top.
constexpr int kButtonsBelowGroup = 85;
// Example: in the generator the group top 145 puts the buttons at 230 and makes the window 261
// high; in the checker top 10 gives buttons at 95 and a window 126 high.
constexpr int kWindowBelowButtons = 31;
constexpr int kShortest = 8;
constexpr int kLongest = 24;
constexpr int kDesignLength = 16;

const QString kNoPassword = QStringLiteral("ERROR^Could not generate a Password with theses options");

// Places are in window coordinates, and each Place call here passes the group's position with
// them; top 155 on the password group lies inside a group that starts at 145.
struct Box
{
    int index;
    const char* caption;
    QRect place;
    bool ticked;
};

// The seven option boxes in tab order; the index is the one the program's
// design gives each box.
const Box kBoxes[] = {
    {0, "Uppercase Leters (A-Z)", {25, 40, 171, 20}, true},
    {1, "Lowercase Leters (a-z)", {25, 60, 171, 20}, true},
    {2, "Numbers (0-9)", {25, 80, 171, 20}, true},
    {3, "Space", {260, 40, 105, 20}, false},
    {4, "Minus (-)", {260, 60, 105, 20}, false},
    {5, "Underline (_)", {260, 80, 105, 20}, true},
    {6, "Special Characters ( #!$%+ )", {25, 100, 205, 20}, false},
};

// The group's caption is bold and larger; what stands inside it keeps the
// system font.
void Keep_System_Font(QWidget& control)
{
    // Only what is set here overrides the group's font: weight and size.
    QFont font = QApplication::font();
    font.setBold(false);
    // Setting weight and size explicitly on the control keeps the group's bold and size 14 from
    // passing down to it; the size is set back in whichever unit the system font uses.
    if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize());
    else
        font.setPointSizeF(font.pointSizeF());
    control.setFont(font);
}

QLabel* Make_Caption(QWidget* group, const QString& text, const QRect& place, Qt::Alignment alignment)
{
    auto* caption = new QLabel(text, group);
    // The given horizontal alignment is always joined with vertical centring.
    caption->setAlignment(alignment | Qt::AlignVCenter);
    Place(*caption, place, group->pos());
    return caption;
}

} // namespace

winPASS_GEN::winPASS_GEN()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_random(QRandomGenerator::system())
{
    setObjectName(QStringLiteral("winPASS_GEN"));
    setWindowTitle(QStringLiteral("Password Generator"));
    setModal(true);
    setFixedSize(kWidth, kDesignHeight);
    Make_Options();
    Make_Password_Group();
    Make_Buttons();

    // Chains tab order from the first box through the other six, the length popup, the field, Ok,
    // then Generate; each setTabOrder links a widget to the one before it.
    QWidget* previous = cbList[0];
    for (QWidget* next : std::initializer_list<QWidget*>{cbList[1], cbList[2], cbList[3], cbList[4], cbList[5],
                                                         cbList[6], puLength, inp_PW, pbOK, pbGEN}) {
        setTabOrder(previous, next);
        previous = next;
    }
    Event_Open();
}

void winPASS_GEN::Make_Options()
{
    auto* group = new QGroupBox(QStringLiteral("Options"), this);
    group->setGeometry(kOptionsGroup);
    MainWindowControls::Set_Text_Size(*group, 14);
    QFont bold = group->font();
    bold.setBold(true);
    group->setFont(bold);
    gb[0] = group;

    for (const Box& box : kBoxes) {
        auto* check = new QCheckBox(QString::fromLatin1(box.caption), group);
        check->setObjectName(QStringLiteral("cbList%1").arg(box.index));
        Keep_System_Font(*check);
        Place(*check, box.place, group->pos());
        check->setChecked(box.ticked);
        // Stored by the box's own index, which Options uses to read each class.
        cbList[std::size_t(box.index)] = check;
    }

    lbl[0] = Make_Caption(group, QStringLiteral("Length"), {260, 100, 48, 20}, Qt::AlignLeft);
    Keep_System_Font(*lbl[0]);
    puLength = new QComboBox(group);
    puLength->setObjectName(QStringLiteral("puLength"));
    Keep_System_Font(*puLength);
    for (int length = kShortest; length <= kLongest; ++length)
        puLength->addItem(QString::number(length));
    // Items run 8 to 24, 17 in all, so length 16 sits at index 16 - 8 = 8.
    puLength->setCurrentIndex(kDesignLength - kShortest);
    Place(*puLength, {311, 100, 56, 20}, group->pos());
}

void winPASS_GEN::Make_Password_Group()
{
    auto* group = MainWindowControls::Make_Group(this);
    group->setGeometry(kPasswordGroup);
    gb[1] = group;

    lbl[1] = Make_Caption(group, QStringLiteral("New Password"), {24, 155, 90, 20}, Qt::AlignRight);
    inp_PW = new QLineEdit(group);
    inp_PW->setObjectName(QStringLiteral("inp_PW"));
    inp_PW->setMaxLength(std::numeric_limits<int>::max());
    // Turns off the macOS focus ring around the field.
    inp_PW->setAttribute(Qt::WA_MacShowFocusRect, false);
    Place(*inp_PW, {124, 155, 266, 22}, group->pos());
    connect(inp_PW, &QLineEdit::textChanged, this, &winPASS_GEN::inp_PW_TextChange);

    lbl[2] = Make_Caption(group, QStringLiteral("Strength"), {24, 185, 90, 20}, Qt::AlignRight);
    classSTRENGTH1 = new classSTRENGTH(group);
    classSTRENGTH1->setObjectName(QStringLiteral("classSTRENGTH1"));
    Place(*classSTRENGTH1, {124, 185, 266, 22}, group->pos());
}

void winPASS_GEN::Make_Buttons()
{
    pbOK = new QPushButton(QStringLiteral("Ok"), this);
    pbOK->setGeometry(325, 230, 80, 20);
    pbGEN = new QPushButton(QStringLiteral("Generate"), this);
    pbGEN->setGeometry(10, 230, 80, 20);
    for (QPushButton* button : {pbOK, pbGEN})
        button->setAutoDefault(false);
    connect(pbOK, &QPushButton::clicked, this, &winPASS_GEN::pbOK_Action);
    connect(pbGEN, &QPushButton::clicked, this, &winPASS_GEN::pbGEN_Action);
}

void winPASS_GEN::Event_Open()
{
    // Any Dialog_Setup other than 0 gives the checker.
    const bool generator = Module1::Dialog_Setup == 0;
    gb[0]->setVisible(generator);
    // In the checker the password group moves up to top 10, into the hidden options' place; x
    // stays.
    gb[1]->move(gb[1]->x(), generator ? kPasswordGroup.top() : kCheckerGroupTop);
    pbGEN->setVisible(generator);
    lbl[1]->setText(generator ? QStringLiteral("New Password") : QStringLiteral("Password"));
    setWindowTitle(generator ? QStringLiteral("Password Generator") : QStringLiteral("Check Strength"));

    // The empty field of the generator counts as a change too, so that its
    // meter reads "No Password" rather than a score of nothing.
    inp_PW->setText(generator ? QString() : Module1::Dialog_Answer);
    inp_PW_TextChange();
    // The checker shows the password but refuses edits; the generator's field stays editable, so a
    // typed password is scored too.
    inp_PW->setReadOnly(!generator);
    // In the checker Return presses Ok and closes the window; in the generator no button is
    // default.
    pbOK->setDefault(!generator);
    if (generator) {
        inp_PW->setFocus(Qt::OtherFocusReason);
    } else {
        // A long text is read from its beginning.
        inp_PW->setCursorPosition(0);
        pbOK->setFocus(Qt::OtherFocusReason);
    }

    // Taken from the group's y after its move, so the buttons and the window height follow the
    // mode.
    const int buttons_top = gb[1]->y() + kButtonsBelowGroup;
    pbOK->move(pbOK->x(), buttons_top);
    pbGEN->move(pbGEN->x(), buttons_top);
    setFixedSize(kWidth, buttons_top + kWindowBelowButtons);
}

void winPASS_GEN::inp_PW_TextChange()
{
    strength = modCRYPTO::Password_Strength(inp_PW->text());
    classSTRENGTH1->Strength(strength);
}

modCRYPTO::Generator_Options winPASS_GEN::Options() const
{
    modCRYPTO::Generator_Options options;
    options.upper = cbList[0]->isChecked();
    options.lower = cbList[1]->isChecked();
    options.digits = cbList[2]->isChecked();
    options.space = cbList[3]->isChecked();
    options.minus = cbList[4]->isChecked();
    options.underline = cbList[5]->isChecked();
    options.special = cbList[6]->isChecked();
    // Inverse of the popup fill: index 0 gives 8, index 8 gives 16, index 16 gives 24.
    options.length = puLength->currentIndex() + kShortest;
    return options;
}

void winPASS_GEN::pbGEN_Action()
{
    // A fresh Password_Generator works on the current source at each press; an empty optional
    // means the ticked classes and length gave no password.
    const std::optional<QString> password = modCRYPTO::Password_Generator(*m_random).Generate(Options());
    if (!password) {
        // The field keeps its earlier text and the meter its earlier score.
        Module1::myMsgBox(kNoPassword, 0);
        return;
    }
    // setText fires textChanged, so the meter updates through inp_PW_TextChange.
    inp_PW->setText(*password);
    // Selected and focused, so that one copy takes the whole password.
    inp_PW->setFocus(Qt::OtherFocusReason);
    inp_PW->selectAll();
}

void winPASS_GEN::pbOK_Action()
{
    // Nothing is read back from the field, and the callers ignore exec's result.
    done(QDialog::Accepted);
}

namespace modCRYPTO {

void Show_Password_Generator()
{
    // Both values are set before One_Window is called, since the window's set-up reads them.
    Module1::Dialog_Setup = 0;
    Module1::Dialog_Answer.clear();
    One_Window<winPASS_GEN>()->exec();
}

void Show_Password_Check(const QString& password)
{
    Module1::Dialog_Setup = 1;
    Module1::Dialog_Answer = password;
    One_Window<winPASS_GEN>()->exec();
}

} // namespace modCRYPTO

/*
 * Builds and runs the modal dialog that takes a new database password typed twice. The constructor
 * lays out the banner, captions, meter, two masked fields and buttons, then Event_Open runs
 * Update_Strength once, so Ok, the warning label and the meter start in step with the empty
 * fields. Every text change in either field reruns Update_Strength, and key presses in the fields
 * go through eventFilter to inpPW_KeyDown. Return and Ok both end in All_Done, which writes the
 * first entry to modCRYPTO::Temp_Cypher_Key before accepting. Ask_New_Password reads that slot
 * only after an accepted exec.
 */
#include "security/winPASSWORD1.h"

#include "fields/banner.h"
#include "fields/controls/Canvas.h"
#include "fields/controls/control_making.h"
#include "security/StrengthMeter.h"
#include "security/core/password_strength.h"
#include "shell/core/InterfacePictures.h"
#include "store/database_key.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <limits>

namespace {

using MainWindowControls::Make_Label;
using MainWindowControls::Set_Italic;
using MainWindowControls::Set_Text_Size;

constexpr QSize kWindowSize{450, 301};
constexpr int kBannerHeight = 60;
constexpr int kBannerIcon = 48;
constexpr int kCaptionSize = 16;
constexpr int kMatchSize = 10;
constexpr int kCaptionWidth = 155;

const QString kMismatch = QStringLiteral("Passwords do not Match");
const QString kSpaces = QStringLiteral("Spaces are not allowed");

const QString kWarning = QStringLiteral(
    "Your password should be kept safe.  If you lose or forget the password your data can no longer be  "
    "accessed.  \nNote also that passwords ARE CASE-SENSITIVE.");

// The caption size, made smaller where the system font is too wide for the
// captions' column to show the longest caption whole.
int Fitting_Size(const QString& longest, int width)
{
    // Steps the pixel size down from kCaptionSize one at a time and stops at the first size whose
    // advance fits. If nothing down to 11 fits, the loop ends at kMatchSize and returns 10 without
    // measuring it. For example, a caption 160 pixels wide at 16 and 150 at 15 gives 15 for a 155
    // column.
    QFont font = QApplication::font();
    int size = kCaptionSize;
    for (; size > kMatchSize; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(longest) <= width)
            break;
    }
    return size;
}

bool Has_Space(const QString& text)
{
    // QChar::isSpace counts any Unicode white space, tabs and line breaks included, not only the
    // space bar's character.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// Only the WindowText role changes, the role a QLabel draws its text in; the label's other palette
// roles stay as they were.
void Set_Colour(QLabel& label, const QColor& colour)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}

} // namespace

// CustomizeWindowHint with only WindowTitleHint gives a title bar without close, minimize or
// maximize buttons.
winPASSWORD1::winPASSWORD1()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("winPASSWORD1"));
    setWindowTitle(QStringLiteral("Change Database Password"));
    setModal(true);
    setFixedSize(kWindowSize);

    auto* banner = new Canvas(this);
    banner->setObjectName(QStringLiteral("Canvas1"));
    banner->setGeometry(0, 0, kWindowSize.width(), kBannerHeight);
    banner->setFocusPolicy(Qt::NoFocus);
    // The lambda captures the banner, not this: Canvas1_Paint is static and draws to the size the
    // canvas has at each paint.
    connect(banner, &Canvas::Paint, this,
            [banner](QPainter& g) { Canvas1_Paint(g, banner->width(), banner->height()); });

    Make_Captions();
    Make_Fields();
    Make_Buttons();
    // Runs last because Update_Strength reads inpPW, pbOK, lbl_match and Canvas2, which the three
    // Make_ calls must already have made.
    Event_Open();
}

void winPASSWORD1::Make_Captions()
{
    const struct
    {
        QString text;
        Qt::Alignment alignment;
        int top;
    } captions[] = {
        {QStringLiteral("Enter New Password"), Qt::AlignLeft, 72},
        {QStringLiteral("Re-enter Password"), Qt::AlignRight, 104},
        {QStringLiteral("Strength"), Qt::AlignRight, 133},
    };
    // All three captions share the size that fits the first caption in the column.
    const int size = Fitting_Size(captions[0].text, kCaptionWidth);
    for (const auto& caption : captions)
        Make_Label(this, caption.text, size, caption.alignment)->setGeometry(20, caption.top, kCaptionWidth, 22);

    Canvas2 = new classSTRENGTH(this);
    Canvas2->setObjectName(QStringLiteral("Canvas2"));
    Canvas2->setGeometry(185, 132, 243, 22);

    // Made with the mismatch text; Update_Strength later swaps in the space text or hides the
    // label.
    lbl_match = Make_Label(this, kMismatch, kMatchSize, Qt::AlignHCenter);
    lbl_match->setObjectName(QStringLiteral("lbl_match"));
    lbl_match->setGeometry(157, 157, 243, 12);
    QFont font = lbl_match->font();
    font.setBold(true);
    font.setItalic(true);
    lbl_match->setFont(font);
    Set_Colour(*lbl_match, QColor(0xFF, 0x00, 0x00));

    auto* warning = Make_Label(this, kWarning, kCaptionSize, Qt::AlignLeft | Qt::AlignTop);
    warning->setObjectName(QStringLiteral("Label3"));
    warning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    warning->setWordWrap(true);
    warning->setGeometry(20, 174, 408, 75);
    Set_Italic(*warning);
    Set_Colour(*warning, QColor(0x00, 0x80, 0xFF));
}

void winPASSWORD1::Make_Fields()
{
    const int tops[] = {72, 102};
    for (int index = 0; index < 2; ++index) {
        auto* field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("inpPW%1").arg(index));
        field->setGeometry(185, tops[index], 243, 22);
        field->setEchoMode(QLineEdit::Password);
        // Lifts QLineEdit's default cap of 32767 characters to the largest int.
        field->setMaxLength(std::numeric_limits<int>::max());
        Set_Text_Size(*field, kCaptionSize);
        // The dialog filters this field's key presses, so Return, Tab and space reach
        // inpPW_KeyDown before the field sees them.
        field->installEventFilter(this);
        // Both fields feed one slot, so a change in either rechecks the pair.
        connect(field, &QLineEdit::textChanged, this, &winPASSWORD1::Update_Strength);
        inpPW[std::size_t(index)] = field;
    }
    setTabOrder(inpPW[0], inpPW[1]);
}

void winPASSWORD1::Make_Buttons()
{
    pbCANCEL = new QPushButton(QStringLiteral("Cancel"), this);
    pbCANCEL->setGeometry(256, 261, 80, 20);
    pbOK = new QPushButton(QStringLiteral("Ok"), this);
    pbOK->setGeometry(348, 261, 80, 20);
    // Return belongs to the fields: neither button is pressed by it.
    for (QPushButton* button : {pbCANCEL, pbOK}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(pbOK, &QPushButton::clicked, this, &winPASSWORD1::pbOK_Action);
    connect(pbCANCEL, &QPushButton::clicked, this, &winPASSWORD1::pbCANCEL_Action);
}

void winPASSWORD1::Event_Open()
{
    Update_Strength();
    inpPW[0]->setFocus(Qt::OtherFocusReason);
}

void winPASSWORD1::Canvas1_Paint(QPainter& g, int w, int h)
{
    Module1::Make_Banner(g, w, h, QStringLiteral("Enter New Password"), Pictures::icon_combo1(), kBannerIcon,
                         QStringLiteral("*"));
}

bool winPASSWORD1::Acceptable(const QString& first, const QString& second)
{
    // Example: "abc" twice qualifies; "abc" and "ABC" do not, since QString compares
    // case-sensitively; "a b" twice fails on the space; two empty entries fail on isEmpty.
    return !first.isEmpty() && first == second && !Has_Space(first);
}

void winPASSWORD1::Update_Strength()
{
    const QString first = inpPW[0]->text();
    const QString second = inpPW[1]->text();
    // Ok's enabled state is the record of whether the entries qualify; All_Done reads it back
    // rather than calling Acceptable itself.
    pbOK->setEnabled(Acceptable(first, second));
    // Says why Ok stays off. The space bar types nothing, but a pasted
    // password can bring spaces; an empty first entry says nothing, whatever
    // the second holds.
    const bool spaces = Has_Space(first);
    lbl_match->setText(spaces ? kSpaces : kMismatch);
    // Example: first "abc" and second "ab" show the mismatch text; an empty first with second "x"
    // hides the label; first "a b" shows the space text whatever the second holds.
    lbl_match->setVisible(spaces || (!first.isEmpty() && first != second));
    // The meter scores the first entry only; the second never changes it.
    strength = modCRYPTO::Password_Strength(first);
    Canvas2->Strength(strength);
}

bool winPASSWORD1::eventFilter(QObject* watched, QEvent* event)
{
    for (int index = 0; index < 2; ++index) {
        // Only key presses on the two fields are taken here; other events, and all events on other
        // objects, go on to QDialog's filter.
        if (watched == inpPW[std::size_t(index)] && event->type() == QEvent::KeyPress)
            return inpPW_KeyDown(index, *static_cast<QKeyEvent*>(event));
    }
    return QDialog::eventFilter(watched, event);
}

// Return tries to accept, Tab keeps to the two fields and the space bar
// types nothing; every other key reaches the field.
bool winPASSWORD1::inpPW_KeyDown(int index, const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Returning true swallows the key, so the field never receives Return itself.
        All_Done(index);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        Focus_Other(index);
        return true;
    case Qt::Key_Space:
        // Swallowed with nothing done, so the space bar adds no character.
        return true;
    default:
        return false;
    }
}

void winPASSWORD1::All_Done(int index)
{
    // Rechecked so that pbOK's state reflects both fields as they stand at this call.
    Update_Strength();
    if (!pbOK->isEnabled()) {
        // When the entries do not qualify, focus moves to the other field: Return in the first
        // field with the second still empty moves on to the second.
        Focus_Other(index);
        return;
    }
    // Written before done, because Ask_New_Password reads the slot as soon as exec returns.
    modCRYPTO::Temp_Cypher_Key = inpPW[0]->text();
    done(QDialog::Accepted);
}

void winPASSWORD1::Focus_Other(int index)
{
    // (index + 1) % 2 turns 0 into 1 and 1 into 0.
    inpPW[std::size_t((index + 1) % 2)]->setFocus(Qt::TabFocusReason);
}

void winPASSWORD1::pbOK_Action()
{
    // Index 1 means that, should the recheck fail, focus goes to the first field.
    All_Done(1);
}

void winPASSWORD1::pbCANCEL_Action()
{
    // The hand-over slot is emptied so that no earlier password stays in it;
    // the key in force and the database are not touched.
    modCRYPTO::Temp_Cypher_Key.clear();
    done(QDialog::Rejected);
}

namespace modCRYPTO {

QString Ask_New_Password()
{
    // Read the slot only after Ok: whatever else ends the dialog gives nothing.
    return One_Window<winPASSWORD1>()->exec() == QDialog::Accepted ? Temp_Cypher_Key : QString();
}

} // namespace modCRYPTO

#include "navigation/PasswordLookupPage.h"

#include "mainwindow/ControlSet.h"
#include "mainwindow/control_making.h"
#include "security/StrengthMeter.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

using namespace MainWindowControls;

namespace {

struct Detail
{
    int label;      // member of lbl
    const char* caption;
    QRect caption_rect;
};

// The captions of the five detail fields, in window coordinates.
const Detail kCaptions[] = {
    {6, "Description", {530, 156, 140, 24}}, {7, "Website", {530, 236, 100, 24}},
    {8, "Username", {530, 316, 100, 24}},    {9, "Customer Number", {530, 396, 192, 24}},
    {10, "Password", {530, 461, 100, 24}},
};
const QRect kFields[] = {{560, 186, 400, 28}, {560, 272, 400, 28}, {560, 357, 400, 28}, {560, 423, 400, 28},
                         {560, 490, 400, 28}};

struct Button
{
    const char* icon;
    QPoint at;
};
// 0-3 copy a field; 4-7 log on to the web site.
const Button kButtons[] = {
    {"menu_copy", {900, 238}}, {"menu_copy", {914, 328}},  {"menu_copy", {922, 396}},  {"menu_copy", {922, 461}},
    {"web16", {864, 238}},     {"icon_user2", {871, 328}}, {"icon_user2", {878, 396}}, {"icon_key", {878, 463}},
};

const QRect kGroup{510, 136, 470, 520};

} // namespace

PasswordLookupPage::PasswordLookupPage(ControlSet& controls, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PasswordLookupPage"));
    QTableWidget* list = controls.Add(QStringLiteral("lb_PASSWORD"), Make_List(this, 1, 40, 20));
    Place(*list, QRect(20, 136, 470, 520), kPageOrigin);

    QGroupBox* group = controls.Add(QStringLiteral("GroupBox1"), Make_Group(this));
    Place(*group, kGroup, kPageOrigin);
    const QPoint origin = kGroup.topLeft();

    // Created in the order the captions and fields read, the password last.
    const auto caption = [&](const Detail& detail) {
        QLabel* label = Make_Label(group, QString::fromLatin1(detail.caption), 20, Qt::AlignLeft);
        Make_Opaque(*label);
        Place(*label, detail.caption_rect, origin);
        controls.Add(QStringLiteral("lbl"), detail.label, label);
    };
    const auto field = [&](int index) {
        QLineEdit* text = Make_Text_Field(group, 18);
        text->setReadOnly(true);
        text->setAttribute(Qt::WA_MacShowFocusRect, false);
        Place(*text, kFields[index], origin);
        controls.Add(QStringLiteral("pw_txt"), index, text);
    };
    for (int index = 0; index < 4; ++index)
        caption(kCaptions[index]);
    for (int index = 0; index < 4; ++index)
        field(index);
    caption(kCaptions[4]);
    field(4);

    for (int index = 0; index < int(std::size(kButtons)); ++index) {
        QToolButton* button = Make_Bevel_Button(group, QString::fromLatin1(kButtons[index].icon));
        Place(*button, QRect(kButtons[index].at, button->size()), origin);
        controls.Add(QStringLiteral("pwBTN_Copy"), index, button);
    }

    auto* strength = controls.Add(QStringLiteral("pw_strength"), new classSTRENGTH(group));
    strength->setFocusPolicy(Qt::NoFocus);
    Place(*strength, QRect(717, 530, 243, 22), origin);
}

// The entries are read in with the password lookup itself; until then the
// list keeps what it holds.
void PasswordLookupPage::Collect_Passwords() {}

/*
 * Builds the password lookup page: a striped table of entries on the left and, in a group box,
 * captions, read-only fields, copy and log-on buttons and a strength meter. Collect_Passwords
 * reloads the model and shows its first entry. A press on a row goes through Show_Row to
 * display_password_info, which keeps the entry in m_shown, stacks the non-empty details and moves
 * each detail's buttons above its field. The buttons read only m_shown, so they act on the entry
 * last displayed.
 */
#include "navigation/PasswordLookupPage.h"

#include "fields/controls/ControlSet.h"
#include "fields/controls/control_making.h"
#include "navigation/PasswordLookupModel.h"
#include "navigation/StripedRowDelegate.h"
#include "recordscreen/RecordEntryPage.h"
#include "security/StrengthMeter.h"
#include "security/core/password_strength.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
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
// The field rectangles, in kCaptions order. display_password_info replaces their vertical
// positions each time an entry is shown.
const QRect kFields[] = {{560, 186, 400, 28}, {560, 272, 400, 28}, {560, 357, 400, 28}, {560, 423, 400, 28},
                         {560, 490, 400, 28}};

struct LookupButton
{
    const char* icon;
    QPoint at;
};
// 0-3 copy a field; 4-7 log on to the web site.
const LookupButton kButtons[] = {
    {"menu_copy", {900, 238}}, {"menu_copy", {914, 328}},  {"menu_copy", {922, 396}},  {"menu_copy", {922, 461}},
    {"web16", {864, 238}},     {"icon_user2", {871, 328}}, {"icon_user2", {878, 396}}, {"icon_key", {878, 463}},
};

// Its top-left corner is the origin the detail controls are placed from, and setTop subtracts its
// top.
const QRect kGroup{510, 136, 470, 520};

// Entries stand 10 pixels right of the group titles, which start just
// right of the 32-pixel icon.
constexpr int kEntryLeft = 47;
constexpr int kGroupTitleLeft = 37;

// The details stack from here down, a caption and its field 80 pixels
// below the previous shown one, the field 30 pixels below its caption.
constexpr int kFirstCaptionTop = 156;
constexpr int kDetailStep = 80;
constexpr int kFieldBelowCaption = 30;
// Buttons and meter keep 2 pixels off their field.
constexpr int kGap = 2;

// Moves a control of the detail group to a top edge given in window
// coordinates.
void setTop(QWidget& control, int window_top)
{
    // A window top of 236 becomes 236 - 136 = 100 inside the group.
    control.move(control.x(), window_top - kGroup.top());
}

int rightEdge(const QWidget& control)
{
    return control.x() + control.width();
}

} // namespace

PasswordLookupPage::PasswordLookupPage(ControlSet& controls, QWidget* parent)
    : QWidget(parent)
    , m_model(new PasswordLookupModel(this))
    , m_list(controls.Add(QStringLiteral("lb_PASSWORD"), new QTableView(this)))
{
    setObjectName(QStringLiteral("PasswordLookupPage"));
    Set_List_Look(m_list, 40, 20);
    m_list->setModel(m_model);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setItemDelegate(new StripedRowDelegate(kEntryLeft, kGroupTitleLeft, m_list));
    Place(*m_list, QRect(20, 136, 470, 520), kPageOrigin);
    connect(m_list, &QAbstractItemView::pressed, this, [this](const QModelIndex& index) { lb_PASSWORD_CellClick(index.row()); });

    QGroupBox* group = controls.Add(QStringLiteral("GroupBox1"), Make_Group(this));
    Place(*group, kGroup, kPageOrigin);
    const QPoint origin = kGroup.topLeft();

    // Created in the order the captions and fields read, the password last.
    const auto caption = [&](int index) {
        const Detail& detail = kCaptions[index];
        QLabel* label = Make_Label(group, QString::fromLatin1(detail.caption), 20, Qt::AlignLeft);
        Make_Opaque(*label);
        Place(*label, detail.caption_rect, origin);
        m_captions[index] = controls.Add(QStringLiteral("lbl"), detail.label, label);
    };
    const auto field = [&](int index) {
        QLineEdit* text = Make_Text_Field(group, 18);
        text->setReadOnly(true);
        text->setAttribute(Qt::WA_MacShowFocusRect, false);
        Place(*text, kFields[index], origin);
        m_fields[index] = controls.Add(QStringLiteral("pw_txt"), index, text);
    };
    for (int index = 0; index < 4; ++index)
        caption(index);
    for (int index = 0; index < 4; ++index)
        field(index);
    caption(4);
    field(4);

    // Each button is registered under its index and passes that index to pwBTN_Copy_Action, so the
    // kButtons order decides its action.
    for (int index = 0; index < int(std::size(kButtons)); ++index) {
        QToolButton* button = Make_Bevel_Button(group, QString::fromLatin1(kButtons[index].icon));
        Place(*button, QRect(kButtons[index].at, button->size()), origin);
        m_buttons[index] = controls.Add(QStringLiteral("pwBTN_Copy"), index, button);
        connect(button, &QToolButton::clicked, this, [this, index] { pwBTN_Copy_Action(index); });
    }

    // This position is provisional; display_password_info moves the meter under the password
    // field.
    m_strength = controls.Add(QStringLiteral("pw_strength"), new classSTRENGTH(group));
    m_strength->setFocusPolicy(Qt::NoFocus);
    Place(*m_strength, QRect(717, 530, 243, 22), origin);
    // The meter tells the strength of a shown password only.
    m_strength->hide();
}

Tool_Layout PasswordLookupPage::Tools() const
{
    Tool_Layout tools;
    tools.right_row = {Toolbar::HOME, Toolbar::FAV};
    return tools;
}

void PasswordLookupPage::Open_Page()
{
    Collect_Passwords();
}

void PasswordLookupPage::Collect_Passwords()
{
    // The model is emptied before the read, so a failed read leaves an empty list. In that case
    // the details on the right keep what they showed.
    m_model->Reset({});
    QVector<modDATABASE::Password_Entry> entries;
    if (!modDATABASE::Read_Password_Entries(entries))
        return;
    m_model->Reset(entries);
    const int first = m_model->First_Entry_Row();
    if (first >= 0)
        Show_Row(first);
    else
        display_password_info({});   // nothing is left of an entry that went
}

void PasswordLookupPage::lb_PASSWORD_CellClick(int row)
{
    // Reset puts an entry right after every group row, so row + 1 is always that group's first
    // entry.
    Show_Row(m_model->Is_Group(row) ? row + 1 : row);
}

void PasswordLookupPage::Show_Row(int row)
{
    m_list->selectRow(row);
    // Entry is dereferenced, so the row must be an entry row; both callers pass one.
    display_password_info(*m_model->Entry(row));
}

void PasswordLookupPage::display_password_info(const modDATABASE::Password_Entry& entry)
{
    m_shown = entry;
    const QString values[] = {entry.description, entry.website, entry.username, entry.cust_number, entry.password};
    m_fields[0]->setText(values[0]);
    setTop(*m_captions[0], kFirstCaptionTop);
    setTop(*m_fields[0], kFirstCaptionTop + kFieldBelowCaption);
    // If the website is empty and the username is set, the website is skipped: the username
    // caption goes to 156 + 80 = 236 and its field to 266.
    int top = kFirstCaptionTop;
    for (int i = 1; i < 5; ++i) {
        QLineEdit& field = *m_fields[i];
        QToolButton& copy = *m_buttons[i - 1];
        QToolButton& log_on = *m_buttons[i + 3];
        const bool shown = !values[i].isEmpty();
        field.setText(values[i]);
        if (shown) {
            top += kDetailStep;
            setTop(*m_captions[i], top);
            setTop(field, top + kFieldBelowCaption);
        }
        m_captions[i]->setVisible(shown);
        field.setVisible(shown);
        // Field i uses copy button i - 1 and log-on button i + 3. Buttons are moved even for
        // hidden details, from the field's old position, and are then hidden with it. The copy
        // button sits right-aligned 2 pixels above the field, and the log-on button sits just left
        // of it.
        copy.move(rightEdge(field) - copy.width(), field.y() - copy.height() - kGap);
        log_on.move(copy.x() - log_on.width(), copy.y());
        copy.setVisible(shown);
        log_on.setVisible(shown);
    }
    const QLineEdit& password = *m_fields[4];
    m_strength->move(rightEdge(password) - m_strength->width(), password.y() + password.height() + kGap);
    m_strength->Strength(modCRYPTO::Password_Strength(entry.password));
    m_strength->setVisible(!entry.password.isEmpty());
}

void PasswordLookupPage::pwBTN_Copy_Action(int index)
{
    const modDATABASE::Password_Entry& e = m_shown;
    Page_Host* host = Host();
    // Logging on needs the host. Without one, buttons 4-7 do nothing, while copying still works.
    if (index >= 4 && !host)
        return;
    switch (index) {
    case 0: QGuiApplication::clipboard()->setText(e.website); break;
    case 1: QGuiApplication::clipboard()->setText(e.username); break;
    case 2: QGuiApplication::clipboard()->setText(e.cust_number); break;
    case 3: QGuiApplication::clipboard()->setText(e.password); break;
    // A domain vendor may know the user by the customer number alone.
    case 4:
        RecordEntryPage::Website_Login(*host, e.website, e.username.isEmpty() ? e.cust_number : e.username, e.password);
        break;
    // The username, customer-number and password buttons log on without a web address, passing
    // only their own detail and the password.
    case 5: RecordEntryPage::Website_Login(*host, QString(), e.username, e.password); break;
    case 6: RecordEntryPage::Website_Login(*host, QString(), e.cust_number, e.password); break;
    case 7: RecordEntryPage::Website_Login(*host, QString(), QString(), e.password); break;
    default: break;
    }
}

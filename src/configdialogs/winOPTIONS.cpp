/*
 * Shows the preferences dialog. Its checkboxes, popups and name-order radio buttons all start from
 * the modOPTIONS globals. Each popup is registered in m_popups along with a pointer to its option,
 * the option's range and a touched flag. Ok copies the controls back through Store_Options, then
 * Store_Name_Order asks before changing the name order and may have every stored name rewritten,
 * and finally the host's lockdown is reset. Cancel closes without writing anything.
 */
#include "configdialogs/winOPTIONS.h"

#include "configdialogs/contact_names.h"
#include "fields/banner.h"
#include "fields/controls/Canvas.h"
#include "fields/controls/PageHost.h"
#include "fields/field_types.h"
#include "fields/messages.h"
#include "fields/run_state.h"
#include "reports/engine/page_framework.h"
#include "shell/core/InterfacePictures.h"
#include "shell/core/modOPTIONS.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {

constexpr QSize kSize(623, 297);
constexpr int kBannerHeight = 60;
constexpr int kBannerIcon = 48;
// The lockdown popup's rows lie this many minutes apart: 0, 5, 10, 15, 20.
constexpr int kLockdownStep = 5;
// The settings file takes idle times up to a day.
constexpr int kLongestLockdown = 24 * 60;
// Date format indexes 0 to 4 are passed to INPUT_DATE, and they are also the stored option values.
constexpr int kDateFormats = 5;

const QStringList kCurrencyNames = {QStringLiteral("US Dollars"), QStringLiteral("Euros"),
                                    QStringLiteral("UK Pounds"), QStringLiteral("Yen")};

// Row i pairs currency sign i with name i; the popup stores these rows as values 1 to 4.
QStringList Currency_Rows()
{
    QStringList rows;
    for (int i = 0; i < kCurrencyNames.size(); ++i)
        rows << QStringLiteral("[") + FieldType::kCurrencySigns.at(i) + QStringLiteral("] ") + kCurrencyNames.at(i);
    return rows;
}

// Today's date in each display format, so that the user sees what he picks.
QStringList Date_Rows()
{
    // Today's date is passed to INPUT_DATE as yyyyMMdd, once for each format index.
    const QString today = Module1::Now().date().toString(QStringLiteral("yyyyMMdd"));
    QStringList rows;
    for (int format = 0; format < kDateFormats; ++format)
        rows << Module1::INPUT_DATE(today, format);
    return rows;
}

// For example, 45 gives "45 min", the row made for a stored lockdown that no 5-minute row offers.
QString Minutes_Row(int minutes)
{
    return QString::number(minutes) + QStringLiteral(" min");
}

} // namespace

winOPTIONS* winOPTIONS::instance(Page_Host& host)
{
    return One_Window<winOPTIONS>(host);
}

winOPTIONS::winOPTIONS(Page_Host& host)
    : QDialog(host.Host_Window(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_host(host)
{
    setObjectName(QStringLiteral("winOPTIONS"));
    setWindowTitle(QStringLiteral("Untitled"));
    setModal(true);
    setFixedSize(kSize);

    Canvas1 = new Canvas(this);
    Canvas1->setGeometry(0, 0, kSize.width(), kBannerHeight);
    connect(Canvas1, &Canvas::Paint, this, &winOPTIONS::Canvas1_Paint);

    Create_Stock_Group();
    Create_Name_Group();
    Create_Display_Group();

    pbCANCEL = new QPushButton(QStringLiteral("Cancel"), this);
    pbCANCEL->setGeometry(431, 257, 80, 20);
    pbOK = new QPushButton(QStringLiteral("Ok"), this);
    pbOK->setGeometry(523, 257, 80, 20);
    // Turning off auto-default keeps Return from pressing Ok or Cancel while a control has the
    // focus.
    for (QPushButton* button : {pbCANCEL, pbOK})
        button->setAutoDefault(false);
    connect(pbOK, &QPushButton::clicked, this, &winOPTIONS::pbOK_Action);
    connect(pbCANCEL, &QPushButton::clicked, this, &winOPTIONS::pbCANCEL_Action);

    // A disabled step popup keeps its row for the next time it is enabled.
    puINC_BY->setEnabled(cbINC->isChecked());
    // The step popup follows the checkbox from then on, having taken its first state on the line
    // above.
    connect(cbINC, &QCheckBox::toggled, puINC_BY, &QComboBox::setEnabled);
}

QGroupBox* winOPTIONS::Add_Group(const QString& caption, const QRect& place)
{
    auto* group = new QGroupBox(caption, this);
    group->setGeometry(place);
    QFont font = group->font();
    font.setBold(true);
    font.setItalic(true);
    group->setFont(font);
    return group;
}

QCheckBox* winOPTIONS::Add_Check(const QString& caption, const QRect& place, bool checked)
{
    auto* box = new QCheckBox(caption, this);
    box->setGeometry(place);
    box->setChecked(checked);
    return box;
}

QLabel* winOPTIONS::Add_Caption(const QString& caption, const QRect& place)
{
    auto* label = new QLabel(caption, this);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QComboBox* winOPTIONS::Add_Popup(const QStringList& rows, const QRect& place, int* option, int step, int first,
                                 int lowest, int highest, const std::function<QString(int)>& row_of_value)
{
    auto* popup = new QComboBox(this);
    popup->setGeometry(place);
    // Row i carries the value i * step + first, so the lockdown rows hold 0, 5, 10, 15 and 20.
    for (int row = 0; row < rows.size(); ++row)
        popup->addItem(rows.at(row), row * step + first);
    int shown = popup->findData(*option);
    // A value in force that no row offers gets a row of its own, in order.
    if (shown < 0 && row_of_value && *option >= lowest && *option <= highest) {
        // For example, a stored lockdown of 7 walks past 0 and 5 and stops at index 2, so "7 min"
        // is inserted before 10; a stored 45 goes after 20.
        shown = 0;
        while (shown < popup->count() && popup->itemData(shown).toInt() < *option)
            ++shown;
        popup->insertItem(shown, row_of_value(*option), *option);
        // Wider than the rows it was drawn for, it grows to show the value whole.
        popup->resize(std::max(popup->width(), popup->sizeHint().width()), popup->height());
    }
    if (shown < 0)
        shown = std::clamp((*option - first) / step, 0, int(rows.size()) - 1);
    popup->setCurrentIndex(shown);
    // The lambda captures the entry's position in m_popups rather than the entry itself.
    const int index = int(m_popups.size());
    m_popups.append({popup, option, lowest, highest, false});
    // activated comes only from a user's pick, not from setCurrentIndex, so touched marks a real
    // choice.
    connect(popup, &QComboBox::activated, this, [this, index] { m_popups[index].touched = true; });
    return popup;
}

void winOPTIONS::Create_Stock_Group()
{
    GroupBox1 = Add_Group(QStringLiteral("Stocks/401K Options"), QRect(15, 65, 277, 130));
    cbINC = Add_Check(QStringLiteral("Auto Increment Transaction Date?"), QRect(25, 91, 249, 20),
                      modOPTIONS::optionSTOCK_INC);
    Add_Caption(QStringLiteral("by"), QRect(25, 115, 20, 20));
    // The step values 0 to 4 stand for Day through Year.
    puINC_BY = Add_Popup({QStringLiteral("Day"), QStringLiteral("Week"), QStringLiteral("Month"),
                          QStringLiteral("Quarter"), QStringLiteral("Year")},
                         QRect(57, 115, 92, 20), &modOPTIONS::optionSTOCK_BY, 1, 0, 0, 4);
    cbSHARES = Add_Check(QStringLiteral("Carry Stock Shares forward"), QRect(25, 140, 228, 20),
                         modOPTIONS::optionSTOCK_SHARES);
    cbPRICE = Add_Check(QStringLiteral("Carry Stock Price forward"), QRect(25, 165, 228, 20),
                        modOPTIONS::optionSTOCK_PRICE);
}

void winOPTIONS::Create_Name_Group()
{
    GroupBox2 = Add_Group(QStringLiteral("Contacts Name Format"), QRect(15, 197, 277, 80));
    rbNAME[0] = new QRadioButton(QStringLiteral("John Smith"), this);
    rbNAME[0]->setGeometry(25, 222, 241, 20);
    rbNAME[1] = new QRadioButton(QStringLiteral("Smith, John"), this);
    rbNAME[1]->setGeometry(25, 244, 207, 20);
    auto* group = new QButtonGroup(this);
    for (QRadioButton* button : rbNAME)
        group->addButton(button);
    // Whichever button matches the stored order is checked, and the button group keeps the two
    // exclusive.
    rbNAME[modOPTIONS::optionLASTNAME_FIRST ? 1 : 0]->setChecked(true);
}

void winOPTIONS::Create_Display_Group()
{
    GroupBox3 = Add_Group(QStringLiteral("Display Options"), QRect(308, 65, 295, 180));
    cbCONFIRM = Add_Check(QStringLiteral("Confirm before deleting records?"), QRect(321, 90, 277, 20),
                          modOPTIONS::optionCONFIRM_DELETE);
    Add_Caption(QStringLiteral("Date Format"), QRect(321, 114, 105, 20));
    // The date popup stores values 0 to 4 and the currency popup 1 to 4, each held to the range
    // passed as lowest and highest.
    puDATE = Add_Popup(Date_Rows(), QRect(438, 115, 150, 20), &modOPTIONS::optionDATEFMT, 1, 0, 0, kDateFormats - 1);
    Add_Caption(QStringLiteral("Currency Format"), QRect(321, 140, 105, 20));
    puCURRENCY = Add_Popup(Currency_Rows(), QRect(438, 140, 150, 20), &modOPTIONS::optionCURRENCY, 1, 1, 1,
                           int(kCurrencyNames.size()));
    Add_Caption(QStringLiteral("Print Quality"), QRect(321, 165, 105, 20));
    // Print quality values run from 0 to one less than the number of quality names.
    puQUALITY = Add_Popup(modREPORTS::Print_Quality_Names(), QRect(438, 165, 150, 20), &modOPTIONS::optionPrinterRez,
                          1, 0, 0, int(modREPORTS::Print_Quality_Names().size()) - 1);
    cbSELECTALL = Add_Check(QStringLiteral("Select All on Data Input"), QRect(321, 190, 277, 20),
                            modOPTIONS::optionSELECTALL);
    Add_Caption(QStringLiteral("Lockdown after"), QRect(321, 215, 105, 20));
    // The settings file may hold any idle time up to a day; the program locks
    // after it, so the popup says it.
    puLockdown = Add_Popup({QStringLiteral("Never"), QStringLiteral("5 min"), QStringLiteral("10 min"),
                            QStringLiteral("15 min"), QStringLiteral("20 min")},
                           QRect(438, 215, 80, 20), &modOPTIONS::optionLockDown, kLockdownStep, 0, 0,
                           kLongestLockdown, Minutes_Row);
}

void winOPTIONS::Canvas1_Paint(QPainter& g)
{
    // The banner covers the canvas's whole size, drawn with the gear picture at kBannerIcon
    // pixels.
    Module1::Make_Banner(g, Canvas1->width(), Canvas1->height(), QStringLiteral("Preferences"),
                         Pictures::named(QStringLiteral("icon_gear48")), kBannerIcon, QStringLiteral("*"));
}

void winOPTIONS::Store_Options()
{
    modOPTIONS::optionCONFIRM_DELETE = cbCONFIRM->isChecked();
    modOPTIONS::optionSTOCK_INC = cbINC->isChecked();
    modOPTIONS::optionSTOCK_PRICE = cbPRICE->isChecked();
    modOPTIONS::optionSTOCK_SHARES = cbSHARES->isChecked();
    modOPTIONS::optionSELECTALL = cbSELECTALL->isChecked();
    // An untouched popup keeps its stored value and is only clamped to range. A stored lockdown of
    // 45 stays 45, while a stored date format of 9 is written back as 4.
    for (const Option_Popup& p : m_popups) {
        *p.option = p.touched ? p.popup->currentData().toInt() : std::clamp(*p.option, p.lowest, p.highest);
    }
}

// The new order stands only if the user lets the stored names follow it,
// so that the names never stand in two orders at once.
bool winOPTIONS::Store_Name_Order()
{
    const bool last_name_first = rbNAME[1]->isChecked();
    if (last_name_first == modOPTIONS::optionLASTNAME_FIRST)
        return false;
    // The new order is set before the question and goes back to the old one if the user declines.
    modOPTIONS::optionLASTNAME_FIRST = last_name_first;
    if (Module1::msgConfirm(QStringLiteral("You have changed the Name Display Format"),
                            QStringLiteral("Would you like the NAME entries to be reformatted?")))
        return true;
    modOPTIONS::optionLASTNAME_FIRST = !last_name_first;
    return false;
}

void winOPTIONS::pbOK_Action()
{
    Store_Options();
    // Fix_Contact_Names runs after the new order is stored, so the rewrite follows it.
    if (Store_Name_Order())
        modTOOLS::Fix_Contact_Names(m_host);
    // The lockdown is reset after Store_Options, so any new idle time is already in modOPTIONS.
    m_host.Reset_Lockdown();
    done(QDialog::Accepted);
}

void winOPTIONS::pbCANCEL_Action()
{
    done(QDialog::Rejected);
}

namespace ConfigDialogs {

void Show_Preferences(Page_Host& host)
{
    // exec blocks until Ok or Cancel closes the dialog.
    winOPTIONS::instance(host)->exec();
}

} // namespace ConfigDialogs

/*
 * Builds the report chooser sheet: six rows of a radio button and a picture, a label-stock popup,
 * and Ok and Cancel buttons. Event_Open runs once from the constructor. It reads the report kind
 * from Module1::Report_ID, then shows, renames and dims rows for that kind, and Restack packs the
 * shown rows upward before the sheet is sized around them. The same global carries the answer
 * back: Event_Open resets it to kNoChoice, Ok writes the checked row's code, and Cancel writes
 * kNoChoice again. The popup reads and writes modOPTIONS::optionAVERY as a stock number.
 */
#include "reports/printing/winREPORT_TYPE.h"

#include "fields/controls/PageHost.h"
#include "fields/run_state.h"
#include "reports/printing/print_command.h"
#include "shell/core/InterfacePictures.h"
#include "shell/core/modOPTIONS.h"

#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace {

constexpr int kFirstTop = 27;
constexpr int kRowStep = 36;
constexpr int kIconLeft = 10;
constexpr int kRadioLeft = 47;
constexpr QSize kRadioSize{250, 25};
constexpr QSize kIconSize{32, 32};
constexpr QSize kButtonSize{80, 20};
constexpr int kRowMailingLabels = 3;
constexpr int kRowTrendChart = 4;
constexpr int kRowPieChart = 5;

// Captions by row index; Event_Open always rewrites row 2 and, for some kinds, rows 0 and 4.
const char* const kDesignCaptions[winREPORT_TYPE::kRows] = {
    "Selected Record Only", "Detail Report", "Summary of all Accounts", "Mailing Labels", "Trend Chart", "Pie Chart",
};

// The label stocks, first row for 5160; stocks sold under other numbers
// print on the same sheets.
const char* const kLabelStocks[] = {
    "Avery 5160 compatible [3x10]",
    "Avery 5161 compatible [2x10]",
    "Avery 5162 compatible [2x7]",
};
constexpr int kFirstStock = 5160;
// Within each family the first stock number maps to row 0 of kLabelStocks and the next two to rows
// 1 and 2.
constexpr int kStockFamilies[] = {5160, 8160, 18160};

// Maps the saved option to a popup row. For example, "8161" gives 8161 - 8160 = 1, which is row 1.
// "5170" is 10 past 5160, beyond the three rows, and below the other families, so it falls to 0,
// as do text that is not a number and any stock below 5160.
int Label_Stock_Row(const QString& option)
{
    bool number = false;
    const int stock = option.trimmed().toInt(&number);
    if (number) {
        for (const int family : kStockFamilies) {
            if (stock >= family && stock - family < int(std::size(kLabelStocks)))
                return stock - family;
        }
    }
    return 0;
}

// A row's picture, drawn at its own size from the corner; it follows the
// enabled state that the row gives it.
class Report_Icon : public QWidget
{
public:
    Report_Icon(std::function<QString()> picture, QWidget* parent)
        : QWidget(parent)
        , m_picture(std::move(picture))
    {
    }

protected:
    // The picture is named anew at each paint, so its enabled or dimmed form follows the row's
    // current state.
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        g.drawImage(0, 0, Pictures::named(m_picture()));
    }
    void changeEvent(QEvent* event) override
    {
        // Repaints on an enable change, because the picture name depends on isEnabled.
        if (event->type() == QEvent::EnabledChange)
            update();
        QWidget::changeEvent(event);
    }

private:
    std::function<QString()> m_picture;
};

QPushButton* Make_Button(const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->resize(kButtonSize);
    // Return presses neither button.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

winREPORT_TYPE::winREPORT_TYPE(Page_Host& host)
    : QDialog(host.Host_Window(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_host(host)
    , m_selected(modREPORTS::Selected_Record(host))
    , m_medical(modREPORTS::Report_Kind(Module1::current_table) == modREPORTS::kMedicalKind)
{
    setObjectName(QStringLiteral("winREPORT_TYPE"));
    setWindowModality(Qt::WindowModal);
    QFont arial = font();
    arial.setFamily(QStringLiteral("Arial"));
    for (int row = 0; row < kRows; ++row) {
        QRadioButton* radio = new QRadioButton(QString::fromLatin1(kDesignCaptions[row]), this);
        radio->setFont(arial);
        radio->setGeometry(QRect(QPoint(kRadioLeft, kFirstTop + kRowStep * row + 1), kRadioSize));
        connect(radio, &QRadioButton::clicked, radio, [radio] { radio->setFocus(); });
        rbRPT_Type[size_t(row)] = radio;
        // The closure captures this and the row, so Icon_Picture is asked at paint time rather
        // than once here.
        QWidget* canvas = new Report_Icon([this, row] { return Icon_Picture(row); }, this);
        canvas->setGeometry(QRect(QPoint(kIconLeft, kFirstTop + kRowStep * row), kIconSize));
        icon[size_t(row)] = canvas;
    }
    puAVERY = new QComboBox(this);
    for (const char* stock : kLabelStocks)
        puAVERY->addItem(QString::fromLatin1(stock));
    // Only the horizontal place is final; Event_Open moves the popup below the rows and shows it
    // only while the labels row is shown.
    puAVERY->setGeometry(kRadioLeft, 0, 244, 20);
    puAVERY->installEventFilter(this);
    pbOK = Make_Button(QStringLiteral("Ok"), this);
    pbCANCEL = Make_Button(QStringLiteral("Cancel"), this);
    connect(pbOK, &QPushButton::clicked, this, &winREPORT_TYPE::pbOK_Action);
    connect(pbCANCEL, &QPushButton::clicked, this, &winREPORT_TYPE::pbCANCEL_Action);

    // Event_Open reads Module1::Report_ID as the report kind, so that global must hold the kind
    // when the sheet is built.
    Event_Open();
    // Connected once the popup shows the option: only the user's change
    // writes it.
    connect(puAVERY, &QComboBox::currentIndexChanged, this, &winREPORT_TYPE::puAVERY_Change);
}

QString winREPORT_TYPE::Icon_Picture(int row) const
{
    static const char* const enabled[kRows] = {"pic_single", "pic_report", "pic_single",
                                               "icon_mail", "small_line_graph", "small_pie_chart"};
    static const char* const disabled[kRows] = {"pic_single_x", "pic_report_x", "pic_single_x",
                                                "icon_mail", "small_line_graph", "small_pie_chart"};
    // Reads the canvas's own enabled state, which Restack copies from the row's radio.
    const bool on = icon[size_t(row)]->isEnabled();
    // For medical categories, row 2 is the wallet card and takes its own picture pair.
    if (row == 2 && m_medical)
        return on ? QStringLiteral("pic_ice") : QStringLiteral("pic_ice_x");
    return QString::fromLatin1(on ? enabled[row] : disabled[row]);
}

void winREPORT_TYPE::Show_Row(int row, bool shown)
{
    // Hiding also disables, so a hidden row can never be the one found checked or offered.
    for (QWidget* control : {static_cast<QWidget*>(rbRPT_Type[size_t(row)]), icon[size_t(row)]}) {
        control->setVisible(shown);
        control->setEnabled(shown);
    }
}

void winREPORT_TYPE::Event_Open()
{
    const int kind = Module1::Report_ID;
    m_host.Set_Title(QStringLiteral("Print Report for '") + Module1::current_title + QStringLiteral("'"));
    // Starts with rows 0 to 3 shown and both charts hidden, then hides row 3 as well; each kind
    // below adds back what it offers.
    for (int row = 0; row < kRows; ++row)
        Show_Row(row, row < kRowTrendChart);
    puAVERY->hide();
    rbRPT_Type[2]->setText(QStringLiteral("Summary of All Accounts"));
    Show_Row(kRowMailingLabels, false);

    switch (kind) {
    case modREPORTS::kStockKind:
        Show_Row(0, false);
        Show_Row(kRowTrendChart, true);
        Show_Row(kRowPieChart, true);
        // When the host's current page is 2, a stock category offers only the detail row and the
        // single trend chart; on other pages the trend chart covers all accounts.
        if (m_host.Current_Page() == 2) {
            Show_Row(2, false);
            Show_Row(kRowPieChart, false);
            rbRPT_Type[kRowTrendChart]->setText(QStringLiteral("Trend Chart - Single"));
            // Module1::Dialog_Setup gets the account to chart, or -1 when there is none.
            Module1::Dialog_Setup = m_selected.value_or(-1);
            // A new account has nothing to chart yet.
            if (!m_selected)
                rbRPT_Type[kRowTrendChart]->setEnabled(false);
        } else {
            if (!m_selected)
                Show_Row(1, false);
            rbRPT_Type[kRowTrendChart]->setText(QStringLiteral("Trend Chart - All"));
            Module1::Dialog_Setup = -1;
        }
        break;
    case modREPORTS::kGeneralKind:
        Show_Row(2, false);
        break;
    case modREPORTS::kInventoryKind:
        rbRPT_Type[2]->setText(QStringLiteral("Item Detail Report"));
        break;
    case modREPORTS::kMedicalKind:
        Show_Row(1, false);
        rbRPT_Type[0]->setText(QStringLiteral("Information Form"));
        rbRPT_Type[2]->setText(QStringLiteral("Wallet Card"));
        break;
    case modREPORTS::kContactsKind:
        Show_Row(2, false);
        // Labels are offered only while the current list holds something.
        Show_Row(kRowMailingLabels, !Module1::Current_List().isEmpty());
        break;
    default:
        break;
    }
    if (!m_selected)
        rbRPT_Type[0]->setEnabled(false);
    // A report that does not exist yet is offered dimmed, never as a row
    // that prints nothing.
    const int single = m_selected.value_or(0);
    for (int row = 0; row < kRows; ++row) {
        // Each row's choice code, matching what Ok writes: row 0 gives the record id, and row r
        // gives -(r + 1), so row 3 gives -4. Without a record, row 0 is probed with id 0.
        const int choice = row == 0 ? single : -(row + 1);
        if (!modREPORTS::Can_Run(modREPORTS::Report_For(Module1::current_table, choice, single)))
            rbRPT_Type[size_t(row)]->setEnabled(false);
    }

    // y is the top below the last shown row: with rows 0 to 2 shown it is 27 + 3 × 36 = 135.
    int y = Restack();
    bool offered = false;
    // The first row that is both shown and enabled starts checked.
    for (QRadioButton* radio : rbRPT_Type) {
        if (!radio->isHidden() && radio->isEnabled()) {
            radio->setChecked(true);
            offered = true;
            break;
        }
    }
    // With every row dimmed there is nothing to accept.
    pbOK->setEnabled(offered);
    // The kind has been read; from here on the global holds the answer, which stays kNoChoice
    // until Ok is pressed.
    Module1::Report_ID = modREPORTS::kNoChoice;
    if (!rbRPT_Type[kRowMailingLabels]->isHidden()) {
        puAVERY->move(kRadioLeft, y + 4);
        // The change signal is not connected yet, so showing the saved stock writes nothing back
        // to the option.
        puAVERY->setCurrentIndex(Label_Stock_Row(modOPTIONS::optionAVERY));
        puAVERY->show();
        y += kRowStep;
    }
    // Ok sits 10 pixels from the right edge and Cancel 92 pixels left of it. With y = 135 both
    // stand at 149 and the sheet is 183 high.
    pbOK->move(kWidth - pbOK->width() - 10, y + 14);
    pbCANCEL->move(pbOK->x() - 92, y + 14);
    setFixedSize(kWidth, y + 48);
}

// The shown rows one under the other from the top, in row order; answers
// the top that a next row would have.
int winREPORT_TYPE::Restack()
{
    int y = kFirstTop;
    for (int row = 0; row < kRows; ++row) {
        QRadioButton* radio = rbRPT_Type[size_t(row)];
        if (radio->isHidden())
            continue;
        QWidget* canvas = icon[size_t(row)];
        // Only the vertical place changes; x comes from row 0, which keeps its constructor
        // position.
        canvas->move(icon[0]->x(), y);
        canvas->setEnabled(radio->isEnabled());
        canvas->show();
        radio->move(rbRPT_Type[0]->x(), y + 1);
        y += kRowStep;
    }
    return y;
}

bool winREPORT_TYPE::eventFilter(QObject* watched, QEvent* event)
{
    // A press on the label stock chooses the labels; the popup opens as usual.
    if (watched == puAVERY && event->type() == QEvent::MouseButtonPress)
        rbRPT_Type[kRowMailingLabels]->setChecked(true);
    // The press is passed on, so the popup still opens.
    return QDialog::eventFilter(watched, event);
}

void winREPORT_TYPE::puAVERY_Change(int row)
{
    // A row of -1, from an emptied popup, leaves the option alone. Other rows store a number from
    // the 5160 family, so a saved 8161 becomes 5161 after the user changes the row.
    if (row >= 0)
        modOPTIONS::optionAVERY = QString::number(kFirstStock + row);
}

void winREPORT_TYPE::pbOK_Action()
{
    for (int row = 0; row < kRows; ++row) {
        if (!rbRPT_Type[size_t(row)]->isChecked())
            continue;
        // Row 0 without a record gives kNoChoice, the same answer as a cancel.
        Module1::Report_ID = row == 0 ? m_selected.value_or(modREPORTS::kNoChoice) : -(row + 1);
        break;
    }
    done(QDialog::Accepted);
}

void winREPORT_TYPE::pbCANCEL_Action()
{
    Module1::Report_ID = modREPORTS::kNoChoice;
    done(QDialog::Rejected);
}

void winREPORT_TYPE::done(int result)
{
    m_host.Set_Title(QString());
    QDialog::done(result);
}

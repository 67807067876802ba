/*
 * Builds a window-modal sheet of ten rows over the main window, each row a label field beside a
 * data-type popup, for the custom fields of the table named by Module1::configure_table. The
 * constructor lays out the rows, wires the buttons and sets the tab order, then calls Event_Open.
 * Event_Open empties every row, reads the stored fields and fills the rows from them. Done gathers
 * all rows and writes them, Reset restores the stored fields, and either one closes the sheet only
 * when its write succeeds. Install_User_Fields_Dialog hooks the configuration page's button to
 * open the sheet.
 */
#include "configdialogs/winUSERFIELDS.h"

#include "fields/controls/control_making.h"
#include "fields/run_state.h"
#include "navigation/ConfigurationPage.h"
#include "store/user_fields.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace MainWindowControls;

namespace {

// Row i sits at y = 38 + 35 * i, so the tenth row (i = 9) starts at 353 and ends at 379.
constexpr int kTextSize = 16;
constexpr int kFirstRowY = 38;
constexpr int kRowPitch = 35;
constexpr int kRowHeight = 26;
constexpr int kNumberX = 8;
constexpr int kNumberWidth = 30;
constexpr int kLabelX = 44;
constexpr int kTypeX = 247;
constexpr int kColumnWidth = 195;

QLabel* headerLabel(QWidget* parent, const QString& text, const QRect& place, Qt::Alignment alignment)
{
    QLabel* label = Make_Label(parent, text, kTextSize, alignment);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    label->setGeometry(place);
    return label;
}

// With neither default nor auto-default set, Return in a label field presses none of the buttons.
QPushButton* button(QWidget* parent, const QString& caption, const QRect& place)
{
    auto* push = new QPushButton(caption, parent);
    push->setGeometry(place);
    push->setAutoDefault(false);
    push->setDefault(false);
    return push;
}

} // namespace

winUSERFIELDS::winUSERFIELDS(QWidget* main_window)
    : QDialog(main_window, Qt::Sheet | Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_table(Module1::configure_table)
{
    setObjectName(QStringLiteral("winUSERFIELDS"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(450, 491);

    Label1 = headerLabel(this, QStringLiteral("#"), QRect(kNumberX, 8, kNumberWidth, 24), Qt::AlignCenter);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label2 = headerLabel(this, QStringLiteral("New Label"), QRect(kLabelX, 8, kColumnWidth, 24), Qt::AlignLeft);
    Set_Italic(*Label2);
    Label3 = headerLabel(this, QStringLiteral("New Data Type"), QRect(kTypeX, 8, kColumnWidth, 24), Qt::AlignLeft);
    Set_Italic(*Label3);

    for (int i = 0; i < kRows; ++i) {
        const int y = kFirstRowY + i * kRowPitch;
        lblFIELD[i] = Make_Label(this, QString::number(i + 1), kTextSize, Qt::AlignRight | Qt::AlignVCenter);
        lblFIELD[i]->setGeometry(kNumberX, y, kNumberWidth, kRowHeight);
        txtFIELD[i] = Make_Text_Field(this, kTextSize);
        txtFIELD[i]->setGeometry(kLabelX, y, kColumnWidth, kRowHeight);
        puFIELD[i] = new QComboBox(this);
        Set_Text_Size(*puFIELD[i], kTextSize);
        puFIELD[i]->setGeometry(kTypeX, y, kColumnWidth, kRowHeight);
        for (const modDATABASE::User_Field_Type& type : modDATABASE::kUserFieldTypes)
            puFIELD[i]->addItem(QString::fromLatin1(type.text));
        // No type shows until Event_Open fills the row, and a row left at -1 is written with -1 on
        // Done.
        puFIELD[i]->setCurrentIndex(-1);
        connect(txtFIELD[i], &QLineEdit::textChanged, this, [this, i] { txtFIELD_TextChange(i); });
    }

    // Just below the tenth row: 38 + 10 * 35 = 388.
    const int below = kFirstRowY + kRows * kRowPitch;
    Separator1 = new QFrame(this);
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    Separator1->setGeometry(8, below, 434, 4);
    Label4 = new QLabel(QStringLiteral("Be careful when changing DataTypes, As certain changes might cause unexpected results"),
                        this);
    Set_Text_Size(*Label4, kTextSize);
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setGeometry(8, below + 8, 434, 44);

    // The buttons at y 461, 20 high, end at 481 inside the 491-high sheet.
    pbReset = button(this, QStringLiteral("Reset"), QRect(10, 461, 80, 20));
    pbCANCEL = button(this, QStringLiteral("Cancel"), QRect(270, 461, 80, 20));
    pbDONE = button(this, QStringLiteral("Done"), QRect(360, 461, 80, 20));
    connect(pbDONE, &QPushButton::clicked, this, &winUSERFIELDS::pbDONE_Action);
    connect(pbReset, &QPushButton::clicked, this, &winUSERFIELDS::pbReset_Action);
    connect(pbCANCEL, &QPushButton::clicked, this, &winUSERFIELDS::pbCANCEL_Action);

    // Tab runs through each row's label and then its type, then Done, Cancel and Reset. The check
    // skips the first step, which would link txtFIELD[0] to itself.
    QWidget* previous = txtFIELD[0];
    for (int i = 0; i < kRows; ++i) {
        for (QWidget* next : {static_cast<QWidget*>(txtFIELD[i]), static_cast<QWidget*>(puFIELD[i])}) {
            if (next != previous)
                setTabOrder(previous, next);
            previous = next;
        }
    }
    setTabOrder(previous, pbDONE);
    setTabOrder(pbDONE, pbCANCEL);
    setTabOrder(pbCANCEL, pbReset);

    Event_Open();
}

void winUSERFIELDS::Event_Open()
{
    // Clearing a field that is already empty emits no textChanged, so the loop below disables each
    // popup explicitly.
    for (QLineEdit* field : txtFIELD)
        field->clear();
    for (int i = 0; i < kRows; ++i)
        txtFIELD_TextChange(i);
    setWindowTitle(QStringLiteral("Custom User Fields for '") + Module1::configure_title + QLatin1Char('\''));
    // Fields that could not be read show empty; Done would write every one
    // of them out of use.
    modDATABASE::User_Fields fields;
    // On a failed read the rows stay empty with Done disabled, while Reset stays usable.
    const bool read = modDATABASE::Read_User_Fields(m_table, fields);
    pbDONE->setEnabled(read);
    if (!read)
        return;
    for (int i = 0; i < kRows; ++i) {
        // setText fires textChanged, which enables the popup for any non-blank label before its
        // row is selected.
        txtFIELD[i]->setText(fields[i].label);
        puFIELD[i]->setCurrentIndex(fields[i].type_row);
    }
}

void winUSERFIELDS::txtFIELD_TextChange(int row)
{
    // A label of only blanks disables its popup, but that popup's row is still written by Done.
    puFIELD[row]->setEnabled(!txtFIELD[row]->text().trimmed().isEmpty());
}

void winUSERFIELDS::pbDONE_Action()
{
    modDATABASE::User_Fields fields;
    for (int i = 0; i < kRows; ++i)
        fields[i] = {txtFIELD[i]->text(), puFIELD[i]->currentIndex()};
    if (modDATABASE::Write_User_Fields(m_table, fields))
        accept();
}

void winUSERFIELDS::pbReset_Action()
{
    if (modDATABASE::Reset_User_Fields(m_table))
        accept();
}

void winUSERFIELDS::pbCANCEL_Action()
{
    // Calls done directly, because reject is overridden to do nothing.
    done(QDialog::Rejected);
}

namespace ConfigDialogs {

void Edit_User_Fields(QWidget* main_window)
{
    // exec blocks until one of the buttons closes the sheet.
    One_Window<winUSERFIELDS>(main_window)->exec();
}

void Install_User_Fields_Dialog(QWidget* main_window)
{
    // The QPointer becomes null once the main window is destroyed, so a later press of the button
    // does nothing.
    ConfigurationPage::User_Fields_Dialog().Install([window = QPointer<QWidget>(main_window)] {
        if (window)
            Edit_User_Fields(window);
    });
}

} // namespace ConfigDialogs

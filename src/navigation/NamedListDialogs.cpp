/*
 * Builds two small modal dialogs around named lists. winLIST lets the user pick an existing list
 * name, and winGETNAME asks for a new name. Each dialog is made through One_Window and run with
 * exec, then writes its result into a QString owned by the static caller, which returns it after
 * the dialog closes. Both share a banner that is painted from the current list's title and icon in
 * the database. Their buttons never act as the default. A key handler swallows Return, Enter and
 * Escape, so only the buttons close either dialog.
 */
#include "navigation/NamedListDialogs.h"

#include "fields/banner.h"
#include "fields/category_icons.h"
#include "fields/controls/Canvas.h"
#include "fields/controls/control_making.h"
#include "fields/controls/PageHost.h"
#include "fields/run_state.h"
#include "store/modDATABASE.h"
#include "store/named_lists.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr int kBannerHeight = 60;
constexpr int kBannerIcon = 48;
constexpr int kRowHeight = 25;
const QColor kEvenRow(236, 242, 254);
const QColor kOddRow(254, 254, 254);

bool Is_Return_Or_Escape(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Escape || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

QPushButton* Button(QWidget* parent, const QString& text, const QRect& place)
{
    auto* button = new QPushButton(text, parent);
    button->setGeometry(place);
    // Neither auto-default nor default, so Return never presses a button by itself.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

Canvas* Banner(QWidget* parent, int width)
{
    auto* canvas = new Canvas(parent);
    canvas->setObjectName(QStringLiteral("Canvas1"));
    canvas->setGeometry(0, 0, width, kBannerHeight);
    QObject::connect(canvas, &Canvas::Paint, canvas,
                     [canvas](QPainter& g) { NamedListDialogs::Paint_Banner(g, *canvas); });
    return canvas;
}

} // namespace

namespace NamedListDialogs {

void Paint_Banner(QPainter& g, const QWidget& canvas)
{
    Module1::Make_Banner(g, canvas.width(), canvas.height(), modDATABASE::get_list_title(),
                         modDATABASE::get_list_icon(), kBannerIcon, QStringLiteral("*"));
}

} // namespace NamedListDialogs

// ---------------------------------------------------------------- winLIST

QString winLIST::Choose(Page_Host& host)
{
    // chosen stays empty unless Ok is pressed with a row selected, and Cancel clears it.
    QString chosen;
    // exec blocks until the dialog closes, so chosen holds the result by the time it is returned.
    One_Window<winLIST>(host, chosen)->exec();
    return chosen;
}

winLIST::winLIST(Page_Host& host, QString& answer)
    : QDialog(host.Host_Window(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_answer(answer)
{
    setObjectName(QStringLiteral("winLIST"));
    setWindowTitle(QStringLiteral("Select Mailing List"));
    setModal(true);
    setFixedSize(418, 365);
    // Centred on the primary screen's available area. Without a screen the default position
    // stands.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Canvas1 = Banner(this, width());
    Listbox1 = new QListWidget(this);
    Listbox1->setObjectName(QStringLiteral("Listbox1"));
    Listbox1->setGeometry(10, 65, 398, 248);
    Listbox1->setSelectionMode(QAbstractItemView::SingleSelection);
    Listbox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Sizes in pixels, as the dialog's geometry is.
    MainWindowControls::Set_Text_Size(*Listbox1, 16);
    pbCANCEL = Button(this, QStringLiteral("Cancel"), QRect(236, 325, 80, 20));
    pbOK = Button(this, QStringLiteral("Ok"), QRect(328, 325, 80, 20));
    // Ok starts disabled and then follows the selection through Listbox1_Change.
    pbOK->setEnabled(false);

    connect(Listbox1, &QListWidget::itemSelectionChanged, this, &winLIST::Listbox1_Change);
    connect(pbOK, &QPushButton::clicked, this, &winLIST::pbOK_Action);
    connect(pbCANCEL, &QPushButton::clicked, this, &winLIST::pbCANCEL_Action);
    // Listbox1_Open runs last because it calls Listbox1_Change, which needs pbOK to exist.
    Listbox1_Open();
}

void winLIST::keyPressEvent(QKeyEvent* event)
{
    if (Is_Return_Or_Escape(*event))
        return;
    QDialog::keyPressEvent(event);
}

void winLIST::Listbox1_Open()
{
    int select = -1;
    QStringList names;
    // The names come from the table of the current kind of list.
    modDATABASE::Read_List_Names(modDATABASE::get_list_table(), names);
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(name, Listbox1);
        // Every other row tinted, the first one included.
        item->setBackground(Listbox1->count() % 2 == 1 ? kEvenRow : kOddRow);
        item->setSizeHint(QSize(0, kRowHeight));
        // The first name that matches the current list, ignoring case, is selected. A later
        // duplicate is not.
        if (select < 0 && name.compare(Module1::Current_List(), Qt::CaseInsensitive) == 0)
            select = Listbox1->count() - 1;
    }
    if (select >= 0)
        Listbox1->setCurrentRow(select);
    // Called directly as well: with no match no selection signal fires, and Ok must still be set
    // from the empty selection.
    Listbox1_Change();
}

void winLIST::Listbox1_Change()
{
    pbOK->setEnabled(!Listbox1->selectedItems().isEmpty());
}

void winLIST::pbOK_Action()
{
    const QList<QListWidgetItem*> chosen = Listbox1->selectedItems();
    if (chosen.isEmpty())
        return;
    // The list allows a single selection, so the first selected item is the answer.
    m_answer = chosen.first()->text();
    close();
}

void winLIST::pbCANCEL_Action()
{
    m_answer.clear();
    close();
}

// ---------------------------------------------------------------- winGETNAME

QString winGETNAME::Ask(Page_Host& host, const QString& kind)
{
    QString name;
    One_Window<winGETNAME>(host, kind, name)->exec();
    return name;
}

winGETNAME::winGETNAME(Page_Host& host, const QString& kind, QString& answer)
    : QDialog(host.Host_Window(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_answer(answer)
{
    setObjectName(QStringLiteral("winGETNAME"));
    setWindowTitle(QStringLiteral("New Mailing List Name"));
    setModal(true);
    setFixedSize(334, 163);

    Canvas1 = Banner(this, width());
    // kind is appended as given, after the space already in the text.
    Label1 = new QLabel(QStringLiteral("Enter a name for a new ") + kind, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(27, 64, 295, 20);
    QFont bold = Label1->font();
    bold.setBold(true);
    bold.setPixelSize(14);
    Label1->setFont(bold);
    inp = new QLineEdit(this);
    inp->setObjectName(QStringLiteral("inp"));
    inp->setGeometry(20, 89, 302, 22);
    pb[0] = Button(this, QStringLiteral("Cancel"), QRect(150, 123, 80, 20));
    pb[1] = Button(this, QStringLiteral("Ok"), QRect(242, 123, 80, 20));
    // Index 0 is Cancel and index 1 is Ok. Each button passes its index to pb_Action.
    for (int index : {0, 1})
        connect(pb[index], &QPushButton::clicked, this, [this, index] { pb_Action(index); });
}

void winGETNAME::keyPressEvent(QKeyEvent* event)
{
    if (Is_Return_Or_Escape(*event))
        return;
    QDialog::keyPressEvent(event);
}

void winGETNAME::pb_Action(int index)
{
    // Ok stores the typed name trimmed and in capitals, so " sales " becomes "SALES". Cancel
    // stores an empty string, and Ok with only spaces typed gives an empty answer too.
    m_answer = index == 1 ? inp->text().trimmed().toUpper() : QString();
    close();
}

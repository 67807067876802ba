#include "recordscreen/EntryPageControls.h"

#include "fields/controls/ControlSet.h"
#include "fields/controls/myTextArea.h"
#include "fields/controls/myTextField.h"
#include "fields/controls/PageHost.h"
#include "fields/field_types.h"
#include "fields/run_state.h"
#include "recordscreen/EntryPageDialogs.h"
#include "recordscreen/RecordEntryPage.h"
#include "shell/core/InterfacePictures.h"
#include "shell/core/modOPTIONS.h"
#include "store/SQLiteDatabase.h"
#include "store/modDATABASE.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QTextCursor>
#include <QToolButton>
#include <functional>

const QString EntryPageControls::kCheckPassword = QStringLiteral("Check Password");
const QString EntryPageControls::kLocations = QStringLiteral("Locations");
const QString EntryPageControls::kTextColour = QStringLiteral("Text Color");

namespace {

constexpr int kEntryControlHeight = 24;
const QColor kStampColour(0, 0, 255);
const QString kCheckPasswordItem = QStringLiteral("CheckPassword");
const QString kLocationItem = QStringLiteral("Location");

// The locations of the home inventory and of the computers, without blanks
// or duplicates, in the database's own order (capitals first).
const QString kLocationQuery = QStringLiteral(
    "SELECT distinct location   FROM (SELECT distinct location   FROM INVENTORY UNION SELECT distinct location   "
    "FROM HARDWARE) WHERE TRIM(location)<>''  ORDER BY LOCATION");

// The Edit menu items that the text menus copy, with their pictures and
// the command each runs on the control that opened the menu.
struct Edit_Item
{
    const char* code_name;
    const char* picture;   // none for Select All
    const char* command;
};
const Edit_Item kEditItems[] = {
    {"EditCut", "menu_cut", "cut"},
    {"EditCopy", "menu_copy", "copy"},
    {"EditPaste", "menu_paste", "paste"},
};
const Edit_Item kSelectAll = {"EditSelectAll", nullptr, "selectAll"};

QIcon Menu_Icon(const char* picture)
{
    return QIcon(QPixmap::fromImage(Pictures::named(QString::fromLatin1(picture))));
}

// A copy of the Edit menu's item (caption, name, shortcut) that runs the
// same command on target, whichever control has the focus.
void Add_Edit_Copy(Page_Host& host, QMenu& menu, QWidget& target, const Edit_Item& edit)
{
    const QAction* original = host.Menu_Item(QString::fromLatin1(edit.code_name));
    QAction* item = menu.addAction(original->text());
    item->setObjectName(original->objectName());
    item->setShortcut(original->shortcut());
    if (edit.picture)
        item->setIcon(Menu_Icon(edit.picture));
    QObject::connect(item, &QAction::triggered, &target,
                     [&target, command = edit.command] { QMetaObject::invokeMethod(&target, command); });
}

void Add_Edit_Items(Page_Host* host, QMenu& menu, QWidget& target)
{
    if (!host)
        return;
    for (const Edit_Item& edit : kEditItems)
        Add_Edit_Copy(*host, menu, target, edit);
    menu.addSeparator();
    Add_Edit_Copy(*host, menu, target, kSelectAll);
}

// A menu caption shows an ampersand as itself, not as an access key.
QString Plain_Caption(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// Whether every character of the selection has the style.
bool Whole_Selection(const QTextCursor& selection, const std::function<bool(const QTextCharFormat&)>& has)
{
    QTextCursor probe(selection.document());
    for (int position = selection.selectionStart() + 1; position <= selection.selectionEnd(); ++position) {
        probe.setPosition(position);
        if (!has(probe.charFormat()))
            return false;
    }
    return true;
}

} // namespace

EntryPageControls::EntryPageControls(RecordEntryPage& page, const ControlSet& controls)
    : QObject(&page)
    , m_page(page)
    , m_controls(controls)
{
    for (int index = 0; index < RecordEntryPage::kLabels; ++index)
        inp_LABEL_Open(index);
    for (int index = 0; index < RecordEntryPage::kPopups; ++index)
        connect(m_controls.Get<QComboBox>(QStringLiteral("inp_PU"), index), &QComboBox::currentIndexChanged, this,
                [this, index] { inp_PU_Change(index); });
    Connect_Text_Fields();
    Connect_Notes();
    Connect_Buttons();
}

void EntryPageControls::Connect_Text_Fields()
{
    for (int index = 0; index < RecordEntryPage::kTextFields; ++index) {
        auto* field = m_controls.Get<myTextField>(QStringLiteral("inp_TEXT"), index);
        connect(field, &myTextField::myTextChange, this, [this, index] { inp_TEXT_myTextChange(index); });
        connect(field, &myTextField::KeyDown_Event, this, &EntryPageControls::inp_TEXT_KeyDown_Event);
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(field, &QWidget::customContextMenuRequested, this,
                [this, field, index](const QPoint& at) { Show_Menu(*field, field->mapToGlobal(at), index, false); });
    }
}

void EntryPageControls::Connect_Notes()
{
    for (int index = 0; index < RecordEntryPage::kNotes; ++index) {
        auto* notes = m_controls.Get<myTextArea>(QStringLiteral("inp_NOTES"), index);
        notes->setContextMenuPolicy(Qt::CustomContextMenu);
        // A scrolling area names the point in its viewport.
        connect(notes, &QWidget::customContextMenuRequested, this, [this, notes, index](const QPoint& at) {
            Show_Menu(*notes, notes->viewport()->mapToGlobal(at), index, true);
        });
    }
}

void EntryPageControls::Connect_Buttons()
{
    for (int index = 0; index < RecordEntryPage::kNoteTools; ++index)
        connect(m_controls.Get<QToolButton>(QStringLiteral("btn_note"), index), &QToolButton::clicked, this,
                [this, index] { btn_note_Action(index); });
    for (int index = 0; index < RecordEntryPage::kFieldButtons; ++index)
        connect(m_controls.Get<QToolButton>(QStringLiteral("inp_ICON_BTN"), index), &QToolButton::clicked, this,
                [this, index] { inp_ICON_BTN_Action(index); });
}

// ---------------------------------------------------------------- fonts

void EntryPageControls::inp_LABEL_Open(int index)
{
    auto* label = m_controls.Get<QLabel>(QStringLiteral("inp_LABEL"), index);
    QFont font = label->font();
    font.setFamilies({Module1::Get_Default_TextFont()});
    font.setBold(Module1::Get_Default_TextBold());
    label->setFont(font);
}

void EntryPageControls::Set_Font()
{
    QFont font(modOPTIONS::optionFONTInput);
    font.setPixelSize(modOPTIONS::optionFONTInputSize);
    for (int index = 0; index < RecordEntryPage::kLabels; ++index)
        m_controls.Get<QWidget>(QStringLiteral("inp_LABEL"), index)->setFont(font);
    for (int index = 0; index < RecordEntryPage::kNotes; ++index)
        m_controls.Get<QWidget>(QStringLiteral("inp_NOTES"), index)->setFont(font);
    for (int index = 0; index < RecordEntryPage::kTextFields; ++index) {
        auto* field = m_controls.Get<QWidget>(QStringLiteral("inp_TEXT"), index);
        // A field takes the default font when it opens: it opens first, so
        // that the input font stays.
        field->ensurePolished();
        field->setFont(font);
        field->resize(field->width(), kEntryControlHeight);
    }
    for (int index = 0; index < RecordEntryPage::kPopups; ++index) {
        auto* popup = m_controls.Get<QWidget>(QStringLiteral("inp_PU"), index);
        popup->setFont(font);
        popup->resize(popup->width(), kEntryControlHeight);
    }
    m_controls.Get<QWidget>(QStringLiteral("inp_LISTBOX"))->setFont(font);
}

// ---------------------------------------------------------------- popups, fields and keys

// There is no mark per popup: the save writes every shown popup.
void EntryPageControls::inp_PU_Change(int)
{
    Module1::Set_Record_Changed(true);
}

void EntryPageControls::inp_TEXT_myTextChange(int index)
{
    const auto* field = m_controls.Get<myTextField>(QStringLiteral("inp_TEXT"), index);
    switch (field->field_type) {
    case FieldType::Email:
    case FieldType::WebLink: m_page.Update_Address_Buttons(); break;
    case FieldType::Password:
        m_controls.Get<QWidget>(QStringLiteral("inp_ICON_BTN"), 3)->setEnabled(!field->text().isEmpty());
        break;
    default: break;
    }
}

// The window's answer is not wanted: the field goes on to handle the key.
void EntryPageControls::inp_TEXT_KeyDown_Event(const QString& key)
{
    Page_Host* main = m_page.Host();
    if (!main)
        return;
    const bool command_held = QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
    main->Handle_Key(key, command_held);
}

// ---------------------------------------------------------------- context menus

void EntryPageControls::Show_Menu(QWidget& control, const QPoint& at, int index, bool notes)
{
    QMenu menu(&control);
    if (notes)
        inp_NOTES_ConstructContextualMenu(index, menu);
    else
        inp_TEXT_ConstructContextualMenu(index, menu);
    const QAction* chosen = EntryPageDialogs::Context_Menu()(menu, at);
    // The edit items have run their commands; only the field's own items remain.
    if (chosen && !notes)
        inp_TEXT_ContextualMenuAction(index, chosen);
}

void EntryPageControls::inp_TEXT_ConstructContextualMenu(int index, QMenu& menu)
{
    auto* field = m_controls.Get<myTextField>(QStringLiteral("inp_TEXT"), index);
    Add_Edit_Items(m_page.Host(), menu, *field);
    if (field->field_type == FieldType::Password) {
        menu.addSeparator();
        QAction* check = menu.addAction(kCheckPassword);
        check->setObjectName(kCheckPasswordItem);
        check->setEnabled(!field->text().trimmed().isEmpty());
    }
    if (field->DataField.compare(QLatin1String("LOCATION"), Qt::CaseInsensitive) == 0)
        Add_Locations(menu);
}

// Run on the connection itself: a failed query leaves the list out and
// tells nobody. The statement holds no text of the user's.
void EntryPageControls::Add_Locations(QMenu& menu)
{
    if (!modDATABASE::DB)
        return;
    modDATABASE::SQL = kLocationQuery;
    const std::unique_ptr<RecordSet> rows = modDATABASE::DB->SQLSelect(modDATABASE::SQL);
    if (!rows || rows->RecordCount() < 1)
        return;
    menu.addSeparator();
    QMenu* locations = menu.addMenu(kLocations);
    for (; !rows->EOF_(); rows->MoveNext()) {
        const QString place = Module1::INPUT_TEXT(rows->Field(QStringLiteral("Location")).StringValue(), FieldType::Text);
        QAction* item = locations->addAction(Plain_Caption(place));
        item->setObjectName(kLocationItem);
        item->setData(place);
    }
}

void EntryPageControls::inp_TEXT_ContextualMenuAction(int index, const QAction* item)
{
    auto* field = m_controls.Get<myTextField>(QStringLiteral("inp_TEXT"), index);
    if (item->objectName() == kCheckPasswordItem) {
        Module1::Dialog_Setup = 1;
        Module1::Dialog_Answer = field->text();
        EntryPageDialogs::Password_Check()();
        return;
    }
    // A place that differs only in case leaves the field's own spelling.
    const QString place = item->data().toString();
    if (item->objectName() == kLocationItem && field->text().compare(place, Qt::CaseInsensitive) != 0)
        field->setText(place);
}

void EntryPageControls::inp_NOTES_ConstructContextualMenu(int index, QMenu& menu)
{
    Add_Edit_Items(m_page.Host(), menu, *m_controls.Get<myTextArea>(QStringLiteral("inp_NOTES"), index));
}

// ---------------------------------------------------------------- notes tools

void EntryPageControls::btn_note_Action(int index)
{
    auto* notes = m_controls.Get<myTextArea>(QStringLiteral("inp_NOTES"), 0);
    // A note still loading takes no edit: a stamp on its empty area would
    // be saved over it.
    if (notes->Loading())
        return;
    // The style buttons need a selection; without one they do nothing at all.
    if (index < 4 && !notes->textCursor().hasSelection())
        return;
    if (index < 3)
        Toggle_Style(index);
    else if (index == 3)
        Choose_Colour();
    else
        Append_Stamp();
    // A cancelled colour marks the record edited all the same; the note
    // itself is written only once its text is no longer the stored one.
    notes->Changed = true;
    Module1::Set_Record_Changed(true);
}

// 0 bold, 1 italic, 2 underline: on unless the whole selection has it.
void EntryPageControls::Toggle_Style(int index)
{
    auto* notes = m_controls.Get<myTextArea>(QStringLiteral("inp_NOTES"), 0);
    QTextCursor selection = notes->textCursor();
    QTextCharFormat change;
    switch (index) {
    case 0:
        change.setFontWeight(
            Whole_Selection(selection, [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; })
                ? QFont::Normal
                : QFont::Bold);
        break;
    case 1: change.setFontItalic(!Whole_Selection(selection, [](const QTextCharFormat& f) { return f.fontItalic(); })); break;
    default:
        change.setFontUnderline(!Whole_Selection(selection, [](const QTextCharFormat& f) { return f.fontUnderline(); }));
        break;
    }
    selection.mergeCharFormat(change);
}

void EntryPageControls::Choose_Colour()
{
    auto* notes = m_controls.Get<myTextArea>(QStringLiteral("inp_NOTES"), 0);
    QTextCursor selection = notes->textCursor();
    const QBrush brush = selection.charFormat().foreground();
    const QColor current = brush.style() == Qt::NoBrush ? notes->palette().color(QPalette::Text) : brush.color();
    const QColor chosen = EntryPageDialogs::Colour_Chooser()(current, kTextColour);
    if (!chosen.isValid())
        return;
    QTextCharFormat change;
    change.setForeground(chosen);
    selection.mergeCharFormat(change);
}

// The stamp stands on a line of its own at the end; typing goes on below it
// in the style that was in force at the end before.
void EntryPageControls::Append_Stamp()
{
    auto* notes = m_controls.Get<myTextArea>(QStringLiteral("inp_NOTES"), 0);
    const QString stamp = Date_Time_Stamp();
    QTextCursor end(notes->document());
    end.movePosition(QTextCursor::End);
    const QTextCharFormat kept = end.charFormat();
    QTextCharFormat marked = kept;
    marked.setFontWeight(QFont::Bold);
    marked.setFontItalic(true);
    marked.setFontUnderline(true);
    marked.setForeground(kStampColour);
    end.insertText(QStringLiteral("\n"), kept);
    end.insertText(stamp, marked);
    end.insertText(QStringLiteral("\n"), kept);
    notes->setTextCursor(end);
    notes->setCurrentCharFormat(kept);
    notes->setFocus(Qt::OtherFocusReason);
}

// Formatted from the moment itself in the chosen date format, so no
// platform date text has to be read back.
QString EntryPageControls::Date_Time_Stamp()
{
    const QDateTime now = Module1::Now();
    return Module1::FormatDate(now, modOPTIONS::optionDATEFMT, false) + QLatin1Char(' ') + Module1::FormatTime(now);
}

// ---------------------------------------------------------------- icon buttons

void EntryPageControls::inp_ICON_BTN_Action(int index)
{
    switch (index) {
    case 0:
        if (Page_Host* host = m_page.Host())
            host->Send_Email(m_page.Get_Address(FieldType::Email), QString());
        break;
    case 1:
        if (Page_Host* host = m_page.Host())
            RecordEntryPage::Website_Login(*host, m_page.Get_Address(FieldType::WebLink),
                                           m_page.Get_Field(QStringLiteral("username")),
                                           m_page.Get_Address(FieldType::Password));
        break;
    case 2: EntryPageDialogs::Photo_Viewer()(); break;
    default:
        modOPTIONS::optionShowPassword = !modOPTIONS::optionShowPassword;
        Module1::Set_Password_Show();
        break;
    }
}

#pragma once

#include <QObject>
#include <QString>

class ControlSet;
class QAction;
class QMenu;
class QPoint;
class QWidget;
class RecordEntryPage;

// How the placed controls of the record-entry page behave: the context
// menus of the entry fields and notes areas (with the stored locations and
// the password check), the icon buttons beside the fields and their
// enabling as texts change, the popups' change mark, the notes buttons, the
// entry fields' keys and the page's fonts. It keeps no state of its own:
// everything lives in the controls, which it finds by name in the window's
// set. The page makes it once, with its controls.
class EntryPageControls : public QObject
{
public:
    // The captions that tell the items of the text menus apart.
    static const QString kCheckPassword;
    static const QString kLocations;
    // The prompt of the colour chooser of the notes tools.
    static const QString kTextColour;

    EntryPageControls(RecordEntryPage& page, const ControlSet& controls);

    // Every entry control takes the input font and size of the options;
    // text fields and popups become 24 pixels high. Once, as the window opens.
    void Set_Font();

    void inp_PU_Change(int index);
    void inp_TEXT_ConstructContextualMenu(int index, QMenu& menu);
    void inp_TEXT_ContextualMenuAction(int index, const QAction* item);
    // Keeps the button beside an e-mail, web-link or password field enabled
    // while its text is usable.
    void inp_TEXT_myTextChange(int index);
    void inp_TEXT_KeyDown_Event(const QString& key);
    void inp_LABEL_Open(int index);
    // Bold, italic, underline, text colour or the date-time stamp, always in
    // notes area 0.
    void btn_note_Action(int index);
    void inp_NOTES_ConstructContextualMenu(int index, QMenu& menu);
    void inp_ICON_BTN_Action(int index);

    // The stamp that button 4 appends: the date in the user's date format,
    // a blank and the time.
    static QString Date_Time_Stamp();

private:
    void Connect_Text_Fields();
    void Connect_Notes();
    void Connect_Buttons();
    void Show_Menu(QWidget& control, const QPoint& at, int index, bool notes);
    void Add_Locations(QMenu& menu);
    void Toggle_Style(int index);
    void Choose_Colour();
    void Append_Stamp();

    RecordEntryPage& m_page;
    const ControlSet& m_controls;
};

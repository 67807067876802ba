#pragma once

class myCANVAS;
class QString;
class QWidget;

// What the data-entry controls ask of the record-entry page they sit on.
// The page installs itself when it is built; until then (and in tests that
// install none) every call does nothing.
class EntryPageHost
{
public:
    virtual ~EntryPageHost() = default;

    // Gives the focus to the page's landing field (the focus sink of
    // controls that may not be edited).
    virtual void Focus_Landing_Zone() {}
    // Whether the control lies in the page's window, whose error bubble
    // the page shows; a field in any other window (an editor) shows the
    // bubble of its own window.
    virtual bool Holds(const QWidget& control) const
    {
        (void)control;
        return false;
    }
    // Shows the validation error bubble (an ErrorBubble) with the field's
    // message at (left, top) in the page's window, width pixels wide.
    virtual void Show_Error_Bubble(QWidget& field, const QString& message, int left, int top, int width)
    {
        (void)field;
        (void)message;
        (void)left;
        (void)top;
        (void)width;
    }
    // Hides the bubble when it stands by that field.
    virtual void Hide_Error_Bubble(const QWidget& field) { (void)field; }
    // The width of the window the bubble must fit in (the main window's 1000).
    virtual int Width() const { return 1000; }
    // The page's photo well; none until the page exists.
    virtual myCANVAS* inp_PHOTO() { return nullptr; }
};

// The installed page, or a do-nothing one.
EntryPageHost& entryPage();
// nullptr restores the do-nothing page.
void Set_Entry_Page_Host(EntryPageHost* host);

#pragma once

#include <QString>

class myCANVAS;

// What the shared code asks of the main window. Until the main window
// exists (and in tests) the calls do nothing; the main window installs
// itself when it opens.
class MainWindowHooks
{
public:
    virtual ~MainWindowHooks() = default;

    virtual void Switch_Panel(int page, bool force) { (void)page; (void)force; }
    virtual void Door_OPEN() {}
    virtual void Button_Update() {}
    virtual void Reset_Lockdown() {}
    // Masks (or shows) the password fields of the entry page.
    virtual void Set_Password_Masking(bool masked) { (void)masked; }
    // Hides the search hit count and, when asked, empties the search text.
    virtual void Reset_Search_Display(bool clear_text) { (void)clear_text; }
    // Enables or disables a button beside the entry fields
    // (0 send e-mail, 1 open the web link, 2 view photos, 3 show passwords).
    virtual void Set_Entry_Button_Enabled(int index, bool enabled) { (void)index; (void)enabled; }
    // Moves the keyboard focus to the next control of the tab order.
    virtual void FocusNext() {}
    // Gives the focus to the entry page's landing field (the focus sink of
    // controls that may not be edited).
    virtual void Focus_Landing_Zone() {}
    // Shows the validation error bubble, which paints Module1::ERROR_MESSAGE
    // itself, at (left, top) in the main window, width pixels wide.
    virtual void Show_Error_Bubble(int left, int top, int width) { (void)left; (void)top; (void)width; }
    virtual void Hide_Error_Bubble() {}
    // The main window's width (fixed at 1000).
    virtual int Width() const { return 1000; }
    // The photo well of the entry page; none until the main window exists.
    virtual myCANVAS* inp_PHOTO() { return nullptr; }
};

// The main window's hooks (a do-nothing set until one is installed).
MainWindowHooks& mainWindow();
void Set_Main_Window_Hooks(MainWindowHooks* hooks);

#pragma once

#include <QString>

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
};

// The main window's hooks (a do-nothing set until one is installed).
MainWindowHooks& mainWindow();
void Set_Main_Window_Hooks(MainWindowHooks* hooks);

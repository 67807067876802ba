#pragma once

#include "mainwindow/MainWindowHooks.h"

#include <QRect>

class myCANVAS;

// Stands in for the main window while a test runs: records what the shared
// controls ask of it and lends them a photo well.
class RecordingMainWindow : public MainWindowHooks
{
public:
    RecordingMainWindow() { Set_Main_Window_Hooks(this); }
    ~RecordingMainWindow() override { Set_Main_Window_Hooks(nullptr); }

    void Reset_Lockdown() override { ++lockdown_resets; }
    void FocusNext() override { ++focus_next; }
    void Focus_Landing_Zone() override { ++landings; }
    void Show_Error_Bubble(int left, int top, int width) override
    {
        bubble = QRect(left, top, width, 0);
        bubble_shown = true;
    }
    void Hide_Error_Bubble() override { bubble_shown = false; }
    int Width() const override { return width; }
    void Set_Entry_Button_Enabled(int index, bool enabled) override
    {
        if (index >= 0 && index < 4)
            buttons[index] = enabled;
    }
    myCANVAS* inp_PHOTO() override { return well; }

    int lockdown_resets = 0;
    int focus_next = 0;
    int landings = 0;
    bool bubble_shown = false;
    QRect bubble;
    int width = 1000;
    bool buttons[4] = {true, true, true, true};
    myCANVAS* well = nullptr;
};

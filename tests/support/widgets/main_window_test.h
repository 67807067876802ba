#pragma once

#include "fields/controls/classImageButton.h"
#include "mainwindow/winMAIN.h"

#include <gtest/gtest.h>

// A test of the real main window, which finds its controls by name (and
// index) as the program does.
class Main_Window_Test : public ::testing::Test
{
protected:
    winMAIN* window = winMAIN::Instance();

    template <typename T = QWidget>
    T* control(const char* name, int index = -1) const
    {
        return index < 0 ? window->Controls().Get<T>(QString::fromLatin1(name))
                         : window->Controls().Get<T>(QString::fromLatin1(name), index);
    }
    classImageButton* tool(int index) const { return control<classImageButton>("btn_tool", index); }
};

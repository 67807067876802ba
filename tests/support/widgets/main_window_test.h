#pragma once

#include "fields/controls/FileBox.h"
#include "fields/controls/classImageButton.h"
#include "fields/controls/classSEARCH_INPUT.h"
#include "fields/run_state.h"
#include "mainwindow/winMAIN.h"
#include "navigation/category_cells.h"
#include "security/LockDoors.h"
#include "security/ProgramLock.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"
#include "support/database_template.h"
#include "support/test_environment.h"
#include "support/widgets/page_trace.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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

    // Opens the record as the record list does.
    void Open(const QString& table, int id) const
    {
        Module1::Set_Current_Table({table, table});
        Module1::Record_ID[0] = id;
        window->action_CURRENT_RECORD();
    }

    // The category chosen on the category list with a click, as the user does.
    void Choose_Category(const QString& table) const
    {
        window->Switch_Panel(Page::Category_List, true);
        auto* categories = control<FileBox>("lb_CATEGORY");
        for (int row = 0; row < categories->rowCount(); ++row)
            for (int column = 0; column < categories->columnCount(); ++column)
                if (CategoryCells::Table_Of(categories->item(row, column)) == table) {
                    const QRect cell = categories->visualItemRect(categories->item(row, column));
                    QTest::mouseClick(categories->viewport(), Qt::LeftButton, {}, cell.center());
                    return;
                }
        ADD_FAILURE() << "no category " << table.toStdString();
    }

    // Starts a new record of the category as the ADD command does.
    void Start_New(const QString& table) const
    {
        Module1::Set_Current_Table({table, table});
        window->action_ADD();
    }

    // Turns the event loop, as the window's own does, until the search
    // under way has shown what it found.
    void Finish_Search() const
    {
        const auto* box = control<classSEARCH_INPUT>("mySpotlight");
        while (box->Searching())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    // Opens the doors as a start does and runs their slide to its end.
    void Open_Doors() const
    {
        window->Door_OPEN();
        while (window->Lock().Doors().Opening())
            window->Lock().timer_door_Action();
    }
};

// The main window over a new database in a folder of its own; the settings
// file that closing the window writes is removed again.
class Connected_Main_Window_Test : public Main_Window_Test
{
protected:
    void SetUp() override
    {
        modOPTIONS::optionDatabasePath = m_folder.path();
        ASSERT_TRUE(TestEnvironment::Connect_New_Database());
        messages.Clear();
    }
    void TearDown() override
    {
        modDATABASE::Reset();
        QFile::remove(modOPTIONS::Config_File());
    }

    MessageRecorder messages;

private:
    QTemporaryDir m_folder;
};

// Connected, shown and opened as after a start; a record left changed is
// forgotten, not saved behind the next test.
class Opened_Main_Window_Test : public Connected_Main_Window_Test
{
protected:
    void SetUp() override
    {
        Connected_Main_Window_Test::SetUp();
        window->show();
        Open_Doors();
    }
    void TearDown() override
    {
        Module1::Set_Record_Changed(false);
        Connected_Main_Window_Test::TearDown();
    }
};

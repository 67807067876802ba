#pragma once

#include "support/query_rows.h"
#include "support/test_environment.h"
#include "support/widgets/main_window_test.h"

#include "configdialogs/ColumnChoosers.h"
#include "fields/run_state.h"
#include "store/modDATABASE.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QListWidget>
#include <gtest/gtest.h>

// The main window over a new database and a chooser opened on one of its
// categories as the command dispatcher opens it.
class ChooserTest : public Connected_Main_Window_Test
{
protected:
    template <typename Window>
    Window* Open(const QString& table, const QString& source)
    {
        // The chooser closed last is deleted as its modal run would have.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Module1::current_table = table;
        Module1::src_table = source;
        Page_Host& host = *window;
        Window* chooser = One_Window<Window>(host);
        chooser->show();
        return chooser;
    }

    static QStringList Texts(const QListWidget* list)
    {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    }

    // The user clicks a row: the list gets the focus, then the row.
    static void Pick(QListWidget* list, int row)
    {
        list->setFocus();
        QFocusEvent focus(QEvent::FocusIn);
        QCoreApplication::sendEvent(list, &focus);
        list->setCurrentRow(row);
    }

    void Run(const QString& sql)
    {
        ASSERT_TRUE(modDATABASE::DB->SQLExecute(sql)) << modDATABASE::DB->ErrorMessage().toStdString();
    }
};

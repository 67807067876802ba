#pragma once

#include "support/test_environment.h"
#include "support/widgets/main_window_test.h"

#include "fields/controls/myTextField.h"
#include "fields/controls/one_window.h"
#include "fields/run_state.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"
#include "subrecords/SubRecordEditor.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A real database in a folder of its own and the main window the editors
// title; the editors are opened as the sub-record block opens them.
class SubRecordTest : public Connected_Main_Window_Test
{
protected:

    // Opens an editor for an add (row -1) or an edit under the parent.
    template <typename Editor>
    Editor* Open(int parent, int row, int mode = 0)
    {
        // The editor closed last is deleted as its modal run would have.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Module1::Record_ID = {parent, row};
        Module1::Dialog_Setup = mode;
        modDATABASE::User_Cancel = row >= 0;
        Editor* editor = One_Window<Editor>(*window);
        editor->show();
        return editor;
    }

    static void Type(SubRecordEditor* editor, int index, const QString& text)
    {
        editor->Field(index)->setText(text);
        editor->Field(index)->Changed = true;
    }

    void Run(const QString& sql)
    {
        ASSERT_TRUE(modDATABASE::DB->SQLExecute(sql)) << modDATABASE::DB->ErrorMessage().toStdString();
    }

    // The rows of a query, each row's columns joined by "|".
    QStringList Rows(const QString& sql)
    {
        QStringList rows;
        auto rs = modDATABASE::DB->SQLSelect(sql);
        EXPECT_TRUE(rs) << sql.toStdString();
        for (; rs && !rs->EOF_(); rs->MoveNext()) {
            QStringList cells;
            for (int c = 0; c < rs->FieldCount(); ++c)
                cells << (rs->IdxField(c).IsNull() ? QStringLiteral("NULL") : rs->IdxField(c).StringValue());
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
};

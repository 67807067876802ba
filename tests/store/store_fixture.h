#pragma once

#include "support/database_template.h"
#include "support/query_rows.h"
#include "support/test_environment.h"

#include "fields/run_state.h"
#include "store/database_key.h"
#include "shell/core/App.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A database folder of its own, scripted answers for messages and the
// password prompt, and a fixed clock.
class StoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        modOPTIONS::optionDatabasePath = m_folder.path();
        modOPTIONS::Brand_New = false;
        modCRYPTO::DB_Password_Prompt().Install([this] {
            ++prompts;
            if (modDATABASE::Database_Is_Encrypted)
                return passwords.isEmpty() ? QString() : passwords.takeFirst();
            return modCRYPTO::kPlainDatabaseAnswer;
        });
    }

    // The connection closes before the folder goes.
    void TearDown() override { modDATABASE::Reset(); }

    QString Folder() const { return m_folder.path(); }
    QString Database_File() const { return QDir(m_folder.path()).filePath(QStringLiteral("QM_Holdvex.db")); }

    // A new database with every table, its new-file message answered.
    void Create_Database()
    {
        ASSERT_TRUE(TestEnvironment::Connect_New_Database());
        messages.Clear();
    }

    // Closes and opens the database again, as the next start does.
    bool Reconnect()
    {
        modDATABASE::DB->Close();
        return modDATABASE::DB_Connect();
    }

    // The rows of a query, each row's columns joined by "|".
    QStringList Rows(const QString& sql) { return Query_Rows(sql); }

    QString Value(const QString& sql)
    {
        const QStringList rows = Rows(sql);
        return rows.isEmpty() ? QString() : rows.first();
    }

    void Run(const QString& sql)
    {
        ASSERT_TRUE(modDATABASE::DB->SQLExecute(sql)) << modDATABASE::DB->ErrorMessage().toStdString();
    }

    MessageRecorder messages;
    Test_Clock clock;
    QStringList passwords;
    int prompts = 0;

private:
    QTemporaryDir m_folder;
};

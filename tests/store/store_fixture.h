#pragma once

#include "support/test_environment.h"

#include "fields/run_state.h"
#include "security/modCRYPTO.h"
#include "shell/App.h"
#include "shell/modOPTIONS.h"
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
        App::Reset_Quit();
        modCRYPTO::Cypher_Key.clear();
        modDATABASE::Database_Is_Encrypted = false;
        modCRYPTO::Set_DB_Password_Prompt([this] {
            ++prompts;
            if (modDATABASE::Database_Is_Encrypted)
                return passwords.isEmpty() ? QString() : passwords.takeFirst();
            return modCRYPTO::kPlainDatabaseAnswer;
        });
        Module1::Set_Clock([] { return QDateTime(QDate(2026, 3, 4), QTime(17, 5)); });
    }

    void TearDown() override
    {
        if (modDATABASE::DB)
            modDATABASE::DB->Close();
        modDATABASE::DB.reset();
        modDATABASE::DB_IS_CONNECTED = false;
        modCRYPTO::Set_DB_Password_Prompt(nullptr);
        Module1::Set_Clock(nullptr);
    }

    QString Folder() const { return m_folder.path(); }
    QString Database_File() const { return QDir(m_folder.path()).filePath(QStringLiteral("QM_Holdvex.db")); }

    // A new database with every table, its new-file message answered.
    void Create_Database()
    {
        ASSERT_TRUE(modDATABASE::DB_Connect());
        messages.Clear();
    }

    // Closes and opens the database again, as the next start does.
    bool Reconnect()
    {
        modDATABASE::DB->Close();
        return modDATABASE::DB_Connect();
    }

    // The rows of a query, each row's columns joined by "|".
    QStringList Rows(const QString& sql)
    {
        QStringList rows;
        auto rs = modDATABASE::DB->SQLSelect(sql);
        EXPECT_TRUE(rs) << sql.toStdString() << ": " << modDATABASE::DB->ErrorMessage().toStdString();
        for (; rs && !rs->EOF_(); rs->MoveNext()) {
            QStringList cells;
            for (int c = 0; c < rs->FieldCount(); ++c)
                cells << rs->IdxField(c).StringValue();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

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
    QStringList passwords;
    int prompts = 0;

private:
    QTemporaryDir m_folder;
};

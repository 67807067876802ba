#pragma once

#include "support/database_template.h"
#include "support/print_jobs.h"
#include "support/test_environment.h"

#include "fields/run_state.h"
#include "reports/engine/page_framework.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A new database of its own with the stock category in use, a fixed clock,
// every message recorded, and print dialogs answered with PDF files.
class StockReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        modOPTIONS::optionDatabasePath = m_database.path();
        modOPTIONS::Brand_New = false;
        ASSERT_TRUE(TestEnvironment::Connect_New_Database());
        modREPORTS::Reset_Engine_State();
        Module1::Set_Current_Table({QStringLiteral("STOCK_401K"), QStringLiteral("Stocks and 401K")});
        m_separators = {Module1::thousand_sep, Module1::decimal_sep};
        Module1::thousand_sep = QStringLiteral(",");
        Module1::decimal_sep = QStringLiteral(".");
    }

    void TearDown() override
    {
        Module1::thousand_sep = m_separators.first;
        Module1::decimal_sep = m_separators.second;
        modDATABASE::Reset();
    }

    void Run(const QString& sql, const QStringList& values = {})
    {
        ASSERT_TRUE(modDATABASE::DB->SQLExecute(sql, values)) << sql.toStdString() << ": "
                                                              << modDATABASE::DB->ErrorMessage().toStdString();
    }

    void Account(int id, const QString& type, const QString& description)
    {
        Run(QStringLiteral("INSERT INTO STOCK_401K (ID,TYPE,DESCRIPTION) VALUES(?1,?2,?3)"),
            {QString::number(id), type, description});
    }

    // A transaction of the account; shares and price as stored texts.
    void Transaction(int id, int account, const QString& date, const QString& shares, const QString& price)
    {
        Run(QStringLiteral("INSERT INTO ZREF_INFO_401K (ID,SUB_ID,DT_TRANS,SHARES,PRICE) VALUES(?1,?2,?3,?4,?5)"),
            {QString::number(id), QString::number(account), date, shares, price});
    }

    QString Printout() const { return printer.File(); }
    bool Printed() const { return printer.Printed(); }

    MessageRecorder messages;
    Test_Clock clock;
    Pdf_Print_Job printer;

private:
    QTemporaryDir m_database;
    std::pair<QString, QString> m_separators;
};

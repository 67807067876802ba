#pragma once

#include "reports/lists/list_report_fixture.h"

#include <utility>

// The report fixture with the stock category in use and the separators of
// the amounts fixed.
class StockReportTest : public ListReportTest
{
protected:
    void SetUp() override
    {
        ListReportTest::SetUp();
        Module1::Set_Current_Table({QStringLiteral("STOCK_401K"), QStringLiteral("Stocks and 401K")});
        m_separators = {Module1::thousand_sep, Module1::decimal_sep};
        Module1::thousand_sep = QStringLiteral(",");
        Module1::decimal_sep = QStringLiteral(".");
    }

    void TearDown() override
    {
        Module1::thousand_sep = m_separators.first;
        Module1::decimal_sep = m_separators.second;
        ListReportTest::TearDown();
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

private:
    std::pair<QString, QString> m_separators;
};

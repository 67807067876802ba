#pragma once

#include "reports/investment/stock_report_fixture.h"

#include "reports/investment/chart_drawing.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <numbers>

// The stock report fixture with the first currency sign in use, and
// accounts that carry their current value.
class ChartTest : public StockReportTest
{
protected:
    void SetUp() override
    {
        StockReportTest::SetUp();
        m_currency = modOPTIONS::optionCURRENCY;
        modOPTIONS::optionCURRENCY = 1;
    }
    void TearDown() override
    {
        modOPTIONS::optionCURRENCY = m_currency;
        StockReportTest::TearDown();
    }

public:
    // An account with its current value as stored (text, as typed).
    static void Valued_Account(int id, const QString& description, const QString& current_value = QStringLiteral("0"))
    {
        Execute(QStringLiteral("INSERT INTO STOCK_401K (ID,DESCRIPTION,CURRENT_VALUE) VALUES (?1,?2,?3)"),
                {StoredValue::FromInteger(id), StoredValue::FromText(description), StoredValue::FromText(current_value)});
    }
    // Every account gone, for a case that starts afresh.
    static void No_Accounts() { Execute(QStringLiteral("DELETE FROM STOCK_401K"), {}); }
    // A transaction of the account: date YYYYMMDD, shares and price as stored.
    static void Transaction(int account, const QString& date, const QString& shares, const QString& price)
    {
        Execute(QStringLiteral("INSERT INTO ZREF_INFO_401K (SUB_ID,DT_TRANS,SHARES,PRICE) VALUES (?1,?2,?3,?4)"),
                {StoredValue::FromInteger(account), StoredValue::FromText(date), StoredValue::FromText(shares),
                 StoredValue::FromText(price)});
    }

    // The pie drawn on a page of a print job, as the chart window prints it.
    static void Print_Pie()
    {
        std::unique_ptr<Page_Surface> page = modREPORTS::Get_Printer_Graphic(2);
        ASSERT_TRUE(page);
        EXPECT_EQ(modCHARTS::Draw_Pie(*page, true), modCHARTS::Chart_Result::Drawn);
    }

    // A chart drawn into a white picture of that size, as the window's canvas draws it.
    template <typename Draw>
    static QImage Picture(int width, int height, Draw draw)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(QColor(0x80, 0x80, 0x80));
        QPainter painter(&picture);
        Page_Surface g(painter);
        draw(g);
        return picture;
    }

private:
    // Static, so that the helpers outside a test can fill the database too.
    static void Execute(const QString& sql, const QVector<StoredValue>& values)
    {
        ASSERT_TRUE(modDATABASE::DB->SQLExecute(sql, values))
            << sql.toStdString() << ": " << modDATABASE::DB->ErrorMessage().toStdString();
    }

    int m_currency = 0;
};

// Where the pie lies in a picture: the box of every pixel in a slice colour.
inline QRect Pie_Box(const QImage& picture)
{
    modCHARTS::init_colors();
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (modCHARTS::clr_list.contains(picture.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The colour of the pie at an angle (degrees clockwise from three o'clock)
// and a fraction of its radius.
inline QColor Pie_Colour(const QImage& picture, const QRect& box, double degrees, double fraction = 0.5)
{
    const double a = degrees * std::numbers::pi / 180;
    const double r = box.width() / 2.0 * fraction;
    const QPointF centre = QRectF(box).center();
    return picture.pixelColor(int(centre.x() + std::cos(a) * r), int(centre.y() + std::sin(a) * r));
}

#pragma once

#include "support/widgets/main_window_test.h"

#include "fields/controls/FileBox.h"
#include "fields/run_state.h"
#include "navigation/category_cells.h"
#include "store/modDATABASE.h"
#include "store/sqlcipher.h"

#include <QTest>
#include <gtest/gtest.h>

// The real main window over a new database (33 categories, 24 of them on
// the category list), shown, with helpers to fill categories and to find
// the cell of a category on the list.
class Category_Pages_Test : public Connected_Main_Window_Test
{
protected:
    void SetUp() override
    {
        Connected_Main_Window_Test::SetUp();
        window->show();
    }

    FileBox* categories() const { return control<FileBox>("lb_CATEGORY"); }

    // Shows the category list built afresh from the database.
    void Show_Categories()
    {
        Module1::reload_category_screen = true;
        window->Switch_Panel(Page::Category_List, true);
    }

    void Run(const QString& sql)
    {
        ASSERT_TRUE(modDATABASE::DB->SQLExecute(sql)) << modDATABASE::DB->ErrorMessage().toStdString();
    }

    QString Value(const QString& sql, const QStringList& values = {})
    {
        const auto rs = modDATABASE::DB->SQLSelect(sql, values);
        return rs && !rs->EOF_() ? rs->IdxField(0).StringValue() : QString();
    }

    int Count(const QString& table) { return Value(QStringLiteral("SELECT count(*) FROM ") + table).toInt(); }

    // Adds that many empty records to a category table (ids 1, 2, ...).
    void Add_Records(const QString& table, int count)
    {
        Run(QStringLiteral("INSERT INTO %1 (ID) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<%2) "
                           "SELECT i FROM n")
                .arg(table)
                .arg(count));
    }

    // Shows only the first n categories of the list (by table name).
    void Show_Only(int n)
    {
        Run(QStringLiteral("UPDATE zsys_categories SET active='FALSE'"));
        Run(QStringLiteral("UPDATE zsys_categories SET active='TRUE' WHERE tablename IN (SELECT tablename FROM "
                           "zsys_categories WHERE tablename NOT LIKE 'ZDOC%' ORDER BY tablename LIMIT %1)")
                .arg(n));
    }

    // The cell (column x, row y) that holds the category; (-1, -1) for none.
    QPoint Cell_Of(const QString& table) const
    {
        for (int column = 0; column < categories()->columnCount(); ++column) {
            for (int row = 0; row < categories()->rowCount(); ++row) {
                if (CategoryCells::Table_Of(categories()->item(row, column)) == table)
                    return QPoint(column, row);
            }
        }
        return QPoint(-1, -1);
    }

    QTableWidgetItem* Item_Of(const QString& table) const
    {
        const QPoint cell = Cell_Of(table);
        return categories()->item(cell.y(), cell.x());
    }

    // The middle of a cell, on the list's viewport.
    QPoint Centre(int row, int column) const
    {
        return categories()->visualRect(categories()->model()->index(row, column)).center();
    }

    void Click_Cell(int row, int column, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QTest::mouseClick(categories()->viewport(), button, keys, Centre(row, column));
    }

    // A press and release, then the second press that the system reports
    // as a double click, and its release.
    static void Double_Click(QWidget* widget, const QPoint& at)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
    }
    void Double_Click(int row, int column) { Double_Click(categories()->viewport(), Centre(row, column)); }
};

// Counts the statements run on the connection while it lives.
class Statement_Counter
{
public:
    Statement_Counter() { sqlite3_trace_v2(modDATABASE::DB->Handle(), SQLITE_TRACE_STMT, &Statement_Counter::count, this); }
    ~Statement_Counter() { sqlite3_trace_v2(modDATABASE::DB->Handle(), 0, nullptr, nullptr); }
    int statements = 0;

private:
    static int count(unsigned, void* self, void*, void*)
    {
        ++static_cast<Statement_Counter*>(self)->statements;
        return 0;
    }
};

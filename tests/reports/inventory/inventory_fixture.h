/*
 * Fixture for the inventory report tests that switches the current table between INVENTORY and
 * HARDWARE and inserts rows with ids the fixture chooses. It also snapshots every stored value
 * together with its SQLite storage type, so a test can check that a report left the rows exactly
 * as they were.
 */
#pragma once

#include "reports/lists/list_report_fixture.h"

#include "reports/inventory/inventory_report.h"

#include <QMap>

// The home-inventory categories in a database of their own.
class InventoryReportTest : public ListReportTest
{
protected:
    void SetUp() override
    {
        // The base setup runs first, then INVENTORY becomes current, so every test starts on it.
        ListReportTest::SetUp();
        Use(QStringLiteral("INVENTORY"));
    }

    void Use(const QString& table)
    {
        // Any table other than INVENTORY gets the title "Computers".
        Module1::Set_Current_Table({table, table == QLatin1String("INVENTORY") ? QStringLiteral("Home Inventory")
                                                                                : QStringLiteral("Computers")});
    }

    // A row of the table; values as given (a null QString stores NULL);
    // answers its id.
    int Add(const QString& table, const QMap<QString, QString>& values)
    {
        // A single counter serves both tables, so the ids start at 1 and never repeat within a
        // test.
        const int id = ++m_last_id;
        QStringList columns{QStringLiteral("ID")};
        QStringList texts{QString::number(id)};
        // A QMap walks its keys in sorted order; columns and texts are filled together, so each
        // name stays paired with its value.
        for (auto it = values.begin(); it != values.end(); ++it) {
            columns << it.key();
            texts << it.value();
        }
        Insert(table, columns, texts);
        return id;
    }

    int Add_Item(const QString& location, const QString& description, const QString& cost, const QString& value,
                 const QString& category = QStringLiteral("Furniture"))
    {
        // Every item is stored with quantity 1.
        return Add(QStringLiteral("INVENTORY"), {{QStringLiteral("LOCATION"), location},
                                                 {QStringLiteral("DESCRIPTION"), description},
                                                 {QStringLiteral("CATEGORY"), category},
                                                 {QStringLiteral("QTY"), QStringLiteral("1")},
                                                 {QStringLiteral("INIT_COST"), cost},
                                                 {QStringLiteral("REPL_COST"), value}});
    }

    int Add_Device(const QString& location, const QString& description, const QString& device_type,
                   const QString& cost)
    {
        // Every device gets company Acme and a replacement cost of 999.
        return Add(QStringLiteral("HARDWARE"), {{QStringLiteral("LOCATION"), location},
                                                {QStringLiteral("DESCRIPTION"), description},
                                                {QStringLiteral("DEVICE_TYPE"), device_type},
                                                {QStringLiteral("COMPANY"), QStringLiteral("Acme")},
                                                {QStringLiteral("COST"), cost},
                                                {QStringLiteral("REPL_COST"), QStringLiteral("999")}});
    }

    // Every column of every row of the table, each value with its storage
    // type, as the database holds it.
    QStringList Stored_Rows(const QString& table)
    {
        QStringList parts;
        for (const QString& info : Query_Rows(QStringLiteral("PRAGMA table_info(") + table + QLatin1Char(')'))) {
            // Each table_info row arrives joined with '|', and field 1 is the column name.
            const QString name = info.section(QLatin1Char('|'), 1, 1);
            // For example, NULL reads as null:NULL and an empty string as text:'', so the two stay
            // distinct in a snapshot.
            parts << QStringLiteral("typeof(\"%1\")||':'||quote(\"%1\")").arg(name);
        }
        // Ordering by rowid keeps insertion order, so two snapshots line up row by row.
        return Query_Rows(QStringLiteral("SELECT ") + parts.join(QStringLiteral("||'|'||")) + QStringLiteral(" FROM ")
                          + table + QStringLiteral(" ORDER BY rowid"));
    }

private:
    int m_last_id = 0;
};

/*
 * Checks that Read_Password_Entries lists one entry per record that holds a non-empty password,
 * under its group's title, and splits a domain into a vendor entry and an address entry. Each test
 * starts from a newly created database, adds records through the fixture's Add_Record, and reads
 * the entries back. The tests then compare each entry either as a flattened row or field by field.
 */
#include "navigation/core/category_records.h"
#include "store/store_fixture.h"

#include "store/password_entries.h"

#include <gtest/gtest.h>

namespace {

class PasswordEntries : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // SetUp must create the database after the base fixture's own setup, because every test
        // adds records to it straight away.
        Create_Database();
    }

    // Each entry as "group|description|website|user|customer|password".
    QStringList Read()
    {
        QVector<modDATABASE::Password_Entry> entries;
        // A failed read also fails the calling test; the rows gathered so far are still returned
        // for comparison.
        EXPECT_TRUE(modDATABASE::Read_Password_Entries(entries));
        QStringList rows;
        for (const auto& e : entries)
            rows << QStringList{e.group_title, e.description, e.website, e.username, e.cust_number, e.password}.join(
                QLatin1Char('|'));
        return rows;
    }
};

// Which records each group takes, and where its web address comes from.
TEST_F(PasswordEntries, ListExactlyTheRecordsWithAPasswordAndEveryDomainsAddress)
{
    struct Case
    {
        const char* table;
        Literal_Values values;
        // An empty list means the record must add nothing, so the whole lookup has to stay empty.
        QStringList entries;   // what the record adds to the lookup
    };
    // A DOMAINS record gives two entries: a vendor entry whose address is COMPANY and which
    // carries the log-in fields, and an address-only entry from WEBSITE. The "no vendor" domain
    // has neither COMPANY nor WEBSITE, so it adds nothing. NETWORKS takes HOST_IP as its address
    // and adds nothing without it.
    const Case cases[] = {
        {"BANK_ACCOUNTS",
         {{"DESCRIPTION", "Savings"}, {"WEBSITE", "bank.example"}, {"USERNAME", "ann"}, {"PASSWORD", "pw1"}},
         {QStringLiteral("Bank Accounts|Savings|bank.example|ann||pw1")}},
        {"BANK_ACCOUNTS", {{"DESCRIPTION", "No password"}, {"PASSWORD", nullptr}}, {}},
        {"CREDIT_CARDS", {{"DESCRIPTION", "Empty password"}, {"PASSWORD", ""}}, {}},
        {"DOMAINS",
         {{"DESCRIPTION", "site"}, {"COMPANY", "Registrar"}, {"WEBSITE", "site.example"}, {"USERNAME", "u"},
          {"CUST_NUMBER", "C-9"}, {"PASSWORD", "pw2"}},
         {QStringLiteral("Internet Domain Vendors|site|Registrar|u|C-9|pw2"),
          QStringLiteral("Internet Domains|site|site.example|||")}},
        {"DOMAINS", {{"DESCRIPTION", "no vendor"}, {"PASSWORD", "pw"}}, {}},
        {"NETWORKS", {{"DESCRIPTION", "wifi"}, {"HOST_IP", "10.0.0.1"}, {"PASSWORD", "pw3"}},
         {QStringLiteral("Networks|wifi|10.0.0.1|||pw3")}},
        {"NETWORKS", {{"DESCRIPTION", "no host"}, {"PASSWORD", "pw3"}}, {}},
        {"HARDWARE", {{"DESCRIPTION", "laptop"}, {"USERNAME", "root"}, {"PASSWORD", "pw4"}},
         {QStringLiteral("Computers and Hardware|laptop||root||pw4")}},
        {"SOFTWARE", {{"DESCRIPTION", nullptr}, {"PASSWORD", "pw5"}}, {QStringLiteral("Software|||||pw5")}},
        {"INSURANCE", {{"DESCRIPTION", "home"}, {"PASSWORD", "pw6"}}, {QStringLiteral("Insurance|home||||pw6")}},
        {"WEBSITES", {{"DESCRIPTION", "shop"}, {"WEBSITE", "shop.example"}, {"PASSWORD", "pw7"}},
         {QStringLiteral("Websites|shop|shop.example|||pw7")}},
        {"CONTACTS", {{"NAME", "not a log-in"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // Values_Of turns the literal pairs into a record; a nullptr pair stores NULL, which the
        // "No password" case relies on.
        Add_Record(QString::fromLatin1(c.table), Values_Of(c.values));
        const QStringList entries = Read();
        for (const QString& entry : c.entries)
            EXPECT_TRUE(entries.contains(entry)) << entry.toStdString();
        // Every table named in the table is emptied before the next case, so each case reads only
        // its own record. A repeated table name just repeats the delete.
        for (const Case& other : cases)
            Run(QStringLiteral("DELETE FROM ") + QString::fromLatin1(other.table));
        if (c.entries.isEmpty())
            EXPECT_EQ(entries, QStringList());
        else
            EXPECT_EQ(entries.size(), c.entries.size());
    }
}

TEST_F(PasswordEntries, AreGroupedByTitleThenOrderedByDescription)
{
    const auto add = [](const char* table, const char* description) {
        Add_Record(QString::fromLatin1(table), Values_Of({{"DESCRIPTION", description}, {"PASSWORD", "x"}}));
    };
    add("WEBSITES", "b");
    // "a" is added after "b" so that the order read back cannot come from insertion order.
    add("WEBSITES", "a");
    add("HARDWARE", "z");
    add("BANK_ACCOUNTS", "m");
    // Groups come in title order: "Bank Accounts", then "Computers and Hardware", then "Websites".
    // Inside "Websites", "a" comes before "b".
    EXPECT_EQ(Read(), (QStringList{QStringLiteral("Bank Accounts|m||||x"), QStringLiteral("Computers and Hardware|z||||x"),
                                   QStringLiteral("Websites|a||||x"), QStringLiteral("Websites|b||||x")}));
}

// Each value is a field of its own: tabs, line breaks, NUL and right-to-left
// text stay in their field whole.
TEST_F(PasswordEntries, KeepEveryValueWholeInItsOwnField)
{
    // The password mixes a tab, a NUL and CR LF, which would cut or split it if it were read as
    // delimited text.
    const QString password = QStringLiteral("p\tw") + QChar(0) + QStringLiteral("\r\nx");
    const QString user = QStringLiteral("משתמש\tuser");
    Add_Record(QStringLiteral("WEBSITES"), {{QStringLiteral("DESCRIPTION"), QStringLiteral("a\tb")},
                                            {QStringLiteral("WEBSITE"), QStringLiteral("w\tw")},
                                            {QStringLiteral("USERNAME"), user},
                                            {QStringLiteral("PASSWORD"), password}});
    QVector<modDATABASE::Password_Entry> entries;
    ASSERT_TRUE(modDATABASE::Read_Password_Entries(entries));
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].table, QStringLiteral("WEBSITES"));
    EXPECT_EQ(entries[0].description, QStringLiteral("a\tb"));
    EXPECT_EQ(entries[0].website, QStringLiteral("w\tw"));
    EXPECT_EQ(entries[0].username, user);
    EXPECT_EQ(entries[0].password, password);
    // No CUST_NUMBER was stored, so the field must come back as a null QString rather than some
    // placeholder text.
    EXPECT_EQ(entries[0].cust_number, QString());
}

// The values are stored with backquotes for apostrophes; the lookup shows,
// copies and sends them as they were typed.
TEST_F(PasswordEntries, GiveEveryValueWithItsApostrophes)
{
    Add_Record(QStringLiteral("DOMAINS"), {{QStringLiteral("DESCRIPTION"), QStringLiteral("Pat`s site")},
                                           {QStringLiteral("COMPANY"), QStringLiteral("O`Neil Hosting")},
                                           {QStringLiteral("USERNAME"), QStringLiteral("o`neil ")},
                                           {QStringLiteral("CUST_NUMBER"), QStringLiteral("`12`")},
                                           {QStringLiteral("PASSWORD"), QStringLiteral("it`s mine")}});
    // The record has COMPANY but no WEBSITE, so only the vendor entry appears. That is why exactly
    // one entry is expected, with COMPANY in its website field.
    QVector<modDATABASE::Password_Entry> entries;
    ASSERT_TRUE(modDATABASE::Read_Password_Entries(entries));
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].description, QStringLiteral("Pat's site"));
    EXPECT_EQ(entries[0].website, QStringLiteral("O'Neil Hosting"));
    // The trailing space must survive along with the apostrophe.
    EXPECT_EQ(entries[0].username, QStringLiteral("o'neil "));
    EXPECT_EQ(entries[0].cust_number, QStringLiteral("'12'"));
    EXPECT_EQ(entries[0].password, QStringLiteral("it's mine"));
}

} // namespace

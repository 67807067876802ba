#include "inventory_fixture.h"

#include <QRegularExpression>

namespace {

// Whether a line of the page reads like the pattern (blanks between the
// parts stand for any run of blanks).
bool Has_Line(const QString& page, const QString& pattern)
{
    QString expression = QRegularExpression::escape(pattern);
    expression.replace(QStringLiteral("\\ "), QStringLiteral("\\s+"));
    return page.contains(QRegularExpression(expression));
}

} // namespace

// The report reads empty locations as "*Unknown" and missing costs as 0
// without writing them into the rows: every value and its storage type is
// as before, whether the report printed, printed the devices only or was
// cancelled.
TEST_F(InventoryReportTest, RowsAreUnchangedByteForByteAfterAnyReport)
{
    Add_Item(QString(), QStringLiteral("Null place"), QString(), QString());
    Add_Item(QStringLiteral(""), QStringLiteral("Empty place"), QStringLiteral(""), QStringLiteral("5"));
    Add_Item(QStringLiteral("*Unknown"), QStringLiteral("Own unknown"), QStringLiteral("0"), QStringLiteral("0"));
    Add_Device(QString(), QStringLiteral("Laptop"), QStringLiteral("Laptop Computer"), QString());
    Add_Device(QStringLiteral(""), QStringLiteral("Phone"), QStringLiteral("iPhone"), QStringLiteral("12.5"));
    const QStringList inventory = Stored_Rows(QStringLiteral("INVENTORY"));
    const QStringList hardware = Stored_Rows(QStringLiteral("HARDWARE"));
    ASSERT_EQ(inventory.size(), 3);

    const struct
    {
        const char* table;
        bool cancel;
    } cases[] = {{"INVENTORY", false}, {"HARDWARE", false}, {"INVENTORY", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + (c.cancel ? " cancelled" : ""));
        Use(QString::fromLatin1(c.table));
        printer.Cancel(c.cancel);
        QFile::remove(Printout());
        modREPORTS::REPORT_HOME_INVENTORY();
        EXPECT_EQ(Printed(), !c.cancel);
        EXPECT_EQ(Stored_Rows(QStringLiteral("INVENTORY")), inventory);
        EXPECT_EQ(Stored_Rows(QStringLiteral("HARDWARE")), hardware);
    }
    EXPECT_TRUE(messages.Messages().isEmpty());

    // What the first report printed: the placeholders, in the summary too.
    printer.Cancel(false);
    Use(QStringLiteral("INVENTORY"));
    modREPORTS::REPORT_HOME_INVENTORY();
    const QStringList pages = Pdf::Page_Texts(Printout());
    ASSERT_EQ(pages.size(), 3 + 5);
    // Two items, two devices and the one stored as "*Unknown" are one group;
    // the missing costs add nothing.
    EXPECT_TRUE(Has_Line(pages[0], QStringLiteral("*Unknown 5 $12.50 $5.00"))) << pages[0].toStdString();
    EXPECT_TRUE(Has_Line(pages[1], QStringLiteral("Null place 1 $0.00 $0.00"))) << pages[1].toStdString();
    const QString item_pages = pages.mid(3).join(QString());
    EXPECT_EQ(item_pages.count(QRegularExpression(QStringLiteral("Location\\s+\\*Unknown"))), 5);
    EXPECT_TRUE(Has_Line(item_pages, QStringLiteral("Cost $0.00")));
}

// Two items equal in every column are two items in every section: two
// rows, two item pages, and twice their amounts in every total.
TEST_F(InventoryReportTest, TwoIdenticalItemsCountTwice)
{
    Add_Item(QStringLiteral("Den"), QStringLiteral("Lamp"), QStringLiteral("10"), QStringLiteral("20"));
    Add_Item(QStringLiteral("Den"), QStringLiteral("Lamp"), QStringLiteral("10"), QStringLiteral("20"));
    modREPORTS::REPORT_HOME_INVENTORY();
    ASSERT_TRUE(Printed());
    Keep(QStringLiteral("inventory_identical_items"));
    const QStringList pages = Pdf::Page_Texts(Printout());
    ASSERT_EQ(pages.size(), 5);
    EXPECT_TRUE(Has_Line(pages[0], QStringLiteral("Den 2 $20.00 $40.00")));
    EXPECT_TRUE(Has_Line(pages[0], QStringLiteral("Total of all Locations $20.00 $40.00")));
    EXPECT_TRUE(Has_Line(pages[0], QStringLiteral("Furniture 2 $20.00 $40.00")));
    EXPECT_TRUE(Has_Line(pages[0], QStringLiteral("Total of all Categories $20.00 $40.00")));
    for (int page : {1, 2}) {
        EXPECT_EQ(pages[page].count(QRegularExpression(QStringLiteral("Lamp\\s+1\\s+\\$10\\.00\\s+\\$20\\.00"))), 2)
            << pages[page].toStdString();
        EXPECT_TRUE(Has_Line(pages[page], QStringLiteral("Total $20.00 $40.00")));
    }
    // A row's first cell is left-aligned at the block's left edge, a total
    // line's label right-aligned before the next column.
    const QVector<Pdf::Word> words = Pdf::Words(Printout());
    const Pdf::Word den = Pdf::Find_Word(words, QStringLiteral("Den"), 1);
    const Pdf::Word label_end = Pdf::Find_Word(words, QStringLiteral("Locations"), 1);
    const Pdf::Word items = Pdf::Find_Word(words, QStringLiteral("Items"), 1);
    EXPECT_LT(den.x_min, 18 + 20);
    EXPECT_LT(label_end.x_max, items.x_min);
    EXPECT_GT(label_end.x_max, items.x_min - 20);
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Location : Den")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Category : Furniture")));
    EXPECT_TRUE(pages[3].contains(QStringLiteral("Lamp")));
    EXPECT_TRUE(pages[4].contains(QStringLiteral("Lamp")));
}

// A device's category comes from its type; the first matching line wins,
// types compare exactly but "Media" in any case.
TEST_F(InventoryReportTest, DevicesAreSummarizedByTheirType)
{
    EXPECT_EQ(modREPORTS::Summarize_DEVICES().size(), 306);
    EXPECT_TRUE(modREPORTS::Summarize_DEVICES().endsWith(QStringLiteral("END AS category, ")));
    const struct
    {
        const char* type;
        const char* category;
    } cases[] = {{"Desktop Computer", "Computers"}, {"Server", "Computers"},      {"iPhone", "CellPhones"},
                 {"other CellPhone", "CellPhones"}, {"iTouch", "Media Devices"}, {"Home mEDIA box", "Media Devices"},
                 {"iphone", "Electronics"},         {"", "Electronics"}};
    for (const auto& c : cases)
        Add_Device(QStringLiteral("Office"), QString::fromLatin1(c.type), QString::fromLatin1(c.type),
                   QStringLiteral("100"));
    Add_Device(QStringLiteral("Office"), QStringLiteral("No type"), QString(), QStringLiteral("100"));
    modREPORTS::REPORT_HOME_INVENTORY();
    const QStringList pages = Pdf::Page_Texts(Printout());
    ASSERT_GE(pages.size(), 3);
    EXPECT_TRUE(Has_Line(pages[0], QStringLiteral("Computers 2 $200.00 $0.00"))) << pages[0].toStdString();
    EXPECT_TRUE(Has_Line(pages[0], QStringLiteral("CellPhones 2 $200.00 $0.00")));
    EXPECT_TRUE(Has_Line(pages[0], QStringLiteral("Media Devices 2 $200.00 $0.00")));
    EXPECT_TRUE(Has_Line(pages[0], QStringLiteral("Electronics 3 $300.00 $0.00")));
    EXPECT_TRUE(Has_Line(pages[0], QStringLiteral("Office 9 $900.00 $0.00")));
    // In the category details a device shows quantity 1, its company as
    // make and no value.
    EXPECT_TRUE(Has_Line(pages[2], QStringLiteral("Server Acme 1 $100.00"))) << pages[2].toStdString();
    EXPECT_FALSE(pages[2].contains(QStringLiteral("$999")));
}

// INVENTORY: the two summaries on page 1, the location details and the
// category details each from a new page, then a page per item in the
// order of location (empty ones first as "*Unknown"), category and
// description. HARDWARE: the device pages only.
TEST_F(InventoryReportTest, SectionsFollowInTheirOrderOnTheirPages)
{
    Add_Item(QStringLiteral("Kitchen"), QStringLiteral("Toaster"), QStringLiteral("30"), QStringLiteral("25"),
             QStringLiteral("Appliances"));
    const int sofa = Add_Item(QStringLiteral("Den"), QStringLiteral("Sofa"), QStringLiteral("400"), QStringLiteral("300"));
    Run(QStringLiteral("UPDATE INVENTORY SET PHOTO=?1 WHERE ID=?2"),
        {Stored_Photo(300, 400, QColor(0x40, 0x70, 0xB0)), QString::number(sofa)});
    Add_Device(QString(), QStringLiteral("Tablet"), QStringLiteral("iTouch"), QStringLiteral("200"));

    modREPORTS::REPORT_HOME_INVENTORY();
    ASSERT_TRUE(Printed());
    Keep(QStringLiteral("inventory_report"));
    QStringList pages = Pdf::Page_Texts(Printout());
    ASSERT_EQ(pages.size(), 6);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Summary by Location")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Summary by Category")));
    EXPECT_LT(pages[0].indexOf(QStringLiteral("Total of all Locations")),
              pages[0].indexOf(QStringLiteral("Summary by Category")));
    EXPECT_TRUE(Has_Line(pages[0], QStringLiteral("Total of all Categories $630.00 $325.00")));
    EXPECT_LT(pages[1].indexOf(QStringLiteral("Location : *Unknown")), pages[1].indexOf(QStringLiteral("Location : Den")));
    EXPECT_LT(pages[1].indexOf(QStringLiteral("Location : Den")), pages[1].indexOf(QStringLiteral("Location : Kitchen")));
    EXPECT_EQ(pages[1].count(QStringLiteral("Total")), 3);
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Category : Appliances")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Serial #")));
    EXPECT_TRUE(pages[3].contains(QStringLiteral("Tablet")));
    EXPECT_TRUE(pages[4].contains(QStringLiteral("Sofa")));
    EXPECT_TRUE(pages[5].contains(QStringLiteral("Toaster")));
    for (int page = 0; page < pages.size(); ++page)
        EXPECT_TRUE(pages[page].contains(QStringLiteral("Page : %1").arg(page + 1)));

    Use(QStringLiteral("HARDWARE"));
    modREPORTS::REPORT_HOME_INVENTORY();
    pages = Pdf::Page_Texts(Printout());
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Tablet")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Summary")));

    // No device: nothing is drawn and the job leaves no file.
    Run(QStringLiteral("DELETE FROM HARDWARE"));
    QFile::remove(Printout());
    modREPORTS::REPORT_HOME_INVENTORY();
    EXPECT_FALSE(Printed());
}

// Many groups over many pages: every item is listed once in each detail
// section, a page broken inside a group repeats the group's bands, and no
// group's bands start in the last three rows of a page.
TEST_F(InventoryReportTest, LongSectionsRepeatTheirBandsAndListEveryItem)
{
    for (int n = 0; n < 150; ++n)
        Add_Item(QStringLiteral("Room %1").arg(n % 7), QStringLiteral("Thing %1").arg(n, 3, 10, QLatin1Char('0')),
                 QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("Kind %1").arg(n % 4));
    modREPORTS::REPORT_HOME_INVENTORY();
    ASSERT_TRUE(Printed());
    Keep(QStringLiteral("inventory_long_sections"));
    const QStringList pages = Pdf::Page_Texts(Printout());
    QString location_pages;
    QString category_pages;
    int location_count = 0;
    int category_count = 0;
    for (const QString& page : pages) {
        if (page.contains(QStringLiteral("Location : ")) && !page.contains(QStringLiteral("Purchased"))) {
            location_pages += page;
            ++location_count;
            // Every page of the section opens with a group's bands.
            EXPECT_TRUE(Has_Line(page, QStringLiteral("Description Make Model Qty Cost Value")));
        } else if (page.contains(QStringLiteral("Category : ")) && !page.contains(QStringLiteral("Purchased"))) {
            category_pages += page;
            ++category_count;
        }
    }
    EXPECT_GT(location_count, 1);
    for (int n = 0; n < 150; ++n) {
        const QString thing = QStringLiteral("Thing %1").arg(n, 3, 10, QLatin1Char('0'));
        EXPECT_EQ(location_pages.count(thing), 1) << thing.toStdString();
        EXPECT_EQ(category_pages.count(thing), 1) << thing.toStdString();
    }
    EXPECT_TRUE(Has_Line(pages[0], QStringLiteral("Total of all Locations $150.00 $300.00")));
    EXPECT_EQ(pages.size() - 150, 1 + location_count + category_count);
}

// Bad input: a huge description, a note of a megabyte and a photo of 40
// megapixels print on their pages, shortened to fit.
TEST_F(InventoryReportTest, HugeValuesPrintShortened)
{
    const int id = Add_Item(QStringLiteral("Attic"), QStringLiteral("Heirloom ") + QString(200000, QLatin1Char('x')),
                            QStringLiteral("1"), QStringLiteral("1"));
    QString note;
    for (int n = 0; note.size() < 1000000; ++n)
        note += QStringLiteral("Line %1 of a very long note about the heirloom.\n").arg(n);
    Run(QStringLiteral("UPDATE INVENTORY SET NOTES=?1, PHOTO=?2 WHERE ID=?3"),
        {Stored_Note(note), Stored_Photo(7300, 5500, Qt::darkGreen, QImage::Format_Mono), QString::number(id)});
    modREPORTS::REPORT_HOME_INVENTORY();
    ASSERT_TRUE(Printed());
    const QStringList pages = Pdf::Page_Texts(Printout());
    ASSERT_EQ(pages.size(), 4);
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Heirloom xxx")));
    EXPECT_TRUE(pages[3].contains(QStringLiteral("Line 0 of a very long note")));
    EXPECT_FALSE(pages[3].contains(QStringLiteral("Line 900 of")));
}

// Costs that no currency amount holds, as an import may store them: every
// section prints, without an error, and each total that such a cost or a
// sum past the currency's range reaches says that it is out of range
// instead of printing a wrapped amount; the totals beside it stay exact.
TEST_F(InventoryReportTest, TotalsOutOfTheCurrencysRangeSaySo)
{
    const struct
    {
        const char* cost; // of each of two chairs in the Den
        const char* den;  // their total, or none that can be shown
        const char* all;  // with a saw of $10.00 in the Attic
    } cases[] = {
        {"1e300", nullptr, nullptr},
        {"-1e300", nullptr, nullptr},
        {"9.3e18", nullptr, nullptr},
        // No number at all: left out of the totals, which say so under them.
        {"NaN", "$0.00", "$10.00"},
        {"inf", "$0.00", "$10.00"},
        {"", "$0.00", "$10.00"},
        // A sum of these fails in SQLite.
        {"9000000000000000000", nullptr, nullptr},
        // Each fits; the two do not.
        {"500000000000000", nullptr, nullptr},
        // Added in ten-thousandths, not in cents.
        {"-0.004", "-$0.01", "$9.99"},
    };
    const QString out_of_range = QStringLiteral("Out of range");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cost);
        Run(QStringLiteral("DELETE FROM INVENTORY"));
        for (int n = 0; n < 2; ++n)
            Add_Item(QStringLiteral("Den"), QStringLiteral("Chair"), QString::fromLatin1(c.cost), QStringLiteral("5"));
        Add_Item(QStringLiteral("Attic"), QStringLiteral("Saw"), QStringLiteral("10"), QStringLiteral("5"),
                 QStringLiteral("Tools"));
        modREPORTS::REPORT_HOME_INVENTORY();
        ASSERT_TRUE(Printed());
        EXPECT_TRUE(messages.Messages().isEmpty());
        const QStringList pages = Pdf::Page_Texts(Printout());
        ASSERT_EQ(pages.size(), 3 + 3);
        const QString den = c.den ? QString::fromLatin1(c.den) : out_of_range;
        const QString all = c.all ? QString::fromLatin1(c.all) : out_of_range;
        for (const char* group : {"Den 2 ", "Furniture 2 "})
            EXPECT_TRUE(Has_Line(pages[0], QString::fromLatin1(group) + den + QStringLiteral(" $10.00")))
                << group << pages[0].toStdString();
        EXPECT_TRUE(Has_Line(pages[0], QStringLiteral("Attic 1 $10.00 $5.00")));
        for (const char* total : {"Total of all Locations ", "Total of all Categories "})
            EXPECT_TRUE(Has_Line(pages[0], QString::fromLatin1(total) + all + QStringLiteral(" $15.00"))) << total;
        for (int page : {1, 2}) {
            EXPECT_TRUE(Has_Line(pages[page], QStringLiteral("Total ") + den + QStringLiteral(" $10.00")))
                << pages[page].toStdString();
            EXPECT_TRUE(Has_Line(pages[page], QStringLiteral("Total $10.00 $5.00")));
        }
    }
}

// Costs and values an import stored as they were written elsewhere show as
// stored in their rows; every total counts only the amounts that read whole
// and says under its figure how many it left out, the grand totals those of
// every group. A total without such an amount has no such line.
TEST_F(InventoryReportTest, TotalsCountOnlyTheAmountsThatReadWholeAndSayHowManyTheyLeftOut)
{
    Add_Item(QStringLiteral("Study"), QStringLiteral("Lamp"), QStringLiteral("100"), QStringLiteral("120"));
    Add_Item(QStringLiteral("Study"), QStringLiteral("Radio"), QStringLiteral("1.234,56"), QStringLiteral("50k"));
    Add_Item(QStringLiteral("Study"), QStringLiteral("Clock"), QStringLiteral("$1,200.50"), QStringLiteral("CHF 900"));
    Add_Item(QStringLiteral("Den"), QStringLiteral("Sofa"), QStringLiteral("300"), QStringLiteral("200"),
             QStringLiteral("Seating"));
    Add_Device(QStringLiteral("Study"), QStringLiteral("Printer"), QStringLiteral("Printer"), QStringLiteral("1,000"));
    modREPORTS::REPORT_HOME_INVENTORY();
    ASSERT_TRUE(Printed());
    Keep(QStringLiteral("inventory_left_out"));
    const QStringList pages = Pdf::Page_Texts(Printout());
    ASSERT_GE(pages.size(), 3);
    const QString summary = pages[0];
    const struct
    {
        const char* total;
        const char* left_out;   // the line under it; nullptr: none
    } summary_lines[] = {
        {"Study 4 $100.00 $120.00", "3 left out 2 left out"},
        {"Den 1 $300.00 $200.00", nullptr},
        {"Total of all Locations $400.00 $320.00", "3 left out 2 left out"},
        {"Furniture 3 $100.00 $120.00", "2 left out 2 left out"},
        {"Electronics 1 $0.00 $0.00", "1 left out"},
        {"Seating 1 $300.00 $200.00", nullptr},
        {"Total of all Categories $400.00 $320.00", "3 left out 2 left out"},
    };
    const QStringList lines = summary.split(QLatin1Char('\n'));
    for (const auto& c : summary_lines) {
        SCOPED_TRACE(c.total);
        const qsizetype at = lines.indexOf(QRegularExpression(QStringLiteral("^\\s*")
                                                              + QRegularExpression::escape(QString::fromLatin1(c.total))
                                                                    .replace(QStringLiteral("\\ "), QStringLiteral("\\s+"))
                                                              + QStringLiteral("\\s*$")));
        ASSERT_GE(at, 0) << summary.toStdString();
        const QString next = lines.value(at + 1).simplified();
        if (c.left_out)
            EXPECT_EQ(next, QString::fromLatin1(c.left_out));
        else
            EXPECT_FALSE(next.contains(QStringLiteral("left out"))) << next.toStdString();
    }
    // The rows show what does not read whole as stored.
    EXPECT_TRUE(Has_Line(pages[1], QStringLiteral("Radio 1 1.234,56 50k"))) << pages[1].toStdString();
    EXPECT_TRUE(Has_Line(pages[1], QStringLiteral("Clock 1 $1,200.50 CHF 900")));
    EXPECT_TRUE(Has_Line(pages[1], QStringLiteral("Printer Acme 1 1,000")));
    EXPECT_TRUE(Has_Line(pages[1], QStringLiteral("Total $100.00 $120.00")));
    EXPECT_TRUE(Has_Line(pages[1], QStringLiteral("3 left out 2 left out")));
    EXPECT_TRUE(messages.Messages().isEmpty());
}

#include "inventory_fixture.h"

#include "reports/engine/report_routines.h"
#include "reports/inventory/inventory_routines.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QRect>

namespace {

bool Is_Red(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

// The frame's thin rule, grey once rendered at a lower resolution.
bool Is_Frame(QRgb pixel)
{
    return !Is_Red(pixel) && qGray(pixel) < 230;
}

// The red pixels' bounding box on the page.
QRect Red_Area(const QImage& page)
{
    QRect area;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (Is_Red(page.pixel(x, y)))
                area |= QRect(x, y, 1, 1);
    return area;
}

// Pixels from the point in the direction to the frame.
int To_Frame(const QImage& page, QPoint from, QPoint step)
{
    int n = 0;
    for (QPoint at = from + step; page.rect().contains(at) && !Is_Frame(page.pixel(at)); at += step)
        ++n;
    return n;
}

} // namespace

class ItemSheetTest : public InventoryReportTest
{
protected:
    int Add_Full_Item(const QString& photo)
    {
        return Add(QStringLiteral("INVENTORY"), {{QStringLiteral("LOCATION"), QStringLiteral("")},
                                                 {QStringLiteral("DESCRIPTION"), QStringLiteral("Grandma`s clock")},
                                                 {QStringLiteral("CATEGORY"), QStringLiteral("Antiques")},
                                                 {QStringLiteral("INIT_COST"), QStringLiteral("1234.5")},
                                                 {QStringLiteral("REPL_COST"), QString()},
                                                 {QStringLiteral("PURCH_DATE"), QStringLiteral("20190612")},
                                                 {QStringLiteral("PURCH_FROM"), QStringLiteral("Smith`s Shop")},
                                                 {QStringLiteral("QTY"), QStringLiteral("2")},
                                                 {QStringLiteral("SERIAL"), QStringLiteral("SN-42")},
                                                 {QStringLiteral("MAKE"), QStringLiteral("Bell")},
                                                 {QStringLiteral("MODEL"), QStringLiteral("Tower")},
                                                 {QStringLiteral("PHOTO"), photo},
                                                 {QStringLiteral("NOTES"), Stored_Note(QStringLiteral("Wind weekly."))}});
    }

    QTemporaryDir m_pictures;
};

// Eleven labels end at one edge, each value in display form after it; the
// sheet shows the row as stored (no "*Unknown", no zero value); the
// content block is centred.
TEST_F(ItemSheetTest, LabelsEndAtOneEdgeBesideDisplayValues)
{
    modREPORTS::SnapShot_ITEM_DETAIL(Add_Full_Item(QString()));
    ASSERT_TRUE(Printed());
    Keep(QStringLiteral("item_sheet"));
    EXPECT_EQ(Pdf::Pages(Printout()), 1);
    const QString text = Pdf::Text(Printout());
    for (const char* part : {"Home Inventory", "Page : 1", "Grandma's clock", "SN-42", "Bell", "Tower",
                             "Smith's Shop", "06/12/2019", "Antiques", "Wind weekly."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Cost\\s+\\$1,?234\\.50"))));
    EXPECT_FALSE(text.contains(QStringLiteral("*Unknown")));
    EXPECT_FALSE(text.contains(QStringLiteral("$0.00")));

    const QVector<Pdf::Word> words = Pdf::Words(Printout());
    const double edge = Pdf::Find_Word(words, QStringLiteral("Description")).x_max;
    double y = 0;
    for (const char* label : {"Description", "Serial", "Cost", "Make", "Value", "Model", "Quantity", "From", "Date",
                              "Location", "Category", "Notes"}) {
        const Pdf::Word word = Pdf::Find_Word(words, QString::fromLatin1(label));
        EXPECT_NEAR(word.x_max, edge, 1) << label;
        EXPECT_GT(word.y_min, y) << label;
        y = word.y_min;
    }
    // Values begin about one "W" after the edge, the notes one "W" after it.
    for (const char* value : {"Grandma's", "SN-42", "Bell", "Tower", "Smith's", "Antiques", "Wind"}) {
        const double gap = Pdf::Find_Word(words, QString::fromUtf8(value)).x_min - edge;
        EXPECT_GT(gap, 3) << value;
        EXPECT_LT(gap, 25) << value;
    }

    const int width = int(modREPORTS::temp_printer_setup.paintRectPixels(modREPORTS::Printer_Rez->horizontal).width());
    EXPECT_GT(modREPORTS::left_margin, 0);
    EXPECT_NEAR(2 * modREPORTS::left_margin + modREPORTS::right_margin, width, 1);
}

// A small photo is enlarged until it touches two sides of the framed box
// and is centred in it.
TEST_F(ItemSheetTest, PhotoIsFittedAndCentredInItsBox)
{
    modREPORTS::SnapShot_ITEM_DETAIL(Add_Full_Item(Stored_Photo(40, 30, Qt::red)));
    ASSERT_TRUE(Printed());
    const QImage page = Pdf::First_Page(Printout(), 100, m_pictures.filePath(QStringLiteral("photo")));
    const QRect red = Red_Area(page);
    ASSERT_FALSE(red.isEmpty());
    EXPECT_GT(red.left(), page.width() / 2 - 2);
    const QPoint centre = red.center();
    const int left = To_Frame(page, QPoint(red.left(), centre.y()), QPoint(-1, 0));
    const int right = To_Frame(page, QPoint(red.right(), centre.y()), QPoint(1, 0));
    const int up = To_Frame(page, QPoint(centre.x(), red.top()), QPoint(0, -1));
    const int down = To_Frame(page, QPoint(centre.x(), red.bottom()), QPoint(0, 1));
    EXPECT_NEAR(left, right, 2);
    EXPECT_NEAR(up, down, 2);
    EXPECT_LE(std::min(left + right, up + down), 4);
    EXPECT_GT(red.width(), 40);
}

// A photo whose bytes are no picture prints as an item without a photo.
TEST_F(ItemSheetTest, UndecodablePhotoPrintsAsNoPhoto)
{
    QImage pages[2];
    const QString photos[2] = {QString(), QString::fromLatin1(QByteArray("not a picture").toBase64())};
    for (int n = 0; n < 2; ++n) {
        modREPORTS::SnapShot_ITEM_DETAIL(Add_Full_Item(photos[n]));
        ASSERT_TRUE(Printed());
        pages[n] = Pdf::First_Page(Printout(), 50, m_pictures.filePath(QStringLiteral("no_photo_%1").arg(n)));
    }
    EXPECT_EQ(pages[0], pages[1]);
}

// The sheet of a record that is not stored shows no print dialog; the
// snapshot of the current record prints its sheet through the routine
// that the print command and the snapshot reach by name.
TEST_F(ItemSheetTest, MissingRecordShowsNoDialogAndTheSnapshotPrintsTheCurrentOne)
{
    const int id = Add_Full_Item(QString());
    const int missing[] = {id + 100, -1};
    for (int wanted : missing) {
        Module1::Record_ID[0] = wanted;
        modREPORTS::SnapShot_ITEM_DETAIL(-1);
        EXPECT_EQ(printer.Jobs(), 0) << wanted;
    }
    Use(QStringLiteral("JUST_NOTES"));
    modREPORTS::SnapShot_ITEM_DETAIL(id);
    EXPECT_EQ(printer.Jobs(), 0);
    EXPECT_TRUE(messages.Messages().isEmpty());

    Use(QStringLiteral("INVENTORY"));
    Report_Routines::Reset();
    modREPORTS::Register_Inventory_Routines();
    EXPECT_TRUE(Report_Routines::Has(QString::fromLatin1(Report_Routines::kHomeInventory)));
    Module1::Record_ID[0] = id;
    EXPECT_TRUE(Report_Routines::Run(QString::fromLatin1(Report_Routines::kItemDetail), -1));
    ASSERT_TRUE(Printed());
    EXPECT_TRUE(Pdf::Text(Printout()).contains(QStringLiteral("Grandma's clock")));
    Report_Routines::Reset();
}

// A device's sheet: quantity 1, its company as make, its device category,
// no value.
TEST_F(ItemSheetTest, DeviceSheetShowsItsDeviceValues)
{
    Use(QStringLiteral("HARDWARE"));
    const int id = Add_Device(QStringLiteral("Office"), QStringLiteral("Work laptop"), QStringLiteral("Laptop Computer"),
                              QStringLiteral("800"));
    modREPORTS::SnapShot_ITEM_DETAIL(id);
    ASSERT_TRUE(Printed());
    const QVector<Pdf::Word> words = Pdf::Words(Printout());
    const auto value_of = [&](const QString& label) {
        const Pdf::Word at = Pdf::Find_Word(words, label);
        QString value;
        for (const Pdf::Word& word : words)
            if (std::abs(word.y_min - at.y_min) < 1 && word.x_min > at.x_max)
                value += (value.isEmpty() ? QString() : QStringLiteral(" ")) + word.text;
        return value;
    };
    EXPECT_EQ(value_of(QStringLiteral("Quantity")), QStringLiteral("1"));
    EXPECT_EQ(value_of(QStringLiteral("Make")), QStringLiteral("Acme"));
    EXPECT_EQ(value_of(QStringLiteral("Category")), QStringLiteral("Computers"));
    EXPECT_EQ(value_of(QStringLiteral("Value")), QString());
    EXPECT_EQ(value_of(QStringLiteral("Cost")), QStringLiteral("$800.00"));
}

// The notes run under the whole page: past the right edge of the item's
// block (the photo box's), up to the page's printable edge.
TEST_F(ItemSheetTest, NotesReachThePagesRightEdge)
{
    const int id = Add_Full_Item(QString());
    Run(QStringLiteral("UPDATE INVENTORY SET NOTES=?1 WHERE ID=?2"),
        {Stored_Note(QString(600, QLatin1Char('i'))), QString::number(id)});
    modREPORTS::SnapShot_ITEM_DETAIL(id);
    ASSERT_TRUE(Printed());
    Keep(QStringLiteral("item_sheet_notes"));

    constexpr double kMargin = 18;
    const double points_per_pixel = 72.0 / modREPORTS::Printer_Rez->horizontal;
    const double page_right = Pdf::Page_Size(Printout()).width() - kMargin;
    const double block_right = kMargin + (modREPORTS::left_margin + modREPORTS::right_margin) * points_per_pixel;
    ASSERT_LT(block_right, page_right - 5);
    double notes_right = 0;
    for (const Pdf::Word& word : Pdf::Words(Printout()))
        if (word.text.startsWith(QStringLiteral("iii")))
            notes_right = std::max(notes_right, word.x_max);
    EXPECT_GT(notes_right, block_right + 2);
    EXPECT_LE(notes_right, page_right + 0.5);
}

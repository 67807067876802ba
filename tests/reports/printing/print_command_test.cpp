#include "reports/printing/printing_fixture.h"

#include "fields/controls/FileBox.h"
#include "fields/controls/myTextField.h"
#include "fields/run_state.h"
#include "mainwindow/Toolbar.h"
#include "navigation/CategoryListPage.h"
#include "navigation/RecordListPage.h"
#include "navigation/category_cells.h"
#include "recordscreen/RecordEntryPage.h"
#include "reports/engine/page_framework.h"
#include "shell/MenuBar1.h"

#include <QAction>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QTimer>

using modREPORTS::Report_Call;
using namespace Toolbar;

namespace {

Report_Call Call(const char* routine, int argument)
{
    return {QString::fromLatin1(routine), argument};
}

// The mean difference of two pictures' channels over a region (0 to 255).
double Mean_Difference(const QImage& a, const QImage& b, const QRect& region)
{
    double sum = 0;
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
            count += 3;
        }
    return count > 0 ? sum / count : 255;
}

// How far apart the darkest and the lightest grey of a region lie.
int Colour_Spread(const QImage& picture, const QRect& region)
{
    int lightest = 0;
    int darkest = 255;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            const int grey = qGray(picture.pixel(x, y));
            lightest = std::max(lightest, grey);
            darkest = std::min(darkest, grey);
        }
    return lightest - darkest;
}

// What each category prints for each answer of the chooser, given the
// selected record 7 and the chart account 12.
TEST(PrintCommand, EachChoiceRunsItsCategorysReport)
{
    using namespace Report_Routines;
    using namespace modREPORTS;
    struct Case
    {
        const char* table;
        int choice;
        Report_Call runs;
    };
    const Case cases[] = {
        {"RECIPES", 31, Call(kRecipe, 31)},
        {"recipes", kWholeList, Call(kRecipe, -1)},
        {"RECIPES", kThirdReport, {}},
        {"INVENTORY", kWholeList, Call(kGenericReport, 0)},
        {"HARDWARE", kThirdReport, Call(kHomeInventory, 0)},
        {"INVENTORY", 31, Call(kItemDetail, 31)},
        {"MEDICATIONS", kThirdReport, Call(kMedicalCard, 7)},
        {"MEDICATIONS", 31, Call(kMedicalReport, 7)},
        {"STOCK_401K", kWholeList, Call(kStockDetail, 7)},
        {"STOCK_401K", kThirdReport, Call(kStockSummary, 0)},
        {"STOCK_401K", modREPORTS::kTrendChart, Call(Report_Routines::kTrendChart, 12)},
        {"STOCK_401K", modREPORTS::kPieChart, Call(Report_Routines::kPieChart, 12)},
        {"STOCK_401K", 31, {}},
        {"JUST_NOTES", kWholeList, Call(kNotesReport, 0)},
        {"JUST_NOTES", 31, Call(kNotesReport, 31)},
        {"CONTACTS", kWholeList, Call(kGenericReport, 0)},
        {"CONTACTS", modREPORTS::kMailingLabels, Call(Report_Routines::kMailingLabels, 0)},
        {"CONTACTS", 31, Call(kGenericReportSingle, 31)},
        {"BANK_ACCOUNTS", kWholeList, Call(kGenericReport, 0)},
        {"USER_3", 31, Call(kGenericReportSingle, 31)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.choice));
        EXPECT_EQ(Report_For(QString::fromLatin1(c.table), c.choice, {7, 12}), c.runs);
    }
}

class Print_Command : public Printing_Test
{
protected:
    void SetUp() override
    {
        Printing_Test::SetUp();
        Open_Doors();
    }

    // The category chosen on the category list, as a click chooses it.
    void Choose_Category(const QString& table)
    {
        Module1::reload_category_screen = true;
        window->Switch_Panel(Page::Category_List, true);
        auto* list = control<FileBox>("lb_CATEGORY");
        for (int column = 0; column < list->columnCount(); ++column) {
            for (int row = 0; row < list->rowCount(); ++row) {
                if (CategoryCells::Table_Of(list->item(row, column)) == table) {
                    const QPoint at = list->visualRect(list->model()->index(row, column)).center();
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                    return;
                }
            }
        }
        ADD_FAILURE() << "no cell for " << table.toStdString();
    }

    QAction* Print_Item() const
    {
        window->Event_EnableMenuItems();
        return MenuBar1::Item(QStringLiteral("menu_PRINT"));
    }
};

// Fails the test and cancels the chooser should it open while the guard lives.
class No_Chooser
{
public:
    No_Chooser()
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (auto* sheet = qobject_cast<winREPORT_TYPE*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "the chooser opened";
                sheet->pbCANCEL->click();
            }
        });
        m_timer.start(0);
    }

private:
    QTimer m_timer;
};

// The Print item and the category list's "Print Report" print the whole
// list at once; the recipes still get the chooser.
TEST_F(Print_Command, ThePrintItemSkipsTheChooserExceptForRecipes)
{
    Register_Every_Routine();
    Record_Reports();
    struct Case
    {
        const char* table;
        Report_Call runs;
    };
    const Case cases[] = {
        {"CONTACTS", Call(modREPORTS::kGenericReport, 0)},
        {"BANK_ACCOUNTS", Call(modREPORTS::kGenericReport, 0)},
        {"INVENTORY", Call(modREPORTS::kGenericReport, 0)},
        {"JUST_NOTES", Call(modREPORTS::kNotesReport, 0)},
        // In the list's second column.
        {"WEBSITES", Call(modREPORTS::kGenericReport, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const QString table = QString::fromLatin1(c.table);
        Add_Records(table, 2);
        Choose_Category(table);
        QAction* print = Print_Item();
        ASSERT_TRUE(print->isEnabled());
        for (bool from_context_menu : {false, true}) {
            reports_run.clear();
            No_Chooser guard;
            if (from_context_menu)
                window->findChild<CategoryListPage*>()->Context_Menu_Action(QStringLiteral("RPT"));
            else
                print->trigger();
            EXPECT_EQ(reports_run, std::vector<Report_Call>{c.runs});
        }
    }

    Add_Records(QStringLiteral("RECIPES"), 2);
    Choose_Category(QStringLiteral("RECIPES"));
    reports_run.clear();
    When_Shown<winREPORT_TYPE>([](winREPORT_TYPE& sheet) {
        // Nothing chosen on the category list is offered as the single record.
        EXPECT_FALSE(sheet.rbRPT_Type[0]->isEnabled());
        EXPECT_TRUE(sheet.rbRPT_Type[1]->isChecked());
        sheet.pbOK->click();
    });
    Print_Item()->trigger();
    EXPECT_EQ(reports_run, std::vector<Report_Call>{Call(Report_Routines::kRecipe, -1)});

    // Neither for the two categories that print their own lists, nor for
    // a category without records.
    for (const char* table : {"MEDICATIONS", "STOCK_401K"})
        Add_Records(QString::fromLatin1(table), 1);
    for (const char* table : {"MEDICATIONS", "STOCK_401K", "VEHICLES"}) {
        Choose_Category(QString::fromLatin1(table));
        EXPECT_FALSE(Print_Item()->isEnabled()) << table;
    }
}

// The record being edited is stored before the report reads it, whichever
// way the print command comes.
TEST_F(Print_Command, PrintingSavesTheChangedRecordFirst)
{
    Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID, DESCRIPTION) VALUES(1, 'old')"));
    Choose_Category(QStringLiteral("BANK_ACCOUNTS"));
    QStringList stored_when_printed;
    modREPORTS::Report_Runner().Install([&](const Report_Call&) {
        std::unique_ptr<RecordSet> rs;
        ASSERT_TRUE(modDATABASE::DB_Select(QStringLiteral("SELECT DESCRIPTION FROM BANK_ACCOUNTS WHERE ID=1"), rs));
        stored_when_printed << rs->IdxField(0).StringValue();
    });
    const auto edit = [&](const QString& typed) {
        Open(QStringLiteral("BANK_ACCOUNTS"), 1);
        for (int i = 0; i < RecordEntryPage::kTextFields; ++i) {
            auto* field = control<myTextField>("inp_TEXT", i);
            if (!field->isHidden() && field->DataField.compare(QLatin1String("DESCRIPTION"), Qt::CaseInsensitive) == 0)
                field->setText(typed);
        }
        ASSERT_TRUE(Module1::Record_Changed);
    };

    edit(QStringLiteral("by menu"));
    Print_Item()->trigger();
    edit(QStringLiteral("by word"));
    When_Shown<winREPORT_TYPE>([](winREPORT_TYPE& sheet) { sheet.pbOK->click(); });
    window->action_COMMAND(QStringLiteral("PRINT"));
    EXPECT_EQ(stored_when_printed, QStringList({QStringLiteral("by menu"), QStringLiteral("by word")}));
}

// The record list's context menu offers Print with the toolbar's button and
// sends the word.
TEST_F(Print_Command, TheRecordListsContextMenuPrintsThroughTheChooser)
{
    Add_Records(QStringLiteral("CONTACTS"), 3);
    Show_List(QStringLiteral("CONTACTS"));
    control<RecordListView>("lb_SELECT")->selectRow(1);
    EXPECT_TRUE(tool(PRINT)->isEnabled());
    Record_Reports();
    std::unique_ptr<QMenu> menu(window->findChild<RecordListPage*>()->lb_SELECT_ConstructContextualMenu());
    QAction* print = menu->actions().at(4);
    ASSERT_EQ(print->text(), QStringLiteral("Print"));
    EXPECT_TRUE(print->isEnabled());
    // The word goes once the menu's own event is over, and asks there.
    print->trigger();
    When_Shown<winREPORT_TYPE>([](winREPORT_TYPE& sheet) {
        EXPECT_TRUE(sheet.rbRPT_Type[0]->isChecked());
        sheet.pbOK->click();
    });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(reports_run, std::vector<Report_Call>{Call(modREPORTS::kGenericReportSingle, 2)});
}

// PRINT from the window runs the chosen report into the print job; the
// job's dialog cancelled, or the chooser cancelled, prints nothing.
TEST_F(Print_Command, PrintGoesThroughTheChooserIntoThePrintJob)
{
    Add_Records(QStringLiteral("INVENTORY"), 3);
    Report_Routines::Register(QString::fromLatin1(Report_Routines::kItemDetail), [](int id) {
        const std::unique_ptr<Page_Surface> g = modREPORTS::Get_Printer_Graphic(0);
        if (!g)
            return;
        g->Set_Text_Size(modREPORTS::Font_Size(14));
        g->Draw_Text(QStringLiteral("Item sheet of record %1").arg(id), modREPORTS::Font_Size(72),
                     modREPORTS::Font_Size(100));
    });
    Show_List(QStringLiteral("INVENTORY"));
    control<RecordListView>("lb_SELECT")->selectRow(1);
    const auto choose_item_sheet = [] {
        When_Shown<winREPORT_TYPE>([](winREPORT_TYPE& sheet) {
            sheet.rbRPT_Type[0]->click();
            sheet.pbOK->click();
        });
    };

    choose_item_sheet();
    window->action_COMMAND(QStringLiteral("PRINT"));
    EXPECT_FALSE(QFile::exists(Job_File(1))) << "the print dialog's default is cancelled";

    Print_To_Files();
    When_Shown<winREPORT_TYPE>([](winREPORT_TYPE& sheet) { sheet.pbCANCEL->click(); });
    window->action_COMMAND(QStringLiteral("PRINT"));
    EXPECT_TRUE(printer->Requests().empty());

    choose_item_sheet();
    window->action_COMMAND(QStringLiteral("PRINT"));
    ASSERT_EQ(printer->Requests().size(), 1u);
    EXPECT_TRUE(Pdf::Text(Job_File(1)).contains(QStringLiteral("Item sheet of record 2")));
}

// ---------------------------------------------------------------- snapshot

// A record of most categories prints as the picture of the page area with
// its banner, stretched over one landscape page; a cancelled print dialog
// prints nothing.
TEST_F(Print_Command, SnapPrintsThePageAreaOnOneLandscapePage)
{
    Run(QStringLiteral("INSERT INTO CONTACTS (ID, NAME, CITY) VALUES(1, 'Ada Quill', 'Brightwater')"));
    Open(QStringLiteral("CONTACTS"), 1);
    ASSERT_EQ(window->Current_Page(), Page::Record_Entry);
    EXPECT_TRUE(tool(SNAP)->isEnabled());

    window->action_COMMAND(QStringLiteral("SNAP"));
    EXPECT_FALSE(QFile::exists(Job_File(1)));

    Print_To_Files();
    window->action_COMMAND(QStringLiteral("SNAP"));
    ASSERT_EQ(printer->Requests().size(), 1u);
    EXPECT_EQ(printer->Requests()[0].orientation, QPageLayout::Landscape);
    EXPECT_EQ(Pdf::Pages(Job_File(1)), 1);
    const QSizeF size = Pdf::Page_Size(Job_File(1));
    ASSERT_FALSE(size.isEmpty());
    EXPECT_GT(size.width(), size.height());
    printer->Keep(QStringLiteral("snapshot_contact"));

    // The picture covers the page's whole drawing area: its corners carry
    // the window's colours.
    const QImage page = Pdf::First_Page(
        Job_File(1), 72, QDir(TestEnvironment::Snapshot_Folder()).filePath(QStringLiteral("snapshot_contact")));
    ASSERT_FALSE(page.isNull());
    const QPageLayout same_paper = printer->Layout(1);
    const QRect area = same_paper.paintRectPoints();
    EXPECT_EQ(page.size(), same_paper.fullRectPoints().size());
    for (const QPoint corner : {area.topLeft() + QPoint(2, 2), area.bottomRight() - QPoint(2, 2)})
        EXPECT_NE(page.pixelColor(corner), QColor(Qt::white)) << corner.x() << "," << corner.y();

    // The banner over the page's top and the record's fields below it look
    // on the paper as in the window, stretched to the drawing area.
    auto* pages = control<QWidget>("PagePanel1");
    QWidget* banner = control("canvas_page_top");
    QImage window_view = pages->grab().toImage().convertToFormat(QImage::Format_RGB32);
    banner->render(&window_view, QPoint(0, 0), QRegion(), QWidget::DrawChildren);
    const QImage printed = page.copy(area).convertToFormat(QImage::Format_RGB32);
    const QImage expected = window_view.scaled(printed.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QLineEdit* name = nullptr;
    for (QLineEdit* field : pages->findChildren<QLineEdit*>())
        if (field->text() == QLatin1String("Ada Quill"))
            name = field;
    ASSERT_TRUE(name);
    const double sx = double(printed.width()) / window_view.width();
    const double sy = double(printed.height()) / window_view.height();
    const auto on_paper = [&](const QRect& r) {
        return QRect(int(r.x() * sx), int(r.y() * sy), int(r.width() * sx), int(r.height() * sy));
    };
    const struct
    {
        const char* what;
        QRect region;   // on the paper
    } parts[] = {
        {"banner", on_paper(QRect(QPoint(0, 0), banner->size()))},
        {"name field", on_paper(QRect(name->mapTo(pages, QPoint(0, 0)), name->size()))},
    };
    for (const auto& part : parts) {
        SCOPED_TRACE(part.what);
        // The part shows something (text on a ground), and the paper shows it.
        EXPECT_GT(Colour_Spread(expected, part.region), 60);
        EXPECT_LT(Mean_Difference(printed, expected, part.region), 12);
    }
}

// The home inventory and the recipes print their own sheets once those
// exist; until then as every other category. A record never saved prints
// nothing, whatever its category.
TEST_F(Print_Command, SnapUsesTheSheetsOfInventoryAndRecipes)
{
    Add_Records(QStringLiteral("INVENTORY"), 2);
    Add_Records(QStringLiteral("RECIPES"), 2);
    struct Case
    {
        const char* table;
        int record;   // -1: a new record
        bool registered;
        std::vector<Report_Call> runs;
        size_t jobs;
    };
    const Case cases[] = {
        {"INVENTORY", 2, true, {Call(Report_Routines::kItemDetail, -1)}, 0},
        {"RECIPES", 2, true, {Call(Report_Routines::kRecipe, 2)}, 0},
        {"RECIPES", -1, true, {}, 0},
        {"INVENTORY", 2, false, {}, 1},
        {"RECIPES", 2, false, {}, 1},
        {"INVENTORY", -1, true, {}, 0},
        {"RECIPES", -1, false, {}, 0},
        {"CONTACTS", -1, true, {}, 0},
        {"BANK_ACCOUNTS", -1, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.record) + (c.registered ? " registered" : ""));
        Report_Routines::Reset();
        routines_run.clear();
        Print_To_Files();
        if (c.registered)
            Register_Every_Routine();
        if (c.record < 0)
            Start_New(QString::fromLatin1(c.table));
        else
            Open(QString::fromLatin1(c.table), c.record);
        window->action_COMMAND(QStringLiteral("SNAP"));
        EXPECT_EQ(routines_run, c.runs);
        EXPECT_EQ(printer->Requests().size(), c.jobs);
        Module1::Set_Record_Changed(false);
    }
}

} // namespace

#include "support/widgets/main_window_test.h"

#include "exchange/core/modTOOLS.h"
#include "exchange/transfer_export.h"
#include "fields/controls/FileBox.h"
#include "fields/controls/RecordGate.h"
#include "fields/controls/myTextField.h"
#include "mainwindow/Toolbar.h"
#include "navigation/FavoritesPage.h"
#include "navigation/category_cells.h"
#include "recordscreen/RecordEntryPage.h"
#include "shell/MenuBar1.h"
#include "shell/PlatformDialogs.h"
#include "store/record_writer.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <functional>

using namespace Toolbar;

namespace {

// The first records of a category come in while its new record is shown:
// the window then goes by the records stored, not by the lists as they were
// filled before.
class AddedRecords : public Opened_Main_Window_Test
{
protected:
    static void Run(const char* sql) { ASSERT_TRUE(modDATABASE::DB_Execute(QString::fromUtf8(sql))) << sql; }

    // A new record typed and saved as every command saves it before it runs.
    void Save_New(const char* column, const char* value) const
    {
        for (int i = 0; i < RecordEntryPage::kTextFields; ++i) {
            auto* field = control<myTextField>("inp_TEXT", i);
            if (!field->isHidden() && field->DataField == QLatin1String(column))
                field->setText(QString::fromLatin1(value));
        }
        ASSERT_TRUE(Module1::Record_Changed);
        ASSERT_TRUE(Record_Gate::May_Leave());
        ASSERT_FALSE(Module1::Record_Changed);
    }

    // A transfer file of two bank accounts, which the category then no
    // longer holds.
    static QString Two_Accounts_File()
    {
        Run("INSERT INTO BANK_ACCOUNTS (ID, DESCRIPTION) VALUES (1, 'Savings'), (2, 'Checking')");
        modOPTIONS::option_encrypt_exports = false;
        modTOOLS::Export_Table(QStringLiteral("BANK_ACCOUNTS"), -1);
        Run("DELETE FROM BANK_ACCOUNTS");
        return modTOOLS::Export_File_Path(QStringLiteral("BANK_ACCOUNTS"), -1);
    }

    QString nav_label() const { return control<QLabel>("nav_LBL")->text(); }
};

// What the window shows once the records came in.
struct Shown
{
    const char* label;
    bool previous;
    bool print;          // File > Print, as the menu stands without being opened
    int listed;          // rows of the record list that List then shows
};

struct Added_Case
{
    const char* what;
    std::function<void()> add;
    const char* category;   // its new record is shown when the records come in
    Shown shown;
};

} // namespace

TEST_F(AddedRecords, ListPrintAndThePositionFollowTheRecordsStored)
{
    App::Install_Exchange();
    const QString file = Two_Accounts_File();
    Scoped_Seam<QString(const QString&, const QString&)> chooser(modTOOLS::Choose_Import_File(),
                                                                  [&](const QString&, const QString&) { return file; });
    Run("INSERT INTO CONTACTS (ID, NAME) VALUES (1, 'Ann Lee')");
    ASSERT_TRUE(modDATABASE::Add_Favorite(QStringLiteral("CONTACTS"), 1).Ok());
    const Added_Case cases[] = {
        {"the first record saved", [&] { Save_New("DESCRIPTION", "first"); }, "BANK_ACCOUNTS", {"1 of 1", false, true, 1}},
        {"two records saved one after the other",
         [&] {
             Save_New("DESCRIPTION", "first");
             window->action_COMMAND(QStringLiteral("ADD"));
             Save_New("DESCRIPTION", "second");
         },
         "BANK_ACCOUNTS", {"2 of 2", true, true, 2}},
        {"a transfer file imported", [] { MenuBar1::Item(QStringLiteral("menu_IMPORT_DATA"))->trigger(); }, "BANK_ACCOUNTS",
         {"2 records", false, true, 2}},
        // The category list keeps its own choice, which Print goes by, and
        // the favourite's category stays the current one.
        {"a record saved in the category of a favourite",
         [&] {
             Module1::reload_favorites = true;
             window->Switch_Panel(Page::Favorites, true);
             control<QTableView>("lb_FAVORITES")->selectRow(0);
             control<QStackedWidget>("PagePanel1")->findChild<FavoritesPage*>()->Open_Selected_Favorite();
             ASSERT_EQ(window->Current_Page(), Page::Record_Entry);
             window->action_COMMAND(QStringLiteral("ADD"));
             Save_New("NAME", "Zoe Ray");
             EXPECT_EQ(Module1::current_table, QStringLiteral("CONTACTS"));
         },
         "BANK_ACCOUNTS", {"2 of 2", true, false, 2}},
    };
    for (const Added_Case& c : cases) {
        SCOPED_TRACE(c.what);
        Run("DELETE FROM BANK_ACCOUNTS");
        Module1::reload_category_screen = true;
        Choose_Category(QString::fromLatin1(c.category));
        window->action_COMMAND(QStringLiteral("GO"));
        ASSERT_EQ(window->Current_Page(), Page::Record_Entry);
        ASSERT_EQ(Module1::Record_Mode, 0) << "an empty category opens on a new record";
        ASSERT_FALSE(MenuBar1::Item(QStringLiteral("menu_PRINT"))->isEnabled());

        c.add();
        EXPECT_EQ(window->Current_Page(), Page::Record_Entry);
        EXPECT_EQ(nav_label(), QString::fromLatin1(c.shown.label));
        EXPECT_EQ(tool(PREV)->isEnabled(), c.shown.previous);
        EXPECT_FALSE(tool(NEXT)->isEnabled());
        EXPECT_EQ(MenuBar1::Item(QStringLiteral("menu_PRINT"))->isEnabled(), c.shown.print);

        window->action_COMMAND(QStringLiteral("PAGE"));
        EXPECT_EQ(window->Current_Page(), Page::Record_List);
        EXPECT_EQ(control<QTableView>("lb_SELECT")->model()->rowCount(), c.shown.listed);
        Run("DELETE FROM CONTACTS WHERE ID <> 1");
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}

#include "support/widgets/lock_panel_script.h"
#include "support/widgets/main_window_test.h"
#include "support/widgets/event_loop_gaps.h"

#include "exchange/core/modTOOLS.h"
#include "exchange/recipe_import.h"
#include "exchange/transfer_export.h"
#include "exchange/vcard_export.h"
#include "fields/controls/FileBox.h"
#include "fields/controls/classSEARCH_INPUT.h"
#include "fields/controls/myTextArea.h"
#include "fields/controls/myTextField.h"
#include "fields/messages.h"
#include "fields/run_state.h"
#include "fields/state_events.h"
#include "fields/sql_literals.h"
#include "mainwindow/StatusCanvases.h"
#include "navigation/category_cells.h"
#include "navigation/RecordListPage.h"
#include "recordscreen/RecordEntryPage.h"
#include "shell/DesktopServices.h"
#include "shell/MenuBar1.h"
#include "shell/BusyDialog.h"
#include "shell/PlatformDialogs.h"
#include "shell/UpdateCheck.h"
#include "shell/core/ProgramIdentity.h"
#include "shell/core/long_work.h"
#include "store/SQLiteDatabase.h"
#include "store/database_key.h"
#include "store/location_dialogs.h"
#include "store/modDATABASE.h"
#include "support/query_rows.h"
#include "support/read_only_place.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSemaphore>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTemporaryDir>
#include <QUrl>

#include <atomic>
#include <optional>

namespace {

using Script = Lock_Panel_Script;

// The database location question answered with the buttons given, in
// order, and the folder chooser answering a new empty folder of its own.
struct Location_Answers
{
    using LocationButton = modDATABASE::LocationButton;

    explicit Location_Answers(QList<LocationButton> first_buttons = {})
        : buttons(std::move(first_buttons))
    {
    }

    QList<LocationButton> buttons;
    QTemporaryDir folder;
    Scoped_Seam<LocationButton(const modDATABASE::LocationQuestion&)> question{
        modDATABASE::Location_Question(), [this](const modDATABASE::LocationQuestion&) { return buttons.takeFirst(); }};
    Scoped_Seam<QString(const modDATABASE::FolderRequest&)> chooser{
        modDATABASE::Folder_Chooser(), [this](const modDATABASE::FolderRequest&) { return folder.path(); }};
};

// Long work (Long_Work) behind the program's own busy window, its worker
// held until the window has painted during the work and the test has
// looked at the window, from a timer of the window's event loop as the
// user's input would come.
class Held_Long_Work : public QObject
{
public:
    Held_Long_Work(QWidget& painted, std::function<void()> look)
        : m_painted(painted)
        , m_look(std::move(look))
    {
        m_painted.installEventFilter(this);
        m_ticks.setInterval(0);
        QObject::connect(&m_ticks, &QTimer::timeout, this, [this] { Tick(); });
        m_ticks.start();
    }
    ~Held_Long_Work() override { m_painted.removeEventFilter(this); }
    Held_Long_Work(const Held_Long_Work&) = delete;
    Held_Long_Work& operator=(const Held_Long_Work&) = delete;

    bool Looked() const { return m_looked; }
    // A safety only: a worker that nothing let go goes on by itself.
    bool Let_Go_By_Itself() const { return m_by_itself; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_update_asked)
            m_painted_meanwhile = true;
        return false;
    }

private:
    void Tick()
    {
        if (!Long_Work::Under_Way() || m_looked)
            return;
        if (!m_update_asked) {
            m_update_asked = true;
            m_painted.update();
            return;
        }
        if (!m_painted_meanwhile)
            return;
        m_looked = true;
        m_look();
        m_go.release();
    }

    QWidget& m_painted;
    const std::function<void()> m_look;
    QTimer m_ticks;
    bool m_update_asked = false;
    bool m_painted_meanwhile = false;
    bool m_looked = false;
    QSemaphore m_go;
    std::atomic<bool> m_by_itself{false};
    Scoped_Seam<void(const std::function<void()>&)> m_hold{Long_Work::On_Worker(), [this](const std::function<void()>& job) {
                                                               if (!m_go.tryAcquire(1, 60'000))
                                                                   m_by_itself = true;
                                                               job();
                                                           }};
    Scoped_Seam<std::unique_ptr<QObject>(const QString&)> m_busy{Long_Work::Busy_Window(), &Busy_Dialog::Show};
};

// A click on the title of a menu in the window's menu bar, as the user
// gives it; answers the menu it opened, if any.
QMenu* Click_Menu_Title(QMainWindow& window, const char* name)
{
    QMenuBar* bar = window.menuBar();
    QAction* title = MenuBar1::Item(QString::fromLatin1(name));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, bar->mapTo(&window, bar->actionGeometry(title).center()));
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The menu bar's items chosen on the real window over a new database.
class MenuHandlers : public Connected_Main_Window_Test
{
protected:
    void SetUp() override
    {
        Connected_Main_Window_Test::SetUp();
        window->show();
        window->Door_OPEN();
        ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID, DESCRIPTION) VALUES(7, 'kept')")));
    }

    static void Choose(const char* item)
    {
        window_menus_up_to_date();
        QAction* action = MenuBar1::Item(QString::fromLatin1(item));
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
    }
    static void window_menus_up_to_date() { winMAIN::Instance()->Event_EnableMenuItems(); }
    static bool Shown(const char* item) { return MenuBar1::Item(QString::fromLatin1(item))->isVisible(); }

    // The record is still there, read through the connection in force.
    static QString Kept_Record()
    {
        std::unique_ptr<RecordSet> rs;
        if (!modDATABASE::DB_Select(QStringLiteral("SELECT DESCRIPTION FROM BANK_ACCOUNTS WHERE ID=7"), rs) || rs->EOF_())
            return QString();
        return rs->IdxField(0).StringValue();
    }

    // Types into the record-entry page's text field of the column.
    void Type_Into(const char* column, const QString& text) const
    {
        for (int i = 0; i < RecordEntryPage::kTextFields; ++i) {
            auto* field = control<myTextField>("inp_TEXT", i);
            if (field->DataField == QLatin1String(column))
                field->setText(text);
        }
    }

    // The kept record shown on the record-entry page with an edit not yet
    // saved.
    void Edit_Kept_Record() const
    {
        Module1::Set_Current_Table({QStringLiteral("BANK_ACCOUNTS"), QStringLiteral("Bank Accounts")});
        Module1::Record_ID[0] = 7;
        window->action_CURRENT_RECORD();
        Type_Into("DESCRIPTION", QStringLiteral("edited"));
    }

    // Whether the file opens without a key.
    static bool Opens_Plain()
    {
        SQLiteDatabase probe;
        probe.DatabaseFile = modDATABASE::Path_to_Database();
        const bool opened = probe.Connect();
        probe.Close();
        return opened;
    }

    QList<QUrl> opened;
    Scoped_Seam<bool(const QUrl&)> opener{App::Url_Opener(), [this](const QUrl& url) {
                                               opened << url;
                                               return true;
                                           }};
};

} // namespace

// The names (FN lines) of the cards in the vCard export file.
QStringList Exported_Card_Names()
{
    QFile file(modTOOLS::Vcard_Export_File());
    QStringList found;
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.startsWith("FN:"))
                found << QString::fromUtf8(line.mid(3));
    return found;
}

// Encrypt, lock and unlock, change the password, decrypt: the record stays
// readable after each step and the File menu follows the key.
TEST_F(MenuHandlers, EncryptionRoundTripOnARealFile)
{
    QStringList new_passwords = {QStringLiteral("s3cret"), QStringLiteral("n3w-key")};
    Scoped_Seam<QString()> prompt(modCRYPTO::New_Password_Prompt(), [&] { return new_passwords.takeFirst(); });

    window_menus_up_to_date();
    EXPECT_TRUE(Shown("menu_ENCRYPT"));
    EXPECT_FALSE(Shown("menu_DECRYPT"));
    Choose("menu_ENCRYPT");
    EXPECT_TRUE(modDATABASE::Database_Is_Encrypted);
    EXPECT_FALSE(Opens_Plain());
    EXPECT_EQ(Kept_Record(), QStringLiteral("kept"));
    window_menus_up_to_date();
    EXPECT_FALSE(Shown("menu_ENCRYPT"));
    EXPECT_TRUE(Shown("menu_DECRYPT"));
    EXPECT_TRUE(Shown("menu_PASSWORD"));

    {
        Script script(window->Lock(), {Script::Type(QStringLiteral("wrong")), Script::Type(QStringLiteral("s3cret"))});
        Choose("menu_LOCKDOWN");
        EXPECT_EQ(script.cues.size(), 2);
        EXPECT_FALSE(script.ran_out);
        EXPECT_FALSE(window->Doors_Closed());
    }

    Choose("menu_PASSWORD");
    EXPECT_EQ(modCRYPTO::Cypher_Key, QStringLiteral("n3w-key"));
    EXPECT_EQ(Kept_Record(), QStringLiteral("kept"));

    Choose("menu_DECRYPT");
    EXPECT_FALSE(modDATABASE::Database_Is_Encrypted);
    EXPECT_TRUE(modCRYPTO::Cypher_Key.isEmpty());
    EXPECT_TRUE(Opens_Plain());
    EXPECT_EQ(Kept_Record(), QStringLiteral("kept"));
    window_menus_up_to_date();
    EXPECT_TRUE(Shown("menu_ENCRYPT"));
    EXPECT_TRUE(messages.Texts().isEmpty());
}

// Cancelling the new-password dialog answers no password: nothing changes.
TEST_F(MenuHandlers, ACancelledNewPasswordChangesNothing)
{
    Scoped_Seam<QString()> prompt(modCRYPTO::New_Password_Prompt(), [] { return QString(); });
    Choose("menu_ENCRYPT");
    EXPECT_FALSE(modDATABASE::Database_Is_Encrypted);
    EXPECT_TRUE(Opens_Plain());
}

// The open record is written before the file is re-keyed.
TEST_F(MenuHandlers, EncryptingSavesTheOpenRecordFirst)
{
    Scoped_Seam<QString()> prompt(modCRYPTO::New_Password_Prompt(), [] { return QStringLiteral("s3cret"); });
    Edit_Kept_Record();
    Choose("menu_ENCRYPT");
    EXPECT_EQ(Kept_Record(), QStringLiteral("edited"));
    EXPECT_FALSE(Module1::Record_Changed);
}

// The vCard items of the contacts: every contact, the one selected in the
// record list, the one shown on the record-entry page (saved first), and
// the import of a card file; none of them outside the contacts.
TEST_F(MenuHandlers, ContactsGoOutAndComeInAsCards)
{
    ASSERT_TRUE(modDATABASE::DB_Execute(
        QStringLiteral("INSERT INTO CONTACTS (ID, NAME) VALUES (3, 'Amy Adams'), (4, 'Zed Young')")));
    QStringList notices;
    Scoped_Seam<void(const QString&)> notice(modTOOLS::Completion_Notice(),
                                             [&](const QString& text) { notices << text; });
    const auto names = Exported_Card_Names;

    Module1::Set_Current_Table({QStringLiteral("CONTACTS"), QStringLiteral("Personal Contacts")});
    Module1::reload_record_screen = true;
    window->Switch_Panel(Page::Record_List, true);
    Choose("menu_EXPORT_Vcard_ALL");
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Amy Adams"), QStringLiteral("Zed Young")}));
    int row = 0;
    while (window->Selected_Record_ID() != 4 && row < 2)
        window->Set_Pointer(row++);
    Choose("menu_EXPORT_Vcard_Single");
    EXPECT_EQ(names(), QStringList{QStringLiteral("Zed Young")});

    Open(QStringLiteral("CONTACTS"), 3);
    Type_Into("NAME", QStringLiteral("Amy Adams-Baker"));
    Choose("menu_EXPORT_Vcard_Single");
    EXPECT_EQ(names(), QStringList{QStringLiteral("Amy Adams-Baker")});
    EXPECT_FALSE(Module1::Record_Changed);
    EXPECT_EQ(notices, (QStringList{QStringLiteral("Export Complete"), QStringLiteral("Export Complete"), QStringLiteral("Export Complete")}));

    QStringList asked;
    Scoped_Seam<QString(const QString&, const QString&)> chooser(
        modTOOLS::Choose_Import_File(), [&](const QString& type, const QString& extension) {
            asked << type + QLatin1Char(' ') + extension;
            return modTOOLS::Vcard_Export_File();
        });
    Choose("menu_VCARD_IMPORT");
    EXPECT_EQ(asked, QStringList{QStringLiteral("VCard .vcf")});
    EXPECT_EQ(notices.last(), QStringLiteral("Data Import Complete"));
    EXPECT_EQ(window->Current_Page(), Page::Record_List);
    std::unique_ptr<RecordSet> rs;
    ASSERT_TRUE(modDATABASE::DB_Select(QStringLiteral("SELECT COUNT(*) FROM CONTACTS WHERE NAME='Amy Adams-Baker'"), rs));
    EXPECT_EQ(rs->IdxField(0).IntegerValue(), 2);

    Module1::Set_Current_Table({QStringLiteral("BANK_ACCOUNTS"), QStringLiteral("Bank Accounts")});
    window_menus_up_to_date();
    for (const char* item : {"menu_VCARD_EXPORT", "menu_VCARD_IMPORT"})
        EXPECT_FALSE(MenuBar1::Item(QString::fromLatin1(item))->isEnabled()) << item;
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}

// The open mailing list's ticked contacts go out as the cards of one file;
// with none ticked nothing is written and the user is told.
TEST_F(MenuHandlers, TheOpenListsTickedContactsGoOutAsCards)
{
    ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral(
        "INSERT INTO CONTACTS (ID, NAME) VALUES (3, 'Amy Adams'), (4, 'Bo Brown'), (5, 'Zed Young')")));
    ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral(
        "INSERT INTO ZSYS_MAILING_LIST (ListName, PC_ID) VALUES ('FRIENDS', -999), ('FRIENDS', 3), ('FRIENDS', 5), "
        "('EMPTY', -999)")));
    const auto names = Exported_Card_Names;
    Module1::Set_Current_Table({QStringLiteral("CONTACTS"), QStringLiteral("Personal Contacts")});
    Module1::Set_Current_List(QStringLiteral("FRIENDS"));
    Module1::reload_record_screen = true;
    window->Switch_Panel(Page::Record_List, true);
    window_menus_up_to_date();
    EXPECT_EQ(MenuBar1::Item(QStringLiteral("menu_EXPORT_VCARD_LIST"))->text(), QStringLiteral("Export List : FRIENDS"));
    Choose("menu_EXPORT_VCARD_LIST");
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Amy Adams"), QStringLiteral("Zed Young")}));
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();

    QFile::remove(modTOOLS::Vcard_Export_File());
    Module1::Set_Current_List(QStringLiteral("EMPTY"));
    Module1::reload_record_screen = true;
    window->Switch_Panel(Page::Record_List, true);
    Choose("menu_EXPORT_VCARD_LIST");
    EXPECT_FALSE(QFile::exists(modTOOLS::Vcard_Export_File()));
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("No records to export^Export aborted.")});
    Module1::Set_Current_List(QString());
}

// The recipe import, reached only through its hidden item, saves the open
// record first and puts the Desktop's recipe file in place of the recipes.
TEST_F(MenuHandlers, TheRecipeImportItemReplacesTheRecipes)
{
    ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("INSERT INTO RECIPES (ID, TITLE) VALUES(3, 'Old Stew')")));
    ASSERT_TRUE(QDir().mkpath(modOPTIONS::Desktop_Folder()));
    ASSERT_TRUE(QFile::copy(QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("../exchange/data/recipe.SQL")),
                            modDATABASE::Recipe_File_Path()));
    QStringList notices;
    Scoped_Seam<void(const QString&)> notice(modTOOLS::Completion_Notice(), [&](const QString& text) { notices << text; });
    Edit_Kept_Record();

    Choose("ImportDataMarbeth_RECIPE");
    QFile::remove(modDATABASE::Recipe_File_Path());
    EXPECT_EQ(Kept_Record(), QStringLiteral("edited"));
    EXPECT_EQ(Query_Rows(QStringLiteral("SELECT ID, TITLE FROM RECIPES ORDER BY ID")),
              QStringList({QStringLiteral("100|Tomato Soup"), QStringLiteral("101|Grandma`s Apple Pie")}));
    EXPECT_EQ(notices, QStringList({QStringLiteral("done")}));
}

TEST_F(MenuHandlers, TheWebSiteGetsASchemeOnlyWhenItHasNone)
{
    struct Case
    {
        const char* option;
        const char* opened;
    };
    const Case cases[] = {
        {"www.holdvex.org", "http://www.holdvex.org"},
        {"https://holdvex.org/x", "https://holdvex.org/x"},
        {"HTTP://Holdvex.org", "http://holdvex.org"},
    };
    for (const Case& c : cases) {
        modOPTIONS::optionWEBSITE = QString::fromLatin1(c.option);
        opened.clear();
        Choose("menu_WEBSITE");
        ASSERT_EQ(opened.size(), 1) << c.option;
        EXPECT_EQ(opened.first().toString(), QString::fromLatin1(c.opened));
    }
    modOPTIONS::optionWEBSITE.clear();
    opened.clear();
    messages.Answer({Module1::kOk});
    Choose("menu_WEBSITE");
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(messages.Saw(QStringLiteral("Vendor Website URL is missing from Configuration file")));
}

TEST_F(MenuHandlers, HelpOpensTheWebHelpInLowerCaseOrTellsWhatIsMissingLocally)
{
    modOPTIONS::optionLOCAL_HELP = false;
    modOPTIONS::optionWEBSITE = QStringLiteral("www.Holdvex.org");
    Choose("menu_TUTORIAL");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().toString(), (QStringLiteral("http://www.holdvex.org/") + PGM_Name + QStringLiteral("/help")).toLower());

    modOPTIONS::optionLOCAL_HELP = true;
    const QString folder = QDir(modOPTIONS::Application_Path()).filePath(QStringLiteral("HELP"));
    QDir(folder).removeRecursively();
    messages.Answer({Module1::kOk, Module1::kOk});
    Choose("menu_TUTORIAL");
    EXPECT_TRUE(messages.Saw(QStringLiteral("HELP FILE NOT FOUND")));
    EXPECT_TRUE(messages.Saw(QDir::toNativeSeparators(folder)));

    ASSERT_TRUE(QDir().mkpath(folder));
    Choose("menu_TUTORIAL");
    EXPECT_TRUE(messages.Saw(QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("INDEX.HTML")))));
    EXPECT_EQ(opened.size(), 1) << "nothing more opened";
    QDir(folder).removeRecursively();
    modOPTIONS::optionLOCAL_HELP = false;
}

TEST_F(MenuHandlers, EncryptExportsTwiceIsBackWhereItWas)
{
    const bool before = modOPTIONS::option_encrypt_exports;
    Choose("Menu_Encrypt_Exports");
    EXPECT_NE(modOPTIONS::option_encrypt_exports, before);
    EXPECT_EQ(MenuBar1::Item(QStringLiteral("Menu_Encrypt_Exports"))->isChecked(), !before);
    Choose("Menu_Encrypt_Exports");
    EXPECT_EQ(modOPTIONS::option_encrypt_exports, before);
}

// The export items write their files to the Desktop and the import item
// reads one back into the list shown; each ends with the notice.
TEST_F(MenuHandlers, ExportAndImportItemsOnTheRecordList)
{
    App::Install_Exchange();
    modOPTIONS::option_encrypt_exports = false;
    const QString table_file = modTOOLS::Export_File_Path(QStringLiteral("BANK_ACCOUNTS"), -1);
    Scoped_Seam<QString(const QString&, const QString&)> chooser(
        modTOOLS::Choose_Import_File(), [&](const QString&, const QString&) { return table_file; });
    Module1::Set_Current_Table({QStringLiteral("BANK_ACCOUNTS"), QStringLiteral("Bank Accounts")});
    window->Switch_Panel(Page::Record_List, true);
    control<QTableView>("lb_SELECT")->clearSelection();
    window_menus_up_to_date();
    EXPECT_FALSE(MenuBar1::Item(QStringLiteral("menu_EXPORT_RECORD"))->isEnabled()) << "no row selected";
    window->Set_Pointer(0);

    const auto notice = [this] { return control<CompletionNotice>("msg_complete"); };
    for (const auto& [item, file] : {std::pair{"menu_EXPORT_RECORD", modTOOLS::Export_File_Path(QStringLiteral("BANK_ACCOUNTS"), 7)},
                                     std::pair{"menu_EXPORT_TABLE", table_file},
                                     std::pair{"menu_EXPORT_DB", modTOOLS::Export_File_Path(QStringLiteral("ALL"), -1)}}) {
        Choose(item);
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << item;
        EXPECT_TRUE(written.readAll().contains("value='kept'")) << item;
        EXPECT_TRUE(notice()->isVisible());
        EXPECT_EQ(notice()->Text(), QStringLiteral("Export Complete"));
    }

    Choose("menu_IMPORT_DATA");
    EXPECT_EQ(notice()->Text(), QStringLiteral("Data Import Complete"));
    EXPECT_EQ(window->Current_Page(), Page::Record_List);
    EXPECT_EQ(control<QTableView>("lb_SELECT")->model()->rowCount(), 2);
    EXPECT_TRUE(messages.Texts().isEmpty());
}

// File > Print follows an import into a category that had no records: the
// count it goes by is read again, on the category list and on the new
// record that an empty category opens with.
TEST_F(MenuHandlers, AnImportIntoAnEmptyCategoryOffersPrint)
{
    App::Install_Exchange();
    modOPTIONS::option_encrypt_exports = false;
    Module1::Set_Current_Table({QStringLiteral("BANK_ACCOUNTS"), QStringLiteral("Bank Accounts")});
    modTOOLS::Export_Table(QStringLiteral("BANK_ACCOUNTS"), -1);
    const QString file = modTOOLS::Export_File_Path(QStringLiteral("BANK_ACCOUNTS"), -1);
    ASSERT_TRUE(QFile::exists(file));
    Scoped_Seam<QString(const QString&, const QString&)> chooser(modTOOLS::Choose_Import_File(),
                                                                  [&](const QString&, const QString&) { return file; });
    auto* categories = control<FileBox>("lb_CATEGORY");
    const auto bank_cell = [categories]() -> QTableWidgetItem* {
        for (int row = 0; row < categories->rowCount(); ++row)
            for (int column = 0; column < categories->columnCount(); ++column)
                if (CategoryCells::Table_Of(categories->item(row, column)) == QLatin1String("BANK_ACCOUNTS"))
                    return categories->item(row, column);
        return nullptr;
    };
    // As the menu stands, without being opened: a shortcut goes by that.
    const auto print_offered = [] { return MenuBar1::Item(QStringLiteral("menu_PRINT"))->isEnabled(); };
    for (const bool open_category : {false, true}) {
        SCOPED_TRACE(open_category ? "on the new record of the empty category" : "on the category list");
        ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("DELETE FROM BANK_ACCOUNTS")));
        Module1::reload_category_screen = true;
        window->Switch_Panel(Page::Category_List, true);
        QTableWidgetItem* cell = bank_cell();
        ASSERT_NE(cell, nullptr);
        QTest::mouseClick(categories->viewport(), Qt::LeftButton, {}, categories->visualItemRect(cell).center());
        if (open_category) {
            window->action_COMMAND(QStringLiteral("GO"));
            ASSERT_EQ(window->Current_Page(), Page::Record_Entry);
        }
        EXPECT_FALSE(print_offered());

        QAction* import = MenuBar1::Item(QStringLiteral("menu_IMPORT_DATA"));
        ASSERT_TRUE(import->isEnabled());
        import->trigger();
        EXPECT_EQ(modDATABASE::Get_Rowcount(QStringLiteral("BANK_ACCOUNTS")), 1);
        EXPECT_TRUE(print_offered());
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}

// On the record-entry page the record shown is exported, with the edits
// that were not saved yet.
TEST_F(MenuHandlers, ExportCurrentRecordOnTheEntryPageTakesTheShownRecord)
{
    modOPTIONS::option_encrypt_exports = false;
    Module1::Set_Current_Table({QStringLiteral("BANK_ACCOUNTS"), QStringLiteral("Bank Accounts")});
    window->Switch_Panel(Page::Record_List, true);
    window->Set_Pointer(0);
    window->action_CURRENT_RECORD();
    ASSERT_EQ(window->Current_Page(), Page::Record_Entry);
    Type_Into("DESCRIPTION", QStringLiteral("edited"));
    Choose("menu_EXPORT_RECORD");
    EXPECT_FALSE(Module1::Record_Changed);
    EXPECT_EQ(Kept_Record(), QStringLiteral("edited"));
    QFile written(modTOOLS::Export_File_Path(QStringLiteral("BANK_ACCOUNTS"), 7));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("value='edited'"));
}

// Move to an empty folder: the file is copied, the old one stays, and the
// program goes on with the copy. Cancel and Use Current change nothing.
TEST_F(MenuHandlers, MoveDatabase)
{
    using modDATABASE::LocationButton;
    const QString old_file = modDATABASE::Path_to_Database();
    const QString old_folder = modOPTIONS::optionDatabasePath;
    Location_Answers answers;

    answers.buttons = {LocationButton::Action};  // Use Current
    Choose("menu_MOVE_DB");
    answers.buttons = {LocationButton::Alternate, LocationButton::Cancel};  // Change Location, then Cancel
    Choose("menu_MOVE_DB");
    EXPECT_EQ(modOPTIONS::optionDatabasePath, old_folder);
    EXPECT_EQ(modDATABASE::DB->DatabaseFile, old_file);

    answers.buttons = {LocationButton::Alternate, LocationButton::Action};  // Change Location, then Move
    Script script(window->Lock(), {});
    Choose("menu_MOVE_DB");
    EXPECT_EQ(modOPTIONS::optionDatabasePath, answers.folder.path());
    EXPECT_TRUE(QFileInfo::exists(old_file));
    EXPECT_EQ(QDir::cleanPath(modDATABASE::DB->DatabaseFile),
              QDir(answers.folder.path()).filePath(QStringLiteral("QM_Holdvex.db")));
    EXPECT_EQ(Kept_Record(), QStringLiteral("kept"));
    EXPECT_EQ(window->Current_Page(), Page::Category_List);
    EXPECT_FALSE(window->Doors_Closed());
    modDATABASE::Reset();
    modOPTIONS::optionDatabasePath = old_folder;
}

// The folder moved to, or where a new database was made, is in the
// settings file as soon as its file is in use: a start after a crash, with
// no clean exit to write the settings, finds that file and not the copy
// left behind.
TEST_F(MenuHandlers, ANewLocationIsInTheSettingsBeforeAnyExit)
{
    using modDATABASE::LocationButton;
    const QString old_folder = modOPTIONS::optionDatabasePath;
    struct Case
    {
        const char* way;
        LocationButton second;
    };
    const Case cases[] = {{"the database moved", LocationButton::Action}, {"a new database", LocationButton::Alternate}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        QFile::remove(modOPTIONS::Config_File());
        Location_Answers answers({LocationButton::Alternate, c.second});
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        Script script(window->Lock(), {});
        QMenu* file = Click_Menu_Title(*window, "menuFILE");
        ASSERT_NE(file, nullptr);
        QAction* item = MenuBar1::Item(QStringLiteral("menu_MOVE_DB"));
        QTest::mouseClick(file->windowHandle(), Qt::LeftButton, {}, file->actionGeometry(item).center());
        ASSERT_EQ(modOPTIONS::optionDatabasePath, answers.folder.path());

        // What the next start reads, none of this run's options kept.
        modDATABASE::Reset();
        modOPTIONS::Reset_Options();
        modOPTIONS::Config_Load();
        EXPECT_EQ(modOPTIONS::optionDatabasePath, answers.folder.path());
        modOPTIONS::optionDatabasePath = old_folder;
        ASSERT_TRUE(TestEnvironment::Connect_New_Database());
    }
}

// Change Password, Encrypt Database and Move Database copy the whole file
// on a worker. The window meanwhile paints behind the busy window, which
// says what is being done, and starts nothing: not the File menu clicked,
// not a key of the menus, not a command word, not a menu item, not the
// idle lock. Then the program goes on as ever: the file re-keyed or moved,
// or, where the copy is refused, the message it always gave, with the file
// as it was.
TEST_F(MenuHandlers, LongWorkRunsBehindTheBusyWindowAndNothingElseStarts)
{
    const QString key = QStringLiteral("s3cret");
    const QString new_key = QStringLiteral("n3w-key");
    const QString old_folder = modOPTIONS::optionDatabasePath;
    const QString old_file = modDATABASE::Path_to_Database();
    const QString rekey_blocker = old_file + QStringLiteral(".rekey");
    Test_Clock clock;
    modOPTIONS::optionLockDown = 15;
    QString key_in_force;
    Scoped_Seam<QString()> asked(modCRYPTO::DB_Password_Prompt(), [&] { return key_in_force; });
    Scoped_Seam<QString()> new_password(modCRYPTO::New_Password_Prompt(), [&] { return new_key; });
    const auto opens_with = [](const QString& path, const QString& with) {
        SQLiteDatabase probe;
        probe.DatabaseFile = path;
        probe.EncryptionKey = with;
        return probe.Connect();
    };

    struct Case
    {
        const char* what;
        bool encrypted;
        const char* item;
        bool refused;
        const char* doing;
    };
    const Case cases[] = {
        {"a new password", true, "menu_PASSWORD", false, "Changing the password…"},
        {"encrypted where the copy cannot be written", false, "menu_ENCRYPT", true, "Encrypting the database…"},
        {"moved", false, "menu_MOVE_DB", false, "Moving the database…"},
        {"moved to a folder that refuses it", false, "menu_MOVE_DB", true, "Moving the database…"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool moving = QLatin1String(c.item) == QLatin1String("menu_MOVE_DB");
        modDATABASE::Reset();
        modOPTIONS::optionDatabasePath = old_folder;
        SQLiteDatabase::Remove_Files(old_file);
        QDir(rekey_blocker).removeRecursively();
        ASSERT_TRUE(TestEnvironment::Connect_New_Database());
        ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID, DESCRIPTION) VALUES(7, 'kept')")));
        // The key in force, which the idle lock asks for again.
        key_in_force = c.encrypted ? key : modCRYPTO::kPlainDatabaseAnswer;
        if (c.encrypted) {
            ASSERT_TRUE(modDATABASE::DB_Set_Encrypt(key));
        }
        modCRYPTO::Cypher_Key = key_in_force;
        const QString file_key = c.encrypted ? key : QString();
        Module1::Set_Current_Table({QStringLiteral("BANK_ACCOUNTS"), QStringLiteral("Bank Accounts")});
        Module1::reload_record_screen = true;
        window->Switch_Panel(Page::Record_List, true);
        window_menus_up_to_date();
        ASSERT_TRUE(MenuBar1::Item(QStringLiteral("menu_ADD"))->isEnabled());

        Location_Answers answers({modDATABASE::LocationButton::Alternate, modDATABASE::LocationButton::Action});
        const QString moved_file = QDir(answers.folder.path()).filePath(modDATABASE::kDatabaseFileName);
        std::optional<ReadOnlyPlace> refusing;
        if (c.refused && moving) {
            refusing.emplace(answers.folder.path());
        } else if (c.refused) {
            // The copy cannot be written where a folder of its name stands.
            ASSERT_TRUE(QDir().mkpath(rekey_blocker + QStringLiteral("/keep")));
        }
        const bool encrypt_exports = modOPTIONS::option_encrypt_exports;
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // A lock that came would be answered, and seen by its cue.
        Script script(window->Lock(), {c.encrypted ? Script::Type(key) : Script::Click()});
        window->Reset_Lockdown();
        messages.Clear();

        QString doing;
        bool menu_opened = true;
        Page page_meanwhile = Page::Favorites;
        bool locked_meanwhile = true;
        bool closed_meanwhile = true;
        Held_Long_Work held(*window->centralWidget(), [&] {
            const auto* busy = qobject_cast<const Busy_Dialog*>(QApplication::activeModalWidget());
            doing = busy && busy->isVisible() ? busy->Doing() : QString();
            const QDateTime now = clock.Now();
            clock.Advance(16 * 60 * 1000);
            window->Lock().TimerLockdown_Action();
            clock.Set(now);
            QMenu* menu = Click_Menu_Title(*window, "menuFILE");
            menu_opened = menu;
            if (menu)
                menu->close();
            QTest::keyClick(window->windowHandle(), Qt::Key_N, Qt::ControlModifier);
            window->action_COMMAND(QStringLiteral("FAV"));
            MenuBar1::Item(QStringLiteral("Menu_Encrypt_Exports"))->trigger();
            window->close();
            page_meanwhile = window->Current_Page();
            locked_meanwhile = window->Doors_Closed();
            closed_meanwhile = !window->isVisible();
        });
        QMenu* file = Click_Menu_Title(*window, "menuFILE");
        ASSERT_NE(file, nullptr);
        QAction* item = MenuBar1::Item(QString::fromLatin1(c.item));
        ASSERT_TRUE(item->isVisible() && item->isEnabled());
        QTest::mouseClick(file->windowHandle(), Qt::LeftButton, {}, file->actionGeometry(item).center());
        refusing.reset();

        ASSERT_TRUE(held.Looked());
        EXPECT_FALSE(held.Let_Go_By_Itself());
        EXPECT_EQ(doing, QString::fromUtf8(c.doing));
        EXPECT_FALSE(menu_opened);
        EXPECT_EQ(page_meanwhile, Page::Record_List);
        EXPECT_EQ(modOPTIONS::option_encrypt_exports, encrypt_exports);
        EXPECT_FALSE(locked_meanwhile);
        EXPECT_FALSE(closed_meanwhile);
        EXPECT_TRUE(script.cues.isEmpty());
        EXPECT_FALSE(Long_Work::Under_Way());
        for (const QWidget* shown : QApplication::topLevelWidgets())
            EXPECT_FALSE(shown->isVisible() && qobject_cast<const Busy_Dialog*>(shown)) << "the busy window stayed";

        if (!c.refused && !moving) {
            EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'\n').toStdString();
            EXPECT_EQ(modCRYPTO::Cypher_Key, new_key);
            EXPECT_TRUE(opens_with(old_file, new_key));
            EXPECT_FALSE(opens_with(old_file, file_key));
        } else if (!c.refused) {
            EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'\n').toStdString();
            EXPECT_EQ(modOPTIONS::optionDatabasePath, answers.folder.path());
            EXPECT_EQ(QDir::cleanPath(modDATABASE::DB->DatabaseFile), moved_file);
            EXPECT_TRUE(opens_with(moved_file, file_key));
            EXPECT_TRUE(opens_with(old_file, file_key));
        } else if (moving) {
            EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("ERROR^Database Error^The database could not be copied to^")
                                                    + QDir::toNativeSeparators(answers.folder.path())
                                                    + QStringLiteral("^It stays where it is.^unable to open database file")});
            EXPECT_EQ(modOPTIONS::optionDatabasePath, old_folder);
            EXPECT_EQ(modDATABASE::DB->DatabaseFile, old_file);
            EXPECT_FALSE(QFileInfo::exists(moved_file));
            EXPECT_TRUE(opens_with(old_file, file_key));
        } else {
            EXPECT_EQ(messages.Texts(),
                      QStringList{QStringLiteral("Database Error^Error Number : 14^Message : unable to open database file")});
            EXPECT_EQ(modCRYPTO::Cypher_Key, key_in_force);
            EXPECT_EQ(modDATABASE::Database_Is_Encrypted, c.encrypted);
            EXPECT_TRUE(opens_with(old_file, file_key));
        }
        EXPECT_EQ(Kept_Record(), QStringLiteral("kept"));

        // Once the work is done, the same click and key act.
        QMenu* shown = Click_Menu_Title(*window, "menuFILE");
        EXPECT_NE(shown, nullptr);
        if (shown)
            shown->close();
        window->Switch_Panel(Page::Record_List, true);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window->windowHandle(), Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(window->Current_Page(), Page::Record_Entry);
    }
    modDATABASE::Reset();
    modOPTIONS::optionDatabasePath = old_folder;
    QDir(rekey_blocker).removeRecursively();
}

// Whichever way another database is opened, the list open in the one left
// is closed: no banner, no check-box column, no ticks written for it; and
// its search is forgotten: no words, no count, nothing for Control-G.
TEST_F(MenuHandlers, MovingToAnotherDatabaseClosesTheOpenListAndTheSearch)
{
    using modDATABASE::LocationButton;
    const QString old_folder = modOPTIONS::optionDatabasePath;
    struct Case
    {
        const char* way;
        LocationButton second;
    };
    const Case cases[] = {{"a new database", LocationButton::Alternate}, {"the database moved", LocationButton::Action}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        Location_Answers answers({LocationButton::Alternate, c.second});
        for (const char* sql : {"INSERT OR REPLACE INTO CONTACTS (ID, NAME) VALUES (3, 'Amy Adams')",
                                "DELETE FROM ZSYS_MAILING_LIST",
                                "INSERT INTO ZSYS_MAILING_LIST (ListName, PC_ID) VALUES ('XMAS', -999)"})
            ASSERT_TRUE(modDATABASE::DB_Execute(QString::fromLatin1(sql))) << sql;
        Module1::Set_Current_Table({QStringLiteral("CONTACTS"), QStringLiteral("Personal Contacts")});
        Module1::Set_Current_List(QStringLiteral("XMAS"));
        Module1::reload_record_screen = true;
        window->Switch_Panel(Page::Record_List, true);
        ASSERT_TRUE(PageBanner::Shows_List_Badge());
        auto* search = control<QLineEdit>("SRCHText");
        search->setText(QStringLiteral("Amy"));
        QTest::keyClick(search, Qt::Key_Return);
        Finish_Search();
        ASSERT_EQ(control<classSEARCH_INPUT>("mySpotlight")->Found(), 1);

        Script script(window->Lock(), {});
        Choose("menu_MOVE_DB");
        ASSERT_EQ(modOPTIONS::optionDatabasePath, answers.folder.path());
        EXPECT_TRUE(Module1::Current_List().isEmpty());
        EXPECT_EQ(search->text(), QString());
        EXPECT_EQ(control<classSEARCH_INPUT>("mySpotlight")->Found(), -1);
        EXPECT_FALSE(window->Event_KeyDown(QStringLiteral("G"), true));
        EXPECT_FALSE(PageBanner::Shows_List_Badge());
        window_menus_up_to_date();
        EXPECT_EQ(MenuBar1::Item(QStringLiteral("menu_LIST_CURRENT"))->text(), QStringLiteral("Current List : [NONE]"));

        ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("INSERT OR REPLACE INTO CONTACTS (ID, NAME) VALUES (3, 'Amy Adams')")));
        window->Switch_Panel(Page::Record_List, true);
        window->findChild<RecordListPage*>()->lb_SELECT_CellAction(0, true);
        EXPECT_EQ(Query_Rows(QStringLiteral("SELECT ListName, PC_ID FROM ZSYS_MAILING_LIST WHERE PC_ID <> -999")),
                  QStringList());
        modDATABASE::Reset();
        modOPTIONS::optionDatabasePath = old_folder;
        ASSERT_TRUE(TestEnvironment::Connect_New_Database());
    }
}

// The record in force belongs to the file left behind, where its id names
// another record than in the file opened: that file's list starts at its
// first record.
TEST_F(MenuHandlers, AnotherDatabasesListStartsAtItsFirstRecord)
{
    using modDATABASE::LocationButton;
    const QString old_folder = modOPTIONS::optionDatabasePath;
    Location_Answers answers({LocationButton::Alternate, LocationButton::Alternate});
    const auto open_contacts = [this] {
        Module1::Set_Current_Table({QStringLiteral("CONTACTS"), QStringLiteral("Personal Contacts")});
        window->action_COMMAND(QStringLiteral("GO"));
        ASSERT_EQ(window->Current_Page(), Page::Record_List);
    };
    ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("INSERT INTO CONTACTS (ID, NAME) VALUES (1, 'Ann'), (2, 'Ben'), (3, 'Cy')")));
    open_contacts();
    auto* list = window->findChild<RecordListPage*>();
    list->Select_Row(2);
    ASSERT_EQ(Module1::Record_ID[0], 3);

    Script script(window->Lock(), {});
    Choose("menu_MOVE_DB");
    ASSERT_EQ(modOPTIONS::optionDatabasePath, answers.folder.path());
    EXPECT_EQ(Module1::Record_ID[0], -1);
    ASSERT_TRUE(modDATABASE::DB_Execute(QStringLiteral("INSERT INTO CONTACTS (ID, NAME) VALUES (5, 'Abe'), (3, 'Zed')")));
    open_contacts();
    EXPECT_EQ(list->Selected_Row(), 0);
    EXPECT_EQ(Module1::Record_ID[0], 5);
    modDATABASE::Reset();
    modOPTIONS::optionDatabasePath = old_folder;
}

// The record opened, its page shown or left for the list, and a long note
// still being read for it are of the file left behind: the page lets go of
// them while that file is open, whether the database is moved or a new one
// made. Clearing the page announces changes that the toolbar answers from
// the file, so none may come once it is closed; no box tells of a failure
// that did not happen, and the hidden page never takes a note of that file.
TEST_F(MenuHandlers, AnotherDatabaseLetsGoOfTheRecordOpenedWhileItsFileIsOpen)
{
    using modDATABASE::LocationButton;
    const QString old_folder = modOPTIONS::optionDatabasePath;
    const QStringList moved;
    const QStringList made{QStringLiteral("New Database File has been created")};
    struct Case
    {
        const char* way;
        LocationButton second;
        bool back_to_list;
        bool long_note;
        const QStringList& told;
    };
    const Case cases[] = {
        {"moved, from the record's page", LocationButton::Action, false, false, moved},
        {"moved, from the record's page, its note being read", LocationButton::Action, false, true, moved},
        {"moved, from the list", LocationButton::Action, true, false, moved},
        {"moved, from the list, the note being read", LocationButton::Action, true, true, moved},
        {"a new one, from the record's page, its note being read", LocationButton::Alternate, false, true, made},
        {"a new one, from the list", LocationButton::Alternate, true, false, made},
    };
    const QString long_note = Module1::OUTPUT_NOTE(QStringLiteral("left behind\n").repeated(30'000));
    ASSERT_GE(long_note.size(), myTextArea::kReadAsideFrom);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        Location_Answers answers({LocationButton::Alternate, c.second});
        const QString note = c.long_note ? long_note : QStringLiteral("left behind");
        ASSERT_TRUE(modDATABASE::DB_Execute_Bound(
            QStringLiteral("INSERT OR REPLACE INTO CONTACTS (ID, NAME, NOTES) VALUES (1, 'Ann', ?1)"), QStringList{note}));
        Module1::reload_category_screen = true;
        Choose_Category(QStringLiteral("CONTACTS"));
        window->action_COMMAND(QStringLiteral("GO"));
        ASSERT_EQ(window->Current_Page(), Page::Record_List);
        window->Set_Pointer(0);
        window->action_CURRENT_RECORD();
        ASSERT_EQ(window->Current_Page(), Page::Record_Entry);
        myTextArea* notes = nullptr;
        for (int i = 0; i < RecordEntryPage::kNotes; ++i)
            if (control<myTextArea>("inp_NOTES", i)->DataField == QStringLiteral("NOTES"))
                notes = control<myTextArea>("inp_NOTES", i);
        ASSERT_NE(notes, nullptr);
        if (c.back_to_list) {
            window->action_COMMAND(QStringLiteral("PAGE"));
            ASSERT_EQ(window->Current_Page(), Page::Record_List);
        }
        ASSERT_EQ(notes->Loading(), c.long_note);

        int told_with_the_file_closed = 0;
        QObject listener;
        QObject::connect(&Module1::Events(), &Module1::State_Events::Record_Changed, &listener, [&] {
            if (!modDATABASE::DB_Connected())
                ++told_with_the_file_closed;
        });
        messages.Clear();
        Script script(window->Lock(), {});
        Choose("menu_MOVE_DB");
        ASSERT_EQ(modOPTIONS::optionDatabasePath, answers.folder.path());
        Event_Loop_Gaps("a note of the file left behind").Run([](int) {}, [notes] { return notes->findChildren<QThread*>().isEmpty(); });
        QStringList told;
        for (const QString& text : messages.Texts())
            told << text.section(QLatin1Char('^'), 0, 0);
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(told_with_the_file_closed, 0);
        EXPECT_FALSE(notes->toPlainText().contains(QStringLiteral("left behind")));
        EXPECT_FALSE(Module1::Record_Changed);
        modDATABASE::Reset();
        modOPTIONS::optionDatabasePath = old_folder;
        ASSERT_TRUE(TestEnvironment::Connect_New_Database());
    }
}

// Feedback is written to an address of the program's own domain, the
// update server's, which is reserved for examples.
TEST_F(MenuHandlers, FeedbackGoesToTheProgramsOwnDomain)
{
    Choose("menu_EMAIL");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().scheme(), QStringLiteral("mailto"));
    const QString domain = opened.first().path().section(QLatin1Char('@'), 1);
    EXPECT_TRUE(QUrl(modUPDATE::Update_Server_Address()).host().endsWith(QLatin1Char('.') + domain)) << domain.toStdString();
    EXPECT_TRUE(domain.endsWith(QLatin1String(".example"))) << domain.toStdString();
}

// A new record saved on the way to re-keying the file is edited from then
// on, and the title says so.
TEST_F(MenuHandlers, ANewRecordSavedForEncryptionIsTitledAsSaved)
{
    Scoped_Seam<QString()> prompt(modCRYPTO::New_Password_Prompt(), [] { return QStringLiteral("s3cret"); });
    Start_New(QStringLiteral("BANK_ACCOUNTS"));
    ASSERT_EQ(window->windowTitle(), QStringLiteral("Add NEW Record"));
    Type_Into("DESCRIPTION", QStringLiteral("new"));
    Choose("menu_ENCRYPT");
    ASSERT_TRUE(modDATABASE::Database_Is_Encrypted);
    EXPECT_GT(Module1::Record_ID[0], 0);
    EXPECT_EQ(Module1::Record_Mode, 1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Edit Record"));
}

// While the program is locked the menus are gone; a shortcut that still
// reaches About or Preferences opens nothing.
TEST_F(MenuHandlers, AboutAndPreferencesOpenNothingWhileLocked)
{
    window->Door_CLOSE();
    ASSERT_FALSE(window->allowed_to_change_menus);
    for (const char* item : {"menu_PREF", "menu_WIN_OPTIONS", "menu_ABOUT"}) {
        SCOPED_TRACE(item);
        QTimer::singleShot(0, [] {
            if (QWidget* shown = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "a window opened";
                delete shown;
            }
        });
        MenuBar1::Item(QString::fromLatin1(item))->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    for (QWidget* shown : QApplication::topLevelWidgets())
        EXPECT_FALSE(shown->isVisible() && shown != window && shown->inherits("winABOUT")) << "About opened";
    window->Door_OPEN();
}

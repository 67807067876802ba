/*
 * Drives the configuration page of the main window through its real widgets and checks both what
 * it shows and what lands in zsys_categories. The fixture opens the Configuration panel before
 * each test and finds the page's table, title box and buttons by object name. Its helpers map a
 * category's table name to its row, click cells at their on-screen centres, and read single stored
 * columns back by table name. Tests switch between this page and the category list, because a
 * pending title, the reorder flag and the stored order must hold across those switches.
 */
#include "category_pages_fixture.h"

#include "fields/messages.h"
#include "fields/controls/winMsgBOX.h"
#include "navigation/ConfigurationPage.h"
#include "shell/core/MenuBarItems.h"
#include "store/category_queries.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>

namespace {

class Configuration : public Category_Pages_Test
{
protected:
    void SetUp() override
    {
        Category_Pages_Test::SetUp();
        // Every test starts on this page. Tests that change rows with SQL switch here again with
        // true, so the list shows the changed rows.
        window->Switch_Panel(Page::Configuration, true);
    }

    ConfigurationPage* page() const
    {
        // The page is the fourth widget (index 3) of the PagePanel1 stack. qobject_cast answers
        // null if that widget is not a ConfigurationPage.
        return qobject_cast<ConfigurationPage*>(control<QStackedWidget>("PagePanel1")->widget(3));
    }
    QTableWidget* list() const { return control<QTableWidget>("lb_CONFIGURE"); }
    QLineEdit* name() const { return control<QLineEdit>("new_cat_name"); }

    // A row's table name is kept as UserRole data on the first column's item, not as shown text;
    // column 2 shows it in upper case, as the first test checks.
    QString Tag(int row) const { return list()->item(row, 0)->data(Qt::UserRole).toString(); }
    // The first column holds the check box, and its CheckStateRole data equal to Qt::Checked means
    // the category is active.
    bool Checked(int row) const { return list()->item(row, 0)->data(Qt::CheckStateRole).toInt() == Qt::Checked; }

    // Scans rows top to bottom and answers the first whose tag equals the table name.
    int Row_Of(const QString& table) const
    {
        for (int row = 0; row < list()->rowCount(); ++row) {
            if (Tag(row) == table)
                return row;
        }
        // No row holds that table.
        return -1;
    }

    // The table names top to bottom, so a whole order can be compared before and after a move.
    QStringList Order() const
    {
        QStringList tables;
        for (int row = 0; row < list()->rowCount(); ++row)
            tables << Tag(row);
        return tables;
    }

    QPoint Centre(int row, int column) const
    {
        // Column matters: a click in column 0 toggles the box, while columns 1 and 2 only select.
        const QModelIndex cell = list()->model()->index(row, column);
        // Scrolling first keeps the rectangle inside the viewport; a row out of view would give a
        // point that hits no cell.
        list()->scrollTo(cell);
        return list()->visualRect(cell).center();
    }

    // Mouse events of an item view go to its viewport, and visualRect is already in viewport
    // coordinates.
    void Click(int row, int column) { QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(row, column)); }
    void Click(const char* table, int column) { Click(Row_Of(QString::fromLatin1(table)), column); }

    // Lets the selected row go over the upper quarter of another row.
    void Drop_On_Top_Of(int row)
    {
        const QModelIndex cell = list()->model()->index(row, 1);
        list()->scrollTo(cell);
        const QRect rect = list()->visualRect(cell);
        // The point is a quarter of the way down the target row; for a 20-pixel row whose top is
        // at 100 it is y=105. Row 5 dropped this way on row 0 ends up first.
        page()->Drop_Row_At(QPoint(rect.center().x(), rect.top() + rect.height() / 4));
    }

    // What typing does: every change of the text marks the title changed.
    void Type_Title(const QString& title) { name()->setText(title); }

    QString Stored(const char* column, const QString& table)
    {
        // The column name is formatted into the query text, while the table name is bound as ?1.
        return Value(QStringLiteral("SELECT %1 FROM zsys_categories WHERE tablename=?1").arg(QString::fromLatin1(column)),
                     {table});
    }
};

} // namespace

TEST_F(Configuration, ListsEveryCategoryButTheDocumentsWithItsState)
{
    // RECIPES is hidden behind the page's back, so the page must be opened again with true before
    // it shows the box cleared.
    Run(QStringLiteral("UPDATE zsys_categories SET active='FALSE' WHERE tablename='RECIPES'"));
    window->Switch_Panel(Page::Configuration, true);
    ASSERT_EQ(list()->rowCount(), 24);
    for (int row = 0; row < list()->rowCount(); ++row) {
        SCOPED_TRACE(Tag(row).toStdString());
        EXPECT_FALSE(Tag(row).startsWith(QLatin1String("ZDOC")));
        // Column 2 shows the table name in upper case.
        EXPECT_EQ(list()->item(row, 2)->text(), Tag(row).toUpper());
        EXPECT_EQ(Checked(row), Tag(row) != QLatin1String("RECIPES"));
    }
    // The DOCUMENTS row shows its title, not its table name.
    EXPECT_EQ(list()->item(Row_Of(QStringLiteral("DOCUMENTS")), 1)->text(), QStringLiteral("Certificates and Licenses"));
}

TEST_F(Configuration, TheCheckBoxHidesAndShowsACategory)
{
    // Cleared first so the assertion below proves that the toggle itself set the flag.
    Module1::reload_category_screen = false;
    const int row = Row_Of(QStringLiteral("CONTACTS"));
    Click(row, 0);
    EXPECT_FALSE(Checked(row));
    EXPECT_EQ(Stored("active", QStringLiteral("CONTACTS")), QStringLiteral("FALSE"));
    EXPECT_TRUE(Module1::reload_category_screen);
    EXPECT_EQ(list()->currentRow(), row);
    // A box click also selects the row and loads its title into the edit box.
    EXPECT_EQ(name()->text(), QStringLiteral("Personal Contacts"));

    window->Switch_Panel(Page::Category_List, false);
    // Cell_Of answers (-1, -1) for a table the category list does not show.
    EXPECT_EQ(Cell_Of(QStringLiteral("CONTACTS")), QPoint(-1, -1));

    window->Switch_Panel(Page::Configuration, false);
    Click(Row_Of(QStringLiteral("CONTACTS")), 0);
    EXPECT_EQ(Stored("active", QStringLiteral("CONTACTS")), QStringLiteral("TRUE"));
    // A click on the title or the table name selects without toggling.
    Click(Row_Of(QStringLiteral("CONTACTS")), 1);
    Click(Row_Of(QStringLiteral("CONTACTS")), 2);
    EXPECT_EQ(Stored("active", QStringLiteral("CONTACTS")), QStringLiteral("TRUE"));
    window->Switch_Panel(Page::Category_List, false);
    EXPECT_NE(Cell_Of(QStringLiteral("CONTACTS")), QPoint(-1, -1));
}

// Titles are stored as values, apostrophes as backquotes, and shown back
// as typed on this page and on the category list.
TEST_F(Configuration, ReturnStoresTheTypedTitle)
{
    // The titles are one with blanks and both quote kinds, one shaped like SQL, and one of
    // non-ASCII letters given as UTF-8 bytes.
    const QString titles[] = {
        QStringLiteral("  Mom's \"old\" cars  "),
        QStringLiteral("x'); DELETE FROM zsys_categories; --"),
        QString::fromUtf8("\xd7\xa8\xd7\x9b\xd7\x91\xd7\x99\xd7\x9d"),
    };
    for (const QString& title : titles) {
        SCOPED_TRACE(title.toStdString());
        Click("VEHICLES", 1);
        Type_Title(title);
        QTest::keyClick(name(), Qt::Key_Return);
        // The column holds Make_Safe of the title, untrimmed, while the page and the list show the
        // trimmed text.
        EXPECT_EQ(Stored("user_desc", QStringLiteral("VEHICLES")), modDATABASE::Make_Safe(title, true));
        EXPECT_EQ(list()->item(Row_Of(QStringLiteral("VEHICLES")), 1)->text(), title.trimmed());
        EXPECT_EQ(name()->text(), title.trimmed());
        window->Switch_Panel(Page::Category_List, false);
        EXPECT_EQ(Item_Of(QStringLiteral("VEHICLES"))->text(), title.trimmed());
        window->Switch_Panel(Page::Configuration, false);
        EXPECT_EQ(list()->item(Row_Of(QStringLiteral("VEHICLES")), 1)->text(), title.trimmed());
    }
    // The table still has all its 33 rows, so the SQL-shaped title deleted nothing.
    EXPECT_EQ(Count(QStringLiteral("zsys_categories")), 33);
}

TEST_F(Configuration, AnEmptiedTitleBringsBackTheDefault)
{
    Run(QStringLiteral("UPDATE zsys_categories SET user_desc='Cars' WHERE tablename='VEHICLES'"));
    window->Switch_Panel(Page::Configuration, true);
    Click("VEHICLES", 1);
    // clear() changes the text just as typing does, so the empty title is pending when Return is
    // pressed.
    name()->clear();
    QTest::keyClick(name(), Qt::Key_Return);
    // An empty title is stored as the category's default description, not as an empty text.
    EXPECT_EQ(Stored("user_desc", QStringLiteral("VEHICLES")), QStringLiteral("Vehicles"));
    EXPECT_EQ(name()->text(), QStringLiteral("Vehicles"));
}

TEST_F(Configuration, APendingTitleGoesToTheRowItWasTypedFor)
{
    Click("VEHICLES", 1);
    Type_Title(QStringLiteral("Cars"));
    // Ticking another row's box selects that row after the toggle.
    Click("WEBSITES", 0);
    // The pending title is written for VEHICLES, the row it was typed for, even though the click
    // moves the selection to WEBSITES.
    EXPECT_EQ(Stored("user_desc", QStringLiteral("VEHICLES")), QStringLiteral("Cars"));
    EXPECT_EQ(Stored("user_desc", QStringLiteral("WEBSITES")), QStringLiteral("Websites"));
    EXPECT_EQ(name()->text(), QStringLiteral("Websites"));
}

TEST_F(Configuration, ATitleTypedBeforeAnyRowGoesToTheFirstRowChosen)
{
    Type_Title(QStringLiteral("Early"));
    QTest::keyClick(name(), Qt::Key_Return);
    // Return with no row chosen writes nothing: no row's title differs from its description yet.
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM zsys_categories WHERE user_desc<>description")),
              QStringLiteral("0"));
    Click("VEHICLES", 1);
    EXPECT_EQ(Stored("user_desc", QStringLiteral("VEHICLES")), QStringLiteral("Early"));
}

TEST_F(Configuration, ATitleNotCommittedIsDroppedWhenThePageIsLeft)
{
    Click("VEHICLES", 1);
    Type_Title(QStringLiteral("Dropped"));
    window->Switch_Panel(Page::Category_List, false);
    window->Switch_Panel(Page::Configuration, false);
    Click("WEBSITES", 1);
    // After leaving and coming back, a click on another row commits nothing, so the typed title
    // was dropped.
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM zsys_categories WHERE user_desc<>description")),
              QStringLiteral("0"));
}

TEST_F(Configuration, RenamingTheContactsRenewsTheExportCaption)
{
    Click("CONTACTS", 1);
    Type_Title(QStringLiteral("Friends"));
    QTest::keyClick(name(), Qt::Key_Return);
    // The export menu caption quotes the CONTACTS title.
    EXPECT_EQ(MenuBarItems::Text(MenuBarItems::menu_EXPORT_Vcard_ALL), QStringLiteral("All records from 'Friends'"));
}

TEST_F(Configuration, TheUserFieldsButtonLeadsToAUserCategorysFields)
{
    auto* button = control<QPushButton>("pbUSER_FIELDS");
    QStringList opened;
    // The seam replaces the real dialog and records configure_table and configure_title, which the
    // page must have set before opening it.
    Scoped_Seam<void()> dialog(ConfigurationPage::User_Fields_Dialog(),
                               [&opened] { opened << Module1::configure_table + QLatin1Char('|') + Module1::configure_title; });
    // The button stays hidden until a user-defined category is chosen.
    EXPECT_TRUE(button->isHidden());
    Click("USER_3", 2);
    EXPECT_FALSE(button->isHidden());
    button->click();
    EXPECT_EQ(opened, QStringList{QStringLiteral("USER_3|User Defined #3")});
    Click("CONTACTS", 1);
    EXPECT_TRUE(button->isHidden());
}

TEST_F(Configuration, RowsMoveWhereTheyAreDropped)
{
    // from is the row dragged, before is the row index handed to Drag_Row, and lands is where the
    // row must end up.
    struct Case
    {
        int from;
        int before;
        int lands;
    };
    // {0,3,2}: a row taken from above its target lands one place higher, at 2. {2,24,23}: before
    // 24, one past the last of the 24 rows, moves it to the end. {4,4,4} and {4,5,4}: dropping a
    // row before itself or before its next row leaves it in place.
    for (const Case& c : {Case{0, 3, 2}, Case{5, 0, 0}, Case{2, 24, 23}, Case{4, 4, 4}, Case{4, 5, 4}}) {
        SCOPED_TRACE(testing::Message() << c.from << " before " << c.before);
        window->Switch_Panel(Page::Configuration, true);
        // expected comes from the list as shown at the start of each case, so no case depends on
        // earlier moves.
        QStringList expected = Order();
        expected.move(c.from, c.lands);
        list()->selectRow(c.from);
        page()->Drag_Row(c.from, c.before);
        EXPECT_EQ(Order(), expected);
        EXPECT_EQ(list()->currentRow(), c.lands);
        EXPECT_TRUE(Module1::ReOrder);
    }
}

TEST_F(Configuration, ADraggedOrderSurvivesAReopenedDatabase)
{
    const int from = 5;
    const QString moved = Tag(from);
    Click(from, 1);
    Drop_On_Top_Of(0);
    ASSERT_EQ(list()->rowCount(), 24);
    const QStringList order = Order();
    EXPECT_EQ(order.first(), moved);
    EXPECT_TRUE(Module1::ReOrder);

    window->Switch_Panel(Page::Category_List, false);
    // The category list shows the moved category in its first cell before the database is
    // reopened.
    EXPECT_EQ(CategoryCells::Table_Of(categories()->item(0, 0)), moved);
    // Closing and reconnecting proves the order was written to the database and not just kept in
    // memory.
    modDATABASE::DB->Close();
    ASSERT_TRUE(modDATABASE::DB_Connect());
    window->Switch_Panel(Page::Configuration, true);
    EXPECT_EQ(Order(), order);
    // The moved category's stored display_order is 1, counted from one.
    EXPECT_EQ(Stored("display_order", moved), QStringLiteral("1"));
}

TEST_F(Configuration, ATitleBeingTypedStaysWithItsCategoryWhenRowsMove)
{
    Click(5, 1);
    const QString table = Tag(5);
    Type_Title(QStringLiteral("Moved along"));
    Drop_On_Top_Of(0);
    QTest::keyClick(name(), Qt::Key_Return);
    // The title typed before the move is written for the category it was typed for, not for the
    // category now in its old row.
    EXPECT_EQ(Stored("user_desc", table), QStringLiteral("Moved along"));
    // Only that one row's title differs from its description.
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM zsys_categories WHERE user_desc<>description")),
              QStringLiteral("1"));
}

TEST_F(Configuration, LeavingWithoutADragWritesNoOrder)
{
    // Leaving the page without a drag must write no order, so the odd value 77 set by SQL
    // survives.
    Run(QStringLiteral("UPDATE zsys_categories SET display_order=77 WHERE tablename='WEBSITES'"));
    window->Switch_Panel(Page::Category_List, false);
    EXPECT_EQ(Stored("display_order", QStringLiteral("WEBSITES")), QStringLiteral("77"));
}

TEST_F(Configuration, ResetDefaultsUndoesTitlesHiddenCategoriesAndOrder)
{
    Click("VEHICLES", 1);
    Type_Title(QStringLiteral("Cars"));
    QTest::keyClick(name(), Qt::Key_Return);
    Click("CONTACTS", 0);
    Click(6, 1);
    Drop_On_Top_Of(0);
    // One Yes is queued for the confirmation box.
    messages.Answer({Module1::kYes});
    control<QPushButton>("pbDEFAULTS")->click();
    EXPECT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Saw(QStringLiteral("Reset Defaults?")));
    // After a reset the window goes back to the category list, and the reorder flag is cleared.
    EXPECT_EQ(window->Current_Page(), Page::Category_List);
    EXPECT_FALSE(Module1::ReOrder);
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM zsys_categories WHERE active<>'TRUE' OR user_desc<>description")),
              QStringLiteral("0"));
    // The category list shows 12 rows with BANK_ACCOUNTS first and the default VEHICLES title.
    EXPECT_EQ(categories()->rowCount(), 12);
    EXPECT_EQ(CategoryCells::Table_Of(categories()->item(0, 0)), QStringLiteral("BANK_ACCOUNTS"));
    EXPECT_EQ(Item_Of(QStringLiteral("VEHICLES"))->text(), QStringLiteral("Vehicles"));
}

// Reset Defaults asks first: answered No, or with Return, every title,
// hidden category and the order stay as the user left them.
TEST_F(Configuration, ResetDefaultsAnsweredNoKeepsEverything)
{
    struct Case
    {
        const char* what;
        // How the test answers the real message box.
        void (*answer)(winMsgBOX& box);
    };
    const Case cases[] = {
        {"No pressed", [](winMsgBOX& box) { box.pb(1)->click(); }},
        {"Return", [](winMsgBOX& box) { QTest::keyClick(&box, Qt::Key_Return); }},
    };
    Run(QStringLiteral("UPDATE zsys_categories SET user_desc='Cars' WHERE tablename='VEHICLES'"));
    Run(QStringLiteral("UPDATE zsys_categories SET active='FALSE' WHERE tablename='CONTACTS'"));
    Run(QStringLiteral("UPDATE zsys_categories SET display_order=99 WHERE tablename='BANK_ACCOUNTS'"));
    // A snapshot of every row's table name, title, active flag and order, so a change to any of
    // them fails the check.
    const QString before = Value(QStringLiteral("SELECT group_concat(tablename||user_desc||active||display_order, ',') FROM zsys_categories"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString asked;
        // The seam shows the real box. The zero-delay timer can only fire once the event loop
        // runs, which happens while myMsgbox waits for an answer.
        Scoped_Seam shown(Module1::Message_Presenter(), [&](const Module1::Message& message, int flags) {
            asked = message.text;
            QTimer::singleShot(0, winMsgBOX::instance(), [&c] { c.answer(*winMsgBOX::instance()); });
            return winMsgBOX::instance()->myMsgbox(message, flags);
        });
        control<QPushButton>("pbDEFAULTS")->click();
        EXPECT_TRUE(asked.startsWith(QStringLiteral("Reset Defaults?"))) << asked.toStdString();
        EXPECT_EQ(Value(QStringLiteral("SELECT group_concat(tablename||user_desc||active||display_order, ',') FROM zsys_categories")), before);
        // Answered No, the window stays on the configuration page.
        EXPECT_EQ(window->Current_Page(), Page::Configuration);
    }
}

// The gear's double click, as the platform delivers it: the first click
// opens this page, whose Reset Defaults then stands under the pointer, and
// the second presses nothing of it. A double click on a page already shown
// reaches its control.
TEST_F(Configuration, TheClickThatOpensThePagePressesNoneOfItsControls)
{
    Run(QStringLiteral("UPDATE zsys_categories SET user_desc='Cars' WHERE tablename='VEHICLES'"));
    Show_Categories();
    QWidget* gear = tool(Toolbar::PREF);
    ASSERT_TRUE(gear->isVisible());
    // The gear's centre in window coordinates; both double clicks use this same point.
    const QPoint at = gear->mapTo(window, gear->rect().center());
    // Sent to the window handle, the double click goes through the platform event path to whatever
    // widget lies under the point.
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(window->Current_Page(), Page::Configuration);
    auto* reset = control<QPushButton>("pbDEFAULTS");
    ASSERT_EQ(window->childAt(at), reset) << "Reset Defaults stands where the gear was";
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Stored("user_desc", QStringLiteral("VEHICLES")), QStringLiteral("Cars"));

    // Two No answers are queued, one for each click of the second double click.
    messages.Answer({Module1::kNo, Module1::kNo});
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(messages.Texts().size(), 2) << "both clicks on the shown page reach its button";
    EXPECT_EQ(Stored("user_desc", QStringLiteral("VEHICLES")), QStringLiteral("Cars"));
}

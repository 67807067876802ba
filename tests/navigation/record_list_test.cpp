/*
 * Tests the record-list page: the columns and sort order a category's configuration yields, how
 * cells are formatted, elided and sized, how the selection maps to the current record in Module1,
 * and where a load lands (entry page, documents, error box). It also covers named-list check boxes
 * that write membership, when context-menu commands run relative to their click and the posted
 * events, and what the page looks like when drawn. The RecordList fixture builds categories
 * through ZSYS_SCREENS and ZSYS_CATEGORY_DISPLAY rows, inserts records with bound values, sets the
 * current table and list in Module1, calls Listbox_SELECT_Load, and then reads the model through
 * the view's Rows(). Click_Alone and Delete_Later_From_A_Handler recreate a click as the platform
 * delivers it and a nested deferred delete, so the tests can tell when code runs posted events.
 */
#include "support/query_rows.h"
#include "support/test_environment.h"
#include "support/widgets/main_window_test.h"
#include "support/widgets/drawn_texts.h"
#include "support/widgets/record_list_fill.h"
#include "support/widgets/widget_snapshots.h"

#include "fields/controls/ListBoxHeader.h"
#include "fields/messages.h"
#include "fields/run_state.h"
#include "navigation/RecordListModel.h"
#include "navigation/RecordListPage.h"
#include "navigation/RecordListView.h"
#include "recordscreen/RecordEntryPage.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

#include <QAbstractItemModelTester>
#include <QFontMetricsF>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// A field of a test category: its layout row and its list configuration.
struct Field
{
    const char* name;
    const char* label;
    int width;
    // The field type stored in ZSYS_SCREENS. It picks the cell's display form and the face used to
    // measure the column.
    int inp_type;
    // Zero leaves the field out of the sort. Otherwise the size gives the key's rank and a minus
    // sign makes that key descending, as in the case where -2 is a descending second key.
    int sort_order;
    // Zero keeps the field out of the list's columns. Positive values order the columns from left
    // to right.
    int column_order;
};

class RecordList : public Connected_Main_Window_Test
{
protected:
    // The expected amounts are written with a comma between thousands and a point before the
    // decimals, so both separators are fixed before each test.
    void SetUp() override
    {
        Connected_Main_Window_Test::SetUp();
        Module1::thousand_sep = QStringLiteral(",");
        Module1::decimal_sep = QStringLiteral(".");
    }

    RecordListView& list() const { return *control<RecordListView>("lb_SELECT"); }
    RecordListModel& rows() const { return list().Rows(); }
    RecordListPage& page() const { return *window->findChild<RecordListPage*>(); }

    // An ASSERT inside this helper ends only Run itself. The calling test goes on with whatever
    // the failed statement left behind.
    static void Run(const QString& statement, const QVector<StoredValue>& values = {})
    {
        ASSERT_TRUE(modDATABASE::DB_Execute_Bound(statement, values)) << statement.toStdString();
    }

    // A category table of text fields with its layout rows and list rows;
    // the list rows name the table in lower case, as names match in any case.
    static void Make_Category(const QString& table, const std::vector<Field>& fields)
    {
        // Every field becomes a TEXT column, so the sort orders below are text orders: "10" comes
        // before "2".
        QString columns = QStringLiteral("ID INTEGER PRIMARY KEY");
        for (const Field& f : fields)
            columns += QStringLiteral(",") + QString::fromLatin1(f.name) + QStringLiteral(" TEXT");
        Run(QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" (") + columns + QStringLiteral(")"));
        for (const Field& f : fields) {
            // A field without a label gets no ZSYS_SCREENS row, but it still gets its
            // ZSYS_CATEGORY_DISPLAY row, so the list has a configured field with no layout row.
            if (f.label)
                Run(QStringLiteral("INSERT INTO ZSYS_SCREENS (TableName,Field_Name,Field_Label,width,inp_type) VALUES (?1,?2,?3,?4,?5)"),
                    {StoredValue::FromText(table), StoredValue::FromText(QString::fromLatin1(f.name)),
                     StoredValue::FromText(QString::fromUtf8(f.label)), StoredValue::FromInteger(f.width),
                     StoredValue::FromInteger(f.inp_type)});
            Run(QStringLiteral("INSERT INTO ZSYS_CATEGORY_DISPLAY VALUES (?1,?2,?3,?4)"),
                {StoredValue::FromText(table.toLower()), StoredValue::FromText(QString::fromLatin1(f.name)),
                 StoredValue::FromInteger(f.sort_order), StoredValue::FromInteger(f.column_order)});
        }
    }

    // The id is bound as ?1 and each value as ?2 onward; for example, two values give the marks
    // "?1,?2,?3". The columns must match the values one for one.
    static void Add(const QString& table, int id, const QStringList& columns, const QStringList& values)
    {
        QVector<StoredValue> bound{StoredValue::FromInteger(id)};
        QString marks = QStringLiteral("?1");
        for (int i = 0; i < values.size(); ++i) {
            bound.append(StoredValue::FromText(values.at(i)));
            marks += QStringLiteral(",?") + QString::number(i + 2);
        }
        Run(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (ID,") + columns.join(QLatin1Char(','))
                + QStringLiteral(") VALUES (") + marks + QStringLiteral(")"),
            bound);
    }

    void Open(const QString& table)
    {
        // The same name is given for both parts of the current table.
        Module1::Set_Current_Table({table, table});
        page().Listbox_SELECT_Load();
    }

    // The category's list with the named list open in it.
    void Open_List(const QString& table, const QString& list)
    {
        Module1::Set_Current_Table({table, table});
        Module1::Set_Current_List(list);
        page().Listbox_SELECT_Load();
    }

    QStringList Headings() const
    {
        QStringList headings;
        for (int column = 0; column < rows().columnCount(); ++column)
            headings << rows().headerData(column, Qt::Horizontal).toString();
        return headings;
    }

    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (int row = 0; row < rows().rowCount(); ++row)
            ids.push_back(rows().Record_ID(row));
        return ids;
    }

    QString Cell(int row, int column) const { return rows().index(row, column).data().toString(); }

    // The table argument may carry a WHERE clause, as the membership count below uses. The result
    // is -1 when no record set comes back.
    static int Count(const QString& table)
    {
        std::unique_ptr<RecordSet> rs;
        EXPECT_TRUE(modDATABASE::DB_Select(QStringLiteral("SELECT count(*) AS cnt FROM ") + table, rs));
        return rs ? int(rs->Field(QStringLiteral("cnt")).IntegerValue()) : -1;
    }

    // The names are zero-padded to two digits ("Person 03"), so the text sort by name keeps id
    // order up to 99. Tests rely on that when they map rows to names.
    void Add_Contacts(int count)
    {
        for (int id = 1; id <= count; ++id)
            Add(QStringLiteral("CONTACTS"), id, {QStringLiteral("NAME")}, {QStringLiteral("Person %1").arg(id, 2, 10, QLatin1Char('0'))});
    }
};

// The columns filled by the tests that build their own categories with Make_Category.
const QStringList kFields = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};

// A click as the platform delivers it, through the window, without the
// test's own pass over the pending events after it: what the click left
// posted is still pending when it returns.
void Click_Alone(QWindow& window, const QPoint& at)
{
    // Moving the timestamp on by the double-click interval keeps this press from pairing with an
    // earlier click into a double click. Each event then gets its own later timestamp.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    const QPointF global = window.mapToGlobal(QPointF(at));
    // The press and release go straight to Qt's window-level handler, with no QTest step that
    // would afterwards process events.
    qt_handleMouseEvent(&window, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {},
                        ++QTest::lastMouseTimestamp);
    qt_handleMouseEvent(&window, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {},
                        ++QTest::lastMouseTimestamp);
}

// Posts the object's deferred delete from two event handlers deep, as a
// window that closes itself inside an event does: any pass over the posted
// events from a shallower handler once those are over deletes it, as it
// would delete a menu under the click that chose its item.
void Delete_Later_From_A_Handler(QObject& object)
{
    class Poster : public QObject
    {
    public:
        // Depth counts how many nested event() calls lie between the first send and the
        // deleteLater.
        Poster(QObject& object, int depth)
            : m_object(object)
            , m_depth(depth)
        {
        }
        bool event(QEvent* event) override
        {
            if (event->type() != QEvent::User)
                return QObject::event(event);
            // Each level sends a User event synchronously to a fresh Poster one level shallower.
            // With depth 2, the deleteLater runs inside two nested event handlers.
            if (m_depth > 1) {
                Poster deeper(m_object, m_depth - 1);
                QEvent post(QEvent::User);
                QCoreApplication::sendEvent(&deeper, &post);
            } else {
                m_object.deleteLater();
            }
            // Only User events are consumed; everything else goes on to QObject::event.
            return true;
        }

    private:
        QObject& m_object;
        int m_depth;
    };
    Poster poster(object, 2);
    QEvent post(QEvent::User);
    QCoreApplication::sendEvent(&poster, &post);
}

// ---------------------------------------------------------------- columns and order

TEST_F(RecordList, ColumnsAndOrderFollowTheConfiguration)
{
    struct Case
    {
        const char* what;
        std::vector<Field> fields;
        std::vector<const char*> headings;
        std::vector<int> ids;
    };
    // With rows Beta/x/2, alpha/y/3 and gamma/x/10: case 1 sorts by A, giving 2, 1, 3. Case 2
    // sorts by B and then by A descending, giving 3 (gamma x), 1 (Beta x), 2. Case 3 sorts C as
    // text, "10" < "2" < "3", giving 3, 1, 2. Case 4 sorts C descending, giving 2, 1, 3.
    const Case cases[] = {
        {"one sort key, columns by their position",
         {{"A", "First", 100, 0, 1, 2}, {"B", "Second", 100, 0, 0, 1}, {"C", "Third", 100, 0, 0, 0}},
         {"Second", "First"}, {2, 1, 3}},
        {"a descending second key",
         {{"A", "First", 100, 0, -2, 1}, {"B", "Second", 100, 0, 1, 2}, {"C", "Third", 100, 0, 0, 0}},
         {"First", "Second"}, {3, 1, 2}},
        {"backquotes shown as apostrophes, a field without layout row left out",
         {{"A", " Owner`s name ", 100, 0, 0, 1}, {"B", nullptr, 100, 0, 0, 2}, {"C", "Third", 100, 0, 1, 3}},
         {"Owner's name", "Third"}, {3, 1, 2}},
        {"no list columns: one blank column, every record a row",
         {{"A", "First", 100, 0, 0, 0}, {"B", "Second", 100, 0, 0, 0}, {"C", "Third", 100, 0, -1, 0}},
         {""}, {2, 1, 3}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own table (LIST_1, LIST_2 and so on), so the configuration rows of
        // one case do not mix with another's.
        const QString table = QStringLiteral("LIST_%1").arg(++n);
        Make_Category(table, c.fields);
        // Sorting ignores case: "alpha" before "Beta" before "gamma".
        Add(table, 1, kFields, {QStringLiteral("Beta"), QStringLiteral("x"), QStringLiteral("2")});
        Add(table, 2, kFields, {QStringLiteral("alpha"), QStringLiteral("y"), QStringLiteral("3")});
        Add(table, 3, kFields, {QStringLiteral("gamma"), QStringLiteral("x"), QStringLiteral("10")});
        Open(table);
        QStringList headings;
        for (const char* heading : c.headings)
            headings << QString::fromLatin1(heading);
        EXPECT_EQ(Headings(), headings);
        EXPECT_EQ(Ids(), c.ids);
        // The separate header widget ListBoxHeader2 has to show the same headings as the model.
        for (int column = 0; column < headings.size(); ++column)
            EXPECT_EQ(control<ListBoxHeader>("ListBoxHeader2")->Header(column), headings.at(column));
        EXPECT_EQ(window->Current_Page(), Page::Record_List);
        // A category with records stays on the list page and leaves reload_record_screen false.
        EXPECT_FALSE(Module1::reload_record_screen);
    }
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(RecordList, CellsShowTheDisplayFormOfTheirFieldType)
{
    struct Case
    {
        const char* stored;
        int type;
        int currency;
        const char* shown;
    };
    // With optionCURRENCY 1, amounts get a dollar sign, grouped thousands and two decimals, and an
    // empty value shows as $0.00. With option 2, the stored "$2,000" shows as stored. A value as
    // large as 1e300 shows "Out of range", while "inf" and "$1e309" pass through unchanged. Dates
    // stored as yyyymmdd show as mm/dd/yyyy when optionDATEFMT is 0.
    const Case cases[] = {
        {"1234.5", FieldType::Currency, 1, "$1,234.50"},
        {"-1234.5", FieldType::Currency, 1, "$-1,234.50"},
        {"", FieldType::Currency, 1, "$0.00"},
        {"$2,000", FieldType::Currency, 2, "$2,000"},
        {"1e300", FieldType::Currency, 1, "Out of range"},
        {"inf", FieldType::Currency, 1, "inf"},
        {"$1e309", FieldType::Currency, 1, "$1e309"},
        {"", FieldType::Decimal, 1, "0.00"},
        {"-2.5", FieldType::Decimal, 1, "-2.50"},
        {"abc", FieldType::Decimal, 1, "abc"},
        {"1e300", FieldType::Decimal, 1, "Out of range"},
        {"SW1A 2AA", FieldType::ZipCode, 1, "SW1A 2AA"},
        {"12", FieldType::Integer, 1, "12"},
        {"20240229", FieldType::Date, 1, "02/29/2024"},
        {"O`Brien", FieldType::Text, 1, "O'Brien"},
        {"", FieldType::Text, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        modOPTIONS::optionCURRENCY = c.currency;
        modOPTIONS::optionDATEFMT = 0;
        // Cell_Text is static, so these cases need no list or loaded category.
        EXPECT_EQ(RecordListModel::Cell_Text(QString::fromUtf8(c.stored), c.type), QString::fromUtf8(c.shown));
    }
}

TEST_F(RecordList, AnEmptyTextShowsTwoDashesAndTakesNoWidth)
{
    Make_Category(QStringLiteral("DASHES"), {{"A", "A", 100, 0, 1, 1}, {"B", "B", 100, 0, 0, 2}});
    Add(QStringLiteral("DASHES"), 1, {QStringLiteral("A"), QStringLiteral("B")}, {QStringLiteral("a"), QString()});
    Open(QStringLiteral("DASHES"));
    // The empty text in column B shows as "--".
    EXPECT_EQ(Cell(0, 1), QStringLiteral("--"));
    const QFontMetricsF metrics(list().font());
    // The column's natural width is its heading "B" plus 16. The "--" adds nothing to it.
    EXPECT_DOUBLE_EQ(rows().Claims().at(1).natural, metrics.horizontalAdvance(QStringLiteral("B")) + 16);
}

// A cell too narrow for its value shows its start and "…", an amount or a
// number as much as a text; one that fits shows whole.
TEST_F(RecordList, ACellTooNarrowForItsValueShowsItElided)
{
    window->show();
    Make_Category(QStringLiteral("NARROW"), {{"NAME", "Name", 100, 0, 1, 1}, {"AMOUNT", "Amount", 100, 12, 0, 2},
                                             {"QTY", "Quantity", 100, 3, 0, 3}});
    const QStringList fields = {QStringLiteral("NAME"), QStringLiteral("AMOUNT"), QStringLiteral("QTY")};
    Add(QStringLiteral("NARROW"), 1, fields, {QStringLiteral("Garden bench with cushions"), QStringLiteral("-1234567.5"), QStringLiteral("12345678901234567890")});
    Add(QStringLiteral("NARROW"), 2, fields, {QStringLiteral("Tea"), QStringLiteral("5"), QStringLiteral("7")});
    Open(QStringLiteral("NARROW"));
    // At 80 pixels, the long name, the amount and the 20-digit number cannot fit, while "Tea",
    // "$5.00" and "7" can.
    for (int column = 0; column < 3; ++column)
        list().setColumnWidth(column, 80);

    const struct
    {
        const char* whole;
        bool elided;
    } cells[] = {{"Garden bench with cushions", true}, {"$-1,234,567.50", true}, {"12345678901234567890", true},
                 {"Tea", false},         {"$5.00", false},          {"7", false}};
    // The texts come in drawing order, row by row and left to right, which matches the order of
    // cells.
    const QStringList drawn = Drawn_Texts(*list().viewport());
    ASSERT_EQ(drawn.size(), std::size(cells)) << drawn.join(u'|').toStdString();
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        const QString whole = QString::fromUtf8(cells[i].whole);
        SCOPED_TRACE(cells[i].whole);
        if (cells[i].elided) {
            EXPECT_TRUE(drawn[i].endsWith(u'…')) << drawn[i].toStdString();
            // Without its trailing "…", the drawn text must be a prefix of the whole value, so the
            // start of the value is what shows.
            EXPECT_TRUE(whole.startsWith(drawn[i].chopped(1))) << drawn[i].toStdString();
            EXPECT_GT(drawn[i].size(), 1) << "some of the value shows";
        } else {
            EXPECT_EQ(drawn[i], whole);
        }
    }
}

// Amounts are drawn in a typewriter face, wider than the list's own: their
// column is measured in that face, so a narrow one still shows the sign.
TEST_F(RecordList, AnAmountColumnIsMeasuredInTheFaceThatDrawsIt)
{
    window->show();
    // The amount column is configured with a width of 1. The test expects the measured room of the
    // drawn amount to win over that width.
    Make_Category(QStringLiteral("AMOUNTS"), {{"NAME", "Name", 900, 0, 1, 1}, {"AMOUNT", "Paid", 1, 12, 0, 2}});
    const QStringList fields = {QStringLiteral("NAME"), QStringLiteral("AMOUNT")};
    Add(QStringLiteral("AMOUNTS"), 1, fields, {QStringLiteral("Rent"), QStringLiteral("-1234.5")});
    Add(QStringLiteral("AMOUNTS"), 2, fields, {QStringLiteral("Tea"), QStringLiteral("7")});
    Open(QStringLiteral("AMOUNTS"));
    ASSERT_EQ(Cell(0, 1), QStringLiteral("$-1,234.50"));
    // The face that Cell_Font gives for currency is the one the delegate draws with. Its advance
    // is larger than the list font's, as the next check requires.
    const QFontMetricsF face(RecordListModel::Cell_Font(list().font(), FieldType::Currency));
    const double drawn = face.horizontalAdvance(QStringLiteral("$-1,234.50"));
    EXPECT_GT(drawn, QFontMetricsF(list().font()).horizontalAdvance(QStringLiteral("$-1,234.50")));
    // Room for the amount where it stands: its point lined up, and clear of the edge.
    const double room = std::max(drawn + RecordListModel::kRightInset,
                                 face.horizontalAdvance(QStringLiteral("$-1,234")) + RecordListModel::kDecimalInset);
    // The column width is an integer, so it is compared with the room rounded down.
    EXPECT_GE(list().columnWidth(1), std::floor(room));
    Snapshot(*list().viewport(), QStringLiteral("record_list_narrow_amounts"));
}

TEST_F(RecordList, ARatingColumnIsAlwaysFiveStarsWide)
{
    Make_Category(QStringLiteral("RATED"), {{"A", "Name", 500, 0, 1, 1}, {"Rating", "Rating", 10, 17, 0, 2}});
    Add(QStringLiteral("RATED"), 1, {QStringLiteral("A"), QStringLiteral("Rating")}, {QStringLiteral("a"), QStringLiteral("3")});
    Open(QStringLiteral("RATED"));
    // The rating column gets 120 pixels even though its configured width is 10.
    EXPECT_EQ(list().columnWidth(1), 120);
}

TEST(ListColumnWidths, SpareRoomGoesToColumnsBelowTheirShare)
{
    struct Case
    {
        std::vector<ListColumns::Column_Claim> columns;
        std::vector<int> widths;
    };
    // Of 960 pixels, shares 300 and 100 give 720 and 240, and equal shares split evenly whatever
    // the first numbers are. When all the second numbers are 0, the first numbers set the split:
    // 100 and 300 give 240 and 720. No columns give no widths.
    const Case cases[] = {
        {{{100, 300}, {100, 100}}, {720, 240}},
        {{{100, 100}, {100, 100}}, {480, 480}},
        {{{600, 100}, {600, 100}}, {480, 480}},
        {{{120.5, 200}, {80.25, 150}, {60, 100}}, {428, 320, 213}},
        {{{100, 0}, {300, 0}}, {240, 720}},
        {{{100, 300}, {100, 100, true}}, {720, 120}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        const QVector<int> widths = ListColumns::Column_Widths(QVector<ListColumns::Column_Claim>(c.columns.begin(), c.columns.end()), 960);
        EXPECT_EQ(std::vector<int>(widths.begin(), widths.end()), c.widths);
    }
}

// ---------------------------------------------------------------- the model

TEST_F(RecordList, TheModelKeepsItsPromisesThroughLoadsAndTicks)
{
    // The tester watches the list's live model through a named-list load with its check-box
    // column, a tick, a load without a list, and a fill, failing at once on any breach of the
    // model rules.
    QAbstractItemModelTester tester(&rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    Add_Contacts(12);
    Open_List(QStringLiteral("CONTACTS"), QStringLiteral("Friends"));
    rows().setData(rows().index(4, 0), Qt::Checked, Qt::CheckStateRole);
    // Clearing the current list and reopening must drop the check-box column, leaving the one Name
    // column.
    Module1::Set_Current_List(QString());
    Open(QStringLiteral("CONTACTS"));
    Fill_Record_List(list(), 0);
    EXPECT_EQ(rows().columnCount(), 1);
}

// ---------------------------------------------------------------- current record

TEST_F(RecordList, TheSelectionIsTheCurrentRecord)
{
    Add_Contacts(5);
    Open(QStringLiteral("CONTACTS"));
    // Selecting a row sets Record_Pointer to that row and Record_ID[0] to its record's id.
    // Clearing the selection sets both to -1 and stays on the list page.
    list().selectRow(3);
    EXPECT_EQ(Module1::Record_Pointer, 3);
    EXPECT_EQ(Module1::Record_ID[0], rows().Record_ID(3));
    list().clearSelection();
    EXPECT_EQ(Module1::Record_Pointer, -1);
    EXPECT_EQ(Module1::Record_ID[0], -1);
    EXPECT_EQ(window->Current_Page(), Page::Record_List);
}

TEST_F(RecordList, ADoubleClickOrReturnOpensTheSelectedRecord)
{
    window->show();
    Add_Contacts(5);
    // The same row is opened once by Return and once by a double click. The page is switched back
    // to the list after each pass.
    for (const bool by_key : {false, true}) {
        SCOPED_TRACE(by_key ? "Return" : "double click");
        Open(QStringLiteral("CONTACTS"));
        list().selectRow(2);
        if (by_key) {
            QTest::keyClick(&list(), Qt::Key_Return);
        } else {
            // Through the window, as the platform delivers a double click.
            const QPoint cell = list().visualRect(rows().index(2, 0)).center();
            QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, list().viewport()->mapTo(window, cell));
        }
        EXPECT_EQ(window->Current_Page(), Page::Record_Entry);
        // Row 2 holds Person 03, because the names sort in id order.
        EXPECT_EQ(window->Entry_Page().Get_Field(QStringLiteral("NAME")), QStringLiteral("Person 03"));
        window->Switch_Panel(Page::Record_List, false);
    }
}

namespace {

// Calls back before any widget of the program is drawn.
class Paint_Watch : public QObject
{
public:
    // The filter is installed on the whole application in the constructor, so it sees paint events
    // for every widget.
    explicit Paint_Watch(std::function<void(const QWidget&)> seen) : m_seen(std::move(seen)) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && target->isWidgetType())
            m_seen(*static_cast<QWidget*>(target));
        // Returning false passes each event on, so the watch only observes and each widget still
        // paints as usual.
        return false;
    }

private:
    std::function<void(const QWidget&)> m_seen;
};

} // namespace

// From its first drawing the entry page shows the record that opens: never
// the record it held last under the new record's counter.
TEST_F(RecordList, TheEntryPageDrawsTheOpenedRecordUnderItsCounter)
{
    window->show();
    Add_Contacts(5);
    Open(QStringLiteral("CONTACTS"));
    // The first opening leaves Person 02 on the entry page, so a drawing that comes before the new
    // load would show that name.
    list().selectRow(1);
    QTest::keyClick(&list(), Qt::Key_Return);
    ASSERT_EQ(window->Entry_Page().Get_Field(QStringLiteral("NAME")), QStringLiteral("Person 02"));
    window->Switch_Panel(Page::Record_List, false);

    const auto* counter = control<QLabel>("nav_LBL");
    RecordEntryPage& page = window->Entry_Page();
    // The counter and the name, each time either is drawn on the entry page.
    QStringList drawn;
    // Each time the counter or any widget inside the visible entry page paints, the counter text
    // and the NAME field are recorded together.
    Paint_Watch paints([&](const QWidget& widget) {
        if (page.isVisible() && (&widget == counter || page.isAncestorOf(&widget)))
            drawn.append(counter->text() + QStringLiteral(": ") + page.Get_Field(QStringLiteral("NAME")));
    });
    list().selectRow(3);
    QTest::keyClick(&list(), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_FALSE(drawn.isEmpty());
    // Duplicates are removed, so any paint of a mixed state (the old name, or another counter)
    // shows up as a second entry.
    drawn.removeDuplicates();
    EXPECT_EQ(drawn, QStringList{QStringLiteral("4 of 5: Person 04")});
}

TEST_F(RecordList, ReturnWithoutASelectedRowOpensNothing)
{
    window->show();
    Add_Contacts(3);
    Open(QStringLiteral("CONTACTS"));
    list().clearSelection();
    QTest::keyClick(&list(), Qt::Key_Return);
    EXPECT_EQ(window->Current_Page(), Page::Record_List);
}

// The toolbar's NEXT moves the selection; the entry page follows it.
TEST_F(RecordList, WhileTheEntryPageIsShownTheSelectionLoadsItsRecord)
{
    Add_Contacts(4);
    Open(QStringLiteral("CONTACTS"));
    list().selectRow(0);
    // Opening the current record first puts the entry page up, so the Set_Pointer below acts while
    // it is shown.
    window->action_CURRENT_RECORD();
    ASSERT_EQ(window->Current_Page(), Page::Record_Entry);
    window->Set_Pointer(1);
    EXPECT_EQ(Module1::Record_ID[0], rows().Record_ID(1));
    EXPECT_EQ(window->Entry_Page().Get_Field(QStringLiteral("NAME")), QStringLiteral("Person 02"));
}

TEST_F(RecordList, AReloadKeepsTheSelectedRowWithinTheList)
{
    struct Case
    {
        int records_before;
        int selected;
        int records_after;
        int expected;
    };
    // 9 of 12, reloaded with 5, lands on row 4, the last. No selection lands on row 0. Row 2 of 5,
    // reloaded with 12, stays on row 2. Record_ID[0] follows the kept row.
    const Case cases[] = {{12, 9, 5, 4}, {12, -1, 5, 0}, {5, 2, 12, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.selected << " of " << c.records_before);
        // Both tables are emptied first, so each case starts from its own count of contacts.
        Run(QStringLiteral("DELETE FROM CONTACTS"));
        Add_Contacts(c.records_before);
        Open(QStringLiteral("CONTACTS"));
        if (c.selected < 0)
            list().clearSelection();
        else
            list().selectRow(c.selected);
        Run(QStringLiteral("DELETE FROM CONTACTS"));
        Add_Contacts(c.records_after);
        page().Listbox_SELECT_Load();
        EXPECT_EQ(list().Selected_Row(), c.expected);
        EXPECT_EQ(Module1::Record_ID[0], rows().Record_ID(c.expected));
    }
}

// What a search needs to show a hit.
TEST_F(RecordList, ARecordIsSelectedAndScrolledToByItsId)
{
    window->show();
    Add_Contacts(60);
    Open(QStringLiteral("CONTACTS"));
    EXPECT_TRUE(list().Select_Record(48));
    EXPECT_EQ(rows().Record_ID(list().Selected_Row()), 48);
    // After Select_Record the hit's centre lies inside the viewport, so the view has scrolled to
    // it.
    EXPECT_TRUE(list().viewport()->rect().contains(list().visualRect(rows().index(list().Selected_Row(), 0)).center()));
    // An unknown id returns false and leaves the earlier selection in place.
    EXPECT_FALSE(list().Select_Record(999));
    EXPECT_EQ(rows().Record_ID(list().Selected_Row()), 48);
}

// ---------------------------------------------------------------- where the load lands

TEST_F(RecordList, AnEmptyCategoryOpensANewRecord)
{
    // reload_record_screen is set so the test can see that this load clears it.
    Module1::reload_record_screen = true;
    Open(QStringLiteral("CONTACTS"));
    EXPECT_EQ(window->Current_Page(), Page::Record_Entry);
    EXPECT_EQ(Module1::Record_Mode, 0);
    // The empty category ends on the entry page with Record_Mode 0 and no record id.
    EXPECT_EQ(Module1::Record_ID[0], -1);
    EXPECT_FALSE(Module1::reload_record_screen);
}

TEST_F(RecordList, SwitchingToTheListOfAnEmptyCategoryShowsTheNewRecord)
{
    // The table is set without calling the load, so it is Switch_Panel with its second argument
    // true that leads to the new record.
    Module1::Set_Current_Table({QStringLiteral("CONTACTS"), QStringLiteral("CONTACTS")});
    Module1::reload_record_screen = true;
    window->Switch_Panel(Page::Record_List, true);
    EXPECT_EQ(window->Current_Page(), Page::Record_Entry);
    EXPECT_EQ(Module1::Record_Mode, 0);
}

TEST_F(RecordList, AFailedQueryStopsAfterItsErrorBox)
{
    // A list column whose field the table lacks makes the row query fail.
    Make_Category(QStringLiteral("BROKEN"), {{"A", "A", 100, 0, 1, 1}});
    // The GONE column has a layout row and a list position but is missing from the table, so the
    // row query names a column that does not exist.
    Run(QStringLiteral("INSERT INTO ZSYS_SCREENS (TableName,Field_Name,Field_Label,width,inp_type) VALUES ('BROKEN','GONE','Gone',100,0)"));
    Run(QStringLiteral("INSERT INTO ZSYS_CATEGORY_DISPLAY VALUES ('BROKEN','GONE',0,2)"));
    Add_Contacts(3);
    Open(QStringLiteral("CONTACTS"));
    Module1::reload_record_screen = true;
    Open(QStringLiteral("BROKEN"));
    // Exactly one box is raised, and it names the failing field, so the failure stops after that
    // box.
    ASSERT_EQ(messages.Messages().size(), 1);
    EXPECT_TRUE(messages.Saw(QStringLiteral("Database Error")));
    EXPECT_TRUE(messages.Saw(QStringLiteral("GONE")));
    EXPECT_EQ(window->Current_Page(), Page::Record_List) << "no new record";
    // The contacts listed before are cleared and no record stays in force. reload_record_screen is
    // left set.
    EXPECT_EQ(rows().rowCount(), 0) << "no rows of the category listed before";
    EXPECT_EQ(Module1::Record_ID[0], -1);
    EXPECT_TRUE(Module1::reload_record_screen);
}

TEST_F(RecordList, DocumentsShowTheirTilesAndLeaveTheListAlone)
{
    Add_Contacts(3);
    Open(QStringLiteral("CONTACTS"));
    Module1::reload_record_screen = true;
    // Opening DOCUMENTS shows the documents page, keeps the three contact rows in the list, and
    // leaves reload_record_screen set.
    Open(QStringLiteral("DOCUMENTS"));
    EXPECT_EQ(window->Current_Page(), Page::Documents);
    EXPECT_EQ(rows().rowCount(), 3);
    EXPECT_TRUE(Module1::reload_record_screen);
}

TEST_F(RecordList, WithoutACategoryTheLoadDoesNothing)
{
    Module1::reload_record_screen = true;
    // With no current table, the load changes neither the flag nor the page.
    page().Listbox_SELECT_Load();
    EXPECT_TRUE(Module1::reload_record_screen);
    EXPECT_EQ(window->Current_Page(), Page::Category_List);
}

// ---------------------------------------------------------------- named lists

TEST_F(RecordList, TheOpenNamedListGetsACheckBoxColumn)
{
    struct Case
    {
        const char* table;
        const char* column;
        const char* list_table;
        bool membership;
    };
    // Contacts and recipes keep their named lists in their own tables. Bank accounts get no
    // membership column even when rows for the list name exist.
    const Case cases[] = {
        {"CONTACTS", "NAME", "ZSYS_MAILING_LIST", true},
        {"RECIPES", "TITLE", "ZSYS_COOKBOOK", true},
        {"BANK_ACCOUNTS", "DESCRIPTION", "ZSYS_MAILING_LIST", false},
    };
    // A list name that would end a quoted text stays one value.
    const QString name = QStringLiteral("Bob's friends");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const QString table = QString::fromLatin1(c.table);
        for (int id = 1; id <= 8; ++id)
            Add(table, id, {QString::fromLatin1(c.column)}, {QStringLiteral("Item %1").arg(id)});
        for (const int member : {3, 7})
            Run(QStringLiteral("INSERT INTO ") + QString::fromLatin1(c.list_table) + QStringLiteral(" VALUES (?1,?2)"),
                {StoredValue::FromText(name), StoredValue::FromInteger(member)});
        Open_List(table, name);
        ASSERT_EQ(rows().Has_Membership(), c.membership);
        if (!c.membership)
            continue;
        // The check-box column comes first, with an empty heading, and it still takes some width.
        EXPECT_EQ(Headings().first(), QString());
        EXPECT_GT(list().columnWidth(0), 0);
        for (int row = 0; row < rows().rowCount(); ++row) {
            const int id = rows().Record_ID(row);
            const bool ticked = rows().index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
            EXPECT_EQ(ticked, id == 3 || id == 7) << id;
        }
    }
}

TEST_F(RecordList, TickingTheBoxWritesTheMembershipAtOnce)
{
    window->show();
    Add_Contacts(12);
    const QString name = QStringLiteral("Friends");
    Open_List(QStringLiteral("CONTACTS"), name);
    // Record 12 is the last contact. It may lie below the shown rows, so it is scrolled to before
    // the click.
    const int row = rows().Row_Of_Record(12);
    // Counts the stored membership rows for record 12 in this list, so each click can be checked
    // against the table.
    const auto members = [&name] {
        std::unique_ptr<RecordSet> rs;
        EXPECT_TRUE(modDATABASE::DB_Select_Bound(
            QStringLiteral("SELECT count(*) AS cnt FROM ZSYS_MAILING_LIST WHERE listname=?1 AND pc_id=12"), {name}, rs));
        return rs->Field(QStringLiteral("cnt")).IntegerValue();
    };
    list().scrollTo(rows().index(row, 0));
    const QPoint box = list().visualRect(rows().index(row, 0)).center();
    // A single click at the centre of the box cell writes the membership straight away, and a
    // second click removes it.
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, box);
    EXPECT_EQ(members(), 1);
    EXPECT_EQ(rows().index(row, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, box);
    EXPECT_EQ(members(), 0);
    EXPECT_EQ(rows().index(row, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

// A click on a row's box makes that row's record the one in force, as a
// click anywhere on the row does, and a double click there opens the row
// clicked, whatever row was selected before. A click changes the box and the
// stored list; a double click leaves both as they were, driven through the
// window as the platform delivers it or straight at the list.
TEST_F(RecordList, AClickOnARowsBoxChoosesThatRowAndADoubleClickOpensIt)
{
    enum class Gesture { Click, Double_Click, Double_Click_On_The_List };
    struct Case
    {
        const char* what;
        // Row 0 is the other row used when a selection is needed. The box clicked is always on row
        // 3.
        int selected_before;  // -1: none
        bool ticked_before;
        Gesture gesture;
    };
    const Case cases[] = {
        {"a click, no row selected", -1, false, Gesture::Click},
        {"a click on a ticked box, another row selected", 0, true, Gesture::Click},
        {"a double click, no row selected", -1, false, Gesture::Double_Click},
        {"a double click on a ticked box, another row selected", 0, true, Gesture::Double_Click},
        {"a double click straight at the list", -1, false, Gesture::Double_Click_On_The_List},
        {"a double click straight at the list on a ticked box", 0, true, Gesture::Double_Click_On_The_List},
    };
    window->show();
    Add_Contacts(6);
    const QString name = QStringLiteral("Brunch");
    const auto members = [&name] {
        QStringList ids;
        std::unique_ptr<RecordSet> rs;
        EXPECT_TRUE(modDATABASE::DB_Select_Bound(
            QStringLiteral("SELECT pc_id FROM ZSYS_MAILING_LIST WHERE listname=?1 ORDER BY pc_id"), {name}, rs));
        for (; rs && !rs->EOF_(); rs->MoveNext())
            ids << rs->Field(QStringLiteral("pc_id")).StringValue();
        return ids.join(QLatin1Char(','));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int row = 3;
        // Each case starts with only record 1 as a member.
        Run(QStringLiteral("DELETE FROM ZSYS_MAILING_LIST"));
        Run(QStringLiteral("INSERT INTO ZSYS_MAILING_LIST VALUES (?1,1)"), {StoredValue::FromText(name)});
        // Going to the category list first makes Open_List load the list afresh for each case.
        window->Switch_Panel(Page::Category_List, false);
        Open_List(QStringLiteral("CONTACTS"), name);
        ASSERT_TRUE(rows().Has_Membership());
        const int id = rows().Record_ID(row);
        if (c.ticked_before) {
            Run(QStringLiteral("INSERT INTO ZSYS_MAILING_LIST VALUES (?1,?2)"), {StoredValue::FromText(name), StoredValue::FromInteger(id)});
            // Reloading after the direct insert lets the model show the box as ticked.
            page().Listbox_SELECT_Load();
        }
        if (c.selected_before < 0)
            list().clearSelection();
        else
            list().selectRow(c.selected_before);
        messages.Clear();
        const QString stored_before = members();
        const QPoint box = list().visualRect(rows().index(row, 0)).center();
        const QPoint box_in_window = list().viewport()->mapTo(window, box);
        switch (c.gesture) {
        case Gesture::Click: QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, box_in_window); break;
        case Gesture::Double_Click: QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, box_in_window); break;
        // Press, release, double click, release: the event order Qt delivers for a double click,
        // sent to the viewport without passing through the window.
        case Gesture::Double_Click_On_The_List:
            QTest::mousePress(list().viewport(), Qt::LeftButton, {}, box);
            QTest::mouseRelease(list().viewport(), Qt::LeftButton, {}, box);
            QTest::mouseDClick(list().viewport(), Qt::LeftButton, {}, box);
            QTest::mouseRelease(list().viewport(), Qt::LeftButton, {}, box);
            break;
        }
        EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('|')).toStdString();
        // Every gesture makes the clicked row's record the one in force, whatever row was selected
        // before.
        EXPECT_EQ(Module1::Record_ID[0], id);
        const bool ticked = rows().index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
        if (c.gesture == Gesture::Click) {
            EXPECT_EQ(window->Current_Page(), Page::Record_List);
            EXPECT_EQ(list().Selected_Row(), row);
            EXPECT_EQ(ticked, !c.ticked_before);
            // Count is given a WHERE clause with the table, so only the membership row of this
            // record is counted.
            EXPECT_EQ(Count(QStringLiteral("ZSYS_MAILING_LIST WHERE PC_ID=") + QString::number(id)), c.ticked_before ? 0 : 1);
        } else {
            EXPECT_EQ(window->Current_Page(), Page::Record_Entry);
            EXPECT_EQ(window->Entry_Page().Get_Field(QStringLiteral("NAME")), QStringLiteral("Person %1").arg(id, 2, 10, QLatin1Char('0')));
            EXPECT_EQ(ticked, c.ticked_before);
            EXPECT_EQ(members(), stored_before);
        }
    }
}

// ---------------------------------------------------------------- context menu

TEST_F(RecordList, TheContextMenuCopiesTheToolbarAndSendsItsWord)
{
    Add_Contacts(2);
    Open(QStringLiteral("CONTACTS"));
    // The states set on tools 2, 3 and 5 show on the Add, Delete and Print items.
    tool(2)->setEnabled(true);
    tool(3)->setEnabled(false);
    tool(5)->setEnabled(true);
    // The menu is built without being shown, and the unique_ptr deletes it at the end of the test.
    std::unique_ptr<QMenu> menu(page().lb_SELECT_ConstructContextualMenu());
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), 5);
    const std::pair<const char*, bool> expected[] = {
        {"Edit/View current record", false}, {"", false}, {"Add a new record", true}, {"Delete this record", false}, {"Print", true}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(items.at(i)->text(), QString::fromLatin1(expected[i].first)) << i;
        if (!items.at(i)->isSeparator()) {
            EXPECT_EQ(items.at(i)->isEnabled(), expected[i].second) << i;
        }
    }
    EXPECT_TRUE(items.at(1)->isSeparator());
    items.at(2)->trigger();
    // The word goes once the menu's own event is over.
    EXPECT_EQ(window->Current_Page(), Page::Record_List);
    // Only the queued meta-call events are delivered, which runs the command the trigger queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(window->Current_Page(), Page::Record_Entry);
    EXPECT_EQ(Module1::Record_Mode, 0);
}

// Each item chosen by a click on the shown menu: its command runs once the
// menu has closed and the click is over, so the menu is still there when its
// own click returns, and no page the command shows runs the posted events
// (such as the menu's own delete) under the click.
TEST_F(RecordList, EachItemOfTheShownMenuRunsAfterItsClick)
{
    struct Case
    {
        const char* item;
        bool by_key;
        int answer;
        Page page;
        int records_left;
        int record_mode;
    };
    // Delete asks for a confirmation. A Yes answer removes the record, leaving 2, and a No keeps
    // all 3. Both raise one message. Edit and Add raise none and end on the entry page.
    const Case cases[] = {
        {"Edit/View current record", false, 0, Page::Record_Entry, 3, 1},
        {"Add a new record", true, 0, Page::Record_Entry, 3, 0},
        {"Delete this record", false, Module1::kYes, Page::Record_List, 2, 1},
        {"Delete this record", true, Module1::kNo, Page::Record_List, 3, 1},
    };
    window->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << (c.by_key ? " (menu key)" : " (right click)") << " " << c.answer);
        Run(QStringLiteral("DELETE FROM CONTACTS"));
        Add_Contacts(3);
        Open(QStringLiteral("CONTACTS"));
        list().selectRow(1);
        messages.Clear();
        if (c.answer != 0)
            messages.Answer({c.answer});

        const QPoint cell = list().visualRect(rows().index(1, 0)).center();
        if (c.by_key) {
            // A Keyboard-reason context-menu event stands in for the menu key. A right click
            // through the window stands in for the mouse.
            QContextMenuEvent request(QContextMenuEvent::Keyboard, cell, list().viewport()->mapToGlobal(cell));
            QCoreApplication::sendEvent(list().viewport(), &request);
        } else {
            QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, list().viewport()->mapTo(window, cell));
        }
        // The page shows the menu as a popup, so the shown menu is found as the active popup
        // widget.
        QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        QAction* chosen = nullptr;
        for (QAction* item : menu->actions()) {
            if (item->text() == QString::fromLatin1(c.item))
                chosen = item;
        }
        ASSERT_TRUE(chosen);
        ASSERT_TRUE(chosen->isEnabled());

        // If anything between the click and the command runs posted events, this object is
        // deleted, and the pending check below catches that.
        QPointer<QObject> pending(new QObject);
        Delete_Later_From_A_Handler(*pending);
        Click_Alone(*menu->windowHandle(), menu->actionGeometry(chosen).center());
        // QPointer turns null if the menu was deleted, so this check fails if the menu was deleted
        // before Click_Alone returned.
        ASSERT_TRUE(menu) << "the menu was deleted under its own click";
        EXPECT_FALSE(menu->isVisible());
        EXPECT_EQ(window->Current_Page(), Page::Record_List) << "the command ran under the click";

        // Delivering only meta-call events runs the queued command while leaving the deferred
        // deletes pending.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        EXPECT_TRUE(pending) << "the command's page switch ran the posted events";
        EXPECT_EQ(window->Current_Page(), c.page);
        EXPECT_EQ(Module1::Record_Mode, c.record_mode);
        EXPECT_EQ(Count(QStringLiteral("CONTACTS")), c.records_left);
        EXPECT_EQ(messages.Texts().size(), c.answer != 0 ? 1 : 0);
        // Delivering the deferred deletes now deletes the closed menu and the pending object, so
        // nothing carries into the next case.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(menu) << "a closed menu is not kept";
        window->Switch_Panel(Page::Category_List, false);
    }
}

// Work that ends between the menu's click and its command (a search
// opening its hit) may put another record in force: the command still acts
// on the row the menu was opened on.
TEST_F(RecordList, TheMenusCommandActsOnTheRowItWasOpenedOn)
{
    struct Case
    {
        const char* item;
        Page page;
        int opened;   // the record then shown; 0: none
        QStringList stored;
    };
    // The menu is opened on row 1, which is record 2. Edit must still open record 2, and Delete
    // must remove record 2 and leave 1 and 3, even though record 3 is in force when the command
    // runs.
    const Case cases[] = {
        {"Edit/View current record", Page::Record_Entry, 2, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}},
        {"Delete this record", Page::Record_List, 0, {QStringLiteral("1"), QStringLiteral("3")}},
    };
    window->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Run(QStringLiteral("DELETE FROM CONTACTS"));
        Add_Contacts(3);
        Open(QStringLiteral("CONTACTS"));
        messages.Clear();
        // The Yes answer confirms the delete. Edit asks nothing, so it leaves the answer unused.
        messages.Answer({Module1::kYes});
        const QPoint cell = list().visualRect(rows().index(1, 0)).center();
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, list().viewport()->mapTo(window, cell));
        QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        ASSERT_EQ(Module1::Record_ID[0], 2);
        QAction* chosen = nullptr;
        for (QAction* item : menu->actions()) {
            if (item->text() == QString::fromLatin1(c.item))
                chosen = item;
        }
        ASSERT_TRUE(chosen);
        Click_Alone(*menu->windowHandle(), menu->actionGeometry(chosen).center());

        // Opened as a search opens its hit.
        ASSERT_TRUE(page().Show_Record(3));
        // Opening record 3 here, between the click and the queued command, puts another record in
        // force before the command runs.
        window->action_CURRENT_RECORD();
        ASSERT_EQ(Module1::Record_ID[0], 3);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        EXPECT_EQ(window->Current_Page(), c.page);
        if (c.opened != 0) {
            EXPECT_EQ(Module1::Record_ID[0], c.opened);
        }
        EXPECT_EQ(Query_Rows(QStringLiteral("SELECT ID FROM CONTACTS ORDER BY ID")), c.stored);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window->Switch_Panel(Page::Category_List, false);
    }
}

// Every page switch leaves the posted events to the event loop: one that
// ran them would delete what the handler that asked for the page still uses.
TEST_F(RecordList, APageSwitchRunsNoPostedEvents)
{
    struct Step
    {
        const char* word;
        Page page;
    };
    // Each command word goes through action_COMMAND and must reach its page without running the
    // posted events.
    const Step steps[] = {
        {"GO", Page::Record_List},
        {"CUR_REC", Page::Record_Entry},
        {"HOME", Page::Category_List},
        {"PREF", Page::Configuration},
    };
    Add_Contacts(3);
    Module1::Set_Current_Table({QStringLiteral("CONTACTS"), QStringLiteral("CONTACTS")});
    // The switch with its second argument true starts the steps from the category list.
    window->Switch_Panel(Page::Category_List, true);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.word);
        QPointer<QObject> pending(new QObject);
        Delete_Later_From_A_Handler(*pending);
        window->action_COMMAND(QString::fromLatin1(step.word));
        EXPECT_EQ(window->Current_Page(), step.page);
        EXPECT_TRUE(pending);
        // The deferred deletes are delivered after each step, so a leftover pending object cannot
        // carry into the next word.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// ---------------------------------------------------------------- stored values of every kind

TEST_F(RecordList, HostileStoredValuesListOnOneLine)
{
    struct Case
    {
        QString stored;
        QString shown;
    };
    const QString rtl = QStringLiteral("שלום עולם مرحبا");
    const QString long_text = QString(10 * 1024, QLatin1Char('w'));
    // Tabs and line breaks of any kind show as single spaces, and a NUL character is dropped.
    // Right-to-left text shows unchanged, a 10 KiB value is cut to its first 1000 characters, and
    // text that reads as SQL is stored through bound values and shown as written.
    const Case cases[] = {
        {QStringLiteral("a\tb"), QStringLiteral("a b")},
        {QStringLiteral("line 1\r\nline 2\nline 3\rline 4"), QStringLiteral("line 1 line 2 line 3 line 4")},
        {QStringLiteral("nul") + QChar(0) + QStringLiteral("byte"), QStringLiteral("nulbyte")},
        {rtl, rtl},
        {long_text, long_text.left(1000)},
        {QStringLiteral("'); DROP TABLE CONTACTS; --"), QStringLiteral("'); DROP TABLE CONTACTS; --")},
    };
    int id = 0;
    for (const Case& c : cases)
        Add(QStringLiteral("CONTACTS"), ++id, {QStringLiteral("NAME")}, {c.stored});
    Open(QStringLiteral("CONTACTS"));
    ASSERT_EQ(rows().rowCount(), int(std::size(cases)));
    const int name_column = int(Headings().indexOf(QStringLiteral("Name")));
    ASSERT_GE(name_column, 0);
    for (int row = 0; row < rows().rowCount(); ++row) {
        // Rows may come in sorted order, so each row is matched to its case through its id: id 1
        // is cases[0].
        const Case& c = cases[rows().Record_ID(row) - 1];
        EXPECT_EQ(Cell(row, name_column), c.shown) << row;
    }
    // However long one value, every column keeps a place in the list.
    for (int column = 0; column < rows().columnCount(); ++column)
        EXPECT_GT(list().columnWidth(column), 16) << column;
    EXPECT_TRUE(messages.Messages().isEmpty());
}

} // namespace

namespace {

// ---------------------------------------------------------------- the look

TEST_F(RecordList, ThePageShowsRowsAmountsStarsAndTheSelection)
{
    window->show();
    // Amount, quantity and rating fields sit beside the name, so one picture shows each kind of
    // cell.
    Make_Category(QStringLiteral("LOOK"), {{"NAME", "Name", 300, 0, 1, 1},
                                           {"AMOUNT", "Amount", 150, 12, 0, 2},
                                           {"QTY", "Quantity", 80, 3, 0, 3},
                                           {"Rating", "Rating", 100, 17, 0, 4}});
    const QStringList fields = {QStringLiteral("NAME"), QStringLiteral("AMOUNT"), QStringLiteral("QTY"), QStringLiteral("Rating")};
    const char* const names[] = {"Garden bench", "Piano", "Laptop", "Bicycle", "Tea set", "Bookshelf", "O`Neill portrait", "שולחן"};
    for (int id = 1; id <= 8; ++id)
        Add(QStringLiteral("LOOK"), id, fields,
            {QString::fromUtf8(names[id - 1]), QString::number(id * 1234.5 - 3000), QString::number(id * 3), QString::number(id % 6)});
    Open(QStringLiteral("LOOK"));
    list().selectRow(2);
    const QImage picture = Snapshot(*window, QStringLiteral("record_list_look"));

    const QPoint origin = list().viewport()->mapTo(window, QPoint(0, 0));
    // Samples a pixel at x in the middle of a list row, taking rows as 25 pixels high from the
    // viewport's top.
    const auto at = [&](int x, int row) { return picture.pixelColor(origin + QPoint(x, row * 25 + 12)); };
    // Right of the name's text, where only the ground shows.
    const int ground_x = list().columnWidth(0) - 4;
    // Row 2 is selected and its background is dark blue. Other rows, and the area below the eighth
    // record, are white.
    EXPECT_EQ(at(ground_x, 2), QColor(0, 0, 153)) << "selected row";
    EXPECT_EQ(at(ground_x, 1), QColor(Qt::white)) << "other row";
    EXPECT_EQ(at(ground_x, 10), QColor(Qt::white)) << "ground below the last record";
    // A coloured rule runs along the line at 10 * 25, after the eight rows.
    EXPECT_EQ(picture.pixelColor(origin + QPoint(ground_x, 10 * 25)), QColor(150, 224, 249)) << "rule below the records";

    Add_Contacts(30);
    // Contact 4 is made a member of Friends, so the second picture shows one ticked box among 30
    // rows.
    Run(QStringLiteral("INSERT INTO ZSYS_MAILING_LIST VALUES ('Friends', 4)"));
    Open_List(QStringLiteral("CONTACTS"), QStringLiteral("Friends"));
    Snapshot(*window, QStringLiteral("record_list_mailing_list"));
}

} // namespace

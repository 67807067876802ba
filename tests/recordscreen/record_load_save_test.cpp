#include "recordscreen/entry_page_fixture.h"
#include "support/test_environment.h"
#include "fields/field_settings.h"
#include "fields/rating_stars.h"
#include "support/widgets/main_window_test.h"
#include "support/widgets/widget_snapshots.h"
#include "support/widgets/event_loop_gaps.h"
#include "store/file_faults.h"
#include "store/sqlcipher.h"
#include "support/query_rows.h"

#include "fields/controls/myCANVAS.h"
#include "fields/controls/myRATING.h"
#include "fields/controls/myTextArea.h"
#include "fields/controls/myTextField.h"
#include "fields/controls/RecordGate.h"
#include "fields/messages.h"
#include "fields/modSEARCH.h"
#include "fields/run_state.h"
#include "fields/sql_literals.h"
#include "mainwindow/Toolbar.h"
#include "mainwindow/winMAIN.h"
#include "navigation/FavoritesPage.h"
#include "navigation/RecordListPage.h"
#include "navigation/RecordListModel.h"
#include "navigation/RecordListView.h"
#include "recordscreen/RecordEntryPage.h"
#include "shell/DesktopServices.h"
#include "shell/MenuBar1.h"
#include "shell/core/modOPTIONS.h"
#include "store/SQLiteDatabase.h"
#include "store/modDATABASE.h"
#include "store/user_fields.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <vector>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextCursor>
#include <QThread>
#include <QUrl>
#include <QToolButton>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <optional>

namespace {

// Counts the statements of the window's own connection that read one column
// of a table, while it lives: the engine asks for leave to read each column
// a statement names, "*" spelt out, as it prepares it.
class Window_Column_Reads
{
public:
    Window_Column_Reads(const QString& table, const QString& column)
        : m_table(table.toUtf8())
        , m_column(column.toUtf8())
    {
        sqlite3_set_authorizer(modDATABASE::DB->Handle(), &Window_Column_Reads::Asked, this);
    }
    ~Window_Column_Reads() { sqlite3_set_authorizer(modDATABASE::DB->Handle(), nullptr, nullptr); }
    Window_Column_Reads(const Window_Column_Reads&) = delete;
    Window_Column_Reads& operator=(const Window_Column_Reads&) = delete;

    int Count() const { return m_count; }

private:
    static int Asked(void* self, int action, const char* table, const char* column, const char*, const char*)
    {
        auto* reads = static_cast<Window_Column_Reads*>(self);
        if (action == SQLITE_READ && table && column && qstricmp(table, reads->m_table.constData()) == 0
            && qstricmp(column, reads->m_column.constData()) == 0)
            ++reads->m_count;
        return SQLITE_OK;
    }

    const QByteArray m_table;
    const QByteArray m_column;
    int m_count = 0;
};

// The record-entry page of the real window over a real database file in the
// test's own folder.
class RecordLoadSave : public Entry_Page_Test
{
protected:
    static bool Save() { return Record_Gate::Saver()(); }

    QComboBox* Popup(const QString& column) const
    {
        for (int i = 0; i < RecordEntryPage::kPopups; ++i) {
            auto* popup = control<QComboBox>("inp_PU", i);
            if (popup->isVisibleTo(&page) && popup->property("DataField").toString() == column)
                return popup;
        }
        ADD_FAILURE() << "no shown popup for " << column.toStdString();
        return control<QComboBox>("inp_PU", 0);
    }

    static void Store_In_File(const QString& table, const QString& column, int id, const QString& text)
    {
        ASSERT_TRUE(modDATABASE::DB_Execute_Bound(QStringLiteral("UPDATE %1 SET %2=? WHERE ID=?").arg(table, column),
                                                  QVector<StoredValue>{StoredValue::FromText(text), StoredValue::FromInteger(id)}));
    }

    myTextArea* Notes_Of(const QString& column) const
    {
        for (int i = 0; i < RecordEntryPage::kNotes; ++i) {
            auto* notes = control<myTextArea>("inp_NOTES", i);
            if (notes->isVisibleTo(&page) && notes->DataField == column)
                return notes;
        }
        ADD_FAILURE() << "no shown notes area for " << column.toStdString();
        return control<myTextArea>("inp_NOTES", 0);
    }

    // What a value entered into a control should store, worked out once the
    // save has run (the notes are re-fonted by it), and show once reopened.
    struct Entered
    {
        std::function<StoredValue()> value;
        QString shown;

        QString stored() const
        {
            const StoredValue v = value();
            return v.IsNull() ? QStringLiteral("null") : QStringLiteral("text:") + v.StringValue();
        }
    };

    // Opens record 1 of table and puts text into the control of column: typed
    // where the control takes typing, else through the file before opening.
    Entered Enter(FieldType::Code type, const QString& table, const QString& column, const QString& text)
    {
        switch (type) {
        case FieldType::Notes:
        case FieldType::SecondNotes: {
            Open(table, 1);
            myTextArea* notes = Notes_Of(column);
            notes->setPlainText(text);
            return {[notes] { return StoredValue::FromText(Module1::OUTPUT_NOTE(*notes->document())); }, notes->toPlainText()};
        }
        case FieldType::Popup: {
            Store_In_File(table, column, 1, text);
            Open(table, 1);
            QComboBox* popup = Popup(column);
            Module1::Set_Record_Changed(true);
            const StoredValue value =
                Module1::OUTPUT_VALUE(popup->currentIndex() < 0 ? QString() : popup->currentText(), FieldType::Text);
            return {[value] { return value; }, Module1::INPUT_TEXT(value.StringValue(), FieldType::Text)};
        }
        case FieldType::StarRating: {
            // Text that is no rating shows no stars and is never written over.
            Store_In_File(table, column, 1, text);
            Open(table, 1);
            Module1::Set_Record_Changed(true);
            return {[text] { return StoredValue::FromText(text); }, QStringLiteral("0")};
        }
        case FieldType::Photo:
            // Text that is no picture shows no photo and is never written over.
            Store_In_File(table, column, 1, text);
            Open(table, 1);
            Module1::Set_Record_Changed(true);
            return {[text] { return StoredValue::FromText(text); }, QString()};
        default: {
            Open(table, 1);
            myTextField* field = Field(column);
            field->setText(text);
            const StoredValue value = Module1::OUTPUT_VALUE(field->text(), type);
            return {[value] { return value; }, Module1::INPUT_TEXT(value.StringValue(), type)};
        }
        }
    }

    // What the control of column shows, in the terms Enter() answers.
    QString Shown_Value(FieldType::Code type, const QString& column) const
    {
        switch (type) {
        case FieldType::Notes:
        case FieldType::SecondNotes: return Notes_Of(column)->toPlainText();
        case FieldType::Popup: return Popup(column)->currentText();
        case FieldType::StarRating: return QString::number(control<myRATING>("inp_RATE")->Value());
        case FieldType::Photo: return page.inp_PHOTO()->Image().isNull() ? QString() : QStringLiteral("a picture");
        default: return Field(column)->text();
        }
    }

    // What the page shows, control by control, of the controls that hold a
    // record's values: "column: value".
    QStringList Shown_Values() const
    {
        QStringList values;
        for (int i = 0; i < RecordEntryPage::kTextFields; ++i)
            if (auto* field = control<myTextField>("inp_TEXT", i); field->isVisibleTo(&page))
                values << field->DataField + QStringLiteral(": ") + field->text();
        for (int i = 0; i < RecordEntryPage::kNotes; ++i)
            if (myTextArea* notes = Notes(i); notes->isVisibleTo(&page))
                values << notes->DataField + QStringLiteral(": ") + notes->toPlainText();
        for (int i = 0; i < RecordEntryPage::kPopups; ++i)
            if (auto* popup = control<QComboBox>("inp_PU", i); popup->isVisibleTo(&page))
                values << popup->property("DataField").toString() + QStringLiteral(": ") + popup->currentText();
        if (auto* rating = control<myRATING>("inp_RATE"); rating->isVisibleTo(&page))
            values << rating->DataField + QStringLiteral(": ") + QString::number(rating->Value());
        return values;
    }

    // A stored value that the field shows as a value its type takes, so
    // that a record holding it may be saved.
    static QString Taken_Value(const QString& table, const myTextField& field)
    {
        switch (field.field_type) {
        case FieldType::Date: return QStringLiteral("20100105");
        case FieldType::Telephone: return QStringLiteral("2125550199");
        case FieldType::Currency:
        case FieldType::Decimal: return QStringLiteral("12.5");
        case FieldType::Integer: return QStringLiteral("7");
        case FieldType::Email: return QStringLiteral("ann@example.com");
        case FieldType::WebLink: return QStringLiteral("http://example.com");
        case FieldType::ZipCode: return QStringLiteral("012345678");
        case FieldType::Duration: return QStringLiteral("0130");
        default: return table + QLatin1Char(' ') + field.DataField;
        }
    }

    // Record 1 of table, stored with a value in every control its screen
    // shows, opened.
    void Open_Filled(const QString& table)
    {
        Run(QStringLiteral("DELETE FROM %1").arg(table));
        Open_New(table);
        for (int i = 0; i < RecordEntryPage::kTextFields; ++i)
            if (auto* field = control<myTextField>("inp_TEXT", i); field->isVisibleTo(&page) && field->isEnabled())
                Store_In_File(table, field->DataField, 1, Taken_Value(table, *field));
        for (int i = 0; i < RecordEntryPage::kNotes; ++i)
            if (myTextArea* notes = Notes(i); notes->isVisibleTo(&page))
                Store_In_File(table, notes->DataField, 1, Module1::OUTPUT_NOTE(table + QStringLiteral(" notes")));
        for (int i = 0; i < RecordEntryPage::kPopups; ++i)
            if (auto* popup = control<QComboBox>("inp_PU", i); popup->isVisibleTo(&page))
                Store_In_File(table, popup->property("DataField").toString(), 1, table + QStringLiteral(" choice"));
        if (auto* rating = control<myRATING>("inp_RATE"); rating->isVisibleTo(&page))
            Store_In_File(table, rating->DataField, 1, QStringLiteral("3"));
        Open(table, 1);
    }

    static QString Column_Of(const QWidget& control)
    {
        if (const auto* field = qobject_cast<const myTextField*>(&control))
            return field->DataField;
        if (const auto* notes = qobject_cast<const myTextArea*>(&control))
            return notes->DataField;
        return control.property("DataField").toString();
    }

    // The controls of the page the user can type or choose in.
    QList<QWidget*> Focusable_Controls() const
    {
        QList<QWidget*> controls;
        for (int i = 0; i < RecordEntryPage::kTextFields; ++i)
            if (auto* field = control<myTextField>("inp_TEXT", i); field->isVisibleTo(&page) && field->isEnabled())
                controls << field;
        for (int i = 0; i < RecordEntryPage::kNotes; ++i)
            if (myTextArea* notes = Notes(i); notes->isVisibleTo(&page))
                controls << notes;
        for (int i = 0; i < RecordEntryPage::kPopups; ++i)
            if (auto* popup = control<QComboBox>("inp_PU", i); popup->isVisibleTo(&page))
                controls << popup;
        return controls;
    }

    static QString Database_Stamp()
    {
        std::unique_ptr<RecordSet> rs;
        EXPECT_TRUE(modDATABASE::DB_Select(QStringLiteral("SELECT dt_updated FROM ZSYS_DB_VERSION"), rs));
        return rs ? rs->IdxField(0).StringValue() : QString();
    }
};

struct Conversion
{
    const char* table;
    const char* column;
    QString typed;
    QString stored;    // storage class and value as Stored() gives them
    QString shown;     // after the record is opened again
};

// One field of each kind of conversion, typed, saved, read back.
const Conversion kConversions[] = {
    {"BANK_ACCOUNTS", "DESCRIPTION", QStringLiteral(" it's "), QStringLiteral("text:it`s"), QStringLiteral("it's")},
    {"BANK_ACCOUNTS", "DESCRIPTION", QString(), QStringLiteral("null"), QString()},
    {"BANK_ACCOUNTS", "PHONE", QStringLiteral("(555) 123-4567"), QStringLiteral("text:(555) 123-4567"),
     QStringLiteral("(555) 123-4567")},
    {"BANK_ACCOUNTS", "EMAIL", QStringLiteral("o'brien@x.com"), QStringLiteral("text:o`brien@x.com"),
     QStringLiteral("o'brien@x.com")},
    {"BANK_ACCOUNTS", "DT_OPENED", QStringLiteral("1/5/10"), QStringLiteral("text:20100105"),
     QStringLiteral("01/05/2010")},
    {"BANK_ACCOUNTS", "ZIP", QStringLiteral("01234-5678"), QStringLiteral("text:012345678"),
     QStringLiteral("01234-5678")},
    {"CREDIT_CARDS", "INTEREST", QStringLiteral("1,234.50"), QStringLiteral("text:1234.5"),
     QStringLiteral("1,234.50")},
    {"RECIPES", "SERVINGS", QStringLiteral("1,234"), QStringLiteral("text:1234"), QStringLiteral("1234")},
    {"RECIPES", "PREP_TIME", QStringLiteral("13:45"), QStringLiteral("text:1345"), QStringLiteral("13:45")},
    {"SOFTWARE", "COST", QStringLiteral("€12"), QStringLiteral("text:12"), QStringLiteral("$12.00")},
};

// A column of each field type that the screens of a new database show; the
// heading and the sub-record block carry no value of their own, nor the
// placeholder row of the documents category, whose screen never opens.
struct Field_Of_Type
{
    FieldType::Code type;
    const char* table;
    const char* column;
};

const Field_Of_Type kFieldOfEachType[] = {
    {FieldType::Text, "BANK_ACCOUNTS", "DESCRIPTION"},
    {FieldType::Telephone, "BANK_ACCOUNTS", "PHONE"},
    {FieldType::Date, "BANK_ACCOUNTS", "DT_OPENED"},
    {FieldType::Integer, "RECIPES", "SERVINGS"},
    {FieldType::Decimal, "CREDIT_CARDS", "INTEREST"},
    {FieldType::Password, "BANK_ACCOUNTS", "PASSWORD"},
    {FieldType::Popup, "BANK_ACCOUNTS", "ACCOUNT_TYPE"},
    {FieldType::Notes, "BANK_ACCOUNTS", "NOTES"},
    {FieldType::WebLink, "BANK_ACCOUNTS", "WEBSITE"},
    {FieldType::Email, "BANK_ACCOUNTS", "EMAIL"},
    {FieldType::Photo, "RECIPES", "PHOTO"},
    {FieldType::DateTime, "ZDOC_BIRTH", "DATE_BIRTH"},
    {FieldType::Currency, "SOFTWARE", "COST"},
    {FieldType::PersonName, "CONTACTS", "NAME"},
    {FieldType::ZipCode, "BANK_ACCOUNTS", "ZIP"},
    {FieldType::SecondNotes, "RECIPES", "INGREDIENTS"},
    {FieldType::StarRating, "RECIPES", "RATING"},
    {FieldType::Duration, "RECIPES", "PREP_TIME"},
    {FieldType::SectionHeading, "BANK_ACCOUNTS", nullptr},
    {FieldType::SubRecordBlock, "MEDICATIONS", nullptr},
    {FieldType::KeyColumn, "DOCUMENTS", nullptr},
};

// The field types whose fields refuse a typed value that is not one.
bool Checks_Typed_Values(FieldType::Code type)
{
    switch (type) {
    case FieldType::Telephone:
    case FieldType::Date:
    case FieldType::Integer:
    case FieldType::Decimal:
    case FieldType::WebLink:
    case FieldType::Email:
    case FieldType::DateTime:
    case FieldType::Currency:
    case FieldType::Time:
    case FieldType::ZipCode:
    case FieldType::Duration: return true;
    default: return false;
    }
}

// Texts that break statements built by hand, cut C strings, or turn a
// display the wrong way round.
QStringList Hostile_Texts()
{
    return {
        QStringLiteral("'); DROP TABLE BANK_ACCOUNTS; --"),
        QStringLiteral("x' OR '1'='1"),
        QStringLiteral("\"; DELETE FROM ZSYS_CATEGORIES; --"),
        QStringLiteral("a\"b\\c"),
        QStringLiteral("`it`s` 'quoted' \"twice\""),
        QStringLiteral("NULL"),
        QStringLiteral("%_*?"),
        QStringLiteral("?,?"),
        QStringLiteral("\u00e9\u4e2d\U0001F600"),
        QStringLiteral("before") + QChar(u'\0') + QStringLiteral("after"),
        QStringLiteral("\u202Eevil.exe\u202C \u05E9\u05DC\u05D5\u05DD 'x' \u0645\u0631\u062D\u0628\u0627"),
        QStringLiteral("12'; --").repeated(100 * 1024 / 7),
    };
}

} // namespace

TEST_F(RecordLoadSave, TypedTextIsStoredAndShownAgainByItsFieldType)
{
    for (const Conversion& c : kConversions) {
        const QString table = QString::fromLatin1(c.table);
        const QString column = QString::fromLatin1(c.column);
        SCOPED_TRACE(table.toStdString() + "." + c.column + " <" + c.typed.toStdString() + ">");
        Run(QStringLiteral("DELETE FROM %1").arg(table));
        Run(QStringLiteral("INSERT INTO %1 (ID, %2) VALUES(3, 'before')").arg(table, column));
        Open(table, 3);
        ASSERT_EQ(window->Current_Page(), Page::Record_Entry);
        Field(column)->setText(c.typed);
        ASSERT_TRUE(Module1::Record_Changed);

        EXPECT_TRUE(Save());
        EXPECT_EQ(Stored(table, column, 3), c.stored);
        EXPECT_FALSE(Module1::Record_Changed);
        EXPECT_FALSE(Field(column)->Changed);

        Open(table, 3);
        EXPECT_EQ(Field(column)->text(), c.shown);
        EXPECT_FALSE(Module1::Record_Changed);
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('|')).toStdString();
}

// A field saved while it still holds the focus shows what it stored as
// opening the record again shows it, and leaving it afterwards keeps that.
TEST_F(RecordLoadSave, AFieldSavedWhileItHoldsTheFocusShowsWhatItStored)
{
    const struct
    {
        const char* table;
        const char* column;
        const char* typed;
        const char* stored;
        const char* shown;
    } cases[] = {
        {"SOFTWARE", "COST", "1234", "text:1234.0", "$1,234.00"},
        {"SOFTWARE", "COST", "$12.5", "text:12.5", "$12.50"},
        {"CREDIT_CARDS", "INTEREST", "1234.5", "text:1234.5", "1,234.50"},
        {"RECIPES", "SERVINGS", "1,234", "text:1234", "1234"},
        {"BANK_ACCOUNTS", "DT_OPENED", "1/5/10", "text:20100105", "01/05/2010"},
    };
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (const auto& c : cases) {
        const QString table = QString::fromLatin1(c.table);
        const QString column = QString::fromLatin1(c.column);
        SCOPED_TRACE(table.toStdString() + "." + c.column + " <" + c.typed + ">");
        Run(QStringLiteral("DELETE FROM %1").arg(table));
        Open_New(table);
        myTextField* field = Field(column);
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(field, QString::fromLatin1(c.typed));
        ASSERT_TRUE(field->hasFocus());
        ASSERT_TRUE(Save());
        EXPECT_EQ(Stored(table, column, 1), QString::fromLatin1(c.stored));
        QTest::keyClick(field, Qt::Key_Tab);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown));
        EXPECT_FALSE(Module1::Record_Changed);
        Open(table, 1);
        EXPECT_EQ(Field(column)->text(), QString::fromLatin1(c.shown));
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('|')).toStdString();
}

// The ways of leaving a record on the entry page for another.
struct Move_On
{
    const char* name;
    std::function<void()> go;
};

// A value typed last and saved at once, the caret still in its field, is
// checked and rewritten as leaving the field with Tab would: it is stored
// the same whichever way the record is left, and a value the field refuses
// stops the save there, with its bubble.
TEST_F(RecordLoadSave, AValueSavedWithoutLeavingItsFieldIsStoredAsLeavingItStoresIt)
{
    const struct
    {
        const char* table;
        const char* column;
        const char* typed;
        const char* stored;    // "refused": the save stops at the field
    } values[] = {
        {"CONTACTS", "PHONE", "2125550199", "text:(212) 555-0199"},
        {"SOFTWARE", "COST", "12.345", "text:12.35"},
        {"SOFTWARE", "COST", "1234", "text:1234.0"},
        {"CONTACTS", "BIRTHDAY", "jan 5 2010", "text:20100105"},
        {"CONTACTS", "CITY", "new york", "text:New York"},
        {"CONTACTS", "STATE", "ny", "text:NY"},
        {"CONTACTS", "NAME", "ann lee", "text:Ann Lee"},
        {"CONTACTS", "BIRTHDAY", "13/45/2020", "refused"},
        {"CONTACTS", "PHONE", "212555019", "refused"},
    };
    const auto command = [this](const char* word) { return [this, word] { window->action_COMMAND(QString::fromLatin1(word)); }; };
    const Move_On ways[] = {
        {"Tab, then List",
         [command] {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
             command("PAGE")();
         }},
        {"List", command("PAGE")},
        {"Home", command("HOME")},
        {"Next", command("NEXT")},
        {"a new record", command("ADD")},
        {"a record of another category", [this] { Open(QStringLiteral("RECIPES"), 1); }},
    };
    auto* records = control<RecordListView>("lb_SELECT");
    QWidget* bubble = control("canvasERROR");
    Run(QStringLiteral("INSERT INTO RECIPES (ID, TITLE) VALUES(1, 'Soup')"));
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (const auto& value : values) {
        for (const Move_On& way : ways) {
            const QString table = QString::fromLatin1(value.table);
            const QString column = QString::fromLatin1(value.column);
            SCOPED_TRACE(table.toStdString() + "." + value.column + " <" + value.typed + ">, " + way.name);
            Run(QStringLiteral("DELETE FROM %1").arg(table));
            Run(QStringLiteral("INSERT INTO %1 (ID) VALUES(1), (2)").arg(table));
            window->Switch_Panel(Page::Category_List, false);
            Module1::Set_Current_Table({table, table});
            window->action_COMMAND(QStringLiteral("GO"));
            ASSERT_TRUE(records->Select_Record(1));
            window->action_COMMAND(QStringLiteral("CUR_REC"));
            ASSERT_EQ(window->Current_Page(), Page::Record_Entry);
            myTextField* field = Field(column);
            field->setFocus(Qt::MouseFocusReason);
            QTest::keyClicks(field, QString::fromLatin1(value.typed));
            ASSERT_TRUE(field->hasFocus());

            way.go();
            if (QLatin1String(value.stored) == QLatin1String("refused")) {
                EXPECT_EQ(window->Current_Page(), Page::Record_Entry);
                EXPECT_EQ(Module1::Record_ID[0], 1);
                EXPECT_TRUE(field->hasFocus());
                EXPECT_FALSE(bubble->isHidden());
                EXPECT_EQ(field->text(), QString::fromLatin1(value.typed));
                EXPECT_EQ(Stored(table, column, 1), QStringLiteral("null"));
                EXPECT_EQ(Query_Rows(QStringLiteral("SELECT ID FROM %1").arg(table)).size(), 2);
                messages.Answer({Module1::kYes});
                window->action_COMMAND(QStringLiteral("CANCEL"));
                messages.Clear();
                continue;
            }
            EXPECT_FALSE(Module1::Record_Changed);
            EXPECT_EQ(Stored(table, column, 1), QString::fromLatin1(value.stored));
        }
    }

    // A new contact, its phone typed last.
    Run(QStringLiteral("DELETE FROM CONTACTS"));
    window->Switch_Panel(Page::Category_List, false);
    Start_New(QStringLiteral("CONTACTS"));
    myTextField* phone = Field(QStringLiteral("PHONE"));
    phone->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(phone, QStringLiteral("2125550199"));
    window->action_COMMAND(QStringLiteral("PAGE"));
    EXPECT_EQ(Query_Rows(QStringLiteral("SELECT ID, PHONE FROM CONTACTS")), QStringList{QStringLiteral("1|(212) 555-0199")});
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('|')).toStdString();
}

// A save that leaves the user in the record (the print command's, say)
// checks and rewrites the field in focus too, but moves no caret the user
// placed: a key typed after it goes in there.
TEST_F(RecordLoadSave, ASaveThatStaysInTheRecordLeavesTheCaretWhereItWas)
{
    Run(QStringLiteral("INSERT INTO CONTACTS (ID, NAME) VALUES(1, 'Ann Lee')"));
    Open(QStringLiteral("CONTACTS"), 1);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    myTextField* city = Field(QStringLiteral("CITY"));
    city->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(city, QStringLiteral("Portland"));
    city->setCursorPosition(4);
    ASSERT_TRUE(Record_Gate::May_Leave());
    EXPECT_EQ(Stored(QStringLiteral("CONTACTS"), QStringLiteral("CITY"), 1), QStringLiteral("text:Portland"));
    EXPECT_EQ(city->cursorPosition(), 4);
    EXPECT_FALSE(city->hasSelectedText());
    QTest::keyClicks(city, QStringLiteral("x"));
    EXPECT_EQ(city->text(), QStringLiteral("Portxland"));
}

// A control the page shows for a new record starts with nothing to undo,
// whatever it showed before for a record of this category or another: Undo,
// by key or from the Edit menu, brings no value back, and the record stays
// untouched, so that List stores nothing.
TEST_F(RecordLoadSave, UndoInANewRecordBringsBackNoValueShownBefore)
{
    const struct
    {
        const char* shown_before;
        const char* added;
    } cases[] = {
        {"SOFTWARE", "SOFTWARE"},
        {"WEBSITES", "SOFTWARE"},
        {"RECIPES", "RECIPES"},
        {"CONTACTS", "RECIPES"},
        {"CREDIT_CARDS", "BANK_ACCOUNTS"},
        {"BANK_ACCOUNTS", "CREDIT_CARDS"},
    };
    const struct
    {
        const char* name;
        std::function<void(QWidget&)> undo;
    } undos[] = {
        {"Ctrl+Z", [](QWidget& control) { QTest::keySequence(&control, QKeySequence::Undo); }},
        {"Edit, Undo", [](QWidget&) { MenuBar1::Item(QStringLiteral("EditUndo"))->trigger(); }},
    };
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (const auto& c : cases) {
        for (const auto& undo : undos) {
            const QString before = QString::fromLatin1(c.shown_before);
            const QString added = QString::fromLatin1(c.added);
            SCOPED_TRACE(before.toStdString() + ", then a new record of " + c.added + ", " + undo.name);
            Open_Filled(before);
            for (const QString& value : Shown_Values())
                EXPECT_FALSE(value.endsWith(QStringLiteral(": ")) && !value.startsWith(QStringLiteral("DT_")))
                    << value.toStdString();
            const QStringList stored = Query_Rows(QStringLiteral("SELECT ID FROM %1").arg(added));

            window->action_COMMAND(QStringLiteral("HOME"));
            Start_New(added);
            ASSERT_EQ(window->Current_Page(), Page::Record_Entry);
            const QStringList empty = Shown_Values();
            for (QWidget* control : Focusable_Controls()) {
                control->setFocus(Qt::MouseFocusReason);
                ASSERT_EQ(QApplication::focusWidget(), control);
                undo.undo(*control);
                EXPECT_EQ(Shown_Values(), empty) << "in " << Column_Of(*control).toStdString();
            }
            EXPECT_FALSE(Module1::Record_Changed);

            window->action_COMMAND(QStringLiteral("PAGE"));
            EXPECT_EQ(Query_Rows(QStringLiteral("SELECT ID FROM %1").arg(added)), stored);
            // A value brought back may be one its field refuses, which keeps
            // the record on the page: the next case starts from none.
            Module1::Set_Record_Changed(false);
        }
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('|')).toStdString();
}

// Each data type a custom field of a user category can be given reaches
// the entry screen: the field takes the type and width, and a typed value
// is stored and shown again as that type stores and shows it.
TEST_F(RecordLoadSave, CustomFieldTypesRoundTripThroughTheEntryScreen)
{
    const QString table = QStringLiteral("USER_1");
    const QString column = QStringLiteral("FIELD02");
    struct Case
    {
        const char* type;
        QString typed;
        QString stored;
        QString shown;
    };
    const Case cases[] = {
        {"Text", QStringLiteral(" it's "), QStringLiteral("text:it`s"), QStringLiteral("it's")},
        {"Name", QStringLiteral("Ann Lee"), QStringLiteral("text:Ann Lee"), QStringLiteral("Ann Lee")},
        {"Password", QStringLiteral("s3cret"), QStringLiteral("text:s3cret"), QStringLiteral("s3cret")},
        {"Telephone", QStringLiteral("(555) 123-4567"), QStringLiteral("text:(555) 123-4567"),
         QStringLiteral("(555) 123-4567")},
        {"Integer", QStringLiteral("1,234"), QStringLiteral("text:1234"), QStringLiteral("1234")},
        {"Decimal Number", QStringLiteral("1,234.50"), QStringLiteral("text:1234.5"), QStringLiteral("1,234.50")},
        {"Currency", QStringLiteral("€12"), QStringLiteral("text:12"), QStringLiteral("$12.00")},
        {"Website URL", QStringLiteral("http://example.com"), QStringLiteral("text:http://example.com"),
         QStringLiteral("http://example.com")},
        {"Email Address", QStringLiteral("o'brien@x.com"), QStringLiteral("text:o`brien@x.com"),
         QStringLiteral("o'brien@x.com")},
        {"Date", QStringLiteral("1/5/10"), QStringLiteral("text:20100105"), QStringLiteral("01/05/2010")},
        {"Time", QStringLiteral("13:45"), QStringLiteral("text:1345"), QStringLiteral("01:45pm")},
        {"Date/Time", QStringLiteral("1/5/10 13:45"), QStringLiteral("text:201001051345"),
         QStringLiteral("01/05/2010 01:45pm")},
        {"Zipcode", QStringLiteral("01234-5678"), QStringLiteral("text:012345678"), QStringLiteral("01234-5678")},
    };
    for (int row = 0; row < int(modDATABASE::kUserFieldTypes.size()); ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(c.type);
        ASSERT_EQ(QString::fromLatin1(c.type), QString::fromLatin1(modDATABASE::kUserFieldTypes[row].text));
        modDATABASE::User_Fields fields;
        fields[1] = {QStringLiteral("Kid's"), row};
        ASSERT_TRUE(modDATABASE::Write_User_Fields(table, fields));
        Run(QStringLiteral("DELETE FROM USER_1"));
        Open_New(table);
        myTextField* field = Field(column);
        EXPECT_EQ(int(field->field_type), modDATABASE::kUserFieldTypes[row].inp_type);
        EXPECT_EQ(field->width(), modDATABASE::kUserFieldTypes[row].width);
        QStringList labels;
        for (int i = 0; i < RecordEntryPage::kLabels; ++i) {
            const auto* label = control<QLabel>("inp_LABEL", i);
            if (label->isVisibleTo(&page))
                labels << label->text();
        }
        EXPECT_TRUE(labels.filter(QStringLiteral("Kid's")).size() == 1) << labels.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(labels.filter(QStringLiteral("Field ")).isEmpty()) << labels.join(QLatin1Char('|')).toStdString();
        field->setText(c.typed);
        EXPECT_TRUE(Save());
        EXPECT_EQ(Stored(table, column, 1), c.stored);
        Open(table, 1);
        EXPECT_EQ(Field(column)->text(), c.shown);
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(RecordLoadSave, SavingAnOpenedRecordWritesItsEditsPopupsAndBothStamps)
{
    Run(QStringLiteral("INSERT INTO RECIPES (ID, TITLE, CUISINE, RATING, DT_CREATED) "
                       "VALUES(5, 'Soup', 'Thai', '9', '202001020304')"));
    Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID, BANK_NAME, ACCOUNT_TYPE) VALUES(2, 'First', 'savings')"));
    Open(QStringLiteral("RECIPES"), 5);
    auto* rating = control<myRATING>("inp_RATE");
    EXPECT_EQ(rating->Value(), 5);
    EXPECT_EQ(Module1::Record_Mode, 1);
    // Changed behind the page's back: an unedited field is not written over.
    Run(QStringLiteral("UPDATE RECIPES SET CUISINE='Lao' WHERE ID=5"));
    Field(QStringLiteral("TITLE"))->setText(QStringLiteral("Stew"));
    Module1::reload_record_screen = false;

    clock.Advance(60 * 60 * 1000);
    EXPECT_TRUE(Save());
    EXPECT_EQ(Stored(QStringLiteral("RECIPES"), QStringLiteral("TITLE"), 5), QStringLiteral("text:Stew"));
    EXPECT_EQ(Stored(QStringLiteral("RECIPES"), QStringLiteral("CUISINE"), 5), QStringLiteral("text:Lao"));
    // Shown as five stars, and kept as stored until the user sets another.
    EXPECT_EQ(Stored(QStringLiteral("RECIPES"), QStringLiteral("RATING"), 5), QStringLiteral("text:9"));
    EXPECT_EQ(Stored(QStringLiteral("RECIPES"), QStringLiteral("DT_CREATED"), 5), QStringLiteral("text:202001020304"));
    EXPECT_EQ(Stored(QStringLiteral("RECIPES"), QStringLiteral("DT_UPDATED"), 5), QStringLiteral("text:202603041805"));
    EXPECT_EQ(Database_Stamp(), QStringLiteral("202603041805"));
    EXPECT_EQ(Field(QStringLiteral("DT_UPDATED"))->text(), QStringLiteral("03/04/2026 06:05pm"));
    EXPECT_TRUE(Module1::reload_record_screen);

    // A popup's value matches its row whatever the case, and is written as the row says.
    Open(QStringLiteral("BANK_ACCOUNTS"), 2);
    EXPECT_EQ(Popup(QStringLiteral("ACCOUNT_TYPE"))->currentText(), QStringLiteral("Savings"));
    Field(QStringLiteral("BANK_NAME"))->setText(QStringLiteral("Second"));
    EXPECT_TRUE(Save());
    EXPECT_EQ(Stored(QStringLiteral("BANK_ACCOUNTS"), QStringLiteral("ACCOUNT_TYPE"), 2), QStringLiteral("text:Savings"));
}

// The record position and the favourite button beside it follow the record
// that the page shows, on opening and after a save that adds one.
TEST_F(RecordLoadSave, ThePositionLabelFollowsTheRecordOnThePage)
{
    Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID) VALUES(1)"));
    Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID) VALUES(2)"));
    Run(QStringLiteral("INSERT INTO ZSYS_FAVORITES (Table_Name, Record_ID, DISPLAY_ORDER) VALUES('BANK_ACCOUNTS', 1, 1)"));
    auto* label = control<QLabel>("nav_LBL");
    Open(QStringLiteral("BANK_ACCOUNTS"), 1);
    EXPECT_EQ(label->text(), QStringLiteral("2 records"));
    EXPECT_FALSE(tool(Toolbar::FAV_ADD)->isEnabled());
    Open(QStringLiteral("BANK_ACCOUNTS"), 2);
    EXPECT_TRUE(tool(Toolbar::FAV_ADD)->isEnabled());
    Open(QStringLiteral("BANK_ACCOUNTS"), 1);
    EXPECT_FALSE(tool(Toolbar::FAV_ADD)->isEnabled());

    Start_New(QStringLiteral("BANK_ACCOUNTS"));
    Field(QStringLiteral("DESCRIPTION"))->setText(QStringLiteral("third"));
    label->setText(QStringLiteral("stale"));
    EXPECT_TRUE(Save());
    EXPECT_EQ(label->text(), QStringLiteral("3 of 3"));
    EXPECT_TRUE(tool(Toolbar::FAV_ADD)->isEnabled());
}

// A custom field out of use has no input on the page, and a save of the
// record leaves what it holds as it was stored.
TEST_F(RecordLoadSave, ACustomFieldOutOfUseKeepsItsStoredValue)
{
    modDATABASE::User_Fields fields;
    fields[0] = {QStringLiteral("Colour"), 0};
    fields[2] = {QStringLiteral("Size"), 0};
    ASSERT_TRUE(modDATABASE::Write_User_Fields(QStringLiteral("USER_1"), fields));
    Run(QStringLiteral("INSERT INTO USER_1 (ID, FIELD01, FIELD02, FIELD03) VALUES(1, 'Green', 'leftover', 'Large')"));
    Open(QStringLiteral("USER_1"), 1);
    QStringList placed;
    for (int i = 0; i < RecordEntryPage::kTextFields; ++i)
        if (auto* field = control<myTextField>("inp_TEXT", i); field->isVisibleTo(&page))
            placed << field->DataField;
    EXPECT_TRUE(placed.contains(QStringLiteral("FIELD03")));
    EXPECT_FALSE(placed.contains(QStringLiteral("FIELD02")));
    Field(QStringLiteral("FIELD01"))->setText(QStringLiteral("Blue"));
    EXPECT_TRUE(Save());
    EXPECT_EQ(Stored(QStringLiteral("USER_1"), QStringLiteral("FIELD01"), 1), QStringLiteral("text:Blue"));
    EXPECT_EQ(Stored(QStringLiteral("USER_1"), QStringLiteral("FIELD02"), 1), QStringLiteral("text:leftover"));
}

TEST_F(RecordLoadSave, PopupValueMissingFromItsListIsKeptAcrossASave)
{
    Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID, ACCOUNT_TYPE) VALUES(1, 'Offshore Vault')"));
    Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID, ACCOUNT_TYPE) VALUES(2, 'Checking')"));
    Open(QStringLiteral("BANK_ACCOUNTS"), 1);
    QComboBox* popup = Popup(QStringLiteral("ACCOUNT_TYPE"));
    EXPECT_EQ(popup->currentText(), QStringLiteral("Offshore Vault"));
    Field(QStringLiteral("DESCRIPTION"))->setText(QStringLiteral("edited"));
    EXPECT_TRUE(Save());
    EXPECT_EQ(Stored(QStringLiteral("BANK_ACCOUNTS"), QStringLiteral("ACCOUNT_TYPE"), 1),
              QStringLiteral("text:Offshore Vault"));

    // The kept value belongs to that record only, and is not offered to a
    // new one.
    Open(QStringLiteral("BANK_ACCOUNTS"), 2);
    EXPECT_EQ(popup->currentText(), QStringLiteral("Checking"));
    EXPECT_EQ(popup->findText(QStringLiteral("Offshore Vault")), -1);
    Open(QStringLiteral("BANK_ACCOUNTS"), 1);
    const int offered = popup->count() - 1;
    Start_New(QStringLiteral("BANK_ACCOUNTS"));
    EXPECT_EQ(popup->count(), offered);
    EXPECT_EQ(popup->findText(QStringLiteral("Offshore Vault")), -1);
    EXPECT_EQ(popup->currentIndex(), 0);
}

TEST_F(RecordLoadSave, NewRecordTakesTheNextIdAndItsTimes)
{
    Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID) VALUES(1)"));
    Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID) VALUES(7)"));
    Start_New(QStringLiteral("BANK_ACCOUNTS"));
    EXPECT_EQ(Module1::Record_ID[0], -1);
    EXPECT_EQ(Field(QStringLiteral("DT_CREATED"))->text(), QStringLiteral("03/04/2026 05:05pm"));
    EXPECT_EQ(Field(QStringLiteral("DT_UPDATED"))->text(), QStringLiteral("03/04/2026 05:05pm"));
    EXPECT_FALSE(Module1::Record_Changed);

    Field(QStringLiteral("DESCRIPTION"))->setText(QStringLiteral("Savings box"));
    clock.Advance(2 * 60 * 1000);
    Module1::reload_category_screen = false;
    EXPECT_TRUE(Save());
    EXPECT_EQ(Module1::Record_ID[0], 8);
    EXPECT_EQ(Module1::Record_Mode, 1);
    EXPECT_TRUE(Module1::reload_category_screen);
    const QString table = QStringLiteral("BANK_ACCOUNTS");
    EXPECT_EQ(Stored(table, QStringLiteral("DESCRIPTION"), 8), QStringLiteral("text:Savings box"));
    EXPECT_EQ(Stored(table, QStringLiteral("DT_CREATED"), 8), QStringLiteral("text:202603041705"));
    EXPECT_EQ(Stored(table, QStringLiteral("DT_UPDATED"), 8), QStringLiteral("text:202603041707"));
    EXPECT_EQ(Stored(table, QStringLiteral("BANK_NAME"), 8), QStringLiteral("null"));
    EXPECT_EQ(Stored(table, QStringLiteral("ACCOUNT_TYPE"), 8), QStringLiteral("null"));
    EXPECT_EQ(Database_Stamp(), QStringLiteral("202603041707"));

    // The next edit updates the same row.
    Field(QStringLiteral("DESCRIPTION"))->setText(QStringLiteral("Safe"));
    EXPECT_TRUE(Save());
    EXPECT_EQ(Stored(table, QStringLiteral("DESCRIPTION"), 8), QStringLiteral("text:Safe"));
    EXPECT_EQ(Stored(table, QStringLiteral("ID"), 9), QStringLiteral("<no row>"));
}

TEST_F(RecordLoadSave, FirstRecordOfAnEmptyCategoryGetsIdOneAndAnEmptyPhoto)
{
    Start_New(QStringLiteral("RECIPES"));
    control<myRATING>("inp_RATE")->Value(3);
    Field(QStringLiteral("TITLE"))->setText(QStringLiteral("Bread"));
    EXPECT_TRUE(Save());
    EXPECT_EQ(Module1::Record_ID[0], 1);
    EXPECT_EQ(Stored(QStringLiteral("RECIPES"), QStringLiteral("PHOTO"), 1), QStringLiteral("text:"));
    EXPECT_EQ(Stored(QStringLiteral("RECIPES"), QStringLiteral("RATING"), 1), QStringLiteral("text:3"));
}

TEST_F(RecordLoadSave, UntouchedNewRecordIsNeverWritten)
{
    Start_New(QStringLiteral("BANK_ACCOUNTS"));
    const QString stamp = Database_Stamp();
    EXPECT_TRUE(Save());
    EXPECT_EQ(Module1::Record_ID[0], -1);
    EXPECT_EQ(Module1::Record_Mode, 0);
    EXPECT_EQ(Stored(QStringLiteral("BANK_ACCOUNTS"), QStringLiteral("ID"), 1), QStringLiteral("<no row>"));
    EXPECT_EQ(Database_Stamp(), stamp);
}

TEST_F(RecordLoadSave, PhotoIsWrittenWithTheRecordAndOnlyWhenChanged)
{
    Run(QStringLiteral("INSERT INTO RECIPES (ID, TITLE, PHOTO) VALUES(4, 'Pie', 'left alone')"));
    Open(QStringLiteral("RECIPES"), 4);
    Field(QStringLiteral("TITLE"))->setText(QStringLiteral("Tart"));
    EXPECT_TRUE(Save());
    EXPECT_EQ(Stored(QStringLiteral("RECIPES"), QStringLiteral("PHOTO"), 4), QStringLiteral("text:left alone"));

    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    page.inp_PHOTO()->Image(picture);
    page.inp_PHOTO()->Changed = true;
    Module1::Set_Record_Changed(true);
    EXPECT_TRUE(Save());
    EXPECT_EQ(Stored(QStringLiteral("RECIPES"), QStringLiteral("PHOTO"), 4),
              QStringLiteral("text:") + modDATABASE::PictureToString(picture));
    Open(QStringLiteral("RECIPES"), 4);
    EXPECT_EQ(page.inp_PHOTO()->Image().size(), picture.size());
    EXPECT_TRUE(control<QToolButton>("inp_ICON_BTN", 2)->isEnabled());
}

// The Date Updated field goes on showing the time stored until a save
// goes through.
TEST_F(RecordLoadSave, FailedUpdateKeepsEditsMarksAndPageAndWritesNoStamp)
{
    Run(QStringLiteral("INSERT INTO RECIPES (ID, TITLE, CUISINE, DT_UPDATED) VALUES(5, 'Soup', 'Thai', '202001020304')"));
    Run(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON RECIPES BEGIN SELECT RAISE(ABORT,'no'); END"));
    Open(QStringLiteral("RECIPES"), 5);
    const QString stamp = Database_Stamp();
    const QString updated = Module1::Stamp_Text(QDateTime(QDate(2020, 1, 2), QTime(3, 4)));
    EXPECT_EQ(Field(QStringLiteral("DT_UPDATED"))->text(), updated);
    Field(QStringLiteral("TITLE"))->setText(QStringLiteral("Stew"));
    clock.Advance(60 * 1000);

    EXPECT_FALSE(Save());
    EXPECT_TRUE(messages.Saw(QStringLiteral("no")));
    EXPECT_EQ(Field(QStringLiteral("TITLE"))->text(), QStringLiteral("Stew"));
    EXPECT_TRUE(Field(QStringLiteral("TITLE"))->Changed);
    EXPECT_EQ(Field(QStringLiteral("DT_UPDATED"))->text(), updated);
    EXPECT_FALSE(Field(QStringLiteral("DT_UPDATED"))->Changed);
    EXPECT_TRUE(Module1::Record_Changed);
    EXPECT_EQ(Stored(QStringLiteral("RECIPES"), QStringLiteral("TITLE"), 5), QStringLiteral("text:Soup"));
    EXPECT_EQ(Database_Stamp(), stamp);

    // Leaving the page tries again, fails again, and stays.
    clock.Advance(60 * 1000);
    window->Switch_Panel(Page::Category_List, false);
    EXPECT_EQ(window->Current_Page(), Page::Record_Entry);
    EXPECT_TRUE(Module1::Record_Changed);
    EXPECT_EQ(Field(QStringLiteral("DT_UPDATED"))->text(), updated);

    Run(QStringLiteral("DROP TRIGGER refuse"));
    EXPECT_TRUE(Save());
    EXPECT_EQ(Field(QStringLiteral("DT_UPDATED"))->text(), Module1::Stamp_Text(clock.Now()));
    EXPECT_EQ(Stored(QStringLiteral("RECIPES"), QStringLiteral("DT_UPDATED"), 5), QStringLiteral("text:202603041707"));
}

TEST_F(RecordLoadSave, AnEditIsFoundAgainWhicheverWayTheUserMovedOn)
{
    const Move_On moves[] = {
        {"to the category list", [this] { window->Switch_Panel(Page::Category_List, false); }},
        {"to the record list", [this] { window->Switch_Panel(Page::Record_List, false); }},
        {"to the favourites", [this] { window->Switch_Panel(Page::Favorites, false); }},
        {"to another record", [this] { Open(QStringLiteral("BANK_ACCOUNTS"), 2); }},
        {"to a record of another category", [this] { Open(QStringLiteral("RECIPES"), 2); }},
    };
    const QString table = QStringLiteral("BANK_ACCOUNTS");
    Run(QStringLiteral("INSERT INTO RECIPES (ID, TITLE) VALUES(2, 'Soup')"));
    for (const Move_On& move : moves) {
        SCOPED_TRACE(move.name);
        Run(QStringLiteral("DELETE FROM BANK_ACCOUNTS"));
        Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID, DESCRIPTION) VALUES(1, 'one')"));
        Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID, DESCRIPTION) VALUES(2, 'two')"));
        Open(table, 1);
        Field(QStringLiteral("DESCRIPTION"))->setText(QStringLiteral("edited one"));

        move.go();
        EXPECT_FALSE(Module1::Record_Changed);
        EXPECT_EQ(Stored(table, QStringLiteral("DESCRIPTION"), 2), QStringLiteral("text:two"));
        Open(table, 1);
        EXPECT_EQ(Field(QStringLiteral("DESCRIPTION"))->text(), QStringLiteral("edited one"));
        EXPECT_EQ(Stored(table, QStringLiteral("DESCRIPTION"), 1), QStringLiteral("text:edited one"));
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('|')).toStdString();
}

// A save that the file refuses keeps the record on the page, edited and
// marked, whichever way the user tried to leave it; once the cause is gone
// the next try writes it.
TEST_F(RecordLoadSave, AFailedSaveKeepsTheRecordOpenWhicheverWayTheUserMovesOn)
{
    // The file is open in write-ahead mode, so it does not matter that its
    // permissions change meanwhile: writes are refused by the connection.
    std::unique_ptr<OtherProgram> other;
    struct Fault
    {
        const char* name;
        std::function<void()> on;
        std::function<void()> off;
    };
    const Fault faults[] = {
        {"a trigger that refuses",
         [] { Run(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON BANK_ACCOUNTS BEGIN SELECT RAISE(ABORT,'no'); END")); },
         [] { Run(QStringLiteral("DROP TRIGGER refuse")); }},
        {"a read-only database", [] { Run(QStringLiteral("PRAGMA query_only=1")); },
         [] { Run(QStringLiteral("PRAGMA query_only=0")); }},
        {"another program writing",
         [&] {
             sqlite3_busy_timeout(modDATABASE::DB->Handle(), 0);
             other = std::make_unique<OtherProgram>(modDATABASE::DB->DatabaseFile);
             ASSERT_TRUE(other->Run("BEGIN EXCLUSIVE"));
         },
         [&] {
             other.reset();
             sqlite3_busy_timeout(modDATABASE::DB->Handle(), SQLiteDatabase::kBusyTimeoutMs);
         }},
    };
    auto* records = control<RecordListView>("lb_SELECT");
    const auto command = [this](const char* word) { return [this, word] { window->action_COMMAND(QString::fromLatin1(word)); }; };
    const Move_On moves[] = {
        {"Next", command("NEXT")},
        {"Previous", command("PREV")},
        {"Home", command("HOME")},
        {"the record list button", command("PAGE")},
        {"a new record", command("ADD")},
        {"the favourites button", command("FAV")},
        {"the current-record command", command("CUR_REC")},
        {"Return in the search field",
         [this] {
             auto* search = control<QLineEdit>("SRCHText");
             search->setText(QStringLiteral("three"));
             QTest::keyClick(search, Qt::Key_Return);
             Finish_Search();
         }},
        {"Control-G",
         [this] {
             modSEARCH::search_results = {3};
             window->Event_KeyDown(QStringLiteral("G"), true);
         }},
        {"a pick in the record list", [records] { records->Select_Record(3); }},
        {"a favourite",
         [this] {
             auto* favourites = control<QStackedWidget>("PagePanel1")->findChild<FavoritesPage*>();
             favourites->listbox_FAVORITES_Load();
             control<QTableView>("lb_FAVORITES")->selectRow(0);
             favourites->Open_Selected_Favorite();
         }},
        {"to the category list", [this] { window->Switch_Panel(Page::Category_List, false); }},
        {"to the record list", [this] { window->Switch_Panel(Page::Record_List, false); }},
        {"to another record", [this] { Open(QStringLiteral("BANK_ACCOUNTS"), 3); }},
        {"to a record of another category", [this] { Open(QStringLiteral("RECIPES"), 2); }},
    };
    const QString table = QStringLiteral("BANK_ACCOUNTS");
    Run(QStringLiteral("INSERT INTO RECIPES (ID, TITLE) VALUES(2, 'Soup')"));
    Run(QStringLiteral("INSERT INTO ZSYS_FAVORITES (Table_Name, Record_ID, DISPLAY_ORDER) VALUES('BANK_ACCOUNTS', 3, 1)"));
    for (const Fault& fault : faults) {
        for (const Move_On& move : moves) {
            SCOPED_TRACE(std::string(fault.name) + ", " + move.name);
            Run(QStringLiteral("DELETE FROM BANK_ACCOUNTS"));
            Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID, BANK_NAME, DESCRIPTION) VALUES(1, 'A', 'one')"));
            Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID, BANK_NAME, DESCRIPTION) VALUES(2, 'B', 'two')"));
            Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID, BANK_NAME, DESCRIPTION) VALUES(3, 'C', 'three')"));
            // The middle record, opened from the list as the user opens it.
            window->Switch_Panel(Page::Category_List, false);
            Module1::Set_Current_Table({table, table});
            window->action_COMMAND(QStringLiteral("GO"));
            ASSERT_EQ(records->Rows().rowCount(), 3);
            ASSERT_TRUE(records->Select_Record(2));
            ASSERT_EQ(records->Selected_Row(), 1);
            window->action_COMMAND(QStringLiteral("CUR_REC"));
            ASSERT_EQ(window->Current_Page(), Page::Record_Entry);
            const QString stamp = Database_Stamp();
            Field(QStringLiteral("DESCRIPTION"))->setText(QStringLiteral("edited two"));
            messages.Clear();

            fault.on();
            move.go();
            EXPECT_EQ(messages.Messages().size(), 1);
            EXPECT_EQ(window->Current_Page(), Page::Record_Entry);
            EXPECT_EQ(Module1::current_table, table);
            EXPECT_EQ(Module1::Record_ID[0], 2);
            EXPECT_EQ(Module1::Record_Mode, 1);
            EXPECT_EQ(records->Selected_Row(), 1);
            EXPECT_EQ(Field(QStringLiteral("DESCRIPTION"))->text(), QStringLiteral("edited two"));
            EXPECT_TRUE(Field(QStringLiteral("DESCRIPTION"))->Changed);
            EXPECT_TRUE(Module1::Record_Changed);
            fault.off();
            EXPECT_EQ(Stored(table, QStringLiteral("DESCRIPTION"), 1), QStringLiteral("text:one"));
            EXPECT_EQ(Stored(table, QStringLiteral("DESCRIPTION"), 2), QStringLiteral("text:two"));
            EXPECT_EQ(Stored(table, QStringLiteral("DESCRIPTION"), 3), QStringLiteral("text:three"));
            EXPECT_EQ(Database_Stamp(), stamp);

            move.go();
            EXPECT_FALSE(Module1::Record_Changed);
            Open(table, 2);
            EXPECT_EQ(Field(QStringLiteral("DESCRIPTION"))->text(), QStringLiteral("edited two"));
            EXPECT_EQ(Stored(table, QStringLiteral("DESCRIPTION"), 1), QStringLiteral("text:one"));
            EXPECT_EQ(Stored(table, QStringLiteral("DESCRIPTION"), 3), QStringLiteral("text:three"));
        }
    }
}

// A typed value that its field type rejects is never stored: leaving the
// record stops at its field, which shows why and takes the focus, and
// Cancel still discards it.
TEST_F(RecordLoadSave, ARejectedValueStopsTheSaveAtItsField)
{
    struct Rejected
    {
        const char* table;
        const char* column;
        const char* typed;
        const char* message;
    };
    const Rejected cases[] = {
        {"CONTACTS", "BIRTHDAY", "13/1/2020", "Invalid Date format"},
        {"BANK_ACCOUNTS", "PHONE", "555-12", "Invalid Phone Number format"},
        {"BANK_ACCOUNTS", "EMAIL", "ann at home", "Invalid Email Address"},
        {"BANK_ACCOUNTS", "ZIP", "123", "Invalid Zipcode format."},
        {"RECIPES", "SERVINGS", "1.5", "Invalid INTEGER number"},
        {"RECIPES", "PREP_TIME", "soon", "Invalid Duration"},
        {"CREDIT_CARDS", "INTEREST", "lots", "Invalid Numeric value"},
    };
    QWidget* bubble = control("canvasERROR");
    for (const Rejected& c : cases) {
        const QString table = QString::fromLatin1(c.table);
        const QString column = QString::fromLatin1(c.column);
        SCOPED_TRACE(table.toStdString() + "." + c.column);
        Run(QStringLiteral("DELETE FROM %1").arg(table));
        Run(QStringLiteral("INSERT INTO %1 (ID) VALUES(1)").arg(table));
        Open(table, 1);
        const QStringList before = Query_Rows(QStringLiteral("SELECT * FROM %1").arg(table));
        const QString stamp = Database_Stamp();
        myTextField* field = Field(column);
        field->setText(QString::fromLatin1(c.typed));

        window->Switch_Panel(Page::Category_List, false);
        EXPECT_EQ(window->Current_Page(), Page::Record_Entry);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.typed));
        EXPECT_TRUE(field->Changed);
        EXPECT_TRUE(Module1::Record_Changed);
        EXPECT_EQ(window->focusWidget(), field);
        EXPECT_FALSE(bubble->isHidden());
        EXPECT_EQ(Module1::ERROR_MESSAGE, QString::fromLatin1(c.message));
        EXPECT_EQ(Query_Rows(QStringLiteral("SELECT * FROM %1").arg(table)), before);
        EXPECT_EQ(Database_Stamp(), stamp);
        EXPECT_TRUE(messages.Messages().isEmpty()) << messages.Texts().join(QLatin1Char('|')).toStdString();

        messages.Answer({Module1::kYes});
        window->action_COMMAND(QStringLiteral("CANCEL"));
        EXPECT_FALSE(Module1::Record_Changed);
        EXPECT_EQ(field->text(), QString());
        EXPECT_TRUE(bubble->isHidden());
        messages.Clear();
    }

    // A new record is not written either.
    window->Switch_Panel(Page::Category_List, false);
    Start_New(QStringLiteral("CONTACTS"));
    Field(QStringLiteral("BIRTHDAY"))->setText(QStringLiteral("13/1/2020"));
    EXPECT_FALSE(Save());
    EXPECT_EQ(Module1::Record_Mode, 0);
    EXPECT_EQ(Module1::Record_ID[0], -1);
    EXPECT_EQ(Query_Rows(QStringLiteral("SELECT ID FROM CONTACTS")), QStringList{QStringLiteral("1")});
}

// A value that an older version stored unchecked opens as it stands and does
// not hold back the other edits of its record.
TEST_F(RecordLoadSave, AStoredValueItsFieldWouldRejectOpensAndStaysAsItIs)
{
    Run(QStringLiteral("INSERT INTO CONTACTS (ID, BIRTHDAY) VALUES(5, '13/1/2020')"));
    Open(QStringLiteral("CONTACTS"), 5);
    EXPECT_EQ(Field(QStringLiteral("BIRTHDAY"))->text(), QStringLiteral("13/1/2020"));
    Field(QStringLiteral("COMPANY"))->setText(QStringLiteral("Acme"));
    EXPECT_TRUE(Save());
    EXPECT_EQ(Stored(QStringLiteral("CONTACTS"), QStringLiteral("COMPANY"), 5), QStringLiteral("text:Acme"));
    EXPECT_EQ(Stored(QStringLiteral("CONTACTS"), QStringLiteral("BIRTHDAY"), 5), QStringLiteral("text:13/1/2020"));
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// Another program's short write lock is waited for by every save, as by a
// single statement.
TEST_F(RecordLoadSave, ASaveWaitsForAnotherProgramsShortWriteLock)
{
    const QString table = QStringLiteral("BANK_ACCOUNTS");
    Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID, DESCRIPTION) VALUES(1, 'one')"));
    const struct
    {
        const char* name;
        std::function<void()> open;
        int id;
    } cases[] = {
        {"a new record", [&] { Start_New(table); }, 2},
        {"an opened record", [&] { Open(table, 1); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        Field(QStringLiteral("DESCRIPTION"))->setText(QString::fromLatin1(c.name));
        const ShortWriteLock other(modDATABASE::DB->DatabaseFile, std::chrono::milliseconds(300));
        ASSERT_TRUE(other.Taken());
        EXPECT_TRUE(Save());
        EXPECT_EQ(Stored(table, QStringLiteral("DESCRIPTION"), c.id), QStringLiteral("text:") + QString::fromLatin1(c.name));
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(RecordLoadSave, FailedInsertStaysANewRecord)
{
    Run(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON BANK_ACCOUNTS BEGIN SELECT RAISE(ABORT,'no'); END"));
    Start_New(QStringLiteral("BANK_ACCOUNTS"));
    const QString stamp = Database_Stamp();
    Field(QStringLiteral("DESCRIPTION"))->setText(QStringLiteral("kept"));
    EXPECT_FALSE(Save());
    EXPECT_EQ(Module1::Record_Mode, 0);
    EXPECT_EQ(Module1::Record_ID[0], -1);
    EXPECT_TRUE(Module1::Record_Changed);
    EXPECT_TRUE(Field(QStringLiteral("DESCRIPTION"))->Changed);
    EXPECT_EQ(Database_Stamp(), stamp);

    // Once the cause is gone the same edits go in as the first record.
    Run(QStringLiteral("DROP TRIGGER refuse"));
    EXPECT_TRUE(Save());
    EXPECT_EQ(Stored(QStringLiteral("BANK_ACCOUNTS"), QStringLiteral("DESCRIPTION"), 1), QStringLiteral("text:kept"));
}

TEST_F(RecordLoadSave, SavingARecordDeletedMeanwhileFails)
{
    Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID) VALUES(6)"));
    Open(QStringLiteral("BANK_ACCOUNTS"), 6);
    const QString stamp = Database_Stamp();
    Run(QStringLiteral("DELETE FROM BANK_ACCOUNTS WHERE ID=6"));
    Field(QStringLiteral("DESCRIPTION"))->setText(QStringLiteral("lost?"));
    EXPECT_FALSE(Save());
    EXPECT_EQ(messages.Messages().size(), 1);
    EXPECT_TRUE(Module1::Record_Changed);
    EXPECT_EQ(Database_Stamp(), stamp);
}

TEST_F(RecordLoadSave, OpeningAMissingRecordOpensNothing)
{
    window->Switch_Panel(Page::Category_List, false);
    Open(QStringLiteral("BANK_ACCOUNTS"), 42);
    EXPECT_EQ(messages.Messages().size(), 1);
    EXPECT_NE(window->Current_Page(), Page::Record_Entry);
}

// Every entry control stores exactly what its converter makes of the most
// awkward texts, and touches no other row. The controls that take no typing
// (popup, photo, rating) meet them in the file instead, as an older version
// or an import may have left them.
TEST_F(RecordLoadSave, HostileTextStoresExactlyWhatTheConvertersSay)
{
    for (const QString& code : Query_Rows(QStringLiteral("SELECT DISTINCT inp_type FROM zsys_screens WHERE width>=0"))) {
        const auto covered = std::find_if(std::begin(kFieldOfEachType), std::end(kFieldOfEachType),
                                          [&](const Field_Of_Type& f) { return QString::number(f.type) == code; });
        EXPECT_NE(covered, std::end(kFieldOfEachType)) << "no case for field type " << code.toStdString();
    }
    const QStringList others = Query_Rows(QStringLiteral("SELECT * FROM sqlite_master")) + Query_Rows(QStringLiteral("SELECT * FROM ZSYS_CATEGORIES"));
    for (const Field_Of_Type& f : kFieldOfEachType) {
        if (!f.column)
            continue;
        const QString table = QString::fromLatin1(f.table);
        const QString column = QString::fromLatin1(f.column);
        for (const QString& text : Hostile_Texts()) {
            SCOPED_TRACE(table.toStdString() + "." + f.column + " <" + text.left(40).toStdString() + "> of "
                         + std::to_string(text.size()));
            Run(QStringLiteral("DELETE FROM %1").arg(table));
            Run(QStringLiteral("INSERT INTO %1 (ID, %2) VALUES(1, 'before')").arg(table, column));
            Run(QStringLiteral("INSERT INTO %1 (ID, %2) VALUES(2, 'neighbour')").arg(table, column));
            const QStringList neighbour = Query_Rows(QStringLiteral("SELECT * FROM %1 WHERE ID=2").arg(table));
            const Entered entered = Enter(f.type, table, column, text);

            // Typed into a field whose type checks its values, a text the
            // check rejects is not written at all.
            if (!Save()) {
                EXPECT_TRUE(Checks_Typed_Values(f.type));
                EXPECT_EQ(Stored(table, column, 1), QStringLiteral("text:before"));
                EXPECT_EQ(Query_Rows(QStringLiteral("SELECT * FROM %1 WHERE ID=2").arg(table)), neighbour);
                page.RECORD_LOAD();
                continue;
            }
            EXPECT_EQ(Stored(table, column, 1), entered.stored());
            EXPECT_EQ(Query_Rows(QStringLiteral("SELECT * FROM %1 WHERE ID=2").arg(table)), neighbour);
            EXPECT_EQ(Query_Rows(QStringLiteral("SELECT * FROM sqlite_master")) + Query_Rows(QStringLiteral("SELECT * FROM ZSYS_CATEGORIES")),
                      others);
            EXPECT_EQ(Stored(table, QStringLiteral("ID"), 1), QStringLiteral("integer:1"));

            // Opened again, the page shows what the converter makes of it.
            Open(table, 1);
            EXPECT_EQ(Shown_Value(f.type, column), entered.shown);
        }
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('|')).left(300).toStdString();
}

// The five stars a strip shows from its top left corner: "*" for a gold one,
// "." for a grey one, "?" for anything else; each is matched against a row of
// stars drawn on white, leaving out the line along the top of a list row.
QString Stars_In(const QImage& strip)
{
    const auto drawn = [](int rating) {
        QImage stars(5 * Module1::kStarPitch, Module1::kStarPitch, QImage::Format_RGB32);
        stars.fill(Qt::white);
        QPainter g(&stars);
        Module1::Draw_Rating(g, rating, 0, 0);
        return stars;
    };
    const QImage gold = drawn(5);
    const QImage grey = drawn(0);
    const QImage shown = strip.convertToFormat(QImage::Format_RGB32);
    QString stars;
    for (int i = 0; i < 5; ++i) {
        const QRect star(i * Module1::kStarPitch, 1, Module1::kStarPitch, Module1::kStarPitch - 1);
        const QImage at = shown.copy(star);
        stars += at == gold.copy(star) ? QLatin1Char('*') : at == grey.copy(star) ? QLatin1Char('.') : QLatin1Char('?');
    }
    return stars;
}

// A stored rating draws the stars of its whole reading, in the list and on
// the page alike, and none when it does not read whole. A save of another
// field leaves the stored rating as it was; a rating the user sets is
// written, even to the stars it showed.
TEST_F(RecordLoadSave, AStoredRatingDrawsItsWholeReadingAndStaysUntilTheUserSetsIt)
{
    const struct
    {
        const char* stored;
        const char* stars;
    } cases[] = {
        {"3", "***.."},   {"3 stars", "....."}, {"", "....."},   {"abc", "....."}, {"7", "*****"},
        {"-1", "....."},  {" 4.0 ", "****."},   {"2.5", "**..."}, {"nan", "....."}, {"inf", "....."},
    };
    window->show();
    const QString table = QStringLiteral("RECIPES");
    auto& list = *control<RecordListView>("lb_SELECT");
    auto* rating = control<myRATING>("inp_RATE");
    int id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("<") + c.stored + ">");
        const QString stored = QString::fromLatin1(c.stored);
        ++id;
        Run(QStringLiteral("INSERT INTO RECIPES (ID, TITLE) VALUES(%1, 'Dish')").arg(id));
        Store_In_File(table, QStringLiteral("RATING"), id, stored);

        Module1::Set_Current_Table({table, table});
        window->Switch_Panel(Page::Record_List, false);
        window->findChild<RecordListPage*>()->Listbox_SELECT_Load();
        list.clearSelection();
        const RecordListModel& rows = list.Rows();
        int column = 0;
        while (column < rows.columnCount() && rows.index(0, column).data(RecordListModel::kFieldTypeRole).toInt() != FieldType::StarRating)
            ++column;
        ASSERT_LT(column, rows.columnCount());
        const QModelIndex cell = rows.index(rows.Row_Of_Record(id), column);
        list.scrollTo(cell);
        EXPECT_EQ(Stars_In(list.viewport()->grab(list.visualRect(cell)).toImage()), QString::fromLatin1(c.stars)) << "in the list";

        Open(table, id);
        ASSERT_EQ(window->Current_Page(), Page::Record_Entry);
        QImage on_page(rating->size(), QImage::Format_RGB32);
        on_page.fill(Qt::white);
        rating->render(&on_page, QPoint(), QRegion(), QWidget::RenderFlags());
        EXPECT_EQ(Stars_In(on_page), QString::fromLatin1(c.stars)) << "on the page";

        Field(QStringLiteral("CUISINE"))->setText(QStringLiteral("Thai"));
        ASSERT_TRUE(Save());
        EXPECT_EQ(Stored(table, QStringLiteral("CUISINE"), id), QStringLiteral("text:Thai"));
        EXPECT_EQ(Stored(table, QStringLiteral("RATING"), id), QStringLiteral("text:") + stored);

        // A click on the fourth star sets four, or takes one off four.
        const auto click_star = [rating](int star) {
            QTest::mouseClick(rating, Qt::LeftButton, {}, QPoint((star - 1) * Module1::kStarPitch + 12, 12));
        };
        const int shown = int(QString::fromLatin1(c.stars).count(QLatin1Char('*')));
        // Clicked away and back to the stars shown, the rating is the user's:
        // written as those stars, whatever the stored text said.
        click_star(std::max(shown, 1));
        click_star(std::max(shown, 1));
        ASSERT_EQ(rating->Value(), shown);
        ASSERT_TRUE(Save());
        EXPECT_EQ(Stored(table, QStringLiteral("RATING"), id), QStringLiteral("text:%1").arg(shown));

        click_star(4);
        ASSERT_TRUE(Save());
        EXPECT_EQ(Stored(table, QStringLiteral("RATING"), id), QStringLiteral("text:%1").arg(shown == 4 ? 3 : 4));

        // Set back to the stars it showed when opened, it is written again.
        click_star(std::max(shown, 1));
        if (rating->Value() != shown)
            click_star(1);
        ASSERT_EQ(rating->Value(), shown);
        ASSERT_TRUE(Save());
        EXPECT_EQ(Stored(table, QStringLiteral("RATING"), id), QStringLiteral("text:%1").arg(shown));
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('|')).toStdString();
}

// An imported number with an extension is shown whole, and kept as it is
// when another field of its record is saved.
TEST_F(RecordLoadSave, AStoredValueLongerThanItsTypedFormIsShownWhole)
{
    const QString imported = QStringLiteral("+1 555 123 4567 ext. 1234");
    Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID, PHONE) VALUES(1, '%1')").arg(imported));
    Open(QStringLiteral("BANK_ACCOUNTS"), 1);
    myTextField* phone = Field(QStringLiteral("PHONE"));
    EXPECT_EQ(phone->text(), Module1::INPUT_TEXT(imported, FieldType::Telephone));
    EXPECT_GT(phone->text().size(), 20);

    Field(QStringLiteral("DESCRIPTION"))->setText(QStringLiteral("edited"));
    EXPECT_TRUE(Save());
    EXPECT_EQ(Stored(QStringLiteral("BANK_ACCOUNTS"), QStringLiteral("PHONE"), 1), QStringLiteral("text:") + imported);

}

// A value is read whole, however long its typed form: a field never cuts
// what the user types into another value its check would take.
TEST_F(RecordLoadSave, LongTypedFormsAreReadWhole)
{
    const struct
    {
        const char* table;
        const char* column;
        const char* typed;
        const char* stored;
    } cases[] = {
        {"BANK_ACCOUNTS", "PHONE", "( 5 5 5 ) 1 2 3 - 4 5 6 7", "text:(555) 123-4567"},
        {"BANK_ACCOUNTS", "ZIP", "     01234-5678", "text:012345678"},
        {"BANK_ACCOUNTS", "DT_OPENED", "March 7, 1968", "text:19680307"},
        {"BANK_ACCOUNTS", "DT_OPENED", "7 March 1968", "text:19680307"},
        {"BANK_ACCOUNTS", "DT_OPENED", "September 30, 2010", "text:20100930"},
        {"BANK_ACCOUNTS", "DT_OPENED", "January 5 2010", "text:20100105"},
        {"BANK_ACCOUNTS", "DT_OPENED", "5 January 2010", "text:20100105"},
        {"BANK_ACCOUNTS", "DT_OPENED", "December 31, 1999", "text:19991231"},
        {"BANK_ACCOUNTS", "DT_OPENED", "  November   30 ,  2010", "text:20101130"},
    };
    for (const auto& c : cases) {
        const QString table = QString::fromLatin1(c.table);
        const QString column = QString::fromLatin1(c.column);
        SCOPED_TRACE(table.toStdString() + "." + c.column + " <" + c.typed + ">");
        Run(QStringLiteral("DELETE FROM %1").arg(table));
        Start_New(table);
        QTest::keyClicks(Field(column), QString::fromLatin1(c.typed));
        EXPECT_EQ(Field(column)->text(), QString::fromLatin1(c.typed));
        QTest::keyClick(Field(column), Qt::Key_Tab);
        ASSERT_TRUE(Save());
        EXPECT_EQ(Stored(table, column, 1), QString::fromLatin1(c.stored));
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(RecordLoadSave, LoadSetsTheFieldButtonsFromTheShownValues)
{
    Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID, EMAIL, PASSWORD) VALUES(1, 'ann@example.com', NULL)"));
    Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID, EMAIL, WEBSITE, PASSWORD) VALUES(2, 'not mail', 'x y', 'pw')"));
    Open(QStringLiteral("BANK_ACCOUNTS"), 1);
    EXPECT_TRUE(control<QToolButton>("inp_ICON_BTN", 0)->isEnabled());
    EXPECT_FALSE(control<QToolButton>("inp_ICON_BTN", 1)->isEnabled()) << "no web site to log in to";
    EXPECT_FALSE(control<QToolButton>("inp_ICON_BTN", 3)->isEnabled());
    EXPECT_EQ(page.Get_Address(9), QStringLiteral("ann@example.com"));
    EXPECT_EQ(page.Get_Field(QStringLiteral("username")), QString());

    Open(QStringLiteral("BANK_ACCOUNTS"), 2);
    EXPECT_FALSE(control<QToolButton>("inp_ICON_BTN", 0)->isEnabled());
    EXPECT_TRUE(control<QToolButton>("inp_ICON_BTN", 3)->isEnabled());
    EXPECT_EQ(page.Get_Field(QStringLiteral("password")), QStringLiteral("pw"));
    Snapshot(*window, QStringLiteral("opened_bank_account"));
}

TEST_F(RecordLoadSave, NotesKeepTheirRunsAndTakeTheInputFontAtASave)
{
    const Input_Font font(QStringLiteral("Courier"), 17);
    Run(QStringLiteral("INSERT INTO BANK_ACCOUNTS (ID) VALUES(1)"));
    Open(QStringLiteral("BANK_ACCOUNTS"), 1);
    auto* notes = control<myTextArea>("inp_NOTES", 0);
    ASSERT_EQ(notes->DataField, QStringLiteral("NOTES"));
    notes->document()->setHtml(QStringLiteral("<span style='font-family:Serif; font-size:9pt'><b>it's</b> plain</span>"));
    ASSERT_TRUE(notes->Changed);
    EXPECT_TRUE(Save());
    EXPECT_EQ(Stored(QStringLiteral("BANK_ACCOUNTS"), QStringLiteral("NOTES"), 1),
              QStringLiteral("text:") + Module1::OUTPUT_NOTE(*notes->document()));

    Open(QStringLiteral("BANK_ACCOUNTS"), 1);
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("it's plain"));
    EXPECT_FALSE(notes->Changed);
    QTextCursor bold(notes->document());
    bold.setPosition(1);
    EXPECT_EQ(bold.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(bold.charFormat().font().family(), QStringLiteral("Courier"));
    EXPECT_EQ(bold.charFormat().font().pointSize(), 17);
    QTextCursor plain(notes->document());
    plain.setPosition(8);
    EXPECT_NE(plain.charFormat().fontWeight(), QFont::Bold);
}

// A save writes what was edited and nothing else: a note left alone keeps the
// bytes it was stored with, however the screen shaped or re-fonted it, and
// in every notes area of the record.
TEST_F(RecordLoadSave, ANoteLeftAloneKeepsItsStoredBytesThroughASave)
{
    const Input_Font font(QStringLiteral("Courier"), 17);
    const auto stored_rtf = [](const QString& rtf) { return QString::fromLatin1(rtf.toLatin1().toBase64()); };
    struct Case
    {
        const char* what;
        QString table;
        QStringList notes;   // the columns of the record's notes areas
        QString edited;      // the one text field changed
        QString stored;
    };
    const Case cases[] = {
        {"a note in a font of its own", QStringLiteral("CONTACTS"), {QStringLiteral("NOTES")}, QStringLiteral("COMPANY"),
         stored_rtf(QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Serif;}}\\f0\\fs18 it's \\b bold\\b0\\par plain}"))},
        {"a note of more line breaks than a paragraph shows", QStringLiteral("CONTACTS"), {QStringLiteral("NOTES")},
         QStringLiteral("COMPANY"), stored_rtf(QStringLiteral("{\\rtf1 ") + QStringLiteral("x\\line ").repeated(250) + QStringLiteral("end}"))},
        {"a note as the imports store it", QStringLiteral("CONTACTS"), {QStringLiteral("NOTES")}, QStringLiteral("COMPANY"),
         Module1::OUTPUT_NOTE(QStringLiteral("first\nsecond"))},
        {"both areas of a recipe", QStringLiteral("RECIPES"), {QStringLiteral("INGREDIENTS"), QStringLiteral("DIRECTIONS")},
         QStringLiteral("TITLE"), stored_rtf(QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Serif;}}\\f0 two \\i onions\\i0}"))},
    };
    for (const Case& c : cases) {
        Run(QStringLiteral("DELETE FROM %1").arg(c.table));
        Run(QStringLiteral("INSERT INTO %1 (ID) VALUES(1)").arg(c.table));
        for (const QString& column : c.notes)
            Store_In_File(c.table, column, 1, c.stored);
        Open(c.table, 1);
        for (const QString& column : c.notes)
            ASSERT_FALSE(Notes_Of(column)->toPlainText().isEmpty()) << c.what;
        Field(c.edited)->setFocus();
        QTest::keyClicks(Field(c.edited), QStringLiteral("Acme"));
        ASSERT_TRUE(Save()) << c.what;
        EXPECT_EQ(Stored(c.table, c.edited, 1), QStringLiteral("text:Acme")) << c.what;
        for (const QString& column : c.notes) {
            EXPECT_EQ(Stored(c.table, column, 1), QStringLiteral("text:") + c.stored) << c.what << ' ' << column.toStdString();
            EXPECT_FALSE(Notes_Of(column)->Changed) << c.what;
        }
    }
}

// Keys typed into a note and taken back (Backspace, Undo by key or by the
// Edit menu) leave the note as stored, byte for byte, through the save; a
// shown character deleted and typed again makes the note the user's. After a
// save the note is counted from as saved: keys taken back past the save are
// written.
TEST_F(RecordLoadSave, AKeyTakenBackInANoteKeepsItsStoredBytes)
{
    const Input_Font font(QStringLiteral("Courier"), 17);
    const QString styled = QString::fromLatin1(
        QByteArray("{\\rtf1{\\fonttbl{\\f0 Serif;}}\\f0\\fs18 it's \\b bold\\b0\\par plain}").toBase64());
    // More line breaks than a paragraph shows: the area opens paragraphs at some of them.
    const QString breaks =
        QString::fromLatin1((QByteArray("{\\rtf1 ") + QByteArray("x\\line ").repeated(250) + QByteArray("end}")).toBase64());
    const struct
    {
        const char* what;
        QString stored;
        // Key sequences; "undo by menu" is the Edit menu's Undo, "save" saves the record.
        std::vector<const char*> keys;
        bool kept;
    } cases[] = {
        {"a key and Backspace", styled, {"Ctrl+End", "x", "Backspace"}, true},
        {"keys and Ctrl+Z", styled, {"Ctrl+Home", "x", "y", "Ctrl+Z"}, true},
        {"a replacement undone", styled, {"Ctrl+A", "x", "Ctrl+Z"}, true},
        {"a key undone by menu", styled, {"Ctrl+End", "x", "undo by menu"}, true},
        {"a new line undone among line breaks", breaks, {"Ctrl+End", "Home", "Right", "Return", "Ctrl+Z"}, true},
        {"a new line and Backspace among line breaks", breaks, {"Ctrl+End", "Home", "Right", "Return", "Backspace"}, true},
        {"a shown character deleted and typed again", styled, {"Ctrl+End", "Backspace", "n"}, false},
        // The first undo after a save takes back the input font the save gave the note.
        {"a key undone past a save", styled, {"Ctrl+End", "x", "save", "Ctrl+Z", "Ctrl+Z"}, false},
        {"keys undone by menu past a save", styled, {"Ctrl+Home", "x", "y", "save", "undo by menu", "undo by menu"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Run(QStringLiteral("DELETE FROM CONTACTS"));
        Run(QStringLiteral("INSERT INTO CONTACTS (ID) VALUES(1)"));
        Store_In_File(QStringLiteral("CONTACTS"), QStringLiteral("NOTES"), 1, c.stored);
        window->show();
        Open(QStringLiteral("CONTACTS"), 1);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        myTextArea* notes = Notes_Of(QStringLiteral("NOTES"));
        const QString shown = notes->toPlainText();
        notes->setFocus();
        for (const char* key : c.keys) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_EQ(focused, notes);
            if (QLatin1String(key) == QLatin1String("undo by menu")) {
                ASSERT_TRUE(QMetaObject::invokeMethod(focused, "undo"));
            } else if (QLatin1String(key) == QLatin1String("save")) {
                ASSERT_TRUE(Save());
            } else {
                QTest::keySequence(focused, QKeySequence(QString::fromLatin1(key)));
            }
        }
        ASSERT_EQ(notes->toPlainText(), shown);
        // The keys marked the record edited: the save runs and writes what changed.
        ASSERT_TRUE(Module1::Record_Changed);
        ASSERT_TRUE(Save());
        EXPECT_EQ(Stored(QStringLiteral("CONTACTS"), QStringLiteral("NOTES"), 1) == QStringLiteral("text:") + c.stored, c.kept);
        Open(QStringLiteral("CONTACTS"), 1);
        EXPECT_EQ(notes->toPlainText(), shown) << "read back";
    }
}

// A long note is read aside as its record opens: the page shows the other
// values at once; until the note shows it takes no edit (the stamp
// included), and a save meanwhile writes what was changed and leaves the
// note as stored. Opening another record drops the read under way.
TEST_F(RecordLoadSave, ANoteStillLoadingIsNeitherEditedNorWritten)
{
    const QString long_note = Module1::OUTPUT_NOTE(QStringLiteral("x\n").repeated(40'000) + QStringLiteral("end"));
    ASSERT_GE(long_note.size(), myTextArea::kReadAsideFrom);
    const QString table = QStringLiteral("CONTACTS");
    const QString column = QStringLiteral("NOTES");
    Run(QStringLiteral("INSERT INTO CONTACTS (ID) VALUES(1), (2)"));
    Store_In_File(table, column, 1, long_note);
    Store_In_File(table, column, 2, Module1::OUTPUT_NOTE(QStringLiteral("short")));
    Open(table, 1);
    myTextArea* notes = Notes_Of(column);
    ASSERT_TRUE(notes->Loading());
    Field(QStringLiteral("COMPANY"))->setFocus();
    QTest::keyClicks(Field(QStringLiteral("COMPANY")), QStringLiteral("Acme"));
    control<QToolButton>("btn_note", 4)->click();
    EXPECT_TRUE(notes->document()->isEmpty());
    EXPECT_FALSE(notes->Changed);
    ASSERT_TRUE(Save());
    EXPECT_EQ(Stored(table, QStringLiteral("COMPANY"), 1), QStringLiteral("text:Acme"));
    EXPECT_TRUE(Stored(table, column, 1) == QStringLiteral("text:") + long_note);

    const auto read_ended = [notes] { return !notes->Loading() && notes->findChildren<QThread*>().isEmpty(); };
    Event_Loop_Gaps("a long note arriving").Run([](int) {}, read_ended);
    EXPECT_TRUE(notes->toPlainText().endsWith(QStringLiteral("x\nend")));
    EXPECT_FALSE(notes->Changed);
    EXPECT_FALSE(Module1::Record_Changed);
    EXPECT_EQ(Field(QStringLiteral("COMPANY"))->text(), QStringLiteral("Acme"));
    // The note that arrived counts the user's keys as a note read at once
    // (past the typing limit, it takes keys that remove).
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    notes->setFocus();
    notes->moveCursor(QTextCursor::End);
    QTest::keyClick(notes, Qt::Key_Backspace);
    EXPECT_FALSE(notes->Shows_Stored());
    QTest::keySequence(notes, QKeySequence::Undo);
    EXPECT_TRUE(notes->toPlainText().endsWith(QStringLiteral("x\nend")));
    EXPECT_TRUE(notes->Shows_Stored());
    ASSERT_TRUE(Save());

    Open(table, 1);
    ASSERT_TRUE(notes->Loading());
    Open(table, 2);
    Event_Loop_Gaps("a dropped note").Run([](int) {}, read_ended);
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("short"));
    EXPECT_TRUE(Stored(table, column, 1) == QStringLiteral("text:") + long_note);
}

// A long note is read from the file away from the window, on a connection
// of its own under the key in force: no query of the window's reads it.
TEST_F(RecordLoadSave, ALongNoteIsReadFromTheFileAway)
{
    const QString plain = QStringLiteral("x\n").repeated(40'000) + QStringLiteral("caf\u00e9 end");
    const QString long_note = Module1::OUTPUT_NOTE(plain);
    ASSERT_GE(long_note.size(), myTextArea::kReadAsideFrom);
    struct Case
    {
        const char* what;
        QString key;   // empty: a plain file
    };
    const Case cases[] = {
        {"a plain file", QString()},
        {"an encrypted file", QStringLiteral("s3cret key")},
    };
    const QString column = QStringLiteral("NOTES");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.key.isEmpty()) {
            ASSERT_TRUE(modDATABASE::DB_Set_Encrypt(c.key));
        }
        Run(QStringLiteral("DELETE FROM CONTACTS"));
        Run(QStringLiteral("INSERT INTO CONTACTS (ID) VALUES(1)"));
        Store_In_File(QStringLiteral("CONTACTS"), column, 1, long_note);
        {
            // The window's own queries leave the note out, its size too.
            const Window_Column_Reads window_reads(QStringLiteral("CONTACTS"), column);
            Open(QStringLiteral("CONTACTS"), 1);
            EXPECT_EQ(window_reads.Count(), 0);
        }
        myTextArea* notes = Notes_Of(column);
        ASSERT_TRUE(notes->Loading());
        const auto read_ended = [notes] { return notes->findChildren<QThread*>().isEmpty(); };
        Event_Loop_Gaps(c.what).Run([](int) {}, read_ended);
        EXPECT_FALSE(notes->Loading());
        EXPECT_EQ(notes->toPlainText(), plain);
        EXPECT_FALSE(notes->Changed);
    }
}

// A note shows at one size whether it was typed, saved or read back from the
// file; so do the two areas of a recipe, one typed and one read back.
TEST_F(RecordLoadSave, NotesShowAtOneSizeTypedSavedOrRead)
{
    window->show();
    Run(QStringLiteral("INSERT INTO RECIPES (ID, TITLE) VALUES(1, 'Stew')"));
    Open(QStringLiteral("RECIPES"), 1);
    ASSERT_TRUE(Notes(0)->isVisibleTo(&page));
    ASSERT_TRUE(Notes(1)->isVisibleTo(&page));
    // The area lays out a line when it is shown or asked for.
    const auto line_height = [](const myTextArea* notes) {
        const QTextBlock first = notes->document()->firstBlock();
        notes->document()->documentLayout()->blockBoundingRect(first);
        return first.layout()->lineAt(0).height();
    };
    Notes(0)->setFocus();
    QTest::keyClicks(Notes(0), QStringLiteral("Simmer gently"));
    Notes(1)->setFocus();
    QTest::keyClicks(Notes(1), QStringLiteral("Two onions"));
    Field(QStringLiteral("TITLE"))->setFocus();
    const qreal typed = line_height(Notes(0));
    EXPECT_EQ(line_height(Notes(1)), typed);
    Snapshot(page, QStringLiteral("notes_typed"));

    ASSERT_TRUE(Save());
    EXPECT_EQ(line_height(Notes(0)), typed) << "saved";
    Open(QStringLiteral("RECIPES"), 1);
    ASSERT_EQ(Notes(0)->toPlainText(), QStringLiteral("Simmer gently"));
    EXPECT_EQ(line_height(Notes(0)), typed) << "read back";
    EXPECT_EQ(line_height(Notes(1)), typed) << "read back";
    Snapshot(page, QStringLiteral("notes_read_back"));

    // Typing on in a note read back keeps its size, and so does an empty
    // area typed into beside it.
    QTextCursor end(Notes(0)->document());
    end.movePosition(QTextCursor::End);
    Notes(0)->setTextCursor(end);
    Notes(0)->setFocus();
    QTest::keyClicks(Notes(0), QStringLiteral(" for hours"));
    Notes(1)->clear();
    Notes(1)->setFocus();
    QTest::keyClicks(Notes(1), QStringLiteral("Salt"));
    Field(QStringLiteral("TITLE"))->setFocus();
    EXPECT_EQ(line_height(Notes(0)), typed) << "typed on";
    EXPECT_EQ(line_height(Notes(1)), typed) << "typed anew";
    Snapshot(page, QStringLiteral("notes_typed_on"));
}

TEST_F(RecordLoadSave, WebsiteLoginTrimsTheUserNameAndPasswordButNotTheLink)
{
    QStringList opened;
    Scoped_Seam<bool(const QUrl&)> opener(App::Url_Opener(), [&opened](const QUrl& url) {
        opened << url.toString();
        return true;
    });
    // Blanks alone are no user name or password: the link is only opened.
    RecordEntryPage::Website_Login(*window, QStringLiteral("bank.example/ x"), QStringLiteral("  "),
                                   QStringLiteral(" \t"));
    EXPECT_EQ(opened, QStringList{QStringLiteral("http://bank.example/ x")});
}


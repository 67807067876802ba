#include "recordscreen/entry_page_fixture.h"

#include "fields/controls/RecordGate.h"
#include "fields/controls/error_bubble.h"
#include "fields/controls/one_window.h"
#include "recordscreen/SubRecordBlock.h"
#include "subrecords/winTABLE_401K.h"
#include "subrecords/winTABLE_RX.h"
#include "subrecords/winTABLE_RX_CONTACTS.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <vector>

namespace {

enum class Surface { Entry_Page, Provider, Medication, Stock };

// Values an import stores as they come, which their fields would refuse if
// typed, and the one field the user changes on the same screen.
struct Case
{
    const char* what;
    const char* row;    // the stored row, as the import wrote it
    Surface surface;
    const char* table;
    const char* untouched;    // the column whose value is left as it is
    const char* edited;       // the column the user types into
    const char* typed;        // what the user types there over the text shown
};

const Case kCases[] = {
    {"a UK phone", "INSERT INTO CONTACTS (ID,PHONE,CELL) VALUES(1,'+44 20 7946 0958','07700 900123')",
     Surface::Entry_Page, "CONTACTS", "PHONE", "COMPANY", "Acme"},
    {"a UK postcode", "INSERT INTO CONTACTS (ID,ZIP,PHONE) VALUES(1,'SW1A 2AA','555-CALL')", Surface::Entry_Page,
     "CONTACTS", "ZIP", "COMPANY", "Acme"},
    {"a phone with an extension", "INSERT INTO CONTACTS (ID,PHONE) VALUES(1,'(217) 555-0188 ext. 33071')",
     Surface::Entry_Page, "CONTACTS", "PHONE", "CELL", "555 1234"},
    {"a date with dots", "INSERT INTO CONTACTS (ID,BIRTHDAY,ANNIVERSARY) VALUES(1,'31.12.2010','never')",
     Surface::Entry_Page, "CONTACTS", "BIRTHDAY", "COMPANY", "Acme"},
    {"an amount out of range", "INSERT INTO SOFTWARE (ID,COST) VALUES(1,'1e300')", Surface::Entry_Page, "SOFTWARE",
     "COST", "DESCRIPTION", "Editor"},
    {"a provider's phones",
     "INSERT INTO ZREF_INFO_CONTACTS (ID,SUB_ID,NAME,PHONE_1,PHONE_2,RELATION,REC_ORDER,IS_DOCTOR) "
     "VALUES(1,3,'Dr Lee','555-CALL','(217) 555-0188 x2','',0,'True')",
     Surface::Provider, "ZREF_INFO_CONTACTS", "PHONE_2", "NAME", "Dr Park"},
    {"a date stopped with dots",
     "INSERT INTO ZREF_INFO_RX (ID,SUB_ID,DESCRIPTION,DT_STARTED,DT_STOPPED) VALUES(1,3,'Aspirin','20100101','31.12.2010')",
     Surface::Medication, "ZREF_INFO_RX", "DT_STOPPED", "DOSE", "5 mg"},
    {"a price out of range",
     "INSERT INTO ZREF_INFO_401K (ID,SUB_ID,DT_TRANS,SHARES,PRICE) VALUES(1,3,'20100105','10','1e300')",
     Surface::Stock, "ZREF_INFO_401K", "PRICE", "SHARES", "12"},
    {"a provider's name stored last name first",
     "INSERT INTO ZREF_INFO_CONTACTS (ID,SUB_ID,NAME,PHONE_1,PHONE_2,RELATION,REC_ORDER,IS_DOCTOR) "
     "VALUES(1,3,'Park, Lee','','','',0,'True')",
     Surface::Provider, "ZREF_INFO_CONTACTS", "NAME", "PHONE_1", "555 1234"},
};

class UntouchedValues : public Entry_Page_Test
{
protected:
    void TearDown() override
    {
        if (m_editor)
            m_editor->pbCANCEL_Action();
        Entry_Page_Test::TearDown();
    }

    // Opens the surface on the stored row 1 (an editor under record 3, or
    // on a new row there) and makes its window the active one.
    void Open_Surface(Surface surface, const char* table, bool adding = false)
    {
        m_editor = nullptr;
        window->show();
        if (surface == Surface::Entry_Page) {
            Open(QString::fromLatin1(table), 1);
            Activate(window);
            return;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Module1::Record_ID = {3, adding ? -1 : 1};
        Module1::Dialog_Setup = surface == Surface::Provider ? 2 : 0;
        SubRecordParent& block = page.Sub_Records();
        if (surface == Surface::Provider)
            m_editor = One_Window<winTABLE_RX_CONTACTS>(block);
        else if (surface == Surface::Medication)
            m_editor = One_Window<winTABLE_RX>(block);
        else
            m_editor = One_Window<winTABLE_401K>(block);
        m_editor->show();
        Activate(m_editor);
    }

    static void Activate(QWidget* own_window)
    {
        own_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(own_window));
    }

    myTextField* Shown(const char* column) const
    {
        if (!m_editor)
            return Field(QString::fromLatin1(column));
        for (int i = 0; i < m_editor->Field_Count(); ++i)
            if (m_editor->Field(i)->DataField == QLatin1String(column))
                return m_editor->Field(i);
        ADD_FAILURE() << "no field for " << column;
        return m_editor->Field(0);
    }

    bool Save_Surface()
    {
        if (!m_editor)
            return Record_Gate::Saver()();
        QTest::mouseClick(m_editor->pbOK, Qt::LeftButton);
        return !m_editor || !m_editor->isVisible();
    }

    // The column of the table's newest row: its storage class and value.
    static QString Stored_Text(const char* table, const char* column)
    {
        std::unique_ptr<RecordSet> rs;
        EXPECT_TRUE(modDATABASE::DB_Select(QStringLiteral("SELECT typeof(%1),%1 FROM %2 ORDER BY ID DESC LIMIT 1")
                                               .arg(QLatin1String(column), QLatin1String(table)),
                                           rs));
        if (!rs || rs->EOF_())
            return QStringLiteral("<no row>");
        return rs->IdxField(0).StringValue() + QLatin1Char(':') + rs->IdxField(1).StringValue();
    }

    // The Undo item of the Edit menu, which reaches the field by the slot's
    // name, or of the field's own menu where it shows Qt's.
    void Undo_By_Menu(myTextField& field) const
    {
        if (!m_editor) {
            ASSERT_TRUE(QMetaObject::invokeMethod(&field, "undo"));
            return;
        }
        QContextMenuEvent ask(QContextMenuEvent::Keyboard, QPoint(2, 2), field.mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(&field, &ask);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        const QList<QAction*> items = menu->actions();
        ASSERT_FALSE(items.isEmpty());
        QAction* undo = items.first();
        ASSERT_TRUE(undo->text().startsWith(QLatin1String("&Undo")) && undo->isEnabled());
        undo->trigger();
        menu->close();
    }

    static bool Bubble_Shown()
    {
        for (QWidget* widget : QApplication::allWidgets())
            if (qobject_cast<ErrorBubble*>(widget) && widget->isVisible())
                return true;
        return false;
    }

    QPointer<SubRecordEditor> m_editor;
};

// Passing through such a field is no edit of it: the focus goes on, and a
// save after a change elsewhere writes the value back as it was stored.
TEST_F(UntouchedValues, PassAsStoredOnLeavingAndOnSave)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Run(QStringLiteral("DELETE FROM %1").arg(QLatin1String(c.table)));
        Run(QString::fromLatin1(c.row));
        const QString stored = Stored_Text(c.table, c.untouched);
        const QString before_edit = Stored_Text(c.table, c.edited);
        Open_Surface(c.surface, c.table);
        myTextField* untouched = Shown(c.untouched);
        const QString shown = untouched->text();

        untouched->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(untouched, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_FALSE(untouched->hasFocus());
        EXPECT_FALSE(Bubble_Shown());
        EXPECT_EQ(untouched->text(), shown);

        myTextField* edited = Shown(c.edited);
        edited->setFocus(Qt::MouseFocusReason);
        edited->selectAll();
        QTest::keyClicks(edited, QString::fromLatin1(c.typed));
        ASSERT_TRUE(Save_Surface());
        EXPECT_EQ(Stored_Text(c.table, c.untouched), stored);
        EXPECT_NE(Stored_Text(c.table, c.edited), before_edit) << "the edit is saved";
        EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('|')).toStdString();
        messages.Clear();
    }
}

// The text a field shows for its stored value, typed over it again, is the
// user's value like any other typed: checked by the field's type and stored
// as typed, never swapped back for the stored value it was shown from.
TEST_F(UntouchedValues, TheShownTextTypedAgainIsStoredAsTyped)
{
    const char* const kHolding =
        "INSERT INTO ZREF_INFO_401K (ID,SUB_ID,DT_TRANS,SHARES,PRICE) VALUES(1,3,'20240105',10.004,12)";
    const struct
    {
        const char* what;
        const char* row;    // the stored row
        Surface surface;
        bool adding;        // "+" on the account: a new row carrying the stored one's values
        const char* table;
        const char* column;    // the field typed over with the text it shows
        const char* shown;
        const char* stored;    // the column of the newest row after the save
        bool saved;            // false: the typed text is refused and the row stays as it was
    } cases[] = {
        {"shares carried into a new row", kHolding, Surface::Stock, true, "ZREF_INFO_401K", "SHARES", "10.00",
         "text:10.0", true},
        {"the shares of a stored row", kHolding, Surface::Stock, false, "ZREF_INFO_401K", "SHARES", "10.00",
         "text:10.0", true},
        {"a price of more cents than shown", "INSERT INTO SOFTWARE (ID,COST) VALUES(1,19.999)", Surface::Entry_Page,
         false, "SOFTWARE", "COST", "$20.00", "text:20.0", true},
        {"a date stored with dashes", "INSERT INTO CONTACTS (ID,BIRTHDAY) VALUES(1,'2010-12-31')", Surface::Entry_Page,
         false, "CONTACTS", "BIRTHDAY", "2010-12-31", "text:20101231", true},
        {"an amount out of range", "INSERT INTO SOFTWARE (ID,COST) VALUES(1,'1e300')", Surface::Entry_Page, false,
         "SOFTWARE", "COST", "Out of range", "text:1e300", false},
    };
    modOPTIONS::optionSTOCK_SHARES = modOPTIONS::optionSTOCK_PRICE = modOPTIONS::optionSTOCK_INC = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Run(QStringLiteral("DELETE FROM %1").arg(QLatin1String(c.table)));
        Run(QString::fromLatin1(c.row));
        Open_Surface(c.surface, c.table, c.adding);
        myTextField* field = Shown(c.column);
        ASSERT_EQ(field->text(), QLatin1String(c.shown));

        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClicks(field, QLatin1String(c.shown));
        EXPECT_EQ(Save_Surface(), c.saved);
        EXPECT_EQ(Stored_Text(c.table, c.column), QLatin1String(c.stored));
        EXPECT_EQ(Bubble_Shown(), !c.saved);
        Module1::Set_Record_Changed(false);
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('|')).toStdString();
}

// A key typed and taken back (Backspace, Undo by key or by menu) leaves the
// field showing its stored value, which the save keeps; a shown text taken
// apart and typed again is the user's, even a selection typed or pasted over
// with the same text. A masked password takes back the user's keys as any
// field does, and nothing else. Keys go to the field with the focus.
TEST_F(UntouchedValues, AKeyTakenBackLeavesTheStoredValue)
{
    const char* const kHolding =
        "INSERT INTO ZREF_INFO_401K (ID,SUB_ID,DT_TRANS,SHARES,PRICE) VALUES(1,3,'20240105',10.004,12)";
    const char* const kSoftware = "INSERT INTO SOFTWARE (ID,COST,DESCRIPTION) VALUES(1,19.999,'Editor')";
    const struct
    {
        const char* what;
        const char* row;    // the stored row
        Surface surface;
        bool adding;        // "+" on the account: a new row carrying the stored one's values
        const char* table;
        const char* column;
        std::vector<const char*> keys;   // key sequences; "undo by menu" is the Undo item of the field's menu
        const char* stored;    // the column of the newest row after the save
    } cases[] = {
        {"carried shares, a key and Ctrl+Z", kHolding, Surface::Stock, true, "ZREF_INFO_401K", "SHARES",
         {"End", "5", "Ctrl+Z"}, "text:10.004"},
        {"carried shares, Ctrl+Z with nothing typed", kHolding, Surface::Stock, true, "ZREF_INFO_401K", "SHARES",
         {"Ctrl+Z"}, "text:10.004"},
        {"carried shares, the redo key with nothing undone", kHolding, Surface::Stock, true, "ZREF_INFO_401K",
         "SHARES", {"redo key"}, "text:10.004"},
        {"carried shares, a key and Backspace", kHolding, Surface::Stock, true, "ZREF_INFO_401K", "SHARES",
         {"End", "5", "Backspace"}, "text:10.004"},
        {"carried shares, keys, Ctrl+Z and Delete", kHolding, Surface::Stock, true, "ZREF_INFO_401K", "SHARES",
         {"End", "5", "Left", "7", "Ctrl+Z", "Delete"}, "text:10.004"},
        {"a shown 0 deleted beside a typed 0", kHolding, Surface::Stock, true, "ZREF_INFO_401K", "SHARES",
         {"End", "0", "Left", "Backspace"}, "text:10.0"},
        {"the shares of a stored row, a key and Ctrl+Z", kHolding, Surface::Stock, false, "ZREF_INFO_401K", "SHARES",
         {"End", "5", "Ctrl+Z"}, "text:10.004"},
        {"the shares of a stored row replaced, undone by menu", kHolding, Surface::Stock, false, "ZREF_INFO_401K",
         "SHARES", {"Ctrl+A", "5", "undo by menu"}, "text:10.004"},
        {"the shares of a stored row, a key and Backspace", kHolding, Surface::Stock, false, "ZREF_INFO_401K",
         "SHARES", {"Home", "Right", "0", "Backspace"}, "text:10.004"},
        {"shares replaced and the replacement undone", kHolding, Surface::Stock, false, "ZREF_INFO_401K", "SHARES",
         {"Ctrl+A", "5", "Ctrl+Z"}, "text:10.004"},
        {"shares taken apart and typed again", kHolding, Surface::Stock, false, "ZREF_INFO_401K", "SHARES",
         {"Ctrl+A", "1", "0", ".", "0", "0"}, "text:10.0"},
        {"a shown digit deleted and typed again", kHolding, Surface::Stock, false, "ZREF_INFO_401K", "SHARES",
         {"End", "Backspace", "0"}, "text:10.0"},
        {"a typed key undone, then redone", kHolding, Surface::Stock, false, "ZREF_INFO_401K", "SHARES",
         {"End", "5", "Ctrl+Z", "redo key"}, "text:10.005"},
        {"a cost shown rounded, a key and Ctrl+Z", kSoftware, Surface::Entry_Page, false, "SOFTWARE", "COST",
         {"End", "5", "Ctrl+Z"}, "text:19.999"},
        {"a cost shown rounded, a key and Backspace", kSoftware, Surface::Entry_Page, false, "SOFTWARE", "COST",
         {"End", "5", "Backspace"}, "text:19.999"},
        {"a cost replaced and the replacement undone by menu", kSoftware, Surface::Entry_Page, false, "SOFTWARE",
         "COST", {"Ctrl+A", "5", "undo by menu"}, "text:19.999"},
        {"carried shares, the last shown digit selected and typed again", kHolding, Surface::Stock, true,
         "ZREF_INFO_401K", "SHARES", {"End", "Shift+Left", "0"}, "text:10.0"},
        {"carried shares, the shown text pasted over itself", kHolding, Surface::Stock, true, "ZREF_INFO_401K",
         "SHARES", {"Ctrl+A", "Ctrl+C", "Ctrl+V"}, "text:10.0"},
        {"a cost shown rounded, its last digit selected and typed again", kSoftware, Surface::Entry_Page, false,
         "SOFTWARE", "COST", {"End", "Shift+Left", "0"}, "text:20.0"},
        {"shares typed again over the shown text, undone", kHolding, Surface::Stock, false, "ZREF_INFO_401K",
         "SHARES", {"Ctrl+A", "1", "0", ".", "0", "0", "Ctrl+Z"}, "text:10.004"},
        {"carried shares typed again over the shown text, undone", kHolding, Surface::Stock, true, "ZREF_INFO_401K",
         "SHARES", {"Ctrl+A", "1", "0", ".", "0", "0", "Ctrl+Z"}, "text:10.004"},
        {"shares replaced by a longer number, undone past its keys of the shown length", kHolding, Surface::Stock,
         false, "ZREF_INFO_401K", "SHARES", {"Ctrl+A", "1", "2", "3", "4", "5", "6", "Ctrl+Z"}, "text:10.004"},
        {"a bank password, a key and Ctrl+Z",
         "INSERT INTO BANK_ACCOUNTS (ID,PASSWORD) VALUES(1,'secret99')",
         Surface::Entry_Page, false, "BANK_ACCOUNTS", "PASSWORD", {"End", "x", "Ctrl+Z"}, "text:secret99"},
        {"a card password, a key and the Edit menu's Undo",
         "INSERT INTO CREDIT_CARDS (ID,PASSWORD) VALUES(1,'secret99')",
         Surface::Entry_Page, false, "CREDIT_CARDS", "PASSWORD", {"End", "x", "undo by menu"}, "text:secret99"},
        {"a domain password, Backspace and Ctrl+Z",
         "INSERT INTO DOMAINS (ID,PASSWORD) VALUES(1,'secret99')",
         Surface::Entry_Page, false, "DOMAINS", "PASSWORD", {"End", "Backspace", "Ctrl+Z"}, "text:secret99"},
        {"a policy password, Ctrl+Z with nothing typed",
         "INSERT INTO INSURANCE (ID,PASSWORD) VALUES(1,'secret99')",
         Surface::Entry_Page, false, "INSURANCE", "PASSWORD", {"Ctrl+Z"}, "text:secret99"},
        {"a network password, keys in two places and Ctrl+Z twice",
         "INSERT INTO NETWORKS (ID,PASSWORD) VALUES(1,'secret99')",
         Surface::Entry_Page, false, "NETWORKS", "PASSWORD", {"End", "x", "y", "Home", "z", "Ctrl+Z", "Ctrl+Z"},
         "text:secret99"},
        {"a software password, a key undone and redone",
         "INSERT INTO SOFTWARE (ID,PASSWORD) VALUES(1,'secret99')",
         Surface::Entry_Page, false, "SOFTWARE", "PASSWORD", {"End", "x", "Ctrl+Z", "redo key"}, "text:secret99x"},
        {"a website password replaced and the replacement undone",
         "INSERT INTO WEBSITES (ID,PASSWORD) VALUES(1,'secret99')",
         Surface::Entry_Page, false, "WEBSITES", "PASSWORD", {"Ctrl+A", "x", "Ctrl+Z"}, "text:secret99"},
        {"a computer's password, a key and Ctrl+Z twice",
         "INSERT INTO HARDWARE (ID,PASSWORD) VALUES(1,'secret99')",
         Surface::Entry_Page, false, "HARDWARE", "PASSWORD", {"End", "x", "Ctrl+Z", "Ctrl+Z"}, "text:secret99"},
    };
    modOPTIONS::optionSTOCK_SHARES = modOPTIONS::optionSTOCK_PRICE = modOPTIONS::optionSTOCK_INC = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Run(QStringLiteral("DELETE FROM %1").arg(QLatin1String(c.table)));
        Run(QString::fromLatin1(c.row));
        Open_Surface(c.surface, c.table, c.adding);
        myTextField* field = Shown(c.column);
        if (QLatin1String(c.column) == QLatin1String("PASSWORD")) {
            ASSERT_EQ(field->echoMode(), QLineEdit::Password);
        }
        field->setFocus(Qt::MouseFocusReason);
        for (const char* key : c.keys) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_EQ(focused, field);
            if (QLatin1String(key) == QLatin1String("undo by menu"))
                Undo_By_Menu(*field);
            else if (QLatin1String(key) == QLatin1String("redo key"))
                QTest::keySequence(focused, QKeySequence::Redo);
            else
                QTest::keySequence(focused, QKeySequence(QString::fromLatin1(key)));
        }
        EXPECT_TRUE(Save_Surface());
        EXPECT_EQ(Stored_Text(c.table, c.column), QLatin1String(c.stored));
        Module1::Set_Record_Changed(false);
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('|')).toStdString();
}

// A value typed into such an editor field and refused leaves Save, Cancel
// and the other fields in reach, and Cancel closes the editor with nothing
// written.
TEST_F(UntouchedValues, CancelClosesAnEditorOverARefusedValue)
{
    const struct
    {
        std::size_t row;    // of kCases
        const char* typed;
    } cases[] = {{5, "555.0188"}, {6, "someday"}, {7, "lots"}};
    for (const auto& typo : cases) {
        const Case& c = kCases[typo.row];
        SCOPED_TRACE(c.what);
        Run(QStringLiteral("DELETE FROM %1").arg(QLatin1String(c.table)));
        Run(QString::fromLatin1(c.row));
        const QString stored = Stored_Text(c.table, c.untouched);
        Open_Surface(c.surface, c.table);
        myTextField* field = Shown(c.untouched);
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(typo.typed));
        QTest::keyClick(field, Qt::Key_Tab);
        QCoreApplication::processEvents();
        ASSERT_TRUE(field->hasFocus());

        const ErrorBubble& bubble = ErrorBubble::Of(*m_editor);
        ASSERT_TRUE(bubble.isVisible());
        for (const QPushButton* button : {m_editor->pbOK, m_editor->pbCANCEL})
            EXPECT_FALSE(bubble.geometry().intersects(button->geometry())) << button->text().toStdString();
        // A click where the bubble lies reaches the field under it.
        EXPECT_NE(m_editor->childAt(bubble.geometry().center()), &bubble);

        // The user's press and release lie turns of the event loop apart.
        QTest::mousePress(m_editor->pbCANCEL, Qt::LeftButton);
        QCoreApplication::processEvents();
        QTest::mouseRelease(m_editor->pbCANCEL, Qt::LeftButton);
        EXPECT_TRUE(!m_editor || !m_editor->isVisible()) << "Cancel closes the editor";
        EXPECT_EQ(Stored_Text(c.table, c.untouched), stored);
    }
}

} // namespace

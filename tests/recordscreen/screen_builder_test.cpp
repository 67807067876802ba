/*
 * Builds the record entry page of the main window for category tables of the test database and
 * checks the resulting screen: which columns the shown controls edit, where they sit in window
 * coordinates, which blocks appear or hide, what happens past the text-field pool, and what
 * clearing resets. The fixture keeps a reference to the window's entry page and builds each screen
 * with the title "<table> title". Its helpers read query results upper-cased, list a table's
 * columns, and add kPageOrigin to page positions so expectations are in window coordinates. Tests
 * may change the database, such as adding zsys_screens rows, before building.
 */
#include "support/test_environment.h"
#include "support/widgets/main_window_test.h"
#include "support/widgets/widget_snapshots.h"

#include "fields/controls/control_making.h"
#include "fields/controls/myCANVAS.h"
#include "fields/controls/myRATING.h"
#include "fields/controls/myTextArea.h"
#include "fields/controls/myTextField.h"
#include "fields/run_state.h"
#include "recordscreen/RecordEntryPage.h"
#include "recordscreen/SegmentedControl.h"
#include "shell/core/ProgramIdentity.h"
#include "shell/core/modOPTIONS.h"
#include "store/modDATABASE.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using MainWindowControls::kPageOrigin;

class ScreenBuilder : public Connected_Main_Window_Test
{
protected:

    // Bound when the fixture is constructed, which is after the base class, so it takes whatever
    // entry page the window has at that moment.
    RecordEntryPage& page = window->Entry_Page();

    // The title is the table name plus " title", which the first test compares with the window
    // title.
    void Build(const QString& table) { page.Build_Screen(table, table + QStringLiteral(" title")); }

    // Returns the first column of every row of the query, upper-cased, so comparisons ignore the
    // case stored in the database.
    QStringList Column_Values(const QString& sql)
    {
        QStringList values;
        std::unique_ptr<RecordSet> rs;
        // EXPECT rather than ASSERT, so a failed select records a failure and the loop's null
        // check returns an empty list.
        EXPECT_TRUE(modDATABASE::DB_Select(sql, rs));
        for (; rs && !rs->EOF_(); rs->MoveNext())
            values << rs->IdxField(0).StringValue().toUpper();
        return values;
    }

    // The columns of a table, upper-cased.
    static QStringList Columns(const QString& table)
    {
        QStringList names;
        // LIMIT 0 returns no rows but still carries the column names; a null result gives an empty
        // list.
        auto rs = modDATABASE::DB->SQLSelect(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(table));
        for (int c = 0; rs && c < rs->FieldCount(); ++c)
            names << rs->ColumnName(c).toUpper();
        return names;
    }

    // Where a control of the page lies in the window.
    QPoint At(const char* name, int index = -1) const { return control(name, index)->pos() + kPageOrigin; }
    bool Shown(const char* name, int index = -1) const { return !control(name, index)->isHidden(); }
    // One row height, taken from the font of the first label; the layout expectations below are
    // built from it.
    int Row_Height() const { return control("inp_LABEL", 0)->fontMetrics().height(); }
};

// Every shown field edits a real column of its category, and lies on the
// window.
TEST_F(ScreenBuilder, EveryCategoryOfANewDatabaseBuildsOntoItsColumns)
{
    const QStringList tables = Column_Values(QStringLiteral("SELECT tablename FROM zsys_categories ORDER BY 1"));
    // A new database holds 33 categories; asserting the count stops the loop from passing on an
    // empty list.
    ASSERT_EQ(tables.size(), 33);
    // The window's area; every shown text field must fit inside it once moved by the page origin.
    const QRect window_area(0, 0, 1000, 697);
    for (const QString& table : tables) {
        SCOPED_TRACE(table.toStdString());
        // Marked changed first, so the check after Build shows that building a screen resets the
        // flag.
        Module1::Set_Record_Changed(true);
        Build(table);
        EXPECT_EQ(window->windowTitle(), table + QStringLiteral(" title"));
        EXPECT_FALSE(Module1::Record_Changed);
        const QStringList columns = Columns(table);
        int shown_fields = 0;
        for (int i = 0; i < RecordEntryPage::kTextFields; ++i) {
            auto* field = control<myTextField>("inp_TEXT", i);
            // Hidden fields are skipped because pool members a screen does not use may still hold
            // columns from an earlier build.
            if (field->isHidden())
                continue;
            ++shown_fields;
            EXPECT_TRUE(columns.contains(field->DataField)) << field->DataField.toStdString();
            EXPECT_TRUE(window_area.contains(QRect(At("inp_TEXT", i), field->size()))) << field->DataField.toStdString();
        }
        EXPECT_GE(shown_fields, 1);   // every screen has a field to type into
        for (int i = 0; i < RecordEntryPage::kPopups; ++i) {
            if (!Shown("inp_PU", i))
                continue;
            EXPECT_TRUE(columns.contains(control("inp_PU", i)->property("DataField").toString()));
            // A shown popup must have been filled with at least one choice.
            EXPECT_GT(control<QComboBox>("inp_PU", i)->count(), 0);
        }
        for (int i = 0; i < RecordEntryPage::kNotes; ++i) {
            if (Shown("inp_NOTES", i)) {
                EXPECT_TRUE(columns.contains(control<myTextArea>("inp_NOTES", i)->DataField));
            }
        }
    }
}

TEST_F(ScreenBuilder, BankAccountsStandWhereTheirRowsSay)
{
    Build(QStringLiteral("BANK_ACCOUNTS"));
    // Rows are one row height plus 12 apart; with a row height of 16 the pitch is 28, so field 3
    // sits two rows down at y 200, and the bottom line is at 697 - 32 = 665.
    const int pitch = Row_Height() + 12;
    const int bottom = 697 - 2 * Row_Height();
    auto* first = control<myTextField>("inp_TEXT", 0);
    EXPECT_EQ(first->DataField, QStringLiteral("DESCRIPTION"));
    EXPECT_EQ(At("inp_TEXT", 0), QPoint(160, 144));
    EXPECT_EQ(first->width(), 810);
    EXPECT_EQ(At("inp_TEXT", 3), QPoint(610, 144 + 2 * pitch));
    EXPECT_EQ(control<myTextField>("inp_TEXT", 3)->field_type, FieldType::Email);
    // The icon button sits 2 pixels right of a field that starts at x 610 and is 360 wide, so at x
    // 972 on the same row.
    EXPECT_EQ(At("inp_ICON_BTN", 0), QPoint(610 + 360 + 2, 144 + 2 * pitch));

    // The two dates on the bottom line, the second against the right edge.
    auto* updated = control<myTextField>("inp_TEXT", 15);
    EXPECT_EQ(updated->DataField, QStringLiteral("DT_UPDATED"));
    EXPECT_EQ(At("inp_TEXT", 15), QPoint(770, bottom));
    EXPECT_TRUE(updated->isReadOnly());
    EXPECT_FALSE(updated->isEnabled());
    EXPECT_EQ(At("inp_TEXT", 14), QPoint(160, bottom));
    EXPECT_FALSE(Shown("inp_TEXT", 16));

    auto* label = control<QLabel>("inp_LABEL", 0);
    EXPECT_EQ(label->text(), QStringLiteral("Description"));
    // The label's text ends exactly at x 150, 10 pixels left of its field at x 160, so labels are
    // right-aligned against their fields.
    EXPECT_EQ(At("inp_LABEL", 0).x() + label->fontMetrics().horizontalAdvance(label->text()), 150);

    auto* type = control<QComboBox>("inp_PU", 0);
    EXPECT_EQ(type->property("DataField").toString(), QStringLiteral("ACCOUNT_TYPE"));
    ASSERT_EQ(type->count(), 5);
    EXPECT_EQ(type->itemText(1), QStringLiteral("Checking"));

    EXPECT_TRUE(Shown("inp_NOTES", 0));
    EXPECT_TRUE(Shown("inp_NOTE_TOOLS"));
    // The note tools end 12 pixels above the bottom line of dates.
    EXPECT_EQ(At("inp_NOTE_TOOLS").y() + control("inp_NOTE_TOOLS")->height(), bottom - 12);
    // Whether field 13 hides its text follows the show-password option read at build time.
    EXPECT_EQ(control<QLineEdit>("inp_TEXT", 13)->echoMode(),
              modOPTIONS::optionShowPassword ? QLineEdit::Normal : QLineEdit::Password);
}

TEST_F(ScreenBuilder, MedicalRecordsShowTheSubRecordBlock)
{
    // Set to a non-zero value so the check after Build shows that building a medical screen resets
    // it to 0.
    Module1::Medical_Sub_Table = 3;
    Build(QStringLiteral("MEDICATIONS"));
    EXPECT_EQ(Module1::Medical_Sub_Table, 0);
    auto* segments = control<SegmentedControl>("inp_SEGCTRL");
    EXPECT_TRUE(Shown("inp_SEGCTRL"));
    EXPECT_TRUE(Shown("inp_LISTBOX"));
    EXPECT_TRUE(Shown("inp_DATATOOLS"));
    ASSERT_EQ(segments->Count(), 5);
    EXPECT_EQ(segments->Title(3), QStringLiteral("Medical Conditions/History"));
    EXPECT_EQ(segments->Selected(), 0);
    EXPECT_EQ(At("inp_LISTBOX").x(), 160);
    // The data tools start right where the list box ends.
    EXPECT_EQ(At("inp_DATATOOLS").y(), At("inp_LISTBOX").y() + control("inp_LISTBOX")->height());

    // A category with fewer fields afterwards hides the block again, and the
    // members it does not use keep their old columns.
    const QString old_column = control<myTextField>("inp_TEXT", 12)->DataField;
    // Rebuilding with another category must hide the sub-record block and the unused text fields
    // without clearing their columns.
    Build(QStringLiteral("JUST_NOTES"));
    EXPECT_FALSE(Shown("inp_LISTBOX"));
    EXPECT_FALSE(Shown("inp_TEXT", 12));
    EXPECT_EQ(control<myTextField>("inp_TEXT", 12)->DataField, old_column);
}

// A layout asking for more text fields than the pool holds shows the first
// 26 and writes the rest to the trace log.
TEST_F(ScreenBuilder, RowsBeyondThePoolAreTraced)
{
    // The trace log lives in the desktop folder under the program's name; removing it first means
    // any text found was written by this build.
    const QString log = QDir(modOPTIONS::Desktop_Folder()).filePath(PGM_Name + QStringLiteral(".trace_log"));
    QFile::remove(log);
    // Adds 28 text rows, F1 to F28, for the WIDE category, two more than the text-field pool
    // holds.
    for (int n = 1; n <= 28; ++n)
        ASSERT_TRUE(modDATABASE::DB_Execute(
            QStringLiteral("INSERT INTO zsys_screens VALUES('WIDE','F%1','TEXT','',150,%1,100,0,'True','False',-1)").arg(n)));
    Build(QStringLiteral("WIDE"));
    // Index 25 is the 26th and last pool member, so it takes F26, while F27 and F28 appear only in
    // the log.
    EXPECT_TRUE(Shown("inp_TEXT", 25));
    EXPECT_EQ(control<myTextField>("inp_TEXT", 25)->DataField, QStringLiteral("F26"));
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString traced = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(traced.contains(QStringLiteral("WIDE.F27 skipped")));
    EXPECT_TRUE(traced.contains(QStringLiteral("WIDE.F28 skipped")));
}

// Clearing empties the values and marks of the page but keeps its layout.
TEST_F(ScreenBuilder, ClearingEmptiesValuesAndKeepsTheLayout)
{
    // Each kind of control is dirtied below, including values, change marks, an image, popup items
    // and an enabled button, so clearing can be checked on all of them.
    Build(QStringLiteral("RECIPES"));
    const QPoint rating_at = At("inp_RATE");
    auto* title = control<myTextField>("inp_TEXT", 0);
    title->setText(QStringLiteral("Soup"));
    title->Changed = true;
    control<myTextArea>("inp_NOTES", 1)->setPlainText(QStringLiteral("water"));
    auto* rating = control<myRATING>("inp_RATE");
    rating->Value(4);
    rating->Changed = true;
    control<myCANVAS>("inp_PHOTO")->Image(QImage(8, 8, QImage::Format_ARGB32));
    // Popup 3 is emptied and popup 2 refilled, to show that clearing resets a popup's selection
    // without putting back its items.
    control<QComboBox>("inp_PU", 3)->clear();
    auto* popup = control<QComboBox>("inp_PU", 2);
    popup->clear();
    popup->addItems({QStringLiteral("a"), QStringLiteral("b")});
    popup->setCurrentIndex(1);
    control("inp_ICON_BTN", 2)->setEnabled(true);
    Module1::Set_Record_Changed(true);

    // Clearing must leave positions, visibility and columns as Build set them.
    page.Clear_Entry_Screen();
    EXPECT_TRUE(title->text().isEmpty());
    EXPECT_FALSE(title->Changed);
    EXPECT_TRUE(control<myTextArea>("inp_NOTES", 1)->toPlainText().isEmpty());
    EXPECT_EQ(rating->Value(), 0);
    EXPECT_FALSE(rating->Changed);
    EXPECT_TRUE(control<myCANVAS>("inp_PHOTO")->Image().isNull());
    EXPECT_EQ(popup->currentIndex(), 0);
    EXPECT_EQ(control<QComboBox>("inp_PU", 3)->count(), 0);
    EXPECT_FALSE(control("inp_ICON_BTN", 2)->isEnabled());
    EXPECT_EQ(control<QTableWidget>("inp_LISTBOX")->rowCount(), 0);
    EXPECT_FALSE(Module1::Record_Changed);
    EXPECT_TRUE(Shown("inp_RATE"));
    EXPECT_EQ(At("inp_RATE"), rating_at);
    EXPECT_EQ(title->DataField, QStringLiteral("TITLE"));
}

// Pictures of a few screens for a person to look at.
TEST_F(ScreenBuilder, SnapshotsOfAFewScreens)
{
    // Shows page 2 of the page panel and then the window, so the snapshots capture the built
    // screen on screen.
    control<QStackedWidget>("PagePanel1")->setCurrentIndex(2);
    window->show();
    for (const char* table : {"BANK_ACCOUNTS", "MEDICATIONS", "RECIPES", "INVENTORY"}) {
        Build(QString::fromLatin1(table));
        // Each picture is saved under "entry_" plus the table name; the test checks only that an
        // image came back.
        const QImage picture = Snapshot(*window, QStringLiteral("entry_") + QString::fromLatin1(table));
        EXPECT_FALSE(picture.isNull());
    }
}

} // namespace

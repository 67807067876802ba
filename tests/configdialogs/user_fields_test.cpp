#include "support/plain_texts.h"
#include "support/query_rows.h"
#include "support/widgets/main_window_test.h"
#include "support/widgets/widget_snapshots.h"

#include "configdialogs/winUSERFIELDS.h"
#include "navigation/ConfigurationPage.h"
#include "fields/run_state.h"
#include "store/modDATABASE.h"

#include <QComboBox>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

class UserFieldsSheet : public Connected_Main_Window_Test
{
protected:
    // The sheet as the configuration page opens it, shown without a modal run.
    winUSERFIELDS* Open()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Module1::configure_table = QStringLiteral("USER_2");
        Module1::configure_title = QStringLiteral("Hobbies");
        winUSERFIELDS* sheet = One_Window<winUSERFIELDS>(static_cast<QWidget*>(window));
        sheet->show();
        return sheet;
    }

    void Run(const QString& sql)
    {
        ASSERT_TRUE(modDATABASE::DB->SQLExecute(sql)) << modDATABASE::DB->ErrorMessage().toStdString();
    }

    // Custom fields 1 to 4 as "label|ypos|inp_type|width".
    static QStringList Rows()
    {
        return Query_Rows(QStringLiteral("SELECT field_label, ypos, inp_type, width FROM zsys_screens WHERE tablename="
                                         "'USER_2' AND field_name IN ('FIELD01','FIELD02','FIELD03','FIELD04')"
                                         " ORDER BY field_name"));
    }
};

// The sheet shows the stored labels and types, enables a type only beside
// a label, and Done writes what it shows and closes.
TEST_F(UserFieldsSheet, ShowsAndWritesTheFields)
{
    Run(QStringLiteral("UPDATE zsys_screens SET field_label=' Owner`s pet ', inp_type=9 WHERE tablename='USER_2'"
                       " AND field_name='FIELD03'"));
    Run(QStringLiteral("UPDATE zsys_screens SET field_label='*', inp_type=12 WHERE tablename='USER_2'"
                       " AND field_name='FIELD04'"));
    Run(QStringLiteral("UPDATE zsys_screens SET inp_type=6 WHERE tablename='USER_2' AND field_name='FIELD02'"));
    winUSERFIELDS* sheet = Open();
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Custom User Fields for 'Hobbies'"));
    EXPECT_EQ(sheet->size(), QSize(450, 491));
    EXPECT_EQ(sheet->minimumSize(), sheet->maximumSize());
    ASSERT_EQ(sheet->puFIELD[0]->count(), 13);
    EXPECT_EQ(sheet->puFIELD[0]->itemText(12), QStringLiteral("Zipcode"));
    EXPECT_EQ(sheet->txtFIELD[2]->text(), QStringLiteral("Owner's pet"));
    EXPECT_EQ(sheet->puFIELD[2]->currentText(), QStringLiteral("Email Address"));
    EXPECT_TRUE(sheet->puFIELD[2]->isEnabled());
    EXPECT_EQ(sheet->txtFIELD[3]->text(), QString());
    EXPECT_EQ(sheet->puFIELD[3]->currentText(), QStringLiteral("Currency"));
    EXPECT_FALSE(sheet->puFIELD[3]->isEnabled());
    // A stored type the popup does not offer is kept by Done.
    EXPECT_EQ(sheet->puFIELD[1]->currentIndex(), -1);
    Snapshot(*sheet, QStringLiteral("user_fields_sheet"));

    sheet->txtFIELD[2]->clear();
    EXPECT_FALSE(sheet->puFIELD[2]->isEnabled());
    sheet->txtFIELD[3]->setText(QStringLiteral("Rating's"));
    EXPECT_TRUE(sheet->puFIELD[3]->isEnabled());
    sheet->puFIELD[3]->setCurrentIndex(4);
    sheet->pbDONE->click();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(Rows(), Texts({"Field 1|3|0|810", "Field 2|4|6|810", "*|5|9|360", "Rating`s|5|3|80"}));
    EXPECT_TRUE(messages.Messages().isEmpty());

    sheet = Open();
    EXPECT_EQ(sheet->txtFIELD[3]->text(), QStringLiteral("Rating's"));
    EXPECT_EQ(sheet->puFIELD[3]->currentText(), QStringLiteral("Integer"));
    sheet->pbCANCEL->click();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(Rows(), Texts({"Field 1|3|0|810", "Field 2|4|6|810", "*|5|9|360", "Rating`s|5|3|80"}));
}

// A refused write shows the error, keeps every row and leaves the sheet
// open; Reset then puts the defaults back and closes it.
TEST_F(UserFieldsSheet, AFailedWriteKeepsTheSheetOpen)
{
    Run(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON zsys_screens WHEN NEW.field_name='NOTES'"
                       " BEGIN SELECT RAISE(ABORT,'refused'); END"));
    winUSERFIELDS* sheet = Open();
    sheet->txtFIELD[0]->setText(QStringLiteral("Changed"));
    sheet->pbDONE->click();
    EXPECT_TRUE(sheet->isVisible());
    sheet->pbReset->click();
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(messages.Messages().size(), 2);
    EXPECT_EQ(Rows(), Texts({"Field 1|3|0|810", "Field 2|4|0|810", "Field 3|5|0|810", "Field 4|6|0|810"}));

    Run(QStringLiteral("DROP TRIGGER refuse"));
    Run(QStringLiteral("UPDATE zsys_screens SET field_label='X', inp_type=2 WHERE tablename='USER_2'"));
    sheet->pbReset->click();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(Rows(), Texts({"Field 1|3|0|810", "Field 2|4|0|810", "Field 3|5|0|810", "Field 4|6|0|810"}));
}

// Fields that could not be read are not shown as out of use: Done stays
// disabled, so the labels stored stay, while Cancel and Reset still work.
TEST_F(UserFieldsSheet, AFailedReadLeavesDoneDisabled)
{
    Run(QStringLiteral("UPDATE zsys_screens SET field_label='Boat' WHERE tablename='USER_2' AND field_name='FIELD01'"));
    // The layout rows are out of reach while the sheet reads them.
    Run(QStringLiteral("ALTER TABLE zsys_screens RENAME TO zsys_screens_away"));
    winUSERFIELDS* sheet = Open();
    Run(QStringLiteral("ALTER TABLE zsys_screens_away RENAME TO zsys_screens"));
    EXPECT_EQ(messages.Messages().size(), 1);
    EXPECT_EQ(sheet->txtFIELD[0]->text(), QString());
    EXPECT_FALSE(sheet->pbDONE->isEnabled());
    sheet->pbDONE->click();
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(Rows(), Texts({"Boat|3|0|810", "Field 2|4|0|810", "Field 3|5|0|810", "Field 4|6|0|810"}));
    EXPECT_TRUE(sheet->pbCANCEL->isEnabled());
    EXPECT_TRUE(sheet->pbReset->isEnabled());
    sheet->pbCANCEL->click();
    EXPECT_FALSE(sheet->isVisible());

    sheet = Open();
    EXPECT_TRUE(sheet->pbDONE->isEnabled());
    EXPECT_EQ(sheet->txtFIELD[0]->text(), QStringLiteral("Boat"));
    sheet->pbCANCEL->click();
}

// The configuration page's button opens the sheet modally over the main
// window for the category chosen there.
TEST_F(UserFieldsSheet, TheConfigurationPageOpensTheSheet)
{
    ConfigDialogs::Install_User_Fields_Dialog(window);
    Module1::configure_table = QStringLiteral("USER_4");
    Module1::configure_title = QStringLiteral("Boats");
    QString shown;
    // Ends with the test, so that it never fires into a later one.
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [&shown] {
        auto* sheet = qobject_cast<winUSERFIELDS*>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        shown = sheet->windowTitle() + QLatin1Char('|') + sheet->parentWidget()->objectName();
        sheet->pbCANCEL->click();
    });
    closer.start(0);
    ConfigurationPage::User_Fields_Dialog()();
    EXPECT_EQ(shown, QStringLiteral("Custom User Fields for 'Boats'|") + window->objectName());
}

} // namespace

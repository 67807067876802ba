#include "support/widgets/dialog_script.h"
#include "support/test_environment.h"
#include "support/widgets/widget_snapshots.h"

#include "security/StrengthMeter.h"
#include "security/core/password_strength.h"
#include "security/winPASSWORD1.h"
#include "shell/Startup.h"
#include "store/database_key.h"
#include "store/modDATABASE.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Dialog = Open_Dialog<winPASSWORD1>;

void Type(winPASSWORD1& dialog, const QString& first, const QString& second)
{
    dialog.inpPW[0]->setText(first);
    dialog.inpPW[1]->setText(second);
}

} // namespace

TEST(NewPasswordDialog, OpensEmptyWithOkDisabledAndNoPasswordOnTheMeter)
{
    Dialog dialog;
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Change Database Password"));
    EXPECT_EQ(dialog->size(), QSize(450, 301));
    EXPECT_TRUE(dialog->inpPW[0]->text().isEmpty());
    EXPECT_TRUE(dialog->inpPW[1]->text().isEmpty());
    EXPECT_EQ(dialog->inpPW[0]->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog->inpPW[1]->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog->focusWidget(), dialog->inpPW[0]);
    EXPECT_FALSE(dialog->pbOK->isEnabled());
    EXPECT_TRUE(dialog->lbl_match->isHidden());
    EXPECT_EQ(dialog->Canvas2->Strength(), -1);
}

// Ok only for a first entry that is not empty, equal to the second in letter
// case too, and free of spaces. Under the meter the dialog says why Ok stays
// off: the spaces of a first entry (pasted; the space bar types none), else
// a first entry that differs from the second. The meter follows the first
// entry alone.
TEST(NewPasswordDialog, OkAndTheReasonFollowBothEntries)
{
    const char* const mismatch = "Passwords do not Match";
    const char* const spaces = "Spaces are not allowed";
    const struct
    {
        const char* first;
        const char* second;
        bool ok;
        const char* says;   // nullptr: nothing shown
    } cases[] = {
        {"", "", false, nullptr},
        {"", "Secret1", false, nullptr},
        {"", "Se cret1", false, nullptr},
        {"Secret1", "", false, mismatch},
        {"Secret1", "Secret", false, mismatch},
        {"Secret1", "secret1", false, mismatch},
        {"Secret1", "Secret1", true, nullptr},
        {"Se cret1", "Se cret1", false, spaces},
        {" Secret1", " Secret1", false, spaces},
        {"Secret1 ", "Secret1 ", false, spaces},
        {"Se\tcret1", "Se\tcret1", false, spaces},
        {"Se cret1", "Secret1", false, spaces},
        {"Se cret1", "", false, spaces},
        {"Secret1", "Se cret1", false, mismatch},
        {"p\xc3\xa4sswort", "p\xc3\xa4sswort", true, nullptr},
        {"x", "x", true, nullptr},
    };
    Dialog dialog;
    for (const auto& c : cases) {
        const QString first = QString::fromUtf8(c.first);
        const QString second = QString::fromUtf8(c.second);
        Type(*dialog, first, second);
        const std::string label = std::string("\"") + c.first + "\" / \"" + c.second + "\"";
        EXPECT_EQ(dialog->pbOK->isEnabled(), c.ok) << label;
        EXPECT_EQ(!dialog->lbl_match->isHidden(), c.says != nullptr) << label;
        if (c.says) {
            EXPECT_EQ(dialog->lbl_match->text(), QString::fromLatin1(c.says)) << label;
        }
        EXPECT_EQ(dialog->Canvas2->Strength(), modCRYPTO::Password_Strength(first)) << label;
        EXPECT_EQ(winPASSWORD1::Acceptable(first, second), c.ok) << label;
    }
}

TEST(NewPasswordDialog, SpaceBarTypesNothingAndTabKeepsToTheTwoFields)
{
    Dialog dialog;
    QTest::keyClicks(dialog->inpPW[0], QStringLiteral("ab cd"));
    EXPECT_EQ(dialog->inpPW[0]->text(), QStringLiteral("abcd"));
    QTest::keyClick(dialog->inpPW[0], Qt::Key_Tab);
    EXPECT_EQ(dialog->focusWidget(), dialog->inpPW[1]);
    QTest::keyClick(dialog->inpPW[1], Qt::Key_Tab);
    EXPECT_EQ(dialog->focusWidget(), dialog->inpPW[0]);
    QTest::keyClick(dialog->inpPW[0], Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(dialog->focusWidget(), dialog->inpPW[1]);
}

// Return on entries that do not qualify leads to the other field and keeps
// the dialog open; Escape does nothing.
TEST(NewPasswordDialog, ReturnWithoutQualifyingEntriesMovesOn)
{
    Dialog dialog;
    QTest::keyClicks(dialog->inpPW[0], QStringLiteral("Secret1"));
    QTest::keyClick(dialog->inpPW[0], Qt::Key_Return);
    EXPECT_EQ(dialog->focusWidget(), dialog->inpPW[1]);
    QTest::keyClicks(dialog->inpPW[1], QStringLiteral("Secret2"));
    QTest::keyClick(dialog->inpPW[1], Qt::Key_Enter);
    EXPECT_EQ(dialog->focusWidget(), dialog->inpPW[0]);
    QTest::keyClick(&*dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.Open());
}

// The answer through the program's own question: the first entry exactly as
// typed after Ok or Return, nothing after Cancel. Cancel leaves the key in
// force and the database's encryption as they were.
TEST(NewPasswordDialog, AnswersTheNewPasswordOrNothingAfterCancel)
{
    enum class Way { Ok, Return, Cancel };
    const struct
    {
        Way way;
        const char* answer;
    } cases[] = {
        {Way::Ok, "N3w-Secret"},
        {Way::Return, "N3w-Secret"},
        {Way::Cancel, ""},
    };
    App::Install_Password_Questions();
    for (const auto& c : cases) {
        modCRYPTO::Cypher_Key = QStringLiteral("0ld-Key");
        modDATABASE::Database_Is_Encrypted = true;
        modCRYPTO::Temp_Cypher_Key = QStringLiteral("left over");
        When_Shown<winPASSWORD1>([&c](winPASSWORD1& dialog) {
            EXPECT_TRUE(dialog.inpPW[0]->text().isEmpty());
            Type(dialog, QStringLiteral("N3w-Secret"), QStringLiteral("N3w-Secret"));
            switch (c.way) {
            case Way::Ok: QTest::mouseClick(dialog.pbOK, Qt::LeftButton); break;
            case Way::Return: QTest::keyClick(dialog.inpPW[1], Qt::Key_Return); break;
            case Way::Cancel: QTest::mouseClick(dialog.pbCANCEL, Qt::LeftButton); break;
            }
        });
        EXPECT_EQ(modCRYPTO::Get_New_Password(), QString::fromLatin1(c.answer));
        EXPECT_EQ(modCRYPTO::Temp_Cypher_Key, QString::fromLatin1(c.answer));
        EXPECT_EQ(modCRYPTO::Cypher_Key, QStringLiteral("0ld-Key"));
        EXPECT_TRUE(modDATABASE::Database_Is_Encrypted);
    }
}

TEST(NewPasswordDialog, SnapshotWhileTheEntriesDiffer)
{
    Dialog dialog;
    Type(*dialog, QStringLiteral("Kq7#mZ2!"), QStringLiteral("Kq7"));
    EXPECT_FALSE(Snapshot(*dialog, QStringLiteral("new_password_dialog")).isNull());
}

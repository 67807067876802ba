/*
 * Tests the dialog that both generates passwords and checks a given one, chosen by
 * Module1::Dialog_Setup and Module1::Dialog_Answer as it opens. Helpers tick boxes of cbList by
 * index and count characters from a set, and a seeded QRandomGenerator handed in through
 * Random_Source makes generated passwords repeatable. The meter is compared with
 * modCRYPTO::Password_Strength of the field's text rather than fixed numbers, except for Hello,
 * whose score of 17 is worked out in the strength tests. The dialog is opened either directly
 * through Open_Dialog or through Show_Password_Generator and Show_Password_Check, with When_Shown
 * playing the user.
 */
#include "support/widgets/dialog_script.h"
#include "support/test_environment.h"
#include "support/widgets/widget_snapshots.h"

#include "fields/run_state.h"
#include "security/StrengthMeter.h"
#include "security/core/password_strength.h"
#include "security/winPASS_GEN.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Generator_Dialog = Open_Dialog<winPASS_GEN>;

// Compared character for character with the recorded message, so it has to match the dialog's text
// exactly.
const QString kNoPassword = QStringLiteral("ERROR^Could not generate a Password with theses options");

// A character repeated in text counts each time it appears, so a count equal to the length means
// every character comes from set.
int CountOf(const QString& text, const QString& set)
{
    int count = 0;
    for (const QChar c : text)
        count += set.contains(c);
    return count;
}

// Ticks exactly the boxes named by their indexes.
void Tick(winPASS_GEN& dialog, const std::vector<int>& boxes)
{
    // Every box is set, not only the named ones, so boxes ticked by the design state or an earlier
    // case are cleared; an empty list unticks all.
    for (std::size_t i = 0; i < dialog.cbList.size(); ++i)
        dialog.cbList[i]->setChecked(std::find(boxes.begin(), boxes.end(), int(i)) != boxes.end());
}

} // namespace

// The mode read on opening arranges the window: the generator with its
// options, the checker with the handed-in text alone, read-only.
TEST(PasswordGeneratorDialog, ModeArrangesTheWindow)
{
    // Mode 7 shows that a value other than 0 and 1 also gives the checker.
    const struct
    {
        int mode;
        const char* answer;
        const char* title;
        const char* caption;
        // The checker's window is 135 pixels shorter, 261 to 126, and its group box and buttons
        // move up by the same 135, from 145 to 10 and from 230 to 95.
        int height;
        int group_top;
        int buttons_top;
        bool generator;
    } cases[] = {
        {0, "", "Password Generator", "New Password", 261, 145, 230, true},
        {1, "Hello", "Check Strength", "Password", 126, 10, 95, false},
        {7, "Hello", "Check Strength", "Password", 126, 10, 95, false},
    };
    for (const auto& c : cases) {
        Module1::Dialog_Setup = c.mode;
        Module1::Dialog_Answer = QString::fromLatin1(c.answer);
        Generator_Dialog dialog;
        EXPECT_EQ(dialog->windowTitle(), QString::fromLatin1(c.title)) << c.mode;
        EXPECT_EQ(dialog->size(), QSize(417, c.height)) << c.mode;
        EXPECT_EQ(dialog->lbl[1]->text(), QString::fromLatin1(c.caption)) << c.mode;
        EXPECT_EQ(dialog->gb[1]->y(), c.group_top) << c.mode;
        EXPECT_EQ(dialog->pbOK->geometry(), QRect(325, c.buttons_top, 80, 20)) << c.mode;
        EXPECT_EQ(dialog->gb[0]->isVisible(), c.generator) << c.mode;
        EXPECT_EQ(dialog->pbGEN->isVisible(), c.generator) << c.mode;
        EXPECT_EQ(dialog->inp_PW->isReadOnly(), !c.generator) << c.mode;
        EXPECT_EQ(dialog->pbOK->isDefault(), !c.generator) << c.mode;
        // Focus goes to the field in the generator and to Ok, the default button, in the checker,
        // so Return there closes the dialog.
        EXPECT_EQ(dialog->focusWidget(), c.generator ? static_cast<QWidget*>(dialog->inp_PW) : dialog->pbOK) << c.mode;
        EXPECT_EQ(dialog->inp_PW->echoMode(), QLineEdit::Normal) << c.mode;
        EXPECT_EQ(dialog->inp_PW->text(), QString::fromLatin1(c.answer)) << c.mode;
        EXPECT_EQ(dialog->classSTRENGTH1->Strength(), modCRYPTO::Password_Strength(QString::fromLatin1(c.answer)))
            << c.mode;
        // Opening reads the two globals without changing them.
        EXPECT_EQ(Module1::Dialog_Setup, c.mode);
        EXPECT_EQ(Module1::Dialog_Answer, QString::fromLatin1(c.answer));
    }
}

TEST(PasswordGeneratorDialog, OpensWithTheDesignOptions)
{
    Generator_Dialog dialog;
    // Indexes 0, 1, 2 and 5 are ticked by design; 3, 4 and 6 are not.
    const bool ticked[] = {true, true, true, false, false, true, false};
    for (std::size_t i = 0; i < dialog->cbList.size(); ++i)
        EXPECT_EQ(dialog->cbList[i]->isChecked(), ticked[i]) << i;
    // Seventeen entries whose first is 8 and last 24, which fits one entry per length, with 16
    // preselected.
    EXPECT_EQ(dialog->puLength->count(), 17);
    EXPECT_EQ(dialog->puLength->itemText(0), QStringLiteral("8"));
    EXPECT_EQ(dialog->puLength->itemText(16), QStringLiteral("24"));
    EXPECT_EQ(dialog->puLength->currentText(), QStringLiteral("16"));
    EXPECT_EQ(dialog->cbList[6]->text(), QStringLiteral("Special Characters ( #!$%+ )"));
}

// Generate with the boxes as the user ticks them: the password has the
// length on the popup and the chosen characters, stands selected in the
// field, and the meter shows its score.
TEST(PasswordGeneratorDialog, GenerateFillsTheFieldFromTheBoxesAndLength)
{
    // With box 5 ticked exactly one underscore appears, at length 16 as at 8; without it none
    // does.
    const struct
    {
        std::vector<int> boxes;
        int length;
        const char* only;   // every character is one of these
        int underlines;
    } cases[] = {
        {{0, 1, 2, 5}, 16, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_", 1},
        {{2}, 8, "0123456789", 0},
        {{0, 1, 2, 3, 4, 5, 6}, 8, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#$%+ -_", 1},
        {{6, 4}, 24, "!#$%+-", 0},
    };
    // A fixed seed, handed to the dialog before the first Generate, makes the four passwords the
    // same on every run.
    QRandomGenerator source(7);
    Generator_Dialog dialog;
    dialog->Random_Source(source);
    // The cases run on one dialog in turn, so Tick resets every box and the length is set anew
    // each time.
    for (const auto& c : cases) {
        Tick(*dialog, c.boxes);
        dialog->puLength->setCurrentText(QString::number(c.length));
        QTest::mouseClick(dialog->pbGEN, Qt::LeftButton);
        const QString password = dialog->inp_PW->text();
        EXPECT_EQ(password.size(), c.length) << password.toStdString();
        // Together with the length check this shows every character comes from the allowed set.
        EXPECT_EQ(CountOf(password, QString::fromLatin1(c.only)), c.length) << password.toStdString();
        EXPECT_EQ(password.count(u'_'), c.underlines) << password.toStdString();
        // The whole new password is left selected.
        EXPECT_EQ(dialog->inp_PW->selectedText(), password);
        EXPECT_EQ(dialog->classSTRENGTH1->Strength(), modCRYPTO::Password_Strength(password));
    }
}

TEST(PasswordGeneratorDialog, NoClassTickedShowsTheErrorAndKeepsTheField)
{
    // Cleared on each pass, so the single message counted belongs to that Generate.
    MessageRecorder messages;
    Generator_Dialog dialog;
    // Typed through keys so the meter follows the edit and shows Hello's score of 17.
    QTest::keyClicks(dialog->inp_PW, QStringLiteral("Hello"));
    EXPECT_EQ(dialog->classSTRENGTH1->Strength(), 17);
    // No box at all, and boxes 3, 4 and 5 alone, both count as no class: the error appears and the
    // field and score stay.
    for (const std::vector<int>& boxes : {std::vector<int>{}, std::vector<int>{3, 4, 5}}) {
        messages.Clear();
        Tick(*dialog, boxes);
        QTest::mouseClick(dialog->pbGEN, Qt::LeftButton);
        ASSERT_EQ(messages.Messages().size(), 1);
        EXPECT_EQ(messages.Messages().front().text, kNoPassword);
        EXPECT_EQ(messages.Messages().front().flags, 0);
        EXPECT_EQ(dialog->inp_PW->text(), QStringLiteral("Hello"));
        EXPECT_EQ(dialog->classSTRENGTH1->Strength(), 17);
    }
}

// Ok is the one way out, it hands nothing back, and the next opening starts
// from the design state.
TEST(PasswordGeneratorDialog, OkClosesAndTheNextOpeningStartsAfresh)
{
    // Escape leaves the dialog open, so Ok is the only way this script closes it; the box, length
    // and password changed here must not reach the next opening.
    When_Shown<winPASS_GEN>([](winPASS_GEN& dialog) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        dialog.cbList[6]->setChecked(true);
        dialog.puLength->setCurrentIndex(0);
        QTest::mouseClick(dialog.pbGEN, Qt::LeftButton);
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    });
    // Returns once the scripted Ok has closed the dialog, leaving mode 0 and an empty answer.
    modCRYPTO::Show_Password_Generator();
    EXPECT_EQ(Module1::Dialog_Setup, 0);
    EXPECT_TRUE(Module1::Dialog_Answer.isEmpty());

    // The second opening sees box 6 unticked, length 16 and an empty field, though the first
    // opening changed all three.
    When_Shown<winPASS_GEN>([](winPASS_GEN& dialog) {
        EXPECT_FALSE(dialog.cbList[6]->isChecked());
        EXPECT_EQ(dialog.puLength->currentText(), QStringLiteral("16"));
        EXPECT_TRUE(dialog.inp_PW->text().isEmpty());
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    });
    modCRYPTO::Show_Password_Generator();
}

// A whole pasted text of 10 kB is shown whole, scored, and Return closes.
TEST(PasswordGeneratorDialog, CheckerScoresATenKilobytePassword)
{
    // Drawn with seed 11 from letters, digits, symbols, a space, a hyphen and an underscore until
    // the text reaches 10240 characters.
    QString password;
    QRandomGenerator source(11);
    const QString characters = QStringLiteral("Kq7#mZ2!xb9@Ws4$ -_");
    while (password.size() < 10240)
        password += characters.at(source.bounded(int(characters.size())));
    // The random text and one letter repeated 10240 times, which the strength tests score 0, go
    // through the checker in turn.
    for (const QString& text : {password, QString(10240, u'a')}) {
        QString shown;
        // Starts at -2, below the -1 of an empty text, so a script that never ran cannot pass.
        int strength = -2;
        When_Shown<winPASS_GEN>([&](winPASS_GEN& dialog) {
            shown = dialog.inp_PW->text();
            strength = dialog.classSTRENGTH1->Strength();
            // Return reaches Ok, the checker's default button, and closing the dialog lets
            // Show_Password_Check return.
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        modCRYPTO::Show_Password_Check(text);
        EXPECT_EQ(shown, text);
        EXPECT_EQ(strength, modCRYPTO::Password_Strength(text));
        // Show_Password_Check leaves mode 1 and the checked text in the globals the dialog read.
        EXPECT_EQ(Module1::Dialog_Setup, 1);
        EXPECT_EQ(Module1::Dialog_Answer, text);
    }
}

TEST(PasswordGeneratorDialog, SnapshotsOfBothModes)
{
    // One seeded source gives the same generated password, and so the same picture, on every run.
    QRandomGenerator source(3);
    {
        // Scoped so the generator dialog is gone before the checker opens.
        Generator_Dialog dialog;
        dialog->Random_Source(source);
        QTest::mouseClick(dialog->pbGEN, Qt::LeftButton);
        EXPECT_FALSE(Snapshot(*dialog, QStringLiteral("password_generator")).isNull());
    }
    // Set before the dialog is built, since the mode and text are read as it opens.
    Module1::Dialog_Setup = 1;
    Module1::Dialog_Answer = QStringLiteral("Notebook");
    Generator_Dialog dialog;
    EXPECT_FALSE(Snapshot(*dialog, QStringLiteral("password_checker")).isNull());
}

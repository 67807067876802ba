/*
 * Drives a lock panel as a user would and records every answer it signals through Value. A fixture
 * connects to that signal and shows the panel, and each test then sets the database's encryption
 * flag through Ask before typing or clicking. An encrypted database is answered with the typed
 * text without its spaces, a plain one with the fixed plain answer. After an answer the field is
 * empty and the panel hidden.
 */
#include "support/widgets/widget_snapshots.h"

#include "security/PanelLock.h"
#include "store/database_key.h"
#include "store/modDATABASE.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A panel on show, with every answer it gives.
class LockPanel : public ::testing::Test
{
protected:
    // The connection is made before any test step, so an answer given before the first Ask is
    // recorded too, and answers keep the order they were given.
    void SetUp() override
    {
        QObject::connect(&panel, &Panel_Lock::Value, [this](const QString& answer) { answers << answer; });
        panel.show();
    }

    // The flag is set before Initialize because the placeholder and the field's enabled state
    // checked afterwards follow it; show again because an answer hides the panel.
    void Ask(bool encrypted)
    {
        modDATABASE::Database_Is_Encrypted = encrypted;
        panel.Initialize();
        panel.show();
    }

    // A member of the fixture, so each test starts with a new panel in the waiting state that
    // AClickBeforeAnyQuestionGivesThePlainAnswer checks.
    Panel_Lock panel;
    QStringList answers;
};

} // namespace

TEST_F(LockPanel, AnEncryptedDatabaseTakesThePasswordExactlyAsTypedWithoutSpaces)
{
    Ask(true);
    EXPECT_TRUE(panel.inpPW()->isEnabled());
    EXPECT_EQ(panel.inpPW()->placeholderText(), QStringLiteral("Enter Your Password"));
    EXPECT_EQ(panel.inpPW()->echoMode(), QLineEdit::Password);

    // Typed through key clicks, so the expected TwoWoRDS! shows the space never reaches the field
    // while letter case and the ! stay as typed.
    QTest::keyClicks(panel.inpPW(), QStringLiteral("Tw o WoRDS!"));
    QTest::keyClick(panel.inpPW(), Qt::Key_Return);
    EXPECT_EQ(answers, QStringList{QStringLiteral("TwoWoRDS!")});
    EXPECT_TRUE(panel.inpPW()->text().isEmpty());
    EXPECT_FALSE(panel.isVisible());
}

// Return, Enter and the button all answer; nothing answers an empty field.
TEST_F(LockPanel, AnEmptyFieldKeepsThePanelWaiting)
{
    // Each way is tried on the same panel; answers is cleared and Ask repeated first so every pass
    // starts from an empty record and an empty field.
    const std::function<void()> answer_ways[] = {
        [this] { QTest::keyClick(panel.inpPW(), Qt::Key_Return); },
        [this] { QTest::keyClick(panel.inpPW(), Qt::Key_Enter); },
        [this] { QTest::mouseClick(panel.pbOk(), Qt::LeftButton); },
    };
    for (const auto& answer : answer_ways) {
        answers.clear();
        Ask(true);
        answer();
        EXPECT_TRUE(answers.isEmpty());
        EXPECT_TRUE(panel.isVisible());

        // One character is enough: only an empty field holds the answer back.
        panel.inpPW()->setText(QStringLiteral("k"));
        answer();
        EXPECT_EQ(answers, QStringList{QStringLiteral("k")});
        EXPECT_FALSE(panel.isVisible());
    }
}

TEST_F(LockPanel, APlainDatabaseOpensOnOneClickWithTheFixedAnswer)
{
    Ask(false);
    EXPECT_FALSE(panel.inpPW()->isEnabled());
    EXPECT_EQ(panel.inpPW()->placeholderText(), QStringLiteral("Click Button to Open"));
    // Text left in the disabled field does not reach the answer, which stays the fixed plain one,
    // and the field is still cleared.
    panel.inpPW()->setText(QStringLiteral("left over"));

    QTest::mouseClick(panel.pbOk(), Qt::LeftButton);
    EXPECT_EQ(answers, QStringList{modCRYPTO::kPlainDatabaseAnswer});
    EXPECT_TRUE(panel.inpPW()->text().isEmpty());
    EXPECT_FALSE(panel.isVisible());
}

// Before the first question the panel only says to wait; a click then
// answers as for a plain database.
TEST_F(LockPanel, AClickBeforeAnyQuestionGivesThePlainAnswer)
{
    // No Ask has run, so this is the panel exactly as SetUp left it.
    EXPECT_EQ(panel.inpPW()->placeholderText(), QStringLiteral("One Moment Please"));
    EXPECT_TRUE(panel.inpPW()->isEnabled());
    QTest::mouseClick(panel.pbOk(), Qt::LeftButton);
    EXPECT_EQ(answers, QStringList{modCRYPTO::kPlainDatabaseAnswer});
}

TEST_F(LockPanel, IsTheDesignedSizeWithItsControlsInPlace)
{
    // The panel is 430 by 74, and the button and field share the top 17 and the height 40. The
    // pixel just inside the button's corner and one two pixels in from the field's far corner pin
    // the drawn colours.
    EXPECT_EQ(panel.size(), QSize(430, 74));
    EXPECT_EQ(panel.pbOk()->geometry(), QRect(28, 17, 40, 40));
    EXPECT_EQ(panel.inpPW()->geometry(), QRect(73, 17, 337, 40));
    const QImage picture = Snapshot(panel, QStringLiteral("lock_panel_waiting"));
    EXPECT_EQ(picture.pixelColor(panel.pbOk()->geometry().topLeft() + QPoint(1, 1)), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(panel.inpPW()->geometry().bottomRight() - QPoint(2, 2)), QColor(0x3C, 0x3C, 0x3C));
}

/*
 * Checks how the choosers and the preferences dialog look: the arrow icons, the fixed geometry of
 * a few controls, and a picture of each window taken under a name through Snapshot. The
 * preferences test samples its picture to find the banner band.
 */
#include "chooser_fixture.h"
#include "support/widgets/widget_snapshots.h"

#include "configdialogs/winOPTIONS.h"
#include "shell/core/modOPTIONS.h"

#include <QPushButton>
#include <QToolButton>

namespace {

using Look = ChooserTest;

// Every arrow shows its picture.
void Expect_Arrow_Pictures(const ChooserWindow* chooser)
{
    for (const QToolButton* arrow : {chooser->btnLEFT, chooser->btnRIGHT, chooser->btnUP, chooser->btnDOWN})
        EXPECT_FALSE(arrow->icon().isNull());
}

TEST_F(Look, TheChoosersKeepTheirPlaces)
{
    winCOLUMNS* columns = Open<winCOLUMNS>(QStringLiteral("BANK_ACCOUNTS"), QStringLiteral("zsys_category_display"));
    Expect_Arrow_Pictures(columns);
    // Ok ends at x 560, 10 in from the right edge of the 570-wide chooser.
    EXPECT_EQ(columns->btnOK->geometry(), QRect(480, 374, 80, 20));
    EXPECT_EQ(columns->Listbox2->geometry(), QRect(320, 35, 240, 300));
    Snapshot(*columns, QStringLiteral("chooser_columns"));
    columns->btnCANCEL->click();

    columns = Open<winCOLUMNS>(QStringLiteral("BANK_ACCOUNTS"), QStringLiteral("zsys_report"));
    Snapshot(*columns, QStringLiteral("chooser_report_columns"));
    columns->btnCANCEL->click();

    winSORT* sort = Open<winSORT>(QStringLiteral("BANK_ACCOUNTS"), QStringLiteral("zsys_report"));
    // The sort chooser is 9 shorter than the column chooser (399 against 408), and its Ok sits 9
    // higher.
    EXPECT_EQ(sort->btnOK->geometry(), QRect(480, 365, 80, 20));
    EXPECT_EQ(sort->Listbox1->geometry(), QRect(10, 35, 240, 275));
    Snapshot(*sort, QStringLiteral("chooser_sort"));
    sort->btnCANCEL->click();
}

// The banner is drawn across the top: its band differs from the window's
// own background.
TEST_F(Look, ThePreferencesDrawTheirBanner)
{
    modOPTIONS::Reset_Options();
    winOPTIONS* dialog = winOPTIONS::instance(*window);
    dialog->show();
    const QImage picture = Snapshot(*dialog, QStringLiteral("preferences"));
    // The background is sampled two pixels in from the bottom right; row 30 lies in the banner
    // band and row 62 below it.
    const QColor background = picture.pixelColor(picture.width() - 2, picture.height() - 2);
    EXPECT_NE(picture.pixelColor(picture.width() / 2, 30), background);
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, 62), background);
    dialog->pbCANCEL_Action();
}

} // namespace

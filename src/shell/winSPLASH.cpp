/*
 * Builds the start-up splash window and the two calls that show and close it. instance() goes
 * through One_Window, which builds a new splash only when none is open. The constructor places
 * every label at a fixed spot and centres the window, then fills the texts: the program name, the
 * version line, the rights lines with a year range from kSplashRightsYear to the current year, and
 * the caption. Close_Splash looks for open splashes among the toolkit's top-level windows instead
 * of calling instance(), so it never builds one.
 */
#include "shell/winSPLASH.h"

#include "fields/run_state.h"
#include "shell/IdentityTexts.h"
#include "shell/core/ProgramIdentity.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>

namespace {

constexpr int kSplashWidth = 517;
constexpr int kSplashHeight = 184;
// The rights notice counts its years from this one.
constexpr int kSplashRightsYear = 2011;

QFrame* Separator(QWidget* parent, const QRect& place)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("Separator1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(place);
    return line;
}

} // namespace

winSPLASH* winSPLASH::instance()
{
    return One_Window<winSPLASH>();
}

winSPLASH::winSPLASH()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("winSPLASH"));
    setWindowTitle(QStringLiteral("Initializing"));
    setFixedSize(kSplashWidth, kSplashHeight);

    using App::Identity_Label;
    m_programName = Identity_Label(this, QStringLiteral("txtProgramName"), QRect(174, 28, 315, 24), {20, true});
    m_version = Identity_Label(this, QStringLiteral("txtVersion"), QRect(174, 54, 315, 16), {12, true});
    m_rights = Identity_Label(this, QStringLiteral("txtRights"), QRect(174, 90, 315, 16), {12, true});
    m_rights2 = Identity_Label(this, QStringLiteral("StaticText2"), QRect(174, 108, 315, 16), {12});
    // No pointer is kept to the separator: the window is its parent and owns it.
    Separator(this, QRect(174, 125, 315, 4));
    m_caption = Identity_Label(this, QStringLiteral("Label9"), QRect(174, 133, 315, 23), {14, true, true});
    m_logo = new App::Logo_Canvas(this);
    m_logo->move(28, 28);
    // Nothing else is open yet for it to stand over.
    App::Centre_On_Screen(*this);

    m_programName->setText(PGM_Name);
    m_version->setText(App::Version_Line());
    // The year range is built from the shared rights line itself, so nothing depends on what the
    // label held before.
    m_rights->setText(App::With_Year_Range(App::kRightsLine, kSplashRightsYear, Module1::Now().date().year()));
    m_rights2->setText(App::kRightsLine2);
    m_caption->setText(App::Shown_Caption(App::kProductCaption));
}

namespace App {

void Show_Splash()
{
    winSPLASH* splash = winSPLASH::instance();
    splash->show();
    splash->close();
}

void Close_Splash()
{
    // Every top-level window is checked, and every visible splash among them is closed.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* splash = qobject_cast<winSPLASH*>(window); splash && splash->isVisible())
            splash->close();
    }
}

} // namespace App

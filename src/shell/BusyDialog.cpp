#include "shell/BusyDialog.h"

#include "shell/core/ProgramIdentity.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWindow>

namespace {

constexpr int kBusyWidth = 320;

} // namespace

Busy_Dialog::Busy_Dialog(const QString& doing)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(PGM_Name);
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    m_doing = new QLabel(doing, this);
    m_doing->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_doing);
    // No measure of the work is known: the bar only shows that it goes on.
    auto* going_on = new QProgressBar(this);
    going_on->setRange(0, 0);
    going_on->setTextVisible(false);
    layout->addWidget(going_on);
    setFixedWidth(kBusyWidth);
}

std::unique_ptr<QObject> Busy_Dialog::Show(const QString& doing)
{
    auto shown = std::unique_ptr<Busy_Dialog>(new Busy_Dialog(doing));
    // Over the window, not its child: the work's end deletes it, whatever
    // became of the window meanwhile.
    if (const QWidget* over = QApplication::activeWindow()) {
        shown->adjustSize();
        shown->move(over->frameGeometry().center() - shown->rect().center());
        shown->winId();
        shown->windowHandle()->setTransientParent(over->windowHandle());
    }
    shown->show();
    return shown;
}

QString Busy_Dialog::Doing() const
{
    return m_doing->text();
}

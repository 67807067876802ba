#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

// Work that ended later and would change what the window acts on (a hit
// of a search opened, say) waits while a menu is shown or a question or
// dialog waits for its answer: whatever the menu or question was opened
// for stays in force under it. Once they have gone the work runs, after
// the commands chosen in them (a menu's item may queue its command), so
// that a command that drops the work is in time. One piece at a time.
class After_Menus_And_Questions : public QObject
{
public:
    // Runs the work now when no menu or question is open, else once they
    // have gone; a piece still waiting is replaced.
    void Run(std::function<void()> work);
    // Forgets the piece still waiting.
    void Drop();
    bool Waiting() const { return bool(m_work); }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Try();
    void Watch(QWidget* open);
    void Unwatch();
    void Post_Turn();

    std::function<void()> m_work;
    QPointer<QWidget> m_open;
    QMetaObject::Connection m_open_gone;
    bool m_turn_posted = false;
};

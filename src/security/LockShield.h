#pragma once

#include <QObject>

class Panel_Lock;
class QWidget;

// What keeps a locked window locked: while raised, no control of the window
// outside the lock panel takes a key, a click or the keyboard focus. Their
// input is dropped before it reaches them, and a focus that lands on one of
// them goes back to the panel. The window's menu bar is left to the menus
// that the locked window still offers.
class Lock_Shield : public QObject
{
public:
    Lock_Shield(QWidget& surface, Panel_Lock& panel, QObject* parent);

    void Raise();
    void Lower();
    // Whether the shield keeps input from the object: the window itself, or
    // a control of the surface outside the panel, while raised.
    bool Shuts_Out(const QObject* target) const;
    // The panel's own focus when it shows; none in the window otherwise.
    void Focus_Panel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_surface;
    Panel_Lock& m_panel;
    bool m_raised = false;
};

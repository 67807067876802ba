#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Whether the user has pressed a key or a mouse button on a widget, or on
// anything in it, since the watch began: taken or refused alike (a full
// field refuses keys, a field still loading takes none, a click types
// nothing). It looks at every event of the program, so it is made only for
// as long as it is wanted, and stops looking once it has seen input.
class User_Input_Watch : public QObject
{
public:
    explicit User_Input_Watch(QWidget& area);
    ~User_Input_Watch() override;

    bool Seen() const { return m_seen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool In_Area(const QObject& target) const;
    void Stop_Watching();

    QPointer<QWidget> m_area;
    bool m_seen = false;
};

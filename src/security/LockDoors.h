#pragma once

#include <QObject>
#include <QTimer>
#include <QWidget>

// One of the two doors: the upper (0) or lower (1) half of the door picture,
// stretched to the door's height.
class Lock_Door : public QWidget
{
public:
    Lock_Door(int index, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_index;
};

// The two doors that cover the window while the program is locked. They
// close at once and open by sliding apart, one up and one down, a few
// pixels at each tick of their timer.
class Lock_Doors : public QObject
{
    Q_OBJECT

public:
    static constexpr int kStep = 10;
    static constexpr int kPeriodMs = 10;

    // The doors lie on the surface, each half its height.
    explicit Lock_Doors(QWidget& surface);

    // Puts both doors over the surface and stops any opening.
    void Close();
    // Starts sliding the doors apart.
    void Open();
    // One step of the opening (the timer's tick; tests call it directly).
    void timer_door_Action();

    bool Opening() const { return m_timer.isActive(); }
    Lock_Door& TheDoor(int index) const { return *m_doors[index]; }

Q_SIGNALS:
    // A step has moved the doors.
    void Moved();
    // The doors lie wholly outside the surface.
    void Opened();

private:
    void redraw();

    QWidget& m_surface;
    QTimer m_timer;
    Lock_Door* m_doors[2];
};

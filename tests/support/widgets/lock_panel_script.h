#pragma once

#include "security/PanelLock.h"
#include "security/ProgramLock.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

// Plays the user at the lock panel: each time the panel asks, the next step
// of the script runs inside the wait. Should the script run out while a
// question still waits, it closes the window, which ends the wait, so that
// a test never hangs on the panel.
class Lock_Panel_Script
{
public:
    using Step = std::function<void(Panel_Lock&)>;

    Lock_Panel_Script(Program_Lock& lock, std::vector<Step> steps)
        : m_lock(lock)
        , m_steps(std::move(steps))
    {
        m_ticker.setInterval(0);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] { tick(); });
        m_ticker.start();
    }

    // What the user types, then Return.
    static Step Type(const QString& text)
    {
        return [text](Panel_Lock& panel) {
            QTest::keyClicks(panel.inpPW(), text);
            QTest::keyClick(panel.inpPW(), Qt::Key_Return);
        };
    }
    static Step Click()
    {
        return [](Panel_Lock& panel) { QTest::mouseClick(panel.pbOk(), Qt::LeftButton); };
    }

    // The panel's cue at each step taken.
    QStringList cues;
    bool ran_out = false;

private:
    void tick()
    {
        Panel_Lock& panel = m_lock.Panel_Lock1();
        if (m_stepDue || !m_lock.Prompt_Waiting() || !panel.isVisible())
            return;
        if (m_next == m_steps.size()) {
            ran_out = true;
            panel.window()->close();
            return;
        }
        // The step runs from a timer of its own: a timer does not fire again
        // while its own tick runs, and a step may wait for a further answer.
        m_stepDue = true;
        QTimer::singleShot(0, &m_ticker, [this, &panel] {
            m_stepDue = false;
            cues << panel.inpPW()->placeholderText();
            m_steps[m_next++](panel);
        });
    }

    Program_Lock& m_lock;
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    bool m_stepDue = false;
    QTimer m_ticker;
};

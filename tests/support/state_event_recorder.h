/*
 * Connects lambdas to five Module1::Events() signals, counting some and keeping the latest value
 * of others in public fields. m_context is the receiver, so the connections end when the recorder
 * is destroyed.
 */
#pragma once

#include "fields/state_events.h"

#include <QObject>

// Counts what the code below the windows announces, standing in for the
// windows that follow those announcements.
class State_Event_Recorder
{
public:
    State_Event_Recorder()
    {
        Module1::State_Events& events = Module1::Events();
        QObject::connect(&events, &Module1::State_Events::Record_Changed, &m_context, [this] { ++button_updates; });
        QObject::connect(&events, &Module1::State_Events::Search_Reset, &m_context,
                         [this](bool clear_text) { searches_reset += clear_text ? 1 : 0; });
        QObject::connect(&events, &Module1::State_Events::User_Activity, &m_context, [this] { ++lockdown_resets; });
        QObject::connect(&events, &Module1::State_Events::Password_Masking, &m_context,
                         [this](bool masked) { passwords_masked = masked; });
        QObject::connect(&events, &Module1::State_Events::Entry_Button_Enabled, &m_context,
                         [this](int index, bool enabled) {
                             // Indexes outside 0 to 3 are ignored.
                             if (index >= 0 && index < 4)
                                 buttons[index] = enabled;
                         });
    }

    int button_updates = 0;
    int searches_reset = 0;
    int lockdown_resets = 0;
    bool passwords_masked = false;
    // Every button counts as enabled until a signal says otherwise.
    bool buttons[4] = {true, true, true, true};

private:
    // The connections end with the recorder.
    QObject m_context;
};

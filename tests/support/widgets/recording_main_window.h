#pragma once

#include "fields/controls/entry_page_host.h"
#include "support/state_event_recorder.h"

#include <QRect>
#include <QString>

class myCANVAS;

// Stands in for the main window while a test runs: records what the shared
// controls ask of the entry page and announce, and lends them a photo well.
class RecordingMainWindow : public EntryPageHost, public State_Event_Recorder
{
public:
    RecordingMainWindow() { Set_Entry_Page_Host(this); }
    ~RecordingMainWindow() override { Set_Entry_Page_Host(nullptr); }

    void Focus_Landing_Zone() override { ++landings; }
    // Every field under test counts as lying on the page, unless the test
    // has its fields show the bubble of their own window.
    bool Holds(const QWidget&) const override { return holds_fields; }
    void Show_Error_Bubble(QWidget& field, const QString& message, int left, int top, int bubble_width) override
    {
        bubble = QRect(left, top, bubble_width, 0);
        bubble_field = &field;
        bubble_message = message;
        bubble_shown = true;
    }
    // Only the field the bubble stands by may hide it, as on the entry page.
    void Hide_Error_Bubble(const QWidget& field) override
    {
        if (&field == bubble_field)
            bubble_shown = false;
    }
    int Width() const override { return width; }
    myCANVAS* inp_PHOTO() override { return well; }

    bool holds_fields = true;
    int landings = 0;
    bool bubble_shown = false;
    QRect bubble;
    const QWidget* bubble_field = nullptr;
    QString bubble_message;
    int width = 1000;
    myCANVAS* well = nullptr;
};

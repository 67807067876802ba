#pragma once

#include <QObject>

// Changes of the shared run state that the windows follow. Code below the
// windows announces them here; each window connects to what concerns it, so
// nothing below it needs to know which window that is.
namespace Module1 {

class State_Events : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    // The record-changed flag was set or cleared (the toolbar follows it).
    void Record_Changed(bool changed);
    // The shown record was edited: every edit, not only the one that set
    // the flag.
    void Record_Edited();
    // The search was forgotten; with clear_text its text is emptied too.
    void Search_Reset(bool clear_text);
    // Hits of the search were dropped: found is how many are left.
    void Search_Hits(int found);
    // The shown record is about to be left (the record gate is passed).
    void Leaving_Record();
    // The entry page's password fields are to be masked, or shown.
    void Password_Masking(bool masked);
    // A button beside the entry fields is to be enabled or disabled
    // (0 send e-mail, 1 open the web link, 2 view photos, 3 show passwords).
    // For 0 and 1 it is a hint: the page looks again at the field that the
    // button acts on.
    void Entry_Button_Enabled(int index, bool enabled);
    // The user did something: the idle lock starts counting again.
    void User_Activity();
};

// The one announcer of the run.
State_Events& Events();

} // namespace Module1

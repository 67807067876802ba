#pragma once

#include "fields/controls/myTextField.h"
#include "mainwindow/winMAIN.h"
#include "subrecords/SubRecordEditor.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

// Plays the user at the sub-record editors that the block opens modally:
// each time a new editor waits, the next step of the script runs on it from
// within its modal run, once the editor has become the active window (or
// after a few turns of the event loop where the platform activates
// nothing). Should the script run out while an editor still waits, that
// editor is cancelled, so that a test never hangs on it.
class Editor_Script
{
public:
    using Step = std::function<void(SubRecordEditor&)>;

    explicit Editor_Script(std::vector<Step> steps = {})
        : m_steps(std::move(steps))
    {
        m_ticker.setInterval(0);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] { tick(); });
        m_ticker.start();
    }

    // Types the texts into the editor's first fields, then presses Save.
    static Step Save(const QStringList& texts)
    {
        return [texts](SubRecordEditor& editor) {
            for (int i = 0; i < int(texts.size()); ++i)
                editor.Field(i)->setText(texts[i]);
            editor.EXIT_WINDOW();
        };
    }
    static Step Cancel()
    {
        return [](SubRecordEditor& editor) { editor.pbCANCEL_Action(); };
    }

    // The main window's title and the first field's text under each editor met.
    QStringList titles;
    QStringList first_fields;
    int Opened() const { return int(titles.size()); }
    bool ran_out = false;

private:
    void tick()
    {
        auto* editor = qobject_cast<SubRecordEditor*>(QApplication::activeModalWidget());
        if (!editor || editor == m_current)
            return;
        if (!editor->isActiveWindow() && ++m_waited < kMostTurnsBeforeActive)
            return;
        m_current = editor;
        m_waited = 0;
        // An open editor titles the main window.
        titles << winMAIN::Instance()->windowTitle();
        first_fields << editor->Field(0)->text();
        if (m_next == m_steps.size()) {
            ran_out = true;
            editor->pbCANCEL_Action();
            return;
        }
        m_steps[m_next++](*editor);
    }

    static constexpr int kMostTurnsBeforeActive = 100;

    std::vector<Step> m_steps;
    int m_waited = 0;
    std::size_t m_next = 0;
    QPointer<SubRecordEditor> m_current;
    QTimer m_ticker;
};

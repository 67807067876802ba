#pragma once

#include "fields/controls/one_window.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// Once the program's own dialog of the given kind runs modally, hands it to
// the test; a dialog the script leaves open is deleted, so that no test
// waits on a window.
template <typename Dialog>
void When_Shown(std::function<void(Dialog&)> act)
{
    QTimer::singleShot(0, [act] {
        QPointer<Dialog> dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no " << Dialog::staticMetaObject.className() << " is shown";
            delete QApplication::activeModalWidget();
            return;
        }
        act(*dialog);
        if (dialog && dialog->isVisible()) {
            ADD_FAILURE() << Dialog::staticMetaObject.className() << " stayed open";
            delete dialog.data();
        }
    });
}

// A dialog opened as its callers open it but not run modally, so that the
// test can look at it and work it directly; it is gone after the test.
template <typename Dialog>
class Open_Dialog
{
public:
    // Made with the arguments of a dialog that takes what it shows.
    template <typename... Arguments>
    explicit Open_Dialog(const Arguments&... arguments)
    {
        // One closed by an earlier test is deleted, as its modal run would have.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_dialog = One_Window<Dialog>(arguments...);
        m_dialog->show();
    }
    ~Open_Dialog() { delete m_dialog.data(); }
    Open_Dialog(const Open_Dialog&) = delete;
    Open_Dialog& operator=(const Open_Dialog&) = delete;

    Dialog* operator->() const { return m_dialog; }
    Dialog& operator*() const { return *m_dialog; }
    // Whether the dialog is still up (closing deletes it later).
    bool Open() const { return m_dialog && m_dialog->isVisible(); }

private:
    QPointer<Dialog> m_dialog;
};

#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QLabel;

// The small window over the program while long work runs (Long_Work): it
// says what is being done and, modal to the whole program, takes every
// click and key of its windows until the work has ended. It has no button
// and cannot be closed: the work ends it.
class Busy_Dialog : public QDialog
{
    Q_OBJECT

public:
    // Shown over the active window, or alone when there is none; the work's
    // end deletes it. The widget side of Long_Work::Busy_Window().
    static std::unique_ptr<QObject> Show(const QString& doing);

    QString Doing() const;

protected:
    // Escape and the window's close ask for it; neither ends the work.
    void reject() override {}

private:
    explicit Busy_Dialog(const QString& doing);

    QLabel* m_doing = nullptr;
};

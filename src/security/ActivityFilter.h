#pragma once

#include <QObject>
#include <functional>

// Sees every key press and mouse click in every window of the program,
// dialogs included, and tells that the user is active. It only watches:
// every event goes on to its window.
class Activity_Filter : public QObject
{
public:
    // Watches the whole application for as long as the filter lives.
    explicit Activity_Filter(std::function<void()> on_activity, QObject* parent = nullptr);
    ~Activity_Filter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_onActivity;
};

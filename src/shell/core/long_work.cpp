#include "shell/core/long_work.h"

#include <QEventLoop>
#include <QScopedValueRollback>

#include <exception>
#include <thread>

namespace Long_Work {

namespace {

int g_under_way = 0;

} // namespace

Seam<std::unique_ptr<QObject>(const QString& doing)>& Busy_Window()
{
    static Seam<std::unique_ptr<QObject>(const QString&)> seam([](const QString&) { return std::unique_ptr<QObject>(); });
    return seam;
}

Seam<void(const std::function<void()>& job)>& On_Worker()
{
    static Seam<void(const std::function<void()>&)> seam([](const std::function<void()>& job) { job(); });
    return seam;
}

bool Under_Way()
{
    return g_under_way > 0;
}

void Run(const QString& doing, const std::function<void()>& job)
{
    const QScopedValueRollback<int> under_way(g_under_way, g_under_way + 1);
    QEventLoop wait;
    bool ended = false;
    std::exception_ptr failure;
    // Read here: the seam is the window's thread's to change.
    const auto on_worker = On_Worker().Current();
    std::thread worker([&] {
        try {
            on_worker(job);
        } catch (...) {
            failure = std::current_exception();
        }
        // The last the worker does: the loop is left only once this has run.
        QMetaObject::invokeMethod(&wait, [&] {
            ended = true;
            wait.quit();
        }, Qt::QueuedConnection);
    });
    // Without a busy window to take the clicks and keys the loop is not
    // turned: they would start commands. A loop that the program's end has
    // stopped turns no more either; the worker is then waited for without it.
    if (const std::unique_ptr<QObject> shown = Busy_Window()(doing)) {
        while (!ended && wait.exec() == 0) {
        }
    }
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Long_Work

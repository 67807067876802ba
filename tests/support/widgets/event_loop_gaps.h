#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// Runs the event loop as the window's own runs and measures the longest time
// it went without a turn (what a user waits for the window to answer). A
// loop that stops turning for good ends the test program, naming what was
// measured, rather than leaving it to run until it is killed.
class Event_Loop_Gaps
{
public:
    explicit Event_Loop_Gaps(std::string what, std::chrono::seconds hung = std::chrono::seconds(60))
        : m_what(std::move(what))
        , m_watch([this, hung] { Watch(hung); })
    {
    }
    ~Event_Loop_Gaps()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_ended = true;
        }
        m_wake.notify_one();
        m_watch.join();
    }
    Event_Loop_Gaps(const Event_Loop_Gaps&) = delete;
    Event_Loop_Gaps& operator=(const Event_Loop_Gaps&) = delete;

    // Turns the loop until done() holds after at least `turns` turns and a
    // quarter of a second, long enough for the timers of the text layout to
    // run; step(turn) runs at each turn, as a user's input would. Answers the
    // longest gap in milliseconds.
    qint64 Run(const std::function<void(int)>& step, const std::function<bool()>& done, int turns = 20)
    {
        QElapsedTimer since_start;
        QElapsedTimer since_turn;
        since_start.start();
        since_turn.start();
        qint64 longest = 0;
        int turn = 0;
        bool finished = false;
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            longest = std::max(longest, since_turn.restart());
            ++m_turns;
            step(turn++);
            finished = turn >= turns && since_start.elapsed() >= 250 && done();
        });
        ++m_turns;
        m_running = true;
        ticks.start(0);
        while (!finished)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        m_running = false;
        return longest;
    }

private:
    void Watch(std::chrono::seconds hung)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        int seen = m_turns;
        while (!m_wake.wait_for(lock, hung, [this] { return m_ended; })) {
            const int now = m_turns;
            if (m_running && now == seen) {
                std::fprintf(stderr, "The event loop made no turn for %lld s: %s\n", static_cast<long long>(hung.count()),
                             m_what.c_str());
                std::abort();
            }
            seen = now;
        }
    }

    const std::string m_what;
    std::atomic<int> m_turns{0};
    std::atomic<bool> m_running{false};
    bool m_ended = false;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_watch;
};

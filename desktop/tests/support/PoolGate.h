#pragma once
// Holds a run on a pool thread at the point a test names until the test lets
// it go: whatever the test does meanwhile on the GUI thread (a cancel, a
// second request) happens at that point of the run, whatever the speed of
// the run or the load of the machine.

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class PoolGate {
public:
    PoolGate() = default;
    //! Lets a held run go on: a failed test never leaves the pool waiting.
    ~PoolGate() { release(); }
    PoolGate(const PoolGate&) = delete;
    PoolGate& operator=(const PoolGate&) = delete;

    //! What the run calls at the point (on its own thread): it waits there
    //! until released. The call stays valid after the gate is gone.
    std::function<void()> hold() const
    {
        return [state = state_] {
            std::unique_lock<std::mutex> lock(state->mutex);
            state->held = true;
            state->changed.notify_all();
            state->changed.wait(lock, [&state] { return state->released; });
        };
    }

    //! Processes the GUI thread's events until a run is held; false when none
    //! was within `timeout_ms`, a bound for a hang only.
    bool wait_held(int timeout_ms) const
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() <= timeout_ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, kPoll_ms);
            std::unique_lock<std::mutex> lock(state_->mutex);
            if (state_->changed.wait_for(lock, std::chrono::milliseconds(kPoll_ms), [this] { return state_->held; }))
                return true;
        }
        return held();
    }

    //! Waits until a run is held without handling any of the GUI thread's
    //! events: what the run posted up to the hold stays queued. False when
    //! none was held within `timeout_ms`, a bound for a hang only.
    bool wait_held_with_events_queued(int timeout_ms) const
    {
        std::unique_lock<std::mutex> lock(state_->mutex);
        return state_->changed.wait_for(lock, std::chrono::milliseconds(timeout_ms), [this] { return state_->held; });
    }
    bool held() const
    {
        const std::lock_guard<std::mutex> lock(state_->mutex);
        return state_->held;
    }

    //! Lets the held run go on; a later hold passes at once.
    void release() const
    {
        const std::lock_guard<std::mutex> lock(state_->mutex);
        state_->released = true;
        state_->changed.notify_all();
    }

private:
    //! How long one round of the wait sleeps at most. Units: ms.
    static constexpr int kPoll_ms = 2;

    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool held = false;
        bool released = false;
    };
    const std::shared_ptr<State> state_ = std::make_shared<State>();
};

/*
 * Parks rating reads on one process-wide flag and condition variable: while the flag is armed,
 * wait_if_held blocks its caller, and clearing it wakes the blocked callers.
 */
#include "RatingHold.h"

#include <condition_variable>
#include <mutex>

namespace selection_server {

namespace {

struct HoldState {
    std::mutex mutex;
    std::condition_variable changed;
    bool armed = false;
    bool waiting = false;
};

HoldState& holdState()
{
    static HoldState state;
    return state;
}

} // namespace

void hold_ratings(bool hold)
{
    HoldState& s = holdState();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.armed = hold;
    }
    s.changed.notify_all();
}

bool rating_waiting()
{
    HoldState& s = holdState();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.waiting;
}

void wait_if_held()
{
    HoldState& s = holdState();
    std::unique_lock<std::mutex> lock(s.mutex);
    if (!s.armed) {
        return;
    }
    s.waiting = true;
    // The predicate keeps the caller waiting through spurious wake-ups and through a notification
    // sent by arming the hold again.
    s.changed.wait(lock, [&s] { return !s.armed; });
    s.waiting = false;
}

} // namespace selection_server

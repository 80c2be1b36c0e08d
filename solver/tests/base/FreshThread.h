#pragma once
// Runs a callable on a new thread, whose per-thread tables start untouched,
// and returns its result.

#include <thread>
#include <utility>

namespace glacimo::test {

template <class F>
auto OnFreshThread(F&& f)
{
    decltype(f()) result{};
    std::thread worker([&] { result = f(); });
    worker.join();
    return result;
}

} // namespace glacimo::test

#pragma once
//! Cancellation of the calculation running on the calling thread.
//!
//! A calculation run installs its project's cancel request for its thread;
//! the long loops of the pack calculations (capacity combinations, root
//! searches) ask ThrowIfCancelled between their steps, so that a cancel ends
//! even a calculation of a very large pack promptly. A request stays set for
//! the rest of the run: a check swallowed by a search's own failure handling
//! is raised again at the next one.

#include <atomic>
#include <memory>

namespace glacimo {

//! A cancel request shared by a project and its running calculation (the
//! calculation keeps it alive should the project be closed meanwhile).
using TCancelRequest = std::shared_ptr<std::atomic<bool>>;

//! Makes Request the one that ThrowIfCancelled reads on this thread for the
//! scope's lifetime; the previous one (normally none) is restored after.
class TCancelScope {
public:
    explicit TCancelScope(TCancelRequest Request);
    ~TCancelScope();
    TCancelScope(const TCancelScope&) = delete;
    TCancelScope& operator=(const TCancelScope&) = delete;

private:
    TCancelRequest FRequest;
    const std::atomic<bool>* FPrevious;
};

//! Raises ECalculationCancelled when the calculation on this thread has been
//! asked to stop; nothing outside a TCancelScope.
void ThrowIfCancelled();

} // namespace glacimo

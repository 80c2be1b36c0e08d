#include "calculation/CalculationCancel.h"

#include "calculation/SolverInterfaceErrors.h"

namespace glacimo {

namespace {

//! The request of the calculation on this thread; each calculation runs
//! wholly on its caller's thread.
thread_local const std::atomic<bool>* CurrentRequest = nullptr;

} // namespace

TCancelScope::TCancelScope(TCancelRequest Request) : FRequest(std::move(Request)), FPrevious(CurrentRequest)
{
    CurrentRequest = FRequest.get();
}

TCancelScope::~TCancelScope()
{
    CurrentRequest = FPrevious;
}

void ThrowIfCancelled()
{
    if (CurrentRequest && CurrentRequest->load(std::memory_order_relaxed))
        throw ECalculationCancelled();
}

} // namespace glacimo

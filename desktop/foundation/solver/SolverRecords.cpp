#include "foundation/solver/SolverRecords.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace glacimo::desktop {

CSolverCycleInputs::CSolverCycleInputs() : ::CSolverCycleInputs{}
{
    double* const first = &TeLT;
    // The 32 doubles are consecutive, from TeLT to CU_VarSpeedMt.
    std::fill(first, first + (offsetof(::CSolverCycleInputs, CU_FixedSpeedMt) / sizeof(double)), kNoValue);
    CU_FixedSpeedMt = 1;
}

} // namespace glacimo::desktop

#include "calculation/cycles/CycleCalcRegistry.h"

namespace glacimo {

std::map<std::string, TOrvekCycleCalc>& RegisteredCycleClasses()
{
    // Function-local, so a registering unit initialised first still finds it.
    static std::map<std::string, TOrvekCycleCalc> classes;
    return classes;
}

} // namespace glacimo

// Command-line demonstration of the cycle solver's base services: the units
// the solver shows its values in, and the calculation constants a caller
// receives and may change before each calculation.

#include "ConstantsTable.h"
#include "InterfaceHeaderCheck.h"
#include "UnitsTable.h"

#include <cstdio>
#include <exception>

int main()
{
    try {
        std::printf("Glacimo cycle solver: base services\n\n");
        glacimo::demo::PrintUnitsTable();
        glacimo::demo::PrintConstantsTable();
        std::printf("Calculation input record of the solver interface: %zu bytes\n", SolverInputRecordSizeFromC());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "glacimo-solver-demo: %s\n", e.what());
        return 1;
    }
}

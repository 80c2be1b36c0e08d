#pragma once
//! Design points of the five system configurations with catalogue
//! compressors, as a caller of the solver library sets them up.

#include <glacimo/GlacimoCycleSolver.h>

#include <cstdint>
#include <string>
#include <vector>

namespace glacimo::example {

struct StageProducts {
    std::int32_t Stage;
    std::vector<std::int32_t> Products;
};

struct ExamplePoint {
    std::string Name;
    std::int32_t Cycle;
    std::vector<StageProducts> Stages;
    CSolverCycleInputs Inputs;
};

//! The design point of configuration Cycle (1 to 5) at the ambient TambK.
ExamplePoint DesignPoint(std::int32_t Cycle, double TambK = 273.15 + 32.0);

//! Names of the 19 calculation warnings, bit k of a warning mask.
const char* WarningName(int Bit);
//! The names of the bits set in Mask, separated by blanks ("none" for 0).
std::string WarningNames(std::int32_t Mask);

} // namespace glacimo::example

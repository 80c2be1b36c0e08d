// Drives the cycle solver library as the desktop program does: loads it by
// absolute path from the application folder, creates a project for one
// system configuration, adds its compressors, calculates the design point and
// prints the results, warnings and state points of every level and stage.
//
//   glacimo-solver-example [1-5]   (default 1, the standard booster)

#include "ExamplePoints.h"
#include "glacimo/client/SolverFunctions.h"
#include "glacimo/Units.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace {

using glacimo::client::SolverFunctions;

// Indexed directly by the stage code of the solver interface, so the order must follow the codes;
// the empty entry fills index 0.
const char* const StageNames[] = {"", "LT", "MT", "IT"};
const char* const LevelNames[] = {"weighted", "maximum", "minimum"};
// Indexed by the CSOLVER_PROP_ codes in the same way. The units named here must agree with the
// conversions in Shown.
const char* const QuantityNames[] = {"", "h [kJ/kg]", "p [bar]", "T [degC]", "mdot [kg/s]"};

//! A state-point value in the printed unit; blank for an unset point.
std::string Shown(int Quantity, double Value)
{
    // Unset points carry a huge negative number. Comparing with a threshold avoids depending on
    // its exact value.
    if (Value < -1e99)
        return "-";
    char text[32];
    switch (Quantity) {
    case CSOLVER_PROP_ENTHALPY: std::snprintf(text, sizeof text, "%.1f", Value / 1e3); break;
    case CSOLVER_PROP_PRESSURE: std::snprintf(text, sizeof text, "%.2f", glacimo::PaToBar(Value)); break;
    case CSOLVER_PROP_TEMPERATURE:
        // A temperature of exactly 0 K is printed as 0.00 instead of being converted to -273.15.
        std::snprintf(text, sizeof text, "%.2f", Value == 0.0 ? 0.0 : glacimo::KelvinToCelsius(Value));
        break;
    default: std::snprintf(text, sizeof text, "%.4f", Value); break;
    }
    return text;
}

// Asks the solver for one stage at one level per call and prints each answer as a row. A stage
// that returns an error gets a row with its status, and the loop goes on to the next.
void PrintResults(const SolverFunctions& s, std::int32_t id)
{
    for (int level = CSOLVER_LEVEL_WEIGHTED; level <= CSOLVER_LEVEL_MINIMUM; ++level) {
        std::printf("\n%s level\n", LevelNames[level]);
        std::printf("  %-5s %10s %10s %10s %8s %6s %8s %8s %8s %10s  %s\n", "stage", "Qe [kW]", "WComp [kW]",
                    "WFan [kW]", "I [A]", "COP", "cap [%]", "runtime", "Tamb [C]", "QeMin [kW]", "warnings");
        for (int stage = CSOLVER_STAGE_LT; stage <= CSOLVER_STAGE_IT; ++stage) {
            double Qe = 0, QComp = 0, WComp = 0, WFan = 0, Current = 0, COP = 0, fQ = 0, cap = 0, runTime = 0, Tamb = 0,
                   QeMin = 0;
            std::int32_t warnings = 0;
            // The length 8 is passed to GetResults as a literal, once for the three compressor
            // arrays and once for the fans, so the array sizes and those arguments must change
            // together.
            std::int32_t status[8] = {};
            double speed[8] = {}, compCap[8] = {}, fans[8] = {};
            const std::int32_t rc =
                s.GetResults(id, stage, level, &Qe, &QComp, &WComp, &WFan, &Current, &COP, &fQ, &cap, &runTime, &Tamb,
                             &QeMin, &warnings, 8, status, speed, compCap, 8, fans);
            // A result outside the envelope still has values worth printing; its row is marked at
            // the end instead of being dropped.
            if (rc != CSOLVER_SUCCESS && rc != CSOLVER_ENVELOPE_EXCEEDED) {
                std::printf("  %-5s status %d\n", StageNames[stage], rc);
                continue;
            }
            std::printf("  %-5s %10.2f %10.2f %10.2f %8.1f %6.2f %8.1f %8.3f %8.1f %10.2f  %s%s\n", StageNames[stage],
                        Qe / 1e3, WComp / 1e3, WFan / 1e3, Current, COP, cap, runTime, glacimo::KelvinToCelsius(Tamb),
                        QeMin / 1e3, glacimo::example::WarningNames(warnings).c_str(),
                        rc == CSOLVER_ENVELOPE_EXCEEDED ? " (outside the envelope)" : "");
        }
    }
}

// The solver delivers one quantity for all points per call, while the table shows all quantities
// of one point per row. The values are therefore collected first and printed afterwards.
void PrintStatePoints(const SolverFunctions& s, std::int32_t id)
{
    for (int level = CSOLVER_LEVEL_WEIGHTED; level <= CSOLVER_LEVEL_MINIMUM; ++level) {
        // The first index is the quantity code itself. The codes used start above 0, so row 0
        // stays unused and five rows hold four quantities.
        double values[5][CSOLVER_MAX_STATE_POINTS] = {};
        for (int q = CSOLVER_PROP_ENTHALPY; q <= CSOLVER_PROP_MASS_FLOW; ++q) {
            const std::int32_t rc = s.GetStatePoints(id, q, level, CSOLVER_MAX_STATE_POINTS, values[q]);
            if (rc != CSOLVER_SUCCESS)
                std::printf("state points %s, %s: status %d\n", QuantityNames[q], LevelNames[level], rc);
        }
        std::printf("\nstate points, %s level\n  %5s %12s %12s %12s %12s\n", LevelNames[level], "point",
                    QuantityNames[CSOLVER_PROP_ENTHALPY], QuantityNames[CSOLVER_PROP_PRESSURE],
                    QuantityNames[CSOLVER_PROP_TEMPERATURE], QuantityNames[CSOLVER_PROP_MASS_FLOW]);
        for (int n = 0; n < CSOLVER_MAX_STATE_POINTS; ++n) {
            const double h = values[CSOLVER_PROP_ENTHALPY][n], p = values[CSOLVER_PROP_PRESSURE][n];
            const double T = values[CSOLVER_PROP_TEMPERATURE][n], mDot = values[CSOLVER_PROP_MASS_FLOW][n];
            // A point is skipped only when enthalpy and pressure are both unset and its mass flow
            // is zero. A point with any one of these is printed, with a dash for each unset value.
            if (h < -1e99 && p < -1e99 && mDot == 0.0)
                continue;
            std::printf("  %5d %12s %12s %12s %12s\n", n, Shown(CSOLVER_PROP_ENTHALPY, h).c_str(),
                        Shown(CSOLVER_PROP_PRESSURE, p).c_str(), Shown(CSOLVER_PROP_TEMPERATURE, T).c_str(),
                        Shown(CSOLVER_PROP_MASS_FLOW, mDot).c_str());
        }
    }
}

// Runs one configuration from loading the library to closing the project, and returns the process
// exit code. The calls build on each other: the project id comes from ProjectCreate, products are
// added under that id, and results are read only after Calculate has succeeded.
int Run(std::int32_t cycle)
{
    // Must stay in scope for the whole function, since s calls into this library up to
    // ProjectClose.
    const glacimo::client::SolverLibrary library;
    if (!library.loaded()) {
        std::fprintf(stderr, "glacimo-solver-example: %s\n", library.error().c_str());
        return 1;
    }
    const SolverFunctions& s = library.functions();
    const glacimo::example::ExamplePoint point = glacimo::example::DesignPoint(cycle);

    // The solver fills in its current constants, and the same array goes back unchanged to
    // Calculate. A caller wanting other values would edit it between the two calls.
    double constants[CSOLVER_CONSTANT_COUNT] = {};
    std::int32_t rc = s.GetCurrentConstants(CSOLVER_CONSTANT_COUNT, constants);
    if (rc != CSOLVER_SUCCESS) {
        std::fprintf(stderr, "GetCurrentConstants: status %d\n", rc);
        return 1;
    }
    std::int32_t id = -1;
    rc = s.ProjectCreate(&id, point.Cycle);
    if (rc != CSOLVER_SUCCESS) {
        std::fprintf(stderr, "ProjectCreate: status %d\n", rc);
        return 1;
    }
    for (const glacimo::example::StageProducts& stage : point.Stages) {
        for (const std::int32_t product : stage.Products) {
            rc = s.AddProductToStage(id, stage.Stage, product);
            // A refused product is reported but does not end the run; the remaining products are
            // still added and Calculate is still called.
            if (rc != CSOLVER_SUCCESS)
                std::fprintf(stderr, "AddProductToStage(%d, %d): status %d\n", stage.Stage, product, rc);
        }
    }
    const CSolverCycleInputs& in = point.Inputs;
    std::printf("Glacimo cycle solver: %s (configuration %d)\n", point.Name.c_str(), point.Cycle);
    std::printf("MT %.1f kW at %.1f C, LT %.1f kW at %.1f C, ambient %.1f C, receiver %.1f C\n", in.QeReqMT / 1e3,
                glacimo::KelvinToCelsius(in.TeMT), in.QeReqLT / 1e3, glacimo::KelvinToCelsius(in.TeLT),
                glacimo::KelvinToCelsius(in.Tamb), glacimo::KelvinToCelsius(in.Tinterm));
    rc = s.Calculate(id, &in, CSOLVER_CONSTANT_COUNT, constants);
    std::printf("Calculate: status %d\n", rc);
    // Any other status skips both tables and gives exit code 1, but the project is still closed
    // below.
    if (rc == CSOLVER_SUCCESS) {
        PrintResults(s, id);
        PrintStatePoints(s, id);
    }
    s.ProjectClose(id);
    return rc == CSOLVER_SUCCESS ? 0 : 1;
}

} // namespace

// Exit code 0 means a successful calculation, 1 a failure while loading or solving, and 2 a bad
// argument.
int main(int argc, char** argv)
{
    try {
        std::int32_t cycle = STANDARD_BOOSTER;
        if (argc > 1) {
            const std::string arg = argv[1];
            // Exactly one character from 1 to 5 is accepted, so "12" and an empty argument are
            // both refused. This check is what keeps the subtraction below within range: '3' - '0'
            // gives 3.
            if (arg.size() != 1 || arg[0] < '1' || arg[0] > '5') {
                std::fprintf(stderr, "usage: glacimo-solver-example [1-5]\n");
                return 2;
            }
            cycle = arg[0] - '0';
        }
        return Run(cycle);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "glacimo-solver-example: %s\n", e.what());
        return 1;
    }
}

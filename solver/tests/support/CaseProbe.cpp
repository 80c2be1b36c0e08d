// The case probe: calculates case lines (CaseLine.h) through the solver
// library loaded from the application folder, as the desktop program does,
// and prints what a developer checks a point by: the status, every stage's
// results and warnings at every level, the state points that carry flow and
// the mass and energy balance of every node of the configuration's cycle.
//
//   solver_case_probe [-v] [-s] ["<case line>" ...]
//
// With -s every case is calculated in one project, in turn (the configuration
// and compressors of the first case line): a point that differs from the same
// line calculated alone depends on what the project calculated before.
// Without case lines it reads one per line from standard input. Without -v it
// prints one line per case: the weighted level's capacity, power and
// warnings of each stage.

#include "CaseLine.h"
#include "../system/BalanceSheets.h"
#include "glacimo/client/SolverFunctions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

using glacimo::client::SolverFunctions;
namespace ex = glacimo::example;
namespace gt = glacimo::test;

const char* const StageNames[] = {"", "LT", "MT", "IT"};
const char* const LevelNames[] = {"weighted", "maximum", "minimum"};

struct Stage {
    std::int32_t status = -1;
    double Qe = 0, QComp = 0, WComp = 0, WFan = 0, Current = 0, COP = 0, fQ = 0, cap = 0, runTime = 0, Tamb = 0,
           QeMin = 0;
    std::int32_t warnings = 0;
    std::int32_t compStatus[10] = {};
    double speed[10] = {}, compCap[10] = {}, fans[10] = {};
};

Stage ReadStage(const SolverFunctions& s, std::int32_t id, int stage, int level)
{
    Stage r;
    r.status =
        s.GetResults(id, stage, level, &r.Qe, &r.QComp, &r.WComp, &r.WFan, &r.Current, &r.COP, &r.fQ, &r.cap,
                     &r.runTime, &r.Tamb, &r.QeMin, &r.warnings, 10, r.compStatus, r.speed, r.compCap, 10, r.fans);
    return r;
}

void PrintLevel(const SolverFunctions& s, std::int32_t id, const ex::ExamplePoint& p, int level)
{
    std::printf("  %s level\n", LevelNames[level]);
    Stage st[4];
    for (int stage = CSOLVER_STAGE_LT; stage <= CSOLVER_STAGE_IT; ++stage) {
        st[stage] = ReadStage(s, id, stage, level);
        const Stage& r = st[stage];
        if (r.status != CSOLVER_SUCCESS && r.status != CSOLVER_ENVELOPE_EXCEEDED) {
            std::printf("    %s status %d\n", StageNames[stage], r.status);
            continue;
        }
        std::printf("    %s Qe %.1f W  QComp %.1f W  WComp %.1f W  WFan %.1f W  fQ %.2f %%  COP %.3f  run %.4f  "
                    "QeMin %.1f W  warnings %s\n      compressors:",
                    StageNames[stage], r.Qe, r.QComp, r.WComp, r.WFan, r.fQ, r.COP, r.runTime, r.QeMin,
                    ex::WarningNames(r.warnings).c_str());
        // A compressor's entries are written whether or not it runs (status 0
        // is a good rating): the entries up to the last that says anything.
        int written = 0;
        for (int k = 0; k < 10; ++k)
            if (r.compStatus[k] != 0 || r.speed[k] != 0.0 || r.compCap[k] != 0.0)
                written = k + 1;
        for (int k = 0; k < written; ++k)
            std::printf(" [status %d speed %.2f cap %.1f]", r.compStatus[k], r.speed[k], r.compCap[k]);
        std::printf("\n");
    }
    gt::LevelReadout rd;
    double T[CSOLVER_MAX_STATE_POINTS] = {}, P[CSOLVER_MAX_STATE_POINTS] = {};
    if (s.GetStatePoints(id, CSOLVER_PROP_ENTHALPY, level, CSOLVER_MAX_STATE_POINTS, rd.H.data()) != 0 ||
        s.GetStatePoints(id, CSOLVER_PROP_MASS_FLOW, level, CSOLVER_MAX_STATE_POINTS, rd.m.data()) != 0 ||
        s.GetStatePoints(id, CSOLVER_PROP_TEMPERATURE, level, CSOLVER_MAX_STATE_POINTS, T) != 0 ||
        s.GetStatePoints(id, CSOLVER_PROP_PRESSURE, level, CSOLVER_MAX_STATE_POINTS, P) != 0) {
        std::printf("    state points not read\n");
        return;
    }
    std::printf("    %5s %12s %10s %10s %12s\n", "point", "h [kJ/kg]", "p [bar]", "T [K]", "m [kg/s]");
    for (int n = 0; n < CSOLVER_NAMED_POINT_COUNT; ++n) {
        if (rd.H[n] < -1e99 && rd.m[n] == 0.0)
            continue;
        std::printf("    %5d %12.3f %10.4f %10.3f %12.6f\n", n, rd.H[n] / 1e3, P[n] / 1e5, T[n], rd.m[n]);
    }
    const auto shaft = [&](int stage) {
        const Stage& r = st[stage];
        return r.status == CSOLVER_SUCCESS || r.status == CSOLVER_ENVELOPE_EXCEEDED ? gt::Shaft(r.WComp, r.fQ) : 0.0;
    };
    rd.shaftLT_W = shaft(CSOLVER_STAGE_LT);
    rd.shaftMT_W = shaft(CSOLVER_STAGE_MT);
    rd.shaftIT_W = p.Cycle == TAVRIN_QVI_FLASHTANK ? 0.0 : shaft(CSOLVER_STAGE_IT);
    const bool booster = p.Cycle == STANDARD_BOOSTER || p.Cycle == BOOSTER_PARALLEL;
    const std::vector<gt::Node> nodes = booster                    ? gt::BoosterNodes(rd, p.Cycle == BOOSTER_PARALLEL)
                                        : p.Cycle == COND_UNIT_QVI ? gt::CondUnitNodes(rd)
                                                                   : gt::TwoStageNodes(rd);
    std::printf("    balances (mass kg/s, energy W):\n");
    for (const gt::Node& n : nodes) {
        std::printf("      %-28s mass %+.6f", n.name.c_str(), gt::MassImbalance(n, rd.m));
        if (n.energy)
            std::printf("  energy %+.1f", gt::EnergyImbalance(n, rd.H, rd.m));
        std::printf("\n");
    }
    if (p.Cycle != COND_UNIT_QVI)
        std::printf("      gas cooler %.1f W, heat into the cycle %.1f W\n", gt::GasCoolerHeat(rd),
                    gt::HeatIntoCycle(rd));
    const gt::ExchangerSides x = gt::LtSuctionExchanger(rd);
    std::printf("      LT suction exchanger: gas gains %.1f W, liquid gives up %.1f W\n", x.gasGain_W, x.liquidLoss_W);
}

//! The project a case is calculated in: a new one for each case, or with
//! -s one for every case in turn (the plant of the first case line), as a
//! window calculates one point after another.
struct ProbeProject {
    std::int32_t id = -1;
    bool shared = false;
};

int Probe(const SolverFunctions& s, const std::string& line, bool verbose, ProbeProject& project)
{
    const ex::ExamplePoint p = ex::ParseCaseLine(line);
    double constants[CSOLVER_CONSTANT_COUNT] = {};
    if (s.GetCurrentConstants(CSOLVER_CONSTANT_COUNT, constants) != CSOLVER_SUCCESS)
        return 1;
    std::int32_t rc = CSOLVER_SUCCESS;
    if (project.id < 0) {
        rc = s.ProjectCreate(&project.id, p.Cycle);
        if (rc != CSOLVER_SUCCESS) {
            std::printf("%s\n  ProjectCreate: status %d\n", line.c_str(), rc);
            project.id = -1;
            return 1;
        }
        for (const ex::StageProducts& stage : p.Stages)
            for (const std::int32_t product : stage.Products)
                if ((rc = s.AddProductToStage(project.id, stage.Stage, product)) != CSOLVER_SUCCESS)
                    std::printf("  AddProductToStage(%d, %d): status %d\n", stage.Stage, product, rc);
    }
    const std::int32_t id = project.id;
    rc = s.Calculate(id, &p.Inputs, CSOLVER_CONSTANT_COUNT, constants);
    if (!verbose) {
        std::printf("%-3d", rc);
        if (rc == CSOLVER_SUCCESS) {
            for (int stage = CSOLVER_STAGE_LT; stage <= CSOLVER_STAGE_IT; ++stage) {
                const Stage r = ReadStage(s, id, stage, CSOLVER_LEVEL_WEIGHTED);
                if (r.status == CSOLVER_SUCCESS || r.status == CSOLVER_ENVELOPE_EXCEEDED)
                    std::printf(" | %s %.1f W at %.1f W [%s]", StageNames[stage], r.Qe, r.WComp,
                                ex::WarningNames(r.warnings).c_str());
            }
            // The MT evaporators' own capacity by the state points.
            double H[CSOLVER_MAX_STATE_POINTS] = {}, m[CSOLVER_MAX_STATE_POINTS] = {};
            if (s.GetStatePoints(id, CSOLVER_PROP_ENTHALPY, CSOLVER_LEVEL_WEIGHTED, CSOLVER_MAX_STATE_POINTS, H) == 0 &&
                s.GetStatePoints(id, CSOLVER_PROP_MASS_FLOW, CSOLVER_LEVEL_WEIGHTED, CSOLVER_MAX_STATE_POINTS, m) == 0)
                std::printf(" | MT evaporators %.1f W",
                            m[CSOLVER_POINT_MT_EVAP_IN] * (H[CSOLVER_POINT_MT_EVAP_OUT] - H[CSOLVER_POINT_MT_EVAP_IN]));
        }
        std::printf("  <- %s\n", line.c_str());
    } else {
        std::printf("%s\n  %s\n  Calculate: status %d\n", line.c_str(), ex::FormatCaseLine(p, true).c_str(), rc);
        if (rc == CSOLVER_SUCCESS)
            for (int level = CSOLVER_LEVEL_WEIGHTED; level <= CSOLVER_LEVEL_MINIMUM; ++level)
                PrintLevel(s, id, p, level);
    }
    if (!project.shared) {
        s.ProjectClose(id);
        project.id = -1;
    }
    return rc == CSOLVER_SUCCESS ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        bool verbose = false;
        ProbeProject project;
        std::vector<std::string> lines;
        for (int k = 1; k < argc; ++k) {
            const std::string a = argv[k];
            if (a == "-v")
                verbose = true;
            else if (a == "-s")
                project.shared = true;
            else
                lines.push_back(a);
        }
        if (lines.empty())
            for (std::string l; std::getline(std::cin, l);)
                if (l.find_first_not_of(" \t") != std::string::npos && l[0] != '#')
                    lines.push_back(l);
        const glacimo::client::SolverLibrary library;
        if (!library.loaded()) {
            std::fprintf(stderr, "solver_case_probe: %s\n", library.error().c_str());
            return 1;
        }
        int failed = 0;
        for (const std::string& l : lines)
            failed += Probe(library.functions(), l, verbose, project);
        if (project.id >= 0)
            library.functions().ProjectClose(project.id);
        return failed == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "solver_case_probe: %s\n", e.what());
        return 2;
    }
}

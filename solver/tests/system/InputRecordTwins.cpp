#include "InputRecordTwins.h"

#include "CaseLine.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace glacimo::test::input_record {

namespace {

//! Share of the gas-cooler pressure within which two points run the same
//! pressure.
constexpr double SamePressureShare = 1e-3;
//! Share of the plant's power heat recovery may take off it: the rounding
//! of two calculations of one cycle.
constexpr double HeatRecoveryPowerShare = 5e-3;
//! The loads a stage is tried at beside its own, as shares of it (none, half,
//! half again), or for a stage without a load, as shares of the plant's.
constexpr double LoadShares[] = {0.0, 0.5, 1.5};
constexpr double NoLoadShares[] = {0.01, 0.1};
//! Loads are tried in steps of 10 W.
constexpr double LoadStep_W = 10.0;

//! Why a standing point may stand, as a stage names it (empty for none).
std::string NamedWhy(const PointSummary& Point)
{
    if ((Point.warnings & WarningBit(CSOLVER_WARNING_OUT_OF_ENVELOPE)) != 0)
        return "envelope";
    if ((Point.warnings & WarningBit(CSOLVER_WARNING_T_DISC_TOO_HIGH)) != 0)
        return "discharge limit";
    if (Point.subcoolingBelowTriplePoint)
        return "subcooling below the triple point";
    if (Point.approachLeavesNoLiquid)
        return "approach leaves no liquid";
    if (Point.fixedPressureBelowCondensing)
        return "fixed pressure below the air's condensing pressure";
    return "";
}

//! A stage's load field, its name and whether a stage of the plant takes it.
struct LoadField {
    const char* stage;
    double CSolverCycleInputs::*field;
};

std::vector<LoadField> LoadFieldsOf(const example::ExamplePoint& P)
{
    std::vector<LoadField> fields = {{"LT", &CSolverCycleInputs::QeReqLT}, {"MT", &CSolverCycleInputs::QeReqMT}};
    if (HasAcLoad(P))
        fields.push_back({"AC", &CSolverCycleInputs::QeReqIT});
    return fields;
}

//! A twin that shows the plant could run: it draws power and some stage
//! delivers cooling. A plant whose compressors run while every evaporator
//! gets nothing (the gas cooler's outlet flashing into the receiver as
//! vapour only, say) cools nothing for its user: it is no running plant a
//! standing one should have matched.
bool RunsAndCools(const PointSummary& Point)
{
    return Point.Runs() && Point.Cools();
}

std::string Stages(const PointSummary& Point)
{
    std::string text;
    for (const StageLoad& s : Point.stages)
        text += (text.empty() ? "" : "; ") + s.Describe();
    return text;
}

} // namespace

void CheckHeatRecovery(const SolverClient& S, std::int32_t Id, const example::ExamplePoint& P,
                       const std::vector<PointSummary>& Series, Tallies& T)
{
    // 0 (the window's) and -1 (other callers') are both off.
    if (!(P.Inputs.TMtHrOut > 0.0))
        return;
    example::ExamplePoint off = P;
    off.Inputs.TMtHrOut = CSOLVER_NOT_GIVEN;
    for (const PointSummary& on : Series) {
        if (!on.Runs() || !on.MeetsAll())
            continue;
        off.Inputs.Tamb = on.T_K;
        const PointSummary o = CalculatePoint(S, Id, off);
        if (!o.Runs() || !o.MeetsAll())
            continue;
        const std::string figures =
            Text("heat recovery on: ", on.power_W, " W, gas cooler ", on.gasCooler_Pa / 1e5, " bar, outlet ",
                 Celsius(on.gasCoolerOut_K), "; off: ", o.power_W, " W, ", o.gasCooler_Pa / 1e5, " bar, outlet ",
                 Celsius(o.gasCoolerOut_K), " (", 100.0 * (on.power_W / o.power_W - 1.0), " %) at ", Celsius(on.T_K));
        if (std::fabs(on.gasCooler_Pa - o.gasCooler_Pa) > SamePressureShare * o.gasCooler_Pa) {
            T.Note("14 heat recovery runs another gas-cooler pressure", on.caseLine, figures);
            continue;
        }
        T.Count("14 heat recovery on never lowers the power at the same gas-cooler pressure",
                on.power_W >= (1.0 - HeatRecoveryPowerShare) * o.power_W, on.caseLine, figures);
    }
}

void CheckStanding(const SolverClient& S, std::int32_t Id, const example::ExamplePoint& P,
                   const std::vector<PointSummary>& Series, Tallies& T)
{
    const double plantLoad_W = LoadOf(P);
    for (const PointSummary& point : Series) {
        if (!point.Stands())
            continue;
        const std::string why = NamedWhy(point);
        const std::string standing = Text("stands at ", Celsius(point.T_K), " (", Stages(point), ")");
        if (!why.empty())
            T.Note("15 plant stands, a stage names why: " + why, point.caseLine, standing);

        // Along the ambient: the nearest point of the series that runs and
        // cools.
        const PointSummary* runs = nullptr;
        for (const PointSummary& other : Series)
            if (RunsAndCools(other) &&
                (runs == nullptr || std::fabs(other.T_K - point.T_K) < std::fabs(runs->T_K - point.T_K)))
                runs = &other;
        if (runs != nullptr) {
            T.Count("15 plant not standing where it runs at another ambient", !why.empty(), point.caseLine,
                    Text(standing, "; runs at ", Celsius(runs->T_K), " at ", runs->power_W, " W"));
        }

        // Along each load: the first smaller or larger load that runs and
        // cools (where no stage names why, which excuses the point whatever
        // runs).
        for (const LoadField& f : LoadFieldsOf(P)) {
            const std::string check =
                std::string("15 plant not standing where it runs with a smaller or larger ") + f.stage + " load";
            if (!why.empty()) {
                T.Count(check, true, point.caseLine, "");
                continue;
            }
            const double load_W = P.Inputs.*f.field;
            std::vector<double> tried;
            if (load_W > 0.0)
                for (const double share : LoadShares)
                    tried.push_back(std::round(share * load_W / LoadStep_W) * LoadStep_W);
            else
                for (const double share : NoLoadShares)
                    tried.push_back(std::max(std::round(share * plantLoad_W / LoadStep_W) * LoadStep_W, LoadStep_W));
            example::ExamplePoint q = P;
            q.Inputs.Tamb = point.T_K;
            std::string witness;
            for (const double other_W : tried) {
                if (other_W == load_W)
                    continue;
                q.Inputs.*f.field = other_W;
                const PointSummary r = CalculatePoint(S, Id, q);
                if (RunsAndCools(r)) {
                    witness = Text("runs with ", f.stage, " load ", other_W, " W at ", r.power_W, " W (", Stages(r),
                                   "): ", example::FormatCaseLine(q));
                    break;
                }
            }
            T.Count(check, witness.empty(), point.caseLine, standing + "; " + (witness.empty() ? "-" : witness));
        }
    }
}

} // namespace glacimo::test::input_record

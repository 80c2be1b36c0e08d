// Condensing units (configuration 5) on plants drawn at random from a fixed
// start value, through the exports, as the window calculates them: every MT
// and LT unit of the stand-in catalogue, one or two units per stage (a tandem
// unit only last, as the packs take it; two tandems are refused), loads of
// 30 % to 150 % of what the units are made for, the special conditions
// (compressor speeds of 1000 to 10000 rpm, the fixed-speed MT compressor on
// or off, heat recovery, a fixed gas-cooler pressure), at ambients from -10
// to 46 °C on a 0.1 K grid, each with the window's four jobs: the design
// point, the least and the largest capacity and the special conditions. At
// every result level every node balances and the compressors' power less
// their heat loss is their flows' enthalpy rise; no heat loss is negative; a
// stage that delivers nothing shows no unit running. At the design point each
// stage meets its load within 1 % or says why, and is not short at a colder
// ambient where it meets its load at a warmer one unless its envelope says
// why; the least capacity the window shows is never above the largest.

#include "BalanceSheets.h"
#include "../exports/ExportsTestSupport.h"
#include "CaseLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

constexpr double T0 = 273.15;
//! Share of the load within which every node balances in energy (and of a
//! node's largest flow in mass).
constexpr double NodeTolerance = 5e-3;
//! Share of its load within which a stage meets it.
constexpr double LoadTolerance = 0.01;
//! Share of a capacity within which two searches of one state agree.
constexpr double LevelPrecision = 1e-4;

constexpr std::int32_t Bit(int b)
{
    return std::int32_t{1} << b;
}
//! Warnings that say why a stage delivers less than its load.
constexpr std::int32_t ShortWarnings = Bit(CSOLVER_WARNING_CAP_TOO_LOW) | Bit(CSOLVER_WARNING_TC_NOT_FOUND) |
                                       Bit(CSOLVER_WARNING_TE_NOT_FOUND) | Bit(CSOLVER_WARNING_OUT_OF_ENVELOPE) |
                                       Bit(CSOLVER_WARNING_FIXED_CAP_NOT_RESPECTED);
//! Warnings that say why a stage delivers more than its load.
constexpr std::int32_t ExcessWarnings = Bit(CSOLVER_WARNING_PACK_ON_OFF) | Bit(CSOLVER_WARNING_FIXED_CAP_NOT_RESPECTED);

//! A unit of the stand-in catalogue: its product id, whether it is a tandem,
//! and its capacity at the catalogue's standard point, W (MT: -10 °C, 32 °C
//! ambient, full speed; LT: -35 °C, -10 °C).
struct Unit {
    std::int32_t id;
    bool tandem;
    double capacity_W;
};

//! Each power supply's units (400 V / 50 Hz and 460 V / 60 Hz).
const std::vector<Unit> MtUnits[2] = {
    {{7001, false, 19e3}, {7003, false, 37.6e3}, {8001, true, 74.8e3}, {8003, true, 103.8e3}},
    {{7002, false, 19e3}, {7004, false, 37.6e3}, {8002, true, 74.8e3}, {8004, true, 103.8e3}}};
const std::vector<Unit> LtUnits[2] = {
    {{9001, false, 4.3e3}, {9003, false, 8.6e3}, {9005, false, 12.9e3}, {9007, false, 17.2e3}},
    {{9002, false, 4.3e3}, {9004, false, 8.6e3}, {9006, false, 12.9e3}, {9008, false, 17.2e3}}};

//! The window's four jobs of a condensing unit.
enum class TJob { Design, Least, Largest, Special };
constexpr TJob Jobs[] = {TJob::Design, TJob::Least, TJob::Largest, TJob::Special};

const char* JobName(TJob j)
{
    switch (j) {
    case TJob::Design: return "design";
    case TJob::Least: return "least capacity";
    case TJob::Largest: return "largest capacity";
    default: return "special conditions";
    }
}

//! A drawn plant: its units and its design inputs at the design ambient.
struct Plant {
    example::ExamplePoint point;
    //! The MT units are a set the packs refuse (two tandem units).
    bool refused = false;
};

//! The record of one job at the ambient TambK (K), as the window makes it.
CSolverCycleInputs JobInputs(const Plant& P, TJob Job, double TambK)
{
    CSolverCycleInputs in = P.point.Inputs;
    in.Tamb = TambK;
    switch (Job) {
    case TJob::Design: break;
    case TJob::Least:
        in.QeReqMT = CSOLVER_CAPACITY_RANGE;
        in.QeReqLT = CSOLVER_CAPACITY_RANGE;
        in.CU_VarSpeedMt = CSOLVER_NOT_GIVEN;
        in.CU_VarSpeedLt = CSOLVER_NOT_GIVEN;
        in.CU_FixedSpeedMt = 0;
        break;
    case TJob::Largest:
        // Both stages at their largest capacity.
        in.QeReqMT = CSOLVER_CAPACITY_RANGE;
        in.QeReqLT = CSOLVER_CAPACITY_RANGE;
        in.CU_FixedSpeedMt = 1;
        in.CU_VarSpeedMt = 100.0;
        in.CU_VarSpeedLt = 100.0;
        break;
    case TJob::Special:
        in.QeReqLT = CSOLVER_CAPACITY_RANGE;
        in.QeReqMT = CSOLVER_CAPACITY_RANGE;
        break;
    }
    if (Job != TJob::Special) {
        in.PgcFixed = CSOLVER_PGC_SYSTEM_LAW;
        in.TMtHrOut = CSOLVER_NOT_GIVEN;
    }
    return in;
}

class PlantDraws {
public:
    explicit PlantDraws(std::uint32_t Start) : gen_(Start) {}
    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(gen_); }
    std::size_t Index(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(gen_); }
    bool Chance(double p) { return Uniform(0.0, 1.0) < p; }

    //! One or two units of List, and their capacity (W); refused when two
    //! are tandem units.
    std::vector<std::int32_t> Units(const std::vector<Unit>& List, double& capacity_W, bool& refused)
    {
        const std::size_t n = Chance(0.35) ? 2 : 1;
        std::vector<std::int32_t> ids;
        capacity_W = 0.0;
        int tandems = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const Unit& u = List[Index(List.size())];
            tandems += u.tandem ? 1 : 0;
            ids.push_back(u.id);
            capacity_W += u.capacity_W;
        }
        refused = tandems > 1;
        return ids;
    }

    Plant Draw()
    {
        Plant plant;
        example::ExamplePoint& p = plant.point;
        p = example::DesignPoint(COND_UNIT_QVI);
        const std::size_t supply = Index(2);
        double mtCap = 0.0, ltCap = 0.0;
        bool ltRefused = false;
        const std::vector<std::int32_t> mt = Units(MtUnits[supply], mtCap, plant.refused);
        const std::vector<std::int32_t> lt = Units(LtUnits[supply], ltCap, ltRefused);
        p.Stages = {{CSOLVER_STAGE_MT, mt}, {CSOLVER_STAGE_LT, lt}};
        CSolverCycleInputs& in = p.Inputs;
        // Loads of 30 to 100 % of what the units are made for, one plant in
        // five above: the LT units' capacity, and the MT units' (which take
        // the LT heat besides their own evaporators' load).
        const auto share = [this] { return Chance(0.2) ? Uniform(1.0, 1.5) : Uniform(0.3, 1.0); };
        in.QeReqLT = std::round(share() * ltCap / 10.0) * 10.0;
        in.QeReqMT = std::round(std::max(share() * mtCap - 1.2 * in.QeReqLT, Uniform(0.02, 0.3) * mtCap) / 10.0) * 10.0;
        // The special conditions: speeds of 1000 to 10000 rpm (the window's
        // range, sent in Hz), the fixed-speed MT compressor, heat recovery to
        // 20-45 °C, a fixed gas-cooler pressure of 75-110 bar.
        in.CU_VarSpeedLt = std::round(Uniform(1000.0, 10000.0)) / 60.0;
        in.CU_VarSpeedMt = std::round(Uniform(1000.0, 10000.0)) / 60.0;
        in.CU_FixedSpeedMt = Chance(0.5) ? 1 : 0;
        in.TMtHrOut = Chance(0.4) ? T0 + std::round(Uniform(20.0, 45.0) * 10.0) / 10.0 : double{CSOLVER_NOT_GIVEN};
        in.PgcFixed = Chance(0.3) ? std::round(Uniform(75.0, 110.0) * 10.0) * 1e4 : 0.0;
        return plant;
    }

    //! Count ambients of the 0.1 K grid from -10 to 46 °C, ascending, K.
    std::vector<double> Ambients(int Count)
    {
        std::vector<int> tenths;
        while (static_cast<int>(tenths.size()) < Count) {
            const int t = -100 + static_cast<int>(Index(561));
            if (std::find(tenths.begin(), tenths.end(), t) == tenths.end())
                tenths.push_back(t);
        }
        std::sort(tenths.begin(), tenths.end());
        std::vector<double> ambK;
        for (const int t : tenths)
            ambK.push_back(T0 + t / 10.0);
        return ambK;
    }

private:
    std::mt19937 gen_;
};

//! Findings per check: how many, in how many plants, and the first few
//! case lines.
struct Findings {
    std::map<std::string, int> count;
    std::map<std::string, std::set<int>> plants;
    std::map<std::string, std::vector<std::string>> examples;
    //! The plant the findings are of now.
    int plant = 0;
    void Add(const std::string& Check, const std::string& Where)
    {
        ++count[Check];
        plants[Check].insert(plant);
        std::vector<std::string>& e = examples[Check];
        if (e.size() < 4)
            e.push_back(Where);
    }
    int Total() const
    {
        int n = 0;
        for (const auto& [check, k] : count)
            n += k;
        return n;
    }
    std::string Report() const
    {
        std::ostringstream s;
        for (const auto& [check, k] : count) {
            s << check << ": " << k << " (" << plants.at(check).size() << " plants)\n";
            for (const std::string& e : examples.at(check))
                s << "    " << e << "\n";
        }
        return s.str();
    }
};

//! One level of a job as the exports give it.
struct Level {
    StageResults lt, mt;
    std::int32_t stLt = -1, stMt = -1;
    LevelReadout r;
};

Level ReadLevel(const SolverClient& S, std::int32_t Id, std::int32_t L)
{
    Level l;
    l.stLt = S.Results(Id, CSOLVER_STAGE_LT, L, l.lt);
    l.stMt = S.Results(Id, CSOLVER_STAGE_MT, L, l.mt);
    S.F.GetStatePoints(Id, CSOLVER_PROP_ENTHALPY, L, CSOLVER_MAX_STATE_POINTS, l.r.H.data());
    S.F.GetStatePoints(Id, CSOLVER_PROP_MASS_FLOW, L, CSOLVER_MAX_STATE_POINTS, l.r.m.data());
    l.r.shaftLT_W = Shaft(l.lt.WComp, l.lt.fQ);
    l.r.shaftMT_W = Shaft(l.mt.WComp, l.mt.fQ);
    return l;
}

bool Usable(std::int32_t Status)
{
    return Status == CSOLVER_SUCCESS || Status == CSOLVER_ENVELOPE_EXCEEDED;
}

//! The MT evaporators' own capacity by the state points, W.
double MtEvaporators(const Level& L)
{
    return L.r.m[12] > 0.0 ? L.r.m[12] * (L.r.H[13] - L.r.H[12]) : 0.0;
}

//! A stage's units run: a capacity, a power or a speed.
bool UnitsRun(const StageResults& s)
{
    bool run = s.WComp > 0.0 || s.PackCompCap > 0.0;
    for (int i = 0; i < s.CompressorsWritten(); ++i)
        run = run || s.CompCap[i] > 0.0 || s.CompSpeed[i] > 0.0;
    return run;
}

//! A compressor of the stage was rated outside its envelope (its status).
bool EnvelopeSays(const StageResults& s)
{
    if ((s.Warnings & Bit(CSOLVER_WARNING_OUT_OF_ENVELOPE)) != 0)
        return true;
    for (int i = 0; i < s.CompressorsWritten(); ++i)
        if (s.CompStatus[i] != 0)
            return true;
    return false;
}

//! What the design point of one ambient gave a stage for the trend check.
struct StagePoint {
    double ambK = 0.0;
    bool shortOfLoad = false;
    bool meets = false;
    bool envelope = false;
};

//! The checks of one plant through the exports: every job of the window at
//! each ambient, every level, the trends over the ambients.
class PlantChecks {
public:
    explicit PlantChecks(const SolverClient& S) : S_(S) {}

    //! The plant's jobs at the ambients AmbientsK (K, ascending) into Out.
    void Check(const Plant& P, const std::vector<double>& AmbientsK, Findings& Out) const;

private:
    //! Every level of the calculated job: signs, idle units, nodes; Weighted
    //! gets the weighted level.
    void CheckLevels(TJob Job, std::int32_t Id, const CSolverCycleInputs& In, const std::string& Where, Findings& Out,
                     Level& Weighted) const;
    //! Each stage meets its load within 1 % or says why; the point is kept
    //! for the trend where Trend is given.
    static void CheckLoad(const char* Stage, double Delivered_W, double Load_W, const StageResults& R,
                          const std::string& Where, double AmbK, Findings& Out, std::vector<StagePoint>* Trend);
    //! Not short at a colder ambient where a warmer one meets the load,
    //! unless the envelope says why.
    static void CheckTrend(const char* Stage, const std::vector<StagePoint>& Trend, const Plant& P, Findings& Out);

    const SolverClient& S_;
};

void PlantChecks::CheckLevels(TJob Job, std::int32_t Id, const CSolverCycleInputs& In, const std::string& Where,
                              Findings& Out, Level& Weighted) const
{
    for (std::int32_t L = CSOLVER_LEVEL_WEIGHTED; L <= CSOLVER_LEVEL_MINIMUM; ++L) {
        const Level l = ReadLevel(S_, Id, L);
        const std::string at = Where + " level " + std::to_string(L);
        if (!Usable(l.stLt) || !Usable(l.stMt)) {
            Out.Add("stage results not read", at);
            continue;
        }
        if (L == CSOLVER_LEVEL_WEIGHTED)
            Weighted = l;
        // Nothing a stage reports is negative; heat losses are a share of the power.
        for (const StageResults* s : {&l.lt, &l.mt}) {
            const char* name = s == &l.lt ? "LT" : "MT";
            if (!(s->QComp >= 0.0))
                Out.Add(std::string("negative QComp ") + name, at + " QComp " + std::to_string(s->QComp));
            if (!(s->Qe >= 0.0) || !(s->WComp >= 0.0))
                Out.Add(std::string("negative capacity or power ") + name, at);
            // A stage that delivers nothing shows no unit running.
            if (s->Qe == 0.0 && UnitsRun(*s))
                Out.Add(std::string("stage delivers nothing with units running ") + name,
                        at + " power " + std::to_string(s->WComp) + " W, first unit " + std::to_string(s->CompCap[0]) +
                            " %");
        }
        // Node balances (compressors included) within 0.5 % of the load.
        const double load = Job == TJob::Design && In.QeReqLT + In.QeReqMT > 0.0
                                ? In.QeReqLT + In.QeReqMT
                                : std::max(l.lt.Qe, 0.0) + std::max(MtEvaporators(l), 0.0);
        for (const Node& n : CondUnitNodes(l.r)) {
            double flow = 0.0;
            for (const Stream& s : n.streams)
                flow = std::max(flow, l.r.m[static_cast<std::size_t>(s.point)] * std::fabs(s.sign));
            if (!(std::fabs(MassImbalance(n, l.r.m)) <= NodeTolerance * flow + 1e-9))
                Out.Add("node mass " + n.name, at);
            if (n.energy) {
                const double e = EnergyImbalance(n, l.r.H, l.r.m);
                if (!(std::fabs(e) <= NodeTolerance * load + 1e-6))
                    Out.Add("node energy " + n.name,
                            at + " " + std::to_string(e) + " W of " + std::to_string(load) + " W");
            }
        }
    }
}

void PlantChecks::CheckLoad(const char* Stage, double Delivered_W, double Load_W, const StageResults& R,
                            const std::string& Where, double AmbK, Findings& Out, std::vector<StagePoint>* Trend)
{
    if (!(Load_W > 0.0))
        return;
    const bool isShort = Delivered_W < (1.0 - LoadTolerance) * Load_W;
    const bool over = Delivered_W > (1.0 + LoadTolerance) * Load_W;
    if (isShort && (R.Warnings & ShortWarnings) == 0)
        Out.Add(std::string("short of its load, unwarned ") + Stage,
                Where + " delivers " + std::to_string(Delivered_W) + " W");
    if (over && (R.Warnings & ExcessWarnings) == 0)
        Out.Add(std::string("above its load, unwarned ") + Stage,
                Where + " delivers " + std::to_string(Delivered_W) + " W");
    if (Trend)
        Trend->push_back({AmbK, isShort, !isShort && !over, EnvelopeSays(R)});
}

void PlantChecks::CheckTrend(const char* Stage, const std::vector<StagePoint>& Trend, const Plant& P, Findings& Out)
{
    for (std::size_t a = 0; a < Trend.size(); ++a) {
        const StagePoint& cold = Trend[a];
        if (!cold.shortOfLoad || cold.envelope)
            continue;
        for (std::size_t b = a + 1; b < Trend.size(); ++b) {
            if (Trend[b].meets) {
                example::ExamplePoint p = P.point;
                p.Inputs.Tamb = cold.ambK;
                Out.Add(std::string("short below a warmer point that meets ") + Stage,
                        example::FormatCaseLine(p) + " (meets at " + std::to_string(Trend[b].ambK) + " K)");
                break;
            }
        }
    }
}

void PlantChecks::Check(const Plant& P, const std::vector<double>& AmbientsK, Findings& Out) const
{
    const std::int32_t id = S_.Create(P.point);
    std::vector<StagePoint> ltTrend, mtTrend;
    for (const double ambK : AmbientsK) {
        Level least, largest;
        bool leastRead = false, largestRead = false;
        for (const TJob job : Jobs) {
            example::ExamplePoint p = P.point;
            p.Inputs = JobInputs(P, job, ambK);
            const std::string where = std::string(JobName(job)) + ": " + example::FormatCaseLine(p);
            const std::int32_t status = S_.Calculate(id, p.Inputs);
            if (P.refused) {
                if (status == CSOLVER_SUCCESS)
                    Out.Add("refused set calculated", where);
                continue;
            }
            if (!Usable(status)) {
                Out.Add("status " + std::to_string(status), where);
                continue;
            }
            Level w;
            CheckLevels(job, id, p.Inputs, where, Out, w);
            if (job == TJob::Design) {
                CheckLoad("LT", w.lt.Qe, p.Inputs.QeReqLT, w.lt, where, ambK, Out, &ltTrend);
                CheckLoad("MT", MtEvaporators(w), p.Inputs.QeReqMT, w.mt, where, ambK, Out, &mtTrend);
            } else if (job == TJob::Least) {
                least = w;
                leastRead = true;
            } else if (job == TJob::Largest) {
                largest = w;
                largestRead = true;
            }
        }
        // The least capacity shown is never above the largest (within the
        // precision of the balances: both may be the units at full speed,
        // found by two searches).
        if (leastRead && largestRead) {
            example::ExamplePoint p = P.point;
            p.Inputs.Tamb = ambK;
            const std::string where = example::FormatCaseLine(p);
            if (least.lt.Qe > largest.lt.Qe * (1.0 + LevelPrecision))
                Out.Add("least LT capacity above the largest",
                        where + ": " + std::to_string(least.lt.Qe) + " W, " + std::to_string(largest.lt.Qe) + " W");
            if (MtEvaporators(least) > MtEvaporators(largest) + LevelPrecision * largest.mt.Qe)
                Out.Add("least MT evaporator capacity above the largest", where);
        }
    }
    CheckTrend("LT", ltTrend, P, Out);
    CheckTrend("MT", mtTrend, P, Out);
    S_.F.ProjectClose(id);
}

class CondUnitSweep : public ::testing::Test {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};

    //! Checks Plants plants from Start at Ambients ambients each.
    Findings Sweep(std::uint32_t Start, int Plants, int Ambients) const
    {
        Findings out;
        PlantDraws draws(Start);
        const PlantChecks checks(S);
        for (int k = 0; k < Plants; ++k) {
            out.plant = k;
            const Plant plant = draws.Draw();
            checks.Check(plant, draws.Ambients(Ambients), out);
        }
        return out;
    }
};

//! A plant of a case line (its ambient aside).
Plant PlantOf(const char* Line)
{
    Plant p;
    p.point = example::ParseCaseLine(Line);
    return p;
}

// The plants of reported points, at their ambients and the ones about them:
// an LT unit far above its load at 15 °C and short at 0 °C, a plant whose MT
// compressors' power went partly missing at 30 and 40 °C, two MT units that
// stop at 45 °C and showed themselves running, an LT load with no MT load,
// and MT units whose suction gas crosses the highest superheat they admit
// (their capacity jumps there) while the LT unit falls short of its load.
struct CaseRow {
    const char* line;
    std::vector<double> ambientsK;
};

const CaseRow CaseRows[] = {
    {"5 MT=7001 LT=9005 QeReqMT=1920 QeReqLT=4140", {263.15, 273.15, 288.15, 303.15}},
    {"5 QeReqMT=2000 QeReqLT=6000 MT=7001 LT=9007", {303.15, 313.15}},
    {"5 MT=7003,7003", {305.15, 318.15}},
    {"5 QeReqMT=0", {278.15, 305.15}},
    {"5 QeReqLT=21710 QeReqMT=4960 MT=7004 LT=9008", {307.75, 310.45}},
    {"5", {263.15, 288.15, 305.15, 318.15}},
};

TEST_F(CondUnitSweep, ReportedPlantsMeetTheirLoadsOrSayWhy)
{
    const PlantChecks checks(S);
    for (const CaseRow& row : CaseRows) {
        SCOPED_TRACE(row.line);
        Findings f;
        checks.Check(PlantOf(row.line), row.ambientsK, f);
        EXPECT_EQ(f.Total(), 0) << f.Report();
    }
}

// A stage of condensing units runs one tandem unit, after its other units:
// given first, it joins last; two are refused at every ambient.
TEST_F(CondUnitSweep, ATandemUnitJoinsItsStageLastAndTwoAreRefused)
{
    for (const double ambK : {263.15, 298.15, 318.15}) {
        SCOPED_TRACE(ambK);
        for (const char* line : {"5 MT=8001,8001", "5 MT=8001,8003"}) {
            example::ExamplePoint p = example::ParseCaseLine(line);
            p.Inputs.Tamb = ambK;
            const std::int32_t id = S.Create(p);
            const std::int32_t status = S.Calculate(id, p.Inputs);
            EXPECT_TRUE(status != CSOLVER_SUCCESS && status != CSOLVER_ENVELOPE_EXCEEDED) << line << ": " << status;
            F.ProjectClose(id);
        }
        Level given[2];
        int k = 0;
        for (const char* line : {"5 MT=8001,7001", "5 MT=7001,8001"}) {
            example::ExamplePoint p = example::ParseCaseLine(line);
            p.Inputs.Tamb = ambK;
            const std::int32_t id = S.Create(p);
            ASSERT_TRUE(Usable(S.Calculate(id, p.Inputs))) << line;
            given[k++] = ReadLevel(S, id, CSOLVER_LEVEL_WEIGHTED);
            F.ProjectClose(id);
        }
        EXPECT_EQ(given[0].mt.Qe, given[1].mt.Qe);
        EXPECT_EQ(given[0].mt.WComp, given[1].mt.WComp);
        EXPECT_EQ(given[0].lt.Qe, given[1].lt.Qe);
    }
}

#if defined(__SANITIZE_ADDRESS__)
constexpr int CiPlants = 4;
constexpr int CiAmbients = 4;
#else
constexpr int CiPlants = 16;
constexpr int CiAmbients = 8;
#endif

TEST_F(CondUnitSweep, RandomPlantsMeetTheirLoadsOrSayWhy)
{
    const Findings f = Sweep(68005, CiPlants, CiAmbients);
    EXPECT_EQ(f.Total(), 0) << f.Report();
}

// Outside the default run: 200 plants at 40 ambients each, with the count
// of every check.
TEST_F(CondUnitSweep, DISABLED_ManyPlants)
{
    const Findings f = Sweep(68500, 200, 40);
    std::printf("%s", f.Report().c_str());
    EXPECT_EQ(f.Total(), 0);
}

} // namespace
} // namespace glacimo::test

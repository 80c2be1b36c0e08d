#include "InputRecordDraws.h"

#include "CaseLine.h"

#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

namespace glacimo::test::input_record {

namespace {

constexpr double T0 = 273.15;
//! One bar, Pa: the window's pressures are entered in bar.
constexpr double Bar = 1e5;
//! Seconds per minute: the window's condensing-unit speeds are in 1/min.
constexpr double SecondsPerMinute = 60.0;
constexpr double NoBound = std::numeric_limits<double>::quiet_NaN();

//! Fixed start value of the draws.
constexpr std::uint32_t kRandomStart = 680068;

//! Share of the plants with one field just outside its window range.
constexpr double OutsideShare = 0.125;
//! Share of the plants whose fields may lie anywhere in their window range,
//! and the chance of each such field to be drawn over that range (else in
//! its realistic band).
constexpr double WholeRangeShare = 1.0 / 3.0;
constexpr double WholeRangeFieldChance = 0.5;
//! Share of the plants of configurations 1 to 4 whose flash tank is drawn
//! from the least pressure its field takes up to what its limit lets through.
constexpr double WholeFlashTankShare = 0.5;
//! Share of the boosters with one small MT compressor behind a large LT
//! load, and those loads (W).
constexpr double SmallMtPackShare = 1.0 / 3.0;
constexpr double SmallPackLtLoadLo_W = 8e3;
constexpr double SmallPackLtLoadHi_W = 25e3;
constexpr double SmallPackMtLoadLo_W = 3e3;
constexpr double SmallPackMtLoadHi_W = 20e3;
//! Share of the plants set to a value only other callers of the exports send.
constexpr double ExportsShare = 0.125;
//! The condensing units' fixed gas-cooler pressure as the exports take it
//! (above 30 bar is a pressure), Pa: from the fixed-pressure threshold up to
//! beyond what the units reach.
constexpr double UnitsFixedPressureLo_Pa = 30.0 * Bar;
constexpr double UnitsFixedPressureHi_Pa = 125.0 * Bar;
//! How far (K) around the critical temperature the exports' transcritical
//! trigger is drawn, and on what grid.
constexpr double NearCritical_K = 1.0;
constexpr double NearCriticalGrid_K = 0.01;

//! Critical temperature (K) and pressure (Pa), and the flash-tank
//! temperatures (K) the window derives from its flash-tank pressure field
//! (10 bar up to 1 bar below the critical pressure) through R744's dew line.
struct R744Limits {
    double TCrit_K;
    double PCrit_Pa;
    double PintermLo_Pa;
    double TintermLo_K;
    double TintermHi_K;
};

const TRefrigerantWrapper& R744()
{
    static const TRefrigerantWrapper r744("R744", false, "", "");
    return r744;
}

//! R744's dew temperature (K) at P_Pa, and its dew pressure (Pa) at T_K.
double DewTemperature_K(double P_Pa)
{
    return R744().TDewP(P_Pa, -1.0);
}

double DewPressure_Pa(double T_K)
{
    return R744().PDewT(T_K);
}

const R744Limits& Limits()
{
    static const R744Limits limits{R744().TCK(), R744().PCK(), 10.0 * Bar, DewTemperature_K(10.0 * Bar),
                                   DewTemperature_K(R744().PCK() - Bar)};
    return limits;
}

//! A compressor or condensing unit of the stand-in catalogue (400 V, 50 Hz):
//! its swept volume at 50 Hz (m3/h) and whether its speed is controlled.
struct Product {
    std::int32_t id;
    double displacement_m3h;
    bool variableSpeed;
};

const std::vector<Product> LtProducts = {{3001, 4.5, false},  {3003, 6.0, false},  {3005, 8.0, false},
                                         {3007, 10.0, false}, {3009, 12.0, false}, {4001, 1.5, false},
                                         {4003, 1.5, true},   {4005, 2.2, false},  {4007, 2.2, true},
                                         {4009, 3.0, false},  {4011, 3.0, true}};
//! The smallest booster MT compressors, fixed and speed-controlled.
const std::vector<Product> SmallBoosterMtProducts = {{1005, 4.5, false}, {1007, 4.5, true},  {1009, 6.6, false},
                                                     {1011, 6.6, true},  {1013, 9.0, false}, {1015, 9.0, true}};
const std::vector<Product> BoosterMtProducts = {
    {1005, 4.5, false},  {1007, 4.5, true},  {1009, 6.6, false},  {1011, 6.6, true},
    {1013, 9.0, false},  {1015, 9.0, true},  {1017, 12.6, false}, {1019, 12.6, true},
    {1021, 18.0, false}, {1023, 18.0, true}, {1025, 25.0, false}, {1027, 25.0, true},
    {1029, 33.0, false}, {1031, 33.0, true}, {1033, 42.0, false}, {1035, 42.0, true}};
const std::vector<Product> EconomiserMtProducts = {
    {6001, 16.0, false}, {6003, 21.0, false}, {6005, 28.0, false}, {6007, 36.0, false}};
const std::vector<Product> FlashTankMtProducts = {
    {5001, 16.0, false}, {5003, 21.0, false}, {5005, 28.0, false}, {5007, 36.0, false}};
const std::vector<Product> ItProducts = {{2001, 4.5, false},  {2003, 4.5, true},   {2005, 9.0, false},
                                         {2007, 9.0, true},   {2009, 18.0, false}, {2011, 18.0, true},
                                         {2013, 33.0, false}, {2015, 33.0, true}};
//! Condensing units: MT units of one compressor and tandems, LT units.
const std::vector<Product> MtUnits = {{7001, 4.5, true}, {7003, 9.0, true}, {8001, 18.0, true}, {8003, 25.0, true}};
const std::vector<Product> LtUnits = {{9001, 3.0, false}, {9003, 6.0, false}, {9005, 9.0, false}, {9007, 12.0, false}};

//! Capacities per swept volume (kW per m3/h at 50 Hz) that size the loads
//! near what a set carries: LT, the booster's MT, the injection compressors'
//! MT, AC, and the MT condensing units.
constexpr double LtKwPerM3h = 1.2;
constexpr double BoosterMtKwPerM3h = 1.4;
constexpr double InjectionMtKwPerM3h = 1.1;
constexpr double AcKwPerM3h = 1.5;
constexpr double MtUnitKwPerM3h = 1.4;
//! What the LT load adds to the MT set's duty per watt of LT load.
constexpr double LtHeatPerLoad = 1.25;

//! Loads are drawn in steps of 10 W.
constexpr double LoadStep_W = 10.0;

//! Fixed start value of the stresses' draws, and the share of the plants
//! drawn over the whole ranges that takes each stress its configuration
//! has.
constexpr std::uint32_t kStressStart = 771043;
constexpr double StressShare = 1.0 / 8.0;
//! A small MT load: none on a fifth of such plants, else this share of the
//! LT load.
constexpr double NoMtLoadChance = 0.2;
constexpr double SmallMtShareLo = 0.001;
constexpr double SmallMtShareHi = 0.05;
//! An AC load beside one small MT compressor: the LT load takes this share
//! of what the MT compressor carries (at most the LT load drawn), the MT
//! load this share of the rest, at least the least share of it.
constexpr double AcPlantLtShareLo = 0.1;
constexpr double AcPlantLtShareHi = 0.5;
constexpr double AcPlantMtLeastShare = 0.2;
//! Heat recovery's outlet against cold air, and the coldest air, °C.
constexpr double ColdHeatRecoveryLo_K = T0 + 20.0;
constexpr double ColdHeatRecoveryHi_K = T0 + 50.0;
constexpr double ColdestAmbient_C = -30.0;
//! The subcooling over the field's whole range on half of such plants, on
//! the others where a subcooling exceeds any approach.
constexpr double SubcoolingHi_K = 150.0;
constexpr double LargeSubcoolingLo_K = 5.0;
constexpr double LargeSubcoolingHi_K = 60.0;

double Round(double Value, double Step)
{
    return std::round(Value / Step) * Step;
}

//! One to three products of List: alike (one model), unlike (any models) or
//! fixed with variable speed (a speed-controlled one first, fixed ones after;
//! unlike where the list lacks either kind). Adds their swept volume to
//! Volume_m3h.
std::vector<std::int32_t> DrawSet(Draws& d, const std::vector<Product>& List, double& Volume_m3h)
{
    std::vector<Product> fixed, variable;
    for (const Product& p : List)
        (p.variableSpeed ? variable : fixed).push_back(p);
    const std::size_t n = 1 + d.Index(3);
    const std::size_t kind = d.Index(3);
    std::vector<Product> set;
    if (kind == 0) {
        set.assign(n, List[d.Index(List.size())]);
    } else if (kind == 2 && !fixed.empty() && !variable.empty()) {
        set.push_back(variable[d.Index(variable.size())]);
        while (set.size() < std::max<std::size_t>(n, 2))
            set.push_back(fixed[d.Index(fixed.size())]);
    } else {
        while (set.size() < n)
            set.push_back(List[d.Index(List.size())]);
    }
    std::vector<std::int32_t> ids;
    for (const Product& p : set) {
        ids.push_back(p.id);
        Volume_m3h += p.displacement_m3h;
    }
    return ids;
}

//! The stages and loads of a plant: LT and MT sets with loads of 30 to 100 %
//! of what they carry (the MT set carries the LT heat as well), or on a
//! third of the boosters one small MT compressor behind an LT load of 8 to
//! 25 kW and an MT load of 3 to 20 kW; configurations 1 and 3 with an AC
//! load on an IT set on half of the plants; configuration 2 with parallel
//! compressors open to 10 to 100 % of the flash gas.
void DrawStages(Draws& d, std::int32_t Cycle, TScope Scope, example::ExamplePoint& p)
{
    CSolverCycleInputs& in = p.Inputs;
    const bool units = Cycle == COND_UNIT_QVI;
    const bool booster = Cycle == STANDARD_BOOSTER || Cycle == BOOSTER_PARALLEL;
    const bool smallMtPack = booster && Scope == TScope::WholeRanges && d.Chance(SmallMtPackShare);
    const std::vector<Product>& mtList = units                     ? MtUnits
                                         : booster                 ? BoosterMtProducts
                                         : Cycle == TAVRIN_QVI_ECO ? EconomiserMtProducts
                                                                   : FlashTankMtProducts;
    const double mtKw = units ? MtUnitKwPerM3h : booster ? BoosterMtKwPerM3h : InjectionMtKwPerM3h;
    double ltVolume = 0.0, mtVolume = 0.0, itVolume = 0.0;
    const std::vector<std::int32_t> mtSet =
        smallMtPack ? std::vector<std::int32_t>{SmallBoosterMtProducts[d.Index(SmallBoosterMtProducts.size())].id}
                    : DrawSet(d, mtList, mtVolume);
    p.Stages = {{CSOLVER_STAGE_MT, mtSet}, {CSOLVER_STAGE_LT, DrawSet(d, units ? LtUnits : LtProducts, ltVolume)}};
    if (smallMtPack) {
        in.QeReqLT = d.OnGrid(SmallPackLtLoadLo_W, SmallPackLtLoadHi_W, LoadStep_W);
        in.QeReqMT = d.OnGrid(SmallPackMtLoadLo_W, SmallPackMtLoadHi_W, LoadStep_W);
    } else {
        in.QeReqLT = Round(d.Uniform(0.3, 1.0) * LtKwPerM3h * ltVolume * 1e3, LoadStep_W);
        const double mtSet_W = mtKw * mtVolume * 1e3;
        const double mtCarries_W = std::max(mtSet_W - LtHeatPerLoad * in.QeReqLT, 0.3 * mtSet_W);
        in.QeReqMT = Round(d.Uniform(0.3, 1.0) * mtCarries_W, LoadStep_W);
    }
    in.QeReqIT = 0.0;
    if (Cycle == BOOSTER_PARALLEL) {
        p.Stages.push_back({CSOLVER_STAGE_IT, DrawSet(d, ItProducts, itVolume)});
        in.QeReqIT = d.OnGrid(0.1, 1.0, 0.01);
    } else if ((Cycle == STANDARD_BOOSTER || Cycle == TAVRIN_QVI_ECO) && d.Chance(0.5)) {
        p.Stages.push_back({CSOLVER_STAGE_IT, DrawSet(d, ItProducts, itVolume)});
        in.QeReqIT = Round(d.Uniform(0.3, 1.0) * AcKwPerM3h * itVolume * 1e3, LoadStep_W);
    }
}

//! The fields the window sets from more than one input: the pressure limits
//! (gauge value less its safety margin), the flash-tank temperature from
//! its pressure, the control law of the high pressure, the transcritical
//! limit above the subcritical one, heat recovery, the condensing units'
//! speeds. Whole: the plant's fields may lie anywhere in their window range.
void DrawPlantFields(Draws& d, std::int32_t Cycle, TScope Scope, bool Whole, CSolverCycleInputs& in)
{
    const R744Limits& r = Limits();
    // The limits: on most plants a flash tank of 50 to 80 bar gauge less 0
    // to 7 bar and a gas cooler of 100 to 140 bar gauge less 0 to 15 bar;
    // anywhere in the window's ranges (flash tank 20 to 90 bar gauge, gas
    // cooler 73 to 250 bar gauge, each less a margin of up to 99.9 bar) on
    // half of the plants whose fields take their whole ranges.
    const bool wholeLimits = Whole && d.Chance(WholeRangeFieldChance);
    in.PMaxReceiver =
        (wholeLimits ? d.OnGrid(20.0 * Bar, 90.0 * Bar, 0.1 * Bar) - d.OnGrid(0.0, 99.9 * Bar, 0.1 * Bar)
                     : d.OnGrid(50.0 * Bar, 80.0 * Bar, 0.1 * Bar) - d.OnGrid(0.0, 7.0 * Bar, 0.1 * Bar)) +
        Bar;
    in.PMaxGasCooler =
        (wholeLimits ? d.OnGrid(73.0 * Bar, 250.0 * Bar, 0.1 * Bar) - d.OnGrid(0.0, 99.9 * Bar, 0.1 * Bar)
                     : d.OnGrid(100.0 * Bar, 140.0 * Bar, 0.1 * Bar) - d.OnGrid(0.0, 15.0 * Bar, 0.1 * Bar)) +
        Bar;
    // The flash tank (drawn on its band with the other fields where the
    // plant keeps to the bands): -8 to 8 °C on half of the plants; on the
    // others from the least pressure its field takes (10 bar) up to the most
    // it lets through, the flash-tank limit less its margin and 1 bar below
    // the critical pressure (64 bar at the window's default limit).
    if (Scope == TScope::WholeRanges) {
        if (Cycle != COND_UNIT_QVI && d.Chance(WholeFlashTankShare)) {
            const double highest_Pa = std::clamp(in.PMaxReceiver, r.PintermLo_Pa, r.PCrit_Pa - Bar);
            const double lo_K = std::ceil(r.TintermLo_K * 10.0) / 10.0;
            in.Tinterm = d.OnGrid(lo_K, std::max(DewTemperature_K(highest_Pa), lo_K), 0.1);
        } else {
            in.Tinterm = d.OnGrid(T0 - 8.0, T0 + 8.0, 0.1);
        }
    }
    // Heat recovery's outlet on plants whose fields take their whole range:
    // 0 to 140 °C, else 20 to 50 °C.
    const double heatRecoveryLo_K = Whole ? T0 : T0 + 20.0;
    const double heatRecoveryHi_K = Whole ? T0 + 140.0 : T0 + 50.0;
    // The transcritical limit lies above the subcritical one, at most at the
    // critical temperature (as the window bounds the two fields).
    in.T_tc_min = in.T_sc_max + d.OnGrid(0.1, std::max(Limits().TCrit_K - in.T_sc_max, 0.1), 0.1);
    // Heat recovery on half of the plants, its outlet 20 to 50 °C; off is 0
    // from the window and -1 from other callers.
    constexpr double HeatRecoveryOff = 0.0;
    constexpr double NotGiven = CSOLVER_NOT_GIVEN;
    in.TMtHrOut = d.Chance(0.5) ? d.OnGrid(heatRecoveryLo_K, heatRecoveryHi_K, 0.1)
                                : (d.Chance(0.5) ? HeatRecoveryOff : NotGiven);
    // Control law: the boosters offer the optimum-COP law and a fixed
    // pressure, the injection systems their own law as well (their
    // default); the condensing units' window sends 0. The fixed pressure:
    // 73 bar up to the gas cooler's limit, at most 120 bar, on most plants;
    // on plants whose limits take their whole range, the field's whole
    // range, from 3 bar above the flash tank (at most 74 bar) up to the gas
    // cooler's limit.
    const double leastFixed_Pa = std::min(73.0 * Bar, DewPressure_Pa(in.Tinterm) + 2.0 * Bar) + Bar;
    const double fixedPressure =
        wholeLimits ? d.OnGrid(leastFixed_Pa, std::max(in.PMaxGasCooler, leastFixed_Pa + Bar), 0.1 * Bar)
                    : d.OnGrid(73.0 * Bar, std::min(in.PMaxGasCooler, 120.0 * Bar), 0.1 * Bar);
    const std::size_t law = d.Index(10);
    constexpr double OptimumCop = CSOLVER_PGC_OPTIMUM_COP;
    constexpr double SystemLaw = CSOLVER_PGC_SYSTEM_LAW;
    switch (Cycle) {
    case STANDARD_BOOSTER:
    case BOOSTER_PARALLEL: in.PgcFixed = law < 7 ? OptimumCop : fixedPressure; break;
    case TAVRIN_QVI_ECO:
    case TAVRIN_QVI_FLASHTANK: in.PgcFixed = law < 4 ? SystemLaw : law < 7 ? OptimumCop : fixedPressure; break;
    default: in.PgcFixed = 0.0; break;
    }
    // Condensing-unit speeds: within the units' band (1500 to 4200 1/min) on
    // four plants of five, anywhere in the window's range (1000 to 10000
    // 1/min) on the fifth.
    for (double* speed : {&in.CU_VarSpeedLt, &in.CU_VarSpeedMt})
        *speed = (d.Chance(0.8) ? d.OnGrid(1500.0, 4200.0, 10.0) : d.OnGrid(1000.0, 10000.0, 10.0)) / SecondsPerMinute;
    in.CU_FixedSpeedMt = d.Chance(0.5) ? 1 : 0;
}

//! A run of six ambients a stress asks for beside the plant's own: its first
//! ambient drawn between LoC and HiC (°C).
struct AmbientRun {
    double loC;
    double hiC;
};

//! Ambients of a plant in mK above 0 °C: three runs of six on the 0.1 K grid
//! (the first where the gas cooler switches between its subcritical and
//! transcritical control, the second at a cold ambient, -20 to 5 °C, where
//! the plant's fields may take their whole ranges), three points between the
//! grid with their ±10 mK neighbours, three round values with their ±1 mK
//! neighbours; -20 (or -10) to 45 °C. Besides, the runs a stress asks for
//! (Extra), drawn by its own generator E, from -30 °C on.
std::vector<double> DrawAmbients(Draws& d, const CSolverCycleInputs& in, TScope Scope,
                                 const std::vector<AmbientRun>& Extra, Draws& E)
{
    constexpr int LoMk = -10000;
    constexpr int HiMk = 45000;
    const bool cold = Scope == TScope::WholeRanges;
    const double ColdLoC = cold ? -20.0 : -10.0;
    constexpr double ColdHiC = 5.0;
    constexpr int RunLength = 6;
    const auto onGrid = [&](double LoC, double HiC) {
        const int lo = static_cast<int>(std::ceil(std::clamp(LoC, ColdLoC, 44.5) * 10.0));
        const int hi = static_cast<int>(std::floor(std::clamp(HiC, ColdLoC, 44.5) * 10.0));
        return 100 * (lo + static_cast<int>(d.Index(static_cast<std::size_t>(std::max(hi - lo, 0) + 1))));
    };
    std::set<int> mK;
    const double switchLoC = in.T_sc_max - in.DT_amb_sc - T0 - 1.0;
    const double switchHiC = in.T_tc_min - in.DT_amb_tc - T0 + 0.5;
    for (int run = 0; run < 3; ++run) {
        const int start = run == 0           ? onGrid(std::min(switchLoC, switchHiC), std::max(switchLoC, switchHiC))
                          : run == 1 && cold ? onGrid(ColdLoC, ColdHiC)
                                             : onGrid(-10.0, 44.5);
        for (int k = 0; k < RunLength; ++k)
            mK.insert(std::min(start + 100 * k, HiMk));
    }
    for (int k = 0; k < 3; ++k) {
        const int centre = onGrid(-10.0, 44.5) + 11 + static_cast<int>(d.Index(79));
        for (const int offset : {-10, 0, 10})
            mK.insert(centre + offset);
    }
    for (int k = 0; k < 3; ++k) {
        const int centre = 1000 * (LoMk / 1000 + static_cast<int>(d.Index((HiMk - LoMk) / 1000 + 1)));
        for (const int offset : {-1, 0, 1})
            mK.insert(centre + offset);
    }
    for (const AmbientRun& run : Extra) {
        const int lo = static_cast<int>(std::ceil(std::clamp(run.loC, ColdestAmbient_C, 44.5) * 10.0));
        const int hi = static_cast<int>(std::floor(std::clamp(run.hiC, ColdestAmbient_C, 44.5) * 10.0));
        const int start = 100 * (lo + static_cast<int>(E.Index(static_cast<std::size_t>(std::max(hi - lo, 0) + 1))));
        for (int k = 0; k < RunLength; ++k)
            mK.insert(std::min(start + 100 * k, HiMk));
    }
    std::vector<double> ambients;
    for (const int t : mK)
        ambients.push_back(T0 + t / 1000.0);
    return ambients;
}

//! Fields a plant of Cycle may have just outside their window range: every
//! field with a bound, but the ambient (each plant's series) and the
//! condensing units' fields elsewhere; for the condensing units not the
//! control law (their window sends 0) nor a third stage's load.
bool MayLieOutside(const FieldRange& f, std::int32_t Cycle)
{
    const std::string name = f.name;
    if (name == "Tamb")
        return false;
    if (name == "CU_VarSpeedLt" || name == "CU_VarSpeedMt")
        return Cycle == COND_UNIT_QVI;
    if (name == "PgcFixed")
        return Cycle != COND_UNIT_QVI;
    if (name == "QeReqIT")
        return Cycle == STANDARD_BOOSTER || Cycle == BOOSTER_PARALLEL || Cycle == TAVRIN_QVI_ECO;
    return true;
}

//! Sets one field of the plant just outside its window range (one grid step
//! beyond a bound); returns its name. The transcritical limit lies outside
//! where it reaches the subcritical one (equal or below) or passes the
//! critical temperature; a parallel share outside 0 to 1.
std::string SetOneOutside(Draws& d, example::ExamplePoint& p)
{
    std::vector<const FieldRange*> candidates;
    for (const FieldRange& f : FieldRanges())
        if (MayLieOutside(f, p.Cycle))
            candidates.push_back(&f);
    const FieldRange& f = *candidates[d.Index(candidates.size())];
    CSolverCycleInputs& in = p.Inputs;
    double* field = example::InputField(in, f.name);
    const std::string name = f.name;
    if (name == "T_tc_min") {
        const double choices[] = {in.T_sc_max, in.T_sc_max - f.grid, Limits().TCrit_K + f.grid};
        *field = choices[d.Index(3)];
    } else if (name == "QeReqIT" && p.Cycle == BOOSTER_PARALLEL) {
        *field = d.Chance(0.5) ? -0.01 : 1.01;
    } else if (name == "QeReqIT" && !std::any_of(p.Stages.begin(), p.Stages.end(),
                                                 [](const auto& s) { return s.Stage == CSOLVER_STAGE_IT; })) {
        // An AC load just above the window's largest needs an AC stage.
        p.Stages.push_back({CSOLVER_STAGE_IT, {2009}});
        *field = f.windowHi + f.grid;
    } else if (std::isnan(f.windowLo) || d.Chance(0.5)) {
        *field = f.windowHi + f.grid;
    } else {
        *field = f.windowLo - f.grid;
    }
    return name;
}

//! Sets one field of the plant to a value only other callers of the exports
//! send; returns its name: for the condensing units a fixed gas-cooler
//! pressure (the window sends 0), for the others a transcritical trigger
//! within 1 K of the critical temperature on a 10 mK grid (above it where
//! the window's field ends). Outside: set to the field's name where the
//! value lies beyond the window's range.
std::string SetExportsValue(Draws& d, example::ExamplePoint& p, std::string& Outside)
{
    CSolverCycleInputs& in = p.Inputs;
    if (p.Cycle == COND_UNIT_QVI) {
        const double hi_Pa = std::clamp(in.PMaxGasCooler, UnitsFixedPressureLo_Pa, UnitsFixedPressureHi_Pa);
        in.PgcFixed = d.OnGrid(UnitsFixedPressureLo_Pa, hi_Pa, 0.1 * Bar);
        return "PgcFixed";
    }
    const double TCrit_K = Limits().TCrit_K;
    const double lo_K = std::max(in.T_sc_max + NearCriticalGrid_K, TCrit_K - NearCritical_K);
    in.T_tc_min = std::round(d.Uniform(lo_K, TCrit_K + NearCritical_K) / NearCriticalGrid_K) * NearCriticalGrid_K;
    if (in.T_tc_min > TCrit_K)
        Outside = "T_tc_min";
    return "T_tc_min";
}

//! A fixed gas-cooler pressure as the window sends it: 73 bar up to the gas
//! cooler's limit, at most 120 bar.
double FixedPressure(Draws& e, const CSolverCycleInputs& in)
{
    constexpr double Lo_Pa = 73.0 * Bar;
    return e.OnGrid(Lo_Pa, std::max(std::min(in.PMaxGasCooler, 120.0 * Bar), Lo_Pa), 0.1 * Bar);
}

//! The stress of a plant of Cycle: each its configuration has on a share of
//! the plants, none on the others.
TStress ChooseStress(Draws& e, std::int32_t Cycle)
{
    std::vector<TStress> kinds = {TStress::SmallMtLoad, TStress::WholeSubcooling, TStress::EqualTriggers};
    if (Cycle == STANDARD_BOOSTER || Cycle == TAVRIN_QVI_ECO)
        kinds.push_back(TStress::AcOnSmallMtPack);
    if (Cycle == TAVRIN_QVI_ECO || Cycle == TAVRIN_QVI_FLASHTANK)
        kinds.push_back(TStress::ColdHeatRecovery);
    const auto k = static_cast<std::size_t>(e.Uniform(0.0, 1.0) / StressShare);
    return k < kinds.size() ? kinds[k] : TStress::None;
}

//! One small MT compressor (a booster's of 4.5 to 9 m3/h, the economiser
//! system's smallest), an IT set with an AC load of 30 to 100 % of what it
//! carries, and LT and MT loads that the MT compressor carries.
void SetAcOnSmallMtPack(Draws& e, std::int32_t Cycle, example::ExamplePoint& p)
{
    CSolverCycleInputs& in = p.Inputs;
    const bool booster = Cycle == STANDARD_BOOSTER;
    const Product mt =
        booster ? SmallBoosterMtProducts[e.Index(SmallBoosterMtProducts.size())] : EconomiserMtProducts.front();
    // The stages in the order a case line reads them back: MT, LT, IT.
    std::vector<example::StageProducts> stages = {{CSOLVER_STAGE_MT, {mt.id}}};
    for (const example::StageProducts& s : p.Stages)
        if (s.Stage == CSOLVER_STAGE_LT)
            stages.push_back(s);
    double itVolume = 0.0;
    stages.push_back({CSOLVER_STAGE_IT, DrawSet(e, ItProducts, itVolume)});
    p.Stages = stages;
    const double mtCarries_W = (booster ? BoosterMtKwPerM3h : InjectionMtKwPerM3h) * mt.displacement_m3h * 1e3;
    in.QeReqLT = std::min(
        in.QeReqLT, Round(e.Uniform(AcPlantLtShareLo, AcPlantLtShareHi) * mtCarries_W / LtHeatPerLoad, LoadStep_W));
    in.QeReqMT = Round(e.Uniform(0.3, 1.0) *
                           std::max(mtCarries_W - LtHeatPerLoad * in.QeReqLT, AcPlantMtLeastShare * mtCarries_W),
                       LoadStep_W);
    in.QeReqIT = Round(e.Uniform(0.3, 1.0) * AcKwPerM3h * itVolume * 1e3, LoadStep_W);
}

//! Sets the plant's fields to meet one another as Stress asks; returns the
//! runs of ambients it asks for beside the plant's own.
std::vector<AmbientRun> ApplyStress(Draws& e, TStress Stress, example::ExamplePoint& p)
{
    CSolverCycleInputs& in = p.Inputs;
    const std::int32_t cycle = p.Cycle;
    constexpr double OptimumCop = CSOLVER_PGC_OPTIMUM_COP;
    constexpr double SystemLaw = CSOLVER_PGC_SYSTEM_LAW;
    switch (Stress) {
    case TStress::None: return {};
    case TStress::SmallMtLoad: {
        const double share = e.Chance(NoMtLoadChance) ? 0.0 : e.Uniform(SmallMtShareLo, SmallMtShareHi);
        in.QeReqMT = Round(share * in.QeReqLT, LoadStep_W);
        return {{0.0, 20.0}, {20.0, 44.5}};
    }
    case TStress::AcOnSmallMtPack: SetAcOnSmallMtPack(e, cycle, p); return {{10.0, 30.0}, {25.0, 44.5}};
    case TStress::ColdHeatRecovery: {
        // Each law the injection systems offer, and a fixed pressure.
        in.TMtHrOut = e.OnGrid(ColdHeatRecoveryLo_K, ColdHeatRecoveryHi_K, 0.1);
        const std::size_t law = e.Index(3);
        in.PgcFixed = law == 0 ? SystemLaw : law == 1 ? OptimumCop : FixedPressure(e, in);
        return {{ColdestAmbient_C, -25.0}, {-25.0, -4.0}};
    }
    case TStress::WholeSubcooling:
        in.DTsc = e.Chance(0.5) ? e.OnGrid(0.0, SubcoolingHi_K, 0.1)
                                : e.OnGrid(LargeSubcoolingLo_K, LargeSubcoolingHi_K, 0.1);
        return {{ColdestAmbient_C, 0.0}, {20.0, 44.5}};
    case TStress::EqualTriggers: {
        // The booster law and a fixed pressure (the injection systems' own
        // law refuses equal points); the condensing units' window sends its
        // own law. Two more runs where the gas cooler switches regime.
        in.T_tc_min = in.T_sc_max;
        if (cycle != COND_UNIT_QVI)
            in.PgcFixed = e.Chance(0.5) ? OptimumCop : FixedPressure(e, in);
        const double switchLoC = in.T_sc_max - in.DT_amb_sc - T0 - 1.0;
        const double switchHiC = in.T_tc_min - in.DT_amb_tc - T0 + 0.5;
        const AmbientRun around{std::min(switchLoC, switchHiC), std::max(switchLoC, switchHiC)};
        return {around, around};
    }
    }
    return {};
}

} // namespace

const char* StressName(TStress Stress)
{
    switch (Stress) {
    case TStress::None: return "-";
    case TStress::SmallMtLoad: return "small MT load";
    case TStress::AcOnSmallMtPack: return "AC on a small MT pack";
    case TStress::ColdHeatRecovery: return "heat recovery in cold air";
    case TStress::WholeSubcooling: return "subcooling over its range";
    case TStress::EqualTriggers: return "equal trigger points";
    }
    return "?";
}

double Draws::Uniform(double Lo, double Hi)
{
    return Lo + (Hi - Lo) * static_cast<double>(gen_() - std::mt19937::min()) /
                    static_cast<double>(std::mt19937::max() - std::mt19937::min());
}

std::size_t Draws::Index(std::size_t N)
{
    return std::min(N - 1, static_cast<std::size_t>(Uniform(0.0, 1.0) * static_cast<double>(N)));
}

double Draws::OnGrid(double Lo, double Hi, double Step)
{
    const auto steps = static_cast<std::size_t>(std::floor((Hi - Lo) / Step + 1e-9));
    return Lo + Step * static_cast<double>(Index(steps + 1));
}

const std::vector<FieldRange>& FieldRanges()
{
    using D = TDraw;
    static const std::vector<FieldRange> table = [] {
        const R744Limits& r = Limits();
        // Gauge pressure fields less their safety margins (0 to 99.99 bar),
        // plus the atmosphere: the absolute limits the window can send.
        const double receiverLo = (20.0 - 99.99 + 1.0) * Bar, receiverHi = (90.0 + 1.0) * Bar;
        const double gasCoolerLo = (73.0 - 99.99 + 1.0) * Bar, gasCoolerHi = (250.0 + 1.0) * Bar;
        const double rpm = 1.0 / SecondsPerMinute;
        return std::vector<FieldRange>{
            // Evaporating temperatures: the window takes -150 to 100 °C; drawn
            // where supermarket plants evaporate.
            {"TeLT", T0 - 150.0, T0 + 100.0, T0 - 45.0, T0 - 25.0, 0.1, D::Band},
            {"TeMT", T0 - 150.0, T0 + 100.0, T0 - 15.0, T0 - 2.0, 0.1, D::Band},
            {"TeAC", T0 - 150.0, T0 + 100.0, T0 - 2.0, T0 + 10.0, 0.1, D::Band},
            // Flash tank: the dew temperature of its pressure field, drawn
            // over the whole range its limit lets through on half of the
            // plants.
            {"Tinterm", r.TintermLo_K, r.TintermHi_K, T0 - 8.0, T0 + 8.0, 0.1, D::FlashTank},
            {"Tamb", T0 - 150.0, T0 + 150.0, T0 - 10.0, T0 + 45.0, 0.1, D::Plant},
            // Loads: 30 to 100 % of what the sets carry; a negative load has
            // a meaning of its own (full capacity).
            {"QeReqLT", NoBound, 999e3, 0.0, 999e3, LoadStep_W, D::Plant},
            {"QeReqMT", NoBound, 9999e3, 0.0, 9999e3, LoadStep_W, D::Plant},
            {"QeReqIT", NoBound, 9999e3, 0.0, 9999e3, LoadStep_W, D::Plant},
            // Superheats: the window takes up to 50 K.
            {"DTshLT", 0.5, 50.0, 0.5, 15.0, 0.1, D::Grid},
            {"DTshLT_add", 0.0, 50.0, 0.0, 10.0, 0.1, D::Grid},
            {"DTshMT", 0.5, 50.0, 0.5, 15.0, 0.1, D::Grid},
            {"DTshMT_add", 0.0, 50.0, 0.0, 10.0, 0.1, D::Grid},
            {"DTshIT", 0.5, 50.0, 0.5, 15.0, 0.1, D::Grid},
            {"DTshIT_add", 0.0, 50.0, 0.0, 10.0, 0.1, D::Grid},
            {"PMaxReceiver", receiverLo, receiverHi, 44.0 * Bar, 81.0 * Bar, 0.1 * Bar, D::Plant},
            {"PMaxGasCooler", gasCoolerLo, gasCoolerHi, 86.0 * Bar, 141.0 * Bar, 0.1 * Bar, D::Plant},
            // A fixed high pressure: the field's 73 to 1000 bar; drawn up to
            // the gas cooler's limit, at most 120 bar.
            {"PgcFixed", 73.0 * Bar, 1000.0 * Bar, 73.0 * Bar, 120.0 * Bar, 0.1 * Bar, D::Plant},
            // Gas-cooler control: the window takes a subcritical lower limit
            // of -25 to 30 °C, an upper one of 15 to 30 °C, a transcritical
            // limit above it up to the critical temperature, differences of
            // 0 to 100 K (subcooling 0 to 150 K).
            {"T_sc_min", T0 - 25.0, T0 + 30.0, T0 - 5.0, T0 + 15.0, 0.1, D::Grid},
            {"T_sc_max", T0 + 15.0, T0 + 30.0, T0 + 15.0, T0 + 29.0, 0.1, D::Grid},
            {"T_tc_min", T0 + 15.0, r.TCrit_K, T0 + 15.1, r.TCrit_K, 0.1, D::Plant},
            {"DTsc", 0.0, 150.0, 0.0, 5.0, 0.1, D::Grid},
            {"DT_amb_sc", 0.0, 100.0, 2.0, 12.0, 0.1, D::Grid},
            {"DT_amb_tc", 0.0, 100.0, 0.0, 5.0, 0.1, D::Grid},
            // LT desuperheater: 0 to 100 K, drawn up to 25 K or off.
            {"DTltDesupMax", 0.0, 100.0, 0.0, 25.0, 0.1, D::OffOrGrid},
            // Heat recovery outlet 0 to 140 °C when on; drawn 20 to 50 °C.
            {"TMtHrOut", T0, T0 + 140.0, T0 + 20.0, T0 + 50.0, 0.1, D::Plant},
            // The LT suction heat exchanger by its effectiveness (no field of
            // the window, which sends 0; an effectiveness lies within 0 to 1)
            // and by the superheat it adds (0 to 100 K, drawn up to 20 K).
            {"EtaSubcooler", 0.0, 1.0, 0.2, 0.95, 0.01, D::OffOrGrid},
            {"DTshSubcooler", 0.0, 100.0, 0.0, 20.0, 0.1, D::OffOrGrid},
            {"DTpinchEcon", 0.0, 15.0, 0.0, 15.0, 0.1, D::Grid},
            {"DTshEvi", 0.0, 15.0, 0.0, 15.0, 0.1, D::Grid},
            {"TDiscMax", T0 + 115.0, T0 + 150.0, T0 + 115.0, T0 + 150.0, 0.1, D::Grid},
            // Condensing-unit speeds: 1000 to 10000 1/min.
            {"CU_VarSpeedLt", 1000.0 * rpm, 10000.0 * rpm, 1500.0 * rpm, 4200.0 * rpm, 10.0 * rpm, D::Plant},
            {"CU_VarSpeedMt", 1000.0 * rpm, 10000.0 * rpm, 1500.0 * rpm, 4200.0 * rpm, 10.0 * rpm, D::Plant},
        };
    }();
    return table;
}

DrawnPlant DrawPlant(std::int32_t Cycle, std::uint32_t Index, TScope Scope)
{
    Draws d(kRandomStart + 1000003u * static_cast<std::uint32_t>(Cycle) + Index);
    DrawnPlant plant;
    example::ExamplePoint& p = plant.point;
    p = example::DesignPoint(Cycle);
    const bool wholeRanges = Scope == TScope::WholeRanges;
    const bool whole = wholeRanges && d.Chance(WholeRangeShare);
    for (const FieldRange& f : FieldRanges()) {
        double* field = example::InputField(p.Inputs, f.name);
        if (field == nullptr)
            throw std::logic_error(std::string("no input field ") + f.name);
        const bool band = f.how == TDraw::Band || !whole || !d.Chance(WholeRangeFieldChance);
        const double lo = band ? f.drawLo : f.windowLo;
        const double hi = band ? f.drawHi : f.windowHi;
        if (f.how == TDraw::Grid || f.how == TDraw::Band || (f.how == TDraw::FlashTank && !wholeRanges))
            *field = d.OnGrid(lo, hi, f.grid);
        else if (f.how == TDraw::OffOrGrid)
            *field = d.Chance(0.5) ? 0.0 : d.OnGrid(lo, hi, f.grid);
    }
    DrawPlantFields(d, Cycle, Scope, whole, p.Inputs);
    DrawStages(d, Cycle, Scope, p);
    Draws e(kStressStart + 1000003u * static_cast<std::uint32_t>(Cycle) + Index);
    plant.stress = wholeRanges ? ChooseStress(e, Cycle) : TStress::None;
    const std::vector<AmbientRun> runs = ApplyStress(e, plant.stress, p);
    plant.ambients_K = DrawAmbients(d, p.Inputs, Scope, runs, e);
    p.Inputs.Tamb = plant.ambients_K.front();
    if (wholeRanges && d.Chance(ExportsShare))
        plant.exportsField = SetExportsValue(d, p, plant.outsideField);
    else if (d.Chance(OutsideShare))
        plant.outsideField = SetOneOutside(d, p);
    return plant;
}

} // namespace glacimo::test::input_record

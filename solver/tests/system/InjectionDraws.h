#pragma once
//! Points of the injection systems (configurations 3 and 4) as a user sets
//! them, drawn at random from a fixed start value: LT and MT compressor sets
//! of one, two and three, loads from 30 to 100 % of what the sets are made
//! for, the LT suction heat exchanger off, by its effectiveness or by the
//! superheat it adds, and an AC load on one or two IT compressors; and what
//! one result level of a calculated point gives through the exports.

#include "BalanceSheets.h"
#include "../exports/ExportsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace glacimo::test {

//! How the LT suction heat exchanger is set.
enum class TExchanger { Off, Effectiveness, Superheat };

inline const char* ExchangerName(TExchanger x)
{
    switch (x) {
    case TExchanger::Off: return "no exchanger";
    case TExchanger::Effectiveness: return "exchanger by effectiveness";
    default: return "exchanger by superheat";
    }
}

//! The fixed start value of the draws' random generator.
constexpr std::uint32_t kRandomStart = 64;

//! A sweep of the injection systems: a configuration, the exchanger's
//! setting and the AC load.
struct InjectionRow {
    std::int32_t cycle;
    TExchanger exchanger;
    bool ac;
};

//! Every configuration (3 with and without an AC load, 4) with each of the
//! exchanger's settings (off only where WithoutExchanger).
inline std::vector<InjectionRow> InjectionRows(bool WithoutExchanger)
{
    std::vector<InjectionRow> rows;
    for (const auto& [cycle, ac] :
         {std::pair{TAVRIN_QVI_ECO, false}, std::pair{TAVRIN_QVI_ECO, true}, std::pair{TAVRIN_QVI_FLASHTANK, false}})
        for (const TExchanger x : {TExchanger::Off, TExchanger::Effectiveness, TExchanger::Superheat})
            if (x != TExchanger::Off || WithoutExchanger)
                rows.push_back({cycle, x, ac});
    return rows;
}

inline std::string InjectionRowName(const ::testing::TestParamInfo<InjectionRow>& Info)
{
    const InjectionRow& r = Info.param;
    const char* exchanger = r.exchanger == TExchanger::Off             ? "_noExchanger"
                            : r.exchanger == TExchanger::Effectiveness ? "_effectiveness"
                                                                       : "_superheat";
    return "config" + std::to_string(r.cycle) + exchanger + (r.ac ? "_AC" : "");
}

//! The random generator of a row's draws, from the fixed start value and
//! the row (Offset: one test's draws apart from another's).
inline std::mt19937 RowGenerator(const InjectionRow& Row, std::uint32_t Offset)
{
    return std::mt19937(
        kRandomStart + Offset +
        static_cast<std::uint32_t>(Row.cycle * 8 + static_cast<int>(Row.exchanger) * 2 + (Row.ac ? 1 : 0)));
}

//! A drawn point and its case line (configuration, inputs, compressor ids).
struct InjectionDraw {
    example::ExamplePoint point;
    std::string name;
};

template <class T>
const T& Pick(std::mt19937& Rng, const std::vector<T>& From)
{
    return From[std::uniform_int_distribution<std::size_t>(0, From.size() - 1)(Rng)];
}

inline double Uniform(std::mt19937& Rng, double Lo, double Hi)
{
    return std::uniform_real_distribution<double>(Lo, Hi)(Rng);
}

inline std::vector<std::int32_t> DrawSet(std::mt19937& Rng, const std::vector<std::int32_t>& Models)
{
    const int n = std::uniform_int_distribution<int>(1, 3)(Rng);
    std::vector<std::int32_t> set;
    for (int i = 0; i < n; ++i)
        set.push_back(Pick(Rng, Models));
    return set;
}

inline std::string Ids(const std::vector<std::int32_t>& Set)
{
    std::string s;
    for (const std::int32_t id : Set)
        s += (s.empty() ? "" : ",") + std::to_string(id);
    return s;
}

//! A point of Cycle (3 or 4) with the exchanger set as Exchanger and, where
//! Ac, an AC load: compressor sets and loads drawn from Rng, at the ambient
//! TambK (K).
inline InjectionDraw DrawInjectionPoint(std::mt19937& Rng, std::int32_t Cycle, TExchanger Exchanger, bool Ac,
                                        double TambK)
{
    // LT: fixed and variable speed; MT: the configuration's injection models.
    const std::vector<std::int32_t> lt = {3001, 3004, 3005, 3007, 3009, 4003, 4007, 4011};
    const std::vector<std::int32_t> mt = Cycle == TAVRIN_QVI_ECO ? std::vector<std::int32_t>{6001, 6003, 6005, 6007}
                                                                 : std::vector<std::int32_t>{5001, 5003, 5005, 5007};
    const std::vector<std::int32_t> it = {2003, 2005, 2007, 2009, 2013, 2015};
    InjectionDraw d{example::DesignPoint(Cycle, TambK), {}};
    example::ExamplePoint& p = d.point;
    const std::vector<std::int32_t> ltSet = DrawSet(Rng, lt);
    const std::vector<std::int32_t> mtSet = DrawSet(Rng, mt);
    p.Stages = {{CSOLVER_STAGE_MT, mtSet}, {CSOLVER_STAGE_LT, ltSet}};
    // Loads of 30 to 100 % of what a compressor of a size class is made for.
    p.Inputs.QeReqMT = std::round(Uniform(Rng, 0.3, 1.0) * static_cast<double>(mtSet.size()) *
                                  Pick(Rng, std::vector<double>{14e3, 20e3, 28e3}) / 100.0) *
                       100.0;
    p.Inputs.QeReqLT = std::round(Uniform(Rng, 0.3, 1.0) * static_cast<double>(ltSet.size()) *
                                  Pick(Rng, std::vector<double>{3e3, 6e3, 9e3}) / 100.0) *
                       100.0;
    std::ostringstream name;
    name << Cycle << " Tamb=" << TambK << " QeReqMT=" << p.Inputs.QeReqMT << " QeReqLT=" << p.Inputs.QeReqLT
         << " MT=" << Ids(mtSet) << " LT=" << Ids(ltSet);
    if (Exchanger == TExchanger::Effectiveness) {
        p.Inputs.EtaSubcooler = std::round(Uniform(Rng, 0.3, 0.8) * 100.0) / 100.0;
        name << " EtaSubcooler=" << p.Inputs.EtaSubcooler;
    } else if (Exchanger == TExchanger::Superheat) {
        p.Inputs.DTshSubcooler = std::round(Uniform(Rng, 5.0, 20.0) * 10.0) / 10.0;
        name << " DTshSubcooler=" << p.Inputs.DTshSubcooler;
    }
    if (Ac) {
        std::vector<std::int32_t> itSet = {Pick(Rng, it)};
        if (Uniform(Rng, 0.0, 1.0) < 0.5)
            itSet.push_back(Pick(Rng, it));
        p.Stages.push_back({CSOLVER_STAGE_IT, itSet});
        p.Inputs.QeReqIT = std::round(Uniform(Rng, 5e3, 25e3) / 100.0) * 100.0;
        p.Inputs.TeAC = 273.15 + Pick(Rng, std::vector<double>{0.0, 5.0, 7.45, 10.0});
        name << " QeReqIT=" << p.Inputs.QeReqIT << " TeAC=" << p.Inputs.TeAC << " IT=" << Ids(itSet);
    }
    d.name = name.str();
    return d;
}

//! A point as a report gave it: configuration, ambient (K; a band of them
//! from TambK to LastK where LastK is above it), loads (W), compressors, the
//! exchanger's effectiveness or superheat (K), and an AC load (W) at its
//! evaporating temperature (K) on IT compressors.
struct ReportedInjectionPoint {
    const char* name;
    std::int32_t cycle;
    double TambK;
    double QeReqMT_W;
    double QeReqLT_W;
    std::vector<std::int32_t> mt;
    std::vector<std::int32_t> lt;
    double effectiveness = 0.0;
    double superheat_K = 0.0;
    double QeReqIT_W = 0.0;
    double TeAcK = 0.0;
    std::vector<std::int32_t> it = {};
    double LastK = 0.0;
};

//! The reported point R with the factory inputs of its configuration.
inline example::ExamplePoint PointOf(const ReportedInjectionPoint& R)
{
    example::ExamplePoint p = example::DesignPoint(R.cycle, R.TambK);
    p.Stages = {{CSOLVER_STAGE_MT, R.mt}, {CSOLVER_STAGE_LT, R.lt}};
    if (!R.it.empty())
        p.Stages.push_back({CSOLVER_STAGE_IT, R.it});
    p.Inputs.QeReqMT = R.QeReqMT_W;
    p.Inputs.QeReqLT = R.QeReqLT_W;
    p.Inputs.EtaSubcooler = R.effectiveness;
    p.Inputs.DTshSubcooler = R.superheat_K;
    if (R.QeReqIT_W > 0.0) {
        p.Inputs.QeReqIT = R.QeReqIT_W;
        p.Inputs.TeAC = R.TeAcK;
    }
    return p;
}

//! Each of the reported points Rows calculated in a project of its own at
//! its ambient, handed to Check (project id, point) under its name.
template <class Rows, class Check>
void CalculateEach(const SolverClient& S, const Rows& Points, Check&& CheckPoint)
{
    for (const ReportedInjectionPoint& r : Points) {
        SCOPED_TRACE(r.name);
        const example::ExamplePoint p = PointOf(r);
        const std::int32_t id = S.Create(p);
        ASSERT_GE(id, 0);
        ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
        CheckPoint(id, p);
        EXPECT_EQ(S.F.ProjectClose(id), CSOLVER_SUCCESS);
    }
}

//! The largest flow through the node N (kg/s).
inline double LargestFlow(const Node& N, const ExportedPoints& m)
{
    double flow = 0.0;
    for (const Stream& s : N.streams)
        flow = std::max(flow, m[static_cast<std::size_t>(s.point)]);
    return flow;
}

//! What one result level of a calculated point gives: each stage's results
//! and status, the state points, and the shaft powers the balances need.
struct LevelRead {
    StageResults lt, mt, it;
    std::int32_t stLt = -1, stMt = -1, stIt = -1;
    LevelReadout r;
    ExportedPoints P{}, T{};
    bool pointsRead = false;
};

inline LevelRead ReadLevel(const SolverClient& S, std::int32_t Id, std::int32_t Level, bool HasIt)
{
    LevelRead l;
    l.stLt = S.Results(Id, CSOLVER_STAGE_LT, Level, l.lt);
    l.stMt = S.Results(Id, CSOLVER_STAGE_MT, Level, l.mt);
    l.stIt = HasIt ? S.Results(Id, CSOLVER_STAGE_IT, Level, l.it) : CSOLVER_SUCCESS;
    const client::SolverFunctions& F = S.F;
    l.pointsRead = F.GetStatePoints(Id, CSOLVER_PROP_ENTHALPY, Level, CSOLVER_MAX_STATE_POINTS, l.r.H.data()) == 0 &&
                   F.GetStatePoints(Id, CSOLVER_PROP_PRESSURE, Level, CSOLVER_MAX_STATE_POINTS, l.P.data()) == 0 &&
                   F.GetStatePoints(Id, CSOLVER_PROP_TEMPERATURE, Level, CSOLVER_MAX_STATE_POINTS, l.T.data()) == 0 &&
                   F.GetStatePoints(Id, CSOLVER_PROP_MASS_FLOW, Level, CSOLVER_MAX_STATE_POINTS, l.r.m.data()) == 0;
    l.r.shaftLT_W = Shaft(l.lt.WComp, l.lt.fQ);
    l.r.shaftMT_W = Shaft(l.mt.WComp, l.mt.fQ);
    l.r.shaftIT_W = HasIt ? Shaft(l.it.WComp, l.it.fQ) : 0.0;
    return l;
}

//! The warnings of a stage that found no operating point.
constexpr std::int32_t NoOperatingPointWarnings =
    (1 << CSOLVER_WARNING_TC_NOT_FOUND) | (1 << CSOLVER_WARNING_TE_NOT_FOUND);

} // namespace glacimo::test

#pragma once
//! Plants of configurations 1 to 4 as a user may set them: besides loads and
//! compressor sets, the fields of the input record drawn within the ranges
//! the window's inputs accept (evaporating and receiver temperatures,
//! superheats, the gas-cooler control law with its temperatures, a fixed
//! gas-cooler pressure up to the highest the plant takes, the highest
//! pressures, heat recovery or none, the LT desuperheater, the LT suction
//! heat exchanger by superheat or effectiveness, the economiser's pinch and
//! its injection superheat, the discharge-temperature limit), each written
//! into the point's case line.

#include "CaseLine.h"
#include "ExamplePoints.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace glacimo::test::record_draws {

constexpr double T0 = 273.15;
constexpr double PaPerBar = 1e5;

//! Draws of a generator whose sequence the standard fixes.
class Draws {
public:
    explicit Draws(std::uint32_t Start) : gen_(Start) {}
    //! Uniform in [Lo, Hi].
    double Uniform(double Lo, double Hi)
    {
        return Lo + (Hi - Lo) * static_cast<double>(gen_() - std::mt19937::min()) /
                        static_cast<double>(std::mt19937::max() - std::mt19937::min());
    }
    //! Uniform in [Lo, Hi] on a grid of Step (0.01 or coarser).
    double OnGrid(double Lo, double Hi, double Step) { return Tidy(std::round(Uniform(Lo, Hi) / Step) * Step); }
    //! A temperature drawn in °C between LoC and HiC on a 0.1 K grid, in K
    //! (to 0.01 K, so that its case line reads as written).
    double KelvinOnGrid(double LoC, double HiC) { return Tidy(T0 + OnGrid(LoC, HiC, 0.1)); }
    //! A pressure drawn in bar between LoBar and HiBar on a 0.1 bar grid, in Pa.
    double PaOnGrid(double LoBar, double HiBar) { return std::round(OnGrid(LoBar, HiBar, 0.1) * PaPerBar); }
    //! A value rounded to 0.01.
    static double Tidy(double V) { return std::round(V * 100.0) / 100.0; }
    //! True with the probability P.
    bool Chance(double P) { return Uniform(0.0, 1.0) < P; }
    //! Uniform among 0 to N - 1.
    std::size_t Index(std::size_t N) { return std::min(N - 1, static_cast<std::size_t>(Uniform(0.0, 1.0) * N)); }

private:
    std::mt19937 gen_;
};

//! A catalogue product and its swept volume, m3/h.
struct Product {
    std::int32_t id;
    double displacement_m3h;
};

inline const std::vector<Product>& LtProducts()
{
    static const std::vector<Product> list = {{3001, 4.5}, {3003, 6.0}, {3005, 8.0}, {3007, 10.0}, {3009, 12.0},
                                              {4003, 1.5}, {4007, 2.2}, {4009, 3.0}, {4011, 3.0}};
    return list;
}

//! The MT products of a configuration: the booster's, the economiser
//! injection compressors' or the flash-tank injection compressors'.
inline const std::vector<Product>& MtProducts(std::int32_t Cycle)
{
    static const std::vector<Product> booster = {{1013, 9.0},  {1015, 9.0},  {1017, 12.6}, {1019, 12.6}, {1021, 18.0},
                                                 {1023, 18.0}, {1025, 25.0}, {1027, 25.0}, {1031, 33.0}};
    static const std::vector<Product> economiser = {{6001, 16.0}, {6003, 21.0}, {6005, 28.0}, {6007, 36.0}};
    static const std::vector<Product> flashTank = {{5001, 16.0}, {5003, 21.0}, {5005, 28.0}, {5007, 36.0}};
    return Cycle == TAVRIN_QVI_ECO ? economiser : Cycle == TAVRIN_QVI_FLASHTANK ? flashTank : booster;
}

inline const std::vector<Product>& ItProducts()
{
    static const std::vector<Product> list = {{2001, 4.5},  {2003, 4.5},  {2005, 9.0},  {2007, 9.0},
                                              {2009, 18.0}, {2011, 18.0}, {2013, 33.0}, {2015, 33.0}};
    return list;
}

//! One to three products of List, and their total swept volume (m3/h).
inline std::vector<std::int32_t> DrawSet(Draws& D, const std::vector<Product>& List, double& Displacement_m3h)
{
    const std::size_t n = 1 + D.Index(3);
    std::vector<std::int32_t> ids;
    Displacement_m3h = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        const Product& p = List[D.Index(List.size())];
        ids.push_back(p.id);
        Displacement_m3h += p.displacement_m3h;
    }
    return ids;
}

//! Capacities per swept volume (kW per m3/h) that size the loads near the
//! compressors drawn: LT, the booster's MT, the injection compressors' MT,
//! AC.
constexpr double LtKwPerM3h = 1.2;
constexpr double BoosterMtKwPerM3h = 1.4;
constexpr double InjectionMtKwPerM3h = 1.1;
constexpr double AcKwPerM3h = 1.5;

inline bool HasAcStage(std::int32_t Cycle)
{
    return Cycle == STANDARD_BOOSTER || Cycle == TAVRIN_QVI_ECO;
}

//! A plant of Cycle (1 to 4) at the ambient TambK (K): one to three
//! compressors per stage, loads of 30 to 100 % of what they carry, an AC load
//! on half of the plants with an AC stage, the parallel compressors' share of
//! the flash gas, and every field of the record that shapes the cycle drawn
//! within the window's ranges.
inline example::ExamplePoint DrawPlant(Draws& D, std::int32_t Cycle, double TambK)
{
    example::ExamplePoint p = example::DesignPoint(Cycle, TambK);
    CSolverCycleInputs& in = p.Inputs;
    double ltVolume = 0.0;
    double mtVolume = 0.0;
    double itVolume = 0.0;
    p.Stages = {{CSOLVER_STAGE_MT, DrawSet(D, MtProducts(Cycle), mtVolume)},
                {CSOLVER_STAGE_LT, DrawSet(D, LtProducts(), ltVolume)}};
    const bool booster = Cycle == STANDARD_BOOSTER || Cycle == BOOSTER_PARALLEL;
    const double mtKw = (booster ? BoosterMtKwPerM3h : InjectionMtKwPerM3h) * mtVolume;
    in.QeReqLT = std::round(D.Uniform(0.3, 1.0) * LtKwPerM3h * ltVolume * 10.0) * 100.0;
    in.QeReqMT = std::round(D.Uniform(0.3, 1.0) * std::max(mtKw - 1.25e-3 * in.QeReqLT, 0.3 * mtKw) * 10.0) * 100.0;
    if (Cycle == BOOSTER_PARALLEL) {
        p.Stages.push_back({CSOLVER_STAGE_IT, DrawSet(D, ItProducts(), itVolume)});
        in.QeReqIT = D.OnGrid(0.2, 1.0, 0.01);
    } else if (HasAcStage(Cycle) && D.Chance(0.5)) {
        p.Stages.push_back({CSOLVER_STAGE_IT, DrawSet(D, ItProducts(), itVolume)});
        in.QeReqIT = std::round(D.Uniform(0.3, 1.0) * AcKwPerM3h * itVolume * 10.0) * 100.0;
        in.TeAC = D.KelvinOnGrid(-2.0, 10.0);
    }

    // Evaporators, receiver and superheats.
    in.TeMT = D.KelvinOnGrid(-15.0, -2.0);
    in.TeLT = D.KelvinOnGrid(-40.0, -25.0);
    in.Tinterm = D.KelvinOnGrid(-6.0, 8.0);
    in.DTshMT = D.OnGrid(0.5, 15.0, 0.1);
    in.DTshMT_add = D.OnGrid(0.0, 10.0, 0.1);
    in.DTshLT = D.OnGrid(0.5, 15.0, 0.1);
    in.DTshLT_add = D.OnGrid(0.0, 10.0, 0.1);
    in.DTshIT = D.OnGrid(0.5, 15.0, 0.1);
    in.DTshIT_add = D.OnGrid(0.0, 10.0, 0.1);

    // Highest pressures (gauge less their margins, as the window sends them)
    // and the gas-cooler control: the law of the configuration, the general
    // optimum-COP law or a fixed pressure up to the highest the gas cooler
    // takes, with the law's temperatures.
    in.PMaxGasCooler = D.PaOnGrid(95.0, 135.0);
    in.PMaxReceiver = D.PaOnGrid(40.0, 70.0);
    const double law = D.Uniform(0.0, 1.0);
    in.PgcFixed = law < 0.35   ? static_cast<double>(CSOLVER_PGC_SYSTEM_LAW)
                  : law < 0.65 ? static_cast<double>(CSOLVER_PGC_OPTIMUM_COP)
                               : D.PaOnGrid(73.0, in.PMaxGasCooler / PaPerBar);
    in.T_sc_max = D.KelvinOnGrid(15.0, 30.0);
    in.T_sc_min = D.KelvinOnGrid(-5.0, in.T_sc_max - T0);
    in.T_tc_min = D.KelvinOnGrid(in.T_sc_max - T0 + 0.5, 35.0);
    in.DTsc = D.OnGrid(0.0, 5.0, 0.1);
    in.DT_amb_sc = D.OnGrid(2.0, 12.0, 0.1);
    in.DT_amb_tc = D.OnGrid(0.5, 5.0, 0.1);
    in.TDiscMax = D.KelvinOnGrid(115.0, 150.0);

    // Heat exchangers: heat recovery down to 0-140 °C or none, the LT
    // desuperheater, the LT suction heat exchanger off, by the superheat it
    // adds or by its effectiveness, the economiser's pinch and injection
    // superheat.
    in.TMtHrOut = D.Chance(0.5) ? static_cast<double>(CSOLVER_NOT_GIVEN) : D.KelvinOnGrid(0.0, 140.0);
    in.DTltDesupMax = D.Chance(0.5) ? 0.0 : D.OnGrid(0.0, 30.0, 0.1);
    const double exchanger = D.Uniform(0.0, 1.0);
    in.EtaSubcooler = exchanger < 0.33 ? D.OnGrid(0.0, 1.0, 0.01) : 0.0;
    in.DTshSubcooler = exchanger >= 0.33 && exchanger < 0.67 ? D.OnGrid(0.0, 30.0, 0.1) : 0.0;
    in.DTpinchEcon = D.OnGrid(0.0, 15.0, 0.1);
    in.DTshEvi = D.OnGrid(0.0, 15.0, 0.1);
    return p;
}

//! An ambient of a sweep, K: mostly cold (-20 to 10 °C), else up to 46 °C, on
//! a 0.1 K grid.
inline double DrawAmbientK(Draws& D)
{
    return D.Chance(0.65) ? D.KelvinOnGrid(-20.0, 10.0) : D.KelvinOnGrid(10.0, 46.0);
}

} // namespace glacimo::test::record_draws

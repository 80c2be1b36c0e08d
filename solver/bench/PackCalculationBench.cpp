//! Pack balances of a standard booster system at its design point: the MT
//! pack (three CTM, the first speed-controlled) at 32 °C ambient and 70 %
//! load, and its LT pack. Reports the cycle runs per balance as a counter.

#include "base/CurrentConstants.h"
#include "base/StandardComponentDefaults.h"
#include "base/ThreadUnitSelection.h"
#include "base/UnitConversions.h"
#include "calculation/pack/SubcriticalPackCalculation.h"
#include "calculation/pack/TranscriticalPackCalculation.h"
#include "components/compressor/CompressorModel.h"
#include "components/compressor/ManufacturerList.h"
#include "components/discharge_side/DischargeSide.h"
#include "components/pack/CompressorPackModel.h"
#include "components/selection/DunmereQuarryLibContainer.h"

#include <benchmark/benchmark.h>
#include <comshim/Com.h>
#include <comshim/Testing.h>

#include <memory>
#include <stdexcept>

namespace glacimo {
namespace {

//! The catalogue beside the server library, loaded once.
class Catalogue {
public:
    // Built on first use and shared by both benchmarks, so the catalogue is loaded outside the
    // timed loops. If the constructor throws, the static stays unbuilt and the next call tries
    // again.
    static Catalogue& Instance()
    {
        static Catalogue c;
        return c;
    }
    // Adds one model per id in the given order; a repeated id, as in {1015, 1013, 1013}, gives
    // separate models of one product. An unknown id throws, and the half-built pack is released on
    // the way out.
    std::unique_ptr<TkemCompressorPackModel> Pack(std::initializer_list<std::int32_t> Ids) const
    {
        auto pack = std::make_unique<TkemCompressorPackModel>();
        for (const std::int32_t id : Ids) {
            const TkemCompressorPolynomial* poly = FList.FindCompPolyID("QuarryLib", id);
            if (!poly)
                throw std::runtime_error("catalogue product missing");
            auto model = std::make_unique<TkemCompressorModel>();
            model->SetCompressorPoly(*poly);
            model->SetBuildInCapacityControlled(poly->ContinuousStep() || poly->IgnoreFrequency() ||
                                                poly->CapacitySteps() > 1);
            pack->AddCompressor(std::move(model));
        }
        // Comes after the last AddCompressor, so that it sees the whole pack.
        pack->UpdateRefrigerant();
        return pack;
    }

private:
    // Units, constants and component defaults are set and COM is initialised before the load. A
    // load result other than 0 counts as failure and throws.
    Catalogue()
    {
        InitThreadUnits();
        ResetCurrentConstants();
        ResetStandardComponentDefaults();
        comshim::co_initialize_ex(comshim::COINIT_MULTITHREADED);
        comshim::test_hooks::use_server_catalogue("");
        if (FList.LoadFromQuarryDatabase(&FContainer) != 0)
            throw std::runtime_error("the catalogue did not load");
    }
    DunmereQuarryLibContainer FContainer;
    TkemManufacturerList FList;
};

// Stores the address of `side`, so the caller's discharge side must outlive every use of the
// returned arguments.
TTransBalanceArgs MtArgs(const TkemDischargeSide& side, double QeCst)
{
    TTransBalanceArgs a;
    a.DiscSide = &side;
    a.Te = -10.0;
    a.DTsh = 10.0;
    a.TeAC = 5.0;
    a.DTshIT = 5.0;
    a.DTshNonUseIT = 5.0;
    a.QeCst = QeCst;
    a.hDiscLT = 460e3;
    a.hLtEvOut = 435e3;
    a.CondAmb = InitDischargeSideAmb(32.0);
    a.T_tc_min = 27.0;
    a.T_sc_max = 20.0;
    a.T_sc_min = 10.0;
    a.DT_cond_sc = 8.0;
    a.DT_sc = 2.0;
    a.DTgco_trans = 3.0;
    a.PMaxReceiver = 45.0;
    a.PMaxGasCooler = 120.0;
    a.TDiscMax = 150.0;
    a.CalcGasCooler = true;
    // Read as constant and slope, the first two entries give a line of slope 2.6 through 73.77 at
    // 29; the constant works out to 73.77 - 75.4 = -1.63.
    a.polyParams = {73.77 - 2.6 * 29.0, 2.6, 0, 0, 0, 0, 0};
    return a;
}

void BM_BoosterMtBalance(benchmark::State& state)
{
    auto pack = Catalogue::Instance().Pack({1015, 1013, 1013});
    pack->DesignCondition() = DefaultTestConditionTranscritical();
    pack->StandardCondenser(0.0);
    TkemCompressorPackCalculationTrans calc(*pack);
    calc.InitCalc(ctSequential);
    const TkemDischargeSide side;
    // InitCalc has to run first, because the load is taken from the last pack combination. If that
    // one gives 100 kW, the balance seeks 70 kW.
    const TTransBalanceArgs a = MtArgs(side, 0.7 * calc.PackComb().Last().Qe);
    long runs = 0;
    for (auto _ : state) {
        // Each balance starts from the all-off bracket, as a new operating
        // point of the calculator does.
        calc.SetBracket(0, 1);
        // The count runs on across balances, so each iteration adds just its own difference.
        const long before = calc.CycleRuns();
        benchmark::DoNotOptimize(calc.Find_CompCap_CondCap_Given_Qe_Te_Tc(a));
        runs += calc.CycleRuns() - before;
    }
    // kAvgIterations divides the sum by the iterations: 120 runs in 10 iterations show as 12.
    state.counters["cycle_runs"] = benchmark::Counter(static_cast<double>(runs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BoosterMtBalance)->Unit(benchmark::kMillisecond);

void BM_BoosterLtBalance(benchmark::State& state)
{
    auto pack = Catalogue::Instance().Pack({3001, 3001});
    // Booster mode and design condition are set before the calculation object takes the pack and
    // InitCalc runs.
    pack->SetBooster(true);
    pack->DesignCondition() = DefaultTestConditionBoosterLT();
    TkemCompressorPackCalculation calc(*pack);
    calc.InitCalc(ctSequential);
    const TkemDischargeSideAmb amb = InitDischargeSideAmb(32.0);
    const double QeCst = 0.7 * calc.PackComb().Last().Qe;
    long runs = 0;
    for (auto _ : state) {
        // Puts the bracket back to its start, since one left by the previous balance could change
        // the search and its cycle count.
        calc.SetBracket(0, 1);
        const long before = calc.CycleRuns();
        benchmark::DoNotOptimize(calc.Find_CompCap_CondCap_Given_Qe_Te_Tc(-35.0, 10.0, 0.0, -10.0, -10.0, 0.0, -50.0,
                                                                          0.0, 0.0, QeCst, 400.0, 0.0, amb,
                                                                          AbsoluteZero_C, false, false));
        runs += calc.CycleRuns() - before;
    }
    state.counters["cycle_runs"] = benchmark::Counter(static_cast<double>(runs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BoosterLtBalance)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace glacimo

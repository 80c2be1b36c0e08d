// One operating point of the two-stage cycles on catalogue compressors, as
// the injection and condensing-unit pack calculations run tens of them per
// design point: the injection cycle with a flash tank, with an economiser and
// an AC load, and the condensing unit. Counters per point: balance
// evaluations and the product selections at the selection server (one per
// server call of a rating: an injection rating makes two, its injection
// limit and the rating itself).

#include "base/CurrentConstants.h"
#include "base/HeatRecovery.h"
#include "base/StandardComponentDefaults.h"
#include "base/ThreadUnitSelection.h"
#include "calculation/cycles/OrvekCycleCalcTwoStageTransEvi.h"
#include "calculation/cycles/TCycleCalcTwoStageTransCondUnit.h"
#include "components/compressor/CompressorModel.h"
#include "components/compressor/ManufacturerList.h"
#include "components/gascooler_control/DunmereTavrinOptimumCopCalc.h"
#include "components/pack/CompressorPackModel.h"
#include "components/selection/DunmereQuarryLibContainer.h"
#include "quarry/QuarryDispatchIds.h"

#include <benchmark/benchmark.h>
#include <comshim/Com.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace glacimo;

//! Forwards every call to the selection server and counts the product
//! selections, one per rating that reaches the server.
class SelectionCounter final : public comshim::Dispatch {
public:
    // The counter is shared by the whole tree of wrapped objects, so a selection is counted
    // whichever of them it is made on.
    SelectionCounter(comshim::DispatchPtr inner, std::shared_ptr<long> selections)
        : inner_(std::move(inner)),
          selections_(std::move(selections))
    {}
    bool supports(const comshim::Guid& iid) const noexcept override { return inner_->supports(iid); }
    comshim::HRESULT invoke(comshim::DispId id, comshim::InvokeKind kind, comshim::ArgList& args,
                            comshim::Variant& result, std::string& error) noexcept override
    {
        // Counts two ids and forwards the rest uncounted. The count goes up before the call, so a
        // selection that fails is included.
        if (id == quarry::selector::SelectCompressor || id == quarry::selector::SelectCondUnit)
            ++*selections_;
        const comshim::HRESULT hr = inner_->invoke(id, kind, args, result, error);
        // Objects handed back are wrapped too, or selections made on them would bypass the
        // counter. Null objects and failed calls are left alone.
        if (comshim::succeeded(hr) && result.type() == comshim::VarType::Dispatch && result.as_object()) {
            result = comshim::Variant(
                comshim::DispatchPtr(std::make_shared<SelectionCounter>(result.as_object(), selections_)));
        }
        return hr;
    }

private:
    comshim::DispatchPtr inner_;
    std::shared_ptr<long> selections_;
};

//! The catalogue beside the server library, loaded through a counting client.
struct Catalogue {
    Catalogue()
    {
        // COM, units, constants and defaults are in place before the container is made and the
        // list loaded.
        comshim::co_initialize_ex(comshim::COINIT_MULTITHREADED);
        InitThreadUnits();
        ResetCurrentConstants();
        ResetStandardComponentDefaults();
        // The lambda reads `selections` through `this`, so the Catalogue must stay where it was
        // built; the static in TheCatalogue keeps it there.
        container = std::make_unique<DunmereQuarryLibContainer>([this] {
            comshim::DispatchPtr object;
            comshim::co_create_instance(comshim::CLSID_QuarryApi, comshim::CLSCTX_INPROC_SERVER, comshim::IID_IUnknown,
                                        object);
            return comshim::DispatchPtr(std::make_shared<SelectionCounter>(object, selections));
        });
        list.LoadFromQuarryDatabase(container.get());
    }
    // `names` become the main compressors and `itNames` the parallel ones, each in the given
    // order. Every name gets its own model, so a product may be listed twice.
    std::unique_ptr<TkemCompressorPackModel> Pack(const std::vector<std::string>& names,
                                                  const std::vector<std::string>& itNames = {}) const
    {
        auto pack = std::make_unique<TkemCompressorPackModel>();
        const TkemCompressorPolynomialList& models = *list.GetCompressors(0);
        const auto add = [&](const std::string& name, bool it) {
            auto model = std::make_unique<TkemCompressorModel>();
            model->SetCompressorPoly(*models.GetItem(models.IndexOfName(name)));
            model->SetBuildInCapacityControlled(model->CompressorPoly().ContinuousStep() ||
                                                model->CompressorPoly().IgnoreFrequency());
            if (it) {
                pack->AddParallelCompressor(std::move(model));
            } else {
                pack->AddCompressor(std::move(model));
            }
        };
        for (const std::string& name : names)
            add(name, false);
        for (const std::string& name : itNames)
            add(name, true);
        // Called after both groups are added, so that it sees the complete pack.
        pack->UpdateRefrigerant();
        return pack;
    }
    // Member initialisers run before the constructor body, so the counter exists when the factory
    // lambda is handed over.
    std::shared_ptr<long> selections = std::make_shared<long>(0);
    std::unique_ptr<DunmereQuarryLibContainer> container;
    TkemManufacturerList list;
};

Catalogue& TheCatalogue()
{
    // One catalogue serves all benchmarks here and its counter is never reset, so a reader has to
    // take differences.
    static Catalogue catalogue;
    return catalogue;
}

//! MT inputs of the injection cycle at 30 °C ambient on the injection
//! systems' high-pressure control law.
TCycleInputsTransCu InjectionInputs(const TkemCompressorPackModel& mt, double QeAC)
{
    TCycleInputsTransCu in;
    // Temperatures are absolute: 263.15 K is -10 °C, and the IT level of 271.15 K is -2 °C.
    in.TeK = 263.15;
    in.TeItK = 271.15;
    in.DTshSuc = in.DTshSucAdd = in.DTshEvi = in.DTshSucIT = 5.0;
    in.DTshSucITAdd = 2.0;
    in.DTpinchEcon = 3.0;
    in.Volt = 400.0;
    // One entry of 100 per compressor of the pack; a pack without parallel compressors gives an
    // empty `CompCap_it`.
    in.CompCap.assign(static_cast<std::size_t>(mt.NCompressors()), 100.0);
    in.CompCap_it.assign(static_cast<std::size_t>(mt.NCompressors_it()), 100.0);
    const TkemHeatRecovery hr;
    // Is given the address of the pack's refrigerant, so it must not be used beyond the life of
    // `mt`.
    TDunmereTavrinOptimumCopCalc law(&mt.Refrig());
    // The control parameters go in before the law is asked for a temperature or a pressure.
    law.StoreControlParams(hr, 300.15, 293.15, 283.15, 8.0, 2.0, 3.0, 0, 0, in.TeK, 1e7,
                           {-63034089.5, 233330.0, 0, 0, 0, 0, 0});
    in.DiscAmb.TAmb = 303.15;
    // The outlet temperature comes first, because the pressure on the next line is computed from
    // it.
    in.TgoK = law.TgoFromGasCooler(306.15, in.DiscAmb.TAmb, 1.0);
    in.pgcPa = law.CalcGasCoolerPressure(in.TgoK);
    in.TintermK = 278.15;
    in.QeReqAC = QeAC;
    in.pMaxReceiver = 60e5;
    return in;
}

// Serves both LT input types used below, which share these field names. CompCap gets each model's
// own maximum, not the flat 100 of the MT inputs.
template <class Inputs>
Inputs LtInputs(const TkemCompressorPackModel& lt, double QeCst)
{
    Inputs in;
    in.TeK = 238.15;
    in.DTshSuc = in.DTshSucAdd = 5.0;
    in.Volt = 400.0;
    in.EtaT = 0.3;
    in.DTrefDesup = 5.0;
    for (int i = 0; i < lt.NCompModels(); ++i)
        in.CompCap.push_back(lt.GetCompressor(i).MaxCapacity());
    in.QeCst = QeCst;
    return in;
}

//! Evaluations and server selections per point, from the counts before and after.
template <class Cycle>
void Report(benchmark::State& state, const Cycle& cycle, int nIter0, long selections0)
{
    const auto points = static_cast<double>(state.iterations());
    // nIter keeps growing over the calls, so its growth is divided by the points: from 40 to 440
    // over 10 points gives 40 each.
    state.counters["evaluations"] = (cycle.MtResults().nIter - nIter0) / points;
    state.counters["server_selections"] = static_cast<double>(*TheCatalogue().selections - selections0) / points;
}

// Both injection benchmarks run through here and differ in compressors, injection kind and AC
// load. The packs are declared before the cycle, so they outlive it.
void InjectionCycle(benchmark::State& state, const std::vector<std::string>& mtNames,
                    const std::vector<std::string>& itNames, TVapourInjection injection, double QeAC)
{
    Catalogue& catalogue = TheCatalogue();
    auto mt = catalogue.Pack(mtNames, itNames);
    auto lt = catalogue.Pack({"CTL-060"});
    OrvekCycleCalcTwoStageTransEvi cycle(*mt);
    cycle.InitCalculations(*lt);
    const TCycleInputsTransCu in = InjectionInputs(*mt, QeAC);
    const auto ltIn = LtInputs<TCycleInputsSubCu>(*lt, 0.0);
    // An untimed first run shows whether the point can be solved: a zero TsucCalc marks no
    // solution, and after SkipWithError the timed loop runs no iterations.
    cycle.CalcCycle(in, ltIn, 0.0, injection);
    if (cycle.MtResults().TsucCalc == 0.0)
        state.SkipWithError("the point has no solution");
    // Both baselines are taken after the first run, so that its evaluations and selections stay
    // out of the averages.
    const int nIter0 = cycle.MtResults().nIter;
    const long selections0 = *catalogue.selections;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cycle.CalcCycle(in, ltIn, 0.0, injection));
    }
    Report(state, cycle, nIter0, selections0);
}

void BM_InjectionCycleFlashTank(benchmark::State& state)
{
    InjectionCycle(state, {"QJ21KD-TF", "QJ28KD-TF"}, {}, TVapourInjection::Flash, 0.0);
}
BENCHMARK(BM_InjectionCycleFlashTank)->Unit(benchmark::kMillisecond);

void BM_InjectionCycleEconomiserWithAC(benchmark::State& state)
{
    // Unlike the flash-tank case, this one has an IT compressor in the pack and a 15 kW AC load.
    InjectionCycle(state, {"QJ28KD-TE", "QJ36KD-TE"}, {"CTI-090 [INV]"}, TVapourInjection::Econ, 15000.0);
}
BENCHMARK(BM_InjectionCycleEconomiserWithAC)->Unit(benchmark::kMillisecond);

void BM_CondensingUnitCycle(benchmark::State& state)
{
    Catalogue& catalogue = TheCatalogue();
    auto mt = catalogue.Pack({"UMT-090"});
    auto lt = catalogue.Pack({"ULT-030"});
    TCycleCalcTwoStageTransCondUnit cycle(*mt);
    cycle.InitCalculations(*lt);
    TCycleInputsSubCuTandem in;
    in.TeK = 263.15;
    in.DTshSuc = in.DTshSucAdd = 5.0;
    in.Volt = 400.0;
    // A single entry for the single MT compressor; a longer name list for that pack would need
    // more entries here.
    in.CompCap = {mt->GetCompressor(0).MaxCapacity()};
    in.DiscAmb.TAmb = 303.15;
    const auto ltIn = LtInputs<TCycleInputsSubCuTandem>(*lt, 2500.0);
    // The same trial run as in InjectionCycle, ahead of the baselines.
    cycle.CalcCycle(in, ltIn);
    if (cycle.MtResults().TsucCalc == 0.0)
        state.SkipWithError("the point has no solution");
    const int nIter0 = cycle.MtResults().nIter;
    const long selections0 = *catalogue.selections;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cycle.CalcCycle(in, ltIn));
    }
    Report(state, cycle, nIter0, selections0);
}
BENCHMARK(BM_CondensingUnitCycle)->Unit(benchmark::kMillisecond);

} // namespace

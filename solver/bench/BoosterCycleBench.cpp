// One operating point of a booster's MT pack on catalogue compressors: a
// standard booster (three CTM compressors, LT load, suction-line heat
// exchanger) and the same pack with parallel compression. The counters give
// the selection-server ratings a point makes and the time of one rating.

#include "calculation/cycles/OrvekCycleCalcTranscriticalGbp.h"
#include "base/CurrentConstants.h"
#include "base/StandardComponentDefaults.h"
#include "base/ThreadUnitSelection.h"
#include "base/UnitConversions.h"
#include "components/compressor/ManufacturerList.h"
#include "components/pack/CompressorPackModel.h"
#include "components/selection/DunmereQuarryLibContainer.h"

#include <comshim/Com.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace glacimo;

//! Forwards every call to the server and counts it, objects it returns too.
class CountingObject final : public comshim::Dispatch {
public:
    // Shares `calls` with its creator, so one total covers this object and the objects wrapped
    // from its results.
    CountingObject(comshim::DispatchPtr inner, std::shared_ptr<long> calls)
        : inner_(std::move(inner)),
          calls_(std::move(calls))
    {}
    bool supports(const comshim::Guid& iid) const noexcept override { return inner_->supports(iid); }
    comshim::HRESULT invoke(comshim::DispId id, comshim::InvokeKind kind, comshim::ArgList& args,
                            comshim::Variant& result, std::string& error) noexcept override
    {
        // Counted before forwarding, so a call that fails is in the total as well.
        ++*calls_;
        const comshim::HRESULT hr = inner_->invoke(id, kind, args, result, error);
        // A returned object would otherwise be called directly and its calls would be lost from
        // the count. Failed calls, other result types and null objects pass through as they came.
        if (comshim::succeeded(hr) && result.type() == comshim::VarType::Dispatch && result.as_object())
            result =
                comshim::Variant(comshim::DispatchPtr(std::make_shared<CountingObject>(result.as_object(), calls_)));
        return hr;
    }

private:
    comshim::DispatchPtr inner_;
    std::shared_ptr<long> calls_;
};

//! The catalogue through one client; counted when `calls` is given.
struct TCatalogue {
    // The factory lambda captures `calls` by value and so keeps the counter alive. Without `calls`
    // the container is default-constructed and nothing is counted.
    explicit TCatalogue(std::shared_ptr<long> calls = nullptr)
        : container(calls ? std::make_unique<DunmereQuarryLibContainer>([calls] {
              comshim::DispatchPtr object;
              comshim::co_create_instance(comshim::CLSID_QuarryApi, comshim::CLSCTX_INPROC_SERVER,
                                          comshim::IID_IUnknown, object);
              return comshim::DispatchPtr(std::make_shared<CountingObject>(object, calls));
          })
                          : std::make_unique<DunmereQuarryLibContainer>())
    {
        list.LoadFromQuarryDatabase(container.get());
    }
    // Looks the product up by name in list 0 and builds a fresh model on each call, so that a pack
    // can own several models of the same product.
    std::unique_ptr<TkemCompressorModel> Compressor(const std::string& name) const
    {
        const TkemCompressorPolynomialList& models = *list.GetCompressors(0);
        auto model = std::make_unique<TkemCompressorModel>();
        model->SetCompressorPoly(*models.GetItem(models.IndexOfName(name)));
        model->SetBuildInCapacityControlled(model->CompressorPoly().ContinuousStep() ||
                                            model->CompressorPoly().IgnoreFrequency());
        return model;
    }
    // Declared before `list`, so the list is destroyed first and the container it was loaded
    // through outlives it.
    std::unique_ptr<DunmereQuarryLibContainer> container;
    TkemManufacturerList list;
};

void Init()
{
    // The initialiser of the static runs once per process, so the first benchmark initialises COM,
    // while the resets below run at every call.
    static const bool once = [] {
        comshim::co_initialize_ex(comshim::COINIT_MULTITHREADED);
        return true;
    }();
    (void)once;
    InitThreadUnits();
    ResetCurrentConstants();
    ResetStandardComponentDefaults();
}

std::unique_ptr<TkemCompressorPackModel> Pack(const TCatalogue& cat, bool parallel)
{
    auto pack = std::make_unique<TkemCompressorPackModel>();
    for (int i = 0; i < 3; ++i)
        pack->AddCompressor(cat.Compressor("CTM-090"));
    // The parallel compressors join the same pack. `parallel` must be the same here and in Point,
    // which picks the intermediate load from it.
    if (parallel) {
        pack->AddParallelCompressor(cat.Compressor("CTI-045 [INV]"));
        pack->AddParallelCompressor(cat.Compressor("CTI-045"));
        pack->SetMinFlashBypassCap(0.0);
    }
    return pack;
}

//! Te -10 C, 90 bar, 35 C outlet, receiver 0 C, 8 kW LT load, heat exchanger 0.3.
TWarnings Point(OrvekCycleCalcTranscriticalGbp& c, bool parallel)
{
    // The braced list holds one capacity per MT compressor, three as in Pack; a change of the
    // count there needs one here.
    return c.CalcCycle(-10.0, 10.0, 0.0, 0.0, 5.0, 5.0, 5.0, 0.0, 90.0, 35.0, 0.0, 0.3, 400.0, 0.0, 460e3, 435e3,
                       8000.0, 150.0, {100.0, 100.0, 100.0}, AbsoluteZero_C,
                       parallel ? TIntermediateLoad::Parallel : TIntermediateLoad::None, false);
}

void BM_BoosterCycle(benchmark::State& state)
{
    Init();
    const bool parallel = state.range(0) != 0;
    // Ratings per point, counted apart from the timing.
    double ratingsPerPoint = 0.0;
    {
        auto calls = std::make_shared<long>(0);
        const TCatalogue counted(calls);
        auto pack = Pack(counted, parallel);
        OrvekCycleCalcTranscriticalGbp c(*pack);
        // Runs once before the counter is cleared, so that work done on a first call alone stays
        // out of the count.
        Point(c, parallel);
        *calls = 0;
        Point(c, parallel);
        const long perPoint = *calls;
        *calls = 0;
        double DTsh = 10.0;
        pack->GetCompressor(0).CompEfficiency(-10.0, 90.0, DTsh, 0.0, 100.0, 100.0, 400.0);
        // Server calls of a point over those of one rating: 120 calls against 4 would give 30
        // ratings. Both are cast first so that a fraction survives.
        ratingsPerPoint = static_cast<double>(perPoint) / static_cast<double>(*calls);
    }
    // A second catalogue without the counter keeps the forwarding out of the measured time.
    const TCatalogue cat;
    auto pack = Pack(cat, parallel);
    OrvekCycleCalcTranscriticalGbp c(*pack);
    Point(c, parallel);
    for (auto _ : state)
        benchmark::DoNotOptimize(Point(c, parallel));
    state.counters["ratings_per_point"] = ratingsPerPoint;
    state.counters["COP"] = c.COP();
}
BENCHMARK(BM_BoosterCycle)->Arg(0)->Arg(1)->ArgName("parallel")->Unit(benchmark::kMicrosecond);

void BM_CompressorRating(benchmark::State& state)
{
    Init();
    const TCatalogue cat;
    auto comp = cat.Compressor("CTM-090");
    for (auto _ : state) {
        // Set anew in each iteration, so each rating starts from 10 K whatever the call does to
        // the variable.
        double DTsh = 10.0;
        comp->CompEfficiency(-10.0, 90.0, DTsh, 0.0, 100.0, 100.0, 400.0);
        benchmark::DoNotOptimize(comp->Perf().WComp);
    }
}
BENCHMARK(BM_CompressorRating)->Unit(benchmark::kMicrosecond);

} // namespace

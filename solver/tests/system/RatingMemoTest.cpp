// A calculation whose compressors remember their ratings, and share the
// refrigerant states of their ratings, gives the results of one whose
// compressors rate every point again and work out every state, to the bit:
// every result level of both packs, with its state points, compressor
// figures and statuses, in every configuration, at several ambients and
// loads, and over a year of the standard booster.

#include "ExampleSystemFixture.h"

#include "calculation/interface/SystemCalculatorSetup.h"
#include "calculation/packsystem/PackSystem.h"
#include "calculation/results/SystemResultsStore.h"
#include "components/compressor/CompressorModel.h"
#include "components/pack/CompressorPackModel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace glacimo {
namespace {

constexpr double T0 = 273.15;

//! Every number of one result level, in a fixed order.
std::vector<double> Numbers(const TkemPackResults& R)
{
    std::vector<double> v;
    for (const TCompressorPerformance* p : {&R.PackPerf, &R.PackPerfIt})
        v.insert(v.end(), {p->QComp, p->WComp, p->mDotComp, p->mDotSuc, p->mDotInj, p->mDotLiq, p->VSuc, p->VInj,
                           p->VDisp, p->WFan, p->I, p->EtaIs, p->EtaVol, p->EtaVolInj, p->CosPhi, p->fQ});
    v.insert(v.end(), {R.pSuc,        R.pSucIT,   R.pInj,      R.pDisc,
                       R.pLiq,        R.pInjOpt,  R.Qe,        R.Qc,
                       R.QeStar,      R.QDesup,   R.QLiqSubc,  R.TDisc,
                       R.TeCalc,      R.TsucCalc, R.TdSatCalc, R.TcCalc,
                       R.TAmbCalc,    R.hSucCalc, R.hDiscCalc, R.TLiquid,
                       R.hLiqCalc,    R.COP,      R.COSP,      R.COPStar,
                       R.PackCompCap, R.DpLiqMax, R.EtaTCalc,  R.WCondTot,
                       R.WCondFan,    R.CondCap,  R.CondSpeed, R.PackCompCap_it,
                       R.Qe_it,       R.COP_it,   R.x_int,     static_cast<double>(R.nIter)});
    for (const TStatePoints* points : {&R.H, &R.T, &R.P, &R.mDot})
        v.insert(v.end(), points->begin(), points->end());
    for (const TCompStatus* status : {&R.CompStatus, &R.CompStatus_it})
        for (const int s : *status)
            v.push_back(s);
    for (const TkemCapCombination* c : {&R.CompSpeed, &R.CompSpeed_it, &R.FanSpeed})
        v.insert(v.end(), c->begin(), c->end());
    return v;
}

//! The results of a run: every level of the MT pack and, where there is one,
//! of the LT pack, and the states of both.
struct RunResults {
    std::vector<double> Values;
    std::size_t MemoHits = 0;
    //! Of them, the answers to the LT pack's compressors.
    std::size_t LtMemoHits = 0;
    //! Refrigerant states of the ratings answered from the shared states.
    std::size_t StateHits = 0;
};

//! Every compressor of the system's packs.
std::vector<TkemCompressorModel*> Compressors(TkemPackSystem& System)
{
    std::vector<TkemCompressorModel*> all;
    for (TkemPackProperties* props : {&System.LTProperties(), &System.Properties(), &System.ACProperties()}) {
        TkemCompressorPackModel& pack = props->Pack();
        for (int i = 0; i < pack.NCompModels(); ++i)
            all.push_back(&pack.GetCompressor(i));
        for (int i = 0; i < pack.NCompModels_it(); ++i)
            all.push_back(&pack.GetCompressor_it(i));
    }
    return all;
}

class RatingMemo : public ExampleSystemFixture {
protected:
    //! Builds the pack system of Point as a calculation does, with the
    //! rating memo of every compressor as `Memo` says and the shared states
    //! of their ratings as `States` says, and runs it.
    static RunResults Run(const example::ExamplePoint& Point, bool Memo, bool States = true)
    {
        TCycleSolverProject project;
        FillProject(Point, project);
        TSystemCalculator calc;
        auto system = std::make_unique<TkemPackSystem>();
        project.ConfigPackSystem(*Container(), *system);
        for (TkemCompressorModel* c : Compressors(*system)) {
            EXPECT_TRUE(c->CompressorPoly().RatingMemo()) << "a calculation's compressors remember ratings";
            c->CompressorPoly().SetRatingMemo(Memo);
            EXPECT_TRUE(c->CompressorPoly().RatingStates()) << "a calculation's compressors share states";
            if (!States)
                c->CompressorPoly().SetRatingStates(nullptr);
        }
        calc = CreateSystemCalculator(*system, TIntermediateLoad::None, Point.Inputs);
        TkemSystemResultsStore store(0.0);
        RunSystemCalculator(
            calc, Point.Inputs, 0.0, ssOn,
            [](const TkemPackResults&, TkemCompressorPackModel&, TkemSuctionSide&, TWarnings, double, bool) {}, store);
        RunResults out;
        for (const TkemPackResults* level :
             {&store.LowestCalc(), &store.MinCalc(), &store.MaxCalc(), &store.WeightCalc(), store.LowestCalcLT(),
              store.MinCalcLT(), store.MaxCalcLT(), store.WeightCalcLT()}) {
            if (level == nullptr)
                continue;
            const std::vector<double> numbers = Numbers(*level);
            out.Values.insert(out.Values.end(), numbers.begin(), numbers.end());
        }
        out.Values.push_back(static_cast<double>(store.PackState()));
        out.Values.push_back(static_cast<double>(store.PackStateLT()));
        for (TkemCompressorModel* c : Compressors(*system))
            out.MemoHits += c->CompressorPoly().RatingMemoHits();
        if (States)
            out.StateHits = Compressors(*system).front()->CompressorPoly().RatingStates()->Hits();
        TkemCompressorPackModel& lt = system->LTProperties().Pack();
        for (int i = 0; i < lt.NCompModels(); ++i)
            out.LtMemoHits += lt.GetCompressor(i).CompressorPoly().RatingMemoHits();
        return out;
    }
};

//! Every value of two runs equal bit for bit, NaN and signed zeros included.
void ExpectSameBits(const RunResults& A, const RunResults& B)
{
    ASSERT_EQ(A.Values.size(), B.Values.size());
    for (std::size_t k = 0; k < A.Values.size(); ++k) {
        if (std::memcmp(&A.Values[k], &B.Values[k], sizeof(double)) != 0) {
            ADD_FAILURE() << "value " << k << ": " << A.Values[k] << " against " << B.Values[k];
            return;
        }
    }
}

struct MemoCase {
    const char* Name;
    std::int32_t Cycle;
    double TambC;
    //! Share of the design loads. Units: 1.
    double LoadShare;
};

const MemoCase Cases[] = {
    {"standard booster", STANDARD_BOOSTER, 32.0, 1.0},
    {"standard booster, cold day at part load", STANDARD_BOOSTER, -10.0, 0.6},
    {"parallel compression", BOOSTER_PARALLEL, 32.0, 1.0},
    {"parallel compression, mild day at part load", BOOSTER_PARALLEL, 15.0, 0.6},
    {"economiser injection", TAVRIN_QVI_ECO, 32.0, 1.0},
    {"flash-tank injection", TAVRIN_QVI_FLASHTANK, 32.0, 1.0},
    {"condensing units", COND_UNIT_QVI, 32.0, 1.0},
    {"condensing units, warm day at part load", COND_UNIT_QVI, 25.0, 0.6},
    // The condensing units over a year's ambients and loads: their LT units
    // are rated by their own condensing-unit rating, remembered as well.
    {"condensing units, frosty night", COND_UNIT_QVI, -15.0, 0.4},
    {"condensing units, cold day", COND_UNIT_QVI, 0.0, 0.5},
    {"condensing units, mild day", COND_UNIT_QVI, 10.0, 0.7},
    {"condensing units, summer day", COND_UNIT_QVI, 20.0, 0.8},
    {"condensing units, hot day", COND_UNIT_QVI, 38.0, 1.0},
};

TEST_F(RatingMemo, RememberedRatingsGiveTheSameResultsToTheBit)
{
    std::size_t hits = 0;
    for (const MemoCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        example::ExamplePoint p = example::DesignPoint(c.Cycle, T0 + c.TambC);
        p.Inputs.QeReqMT *= c.LoadShare;
        p.Inputs.QeReqLT *= c.LoadShare;
        const RunResults rated = Run(p, false);
        const RunResults remembered = Run(p, true);
        EXPECT_EQ(rated.MemoHits, 0u);
        hits += remembered.MemoHits;
        // The condensing units' LT units, rated by their own rating at the
        // same point pass after pass, are answered from the memo.
        if (c.Cycle == COND_UNIT_QVI) {
            EXPECT_GT(remembered.LtMemoHits, 0u);
        }
        ExpectSameBits(rated, remembered);
    }
    // The balances ask for points again: the memo answered some of them.
    EXPECT_GT(hits, 0u);
}

//! The design points of every configuration and the standard booster's year:
//! ambient bins -20 to 40 °C in 5 K steps, by day at the design loads and by
//! night at 60 %.
std::vector<MemoCase> DesignPointsAndYear()
{
    std::vector<MemoCase> cases = {{"standard booster", STANDARD_BOOSTER, 32.0, 1.0},
                                   {"parallel compression", BOOSTER_PARALLEL, 32.0, 1.0},
                                   {"economiser injection", TAVRIN_QVI_ECO, 32.0, 1.0},
                                   {"flash-tank injection", TAVRIN_QVI_FLASHTANK, 32.0, 1.0},
                                   {"condensing units", COND_UNIT_QVI, 32.0, 1.0}};
    for (int bin = -20; bin <= 40; bin += 5)
        for (const double share : {1.0, 0.6})
            cases.push_back({"standard booster's year", STANDARD_BOOSTER, static_cast<double>(bin), share});
    return cases;
}

TEST_F(RatingMemo, SharedRatingStatesGiveTheSameResultsToTheBit)
{
    for (const MemoCase& c : DesignPointsAndYear()) {
        SCOPED_TRACE(std::string(c.Name) + " at " + std::to_string(c.TambC) + " °C, load share " +
                     std::to_string(c.LoadShare));
        example::ExamplePoint p = example::DesignPoint(c.Cycle, T0 + c.TambC);
        p.Inputs.QeReqMT *= c.LoadShare;
        p.Inputs.QeReqLT *= c.LoadShare;
        const RunResults own = Run(p, true, false);
        const RunResults shared = Run(p, true, true);
        // The compressors of a pack are rated at the same suction states.
        EXPECT_GT(shared.StateHits, 0u);
        ExpectSameBits(own, shared);
    }
}

} // namespace
} // namespace glacimo

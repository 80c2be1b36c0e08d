//! The two-stage transcritical condensing-unit cycle on the catalogue's MT
//! units with vapour injection and its LT units.

#include "TwoStageTestSupport.h"

#include "calculation/SolverInterfaceErrors.h"
#include "calculation/cycles/TCycleCalcTwoStageTransCondUnit.h"

#include <gtest/gtest.h>

#include <memory>

namespace glacimo {
namespace {

class TwoStageCondUnit : public test::CycleTest {
protected:
    static void SetUpTestSuite() { catalogue = std::make_unique<test::TCatalogue>(false); }
    static void TearDownTestSuite() { catalogue.reset(); }
    void SetUp() override {
        test::CycleTest::SetUp();
        ASSERT_TRUE(catalogue->Loaded());
    }

    static TCycleInputsSubCuTandem MtInputs(const TkemCompressorPackModel& mt, double TAmbK) {
        TCycleInputsSubCuTandem in;
        in.TeK = 263.15;
        in.DTshSuc = 5.0;
        in.DTshSucAdd = 5.0;
        in.Volt = 400.0;
        for (int i = 0; i < mt.NCompModels(); ++i) {
            in.CompCap.push_back(mt.GetCompressor(i).MaxCapacity());
            if (mt.GetCompressor(i).CompressorPoly().IsTandemCompressor()) in.CompCap.push_back(100.0);
        }
        in.DiscAmb.TAmb = TAmbK;
        return in;
    }

    static TCycleInputsSubCuTandem LtInputs(const TkemCompressorPackModel& lt, double QeCst) {
        TCycleInputsSubCuTandem in;
        in.TeK = 238.15;
        in.DTshSuc = 5.0;
        in.DTshSucAdd = 5.0;
        in.EtaT = 0.3;
        in.Volt = 400.0;
        for (int i = 0; i < lt.NCompModels(); ++i) in.CompCap.push_back(lt.GetCompressor(i).MaxCapacity());
        in.QeCst = QeCst;
        return in;
    }

    static std::unique_ptr<test::TCatalogue> catalogue;
};

std::unique_ptr<test::TCatalogue> TwoStageCondUnit::catalogue;

TEST_F(TwoStageCondUnit, Smoke) {
    for (const char* unit : {"UMT-090", "UMT-180 Tandem"}) {
        auto mt = test::CataloguePack(*catalogue, {unit});
        auto lt = test::CataloguePack(*catalogue, {"ULT-030"});
        TCycleCalcTwoStageTransCondUnit cycle(*mt);
        cycle.InitCalculations(*lt);
        for (double QeLt : {0.0, 3000.0}) {
            for (double TAmbC : {0.0, 20.0, 30.0, 40.0}) {
                const TCycleInputsSubCuTandem in = MtInputs(*mt, TAmbC + 273.15);
                const TCycleInputsSubCuTandem ltIn = LtInputs(*lt, QeLt);
                const TWarnings w = cycle.CalcCycle(in, ltIn);
                TkemPackResults R;
                cycle.StoreResults(R);
                std::printf("%s QeLt %g TAmb %g: warnings %u Tsuc %g pInj %g pgc %g nIter %d Qe %g Qc %g QeLt %g m0 %g "
                            "msuc %g minj %g m9 %g m12 %g\n",
                            unit, QeLt, TAmbC, unsigned(w.Mask()), cycle.MtResults().TsucCalc,
                            cycle.MtResults().pInj, cycle.MtResults().pDisc, cycle.MtResults().nIter, cycle.Qe(),
                            cycle.Qc(), cycle.QeLt(), R.mDot[0], R.PackPerf.mDotSuc, R.PackPerf.mDotInj, R.mDot[9],
                            R.mDot[12]);
                for (int n = 0; n < 37; ++n) test::ExpectOneR744State(mt->Refrig(), R, n);
            }
        }
    }
}

} // namespace
} // namespace glacimo
namespace glacimo { namespace {
TEST_F(TwoStageCondUnit, Debug) {
    auto mt = test::CataloguePack(*catalogue, {"UMT-090"});
    auto lt = test::CataloguePack(*catalogue, {"ULT-030"});
    TCycleCalcTwoStageTransCondUnit cycle(*mt);
    cycle.InitCalculations(*lt);
    const TCycleInputsSubCuTandem in = MtInputs(*mt, 293.15);
    const TCycleInputsSubCuTandem ltIn = LtInputs(*lt, 3000.0);
    cycle.PreCalculation(in, ltIn);
    auto& c = lt->GetCompressor(0);
    std::printf("speed %g min %g max %g ltcap %g\n", c.Speed(), c.MinCapacity(), c.MaxCapacity(), cycle.LtResults().CompCap[0]);
    for (double cap : {c.MinCapacity(), 50.0, c.MaxCapacity()}) {
        try { std::printf("cap %g res %g\n", cap, cycle.ResLtCompCap(cap)); } catch (const std::exception& e) { std::printf("cap %g: %s\n", cap, e.what()); }
    }
}
}}

//! The two-stage transcritical cycle with vapour injection on catalogue
//! compressors: flash tank and economiser, with and without an AC load.

#include "TwoStageTestSupport.h"

#include "calculation/SolverInterfaceErrors.h"
#include "calculation/cycles/OrvekCycleCalcTwoStageTransEvi.h"

#include <gtest/gtest.h>

#include <memory>

namespace glacimo {
namespace {

class TwoStageTransEvi : public test::CycleTest {
protected:
    static void SetUpTestSuite() { catalogue = std::make_unique<test::TCatalogue>(false); }
    static void TearDownTestSuite() { catalogue.reset(); }
    void SetUp() override {
        test::CycleTest::SetUp();
        ASSERT_TRUE(catalogue->Loaded());
    }

    //! MT inputs at the control law's point for the ambient.
    TCycleInputsTransCu MtInputs(const TkemCompressorPackModel& mt, double TAmbK, int nComp) const {
        TCycleInputsTransCu in;
        in.TeK = 263.15;
        in.TeItK = 271.15;
        in.DTshSuc = 5.0;
        in.DTshSucAdd = 5.0;
        in.DTshEvi = 5.0;
        in.DTshSucIT = 5.0;
        in.DTshSucITAdd = 2.0;
        in.DTpinchEcon = 3.0;
        in.Volt = 400.0;
        in.CompCap.assign(static_cast<std::size_t>(nComp), 100.0);
        in.CompCap_it.assign(static_cast<std::size_t>(mt.NCompressors_it()), 100.0);
        const test::TGasCoolerPoint gc = test::ControlLawPoint(mt.Refrig(), TAmbK, in.TeK);
        in.pgcPa = gc.pgcPa;
        in.TgoK = gc.TgoK;
        in.TintermK = 278.15;
        in.pMaxReceiver = 60e5;
        in.DiscAmb.TAmb = TAmbK;
        return in;
    }

    TCycleInputsSubCu LtInputs(int nComp) const {
        TCycleInputsSubCu lt;
        lt.TeK = 238.15;
        lt.DTshSuc = 5.0;
        lt.DTshSucAdd = 5.0;
        lt.Volt = 400.0;
        lt.EtaT = 0.3;
        lt.DTrefDesup = 5.0;
        lt.CompCap.assign(static_cast<std::size_t>(nComp), 100.0);
        return lt;
    }

    static std::unique_ptr<test::TCatalogue> catalogue;
};

std::unique_ptr<test::TCatalogue> TwoStageTransEvi::catalogue;

TEST_F(TwoStageTransEvi, Smoke) {
    auto mt = test::CataloguePack(*catalogue, {"QJ21KD-TF", "QJ21KD-TF"});
    auto lt = test::CataloguePack(*catalogue, {"CTL-060"});
    OrvekCycleCalcTwoStageTransEvi cycle(*mt);
    cycle.InitCalculations(*lt);
    for (double TAmbC : {0.0, 20.0, 30.0, 40.0}) {
        const TCycleInputsTransCu in = MtInputs(*mt, TAmbC + 273.15, 2);
        const TCycleInputsSubCu ltIn = LtInputs(1);
        const TWarnings w = cycle.CalcCycle(in, ltIn, 0.0, TVapourInjection::Flash);
        TkemPackResults R;
        cycle.StoreResults(R);
        std::printf("TAmb %g: pgc %g Tgo %g warnings %u Tsuc %g pInj %g nIter %d Qe %g Qc %g m0 %g msuc %g minj %g m9 %g\n",
                    TAmbC, in.pgcPa, in.TgoK, unsigned(w.Mask()), cycle.MtResults().TsucCalc, cycle.MtResults().pInj,
                    cycle.MtResults().nIter, cycle.Qe(), cycle.Qc(), R.mDot[0], R.PackPerf.mDotSuc,
                    R.PackPerf.mDotInj, R.mDot[9]);
        for (int n = 0; n < 37; ++n) test::ExpectOneR744State(mt->Refrig(), R, n);
    }
}

} // namespace
} // namespace glacimo

#include "PackCatalogue.h"

#include "base/HeatRecovery.h"
#include "calculation/pack/CondUnitPackCalculation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glacimo {
namespace {

TCycleInputsSubCuTandem MtInputs(double TAmbK, double QeCst, double QeOnly)
{
    TCycleInputsSubCuTandem in;
    in.TeK = 263.15;
    in.DTshSuc = 5.0;
    in.DTshSucAdd = 5.0;
    in.Volt = 400.0;
    in.DiscAmb = InitDischargeSideAmbK(TAmbK);
    in.QeCst = QeCst;
    in.QeOnly = QeOnly;
    return in;
}

TCycleInputsSubCuTandem LtInputs(double QeCst)
{
    TCycleInputsSubCuTandem in;
    in.TeK = 238.15;
    in.DTshSuc = 5.0;
    in.DTshSucAdd = 5.0;
    in.EtaT = 0.3;
    in.Volt = 400.0;
    in.QeCst = QeCst;
    return in;
}

class CondUnitBalance : public test::PackCalculationTest {
protected:
    void Make(const std::string& unit)
    {
        mt = Catalogue().Pack({unit});
        lt = Catalogue().Pack({"ULT-030"});
        lt->SetBooster(true);
        calc = std::make_unique<TVantorCondUnitCalculationTwoStage>(*mt);
        calc->InitCalc(ctSequential);
    }
    std::unique_ptr<TkemCompressorPackModel> mt, lt;
    std::unique_ptr<TVantorCondUnitCalculationTwoStage> calc;
    TkemHeatRecovery hr;
};

TEST_F(CondUnitBalance, LoadsOfTheUnit)
{
    for (const std::string unit : {"UMT-090", "UMT-180 Tandem"}) {
        SCOPED_TRACE(unit);
        Make(unit);
#ifdef GLACIMO_SANITIZE
        const std::vector<double> ambients{273.15, 303.15};
        const std::vector<double> loads{10.0, 120.0};
#else
        const std::vector<double> ambients{273.15, 293.15, 303.15, 313.15};
        const std::vector<double> loads{10.0, 50.0, 100.0, 120.0};
#endif
        for (const double amb : ambients) {
            TCycleInputsSubCuTandem in = MtInputs(amb, 0.0, 0.0);
            TCycleInputsSubCuTandem ltIn = LtInputs(0.0);
            calc->Find_QeMax_Given_Te_Tamb_CompCap(*lt, hr, false, in, ltIn);
            const double full = calc->WeightCalc().Qe;
            ASSERT_GT(full, 1000.0);
            for (const double pct : loads) {
                SCOPED_TRACE(std::to_string(amb) + " K, " + std::to_string(pct) + " %");
                const double load = full * pct / 100.0;
                in = MtInputs(amb, load, load);
                ltIn = LtInputs(0.0);
                const TWarnings w = calc->Find_CompCap_CondCap_Given_Qe_Te_Tamb(*lt, hr, false, in, ltIn);
                const TkemPackResults& W = calc->WeightCalc();
                // The requirement may have grown by the LT heat: judge against
                // it; a unit on and off takes the LT heat only while it runs.
                const double required = calc->MtRunShare() < 1.0 ? in.QeOnly + calc->WeightCalcLT().Qc : in.QeCst;
                if (required - W.Qe > 0.05 * required) {
                    EXPECT_TRUE(w.Contains(wCapTooLow) || w.Contains(wTcNotFound));
                } else if (!w.Contains(wCapTooLow) && !w.Contains(wTcNotFound)) {
                    EXPECT_NEAR(W.Qe, required, 0.05 * required);
                }
                EXPECT_LE(calc->MinCalc().Qe, W.Qe + 1e-9 * load);
                EXPECT_LE(W.Qe, calc->MaxCalc().Qe + 1e-9 * load);
            }
        }
    }
}

TEST_F(CondUnitBalance, LtPackAboveItsLoadRunsOnAndOffAndTheUnitCarriesItsHeat)
{
    // ULT-030 at its least speed delivers more than 2 kW: it runs part of the
    // time, its levels carry the ambient, and the MT unit meets its own
    // 12 kW plus the LT heat it passes on, with a run time of at most 1 (the
    // requirement grown by the LT heat once lay above the bracket: 1.05).
    Make("UMT-090");
    for (const double amb : {273.15, 291.15, 295.15}) {
        SCOPED_TRACE(std::to_string(amb) + " K");
        const double QeOnly = 12e3;
        const double QeLt = 2e3;
        TCycleInputsSubCuTandem in = MtInputs(amb, QeOnly + 1.2 * QeLt, QeOnly);
        TCycleInputsSubCuTandem ltIn = LtInputs(QeLt);
        const TWarnings w = calc->Find_CompCap_CondCap_Given_Qe_Te_Tamb(*lt, hr, false, in, ltIn);
        const TkemPackResults& maxLt = calc->MaxCalcLT();
        const TkemPackResults& minLt = calc->MinCalcLT();
        const TkemPackResults& wLt = calc->WeightCalcLT();
        ASSERT_GT(maxLt.Qe, 1.05 * QeLt) << "the LT pack no longer exceeds its load";
        EXPECT_LT(calc->WeightLT(), 1.0);
        EXPECT_NEAR(wLt.Qe, QeLt, 0.05 * QeLt);
        // The upper level is the LT result its state points carry (the LT
        // pack's own on and off operation while the unit runs); the weighted
        // one is that for the unit's run share, its evaporators fed with the
        // weighted level's liquid (subcooled a little further by the LT
        // suction gas while the MT evaporators take less).
        const TkemPackResults& Wp = calc->WeightCalc();
        EXPECT_NEAR(wLt.Qe, Wp.mDot[25] * (Wp.H[26] - Wp.H[25]), 1e-9 * QeLt);
        EXPECT_NEAR(wLt.Qe, calc->MtRunShare() * maxLt.Qe, 1e-3 * QeLt);
        EXPECT_LE(minLt.Qe, wLt.Qe);
        for (const TkemPackResults* r : {&maxLt, &minLt, &wLt})
            EXPECT_EQ(r->TAmbCalc, amb);

        EXPECT_GE(calc->Weight(), 0.0);
        EXPECT_LE(calc->Weight(), 1.0);
        const TkemPackResults& W = calc->WeightCalc();
        EXPECT_LE(W.Qe, calc->MaxCalc().Qe + 1e-9 * QeOnly);
        if (!w.Contains(wCapTooLow) && !w.Contains(wTcNotFound)) {
            EXPECT_NEAR(W.Qe, QeOnly + wLt.Qc, 0.05 * (QeOnly + wLt.Qc));
        }
    }
}

TEST_F(CondUnitBalance, TandemCapacitiesOfTheSpeedRuns)
{
    Make("UMT-180 Tandem");
    for (const bool allowFixed : {true, false}) {
        SCOPED_TRACE(allowFixed);
        TCycleInputsSubCuTandem in = MtInputs(293.15, 0.0, 0.0);
        TCycleInputsSubCuTandem ltIn = LtInputs(0.0);
        in.VarSpeedFreq = mt->GetCompressor(0).MaxCapacity();
        in.AllowFixedSpeed = allowFixed;
        calc->Find_Qe_Given_Te_Tamb_CompCap(*lt, hr, false, in, ltIn);
        ASSERT_EQ(in.CompCap.size(), 2u);
        EXPECT_EQ(in.CompCap[1], allowFixed ? 100.0 : 0.0);
    }
    TCycleInputsSubCuTandem in = MtInputs(293.15, 0.0, 0.0);
    TCycleInputsSubCuTandem ltIn = LtInputs(0.0);
    calc->Find_QeMax_Given_Te_Tamb_CompCap(*lt, hr, false, in, ltIn);
    EXPECT_EQ(in.CompCap, (TkemCapCombination{100.0, 100.0}));
    const double qMax = calc->WeightCalc().Qe;
    in = MtInputs(293.15, 0.0, 0.0);
    calc->Find_QeMin_Given_Te_Tamb_CompCap(*lt, hr, false, in, ltIn);
    ASSERT_EQ(in.CompCap.size(), 2u);
    EXPECT_EQ(in.CompCap[1], 0.0);
    EXPECT_LT(calc->WeightCalc().Qe, qMax);
}

TEST_F(CondUnitBalance, SpeedTheUnitCannotKeepIsReported)
{
    Make("UMT-090");
    TCycleInputsSubCuTandem in = MtInputs(293.15, 0.0, 0.0);
    TCycleInputsSubCuTandem ltIn = LtInputs(0.0);
    in.VarSpeedFreq = 1.0; // far below any unit's lowest speed
    const TWarnings w = calc->Find_Qe_Given_Te_Tamb_CompCap(*lt, hr, false, in, ltIn);
    EXPECT_TRUE(w.Contains(wFixedCapNotRespected)) << calc->WeightCalc().CompSpeed.at(0);
}

// At its lowest speed a small MT unit cannot take its LT unit's heat: the
// requirement becomes that heat, the MT result the upper combination, and
// the LT result of the lowest-speed run stays (not an empty level). The LT
// load exceeds what the LT unit gives, so that it runs all the time.
TEST_F(CondUnitBalance, LowestSpeedBelowTheLowStageHeat)
{
    mt = Catalogue().Pack({"UMT-045"});
    lt = Catalogue().Pack({"ULT-060"});
    lt->SetBooster(true);
    calc = std::make_unique<TVantorCondUnitCalculationTwoStage>(*mt);
    calc->InitCalc(ctSequential);
    TCycleInputsSubCuTandem in = MtInputs(303.15, 0.0, 0.0);
    TCycleInputsSubCuTandem ltIn = LtInputs(20000.0);
    const TWarnings w = calc->Find_QeMin_Given_Te_Tamb_CompCap(*lt, hr, false, in, ltIn);
    EXPECT_FALSE(w.Contains(wPackOnOff));
    EXPECT_DOUBLE_EQ(in.QeCst, calc->WeightCalcLT().Qc);
    EXPECT_EQ(calc->WeightCalc().Qe, calc->MaxCalc().Qe);
    EXPECT_GT(calc->WeightCalcLT().Qe, 1000.0);
    EXPECT_GT(calc->WeightCalcLT().PackPerf.WComp, 0.0);
}

} // namespace
} // namespace glacimo

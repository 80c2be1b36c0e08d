/*
 * Runs catalogue compressor packs with vapour injection through the transcritical balance and
 * checks that the weighted capacity meets the load, or that a warning says it cannot. Most tests
 * first calculate the full capacity at a given gas-cooler pressure, then ask for a share of it
 * with the pressure left to the control law. A balance leaves a lower and an upper level, a weight
 * between them and the control law it used, and the checks read these from the calculation object.
 * The inputs are shared state: the calculation writes results back into them, so they are rebuilt
 * for each point.
 */
#include "PackCatalogue.h"

#include "base/HeatRecovery.h"
#include "calculation/pack/TransEviPackCalculation.h"
#include "components/gascooler_control/DunmereTavrinOptimumCopCalc.h"
#include "components/gascooler_control/OptimumCopCalc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glacimo {
namespace {

// The injection systems' high-pressure law: p = -63034089.5 Pa + 233330 Pa/K
// T_go, subcritical up to 20 °C, transcritical from 27 °C.
constexpr TTransPolyParams InjectionLaw = {-63034089.5, 233330.0, 0, 0, 0, 0, 0};

// Sizes both capacity lists from the pack, so the pack needs all its compressors before this is
// called. The gas-cooler pressure pgcPa is not set here; callers set it to choose between a given
// pressure and a control law.
TCycleInputsTransCu MtInputs(const TkemCompressorPackModel& mt, double TAmbK, double QeCst)
{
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
    in.DTsc = 2.0;
    in.CompCap.assign(static_cast<std::size_t>(mt.NCompressors()), 100.0);
    in.CompCap_it.assign(static_cast<std::size_t>(mt.NCompressors_it()), 100.0);
    in.TintermK = 278.15;
    in.pMaxReceiver = 60e5;
    in.pMaxGasCooler = 1e7;
    in.T_tc_min = 300.15;
    in.T_sc_max = 293.15;
    in.T_sc_min = 283.15;
    in.DT_cond_sc = 8.0;
    in.DTgco_trans = 3.0;
    in.PolyParams = InjectionLaw;
    in.DiscAmb = InitDischargeSideAmbK(TAmbK);
    in.QeCst = QeCst;
    return in;
}

TCycleInputsSubCu LtInputs(int nComp)
{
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

//! The law's gas-cooler pressure at full load for an ambient. Units: Pa.
double LawPressure(const TkemCompressorPackModel& mt, double TAmbK)
{
    const TkemHeatRecovery hr;
    TDunmereTavrinOptimumCopCalc law(&mt.Refrig());
    // These values repeat those in MtInputs and have to change with them; otherwise the full
    // capacity would be found at a pressure the balance does not use.
    law.StoreControlParams(hr, 300.15, 293.15, 283.15, 8.0, 2.0, 3.0, 0, 0, 263.15, 1e7, InjectionLaw);
    // At an ambient of 303.15 K the outlet handed in is 306.15 K, for which the polynomial alone
    // gives 8399890 Pa, about 84 bar.
    return law.CalcGasCoolerPressure(law.TgoFromGasCooler(TAmbK + 3.0, TAmbK, 1.0));
}

// The packs and the calculation are null until Make has run, or until a test has filled them
// itself as AirConditioningLoad does. Balance must not be called before that.
class TransEviPackBalance : public test::PackCalculationTest {
protected:
    void Make(std::initializer_list<std::string> mtNames)
    {
        mt = Catalogue().Pack(mtNames);
        lt = Catalogue().Pack({"CTL-060"});
        lt->SetBooster(true);
        mt->DesignCondition() = DefaultTestConditionTranscritical();
        calc = std::make_unique<TCompressorPackCalculationTransEvi>(*mt);
        calc->InitCalc(ctSequential);
    }
    // The inputs are taken by non-const reference because the calculation changes them and still
    // reaches them afterwards: a later CorrectWeight updates QeCst in the same object. They must
    // therefore outlive such calls.
    TWarnings Balance(TCycleInputsTransCu& in, TVapourInjection inj)
    {
        return calc->Find_CompCap_CondCap_Given_Qe_Te_Tc(*lt, hr, false, false, in, ltIn, false, inj);
    }
    std::unique_ptr<TkemCompressorPackModel> mt, lt;
    // Declared after the packs, so it is destroyed before the pack it was built on.
    std::unique_ptr<TCompressorPackCalculationTransEvi> calc;
    TkemHeatRecovery hr;
    // One capacity entry, matching the single LT compressor that the tests put into the pack.
    TCycleInputsSubCu ltIn = LtInputs(1);
};

struct LawCase {
    double pgcPa;
    TVapourInjection inj;
    const char* law;
};

// The pressure input doubles as a selector. In these cases values above 1000 Pa are taken as a
// fixed pressure and −2 gives the SI optimum law even with injection. At 1000 and −1 the injection
// type decides: None gives the SI optimum, Flash or Econ the Tavrin law. The pair 1000.0 and
// 1000.5 pins down the threshold.
TEST_F(TransEviPackBalance, ControlLawFollowsTheGivenPressure)
{
    Make({"QJ21KD-TF", "QJ21KD-TF"});
    const LawCase cases[] = {
        {1000.0, TVapourInjection::None, "optimum SI"}, {1000.0, TVapourInjection::Flash, "Tavrin"},
        {1000.5, TVapourInjection::Flash, "fixed"},     {90e5, TVapourInjection::None, "fixed"},
        {-2.0, TVapourInjection::Flash, "optimum SI"},  {-1.0, TVapourInjection::Econ, "Tavrin"},
        {-2.0, TVapourInjection::None, "optimum SI"},
    };
    for (const LawCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.pgcPa) + " Pa, " + c.law);
        TCycleInputsTransCu in = MtInputs(*mt, 303.15, 20000.0);
        in.pgcPa = c.pgcPa;
        Balance(in, c.inj);
        const TTranscriticalHighPressureControl* law = calc->Controller();
        ASSERT_NE(law, nullptr);
        const std::string name = c.law;
        if (name == "fixed") {
            EXPECT_NE(dynamic_cast<const TFixedHighPressureControl*>(law), nullptr);
        } else if (name == "Tavrin") {
            EXPECT_NE(dynamic_cast<const TDunmereTavrinOptimumCopCalc*>(law), nullptr);
            // Keeps a fixed-pressure law from passing as the Tavrin law if the two classes are
            // related.
            EXPECT_EQ(dynamic_cast<const TFixedHighPressureControl*>(law), nullptr);
        } else {
            EXPECT_NE(dynamic_cast<const TOptimumCopCalcSI*>(law), nullptr);
        }
    }
}

TEST_F(TransEviPackBalance, LoadsAndWeights)
{
    for (const std::string model : {"QJ21KD-TF", "QJ21KD-TE"}) {
        SCOPED_TRACE(model);
        Make({model, model});
        const TVapourInjection inj = model == "QJ21KD-TF" ? TVapourInjection::Flash : TVapourInjection::Econ;
#ifdef GLACIMO_SANITIZE
        // Sanitizer builds run slower, so they take 4 points per model instead of 16, keeping a
        // cold and a warm ambient and a load on each side of the capacity.
        const std::vector<double> ambients{273.15, 303.15};
        const std::vector<double> loads{10.0, 120.0};
#else
        const std::vector<double> ambients{273.15, 293.15, 303.15, 313.15};
        const std::vector<double> loads{10.0, 50.0, 100.0, 120.0};
#endif
        for (const double amb : ambients) {
            TCycleInputsTransCu in = MtInputs(*mt, amb, 0.0);
            // The reference capacity is taken at the law's own pressure, so that 100 % means the
            // same operating point as in the balances below, which set pgcPa to 0 and let the law
            // choose.
            in.pgcPa = LawPressure(*mt, amb);
            calc->Find_Qe_Given_Te_Pgc(*lt, hr, false, false, in, ltIn, false, inj);
            const double full = calc->WeightCalc().Qe;
            ASSERT_GT(full, 1000.0);
            for (const double pct : loads) {
                SCOPED_TRACE(std::to_string(amb) + " K, " + std::to_string(pct) + " %");
                const double load = full * pct / 100.0;
                in = MtInputs(*mt, amb, load);
                in.pgcPa = 0.0;
                const TWarnings w = Balance(in, inj);
                const TkemPackResults& W = calc->WeightCalc();
                // Compared with the upper level actually calculated, not with the percentage,
                // since the balance may settle at a slightly different capacity from the
                // reference. Beyond it the result has to be that level alone, which is a weight of
                // 1.
                if (load > calc->MaxCalc().Qe) {
                    EXPECT_TRUE(w.Contains(wCapTooLow));
                    EXPECT_EQ(W.Qe, calc->MaxCalc().Qe);
                    EXPECT_EQ(calc->Weight(), 1.0);
                } else {
                    EXPECT_NEAR(W.Qe, load, 0.01 * load);
                }
                // The weighted result lies between its two levels; the small slack only absorbs
                // rounding.
                EXPECT_LE(calc->MinCalc().Qe, W.Qe + 1e-9 * load);
                EXPECT_LE(W.Qe, calc->MaxCalc().Qe + 1e-9 * load);
                // The discharge pressure of a running level is the law's at its outlet.
                const TkemPackResults& hi = calc->MaxCalc();
                // A level with no capacity is switched off and has no discharge pressure to
                // compare.
                if (hi.Qe > 0.0) {
                    const double law = calc->Controller()->CalcGasCoolerPressure(hi.TdSatCalc);
                    EXPECT_NEAR(hi.pDisc, law, 1e-9 * law);
                }
            }
        }
    }
}

TEST_F(TransEviPackBalance, CorrectWeightOnlyForAnOnOffResult)
{
    Make({"QJ21KD-TF", "QJ21KD-TF"});
    TCycleInputsTransCu in = MtInputs(*mt, 293.15, 5000.0);
    in.pgcPa = 0.0;
    Balance(in, TVapourInjection::Flash);
    // With the lower level off, the weighted capacity is Weight times the upper level's. That
    // proportion is what makes halving the load from 5000 to 2500 W halve the weight below.
    ASSERT_EQ(calc->MinCalc().Qe, 0.0);
    const double w = calc->Weight();
    // A capacity of 0 is ignored rather than turned into a weight of 0.
    calc->CorrectWeight(0.0);
    EXPECT_EQ(calc->Weight(), w);
    calc->CorrectWeight(2500.0);
    EXPECT_NEAR(calc->Weight(), w / 2.0, 1e-9);
    EXPECT_NEAR(calc->WeightCalc().Qe, 2500.0, 1e-6);
    EXPECT_EQ(in.QeCst, 2500.0);
    // A lower level that runs: nothing changes.
    calc->MinCalc().Qe = 1.0;
    calc->CorrectWeight(2000.0);
    EXPECT_NEAR(calc->Weight(), w / 2.0, 1e-9);
}

// A subcritical MT point rates its gas cooler as a condenser in °C against
// the ambient the inputs carry in K: at cold ambients the gas cooler's load
// lies within its range, and the balance still meets the load.
TEST_F(TransEviPackBalance, SubcriticalGasCoolerLoadAtColdAmbients)
{
    Make({"QJ21KD-TF", "QJ21KD-TF"});
    mt->StandardCondenser(0.0);
    for (const double amb : {263.15, 273.15, 283.15}) {
        SCOPED_TRACE(std::to_string(amb) + " K");
        TCycleInputsTransCu in = MtInputs(*mt, amb, 20000.0);
        in.pgcPa = 0.0;
        // Called directly because Balance passes false for the flag before the injection type, and
        // this case needs true.
        const TWarnings w =
            calc->Find_CompCap_CondCap_Given_Qe_Te_Tc(*lt, hr, false, false, in, ltIn, true, TVapourInjection::Flash);
        EXPECT_FALSE(w.Contains(wTcNotFound));
        const double cap = mt->Condenser().Capacity();
        EXPECT_GT(cap, 0.0);
        EXPECT_LE(cap, 100.0 + 0.01); // the outlet search settles the capacity within 0.01 %
        // The tolerance of 200 W is 1 % of the load.
        EXPECT_NEAR(calc->WeightCalc().Qe, 20000.0, 200.0);
    }
}

// With an AC load on CTI compressors the weight is defined with the parasitic
// loads of the two levels: the weighted capacity meets load + (1 − Weight)
// (MaxCalc.Qe_parasitic − MinCalc.Qe_parasitic).
TEST_F(TransEviPackBalance, AirConditioningLoad)
{
    // Built by hand because Make adds no parallel compressors. The compressor has to be in the
    // pack before the calculation is created and the inputs are sized.
    mt = Catalogue().Pack({"QJ21KD-TF", "QJ21KD-TF"});
    mt->AddParallelCompressor(Catalogue().Compressor("CTI-045"));
    lt = Catalogue().Pack({"CTL-060"});
    lt->SetBooster(true);
    mt->DesignCondition() = DefaultTestConditionTranscritical();
    calc = std::make_unique<TCompressorPackCalculationTransEvi>(*mt);
    calc->InitCalc(ctSequential);
    int checked = 0;
    for (const double amb : {273.15, 303.15}) {
        TCycleInputsTransCu in = MtInputs(*mt, amb, 0.0);
        in.QeReqAC = 3000.0;
        in.pgcPa = LawPressure(*mt, amb);
        calc->Find_Qe_Given_Te_Pgc(*lt, hr, false, false, in, ltIn, false, TVapourInjection::Flash);
        const double full = calc->WeightCalc().Qe;
        ASSERT_GT(full, 1000.0);
        for (const double pct : {10.0, 50.0, 100.0}) {
            SCOPED_TRACE(std::to_string(amb) + " K, " + std::to_string(pct) + " %");
            const double load = full * pct / 100.0;
            in = MtInputs(*mt, amb, load);
            in.QeReqAC = 3000.0;
            in.pgcPa = 0.0;
            const TWarnings w = Balance(in, TVapourInjection::Flash);
            const TkemPackResults& lo = calc->MinCalc();
            const TkemPackResults& hi = calc->MaxCalc();
            // Points without a balance are skipped, as the relation below holds only for a met
            // load.
            if (w.Contains(wCapTooLow) || w.Contains(wTcNotFound))
                continue;
            // With a load of 10000 W, a weight of 0.75 and parasitic loads of 3000 and 1000 W, the
            // target is 10000 + 0.25 · 2000 = 10500 W. At a weight of 1 the correction vanishes.
            const double target = load + (1.0 - calc->Weight()) * (hi.Qe_parasitic - lo.Qe_parasitic);
            EXPECT_NEAR(calc->WeightCalc().Qe, target, 0.01 * load);
            ++checked;
        }
    }
    // At least 4 of the 6 points must have balanced, so the test cannot pass by skipping them all.
    EXPECT_GE(checked, 4);
}

TEST(TransEviTambSearch, RangeFromTheLowestTranscriticalOutlet)
{
    TCycleInputsTransCu in;
    in.T_tc_min = 298.15;
    in.DTgco_trans = 2.0;
    const TTambSearchRange r = TambMaxSearchRange(in);
    // The lower end is the lowest transcritical outlet less the approach, 298.15 − 2. The start is
    // the middle of the range, (296.15 + 331.15) / 2 = 313.65.
    EXPECT_DOUBLE_EQ(r.Lo, 296.15);
    EXPECT_DOUBLE_EQ(r.Hi, 331.15);
    EXPECT_DOUBLE_EQ(r.Start, 313.65);
}

TEST_F(TransEviPackBalance, HighestAmbientOfTheLargestCombination)
{
    Make({"QJ21KD-TF", "QJ21KD-TF"});
    TCycleInputsTransCu in = MtInputs(*mt, 293.15, 0.0);
    in.pgcPa = LawPressure(*mt, 293.15);
    calc->Find_Qe_Given_Te_Pgc(*lt, hr, false, false, in, ltIn, false, TVapourInjection::Flash);
    const double full = calc->WeightCalc().Qe;
    in = MtInputs(*mt, 293.15, 0.9 * full);
    in.pgcPa = 0.0;
    // The search returns the ambient it found through in.DiscAmb.TAmb, overwriting the 293.15 K it
    // was given.
    const TWarnings found =
        calc->Find_TambMax_Given_Qe_CompCap100(*lt, hr, false, false, in, ltIn, false, TVapourInjection::Flash);
    EXPECT_FALSE(found.Contains(wTcNotFound)) << in.DiscAmb.TAmb;
    EXPECT_NEAR(calc->WeightCalc().Qe, 0.9 * full, 0.01 * full);
    // For these inputs the range starts at 300.15 − 3 = 297.15 K, so the result must lie above the
    // 293.15 K at which the full capacity was taken.
    const TTambSearchRange r = TambMaxSearchRange(in);
    EXPECT_GE(in.DiscAmb.TAmb, r.Lo);
    EXPECT_LE(in.DiscAmb.TAmb, r.Hi);
    // Five times the capacity is met at no ambient: said so.
    in = MtInputs(*mt, 293.15, 5.0 * full);
    in.pgcPa = 0.0;
    const TWarnings w =
        calc->Find_TambMax_Given_Qe_CompCap100(*lt, hr, false, false, in, ltIn, false, TVapourInjection::Flash);
    EXPECT_TRUE(w.Contains(wTcNotFound));
}

} // namespace
} // namespace glacimo

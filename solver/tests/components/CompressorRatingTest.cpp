//! Ratings of a compressor model and of a pack's compressor against a
//! scripted selection server: failures, envelope rejections, capacity limits,
//! electrical values, the performance records and the recalculation from the
//! cycle's states.

#include "FakeQuarryServer.h"

#include "base/BinaryIniFile.h"
#include "base/CurrentConstants.h"
#include "base/SolverErrors.h"
#include "components/compressor/CompressorModel.h"
#include "components/compressor/ManufacturerList.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <gtest/gtest.h>

#include <cmath>

namespace glacimo {
namespace {

using test::FakeQuarryState;
using test::FakeVariant;

// Used by a scripted status to read the evaporating temperature that the current request carries.
constexpr comshim::DispId kEvaporating_C = 0x60020000;

// Each number serves as both product id and variant id. The enum is unscoped with a fixed
// underlying type so that its values pass directly as the std::int32_t ids of Poly, Model and
// Find.
enum : std::int32_t { Subcritical = 201, Transcritical = 202, Unit = 203, Speed = 204, Injection = 205 };

//! Compressor results in the server's units: 10 kW, 20 A, 50 g/s, heat
//! rejection 30 kW, 36 m3/h.
std::map<comshim::DispId, double> CompressorResults()
{
    // The ratings convert these to SI: 10 kW becomes 10000 W, 50 g/s becomes 0.05 kg/s and 36 m3/h
    // becomes 36 / 3600 = 0.01 m3/s. Later tests overwrite 0x60020001, the power, and 0x60020006,
    // the displacement, to script other cases.
    return {{0x60020001, 10.0}, {0x60020002, 20.0}, {0x60020003, 50.0}, {0x60020004, 30.0},
            {0x60020006, 36.0}, {0x60020009, 8.0},  {0x6002000A, 12.0}, {0x6002000B, 45.0}};
}

//! Condensing-unit results: 12 kW with 0.8 kW fans, 25 A, discharge 95 C.
std::map<comshim::DispId, double> UnitResults()
{
    // The fan power is in W while the total is in kW, so the compressor's own share is 12000 - 800
    // = 11200 W.
    return {{0x60020001, 12.0}, {0x60020002, 25.0},  {0x60020003, 100.0}, {0x60020004, 20.0}, {0x6002000E, 95.0},
            {0x6002000F, 30.0}, {0x60020012, 800.0}, {0x60020013, 900.0}, {0x60020015, 28.0}, {0x60020016, 4.0}};
}

// Loads a catalogue of five models from a scripted server before each test. The test keeps the
// server's state in its hands: changing a variant's results or status after the load affects the
// next rating, while the catalogue data already read stays as it was.
class CompressorRating : public ::testing::Test {
protected:
    CompressorRating() : state(std::make_shared<FakeQuarryState>()), container(test::FakeServerFactory(state))
    {
        // The constants are process-wide, so each test starts from their defaults.
        ResetCurrentConstants();
        state->supplies = {{50, 3, 400.0}};
        // Registers one product with a single variant under the same id. The callback runs after
        // the common values are set and before the variant is stored, so it can override any of
        // them.
        auto add = [this](std::int32_t id, std::int32_t kind, bool transcritical, auto&& setUp) {
            state->listed.push_back({id, kind, "Family " + std::to_string(id)});
            FakeVariant v;
            v.id = id;
            v.productId = id;
            v.kind = kind;
            v.name = "Model " + std::to_string(id);
            v.transcritical = transcritical;
            v.techData = {{"TechData2508", "36"}, {"TechData2396", "30"}};
            v.results = kind == test::FakeCompressorKind ? CompressorResults() : UnitResults();
            setUp(v);
            state->variants.push_back(v);
        };
        add(Subcritical, test::FakeCompressorKind, false, [](FakeVariant&) {});
        add(Transcritical, test::FakeCompressorKind, true, [](FakeVariant&) {});
        add(Unit, test::FakeCondUnitKind, false, [](FakeVariant&) {});
        // The upper end of the range, 70 Hz, is the speed at which a rating replaces the catalogue
        // displacement.
        add(Speed, test::FakeCompressorKind, true, [](FakeVariant& v) {
            v.variableSpeed = true;
            v.rangeMin = 25.0;
            v.rangeMax = 70.0;
            v.techData.push_back({"TechData7095", "25 - 70"});
        });
        add(Injection, test::FakeCompressorKind, true, [](FakeVariant& v) {
            v.evi = true;
            // The limit in bar to which an injection pressure is cut when rating by pressures.
            v.maxInjectionBar = 48.5;
        });
        EXPECT_EQ(catalogue.LoadFromQuarryDatabase(&container), 0);
        // Cleared after the load, so a test that expects 0 calls counts only its own ratings.
        state->calls = 0;
    }

    // Returns the catalogue's own object, so a setting changed through it lasts for the rest of
    // the test. The look-up result is dereferenced unchecked, so the id must be one that the
    // constructor added.
    TkemCompressorPolynomial& Poly(std::int32_t id) { return *catalogue.FindCompPolyID("QuarryLib", id); }

    std::unique_ptr<TkemCompressorModel> Model(std::int32_t id)
    {
        auto model = std::make_unique<TkemCompressorModel>();
        model->SetCompressorPoly(Poly(id));
        return model;
    }

    // The order of these members matters. The container is built from the state, and the catalogue
    // is loaded from the container; being declared last of the three, the catalogue is destroyed
    // first, while the container still exists.
    std::shared_ptr<FakeQuarryState> state;
    DunmereQuarryLibContainer container;
    TkemManufacturerList catalogue;
    TRefrigerantWrapper r744{"R744", false, "", ""};
};

TEST_F(CompressorRating, ALiftBelowTwoKelvinIsNotRated)
{
    TCompressorRatingOutputs out;
    // The lift is -8.5 - (-10) = 1.5 K. The rating stops before asking the server and sets the
    // outputs to -300, the value that marks "no result" throughout these tests.
    Poly(Subcritical).CompEfficiency(-10.0, -8.5, 10.0, 0.0, out);
    EXPECT_EQ(state->calls, 0);
    for (double v : {out.Qe, out.W, out.fQ, out.ICur, out.CosPhi, out.EtaIs, out.EtaVol, out.EtaVolInj, out.VDisp,
                     out.Psuc, out.Pinj, out.Pdisc, out.mDotSuc, out.mDotInj}) {
        EXPECT_DOUBLE_EQ(v, -300.0);
    }
}

TEST_F(CompressorRating, SubcriticalRating)
{
    TCompressorRatingOutputs out;
    TkemCompressorPolynomial& poly = Poly(Subcritical);
    poly.CompEfficiency(-35.0, -10.0, 10.0, 0.0, out);
    ASSERT_EQ(poly.LatestStatusCode(), 0);
    EXPECT_DOUBLE_EQ(out.W, 10000.0);
    EXPECT_DOUBLE_EQ(out.mDotSuc, 0.05);
    EXPECT_DOUBLE_EQ(out.VDisp, 0.01);
    EXPECT_NEAR(out.Psuc, r744.PDewT(238.15), 1e-6);
    EXPECT_NEAR(out.Pdisc, r744.PDewT(263.15), 1e-6);
    // The suction gas is at the evaporating temperature plus superheat: -35 + 10 = -25 C, or
    // 248.15 K.
    const double v1 = r744.VTP(248.15, out.Psuc, 1, -1);
    const double h1 = r744.HTV(248.15, v1, 1);
    // Volumetric efficiency is the volume flow drawn in over the volume displaced: mass flow times
    // specific volume, divided by 0.01 m3/s.
    EXPECT_NEAR(out.EtaVol, 0.05 * v1 / 0.01, 1e-12);
    // (Temperatures come back through the property inversions, to within 0.01 K.)
    EXPECT_NEAR(out.Qe, (h1 - r744.HBubT(263.15, -1)) * 0.05, 1e-2);
    EXPECT_NEAR(out.T3_cat, 263.15, 0.01); // saturated liquid, no subcooling
    EXPECT_GT(out.EtaIs, 0.0);
    EXPECT_LT(out.EtaIs, 1.0);
    EXPECT_DOUBLE_EQ(out.fQ, 5.0); // fixed for every server compressor
    // 20 A at the rated 400 V.
    EXPECT_DOUBLE_EQ(out.ICur, 20.0);
    // Three-phase power factor: 10000 / (1.732 * 400 * 20) is about 0.72.
    EXPECT_NEAR(out.CosPhi, 10000.0 / (std::sqrt(3.0) * 400.0 * 20.0), 1e-12);

    // Without a fixed heat loss, what the server's heat rejection lacks of
    // Qe + W is the shell loss.
    poly.SetQFacDefined(false);
    poly.CompEfficiency(-35.0, -10.0, 10.0, 0.0, out);
    EXPECT_NEAR(out.fQ, (out.Qe + out.W - 30000.0) / out.W * 100.0, 1e-9);
}

TEST_F(CompressorRating, CurrentAtAnotherVoltage)
{
    TCompressorRatingOutputs out;
    double DTsh = 10.0;
    Poly(Subcritical).CompEfficiency(-35.0, -10.0, DTsh, 0.0, 100.0, 100.0, 200.0, TCapacityControl{}, out);
    // Current scales inversely with voltage: 20 * 400 / 200 = 40 A. The product of the two is
    // unchanged, and so is the power factor.
    EXPECT_DOUBLE_EQ(out.ICur, 40.0);
    EXPECT_NEAR(out.CosPhi, 10000.0 / (std::sqrt(3.0) * 200.0 * 40.0), 1e-12);
    // No voltage: no current and no power factor, rather than infinity.
    Poly(Subcritical).CompEfficiency(-35.0, -10.0, DTsh, 0.0, 100.0, 100.0, 0.0, TCapacityControl{}, out);
    EXPECT_DOUBLE_EQ(out.ICur, 0.0);
    EXPECT_DOUBLE_EQ(out.CosPhi, -300.0);
}

TEST_F(CompressorRating, CapacityAbove100IsRatedAs100)
{
    TCompressorRatingOutputs out;
    double DTsh = 10.0;
    // The fifth argument is the capacity in percent. 150 gives the full 10000 W and not 15000,
    // while 50 below gives half.
    Poly(Subcritical).CompEfficiency(-35.0, -10.0, DTsh, 0.0, 150.0, 100.0, 400.0, TCapacityControl{}, out);
    EXPECT_DOUBLE_EQ(out.W, 10000.0);
    Poly(Subcritical).CompEfficiency(-35.0, -10.0, DTsh, 0.0, 50.0, 100.0, 400.0, TCapacityControl{}, out);
    EXPECT_DOUBLE_EQ(out.W, 5000.0);
}

TEST_F(CompressorRating, EnvelopeRejectionsAreRecordedAndCleared)
{
    // Three bands of evaporating temperature: below -45 C the server answers -15, from there up to
    // -40 C it answers -7, and otherwise 0. The three ratings below, at -50, -35 and -42, hit one
    // band each.
    state->Find(Subcritical)->status = [](const FakeQuarryState& s) {
        const double Te = s.Condition(kEvaporating_C);
        return Te < -45.0 ? -15 : Te < -40.0 ? -7 : 0;
    };
    auto model = Model(Subcritical);
    // A reference to the model's own polynomial, so it shows the status of the latest rating
    // without being fetched again.
    const TkemCompressorPolynomial& poly = model->CompressorPoly();

    model->CompEfficiency(-50.0, -10.0, 100.0, 100.0, 400.0);
    EXPECT_EQ(poly.LatestStatusCode(), -15);
    EXPECT_TRUE(poly.OutsideEnvelope());
    EXPECT_DOUBLE_EQ(poly.OutsideEnvelopeTeTc()[0], -50.0);
    EXPECT_DOUBLE_EQ(poly.OutsideEnvelopeTeTc()[1], -10.0);
    // The failure reaches both records as -300 in power and displacement.
    EXPECT_DOUBLE_EQ(model->Perf().WComp, -300.0);
    EXPECT_DOUBLE_EQ(model->Perf().VDisp, -300.0);
    EXPECT_DOUBLE_EQ(model->PerfTest().VDisp, -300.0);

    // The good rating has to stand between the two refusals. It shows that the flag is cleared,
    // and it makes the later check on -7 start from a lowered flag.
    model->CompEfficiency(-35.0, -10.0, 100.0, 100.0, 400.0);
    EXPECT_EQ(poly.LatestStatusCode(), 0);
    EXPECT_FALSE(poly.OutsideEnvelope());
    EXPECT_DOUBLE_EQ(model->Perf().VDisp, 0.01);

    // A refusal that is not an envelope status leaves the flag down.
    model->CompEfficiency(-42.0, -10.0, 100.0, 100.0, 400.0);
    EXPECT_EQ(poly.LatestStatusCode(), -7);
    EXPECT_FALSE(poly.OutsideEnvelope());
    EXPECT_DOUBLE_EQ(model->Perf().WComp, -300.0);
}

TEST_F(CompressorRating, WithoutAContainerEveryRatingFails)
{
    TkemCompressorPolynomial loose;
    loose.Assign(Poly(Subcritical));
    TDunmereCompressorOrCondUnit record = container.Compressors().at(Subcritical);
    // Loading the record again with a null container cuts the link to the server but keeps valid
    // rating data, so the missing reference is the one thing that can fail.
    loose.Load(nullptr, record, "QuarryLib");
    TCompressorRatingOutputs out;
    // A marker value. Each overload must throw before it touches the outputs, and the last check
    // finds 123 still in place.
    out.W = 123.0;
    double DTsh = 10.0, PinjPa = 0.0, DTshSuc = 10.0;
    // Runs one rating and demands the exact message. If nothing is thrown, ADD_FAILURE reports it,
    // because the catch block alone would let a silent success pass.
    auto expectMissing = [&](auto&& rate) {
        try {
            rate();
            ADD_FAILURE() << "no failure";
        } catch (const ESolverError& e) {
            EXPECT_STREQ(e.what(), "QuarryApiReferenceMissing");
        }
    };
    // The four ways to ask for a rating: by temperatures in Celsius, by evaporating temperature
    // and gas-cooler pressure in bar, by pressures in Pa, and for a condensing unit by
    // temperatures in Kelvin.
    expectMissing([&] { loose.CompEfficiency(-35.0, -10.0, 10.0, 0.0, out); });
    expectMissing([&] { loose.CompEfficiencyTranscritical(-10.0, 90.0, DTsh, 0.0, 100.0, 400.0, {}, out); });
    expectMissing([&] { loose.CompEfficiency(20e5, 90e5, PinjPa, 0.0, 100.0, 100.0, 400.0, {}, DTshSuc, out); });
    expectMissing([&] { loose.CompEfficiencyCU(263.15, 303.15, 308.15, 303.15, DTsh, 0.0, 100, 100, 400, out); });
    EXPECT_DOUBLE_EQ(out.W, 123.0); // nothing written
}

TEST_F(CompressorRating, TranscriticalRating)
{
    TCompressorRatingOutputs out;
    TkemCompressorPolynomial& poly = Poly(Transcritical);
    // For a transcritical model the second argument is the gas-cooler pressure in bar, not a
    // temperature: 90 comes back as 90e5 Pa. The suction gas is at -10 + 10 = 0 C.
    poly.CompEfficiency(-10.0, 90.0, 10.0, 0.0, out);
    ASSERT_EQ(poly.LatestStatusCode(), 0);
    EXPECT_DOUBLE_EQ(out.Pdisc, 90e5);
    EXPECT_DOUBLE_EQ(out.Psuc, r744.PDewT(263.15));
    // The capacity belongs to the outlet of the model's own rating condition, 37 C.
    const double v1 = r744.VTP(273.15, out.Psuc, 1, -1);
    const double h1 = r744.HTV(273.15, v1, 1);
    // Above the critical pressure there is no saturated liquid to refer to, so the enthalpy is
    // taken at the gas-cooler outlet, 37 C = 310.15 K, and 90 bar.
    const double hgo = r744.HTP(310.15, 90e5, 0, -1);
    EXPECT_NEAR(out.Qe, (h1 - hgo) * 0.05, 1e-6);
    EXPECT_NEAR(out.T3_cat, 310.15, 0.01);
    EXPECT_NEAR(out.EtaVol, 0.05 * v1 / 0.01, 1e-12);
    EXPECT_DOUBLE_EQ(out.mDotInj, 0.0);

    // A suction pressure above the gas-cooler pressure: no result.
    poly.CompEfficiency(20.0, 45.0, 10.0, 0.0, out);
    for (double v : {out.Qe, out.W, out.fQ, out.ICur, out.CosPhi, out.EtaIs, out.EtaVol, out.VDisp}) {
        EXPECT_DOUBLE_EQ(v, -300.0);
    }
}

TEST_F(CompressorRating, AVariableSpeedProductAtItsTopSpeedSetsTheCatalogueDisplacement)
{
    TkemCompressorPolynomial& poly = Poly(Speed);
    EXPECT_DOUBLE_EQ(poly.V_disp_cat(), 0.01);
    // The server's figure changes after loading, so the catalogue value and the rated value can be
    // told apart: 72 / 3600 = 0.02 m3/s against 0.01.
    state->Find(Speed)->results[0x60020006] = 72.0; // 0.02 m3/s at 70 Hz
    TCompressorRatingOutputs out;
    double DTsh = 10.0;
    // The capacity argument is a speed in Hz for this product. At 50 Hz, below the top speed, the
    // catalogue displacement is left alone.
    poly.CompEfficiency(-10.0, 90.0, DTsh, 0.0, 50.0, 100.0, 400.0, {}, out);
    EXPECT_DOUBLE_EQ(poly.V_disp_cat(), 0.01);
    // A rating at the top speed writes to the polynomial itself, so V_disp_cat read afterwards
    // differs from the value that was loaded.
    poly.CompEfficiency(-10.0, 90.0, DTsh, 0.0, 70.0, 100.0, 400.0, {}, out);
    EXPECT_DOUBLE_EQ(poly.V_disp_cat(), 0.02);
}

TEST_F(CompressorRating, RatingByPressures)
{
    TCompressorRatingOutputs out;
    double PinjPa = 0.0, DTshSuc = 10.0;
    // Suction above discharge: refused without asking the server.
    Poly(Transcritical).CompEfficiency(50e5, 40e5, PinjPa, 0.0, 100, 100, 400, {}, DTshSuc, out);
    EXPECT_EQ(state->calls, 0);
    for (double v : {out.W, out.ICur, out.CosPhi, out.EtaIs, out.EtaVol, out.VDisp, out.Psuc, out.Pinj, out.Pdisc,
                     out.mDotSuc, out.mDotInj}) {
        EXPECT_DOUBLE_EQ(v, -300.0);
    }

    // Vapour injection above the compressor's maximum is limited to it.
    const double Psuc = r744.PDewT(263.15);
    // The injection pressure is passed by reference and serves as input and output. 55 bar goes in
    // and the limit of 48.5 bar comes back, so a caller must read it again before using it
    // further.
    PinjPa = 55e5;
    const double TinjK = r744.TDewP(PinjPa, -1) + 5.0;
    TkemCompressorPolynomial& evi = Poly(Injection);
    evi.CompEfficiency(Psuc, 90e5, PinjPa, TinjK, 100, 100, 400, {}, DTshSuc, out);
    EXPECT_EQ(evi.LatestStatusCode(), 0);
    EXPECT_DOUBLE_EQ(PinjPa, 48.5e5);
    EXPECT_DOUBLE_EQ(out.fQ, 5.0);
    EXPECT_GT(out.EtaVolInj, 0.0);
    EXPECT_GT(out.EtaIs, 0.0);
}

TEST_F(CompressorRating, CondensingUnit)
{
    auto model = Model(Unit);
    double DTsh = 10.0;
    model->CompEfficiency(-35.0, -10.0, DTsh, 0.0, 100.0, 100.0, 400.0);
    const TkemCompressorPolynomial& poly = model->CompressorPoly();
    ASSERT_EQ(poly.LatestStatusCode(), 0);
    const TCompressorPerformance& perf = model->Perf();
    // Compressor power without the fans; a displacement from the suction flow.
    EXPECT_DOUBLE_EQ(perf.WComp, 11200.0);
    EXPECT_DOUBLE_EQ(perf.WFan, 800.0);
    // The unit's displacement is chosen so that it equals the suction volume flow, which makes the
    // volumetric efficiency exactly 1. The same figure is stored as the catalogue displacement.
    EXPECT_DOUBLE_EQ(perf.EtaVol, 1.0);
    EXPECT_DOUBLE_EQ(perf.EtaVolInj, 0.0);
    EXPECT_DOUBLE_EQ(perf.mDotSuc, 0.074);
    EXPECT_DOUBLE_EQ(perf.mDotLiq, 0.030);
    EXPECT_DOUBLE_EQ(poly.V_disp_cat(), perf.VDisp);
    // The heat loss follows from the measured discharge temperature.
    EXPECT_FALSE(poly.QFacDefined());
    const double v1 = r744.VTP(248.15, r744.PDewT(238.15), 1, -1);
    const double h1 = r744.HTV(248.15, v1, 1);
    const double hdisc = r744.HTP(368.15, r744.PDewT(263.15), 1, -1);
    // An energy balance per kilogram: suction enthalpy plus work, less the enthalpy of the gas
    // leaving at 95 C, is what the shell lost. Multiplied by the flow and divided by the power, it
    // becomes a percentage.
    EXPECT_NEAR(perf.fQ, (h1 + 11200.0 / 0.074 - hdisc) * 0.074 / 11200.0 * 100.0, 1e-9);
    EXPECT_DOUBLE_EQ(model->PInj(), r744.PDewT(273.15)); // saturated discharge, at least 0 C
    EXPECT_DOUBLE_EQ(model->PDisc(), r744.PDewT(263.15));
}

// ---- The pack's compressor

TEST_F(CompressorRating, CapacityLimits)
{
    TkemCompressorModel model;
    model.SetCompressorPoly(Poly(Transcritical));
    // A fixed-speed model without any added control can only run at full load, so both limits are
    // 100 percent.
    EXPECT_DOUBLE_EQ(model.MinCapacity(), 100.0);
    EXPECT_DOUBLE_EQ(model.MaxCapacity(), 100.0);
    EXPECT_DOUBLE_EQ(model.V_disp_100(), 0.01);
    EXPECT_FALSE(model.ContinuousOrSpeed());

    model.SetHotGasByPass(true);
    model.SetHotGasByPassMinCap(50.0);
    EXPECT_DOUBLE_EQ(model.MinCapacity(), 50.0);
    EXPECT_DOUBLE_EQ(model.MaxCapacity(), 100.0);
    // Half of the catalogue's 0.01 m3/s, from the bypass minimum of 50 percent.
    EXPECT_DOUBLE_EQ(model.V_disp_min(), 0.005);
    EXPECT_TRUE(model.ContinuousOrSpeed());

    // An external drive of 30 to 70 Hz on a 50 Hz compressor.
    model.SetExternalDrive(true);
    model.SetExternalDriveMinFreq(30.0);
    model.SetExternalDriveMaxFreq(70.0);
    // With a drive, 100 percent means its top frequency, so the minimum is 30 / 70 = 42.857
    // percent. The bypass is still switched on with its 50 percent, but the drive's limit is the
    // one reported.
    EXPECT_NEAR(model.MinCapacity(), 42.857, 5e-4);
    EXPECT_DOUBLE_EQ(model.MaxCapacity(), 100.0);
    // The displacement follows the frequency relative to the 50 Hz supply: 70 / 50 = 1.4 times the
    // catalogue value at the top and 30 / 50 = 0.6 times at the bottom.
    EXPECT_NEAR(model.V_disp_100(), 1.4 * 0.01, 1e-15);
    EXPECT_NEAR(model.V_disp_min(), 0.6 * 0.01, 1e-15);

    TkemCompressorModel inverter;
    inverter.SetCompressorPoly(Poly(Speed));
    // The limits of a variable-speed model are in Hz. They hold even while its built-in control is
    // off; that switch only decides whether the model counts as continuously controlled.
    EXPECT_DOUBLE_EQ(inverter.MinCapacity(), 25.0);
    EXPECT_DOUBLE_EQ(inverter.MaxCapacity(), 70.0);
    EXPECT_FALSE(inverter.ContinuousOrSpeed());
    inverter.SetBuildInCapacityControlled(true);
    EXPECT_TRUE(inverter.ContinuousOrSpeed());
}

TEST_F(CompressorRating, PerformanceRecords)
{
    auto model = Model(Transcritical);
    model->CompEfficiency(-10.0, 90.0, 100.0, 100.0, 400.0);
    // Taken by value on purpose: a reference would follow later ratings and the comparisons below
    // would prove nothing.
    const TCompressorPerformance rated = model->PerfTest();
    EXPECT_DOUBLE_EQ(model->Perf().WComp, rated.WComp);
    EXPECT_DOUBLE_EQ(model->Perf().EtaIs, rated.EtaIs);
    // The shell loss is 5 percent of 10000 W, or 500 W.
    EXPECT_DOUBLE_EQ(rated.QComp, 0.05 * 10000.0);
    EXPECT_NEAR(model->Tgo(), 310.15, 0.01);

    // A rating by pressures changes Perf only.
    state->Find(Transcritical)->results[0x60020001] = 12.0;
    double PinjPa = 0.0, DTshSuc = 10.0;
    model->CompEfficiency(r744.PDewT(263.15), 90e5, PinjPa, 0.0, 100.0, 100.0, 400.0, DTshSuc);
    EXPECT_DOUBLE_EQ(model->Perf().WComp, 12000.0);
    EXPECT_DOUBLE_EQ(model->PerfTest().WComp, rated.WComp);

    // Repeating the stored rating by pressures gives the same record.
    model->CompEfficiencyInj(100.0, 100.0);
    EXPECT_DOUBLE_EQ(model->Perf().WComp, 12000.0);
}

TEST_F(CompressorRating, RecalculationFromTheCycle)
{
    auto model = Model(Transcritical);
    model->CompEfficiency(-10.0, 90.0, 100.0, 100.0, 400.0);
    const TCompressorPerformance rated = model->PerfTest();
    const double v1 = 0.02, h1 = 450e3, h2Is = 500e3;

    // A capacity of 0.001 percent counts as off: flow, power and current become 0, and the power
    // factor has no result.
    model->CalcCompCycle(v1, h1, h2Is, 0.001);
    EXPECT_DOUBLE_EQ(model->Perf().mDotSuc, 0.0);
    EXPECT_DOUBLE_EQ(model->Perf().WComp, 0.0);
    EXPECT_DOUBLE_EQ(model->Perf().I, 0.0);
    EXPECT_DOUBLE_EQ(model->Perf().CosPhi, -300.0);

    model->CalcCompCycle(v1, h1, h2Is, 100.0);
    // The cycle keeps the rated efficiencies and applies them to its own suction state. With 0.01
    // m3/s displaced and 0.02 m3/kg the flow is half the volumetric efficiency, in kg/s.
    const double mDot = rated.EtaVol * rated.VDisp / v1;
    // The isentropic work is 500 - 450 = 50 kJ/kg; dividing by the isentropic efficiency gives the
    // real power.
    const double W = (h2Is - h1) * mDot / rated.EtaIs;
    EXPECT_NEAR(model->Perf().mDotSuc, mDot, 1e-12);
    EXPECT_NEAR(model->Perf().WComp, W, 1e-6);
    // The current is not worked out from the voltage here but scaled from the rating in proportion
    // to the power.
    EXPECT_NEAR(model->Perf().I, W / rated.WComp * rated.I, 1e-9);
    EXPECT_NEAR(model->Perf().QComp, 0.05 * W, 1e-6);

    // After a rating without displacement the cycle gets no flow and no
    // power, not 0/0.
    state->Find(Transcritical)->results[0x60020006] = 0.0;
    model->CompEfficiency(-10.0, 90.0, 100.0, 100.0, 400.0);
    EXPECT_DOUBLE_EQ(model->Perf().EtaIs, 0.0);
    model->CalcCompCycle(v1, h1, 300e3, h2Is, 250e3, 100.0);
    EXPECT_DOUBLE_EQ(model->Perf().WComp, 0.0);
    EXPECT_DOUBLE_EQ(model->Perf().CosPhi, -300.0);
}

TEST_F(CompressorRating, RecalculationWithoutAPowerSupplyGivesNoPowerFactor)
{
    // A catalogue entry without voltage or phase count leaves no apparent
    // power to divide by: the power factor reads "no result", not infinity.
    struct Case {
        const char* name;
        double voltage;
        int phases;
    } const cases[] = {{"no voltage", 0.0, 3}, {"no phases", 400.0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = Model(Transcritical);
        model->CompEfficiency(-10.0, 90.0, 100.0, 100.0, 400.0);
        // The supply is taken away only after the rating, so the rating itself is complete and the
        // recalculation alone meets the zero. Power and current still come out positive because
        // both derive from the rated values.
        model->CompressorPoly().SetVoltage(c.voltage);
        model->CompressorPoly().SetPhases(c.phases);
        model->CalcCompCycle(0.02, 450e3, 500e3, 100.0);
        EXPECT_GT(model->Perf().WComp, 0.0);
        EXPECT_GT(model->Perf().I, 0.0);
        EXPECT_DOUBLE_EQ(model->Perf().CosPhi, -300.0);
    }
}

TEST_F(CompressorRating, CapacityAtCondition)
{
    auto model = Model(Subcritical);
    model->SetBooster(true);
    // Condensing above the critical temperature: no result.
    EXPECT_DOUBLE_EQ(model->CapacityAtCondition(100, 100, -35, 10, 0, -10, 40, 0, 400, 0), 0.0);
    EXPECT_DOUBLE_EQ(model->TDisc(), -300.0);

    const double Qe = model->CapacityAtCondition(100, 100, -35, 10, 0, -10, -10, 0, 400, 0);
    EXPECT_GT(Qe, 0.0);
    EXPECT_NEAR(model->PSuc(), r744.PDewT(238.15), 1e-6);
    EXPECT_NEAR(model->PDisc(), r744.PDewT(263.15), 1e-6);
    EXPECT_NEAR(model->TLiq(), -10.0, 0.01);
    EXPECT_GT(model->TDisc(), -10.0);
    // The current is the rated one scaled by the recalculated power over the rated power, the same
    // rule as in CalcCompCycle.
    EXPECT_NEAR(model->Perf().I, model->Perf().WComp / model->PerfTest().WComp * model->PerfTest().I, 1e-9);

    // A liquid-suction heat exchanger cools the liquid.
    model->CapacityAtCondition(100, 100, -35, 10, 0, -10, -10, 0, 0, 0, 0, 0.5, 400, 0, false, false, false, false);
    EXPECT_LT(model->TLiq(), -10.5);
    EXPECT_DOUBLE_EQ(model->EtaTCalc(), 0.5);

    // Off: nothing rated, everything reset.
    EXPECT_DOUBLE_EQ(model->CapacityAtCondition(0, 100, -35, 10, 0, -10, -10, 0, 400, 0), 0.0);
    EXPECT_DOUBLE_EQ(model->Perf().WComp, 0.0);
    // Switched off, the isentropic efficiency is reset to 1 and not to 0, unlike the power.
    EXPECT_DOUBLE_EQ(model->Perf().EtaIs, 1.0);

    // A catalogue rating without power gives no current to scale, not infinity.
    state->Find(Subcritical)->results[0x60020001] = 0.0;
    model->CapacityAtCondition(100, 100, -35, 10, 0, -10, -10, 0, 400, 0);
    EXPECT_DOUBLE_EQ(model->Perf().I, 0.0);
    EXPECT_DOUBLE_EQ(model->Perf().CosPhi, -300.0);
}

TEST_F(CompressorRating, TranscriticalCapacityAtACondition)
{
    auto model = Model(Transcritical);
    // The transcritical preset works at 95 bar with the gas leaving at 37 C, and both values
    // reappear in the checks below.
    const double Qe = model->CapacityAtCondition(DefaultTestConditionTranscritical());
    EXPECT_GT(Qe, 0.0);
    EXPECT_DOUBLE_EQ(model->PDisc(), 95e5);
    EXPECT_DOUBLE_EQ(model->PLiq(), 95e5);
    EXPECT_DOUBLE_EQ(model->TLiq(), 37.0);
    // A subcritical design condition is brought into transcritical form first.
    EXPECT_GT(model->CapacityAtCondition(DefaultTestCondition()), 0.0);
    EXPECT_NEAR(model->PDisc(), 89.575e5, 1e-3);
    // At the model's own condition.
    EXPECT_GT(model->CapacityAtCondition(), 0.0);
    // Here the operating point is the rating condition itself, so the recalculated power must
    // equal the rated one.
    EXPECT_DOUBLE_EQ(model->PerfTest().WComp, model->Perf().WComp);
}

TEST_F(CompressorRating, SaveAndLoad)
{
    TkemCompressorModel model;
    model.SetCompressorPoly(Poly(Speed));
    model.SetExternalDrive(true);
    model.SetExternalDriveMaxFreq(65.0);
    model.SetExternalDriveEffCorr(ecScroll);
    model.SetHotGasByPassMinCap(40.0);
    model.SetBooster(true);
    model.SetOffCyclePower(35.0);
    TkemBinaryIniFile ini;
    model.Save(ini, "Pack_CompModel_0");
    // What identifies the compressor in the file is its name and manufacturer. Load uses them to
    // find the polynomial in the catalogue again, so the catalogue must be loaded first.
    EXPECT_EQ(ini.ReadString("Pack_CompModel_0", "NameID", ""), "Model 204, R744");

    TkemCompressorModel loaded;
    ASSERT_TRUE(loaded.Load(ini, catalogue, "Pack_CompModel_0"));
    EXPECT_TRUE(loaded.SameCompressor(model));
    EXPECT_EQ(loaded.CompressorPoly().CompId(), Speed);
    EXPECT_TRUE(loaded.ExternalDrive());
    EXPECT_DOUBLE_EQ(loaded.ExternalDriveMaxFreq(), 65.0);
    EXPECT_EQ(loaded.ExternalDriveEffCorr(), ecScroll);
    EXPECT_DOUBLE_EQ(loaded.HotGasByPassMinCap(), 40.0);
    EXPECT_TRUE(loaded.Booster());
    EXPECT_DOUBLE_EQ(loaded.OffCyclePower(), 35.0);
    EXPECT_FALSE(loaded.AutoComp());
    // Missing keys: built-in control when the model has steps, constants for the drive.
    TkemBinaryIniFile bare;
    bare.WriteString("S", "NameID", "Model 204, R744");
    bare.WriteString("S", "Manufacturer", "QuarryLib");
    // The same object is loaded a second time on purpose. It still holds 65 Hz and 40 percent from
    // the first load, so the defaults found below show that missing keys reset old settings.
    ASSERT_TRUE(loaded.Load(bare, catalogue, "S"));
    EXPECT_TRUE(loaded.BuildInCapacityControlled());
    EXPECT_DOUBLE_EQ(loaded.ExternalDriveMaxFreq(), GetCurrentConstant(ccDriveMaxFreq));
    EXPECT_DOUBLE_EQ(loaded.HotGasByPassMinCap(), 50.0);
}

TEST_F(CompressorRating, LoadingAModelTheCatalogueLacks)
{
    TkemBinaryIniFile ini;
    ini.WriteString("S", "NameID", "Gone, R744, 50Hz");
    ini.WriteString("S", "Manufacturer", "AutoGenerated");
    ini.WriteBool("S", "ExternalDrive", true);
    ini.WriteFloat("S", "HotGasByPassMinCap", 35.0);
    ini.WriteInteger("S", "ExternalDriveEffCorr", 77);
    TkemCompressorModel model;
    // Load returns false when the catalogue has no such model, yet it still reads the remaining
    // settings. LoadError then names manufacturer and model, so the caller can report which
    // compressor is absent.
    EXPECT_FALSE(model.Load(ini, catalogue, "S"));
    EXPECT_EQ(model.LoadError(), "AutoGenerated Gone, R744, 50Hz");
    EXPECT_TRUE(model.AutoComp());
    EXPECT_TRUE(model.ExternalDrive());
    EXPECT_DOUBLE_EQ(model.HotGasByPassMinCap(), 35.0);
    // Without a polynomial there are no capacity steps, so the default for the missing key is
    // false here, where a found model with steps gave true.
    EXPECT_FALSE(model.BuildInCapacityControlled());
    // An ordinal outside the correlations reads as the default one.
    EXPECT_EQ(model.ExternalDriveEffCorr(), ecDefault);
}

TEST_F(CompressorRating, AssignCopiesSettingsNotResults)
{
    auto model = Model(Transcritical);
    model->SetExternalDrive(true);
    model->SetOffCyclePower(20.0);
    // Rated before copying, so that the source holds a power the copy must not take over; the
    // copy's own record stays at 0.
    model->CompEfficiency(-10.0, 90.0, 100.0, 100.0, 400.0);
    TkemCompressorModel copy;
    copy.Assign(*model);
    EXPECT_TRUE(copy.SameCompressor(*model));
    EXPECT_TRUE(copy.ExternalDrive());
    EXPECT_DOUBLE_EQ(copy.OffCyclePower(), 20.0);
    EXPECT_DOUBLE_EQ(copy.Perf().WComp, 0.0);
    // The copy's polynomial is its own.
    EXPECT_NE(&copy.CompressorPoly(), &model->CompressorPoly());
}

} // namespace
} // namespace glacimo

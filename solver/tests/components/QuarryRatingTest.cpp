/*
 * Runs the rating methods of the quarry container against a fake server whose state the tests
 * script and then inspect. The fixture registers its products, loads them into the container and
 * clears the call count and write log, so a test sees its own traffic alone. Tests change a
 * product's status, results or range in the shared state, rate it through one of the helper
 * functions with a fixed operating point, and compare outputs, returned status and the conditions
 * written. Outputs start at -1, so a value the container left alone can be told from a result.
 */
#include "FakeQuarryServer.h"

#include "components/selection/DunmereQuarryLibContainer.h"

#include <comshim/ComError.h>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace glacimo {
namespace {

using test::FakeQuarryState;
using test::FakeVariant;

// Dispatch ids the tests look at.
constexpr comshim::DispId kEvaporating_C = 0x60020000;
constexpr comshim::DispId kCondensing_C = 0x60020006;
constexpr comshim::DispId kSuctionSuperheat_K = 0x6002000E;
constexpr comshim::DispId kSpeed_Hz = 0x6002001E;
constexpr comshim::DispId kCapacityStep = 0x60020020;
constexpr comshim::DispId kMode = 0x60020024;
constexpr comshim::DispId kInjection_bar = 0x6002002A;
constexpr comshim::DispId kIntermediate_bar = 0x60020032;
constexpr comshim::DispId kTandem = 0x60020030;

// The fixture uses each number as listed id, variant id and product id alike. Unknown is never
// registered, so looking it up has to fail.
enum ProductIds : std::int32_t {
    FixedSpeed = 101,
    VariableLoad = 102,
    VariableSpeed = 103,
    VapourInjection = 104,
    CondUnit = 105,
    CondUnitEvi = 106,
    RpmRange = 107,
    Unknown = 999,
};

//! Results of every compressor of the fixture, in the server's units.
std::map<comshim::DispId, double> CompressorResults()
{
    // Full-load figures; the container is expected to return them in SI units. 10 kW becomes 10000
    // W, 50 g/s becomes 0.05 kg/s and 36 m3/h becomes 0.01 m3/s.
    return {{0x60020001, 10.0},  // power kW
            {0x60020002, 20.0},  // current A
            {0x60020003, 50.0},  // suction mass flow g/s
            {0x60020004, 30.0},  // heat rejection kW
            {0x60020006, 36.0},  // displacement m3/h
            {0x60020009, 8.0},   // injection mass flow g/s
            {0x6002000A, 12.0},  // intermediate temperature C
            {0x6002000B, 45.0}}; // intermediate pressure bar
}

// The ids overlap with those of the compressors but the meaning can differ: 0x60020004 is the
// capacity here and the heat rejection there. The total power includes the fan, which the rating
// has to subtract.
std::map<comshim::DispId, double> CondUnitResults()
{
    return {{0x60020001, 12.0},  // total power kW
            {0x60020002, 25.0},  // current A
            {0x60020003, 100.0}, // mass flow g/s
            {0x60020004, 20.0},  // capacity kW
            {0x60020009, 9.0},   // injection mass flow g/s
            {0x6002000A, 15.0},  // injection temperature C
            {0x6002000B, 40.0},  // injection pressure bar
            {0x6002000E, 95.0},  // discharge temperature C
            {0x6002000F, 30.0},  // liquid mass flow g/s
            {0x60020010, 35.0},  // gas-cooler outlet C
            {0x60020011, 90.0},  // discharge pressure bar
            {0x60020012, 800.0}, // fan power W
            {0x60020013, 900.0}, // fan speed
            {0x60020015, 28.0},  // condenser outlet C
            {0x60020016, 4.0}};  // third mass flow g/s
}

//! Status of a variable-speed product rated between 25 and 70 Hz.
int SpeedBandStatus(const FakeQuarryState& s)
{
    // Evaluated against the speed currently written, so each new write can change the answer.
    const double hz = s.Condition(kSpeed_Hz);
    // Both limits are accepted themselves. The searches can therefore end exactly at 70 or 25 Hz
    // with their first probe.
    return hz > 70.0 ? -23 : hz < 25.0 ? -22 : 0;
}

// State and container live for one test, so scripted statuses and cached ratings do not leak into
// the next.
class QuarryRating : public ::testing::Test {
protected:
    QuarryRating() : state_(std::make_shared<FakeQuarryState>()), container_(test::FakeServerFactory(state_))
    {
        state_->supplies = {{50, 3, 400.0}};
        // Registers a product in the list and as a variant. The setUp callback runs after the
        // defaults and before the variant is stored, so it can override any of them.
        auto add = [this](std::int32_t id, std::int32_t kind, auto&& setUp) {
            state_->listed.push_back({id, kind, "Family " + std::to_string(id)});
            FakeVariant v;
            v.id = id;
            v.productId = id;
            v.kind = kind;
            v.name = "Model " + std::to_string(id);
            v.transcritical = true;
            // The result set must follow the kind because both kinds share result ids.
            v.results = kind == test::FakeCompressorKind ? CompressorResults() : CondUnitResults();
            setUp(v);
            state_->variants.push_back(v);
        };
        add(FixedSpeed, test::FakeCompressorKind, [](FakeVariant&) {});
        add(VariableLoad, test::FakeCompressorKind, [](FakeVariant& v) { v.variableLoad = true; });
        add(VariableSpeed, test::FakeCompressorKind, [](FakeVariant& v) {
            v.variableSpeed = true;
            v.rangeMin = 25.0;
            v.rangeMax = 70.0;
            v.status = SpeedBandStatus;
        });
        add(VapourInjection, test::FakeCompressorKind, [](FakeVariant& v) {
            v.evi = true;
            v.maxInjectionBar = 48.5;
        });
        add(CondUnit, test::FakeCondUnitKind, [](FakeVariant& v) { v.tandem = true; });
        add(CondUnitEvi, test::FakeCondUnitKind, [](FakeVariant& v) { v.evi = true; });
        // The same band as VariableSpeed in another unit: 1500 / 60 = 25 Hz and 4200 / 60 = 70 Hz.
        // That is why SpeedBandStatus fits both.
        add(RpmRange, test::FakeCompressorKind, [](FakeVariant& v) {
            v.variableSpeed = true;
            v.rangeMin = 1500.0;
            v.rangeMax = 4200.0;
            v.rangeUnit = 2; // revolutions per minute
            v.status = SpeedBandStatus;
        });
        // Has to come after the products are added, as the container finds products by what it
        // loads here. Status, results and range limits changed later by a test still take effect.
        container_.LoadCompressors();
        // Loading calls the server too; without this reset the tests that expect zero calls would
        // count that traffic.
        state_->calls = 0;
        state_->conditionWrites.clear();
    }

    // The id must be one registered in the constructor, because the result of Find is dereferenced
    // directly. Changes through the reference act on the next rating.
    FakeVariant& Product(std::int32_t id) { return *state_->Find(id); }

    // Must stay declared before container_: members are initialized in this order, and the
    // container's factory is built from this pointer.
    std::shared_ptr<FakeQuarryState> state_;
    DunmereQuarryLibContainer container_;
};

//! Outputs of the temperature and gas-cooler-pressure ratings.
struct CompressorOutputs {
    // None of the expected results is -1, so a remaining -1 proves that the rating did not write
    // the field.
    double W = -1, Qc = -1, ICur = -1, SpeedCur = -1, VDisp = -1, mDotSuc = -1;
    double mDotInj = -1, TintermK = -1, PintermPa = -1;
};

// Cap is a percentage for fixed-speed products, a capacity step for variable-load ones and a speed
// in Hz for variable-speed ones. The default TeK is -10 C.
TQuarryStatus RateByTemperatures(DunmereQuarryLibContainer& c, std::int32_t id, double Cap, CompressorOutputs& o,
                                 double TeK = 263.15)
{
    return c.CalcCompressor(id, TeK, 303.15, 10.0, 2.0, Cap, o.W, o.Qc, o.ICur, o.SpeedCur, o.VDisp, o.mDotSuc);
}

// DTsh goes in as the wanted superheat and comes back as the one the rating ended with, so a test
// must set it again before reusing it. TeK can be varied to get a second operating point.
TQuarryStatus RateByGasCooler(DunmereQuarryLibContainer& c, std::int32_t id, double Cap, CompressorOutputs& o,
                              double& DTsh, double TeK = 263.15)
{
    return c.CalcCompressor(id, TeK, 90e5, 308.15, DTsh, 0.0, Cap, false, o.W, o.Qc, o.ICur, o.SpeedCur, o.VDisp,
                            o.mDotSuc, o.mDotInj, o.TintermK, o.PintermPa);
}

// Both PinjPa and DTsh may be corrected by the call. This overload has no argument for Qc or for
// the intermediate temperature and pressure, so those fields of o keep -1.
TQuarryStatus RateByPressures(DunmereQuarryLibContainer& c, std::int32_t id, double Cap, CompressorOutputs& o,
                              double& PinjPa, double& DTsh)
{
    return c.CalcCompressor(id, 26e5, 90e5, 308.15, PinjPa, 5.0, Cap, false, DTsh, o.W, o.ICur, o.SpeedCur, o.VDisp,
                            o.mDotSuc, o.mDotInj);
}

struct CondUnitOutputs {
    double WComp = -1, Qe = -1, ICur = -1, SpeedCur = -1, WFan = -1, SpeedFan = -1, mDotSuc = -1, mDotInj = -1,
           mDotLiq = -1, TinjK = -1, Pinj = -1, Pdisc = -1, TdiscK = -1, T3_cat = -1;
};

// A TcK of -1 stands for no condensing temperature given, and a PinjPa of 0 for no injection
// pressure. DTsh may be corrected by the call.
TQuarryStatus RateCondUnit(DunmereQuarryLibContainer& c, std::int32_t id, double TcK, double PinjPa, double Cap,
                           double& DTsh, CondUnitOutputs& o)
{
    // The evaporating temperature 238.15 K is -35 C, which the half-capacity test finds again
    // among the written conditions.
    return c.CalcCondUnit(id, 238.15, TcK, PinjPa, 305.15, 0.0, Cap, 1.0, DTsh, o.WComp, o.Qe, o.ICur, o.SpeedCur,
                          o.WFan, o.SpeedFan, o.mDotSuc, o.mDotInj, o.mDotLiq, o.TinjK, o.Pinj, o.Pdisc, o.TdiscK,
                          o.T3_cat);
}

TEST_F(QuarryRating, AnUnknownProductGivesMinus8WithoutServerTraffic)
{
    CompressorOutputs o;
    double DTsh = 10.0, PinjPa = 40e5, Speed = 50.0, PinjMax = -1.0;
    EXPECT_EQ(RateByTemperatures(container_, Unknown, 100.0, o), -8);
    EXPECT_EQ(RateByGasCooler(container_, Unknown, 100.0, o, DTsh), -8);
    EXPECT_EQ(RateByPressures(container_, Unknown, 100.0, o, PinjPa, DTsh), -8);
    EXPECT_EQ(container_.GetPinjMax(Unknown, Speed, 26e5, 90e5, PinjMax), -8);
    CondUnitOutputs u;
    // A negative superheat would show any correction made before the product lookup: the value has
    // to come back as -3.
    DTsh = -3.0;
    EXPECT_EQ(RateCondUnit(container_, Unknown, 303.15, 0.0, 100.0, DTsh, u), -8);
    // A condensing unit is no product of the gas-cooler-pressure rating.
    EXPECT_EQ(RateByGasCooler(container_, CondUnit, 100.0, o, DTsh), -8);

    // The lookup relies on the loaded products alone, so an unknown id costs no server call.
    EXPECT_EQ(state_->calls, 0);
    EXPECT_EQ(o.W, -1);
    EXPECT_EQ(o.SpeedCur, -1);
    EXPECT_EQ(u.Qe, -1);
    EXPECT_EQ(DTsh, -3.0);
    EXPECT_EQ(PinjPa, 40e5);
    EXPECT_EQ(PinjMax, -1.0);
}

// The capacity is applied to the results after a full-load rating: 30 kW of heat rejection times
// 0.5 gives 15000 W, and 36 m3/h / 3600 times 0.5 gives 0.005 m3/s.
TEST_F(QuarryRating, AFixedSpeedCompressorAtHalfCapacityHalvesTheExtensiveResults)
{
    CompressorOutputs byTemperature;
    ASSERT_EQ(RateByTemperatures(container_, FixedSpeed, 50.0, byTemperature), 0);
    CompressorOutputs byGasCooler;
    double DTsh = 10.0;
    ASSERT_EQ(RateByGasCooler(container_, FixedSpeed, 50.0, byGasCooler, DTsh), 0);
    // Both overloads have to agree, so one set of expectations serves them.
    for (const CompressorOutputs* o : {&byTemperature, &byGasCooler}) {
        EXPECT_DOUBLE_EQ(o->W, 5000.0);
        EXPECT_DOUBLE_EQ(o->Qc, 15000.0);
        EXPECT_DOUBLE_EQ(o->ICur, 10.0);
        EXPECT_DOUBLE_EQ(o->mDotSuc, 0.025);
        EXPECT_DOUBLE_EQ(o->VDisp, 0.005);
        EXPECT_EQ(o->SpeedCur, -1); // left alone
    }
    // Neither a speed nor a capacity step may reach the server, or the part load would be counted
    // twice.
    EXPECT_FALSE(state_->Written(kSpeed_Hz));
    EXPECT_FALSE(state_->Written(kCapacityStep));
    // Without vapour injection the injection results are zero.
    EXPECT_EQ(byGasCooler.mDotInj, 0.0);
    EXPECT_EQ(byGasCooler.PintermPa, 0.0);
}

// The fraction is cut off, not rounded: 62.7 is written as 62 and 75.9 as 75. The results stay at
// the server's figures because the step was already passed to it.
TEST_F(QuarryRating, AVariableLoadCompressorWritesTheWholeStepAndIsNotScaled)
{
    CompressorOutputs o;
    ASSERT_EQ(RateByTemperatures(container_, VariableLoad, 62.7, o), 0);
    EXPECT_EQ(state_->conditions.at(kCapacityStep).as_i4(), 62);
    EXPECT_DOUBLE_EQ(o.W, 10000.0);
    EXPECT_DOUBLE_EQ(o.mDotSuc, 0.05);

    CompressorOutputs g;
    double DTsh = 10.0;
    ASSERT_EQ(RateByGasCooler(container_, VariableLoad, 75.9, g, DTsh), 0);
    EXPECT_EQ(state_->conditions.at(kCapacityStep).as_i4(), 75);
    EXPECT_DOUBLE_EQ(g.W, 10000.0);
}

// For this product the setting 45.0 means 45 Hz. The server accepts it at once, so there is a
// single speed write and no search, and the power is not multiplied by 0.45.
TEST_F(QuarryRating, AVariableSpeedCompressorRunsAtItsCapacitySetting)
{
    CompressorOutputs o;
    ASSERT_EQ(RateByTemperatures(container_, VariableSpeed, 45.0, o), 0);
    EXPECT_DOUBLE_EQ(o.SpeedCur, 45.0);
    EXPECT_EQ(state_->WritesTo(kSpeed_Hz), std::vector<double>{45.0});
    EXPECT_DOUBLE_EQ(o.W, 10000.0);
}

TEST_F(QuarryRating, ARefusedSpeedIsSearchedWithinTheSpeedRange)
{
    // Cap is the speed first tried. 80 Hz is answered with -23 and leads to the upper limit, 20 Hz
    // with -22 and leads to the lower one.
    struct Case {
        const char* what;
        std::int32_t id;
        double Cap;
        double expectedHz;
        bool byGasCooler;
    };
    const Case cases[] = {
        {"too fast, by temperatures", VariableSpeed, 80.0, 70.0, false},
        {"too slow, by temperatures", VariableSpeed, 20.0, 25.0, false},
        {"too fast, by gas-cooler pressure", VariableSpeed, 80.0, 70.0, true},
        {"too slow, by gas-cooler pressure", VariableSpeed, 20.0, 25.0, true},
        // A range given in revolutions per minute is divided by 60.
        {"range in rpm", RpmRange, 80.0, 70.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CompressorOutputs o;
        double DTsh = 10.0;
        const TQuarryStatus status = c.byGasCooler ? RateByGasCooler(container_, c.id, c.Cap, o, DTsh)
                                                   : RateByTemperatures(container_, c.id, c.Cap, o);
        EXPECT_EQ(status, 0);
        EXPECT_DOUBLE_EQ(o.SpeedCur, c.expectedHz);
        // The speed left on the server must equal the one reported; otherwise the results would
        // belong to another speed.
        EXPECT_DOUBLE_EQ(state_->Condition(kSpeed_Hz), c.expectedHz);
        EXPECT_DOUBLE_EQ(o.W, 10000.0);
    }
}

TEST_F(QuarryRating, TheMaximumSpeedBelowTheMainsFrequencyFallsBackToIt)
{
    // A range up to 45 Hz, refused above 40 Hz: the one probe at 45 Hz fails and
    // the search ends at the mains frequency, which it never probes.
    Product(VariableSpeed).rangeMax = 45.0;
    // Also refuses the fallback, since 50 > 40. The last rating therefore fails and its -23
    // reaches the caller.
    Product(VariableSpeed).status = [](const FakeQuarryState& s) { return s.Condition(kSpeed_Hz) > 40.0 ? -23 : 0; };
    CompressorOutputs o;
    double DTsh = 10.0;
    EXPECT_EQ(RateByGasCooler(container_, VariableSpeed, 80.0, o, DTsh), -23);
    EXPECT_DOUBLE_EQ(o.SpeedCur, 50.0);
    // The capacity setting, the probe, the result.
    EXPECT_EQ(state_->WritesTo(kSpeed_Hz), (std::vector<double>{80.0, 45.0, 50.0}));
    EXPECT_EQ(o.W, -1); // not rated: no results
}

TEST_F(QuarryRating, TheSuperheatLoopStopsAt30K)
{
    for (const std::int32_t id : {FixedSpeed, CondUnit}) {
        // The answer does not depend on the superheat, so nothing but the 30 K limit can end the
        // loop.
        Product(id).status = [](const FakeQuarryState&) { return -6; };
    }
    CompressorOutputs o;
    double DTsh = 5.0;
    EXPECT_EQ(RateByGasCooler(container_, FixedSpeed, 100.0, o, DTsh), -6);
    EXPECT_DOUBLE_EQ(DTsh, 30.0);
    EXPECT_EQ(o.W, -1);

    double PinjPa = 40e5;
    // The call before left 30 in DTsh; without the reset the loop would start at its limit and
    // show nothing.
    DTsh = 5.0;
    EXPECT_EQ(RateByPressures(container_, FixedSpeed, 100.0, o, PinjPa, DTsh), -6);
    EXPECT_DOUBLE_EQ(DTsh, 30.0);

    // The condensing unit then also searches the lowest accepted superheat up
    // to 30 K, which it assumes accepted.
    CondUnitOutputs u;
    DTsh = 5.0;
    EXPECT_EQ(RateCondUnit(container_, CondUnit, 303.15, 0.0, 100.0, DTsh, u), -6);
    EXPECT_DOUBLE_EQ(DTsh, 30.0);
}

TEST_F(QuarryRating, ATooHighSuperheatIsLoweredToTheHighestAccepted)
{
    // 12.0 itself is accepted, so the search has an exact value to end on. Status -16 is what
    // starts it from 20 K.
    Product(FixedSpeed).status = [](const FakeQuarryState& s) {
        return s.Condition(kSuctionSuperheat_K) > 12.0 ? -16 : 0;
    };
    CompressorOutputs o;
    double DTsh = 20.0;
    EXPECT_EQ(RateByGasCooler(container_, FixedSpeed, 100.0, o, DTsh), 0);
    EXPECT_DOUBLE_EQ(DTsh, 12.0);
    EXPECT_DOUBLE_EQ(o.W, 10000.0);

    // The condensing unit writes 0.01 K below it first.
    Product(CondUnit).status = Product(FixedSpeed).status;
    CondUnitOutputs u;
    DTsh = 20.0;
    EXPECT_EQ(RateCondUnit(container_, CondUnit, 303.15, 0.0, 100.0, DTsh, u), 0);
    EXPECT_DOUBLE_EQ(DTsh, 12.0);
    // The reported superheat is 12 while the rating ran at 12 - 0.01 = 11.99, so the two values
    // differ on purpose here.
    EXPECT_DOUBLE_EQ(state_->Condition(kSuctionSuperheat_K), 11.99);
}

TEST_F(QuarryRating, ASuperheatRefusedAtEveryValueEndsTheSearch)
{
    // No superheat helps, so the search must stop at its lower bound of 0 K instead of running on,
    // and the refusal is returned.
    Product(FixedSpeed).status = [](const FakeQuarryState&) { return -16; };
    CompressorOutputs o;
    double DTsh = 20.0;
    EXPECT_EQ(RateByGasCooler(container_, FixedSpeed, 100.0, o, DTsh), -16);
    EXPECT_DOUBLE_EQ(DTsh, 0.0);
}

// Statuses are clamped to the range -128 to 127. Keeping the low byte would turn both 256 and -512
// into 0, which means success.
TEST_F(QuarryRating, AServerStatusOutsideOneByteIsNoSuccess)
{
    Product(FixedSpeed).status = [](const FakeQuarryState&) { return 256; };
    CompressorOutputs o;
    EXPECT_EQ(RateByTemperatures(container_, FixedSpeed, 100.0, o), 127);
    Product(FixedSpeed).status = [](const FakeQuarryState&) { return -512; };
    EXPECT_EQ(RateByTemperatures(container_, FixedSpeed, 100.0, o), -128);
}

TEST_F(QuarryRating, FullLoadInjectionRatingsAreCachedByProductAndOperatingPoint)
{
    CompressorOutputs first;
    double DTsh = 10.0;
    ASSERT_EQ(RateByGasCooler(container_, VapourInjection, 100.005, first, DTsh), 0);
    // Shows that the first rating did ask the server, which gives the zero expected below its
    // meaning.
    EXPECT_GT(state_->calls, 0);
    // Cap 100.005 counts as full load and scales the extensive results by 1.00005.
    EXPECT_DOUBLE_EQ(first.mDotInj, 0.008 * 1.00005);
    // 12 C and 45 bar are converted but not multiplied by 1.00005, because temperature and
    // pressure do not scale with capacity.
    EXPECT_DOUBLE_EQ(first.TintermK, 285.15);
    EXPECT_DOUBLE_EQ(first.PintermPa, 45e5);

    // The server's figures change; the same point is still answered from the
    // cache, without a call.
    Product(VapourInjection).results[0x60020001] = 20.0;
    state_->calls = 0;
    CompressorOutputs again;
    // The superheat is set again so that the request describes the same operating point as the
    // first.
    DTsh = 10.0;
    EXPECT_EQ(RateByGasCooler(container_, VapourInjection, 100.005, again, DTsh), 0);
    EXPECT_EQ(state_->calls, 0);
    EXPECT_DOUBLE_EQ(again.W, first.W);
    EXPECT_DOUBLE_EQ(again.PintermPa, first.PintermPa);
    EXPECT_DOUBLE_EQ(DTsh, 10.0);

    // Another operating point is rated anew.
    CompressorOutputs other;
    DTsh = 10.0;
    EXPECT_EQ(RateByGasCooler(container_, VapourInjection, 100.005, other, DTsh, 253.15), 0);
    EXPECT_GT(state_->calls, 0);
    // The new 20 kW figure appears, which a cached answer could not contain.
    EXPECT_DOUBLE_EQ(other.W, 20000.0 * 1.00005);
}

// 99.98 counts as part load, whereas 100.005 in the test above still counts as full load.
TEST_F(QuarryRating, PartLoadInjectionRatingsAreNeitherCachedNorAnsweredFromTheCache)
{
    CompressorOutputs o;
    double DTsh = 10.0;
    ASSERT_EQ(RateByGasCooler(container_, VapourInjection, 99.98, o, DTsh), 0);
    // Cleared after the first rating, so the count below belongs to the repeated one.
    state_->calls = 0;
    ASSERT_EQ(RateByGasCooler(container_, VapourInjection, 99.98, o, DTsh), 0);
    EXPECT_GT(state_->calls, 0);

    // A full-load rating at the same conditions is not answered by the part-load one.
    state_->calls = 0;
    ASSERT_EQ(RateByGasCooler(container_, VapourInjection, 100.0, o, DTsh), 0);
    EXPECT_GT(state_->calls, 0);
}

TEST_F(QuarryRating, RatingByPressuresCorrectsARefusedInjectionPressure)
{
    // Injection pressure above 42 bar: status 18, rated by the pressures only.
    Product(VapourInjection).status = [](const FakeQuarryState& s) {
        // Strictly above, so 42.0 bar is accepted and is the highest value the search may return.
        return s.Condition(kInjection_bar) > 42.0 ? 18 : 0;
    };
    CompressorOutputs o;
    double PinjPa = 50e5, DTsh = -2.0;
    EXPECT_EQ(RateByPressures(container_, VapourInjection, 100.0, o, PinjPa, DTsh), 0);
    EXPECT_LE(PinjPa, 42e5);
    // With the check above this leaves 41.9 to 42 bar: the search ends within 0.1 bar on the
    // accepted side.
    EXPECT_GT(PinjPa, 41.9e5);
    // The last pressure written is the one handed back, so results and PinjPa belong together.
    EXPECT_DOUBLE_EQ(state_->Condition(kInjection_bar), PinjPa / 1e5);
    EXPECT_EQ(state_->conditions.at(kMode).as_i4(), test::FakeModeInjectionGiven);
    EXPECT_EQ(DTsh, 0.0); // a negative superheat is raised to 0
    EXPECT_DOUBLE_EQ(o.mDotInj, 0.008);
}

TEST_F(QuarryRating, RatingByPressuresReadsTheResultsWhateverTheStatus)
{
    // Status -15 starts no correction here and is returned as it is.
    Product(FixedSpeed).status = [](const FakeQuarryState&) { return -15; };
    CompressorOutputs o;
    double PinjPa = 40e5, DTsh = 10.0;
    EXPECT_EQ(RateByPressures(container_, FixedSpeed, 50.0, o, PinjPa, DTsh), -15);
    // The results are filled and scaled by 0.5 in spite of the failure. The gas-cooler rating
    // differs: it leaves W at -1 when refused, so callers of this overload must check the status
    // themselves.
    EXPECT_DOUBLE_EQ(o.W, 5000.0);
    EXPECT_DOUBLE_EQ(o.VDisp, 0.005);
    EXPECT_EQ(PinjPa, 40e5);
    EXPECT_EQ(state_->conditions.at(kMode).as_i4(), test::FakeModeCompressor);
    // Without vapour injection the caller's pressure is neither corrected nor sent, and the plain
    // compressor mode is used.
    EXPECT_FALSE(state_->Written(kInjection_bar));
}

TEST_F(QuarryRating, MaximumInjectionPressure)
{
    double Speed = 60.0, PinjMax = -1.0;
    EXPECT_EQ(container_.GetPinjMax(VapourInjection, Speed, 26e5, 90e5, PinjMax), 0);
    // The server answers in bar: 48.5 bar becomes 48.5e5 Pa.
    EXPECT_DOUBLE_EQ(PinjMax, 48.5e5);
    EXPECT_DOUBLE_EQ(state_->Condition(kSpeed_Hz), 60.0);
    EXPECT_EQ(state_->conditions.at(kMode).as_i4(), test::FakeModeInjectionGiven);

    state_->calls = 0;
    PinjMax = -1.0;
    // Success does not mean that PinjMax was set: for this unit the call returns 0 without
    // touching it or asking the server. A caller has to initialize it.
    EXPECT_EQ(container_.GetPinjMax(CondUnit, Speed, 26e5, 90e5, PinjMax), 0);
    EXPECT_EQ(PinjMax, -1.0);
    EXPECT_EQ(state_->calls, 0);
}

TEST_F(QuarryRating, ACondensingUnitAtHalfCapacityScalesOnlyItsExtensiveResults)
{
    CondUnitOutputs u;
    double DTsh = 10.0;
    ASSERT_EQ(RateCondUnit(container_, CondUnit, -1.0, 0.0, 50.0, DTsh, u), 0);
    EXPECT_DOUBLE_EQ(u.WFan, 400.0);
    // The compressor share is the total less the fan, both at half capacity: 12000 * 0.5 - 800 *
    // 0.5 = 5600 W.
    EXPECT_DOUBLE_EQ(u.WComp, 6000.0 - 400.0);
    EXPECT_DOUBLE_EQ(u.Qe, 10000.0);
    EXPECT_DOUBLE_EQ(u.ICur, 12.5);
    EXPECT_DOUBLE_EQ(u.mDotLiq, 0.015);
    // Without vapour injection the liquid flow is subtracted: 100 - 30 + 4 = 74 g/s, half of which
    // is 0.037 kg/s.
    EXPECT_DOUBLE_EQ(u.mDotSuc, (100.0 - 30.0 + 4.0) * 0.5 / 1000.0);
    // Temperatures, the discharge pressure and the fan speed are not scaled.
    EXPECT_DOUBLE_EQ(u.SpeedFan, 900.0);
    EXPECT_DOUBLE_EQ(u.TdiscK, 95.0 + 273.15);
    EXPECT_DOUBLE_EQ(u.Pdisc, 90e5);
    // With no condensing temperature given this is the gas-cooler outlet of 35 C; with one it is
    // the condenser outlet of 28 C, as the next test checks.
    EXPECT_DOUBLE_EQ(u.T3_cat, 35.0 + 273.15);
    // Without vapour injection: the caller's injection pressure, no injection.
    EXPECT_EQ(u.Pinj, 0.0);
    EXPECT_EQ(u.TinjK, 0.0);
    EXPECT_EQ(u.mDotInj, 0.0);
    EXPECT_EQ(u.SpeedCur, -1);
    // No condensing temperature given: neither it nor an intermediate pressure written.
    EXPECT_FALSE(state_->Written(kCondensing_C));
    EXPECT_FALSE(state_->Written(kIntermediate_bar));
    // The flag follows the product's own setting; the unit with vapour injection below, which
    // lacks it, gets false.
    EXPECT_TRUE(state_->conditions.at(kTandem).as_bool());
    EXPECT_EQ(state_->conditions.at(kMode).as_i4(), test::FakeModeCondUnit);
    EXPECT_DOUBLE_EQ(state_->Condition(kEvaporating_C), 238.15 - 273.15);
}

TEST_F(QuarryRating, ACondensingUnitWithACondensingTemperature)
{
    struct Case {
        double PinjPa;
        double intermediateBar;
    };
    // Pressures of 0 and exactly 1 bar give the fixed 57 bar. 35 bar is passed on 10 Pa lower, as
    // 34.9999 bar.
    for (const Case& c : {Case{0.0, 57.0}, Case{100000.0, 57.0}, Case{35e5, (35e5 - 10.0) / 1e5}}) {
        SCOPED_TRACE(c.PinjPa);
        CondUnitOutputs u;
        double DTsh = 10.0;
        ASSERT_EQ(RateCondUnit(container_, CondUnit, 303.15, c.PinjPa, 100.0, DTsh, u), 0);
        // The discharge pressure is not written when a condensing temperature is given. The
        // outputs are created anew in each pass, so -1 cannot come from an earlier one.
        EXPECT_EQ(u.Pdisc, -1.0);
        EXPECT_DOUBLE_EQ(u.T3_cat, 28.0 + 273.15);
        // The caller gets its own pressure back, not the one lowered by 10 Pa or replaced by 57
        // bar.
        EXPECT_DOUBLE_EQ(u.Pinj, c.PinjPa);
        EXPECT_DOUBLE_EQ(state_->Condition(kCondensing_C), 30.0);
        EXPECT_DOUBLE_EQ(state_->Condition(kIntermediate_bar), c.intermediateBar);
    }
}

TEST_F(QuarryRating, ACondensingUnitWithVapourInjection)
{
    CondUnitOutputs u;
    double DTsh = 10.0;
    ASSERT_EQ(RateCondUnit(container_, CondUnitEvi, -1.0, 0.0, 50.0, DTsh, u), 0);
    EXPECT_DOUBLE_EQ(u.mDotInj, 0.0045);
    // The server's 40 bar is reported although the caller passed 0, and the half capacity does not
    // scale it.
    EXPECT_DOUBLE_EQ(u.Pinj, 40e5);
    EXPECT_DOUBLE_EQ(u.TinjK, 15.0 + 273.15);
    // Here the liquid flow is added instead of subtracted: 100 + 30 + 4 = 134 g/s, half of which
    // is 0.067 kg/s.
    EXPECT_DOUBLE_EQ(u.mDotSuc, (100.0 + 30.0 + 4.0) * 0.5 / 1000.0);
    EXPECT_FALSE(state_->conditions.at(kTandem).as_bool());
}

TEST_F(QuarryRating, AFailedServerCallRaisesAndReleasesTheLock)
{
    // Calls on objects marked 'r' throw while the others go through, so the failure strikes in the
    // middle of a rating.
    state_->beforeCall = [](char object, comshim::DispId) {
        if (object == 'r') {
            throw comshim::ComError(comshim::DISP_E_EXCEPTION, "rating failed");
        }
    };
    CompressorOutputs o;
    EXPECT_THROW(RateByTemperatures(container_, FixedSpeed, 100.0, o), comshim::ComError);
    // The hook has to go before the second rating, which would otherwise throw inside the thread
    // and end the program.
    state_->beforeCall = nullptr;

    // Another thread gets the lock.
    TQuarryStatus status = -1;
    // A second thread is needed because a recursive lock would let this one in again even if it
    // were still held. A lock left behind would make the join hang.
    std::thread other([&] { status = RateByTemperatures(container_, FixedSpeed, 100.0, o); });
    other.join();
    EXPECT_EQ(status, 0);
    EXPECT_DOUBLE_EQ(o.W, 10000.0);
}

} // namespace
} // namespace glacimo

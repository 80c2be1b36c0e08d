#include "ServerTestSupport.h"

#include <quarry/EnvelopeEdge.h>

#include <cmath>
#include <functional>
#include <thread>

using namespace comshim;
using namespace selection_server_test;

namespace {

class ServerRating : public FixtureServer {};

// CO2 saturation pressure at -10 °C (fixture table), bar.
constexpr double kPsatMinus10 = 26.49;

} // namespace

TEST_F(ServerRating, StandardConditionsLoadEveryProperty)
{
    loadStandard(0, 2);
    EXPECT_DOUBLE_EQ(get(conditions, 0x00).as_r8(), -10.0);
    EXPECT_DOUBLE_EQ(get(conditions, 0x08).as_r8(), 90.0);
    EXPECT_FALSE(get(conditions, 0x0A).as_bool());
    EXPECT_DOUBLE_EQ(get(conditions, 0x16).as_r8(), 35.0);
    EXPECT_DOUBLE_EQ(get(conditions, 0x0E).as_r8(), 10.0);
    EXPECT_EQ(get(conditions, 0x24).as_i4(), get(server, 0x15).as_i4());
    loadStandard(0, 1);
    EXPECT_TRUE(get(conditions, 0x0A).as_bool());
    EXPECT_DOUBLE_EQ(get(conditions, 0x06).as_r8(), -10.0);
    EXPECT_DOUBLE_EQ(get(conditions, 0x00).as_r8(), -35.0);
    loadStandard(1, 2);
    EXPECT_EQ(get(conditions, 0x24).as_i4(), get(server, 0x16).as_i4());

    // Every property reads back what was written (the desktop writes all of them back).
    const int doubles[] = {0x00, 0x02, 0x06, 0x08, 0x0C, 0x0E, 0x12, 0x14, 0x16, 0x1A, 0x1E, 0x26, 0x2A, 0x32};
    for (int offset : doubles) {
        put(offset, Variant(offset + 0.25));
        EXPECT_DOUBLE_EQ(get(conditions, offset).as_r8(), offset + 0.25) << offset;
    }
    const int booleans[] = {0x04, 0x0A, 0x10, 0x18, 0x1C, 0x22, 0x2C, 0x30};
    for (int offset : booleans) {
        put(offset, Variant(true));
        EXPECT_EQ(get(conditions, offset).as_variant_bool(), VARIANT_TRUE) << offset;
    }
    put(0x20, Variant(62));
    EXPECT_EQ(get(conditions, 0x20).as_i4(), 62);

    // The preparation call resets the conditions.
    method(selector, 0x06, {get(server, 0x0C)});
    EXPECT_DOUBLE_EQ(get(conditions, 0x08).as_r8(), 90.0);
    EXPECT_FALSE(get(conditions, 0x30).as_bool());
}

TEST_F(ServerRating, ReadingRatesAtTheConditionsInForce)
{
    // Usable band 35..70 Hz within a 25..90 Hz drive range.
    const DispatchPtr compressor = selectCompressor(1004);
    loadStandard(0, 2);
    struct Case {
        double speedHz;
        int status;
    };
    const Case cases[] = {{50.0, 0}, {70.0, 0}, {70.5, -23}, {90.0, -23}, {35.0, 0}, {34.5, -22}, {25.0, -22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speedHz);
        put(0x1E, Variant(c.speedHz));
        const Variant status = get(compressor, 0x09);
        EXPECT_EQ(status.type(), VarType::I2);
        EXPECT_EQ(status.as_i2(), c.status);
        EXPECT_EQ(get(compressor, 0x0A).as_bool(), c.status >= 0);
        const double capacityKW = compressorResult(compressor, 0x00);
        if (c.status < 0) {
            EXPECT_LE(capacityKW * 1000.0, 1e-20);
            EXPECT_EQ(compressorResult(compressor, 0x01), 0.0);
        } else {
            EXPECT_GT(capacityKW, 0.0);
        }
    }
    // A results object is a snapshot of the rating when it was read.
    put(0x1E, Variant(50.0));
    const DispatchPtr at50 = get_object(compressor, id(0x0B));
    put(0x1E, Variant(70.0));
    const double power50 = get(at50, 0x01).as_r8();
    EXPECT_NEAR(compressorResult(compressor, 0x01), power50 * 70.0 / 50.0, 1e-9);
    EXPECT_NEAR(compressorResult(compressor, 0x06), 36.0 * 70.0 / 50.0, 1e-9);
}

TEST_F(ServerRating, FixedSpeedRunsAtItsMainsFrequency)
{
    loadStandard(0, 2);
    put(0x1E, Variant(80.0));
    const DispatchPtr at50Hz = selectCompressor(1001);
    EXPECT_EQ(compressorStatus(at50Hz), 0);
    const double flow50 = compressorResult(at50Hz, 0x03);
    EXPECT_DOUBLE_EQ(compressorResult(at50Hz, 0x06), 36.0);
    const DispatchPtr at60Hz = selectCompressor(1002);
    EXPECT_NEAR(compressorResult(at60Hz, 0x03), flow50 * 1.2, 1e-9);
    // Heat rejection = capacity + 0.95 power.
    EXPECT_NEAR(compressorResult(at60Hz, 0x04), compressorResult(at60Hz, 0x00) + 0.95 * compressorResult(at60Hz, 0x01),
                1e-9);
    EXPECT_GT(compressorResult(at60Hz, 0x02), 0.0);
}

TEST_F(ServerRating, SwitchableRefusalStatuses)
{
    // Product 1008 refuses with the other codes the solver reacts to.
    const DispatchPtr compressor = selectCompressor(1008);
    loadStandard(0, 2);
    struct Case {
        const char* what;
        int property;
        double value;
        int status;
    };
    const Case cases[] = {
        {"rated", 0x1E, 50.0, 0},
        {"speed above 70 Hz", 0x1E, 71.0, -1},
        {"speed below 25 Hz", 0x1E, 24.0, -17},
        {"superheat below 5 K", 0x0E, 4.0, -6},
        {"superheat above 20 K", 0x0E, 21.0, -16},
        {"evaporating below the envelope", 0x00, -45.0, -21},
        {"discharge above the envelope", 0x08, 125.0, -21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadStandard(0, 2);
        put(0x1E, Variant(50.0));
        put(c.property, Variant(c.value));
        EXPECT_EQ(compressorStatus(compressor), c.status);
    }
    // The defaults: -15 outside the envelope.
    const DispatchPtr standard = selectCompressor(1001);
    loadStandard(0, 2);
    put(0x08, Variant(125.0));
    EXPECT_EQ(compressorStatus(standard), -15);
    put(0x08, Variant(90.0));
    put(0x04, Variant(false)); // suction by pressure
    put(0x02, Variant(kPsatMinus10));
    EXPECT_EQ(compressorStatus(standard), 0);
}

TEST_F(ServerRating, SuperheatAndCapacityStepScaleTheFlows)
{
    const DispatchPtr compressor = selectCompressor(1009);
    loadStandard(0, 2);
    const double flow10 = compressorResult(compressor, 0x03);
    const double power10 = compressorResult(compressor, 0x01);
    put(0x0E, Variant(20.0));
    // Suction density at constant pressure goes as 1/T.
    EXPECT_NEAR(compressorResult(compressor, 0x03), flow10 * (263.15 + 10.0) / (263.15 + 20.0), 1e-9);
    EXPECT_NEAR(compressorResult(compressor, 0x01), power10, 1e-12);
    put(0x0E, Variant(10.0));
    put(0x20, Variant(50));
    EXPECT_NEAR(compressorResult(compressor, 0x03), flow10 * 0.5, 1e-9);
    EXPECT_NEAR(compressorResult(compressor, 0x06), 18.0, 1e-9);
}

TEST_F(ServerRating, InjectionPressureGivenOrChosen)
{
    const DispatchPtr compressor = selectCompressor(1007);
    EXPECT_TRUE(get(compressor, 0x05).as_bool());
    loadStandard(0, 2);
    const double maxBar = get(compressor, 0x14).as_r8();
    EXPECT_NEAR(maxBar, std::sqrt(kPsatMinus10 * 90.0) + 2.0, 0.05);
    // The server's own choice: the geometric mean.
    EXPECT_NEAR(compressorResult(compressor, 0x0B), maxBar - 2.0, 1e-9);
    const double ownFlow = compressorResult(compressor, 0x09);
    EXPECT_GT(ownFlow, 0.0);

    put(0x24, get(server, 0x17));
    struct Case {
        double injectionBar;
        int status;
        double ratedAtBar;
    };
    // A pressure on the highest one, as a client sends the highest it was
    // given (in Pa, read back in bar), is within it and rated as asked;
    // beyond the edge tolerance it is too high.
    const double onEdge = maxBar + 0.5 * glacimo::quarry::EnvelopeEdgeTolerance;
    const double beyondEdge = maxBar + 2.0 * glacimo::quarry::EnvelopeEdgeTolerance;
    const Case cases[] = {{maxBar + 5.0, 18, maxBar},
                          {kPsatMinus10 + 1.0, 19, -1.0},
                          {45.0, 0, 45.0},
                          {onEdge, 0, onEdge},
                          {beyondEdge, 18, maxBar}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.injectionBar);
        put(0x2A, Variant(c.injectionBar));
        EXPECT_EQ(compressorStatus(compressor), c.status);
        EXPECT_TRUE(get(compressor, 0x0A).as_bool()); // still rated
        if (c.ratedAtBar > 0.0) {
            EXPECT_NEAR(compressorResult(compressor, 0x0B), c.ratedAtBar, 1e-9);
        }
        EXPECT_GT(compressorResult(compressor, 0x0A), -30.0);
    }
    // More lift above suction, more injected vapour.
    put(0x2A, Variant(40.0));
    const double at40 = compressorResult(compressor, 0x09);
    put(0x2A, Variant(50.0));
    EXPECT_GT(compressorResult(compressor, 0x09), at40);
}

// A given injection pressure that is not a number is neither too high nor too
// low: rating with it would hand out a NaN injected flow and power as a valid
// rating, so the point is refused as outside the envelope.
TEST_F(ServerRating, InjectionPressureNotANumberIsRefused)
{
    const DispatchPtr compressor = selectCompressor(1007);
    loadStandard(0, 2);
    put(0x24, get(server, 0x17));
    put(0x2A, Variant(std::nan("")));
    EXPECT_EQ(compressorStatus(compressor), -15);
    EXPECT_FALSE(get(compressor, 0x0A).as_bool());
    put(0x2A, Variant(45.0));
    EXPECT_EQ(compressorStatus(compressor), 0);
    EXPECT_TRUE(std::isfinite(compressorResult(compressor, 0x09)));
}

TEST_F(ServerRating, CondensingUnitWithItsOwnGasCooler)
{
    const DispatchPtr unit = selectUnit(2001);
    EXPECT_TRUE(get(unit, 0x06).as_bool());
    EXPECT_TRUE(get(unit, 0x16).as_bool());
    loadStandard(1, 2);
    put(0x1E, Variant(50.0));
    EXPECT_EQ(get(unit, 0x0C).as_i2(), 0);
    // Ambient 32 °C: gas-cooler outlet 35 °C at 2.5 · 35 + 2.5 = 90 bar.
    EXPECT_NEAR(unitResult(unit, 0x11), 90.0, 1e-9);
    EXPECT_NEAR(unitResult(unit, 0x10), 35.0, 1e-9);
    EXPECT_DOUBLE_EQ(unitResult(unit, 0x00), unitResult(unit, 0x04));
    const double fanW = unitResult(unit, 0x12);
    EXPECT_GT(fanW, 1.0);
    EXPECT_GT(unitResult(unit, 0x01) * 1000.0 - fanW, 0.0);
    // Without injection the solver takes suction = U03 - U0F + U16 and liquid =
    // U0F: no liquid is injected, so U03 is the suction flow.
    EXPECT_GT(unitResult(unit, 0x03), 0.0);
    EXPECT_EQ(unitResult(unit, 0x0F), 0.0);
    EXPECT_EQ(unitResult(unit, 0x16), 0.0);
    EXPECT_EQ(unitResult(unit, 0x09), 0.0);
    EXPECT_GT(unitResult(unit, 0x0E), 35.0);
    // Colder ambient: lower discharge pressure, more capacity.
    const double capacity32 = unitResult(unit, 0x04);
    put(0x1A, Variant(10.0));
    EXPECT_LT(unitResult(unit, 0x11), 50.0);
    EXPECT_GT(unitResult(unit, 0x04), capacity32);
    // One compressor of the tandem.
    put(0x1A, Variant(32.0));
    put(0x30, Variant(true));
    const double both = unitResult(unit, 0x04);
    put(0x30, Variant(false));
    EXPECT_NEAR(unitResult(unit, 0x04), both * 0.5, 1e-9);
    // Outside its drive range (1800..5400 rpm = 30..90 Hz).
    put(0x1E, Variant(95.0));
    EXPECT_EQ(get(unit, 0x0C).as_i2(), -23);
    EXPECT_FALSE(get(unit, 0x0D).as_bool());
    EXPECT_EQ(unitResult(unit, 0x00), 0.0);
}

TEST_F(ServerRating, CondensingUnitWithVapourInjection)
{
    const DispatchPtr unit = selectUnit(2003);
    loadStandard(1, 2);
    put(0x1E, Variant(50.0));
    ASSERT_EQ(get(unit, 0x0C).as_i2(), 0);
    // Injection at the geometric mean of suction (-10 °C) and discharge (90 bar).
    EXPECT_NEAR(unitResult(unit, 0x0B), std::sqrt(kPsatMinus10 * 90.0), 1e-9);
    EXPECT_GT(unitResult(unit, 0x09), 0.0);
    // The injected vapour cools the compression: the discharge lies below that
    // of a single-stage compression from the suction (-10 °C, 10 K superheat)
    // and above the injection's saturation temperature.
    const double singleStageC =
        (273.15 - 10.0 + 10.0) * (1.0 + (std::pow(90.0 / kPsatMinus10, 0.3 / 1.3) - 1.0) / 0.7) - 273.15;
    EXPECT_LT(unitResult(unit, 0x0E), singleStageC - 5.0);
    EXPECT_GT(unitResult(unit, 0x0E), unitResult(unit, 0x0A));
    // With injection the solver takes suction = U03 + U0F + U16 and liquid = U0F.
    EXPECT_GT(unitResult(unit, 0x03), 0.0);
    EXPECT_EQ(unitResult(unit, 0x0F), 0.0);
    EXPECT_EQ(unitResult(unit, 0x16), 0.0);
}

TEST_F(ServerRating, SubcriticalUnitAtTheCondensingTemperatureGiven)
{
    const DispatchPtr unit = selectUnit(2002);
    EXPECT_FALSE(get(unit, 0x06).as_bool());
    loadStandard(1, 1);
    put(0x14, Variant(2.0));
    EXPECT_EQ(get(unit, 0x0C).as_i2(), 0);
    EXPECT_NEAR(unitResult(unit, 0x15), -12.0, 1e-9);
    EXPECT_NEAR(unitResult(unit, 0x11), kPsatMinus10, 0.01);
    EXPECT_EQ(unitResult(unit, 0x12), 0.0);
    put(0x06, Variant(20.0));
    EXPECT_EQ(get(unit, 0x0C).as_i2(), -15);
}

TEST_F(ServerRating, EachServerObjectKeepsItsOwnState)
{
    const DispatchPtr other = newServer();
    const DispatchPtr otherSelector = get_object(other, id(0x27));
    const DispatchPtr otherConditions = get_object(otherSelector, id(0x02));
    EXPECT_NE(otherConditions, conditions);

    const DispatchPtr mine = selectCompressor(1004);
    loadStandard(0, 2);
    put(0x1E, Variant(50.0));
    invoke(otherSelector, id(0x07), InvokeKind::Method, {1005});
    invoke(otherConditions, id(0x2E), InvokeKind::Method, {0, 1});
    put_property(otherConditions, id(0x1E), Variant(80.0));

    EXPECT_EQ(compressorStatus(mine), 0);
    EXPECT_EQ(get(get_object(selector, id(0x00)), 0x01).as_bstr(), "FX-MT36B [INV]");
    const DispatchPtr theirs = get_object(otherSelector, id(0x00));
    EXPECT_EQ(get(theirs, 0x01).as_bstr(), "FX-LT5 Scroll");
    EXPECT_EQ(get(theirs, 0x09).as_i2(), 0);
    EXPECT_DOUBLE_EQ(get(conditions, 0x1E).as_r8(), 50.0);
}

TEST_F(ServerRating, ObjectsOnTwoThreadsRateIndependently)
{
    // The desktop and the solver each call their own server object, possibly
    // at the same moment: neither may see the other's selection or speed.
    struct Job {
        int product;
        double speedHz;
        double expectedPowerKW = 0.0;
        int mismatches = 0;
    };
    Job jobs[] = {{1004, 40.0}, {1003, 80.0}};
    for (Job& job : jobs) {
        const DispatchPtr compressor = selectCompressor(job.product);
        loadStandard(0, 2);
        put(0x1E, Variant(job.speedHz));
        job.expectedPowerKW = compressorResult(compressor, 0x01);
        ASSERT_GT(job.expectedPowerKW, 0.0);
    }
    const auto work = [](Job& job) {
        co_initialize_ex(COINIT_MULTITHREADED);
        DispatchPtr object;
        co_create_instance(CLSID_QuarryApiAlt, CLSCTX_INPROC_SERVER, IID_IUnknown, object);
        const DispatchPtr sel = get_object(object, id(0x27));
        const DispatchPtr cond = get_object(sel, id(0x02));
        for (int i = 0; i < 300; ++i) {
            invoke(sel, id(0x07), InvokeKind::Method, {job.product});
            invoke(cond, id(0x2E), InvokeKind::Method, {0, 2});
            put_property(cond, id(0x1E), Variant(job.speedHz));
            const DispatchPtr results = get_object(get_object(sel, id(0x00)), id(0x0B));
            if (get_property(results, id(0x01)).as_r8() != job.expectedPowerKW)
                ++job.mismatches;
        }
        co_uninitialize();
    };
    std::thread first(work, std::ref(jobs[0]));
    std::thread second(work, std::ref(jobs[1]));
    first.join();
    second.join();
    EXPECT_EQ(jobs[0].mismatches, 0);
    EXPECT_EQ(jobs[1].mismatches, 0);
}

/*
 * Tests how the container reads a product catalogue from an automation server into a cache keyed
 * by variant id. The catalogue is a FakeQuarryState that each test can change before or between
 * loads, while the fake server reads it live and counts the calls. That count shows whether
 * LoadCompressors() went to the server or used its cache. The failure tests check that a load
 * which broke off does not count as done and can be repeated on the same container.
 */
#include "FakeQuarryServer.h"

#include "components/selection/DunmereQuarryLibContainer.h"
#include "components/selection/QuarryErrors.h"

#include <comshim/Com.h>
#include <comshim/Testing.h>

#include <gtest/gtest.h>

#include <memory>

namespace glacimo {
namespace {

using test::FakeQuarryState;
using test::FakeVariant;

//! Two power supplies; one compressor product listed under both (two variant
//! ids), a variable-speed vapour-injection compressor and a condensing unit.
std::shared_ptr<FakeQuarryState> TwoSupplyCatalogue()
{
    // The supplies are given as frequency, phases and voltage. Variants refer to them by a
    // one-based supplyIndex, so 1 is the 50 Hz supply and 2 the 60 Hz supply.
    auto state = std::make_shared<FakeQuarryState>();
    state->supplies = {{50, 3, 400.0}, {60, 3, 460.0}};
    state->listed = {{1, test::FakeCompressorKind, "MT Scroll Standard"},
                     {2, test::FakeCompressorKind, "QVI Tolvex Var. Speed"},
                     {3, test::FakeCondUnitKind, "LT Units"}};
    FakeVariant mt50;
    mt50.id = 11;
    mt50.productId = 1;
    mt50.supplyIndex = 1;
    mt50.name = "MTS-12 400V 50Hz";
    mt50.transcritical = true;
    // Technical data arrive as text under a key. The displacement is divided by 3600 on loading:
    // 36 becomes 0.01, and 43.2 for the 60 Hz variant becomes 0.012. The speed range is written
    // once without and once with spaces around the dash, and both forms must give 25 and 70.
    mt50.techData = {{"TechData2508", "36"}, {"TechData2396", "20.5"}, {"TechData7095", "25-70"}};
    // Copied after mt50 is complete, so it shares the product id, the kind and the transcritical
    // flag; only what depends on the supply is replaced.
    FakeVariant mt60 = mt50;
    mt60.id = 12;
    mt60.supplyIndex = 2;
    mt60.name = "MTS-12 460V 60Hz";
    mt60.techData = {{"TechData2508", "43.2"}, {"TechData7095", "25 - 70"}};
    FakeVariant qvi;
    qvi.id = 21;
    qvi.productId = 2;
    qvi.name = "QJ36KD [INV] with a name longer than forty characters";
    qvi.evi = true;
    qvi.transcritical = true;
    qvi.variableSpeed = true;
    // The order of the entries matters. Both keys give a speed range, and the later one wins: 1500
    // / 60 = 25 Hz and 4200 / 60 = 70 Hz replace 30 and 90.
    qvi.techData = {{"TechData7095", "30 - 90"}, {"TechData11170", "1500 - 4200"}};
    FakeVariant unit;
    unit.id = 31;
    unit.productId = 3;
    unit.kind = test::FakeCondUnitKind;
    unit.name = "LTU-4";
    unit.variableLoad = true;
    unit.tandem = true;
    // The range is in rpm here too: 1800 / 60 = 30 Hz and 5400 / 60 = 90 Hz.
    unit.techData = {{"TechData16035", "1800 - 5400"}, {"TechData16040", "45"}};
    state->variants = {mt50, mt60, qvi, unit};
    return state;
}

TEST(DunmereQuarryLibContainer, CachesEveryVariantUnderItsPowerSupply)
{
    const auto state = TwoSupplyCatalogue();
    DunmereQuarryLibContainer container(test::FakeServerFactory(state));
    container.LoadCompressors();

    const auto& cache = container.Compressors();
    // Checked with ASSERT before the lookups, as at() throws for an id that is not in the cache.
    ASSERT_EQ(cache.size(), 4u);

    const auto& mt50 = cache.at(11);
    EXPECT_EQ(mt50.ProdId, 11);
    EXPECT_EQ(mt50.PowerSupply.Frequency, f50);
    EXPECT_EQ(mt50.PowerSupply.Phases, 3);
    EXPECT_DOUBLE_EQ(mt50.PowerSupply.nominalVoltage, 400.0);
    EXPECT_EQ(mt50.Name, "MTS-12 400V 50Hz");
    EXPECT_EQ(mt50.RefrigName, "R744");
    EXPECT_EQ(mt50.FamName, "MT Scroll Standard");
    EXPECT_TRUE(mt50.IsTranscritical);
    EXPECT_FALSE(mt50.IsCondensingUnit);
    EXPECT_DOUBLE_EQ(mt50.MaxTheoreticalDisplacement, 0.01);
    EXPECT_DOUBLE_EQ(mt50.MaxOpCurrent, 20.5);
    EXPECT_DOUBLE_EQ(mt50.MinSpeedHz, 25.0);
    EXPECT_DOUBLE_EQ(mt50.MaxSpeedHz, 70.0);

    // The same product under the second power supply: its own id and supply.
    const auto& mt60 = cache.at(12);
    EXPECT_EQ(mt60.PowerSupply.Frequency, f60);
    EXPECT_DOUBLE_EQ(mt60.PowerSupply.nominalVoltage, 460.0);
    EXPECT_DOUBLE_EQ(mt60.MaxTheoreticalDisplacement, 0.012);
    EXPECT_DOUBLE_EQ(mt60.MinSpeedHz, 25.0);
    EXPECT_DOUBLE_EQ(mt60.MaxSpeedHz, 70.0);

    const auto& qvi = cache.at(21);
    EXPECT_TRUE(qvi.IsEvi);
    EXPECT_TRUE(qvi.IsVariableSpeed);
    // Names are cut to 40 characters; the catalogue name is longer than that.
    EXPECT_EQ(qvi.Name.size(), 40u);
    EXPECT_DOUBLE_EQ(qvi.MinSpeedHz, 25.0); // rpm key enumerated after the Hz key
    EXPECT_DOUBLE_EQ(qvi.MaxSpeedHz, 70.0);

    const auto& unit = cache.at(31);
    EXPECT_TRUE(unit.IsCondensingUnit);
    EXPECT_TRUE(unit.IsTandemCompressor);
    EXPECT_TRUE(unit.IsVariableLoad);
    EXPECT_DOUBLE_EQ(unit.MaxOpCurrent, 45.0);
    EXPECT_DOUBLE_EQ(unit.MinSpeedHz, 30.0);
    EXPECT_DOUBLE_EQ(unit.MaxSpeedHz, 90.0);
}

TEST(DunmereQuarryLibContainer, InitialisesTheServerOnceAndLoadsOnce)
{
    const auto state = TwoSupplyCatalogue();
    DunmereQuarryLibContainer container(test::FakeServerFactory(state));
    container.LoadCompressors();
    EXPECT_EQ(state->initialisations, std::vector<std::int32_t>{test::FakeInitialisationValue});

    // With the cache filled, a further LoadCompressors() must not make a single server call.
    const int callsAfterLoad = state->calls;
    container.LoadCompressors();
    EXPECT_EQ(state->calls, callsAfterLoad);
    // Asking for the server repeatedly gives the same object, and the check below shows that it is
    // not initialised a second time.
    EXPECT_EQ(container.QuarryApi(), container.QuarryApi());
    EXPECT_EQ(state->initialisations.size(), 1u);
}

TEST(DunmereQuarryLibContainer, OnlyAFrequencyOf60GivesF60)
{
    const auto state = TwoSupplyCatalogue();
    // 55 Hz is neither of the two known frequencies and must end up as f50, so f50 serves as the
    // value for everything that is not 60.
    state->supplies = {{55, 1, 230.0}, {60, 3, 460.0}};
    DunmereQuarryLibContainer container(test::FakeServerFactory(state));
    container.LoadCompressors();
    EXPECT_EQ(container.Compressors().at(11).PowerSupply.Frequency, f50);
    EXPECT_EQ(container.Compressors().at(11).PowerSupply.Phases, 1);
    EXPECT_EQ(container.Compressors().at(12).PowerSupply.Frequency, f60);
}

TEST(DunmereQuarryLibContainer, ABadTechnicalValueAbortsTheLoadAndTheNextCallReloads)
{
    const auto state = TwoSupplyCatalogue();
    state->Find(12)->techData = {{"TechData7095", "twenty-five to seventy"}};
    DunmereQuarryLibContainer container(test::FakeServerFactory(state));

    EXPECT_THROW(container.LoadCompressors(), EQuarryConversionError);
    // Not loaded: the next call goes to the server again, and fails again.
    const int callsAfterFailure = state->calls;
    // The same conversion error is expected, not a duplicate error. Variant 11 was already cached
    // when variant 12 failed, so a new load has to start from an empty cache.
    EXPECT_THROW(container.LoadCompressors(), EQuarryConversionError);
    EXPECT_GT(state->calls, callsAfterFailure);

    state->Find(12)->techData = {{"TechData7095", "25 - 70"}};
    // The same container recovers once the data are readable, and only now does the next call stay
    // away from the server.
    container.LoadCompressors();
    EXPECT_EQ(container.Compressors().size(), 4u);
    const int callsAfterLoad = state->calls;
    container.LoadCompressors();
    EXPECT_EQ(state->calls, callsAfterLoad);
}

TEST(DunmereQuarryLibContainer, AVariantIdListedTwiceAbortsTheLoad)
{
    const auto state = TwoSupplyCatalogue();
    // Two entries now share id 11. Find(12) would return null from here on, and selecting 11 in
    // the fake finds the first of the two.
    state->Find(12)->id = 11;
    DunmereQuarryLibContainer container(test::FakeServerFactory(state));
    EXPECT_THROW(container.LoadCompressors(), EQuarryDuplicateProduct);
    // The records added before the duplicate stay; the load is not complete.
    EXPECT_EQ(container.Compressors().count(11), 1u);
    const int callsAfterFailure = state->calls;
    EXPECT_THROW(container.LoadCompressors(), EQuarryDuplicateProduct);
    EXPECT_GT(state->calls, callsAfterFailure);
}

TEST(DunmereQuarryLibContainer, AFailedServerCallRaisesTheAutomationErrorAndIsRetried)
{
    const auto state = TwoSupplyCatalogue();
    bool fail = true;
    // Makes only one step fail: reading the technical data of the condensing unit, object letter
    // 'u'. The flag is captured by reference, so clearing it later lets the same hook pass.
    state->beforeCall = [&fail](char object, comshim::DispId id) {
        if (fail && object == 'u' && id == 0x60020010) {
            throw comshim::ComError(comshim::E_FAIL, "technical data unavailable");
        }
    };
    DunmereQuarryLibContainer container(test::FakeServerFactory(state));
    try {
        container.LoadCompressors();
        FAIL() << "no error raised";
    } catch (const comshim::ComError& e) {
        // Code and message must arrive unchanged, and not be replaced by one of the container's
        // own error types.
        EXPECT_EQ(e.hresult(), comshim::E_FAIL);
        EXPECT_EQ(e.message(), "technical data unavailable");
    }
    fail = false;
    container.LoadCompressors();
    EXPECT_EQ(container.Compressors().size(), 4u);
}

TEST(DunmereQuarryLibContainer, AnObjectWithoutTheServerInterfaceIsRefused)
{
    // A valid automation object that does not claim the server interface. The refusal has to come
    // from the interface check, before any member is used.
    struct Plain final : comshim::DispatchObject {
        comshim::Variant call(comshim::DispId id, comshim::InvokeKind kind, comshim::ArgList&) override
        {
            member_not_found(id, kind);
        }
    };
    DunmereQuarryLibContainer container([] { return comshim::DispatchPtr(std::make_shared<Plain>()); });
    EXPECT_THROW(container.LoadCompressors(), EQuarryInterfaceCastError);
}

TEST(DunmereQuarryLibContainer, ServerNotInstalledRaisesTheAutomationError)
{
    // Automation has to be initialised on this thread before the container tries to create the
    // server; the matching co_uninitialize() ends the test.
    ASSERT_TRUE(comshim::succeeded(comshim::co_initialize_ex(comshim::COINIT_MULTITHREADED)));
    comshim::test_hooks::set_server_registered(false);
    // Built without a factory, so the container has to create the registered server itself.
    DunmereQuarryLibContainer container;
    try {
        container.LoadCompressors();
        ADD_FAILURE() << "no error raised";
    } catch (const comshim::ComError& e) {
        EXPECT_TRUE(comshim::failed(e.hresult()));
    }
    double W = 0, Qc = 0, ICur = 0, Speed = 0, VDisp = 0, mDot = 0;
    EXPECT_THROW(container.QuarryApi(), comshim::ComError);
    // A product that is not cached needs no server: -8, no error.
    EXPECT_EQ(container.CalcCompressor(1, 250.0, 300.0, 10.0, 0.0, 100.0, W, Qc, ICur, Speed, VDisp, mDot), -8);
    // The registration switch is global to the process and would otherwise affect the tests that
    // follow.
    comshim::test_hooks::set_server_registered(true);
    comshim::co_uninitialize();
}

} // namespace
} // namespace glacimo

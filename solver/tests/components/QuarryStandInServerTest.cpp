//! The client against the stand-in selection server on its fixture catalogue,
//! reached through the automation layer as in the program, with every call
//! counted by a forwarding layer around the server's objects.

#include "components/selection/DunmereQuarryLibContainer.h"

#include <comshim/Com.h>
#include <comshim/Testing.h>

#include <gtest/gtest.h>

#include <memory>

namespace glacimo {
namespace {

//! Forwards every call to `inner` and counts it; objects returned are wrapped
//! the same way, so calls on the selector, products and results count too.
class CountingObject final : public comshim::Dispatch {
public:
    CountingObject(comshim::DispatchPtr inner, std::shared_ptr<int> calls)
        : inner_(std::move(inner)),
          calls_(std::move(calls))
    {}

    bool supports(const comshim::Guid& iid) const noexcept override { return inner_->supports(iid); }

    comshim::HRESULT invoke(comshim::DispId id, comshim::InvokeKind kind, comshim::ArgList& args,
                            comshim::Variant& result, std::string& error) noexcept override
    {
        ++*calls_;
        const comshim::HRESULT hr = inner_->invoke(id, kind, args, result, error);
        if (comshim::succeeded(hr) && result.type() == comshim::VarType::Dispatch && result.as_object()) {
            result =
                comshim::Variant(comshim::DispatchPtr(std::make_shared<CountingObject>(result.as_object(), calls_)));
        }
        return hr;
    }

private:
    comshim::DispatchPtr inner_;
    std::shared_ptr<int> calls_;
};

class StandInServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        comshim::co_initialize_ex(comshim::COINIT_MULTITHREADED);
        ASSERT_EQ(comshim::test_hooks::use_server_catalogue(comshim::test_hooks::fixture_catalogue_path()),
                  comshim::S_OK);
    }
    void TearDown() override
    {
        comshim::test_hooks::use_server_catalogue("");
        comshim::co_uninitialize();
    }

    //! A container on the registered server whose calls are counted in `calls`.
    std::unique_ptr<DunmereQuarryLibContainer> CountedContainer()
    {
        return std::make_unique<DunmereQuarryLibContainer>([this] {
            comshim::DispatchPtr object;
            EXPECT_EQ(comshim::co_create_instance(comshim::CLSID_QuarryApi, comshim::CLSCTX_INPROC_SERVER,
                                                  comshim::IID_IUnknown, object),
                      comshim::S_OK);
            return comshim::DispatchPtr(std::make_shared<CountingObject>(object, calls));
        });
    }

    std::shared_ptr<int> calls = std::make_shared<int>(0);
};

TEST_F(StandInServer, LoadsTheFixtureCatalogue)
{
    DunmereQuarryLibContainer container;
    container.LoadCompressors();
    const auto& cache = container.Compressors();

    // One product listed under two power supplies: two records, two ids.
    ASSERT_EQ(cache.count(1001), 1u);
    ASSERT_EQ(cache.count(1002), 1u);
    EXPECT_EQ(cache.at(1001).PowerSupply.Frequency, f50);
    EXPECT_EQ(cache.at(1002).PowerSupply.Frequency, f60);
    EXPECT_EQ(cache.at(1001).Name, cache.at(1002).Name);
    EXPECT_DOUBLE_EQ(cache.at(1001).MaxTheoreticalDisplacement, 0.01); // "36" m3/h
    EXPECT_DOUBLE_EQ(cache.at(1001).MaxOpCurrent, 60.0);

    EXPECT_DOUBLE_EQ(cache.at(1003).MinSpeedHz, 30.0); // "30 - 90"
    EXPECT_DOUBLE_EQ(cache.at(1003).MaxSpeedHz, 90.0);
    EXPECT_DOUBLE_EQ(cache.at(1008).MinSpeedHz, 25.0); // rpm key after the Hz key
    EXPECT_DOUBLE_EQ(cache.at(1008).MaxSpeedHz, 70.0);
    EXPECT_TRUE(cache.at(1007).IsEvi);
    EXPECT_TRUE(cache.at(1009).IsVariableLoad);
    EXPECT_FALSE(cache.at(1005).IsTranscritical);

    const auto& unit = cache.at(2001);
    EXPECT_TRUE(unit.IsCondensingUnit);
    EXPECT_TRUE(unit.IsTandemCompressor);
    EXPECT_DOUBLE_EQ(unit.MinSpeedHz, 30.0); // "1800 - 5400" rpm
    EXPECT_DOUBLE_EQ(unit.MaxSpeedHz, 90.0);
    EXPECT_DOUBLE_EQ(unit.MaxOpCurrent, 40.0);
}

TEST_F(StandInServer, ASecondLoadMakesNoServerCalls)
{
    const auto container = CountedContainer();
    container->LoadCompressors();
    EXPECT_GT(*calls, 0);
    const int afterLoad = *calls;
    container->LoadCompressors();
    EXPECT_EQ(*calls, afterLoad);
}

TEST_F(StandInServer, RatesAnMtCompressorAtTheTranscriticalStandardPoint)
{
    DunmereQuarryLibContainer container;
    container.LoadCompressors();
    double DTsh = 10.0;
    double W = 0, Qc = 0, ICur = 0, Speed = -1, VDisp = 0, mDot = 0, mInj = 0, Tint = 0, Pint = 0;
    // Te -10 C, 90 bar, gas-cooler outlet 35 C.
    ASSERT_GE(container.CalcCompressor(1001, 263.15, 90e5, 308.15, DTsh, 0.0, 100.0, false, W, Qc, ICur, Speed, VDisp,
                                       mDot, mInj, Tint, Pint),
              0);
    EXPECT_GT(W, 0.0);
    EXPECT_GT(Qc, W);
    EXPECT_GT(mDot, 0.0);
    EXPECT_GT(ICur, 0.0);
    // Volumetric efficiency with the suction density of CO2 at -10 C and 10 K
    // superheat, about 60 kg/m3, lies between 0 and 1.
    const double etaVol = mDot / 60.0 / VDisp;
    EXPECT_GT(etaVol, 0.3);
    EXPECT_LT(etaVol, 1.0);

    // Half capacity of a fixed-speed compressor: half the power.
    double Whalf = 0;
    DTsh = 10.0;
    ASSERT_GE(container.CalcCompressor(1001, 263.15, 90e5, 308.15, DTsh, 0.0, 50.0, false, Whalf, Qc, ICur, Speed,
                                       VDisp, mDot, mInj, Tint, Pint),
              0);
    EXPECT_DOUBLE_EQ(Whalf, W / 2.0);
    EXPECT_EQ(Speed, -1);
}

TEST_F(StandInServer, FullLoadInjectionRatingsComeFromTheCacheAtTheSamePointOnly)
{
    const auto container = CountedContainer();
    container->LoadCompressors();
    double W1 = 0, W2 = 0, W3 = 0, Qc = 0, ICur = 0, Speed = 0, VDisp = 0, mDot = 0, mInj = 0, Tint = 0, Pint = 0;
    double DTsh = 10.0;
    ASSERT_GE(container->CalcCompressor(1007, 263.15, 90e5, 308.15, DTsh, 0.0, 100.005, false, W1, Qc, ICur, Speed,
                                        VDisp, mDot, mInj, Tint, Pint),
              0);
    EXPECT_GT(mInj, 0.0);
    EXPECT_GT(Pint, 26e5);

    *calls = 0;
    DTsh = 10.0;
    EXPECT_EQ(container->CalcCompressor(1007, 263.15, 90e5, 308.15, DTsh, 0.0, 100.005, false, W2, Qc, ICur, Speed,
                                        VDisp, mDot, mInj, Tint, Pint),
              0);
    EXPECT_EQ(*calls, 0);
    EXPECT_DOUBLE_EQ(W2, W1);

    // At 100 bar the compressor needs more power: rated anew.
    DTsh = 10.0;
    ASSERT_GE(container->CalcCompressor(1007, 263.15, 100e5, 308.15, DTsh, 0.0, 100.005, false, W3, Qc, ICur, Speed,
                                        VDisp, mDot, mInj, Tint, Pint),
              0);
    EXPECT_GT(*calls, 0);
    EXPECT_GT(W3, W1);
}

TEST_F(StandInServer, SearchesTheSpeedAndSuperheatTheServerAccepts)
{
    DunmereQuarryLibContainer container;
    container.LoadCompressors();
    double W = 0, Qc = 0, ICur = 0, Speed = 0, VDisp = 0, mDot = 0, mInj = 0, Tint = 0, Pint = 0;

    // 1008 runs 25 to 70 Hz (its range in rpm) at 5 to 20 K superheat.
    double DTsh = 10.0;
    EXPECT_GE(container.CalcCompressor(1008, 263.15, 90e5, 308.15, DTsh, 0.0, 80.0, false, W, Qc, ICur, Speed, VDisp,
                                       mDot, mInj, Tint, Pint),
              0);
    EXPECT_LE(Speed, 70.0);
    EXPECT_GT(Speed, 69.0);

    DTsh = 2.0;
    EXPECT_GE(container.CalcCompressor(1008, 263.15, 90e5, 308.15, DTsh, 0.0, 60.0, false, W, Qc, ICur, Speed, VDisp,
                                       mDot, mInj, Tint, Pint),
              0);
    EXPECT_DOUBLE_EQ(DTsh, 5.0);

    DTsh = 25.0;
    EXPECT_GE(container.CalcCompressor(1008, 263.15, 90e5, 308.15, DTsh, 0.0, 60.0, false, W, Qc, ICur, Speed, VDisp,
                                       mDot, mInj, Tint, Pint),
              0);
    EXPECT_LE(DTsh, 20.0);
    EXPECT_GT(DTsh, 19.5);
}

TEST_F(StandInServer, RatesACondensingUnitWithAndWithoutCondensingTemperature)
{
    DunmereQuarryLibContainer container;
    container.LoadCompressors();
    double DTsh = 10.0;
    double WComp = 0, Qe = 0, ICur = 0, Speed = 0, WFan = 0, SpeedFan = 0, mSuc = 0, mInj = 0, mLiq = 0, TinjK = 0,
           Pinj = 0, Pdisc = 0, TdiscK = 0, T3 = 0;
    // Transcritical unit, no condensing temperature: the unit's own discharge pressure.
    ASSERT_GE(container.CalcCondUnit(2001, 263.15, -1.0, 0.0, 305.15, 0.0, 60.0, 1.0, DTsh, WComp, Qe, ICur, Speed,
                                     WFan, SpeedFan, mSuc, mInj, mLiq, TinjK, Pinj, Pdisc, TdiscK, T3),
              0);
    EXPECT_GT(Qe, 0.0);
    EXPECT_GT(WComp, 0.0);
    EXPECT_GT(WFan, 0.0);
    EXPECT_GT(Pdisc, 60e5);
    EXPECT_GT(T3, 273.15);
    EXPECT_GT(mSuc, 0.0);
    // No liquid injection and no vapour injection.
    EXPECT_EQ(mLiq, 0.0);
    EXPECT_EQ(mInj, 0.0);
    const double mSucTandem = mSuc;

    // The same map as a single unit with vapour injection: the same suction
    // flow as the tandem running both compressors, the flash gas injected at
    // the geometric-mean pressure.
    DTsh = 10.0;
    ASSERT_GE(container.CalcCondUnit(2003, 263.15, -1.0, 0.0, 305.15, 0.0, 60.0, 0.0, DTsh, WComp, Qe, ICur, Speed,
                                     WFan, SpeedFan, mSuc, mInj, mLiq, TinjK, Pinj, Pdisc, TdiscK, T3),
              0);
    EXPECT_NEAR(mSuc, mSucTandem, 1e-12 * mSucTandem);
    EXPECT_EQ(mLiq, 0.0);
    EXPECT_GT(mInj, 0.0);
    EXPECT_GT(Pinj, 26e5);
    EXPECT_LT(Pinj, Pdisc);
    EXPECT_GT(TinjK, 263.15);

    // Subcritical unit with a condensing temperature: no discharge pressure.
    DTsh = 10.0;
    ASSERT_GE(container.CalcCondUnit(2002, 238.15, 263.15, 0.0, 305.15, 0.0, 100.0, 0.0, DTsh, WComp, Qe, ICur, Speed,
                                     WFan, SpeedFan, mSuc, mInj, mLiq, TinjK, Pinj, Pdisc, TdiscK, T3),
              0);
    EXPECT_EQ(Pdisc, -1.0);
    EXPECT_GT(Qe, 0.0);
}

} // namespace
} // namespace glacimo

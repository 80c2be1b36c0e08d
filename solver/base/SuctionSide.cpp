#include "base/SuctionSide.h"

#include "base/BinaryIniFile.h"
#include "base/CurrentConstants.h"
#include "base/PerThreadUnitHelpers.h"
#include "base/SettingsFields.h"
#include "base/StandardComponentDefaults.h"

namespace glacimo {
namespace {

// Pump powers of a new suction side and of a library calculation. Units: W.
constexpr double RefPumpPowerW = 100.0;
constexpr double CO2PumpPowerW = 100.0;
constexpr double SecPumpPowerW = 1000.0;
//! Circulation number of pumped circulation. Units: 1.
constexpr double DefaultCircNum = 2.0;
//! Relative size. Units: %.
constexpr double DefaultRelSize = 100.0;

//! A constant one-day profile of hourly items, with the ambient dependence of
//! the calling thread's profile defaults.
void InitConstantProfile(TkemGenericProfile& AProfile, bool IsRelative, double AValueSI)
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    AProfile.SetProfileDurInt(TDurationUnit::duDay, TIntervalUnit::iuHour, 1, 1);
    AProfile.SetRelative(IsRelative);
    AProfile.SetConstantProfile(true);
    AProfile.ConstValue().SetSIValue(AValueSI);
    AProfile.TambAtDim().SetSIValue(defaults.ProfileTambAtDim);
    AProfile.ChangeByTamb().SetSIValue(defaults.ProfileChangeByTamb);
    AProfile.TambLimit().SetSIValue(defaults.ProfileTambLimit);
    AProfile.SetWeekVary(false);
}

//! Lays the items out again at the dimensioning value now set (100 % for a
//! relative profile, DimValue for an absolute one) and restarts the
//! evaluation, which also settles the default flag: an absolute profile is
//! then no default profile and its items read as DimValue rather than as
//! 100 or as the zeros its switch to absolute left behind.
void SettleConstantProfile(TkemGenericProfile& AProfile)
{
    AProfile.GenerateEmpty();
    AProfile.InitProfile(0.0, 1);
}

//! Load profile dimensioned at 100 (SI).
constexpr double LoadProfileDimValue = 100.0;

} // namespace

TkemSuctionSide::TkemSuctionSide(bool IsLowStage)
    : FQeProfile(TProfileKind::pkCoolingCapacity),
      FTeProfile(TProfileKind::pkTemperature),
      FDTshNonUse(StandardComponentDefaults().SucDTshNonUse),
      FDTshTot(StandardComponentDefaults().SucDTshTot),
      FDTshNonUsePc(StandardComponentDefaults().SucDTshNonUse),
      FDTshEviTot(0.0),
      FDTshIhx(0.0),
      FDPSuc(0.0),
      FEtaT(StandardComponentDefaults().SucEtaT),
      FEtaInterm(StandardComponentDefaults().SucEtaInterm),
      FCircNum(DefaultCircNum),
      FRefPumpPower(RefPumpPowerW),
      FCO2PumpPower(CO2PumpPowerW),
      FSecPumpPower(SecPumpPowerW),
      FPIntermediate(StandardComponentDefaults().SucPIntermediate),
      FDTCascade(StandardComponentDefaults().SucDTCascade),
      FPMaxReceiver(GetCurrentConstant(ccPMaxReceiver)),
      FTSupply(StandardComponentDefaults().SucTSupply)
{
    InitConstantProfile(FQeProfile, true, 0.0);
    FQeProfile.DimValue().SetSIValue(LoadProfileDimValue);
    FQeProfile.SetNonRelativeUnit(CoolingCapacityUnitStr());
    SettleConstantProfile(FQeProfile);

    InitConstantProfile(FTeProfile, false, 0.0);
    FTeProfile.DimValue().SetSIValue(GetCurrentConstant(IsLowStage ? ccTeStdLT : ccTeStdMT));
    FTeProfile.SetNonRelativeUnit(TemperatureUnitStr());
    SettleConstantProfile(FTeProfile);
}

template <typename Walk>
void TkemSuctionSide::SettingsFields(Walk& walk)
{
    using T = TkemSuctionSide;
    walk.Section(&T::FQeProfile, "_QeProfile");
    walk.Section(&T::FTeProfile, "_TeProfile");
    walk.Value(&T::FDTshNonUse, "DTshNonUse");
    walk.Value(&T::FDTshNonUsePc, "DTshNonUsePc");
    walk.Value(&T::FDTshTot, "DTshTot");
    walk.Value(&T::FDTshEviTot, "DTshEviTot");
    walk.Value(&T::FDTshIhx, "DTshIhx");
    walk.Value(&T::FDPSuc, "DPSuc");
    walk.Bool(&T::FDpSucV, "DpSucV", false);
    walk.Value(&T::FEtaT, "EtaT");
    walk.Value(&T::FEtaInterm, "EtaInterm");
    walk.Bool(&T::FEEV, "EEV", false);
    walk.Float(&T::FRelSize, "RelSize", DefaultRelSize);
    walk.Value(&T::FCircNum, "CircNum");
    walk.Value(&T::FRefPumpPower, "RefPumpPower");
    walk.Value(&T::FCO2PumpPower, "CO2PumpPower");
    walk.Value(&T::FSecPumpPower, "SecPumpPower");
    walk.Enum(&T::FCirculation, "Circulation", cirForced, 2);
    // Stored files spell this key so.
    walk.Value(&T::FPIntermediate, "PItermediate");
    walk.Value(&T::FDTCascade, "DTCascade");
    walk.Bool(&T::FSecondary, "Secondary", false);
    walk.Bool(&T::FTeKnown, "TeKnown", true);
    walk.Value(&T::FTSupply, "TSupply");
    walk.Bool(&T::FSpeedCtrlEvapFanPump, "SpeedCtrlEvapFanPump", StandardComponentDefaults().CondSpeedCtrlFans);
    walk.Section(&T::FEvapDesign, "_EvapDesign");
    walk.Value(&T::FPMaxReceiver, "PMaxReceiver");
}

void TkemSuctionSide::Assign(TkemSuctionSide& ASuctionSide)
{
    settings_fields::TAssignWalk walk(*this, ASuctionSide);
    SettingsFields(walk);
}

void TkemSuctionSide::DefaultDLLProperties()
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    FDTshNonUse.SetSIValue(0.0);
    FDTshTot.SetSIValue(8.0);
    FDTshNonUsePc.SetSIValue(5.0);
    FDTshEviTot.SetSIValue(5.0);
    FDTshIhx.SetSIValue(0.0);
    FDPSuc.SetSIValue(0.0);
    FEtaT.SetSIValue(defaults.SucEtaT);
    FEtaInterm.SetSIValue(defaults.SucEtaInterm);
    FDpSucV = false;
    FEEV = false;
    FRelSize = DefaultRelSize;
    FCircNum.SetSIValue(DefaultCircNum);
    FRefPumpPower.SetSIValue(RefPumpPowerW);
    FCO2PumpPower.SetSIValue(CO2PumpPowerW);
    FSecPumpPower.SetSIValue(SecPumpPowerW);
    FCirculation = cirNatural;
    FPIntermediate.SetSIValue(defaults.SucPIntermediate);
    FDTCascade.SetSIValue(defaults.SucDTCascade);
    FPMaxReceiver.SetSIValue(GetCurrentConstant(ccPMaxReceiver));
    FSecondary = false;
    FTeKnown = false;
    FTSupply.SetSIValue(defaults.SucTSupply);
    FSpeedCtrlEvapFanPump = false;
    FEvapDesign.DefaultDLLProperties();
}

void TkemSuctionSide::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    settings_fields::TSaveWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

void TkemSuctionSide::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    settings_fields::TLoadWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

} // namespace glacimo

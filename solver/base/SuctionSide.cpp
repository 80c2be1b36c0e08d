#include "base/SuctionSide.h"

#include "base/BinaryIniFile.h"
#include "base/CurrentConstants.h"
#include "base/PerThreadUnitHelpers.h"
#include "base/SettingsEnum.h"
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

void TkemSuctionSide::Assign(TkemSuctionSide& ASuctionSide)
{
    TkemSuctionSide& s = ASuctionSide;
    FQeProfile.Assign(s.FQeProfile);
    FTeProfile.Assign(s.FTeProfile);
    FDTshNonUse.Assign(s.FDTshNonUse);
    FDTshTot.Assign(s.FDTshTot);
    FDTshNonUsePc.Assign(s.FDTshNonUsePc);
    FDTshEviTot.Assign(s.FDTshEviTot);
    FDTshIhx.Assign(s.FDTshIhx);
    FDPSuc.Assign(s.FDPSuc);
    FEtaT.Assign(s.FEtaT);
    FEtaInterm.Assign(s.FEtaInterm);
    FDpSucV = s.FDpSucV;
    FEEV = s.FEEV;
    FRelSize = s.FRelSize;
    FCircNum.Assign(s.FCircNum);
    FRefPumpPower.Assign(s.FRefPumpPower);
    FCO2PumpPower.Assign(s.FCO2PumpPower);
    FSecPumpPower.Assign(s.FSecPumpPower);
    FCirculation = s.FCirculation;
    FPIntermediate.Assign(s.FPIntermediate);
    FDTCascade.Assign(s.FDTCascade);
    FPMaxReceiver.Assign(s.FPMaxReceiver);
    FSecondary = s.FSecondary;
    FEvapDesign.Assign(s.FEvapDesign);
    FTeKnown = s.FTeKnown;
    FTSupply.Assign(s.FTSupply);
    FSpeedCtrlEvapFanPump = s.FSpeedCtrlEvapFanPump;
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
    FQeProfile.SaveToIni(AIni, Section + "_QeProfile");
    FTeProfile.SaveToIni(AIni, Section + "_TeProfile");
    FDTshNonUse.SaveToIni(AIni, Section, "DTshNonUse");
    FDTshNonUsePc.SaveToIni(AIni, Section, "DTshNonUsePc");
    FDTshTot.SaveToIni(AIni, Section, "DTshTot");
    FDTshEviTot.SaveToIni(AIni, Section, "DTshEviTot");
    FDTshIhx.SaveToIni(AIni, Section, "DTshIhx");
    FDPSuc.SaveToIni(AIni, Section, "DPSuc");
    AIni.WriteBool(Section, "DpSucV", FDpSucV);
    FEtaT.SaveToIni(AIni, Section, "EtaT");
    FEtaInterm.SaveToIni(AIni, Section, "EtaInterm");
    AIni.WriteBool(Section, "EEV", FEEV);
    AIni.WriteFloat(Section, "RelSize", FRelSize);
    FCircNum.SaveToIni(AIni, Section, "CircNum");
    FRefPumpPower.SaveToIni(AIni, Section, "RefPumpPower");
    FCO2PumpPower.SaveToIni(AIni, Section, "CO2PumpPower");
    FSecPumpPower.SaveToIni(AIni, Section, "SecPumpPower");
    AIni.WriteInteger(Section, "Circulation", FCirculation);
    // Stored files spell this key so.
    FPIntermediate.SaveToIni(AIni, Section, "PItermediate");
    FDTCascade.SaveToIni(AIni, Section, "DTCascade");
    AIni.WriteBool(Section, "Secondary", FSecondary);
    AIni.WriteBool(Section, "TeKnown", FTeKnown);
    FTSupply.SaveToIni(AIni, Section, "TSupply");
    AIni.WriteBool(Section, "SpeedCtrlEvapFanPump", FSpeedCtrlEvapFanPump);
    FEvapDesign.SaveToIni(AIni, Section + "_EvapDesign");
    FPMaxReceiver.SaveToIni(AIni, Section, "PMaxReceiver");
}

void TkemSuctionSide::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    FQeProfile.LoadFromIni(AIni, Section + "_QeProfile");
    FTeProfile.LoadFromIni(AIni, Section + "_TeProfile");
    FDTshNonUse.LoadFromIni(AIni, Section, "DTshNonUse");
    FDTshNonUsePc.LoadFromIni(AIni, Section, "DTshNonUsePc");
    FDTshTot.LoadFromIni(AIni, Section, "DTshTot");
    FDTshEviTot.LoadFromIni(AIni, Section, "DTshEviTot");
    FDTshIhx.LoadFromIni(AIni, Section, "DTshIhx");
    FDPSuc.LoadFromIni(AIni, Section, "DPSuc");
    FDpSucV = AIni.ReadBool(Section, "DpSucV", false);
    FEtaT.LoadFromIni(AIni, Section, "EtaT");
    FEtaInterm.LoadFromIni(AIni, Section, "EtaInterm");
    FEEV = AIni.ReadBool(Section, "EEV", false);
    FRelSize = AIni.ReadFloat(Section, "RelSize", DefaultRelSize);
    FCircNum.LoadFromIni(AIni, Section, "CircNum");
    FRefPumpPower.LoadFromIni(AIni, Section, "RefPumpPower");
    FCO2PumpPower.LoadFromIni(AIni, Section, "CO2PumpPower");
    FSecPumpPower.LoadFromIni(AIni, Section, "SecPumpPower");
    FCirculation = ReadEnumSetting(AIni, Section, "Circulation", cirForced, 2);
    FPIntermediate.LoadFromIni(AIni, Section, "PItermediate");
    FDTCascade.LoadFromIni(AIni, Section, "DTCascade");
    FSecondary = AIni.ReadBool(Section, "Secondary", false);
    FTeKnown = AIni.ReadBool(Section, "TeKnown", true);
    FTSupply.LoadFromIni(AIni, Section, "TSupply");
    FSpeedCtrlEvapFanPump =
        AIni.ReadBool(Section, "SpeedCtrlEvapFanPump", StandardComponentDefaults().CondSpeedCtrlFans);
    FEvapDesign.LoadFromIni(AIni, Section + "_EvapDesign");
    FPMaxReceiver.LoadFromIni(AIni, Section, "PMaxReceiver");
}

} // namespace glacimo

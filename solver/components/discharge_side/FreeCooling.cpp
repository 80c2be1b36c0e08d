#include "components/discharge_side/FreeCooling.h"

#include "base/BinaryIniFile.h"
#include "base/SettingsEnum.h"
#include "base/StandardComponentDefaults.h"
#include "base/UnitConversions.h"

namespace glacimo {
namespace {

constexpr int FreeCoolingTypeCount = 2;

} // namespace

TkemFreeCooling::TkemFreeCooling()
    : FFreeCoolOn(StandardComponentDefaults().FcFreeCoolOn),
      FFreeCoolOnCont(StandardComponentDefaults().FcFreeCoolOnCont),
      FFreeCool100Cont(StandardComponentDefaults().FcFreeCool100Cont),
      FTSupply(StandardComponentDefaults().SucTSupply)
{
}

void TkemFreeCooling::Assign(TkemFreeCooling& AFreeCooling)
{
    FFreeCooling = AFreeCooling.FFreeCooling;
    FFreeCoolType = AFreeCooling.FFreeCoolType;
    FFreeCoolOn.Assign(AFreeCooling.FFreeCoolOn);
    FFreeCoolOnCont.Assign(AFreeCooling.FFreeCoolOnCont);
    FFreeCool100Cont.Assign(AFreeCooling.FFreeCool100Cont);
    FTSupply.Assign(AFreeCooling.FTSupply);
    FSpeedCtrlFans = AFreeCooling.FSpeedCtrlFans;
    FSpeedCtrlPump = AFreeCooling.FSpeedCtrlPump;
    FFreeCoolerDesign.Assign(AFreeCooling.FFreeCoolerDesign);
}

void TkemFreeCooling::DefaultDLLProperties()
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    FFreeCooling = false;
    FFreeCoolType = fcOnOff;
    FFreeCoolOn.SetSIValue(defaults.FcFreeCoolOn);
    FFreeCoolOnCont.SetSIValue(defaults.FcFreeCoolOnCont);
    FFreeCool100Cont.SetSIValue(defaults.FcFreeCool100Cont);
    FTSupply.SetSIValue(defaults.SucTSupply);
    FSpeedCtrlFans = false;
    FSpeedCtrlPump = false;
    FFreeCoolerDesign.DefaultDLLProperties();
}

void TkemFreeCooling::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    AIni.WriteBool(Section, "FreeCool", FFreeCooling);
    AIni.WriteInteger(Section, "FreeCoolType", FFreeCoolType);
    FFreeCoolOn.SaveToIni(AIni, Section, "FreeCoolOn");
    FFreeCoolOnCont.SaveToIni(AIni, Section, "FreeCoolOnCont");
    FFreeCool100Cont.SaveToIni(AIni, Section, "FreeCool100Cont");
    FTSupply.SaveToIni(AIni, Section, "TSupply");
    AIni.WriteBool(Section, "SpeedCtrlFans", FSpeedCtrlFans);
    AIni.WriteBool(Section, "SpeedCtrlPump", FSpeedCtrlPump);
    FFreeCoolerDesign.SaveToIni(AIni, Section + "_FreeCoolDesign");
    FFreeCooler.Save(AIni, Section + "_FreeCooler");
}

void TkemFreeCooling::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    FFreeCooling = AIni.ReadBool(Section, "FreeCool", false);
    FFreeCoolType = ReadEnumSetting(AIni, Section, "FreeCoolType", fcOnOff, FreeCoolingTypeCount);
    FFreeCoolOn.LoadFromIni(AIni, Section, "FreeCoolOn");
    FFreeCoolOnCont.LoadFromIni(AIni, Section, "FreeCoolOnCont");
    FFreeCool100Cont.LoadFromIni(AIni, Section, "FreeCool100Cont");
    FTSupply.LoadFromIni(AIni, Section, "TSupply");
    FSpeedCtrlFans = AIni.ReadBool(Section, "SpeedCtrlFans", false);
    FSpeedCtrlPump = AIni.ReadBool(Section, "SpeedCtrlPump", false);
    FFreeCoolerDesign.LoadFromIni(AIni, Section + "_FreeCoolDesign");
    FFreeCooler.Load(AIni, Section + "_FreeCooler");
}

void TkemFreeCooling::Update()
{
    const TkemFreeCoolerDesign& design = FFreeCoolerDesign;
    FFreeCooler.SetCondenserDesignValues(design.DT_0().SIValue(), design.Qc_0().SIValue(), design.DTNom().SIValue(),
                                         design.QcNom().SIValue(), design.WFanNom().SIValue(),
                                         design.WPumpNom().SIValue());
    FFreeCooler.SetSpeedControlledFan(FSpeedCtrlFans);
    FFreeCooler.SetSpeedControlledPump(FSpeedCtrlPump);
}

double TkemFreeCooling::PowerConsumptionSI(double QFree, const TkemDischargeSideAmb& CondAmb)
{
    FFreeCooler.CalcCondenser(FTSupply.SIValue() - T0C, QFree, CondAmb, true);
    return FFreeCooler.WCond();
}

} // namespace glacimo

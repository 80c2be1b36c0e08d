#include "components/discharge_side/CondenserCtrl.h"

#include "base/BinaryIniFile.h"
#include "base/CurrentConstants.h"
#include "base/SettingsEnum.h"
#include "base/SolverErrors.h"
#include "base/StandardComponentDefaults.h"

#include <typeinfo>

namespace glacimo {
namespace {

constexpr int TcCtrlMethodCount = 5;

void CheckSameClass(const TkemBasicCondenserCtrl& Target, const TkemBasicCondenserCtrl& Source)
{
    if (typeid(Target) != typeid(Source))
        throw ESolverError("TkemBasicCondenserCtrl::Assign: the source is a control of another class");
}

} // namespace

TkemBasicCondenserCtrl::TkemBasicCondenserCtrl(double AAlpha, double ABeta, double ATcMin, double ADTsc)
    : FTcTAmbAlpha(AAlpha),
      FTcTAmbBeta(ABeta),
      FTcMin(ATcMin),
      FDTsc(ADTsc),
      FSpeedCtrlFans(StandardComponentDefaults().CondSpeedCtrlFans),
      FSpeedCtrlPump(StandardComponentDefaults().CondSpeedCtrlPump),
      FTDiscMax(StandardComponentDefaults().CondTDiscMax)
{
}

void TkemBasicCondenserCtrl::SetBasicValues(double AAlpha, double ABeta, double ATcMin, double ADTsc)
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    FTcTAmbAlpha.SetSIValue(AAlpha);
    FTcTAmbBeta.SetSIValue(ABeta);
    FTcMin.SetSIValue(ATcMin);
    FDTsc.SetSIValue(ADTsc);
    FSpeedCtrlFans = defaults.CondSpeedCtrlFans;
    FSpeedCtrlPump = defaults.CondSpeedCtrlPump;
    FTDiscMax.SetSIValue(defaults.CondTDiscMax);
}

void TkemBasicCondenserCtrl::Assign(const TkemBasicCondenserCtrl& ACtrl)
{
    CheckSameClass(*this, ACtrl);
    FTcTAmbAlpha.Assign(ACtrl.FTcTAmbAlpha);
    FTcTAmbBeta.Assign(ACtrl.FTcTAmbBeta);
    FTcMin.Assign(ACtrl.FTcMin);
    FDTsc.Assign(ACtrl.FDTsc);
    FSpeedCtrlFans = ACtrl.FSpeedCtrlFans;
    FSpeedCtrlPump = ACtrl.FSpeedCtrlPump;
    FTDiscMax.Assign(ACtrl.FTDiscMax);
}

void TkemBasicCondenserCtrl::DefaultDLLProperties()
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    SetBasicValues(defaults.CondTcTAmbAlpha, defaults.CondTcTAmbBeta, defaults.CondTcMin, defaults.CondDTsc);
}

void TkemBasicCondenserCtrl::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section) const
{
    FTcTAmbAlpha.SaveToIni(AIni, Section, "TcTAmbAlpha");
    FTcTAmbBeta.SaveToIni(AIni, Section, "TcTAmbBeta");
    FTcMin.SaveToIni(AIni, Section, "TcMin");
    FDTsc.SaveToIni(AIni, Section, "DTsc");
    AIni.WriteBool(Section, "SpeedCtrlFans", FSpeedCtrlFans);
    AIni.WriteBool(Section, "SpeedCtrlPump", FSpeedCtrlPump);
    FTDiscMax.SaveToIni(AIni, Section, "TDiscMax");
}

void TkemBasicCondenserCtrl::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    FTcTAmbAlpha.LoadFromIni(AIni, Section, "TcTAmbAlpha");
    FTcTAmbBeta.LoadFromIni(AIni, Section, "TcTAmbBeta");
    FTcMin.LoadFromIni(AIni, Section, "TcMin");
    FDTsc.LoadFromIni(AIni, Section, "DTsc");
    FSpeedCtrlFans = AIni.ReadBool(Section, "SpeedCtrlFans", defaults.CondSpeedCtrlFans);
    FSpeedCtrlPump = AIni.ReadBool(Section, "SpeedCtrlPump", defaults.CondSpeedCtrlPump);
    FTDiscMax.LoadFromIni(AIni, Section, "TDiscMax");
}

// --- condenser control --------------------------------------------------------

TkemCondenserCtrl::TkemCondenserCtrl()
    : TkemBasicCondenserCtrl(StandardComponentDefaults().CondTcTAmbAlpha, StandardComponentDefaults().CondTcTAmbBeta,
                             StandardComponentDefaults().CondTcMin, StandardComponentDefaults().CondDTsc),
      FTcCtrl(StandardComponentDefaults().CondTcCtrl),
      FTcConst(StandardComponentDefaults().CondTcConst)
{
}

void TkemCondenserCtrl::Assign(const TkemBasicCondenserCtrl& ACtrl)
{
    TkemBasicCondenserCtrl::Assign(ACtrl);
    const auto& source = static_cast<const TkemCondenserCtrl&>(ACtrl);
    FTcCtrl = source.FTcCtrl;
    FTcConst.Assign(source.FTcConst);
}

void TkemCondenserCtrl::DefaultDLLProperties()
{
    TkemBasicCondenserCtrl::DefaultDLLProperties();
    FTcCtrl = cmTAmb;
    FTcConst.SetSIValue(StandardComponentDefaults().CondTcConst);
}

void TkemCondenserCtrl::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section) const
{
    TkemBasicCondenserCtrl::SaveToIni(AIni, Section);
    AIni.WriteInteger(Section, "TcCtrl", FTcCtrl);
    FTcConst.SaveToIni(AIni, Section, "TcConst");
}

void TkemCondenserCtrl::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    TkemBasicCondenserCtrl::LoadFromIni(AIni, Section);
    FTcCtrl = ReadEnumSetting(AIni, Section, "TcCtrl", cmCst, TcCtrlMethodCount);
    FTcConst.LoadFromIni(AIni, Section, "TcConst");
}

// --- gas-cooler control -------------------------------------------------------

TkemGasCoolerCtrl::TkemGasCoolerCtrl()
    : TkemBasicCondenserCtrl(StandardComponentDefaults().GcTcTAmbAlpha, StandardComponentDefaults().GcTcTAmbBeta,
                             StandardComponentDefaults().GcTcMin, StandardComponentDefaults().GcDTsc),
      FT_tc_min(StandardComponentDefaults().GcT_tc_min),
      FT_sc_max(StandardComponentDefaults().GcT_sc_max),
      FTC_factor_1(StandardComponentDefaults().GcTC_factor_1),
      FTC_factor_2(StandardComponentDefaults().GcTC_factor_2),
      FDTgco_trans(StandardComponentDefaults().GcDTgco_trans),
      FPMaxGasCooler(GetCurrentConstant(ccPgcMax))
{
}

void TkemGasCoolerCtrl::SetOwnValues()
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    FT_tc_min.SetSIValue(defaults.GcT_tc_min);
    FT_sc_max.SetSIValue(defaults.GcT_sc_max);
    FTC_factor_1.SetSIValue(defaults.GcTC_factor_1);
    FTC_factor_2.SetSIValue(defaults.GcTC_factor_2);
    FDTgco_trans.SetSIValue(defaults.GcDTgco_trans);
    FPMaxGasCooler.SetSIValue(GetCurrentConstant(ccPgcMax));
}

void TkemGasCoolerCtrl::Assign(const TkemBasicCondenserCtrl& ACtrl)
{
    TkemBasicCondenserCtrl::Assign(ACtrl);
    const auto& source = static_cast<const TkemGasCoolerCtrl&>(ACtrl);
    FT_tc_min.Assign(source.FT_tc_min);
    FT_sc_max.Assign(source.FT_sc_max);
    FTC_factor_1.Assign(source.FTC_factor_1);
    FTC_factor_2.Assign(source.FTC_factor_2);
    FDTgco_trans.Assign(source.FDTgco_trans);
    FPMaxGasCooler.Assign(source.FPMaxGasCooler);
}

void TkemGasCoolerCtrl::DefaultDLLProperties()
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    SetBasicValues(defaults.GcTcTAmbAlpha, defaults.GcTcTAmbBeta, defaults.GcTcMin, defaults.GcDTsc);
    SetOwnValues();
}

void TkemGasCoolerCtrl::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section) const
{
    TkemBasicCondenserCtrl::SaveToIni(AIni, Section);
    FT_tc_min.SaveToIni(AIni, Section, "T_tc_min");
    FT_sc_max.SaveToIni(AIni, Section, "T_sc_max");
    FTC_factor_1.SaveToIni(AIni, Section, "TC_factor_1");
    FTC_factor_2.SaveToIni(AIni, Section, "TC_factor_2");
    FDTgco_trans.SaveToIni(AIni, Section, "DTgco_trans");
    FPMaxGasCooler.SaveToIni(AIni, Section, "PMaxGasCooler");
}

void TkemGasCoolerCtrl::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    TkemBasicCondenserCtrl::LoadFromIni(AIni, Section);
    FT_tc_min.LoadFromIni(AIni, Section, "T_tc_min");
    FT_sc_max.LoadFromIni(AIni, Section, "T_sc_max");
    FTC_factor_1.LoadFromIni(AIni, Section, "TC_factor_1");
    FTC_factor_2.LoadFromIni(AIni, Section, "TC_factor_2");
    FDTgco_trans.LoadFromIni(AIni, Section, "DTgco_trans");
    FPMaxGasCooler.LoadFromIni(AIni, Section, "PMaxGasCooler");
}

} // namespace glacimo

#include "components/heat_pump/SuctionSideHP.h"

#include "base/BinaryIniFile.h"
#include "base/SettingsEnum.h"
#include "base/StandardComponentDefaults.h"

namespace glacimo {
namespace {

constexpr int TcCtrlMethodCount = 5;
constexpr int HeatPumpSourceCount = 2;

} // namespace

TkemSuctionSideHP::TkemSuctionSideHP()
    : FTeConst(StandardComponentDefaults().HpTeConst),
      FTeTAmbBeta(StandardComponentDefaults().HpTeTAmbBeta),
      FTeMax(StandardComponentDefaults().HpTeMax),
      FDTshTot(StandardComponentDefaults().HpDTshTot),
      FDTshNonUse(StandardComponentDefaults().HpDTshNonUse),
      FSpeedCtrlEvapFanPump(StandardComponentDefaults().HpSpeedCtrlEvapFanPump),
      FEtaT(StandardComponentDefaults().HpEtaT)
{
}

void TkemSuctionSideHP::Assign(const TkemSuctionSideHP& ASuctionSide)
{
    FTeCtrl = ASuctionSide.FTeCtrl;
    FTeConst.Assign(ASuctionSide.FTeConst);
    FTeTAmbBeta.Assign(ASuctionSide.FTeTAmbBeta);
    FTeMax.Assign(ASuctionSide.FTeMax);
    FDTshTot.Assign(ASuctionSide.FDTshTot);
    FDTshNonUse.Assign(ASuctionSide.FDTshNonUse);
    FSpeedCtrlEvapFanPump = ASuctionSide.FSpeedCtrlEvapFanPump;
    FEtaT.Assign(ASuctionSide.FEtaT);
    FEvapDesign.Assign(ASuctionSide.FEvapDesign);
    FHeatPumpSource = ASuctionSide.FHeatPumpSource;
}

void TkemSuctionSideHP::DefaultDLLProperties()
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    FTeCtrl = cmCst;
    FTeConst.SetSIValue(defaults.HpTeConst);
    FTeTAmbBeta.SetSIValue(defaults.HpTeTAmbBeta);
    FTeMax.SetSIValue(defaults.HpTeMax);
    FDTshTot.SetSIValue(defaults.HpDTshTot);
    FDTshNonUse.SetSIValue(defaults.HpDTshNonUse);
    FSpeedCtrlEvapFanPump = defaults.HpSpeedCtrlEvapFanPump;
    FEtaT.SetSIValue(defaults.HpEtaT);
    FEvapDesign.DefaultDLLProperties();
    FHeatPumpSource = hpsGround;
}

void TkemSuctionSideHP::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section) const
{
    AIni.WriteInteger(Section, "TeCtrl", FTeCtrl);
    FTeConst.SaveToIni(AIni, Section, "TeConst");
    FTeTAmbBeta.SaveToIni(AIni, Section, "TeTAmbBeta");
    FTeMax.SaveToIni(AIni, Section, "TeMax");
    FDTshTot.SaveToIni(AIni, Section, "DTshTot");
    FDTshNonUse.SaveToIni(AIni, Section, "DTshNonUse");
    AIni.WriteBool(Section, "SpeedCtrlEvapFanPump", FSpeedCtrlEvapFanPump);
    FEtaT.SaveToIni(AIni, Section, "EtaT");
    FEvapDesign.SaveToIni(AIni, Section + "_EvapDesign");
    AIni.WriteInteger(Section, "HeatPumpSource", FHeatPumpSource);
}

void TkemSuctionSideHP::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    FTeCtrl = ReadEnumSetting(AIni, Section, "TeCtrl", cmCst, TcCtrlMethodCount);
    FTeConst.LoadFromIni(AIni, Section, "TeConst");
    FTeTAmbBeta.LoadFromIni(AIni, Section, "TeTAmbBeta");
    FTeMax.LoadFromIni(AIni, Section, "TeMax");
    FDTshTot.LoadFromIni(AIni, Section, "DTshTot");
    FDTshNonUse.LoadFromIni(AIni, Section, "DTshNonUse");
    FSpeedCtrlEvapFanPump = AIni.ReadBool(Section, "SpeedCtrlEvapFanPump", false);
    FEtaT.LoadFromIni(AIni, Section, "EtaT");
    FEvapDesign.LoadFromIni(AIni, Section + "_EvapDesign");
    FHeatPumpSource = ReadEnumSetting(AIni, Section, "HeatPumpSource", hpsGround, HeatPumpSourceCount);
}

} // namespace glacimo

/*
 * Builds, resets, copies, saves and loads the source-side settings of a heat pump. SettingsFields
 * is the one list of stored fields; Assign, SaveToIni and LoadFromIni differ just in the walk
 * object they run over it. The constructor and DefaultDLLProperties set the fields themselves from
 * StandardComponentDefaults and fixed enum values, so they have to be kept in step with the list
 * by hand.
 */
#include "components/heat_pump/SuctionSideHP.h"

#include "base/BinaryIniFile.h"
#include "base/SettingsEnum.h"
#include "base/SettingsFields.h"
#include "base/StandardComponentDefaults.h"

namespace glacimo {
namespace {

constexpr int TcCtrlMethodCount = 5;
// Has to match TkemHeatPumpSource: hpsGround is 0 and hpsAir is 1, which makes 2. A new source
// needs a higher count here.
constexpr int HeatPumpSourceCount = 2;

} // namespace

// FSpeedCtrlEvapFanPump has no in-class value, so without its initialiser here it would start
// indeterminate.
TkemSuctionSideHP::TkemSuctionSideHP()
    : FTeConst(StandardComponentDefaults().HpTeConst),
      FTeTAmbBeta(StandardComponentDefaults().HpTeTAmbBeta),
      FTeMax(StandardComponentDefaults().HpTeMax),
      FDTshTot(StandardComponentDefaults().HpDTshTot),
      FDTshNonUse(StandardComponentDefaults().HpDTshNonUse),
      FSpeedCtrlEvapFanPump(StandardComponentDefaults().HpSpeedCtrlEvapFanPump),
      FEtaT(StandardComponentDefaults().HpEtaT)
{}

template <typename Walk>
void TkemSuctionSideHP::SettingsFields(Walk& walk)
{
    using T = TkemSuctionSideHP;
    walk.Enum(&T::FTeCtrl, "TeCtrl", cmCst, TcCtrlMethodCount);
    walk.Value(&T::FTeConst, "TeConst");
    walk.Value(&T::FTeTAmbBeta, "TeTAmbBeta");
    walk.Value(&T::FTeMax, "TeMax");
    walk.Value(&T::FDTshTot, "DTshTot");
    walk.Value(&T::FDTshNonUse, "DTshNonUse");
    walk.Bool(&T::FSpeedCtrlEvapFanPump, "SpeedCtrlEvapFanPump", false);
    walk.Value(&T::FEtaT, "EtaT");
    walk.Section(&T::FEvapDesign, "_EvapDesign");
    // This key belongs to the section itself, although the nested evaporator design is walked just
    // before it.
    walk.Enum(&T::FHeatPumpSource, "HeatPumpSource", hpsGround, HeatPumpSourceCount);
}

void TkemSuctionSideHP::Assign(const TkemSuctionSideHP& ASuctionSide)
{
    // The source is const here, so the walk has to manage with read access to it.
    settings_fields::TAssignWalk walk(*this, ASuctionSide);
    SettingsFields(walk);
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
    settings_fields::TSaveWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

void TkemSuctionSideHP::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    settings_fields::TLoadWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

} // namespace glacimo

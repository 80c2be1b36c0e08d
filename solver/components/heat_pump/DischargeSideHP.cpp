#include "components/heat_pump/DischargeSideHP.h"

#include "base/BinaryIniFile.h"
#include "base/StandardComponentDefaults.h"

namespace glacimo {
namespace {

//! Relative size of a new side. Units: %.
constexpr double DefaultRelSize = 100.0;

} // namespace

TkemDischargeSideHP::TkemDischargeSideHP()
    : FQcProfile(TProfileKind::pkHeatingCapacity),
      FTSupply(StandardComponentDefaults().HpTSupply),
      FTSupplyDay(StandardComponentDefaults().HpTSupplyDay),
      FTSupplyNight(StandardComponentDefaults().HpTSupplyNight),
      FDTsc(StandardComponentDefaults().HpDTsc)
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    // The heating load falls as the ambient rises and vanishes above the limit.
    FQcProfile.SetChangeByTambSign(-1);
    FQcProfile.SetProfileDurInt(TDurationUnit::duDay, TIntervalUnit::iuHour, 1, 1);
    FQcProfile.SetRelative(true);
    FQcProfile.SetConstantProfile(true);
    FQcProfile.ConstValue().SetSIValue(0.0);
    FQcProfile.TambAtDim().SetSIValue(defaults.HpTambAtDim);
    FQcProfile.ChangeByTamb().SetSIValue(defaults.HpChangeByTamb);
    FQcProfile.TambLimit().SetSIValue(defaults.HpTambLimit);
    FQcProfile.SetWeekVary(false);
}

void TkemDischargeSideHP::Assign(TkemDischargeSideHP& ADischargeSideHP)
{
    FQcProfile.Assign(ADischargeSideHP.FQcProfile);
    FRelSize = ADischargeSideHP.FRelSize;
    FTSupply.Assign(ADischargeSideHP.FTSupply);
    FTSupplyDay.Assign(ADischargeSideHP.FTSupplyDay);
    FTSupplyNight.Assign(ADischargeSideHP.FTSupplyNight);
    FIsDayNight = ADischargeSideHP.FIsDayNight;
    FCondenserDesign.Assign(ADischargeSideHP.FCondenserDesign);
    FDTsc.Assign(ADischargeSideHP.FDTsc);
}

void TkemDischargeSideHP::DefaultDLLProperties()
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    FRelSize = DefaultRelSize;
    FTSupply.SetSIValue(defaults.HpTSupply);
    FTSupplyDay.SetSIValue(defaults.HpTSupplyDay);
    FTSupplyNight.SetSIValue(defaults.HpTSupplyNight);
    FIsDayNight = false;
    FCondenserDesign.DefaultDLLProperties();
    FDTsc.SetSIValue(defaults.HpDTsc);
}

void TkemDischargeSideHP::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    FQcProfile.SaveToIni(AIni, Section + "_QcProfile");
    AIni.WriteFloat(Section, "RelSize", FRelSize);
    FTSupply.SaveToIni(AIni, Section, "TSupply");
    FTSupplyDay.SaveToIni(AIni, Section, "TSupplyDay");
    FTSupplyNight.SaveToIni(AIni, Section, "TSupplyNight");
    AIni.WriteBool(Section, "IsDayNight", FIsDayNight);
    FCondenserDesign.SaveToIni(AIni, Section + "_CondenserDesign");
    FDTsc.SaveToIni(AIni, Section, "DTsc");
}

void TkemDischargeSideHP::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    FQcProfile.LoadFromIni(AIni, Section + "_QcProfile");
    FRelSize = AIni.ReadFloat(Section, "RelSize", DefaultRelSize);
    FTSupply.LoadFromIni(AIni, Section, "TSupply");
    FTSupplyDay.LoadFromIni(AIni, Section, "TSupplyDay");
    FTSupplyNight.LoadFromIni(AIni, Section, "TSupplyNight");
    FIsDayNight = AIni.ReadBool(Section, "IsDayNight", false);
    FCondenserDesign.LoadFromIni(AIni, Section + "_CondenserDesign");
    FDTsc.LoadFromIni(AIni, Section, "DTsc");
}

} // namespace glacimo

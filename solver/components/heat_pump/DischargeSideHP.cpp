/*
 * Builds, resets, copies, saves and loads the sink-side settings of a heat pump. Copying, saving
 * and loading share one field list: Assign, SaveToIni and LoadFromIni each build a walk object for
 * their task and pass it to SettingsFields, which hands it the member pointers and keys in turn.
 * The constructor and DefaultDLLProperties stand outside that list and set the fields directly, so
 * a new field has to be considered in those places too.
 */
#include "components/heat_pump/DischargeSideHP.h"

#include "base/BinaryIniFile.h"
#include "base/SettingsFields.h"
#include "base/StandardComponentDefaults.h"

namespace glacimo {
namespace {

//! Relative size of a new side. Units: %.
constexpr double DefaultRelSize = 100.0;

} // namespace

// FRelSize and FIsDayNight start from their in-class values. The profile gets just its kind in the
// initialiser list, so the rest of its setup follows in the body.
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

// Works on member pointers, not on an object, so the walk supplies the objects: two for a copy,
// one plus the file for saving or loading.
template <typename Walk>
void TkemDischargeSideHP::SettingsFields(Walk& walk)
{
    using T = TkemDischargeSideHP;
    walk.Section(&T::FQcProfile, "_QcProfile");
    walk.Float(&T::FRelSize, "RelSize", DefaultRelSize);
    walk.Value(&T::FTSupply, "TSupply");
    walk.Value(&T::FTSupplyDay, "TSupplyDay");
    walk.Value(&T::FTSupplyNight, "TSupplyNight");
    walk.Bool(&T::FIsDayNight, "IsDayNight", false);
    walk.Section(&T::FCondenserDesign, "_CondenserDesign");
    walk.Value(&T::FDTsc, "DTsc");
}

void TkemDischargeSideHP::Assign(TkemDischargeSideHP& ADischargeSideHP)
{
    settings_fields::TAssignWalk walk(*this, ADischargeSideHP);
    SettingsFields(walk);
}

void TkemDischargeSideHP::DefaultDLLProperties()
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    FRelSize = DefaultRelSize;
    FTSupply.SetSIValue(defaults.HpTSupply);
    FTSupplyDay.SetSIValue(defaults.HpTSupplyDay);
    FTSupplyNight.SetSIValue(defaults.HpTSupplyNight);
    FIsDayNight = false;
    // The nested design resets its own fields, so they are not repeated here.
    FCondenserDesign.DefaultDLLProperties();
    FDTsc.SetSIValue(defaults.HpDTsc);
}

void TkemDischargeSideHP::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    settings_fields::TSaveWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

void TkemDischargeSideHP::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    settings_fields::TLoadWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

} // namespace glacimo

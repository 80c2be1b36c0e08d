/*
 * Builds, resets, copies and stores the design records of the condenser and cooler types. Each
 * class that adds fields extends its parent's SettingsFields list and overrides Assign, SaveToIni
 * and LoadFromIni to run that list with the matching walk. Classes that differ only in their
 * defaults, the dry and the free cooler, inherit these three and replace just the constructor and
 * DefaultDLLProperties. The defaults come from StandardComponentDefaults(), and protected
 * constructors and setters let a derived type pass its own values to the parent. The water-cooled
 * design also owns a temperature profile, made by a free function.
 */
#include "components/discharge_side/CondenserDesign.h"

#include "base/BinaryIniFile.h"
#include "base/PerThreadUnitHelpers.h"
#include "base/SettingsFields.h"
#include "base/SolverErrors.h"
#include "base/StandardComponentDefaults.h"

#include <typeinfo>

namespace glacimo {
namespace {

//! Cooling-water temperature of a new water-cooled design. Units: K.
constexpr double WaterProfileDimValue = 293.15;

} // namespace

// Used both for a new water-cooled design and for its reset, so the two start from the same
// profile. The caller owns the result.
std::unique_ptr<TkemGenericProfile> NewWaterTemperatureProfile()
{
    auto profile = std::make_unique<TkemGenericProfile>(TProfileKind::pkTemperature);
    profile->SetProfileDurInt(TDurationUnit::duDay, TIntervalUnit::iuHour, 1, 1);
    profile->SetRelative(false);
    profile->SetConstantProfile(true);
    profile->ConstValue().SetSIValue(0.0);
    // 293.15 K is 20 °C. The value has to be in place before GenerateEmpty, which fills the items
    // from it.
    profile->DimValue().SetSIValue(WaterProfileDimValue);
    profile->SetWeekVary(false);
    // The unit text is fetched here, so it is that of the thread creating the profile.
    profile->SetNonRelativeUnit(TemperatureUnitStr());
    // Lays the items out at the dimensioning value and restarts evaluation.
    profile->GenerateEmpty();
    profile->InitProfile(0.0, 1);
    return profile;
}

// --- basic ----------------------------------------------------------------------

void TkemBasicCondenserDesign::CheckSameClass(const TkemBasicCondenserDesign& ADesign) const
{
    // Compares dynamic types exactly. A dry cooler cannot be copied from a free cooler, although
    // both hold the same fields.
    if (typeid(*this) != typeid(ADesign))
        throw ESolverError("TkemBasicCondenserDesign::Assign: the source is a design of another class");
}

TkemBasicCondenserDesign::TkemBasicCondenserDesign() : FQcNom(0.0), FWFanNom(0.0), FWPumpNom(0.0)
{}

void TkemBasicCondenserDesign::Assign(TkemBasicCondenserDesign& ADesign)
{
    // Checked before the walk exists, so a refused source leaves this design as it was.
    CheckSameClass(ADesign);
    settings_fields::TAssignWalk walk(*this, ADesign);
    // Runs the basic list only, because the static SettingsFields is chosen by the class of this
    // method and not by the object.
    SettingsFields(walk);
}

void TkemBasicCondenserDesign::DefaultDLLProperties()
{
    // The initialiser in the class acts only at creation, so a reset has to clear the flag itself.
    FNonStandardCond = false;
    FQcNom.SetSIValue(0.0);
    FWFanNom.SetSIValue(0.0);
    FWPumpNom.SetSIValue(0.0);
}

void TkemBasicCondenserDesign::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    settings_fields::TSaveWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

// Uses the same list as SaveToIni, which keeps the keys of both directions equal.
void TkemBasicCondenserDesign::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    settings_fields::TLoadWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

// --- air-cooled family -------------------------------------------------------------

TkemAirCooledCondenserDesign::TkemAirCooledCondenserDesign()
    : TkemAirCooledCondenserDesign(StandardComponentDefaults().AirDTNom)
{}

// Also the entry for the derived coolers, which pass their own difference. An ADTNom of 12 gives
// FDT_0 = 12 K and FDTNom = 12 K, with FQc_0 = 0 W.
TkemAirCooledCondenserDesign::TkemAirCooledCondenserDesign(double ADTNom) : FDT_0(ADTNom), FQc_0(0.0), FDTNom(ADTNom)
{}

// Brings an existing design to the state the constructor gives for the same ADTNom. The
// DefaultDLLProperties of the whole air-cooled family goes through here.
void TkemAirCooledCondenserDesign::SetAirValues(double ADTNom)
{
    // Has to stay qualified: a virtual call would land in the override that called SetAirValues
    // and recurse without end.
    TkemBasicCondenserDesign::DefaultDLLProperties();
    FDT_0.SetSIValue(ADTNom);
    FQc_0.SetSIValue(0.0);
    FDTNom.SetSIValue(ADTNom);
}

void TkemAirCooledCondenserDesign::DefaultDLLProperties()
{
    SetAirValues(StandardComponentDefaults().AirDTNom);
}

template <typename Walk>
void TkemAirCooledCondenserDesign::SettingsFields(Walk& walk)
{
    using T = TkemAirCooledCondenserDesign;
    // The parent's fields go through the same walk first, so one call covers the complete record.
    TkemBasicCondenserDesign::SettingsFields(walk);
    walk.Value(&T::FDT_0, "DT_0");
    walk.Value(&T::FQc_0, "Qc_0");
    walk.Value(&T::FDTNom, "DTNom");
}

void TkemAirCooledCondenserDesign::Assign(TkemBasicCondenserDesign& ADesign)
{
    CheckSameClass(ADesign);
    // The downcast relies on the check above. For a dry or free cooler the source is of that
    // derived class, which is still an air-cooled design, and the list covers all its fields.
    settings_fields::TAssignWalk walk(*this, static_cast<TkemAirCooledCondenserDesign&>(ADesign));
    SettingsFields(walk);
}

void TkemAirCooledCondenserDesign::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    settings_fields::TSaveWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

void TkemAirCooledCondenserDesign::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    settings_fields::TLoadWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

TkemDryCoolerDesign::TkemDryCoolerDesign() : TkemAirCooledCondenserDesign(StandardComponentDefaults().DryCoolDTNom)
{}

void TkemDryCoolerDesign::DefaultDLLProperties()
{
    // Without this override the inherited reset would apply AirDTNom and turn the dry cooler's
    // differences into those of an air-cooled condenser.
    SetAirValues(StandardComponentDefaults().DryCoolDTNom);
}

TkemFreeCoolerDesign::TkemFreeCoolerDesign() : TkemAirCooledCondenserDesign(StandardComponentDefaults().FreeCoolerDTNom)
{}

void TkemFreeCoolerDesign::DefaultDLLProperties()
{
    // Replaces both FDT_0 and FDTNom by the free cooler's difference and clears the capacity and
    // powers.
    SetAirValues(StandardComponentDefaults().FreeCoolerDTNom);
}

TkemHybridCoolerDesign::TkemHybridCoolerDesign()
    : TkemAirCooledCondenserDesign(StandardComponentDefaults().HybridDTNom),
      FTempEff(StandardComponentDefaults().HybridTempEff),
      FTambMin(StandardComponentDefaults().HybridTambMin),
      FVairNom(0.0)
{}

// Resets in two steps: SetAirValues covers the basic and air-cooled fields, then the three fields
// of this class follow. Keep the values equal to those in the constructor.
void TkemHybridCoolerDesign::DefaultDLLProperties()
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    SetAirValues(defaults.HybridDTNom);
    FTempEff.SetSIValue(defaults.HybridTempEff);
    FTambMin.SetSIValue(defaults.HybridTambMin);
    FVairNom.SetSIValue(0.0);
}

template <typename Walk>
void TkemHybridCoolerDesign::SettingsFields(Walk& walk)
{
    using T = TkemHybridCoolerDesign;
    // Reaches the basic list through the air-cooled one, so the keys run from basic to air-cooled
    // to hybrid.
    TkemAirCooledCondenserDesign::SettingsFields(walk);
    walk.Value(&T::FTempEff, "TempEff");
    walk.Value(&T::FTambMin, "TambMin");
    walk.Value(&T::FVairNom, "VairNom");
}

void TkemHybridCoolerDesign::Assign(TkemBasicCondenserDesign& ADesign)
{
    CheckSameClass(ADesign);
    // The cast must name this class; with the parent's type the walk could not reach the hybrid
    // fields of the source.
    settings_fields::TAssignWalk walk(*this, static_cast<TkemHybridCoolerDesign&>(ADesign));
    SettingsFields(walk);
}

void TkemHybridCoolerDesign::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    settings_fields::TSaveWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

void TkemHybridCoolerDesign::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    settings_fields::TLoadWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

// --- evaporative condenser and cooling tower ------------------------------------------

TkemEvaporativeCondenserDesign::TkemEvaporativeCondenserDesign()
    : TkemEvaporativeCondenserDesign(StandardComponentDefaults().EvapCondTcNom,
                                     StandardComponentDefaults().EvapCondDTNom)
{}

// Lets the cooling tower start with its own temperatures; the basic part begins with zero capacity
// and powers.
TkemEvaporativeCondenserDesign::TkemEvaporativeCondenserDesign(double ATcNom, double ADTNom)
    : FTcNom(ATcNom),
      FDTNom(ADTNom)
{}

// Reset counterpart of the constructor with the same arguments, shared with the cooling tower.
void TkemEvaporativeCondenserDesign::SetEvaporativeValues(double ATcNom, double ADTNom)
{
    // Qualified for the same reason as in SetAirValues: the virtual version is the caller.
    TkemBasicCondenserDesign::DefaultDLLProperties();
    FTcNom.SetSIValue(ATcNom);
    FDTNom.SetSIValue(ADTNom);
}

void TkemEvaporativeCondenserDesign::DefaultDLLProperties()
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    SetEvaporativeValues(defaults.EvapCondTcNom, defaults.EvapCondDTNom);
}

template <typename Walk>
void TkemEvaporativeCondenserDesign::SettingsFields(Walk& walk)
{
    using T = TkemEvaporativeCondenserDesign;
    TkemBasicCondenserDesign::SettingsFields(walk);
    walk.Value(&T::FTcNom, "TcNom");
    walk.Value(&T::FDTNom, "DTNom");
}

void TkemEvaporativeCondenserDesign::Assign(TkemBasicCondenserDesign& ADesign)
{
    CheckSameClass(ADesign);
    settings_fields::TAssignWalk walk(*this, static_cast<TkemEvaporativeCondenserDesign&>(ADesign));
    SettingsFields(walk);
}

void TkemEvaporativeCondenserDesign::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    settings_fields::TSaveWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

void TkemEvaporativeCondenserDesign::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    settings_fields::TLoadWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

TkemCoolingTowerDesign::TkemCoolingTowerDesign()
    : TkemEvaporativeCondenserDesign(StandardComponentDefaults().CTTcNom, StandardComponentDefaults().CTDTNom),
      FLGNom(StandardComponentDefaults().CTLGNom)
{}

void TkemCoolingTowerDesign::DefaultDLLProperties()
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    // Passes the tower's own temperatures; calling the parent's DefaultDLLProperties would set the
    // evaporative condenser's instead.
    SetEvaporativeValues(defaults.CTTcNom, defaults.CTDTNom);
    FLGNom.SetSIValue(defaults.CTLGNom);
}

template <typename Walk>
void TkemCoolingTowerDesign::SettingsFields(Walk& walk)
{
    using T = TkemCoolingTowerDesign;
    // Only FLGNom is added here; the temperatures and basic fields come from the lists of the
    // parents.
    TkemEvaporativeCondenserDesign::SettingsFields(walk);
    walk.Value(&T::FLGNom, "LGNom");
}

void TkemCoolingTowerDesign::Assign(TkemBasicCondenserDesign& ADesign)
{
    CheckSameClass(ADesign);
    settings_fields::TAssignWalk walk(*this, static_cast<TkemCoolingTowerDesign&>(ADesign));
    SettingsFields(walk);
}

void TkemCoolingTowerDesign::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    settings_fields::TSaveWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

void TkemCoolingTowerDesign::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    settings_fields::TLoadWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

// --- water-cooled ------------------------------------------------------------------------

TkemWaterCooledCondenserDesign::TkemWaterCooledCondenserDesign()
    : FProfile(NewWaterTemperatureProfile()),
      FDTNom(StandardComponentDefaults().WaterDTNom)
{}

void TkemWaterCooledCondenserDesign::DefaultDLLProperties()
{
    TkemBasicCondenserDesign::DefaultDLLProperties();
    // Replaces the profile object and destroys the old one, so a reference obtained from Profile()
    // before the reset must not be used afterwards.
    FProfile = NewWaterTemperatureProfile();
    FDTNom.SetSIValue(StandardComponentDefaults().WaterDTNom);
}

template <typename Walk>
void TkemWaterCooledCondenserDesign::SettingsFields(Walk& walk)
{
    using T = TkemWaterCooledCondenserDesign;
    TkemBasicCondenserDesign::SettingsFields(walk);
    // The profile is held by a unique_ptr and is a record of its own, so it goes through Section
    // instead of Value. With Section "Cond", its keys are kept under "Cond_WaterProfile".
    walk.Section(&T::FProfile, "_WaterProfile");
    walk.Value(&T::FDTNom, "DTNom");
}

void TkemWaterCooledCondenserDesign::Assign(TkemBasicCondenserDesign& ADesign)
{
    CheckSameClass(ADesign);
    // The source is passed on as non-const, since walking its profile may change that profile's
    // evaluation state.
    settings_fields::TAssignWalk walk(*this, static_cast<TkemWaterCooledCondenserDesign&>(ADesign));
    SettingsFields(walk);
}

void TkemWaterCooledCondenserDesign::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    settings_fields::TSaveWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

// Needs the profile that the constructor has already created; the walk then covers the basic keys,
// the profile section and DTNom in that order.
void TkemWaterCooledCondenserDesign::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    settings_fields::TLoadWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

} // namespace glacimo

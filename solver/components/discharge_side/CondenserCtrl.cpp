/*
 * Holds, defaults, copies and stores the control settings of a subcritical condenser and of a
 * transcritical gas cooler. Each class lists its stored fields in SettingsFields, and that one
 * list drives copying, saving and loading: Assign, SaveToIni and LoadFromIni build the matching
 * walk object and run the list with it. A derived list runs the basic list first, so the shared
 * settings come before its own. Defaults are written in two places, the constructor and the path
 * below DefaultDLLProperties, and a new setting has to be added to both as well as to the list.
 */
#include "components/discharge_side/CondenserCtrl.h"

#include "base/BinaryIniFile.h"
#include "base/CurrentConstants.h"
#include "base/SettingsEnum.h"
#include "base/SettingsFields.h"
#include "base/SolverErrors.h"
#include "base/StandardComponentDefaults.h"

#include <typeinfo>

namespace glacimo {
namespace {

// Handed to the enum walk of TcCtrl together with cmCst; keep it in step with TkemTcCtrlMethod.
constexpr int TcCtrlMethodCount = 5;

//! `Source` as a control of the class of `Target`; a control of another
//! class cannot be copied.
template <typename Ctrl>
const Ctrl& SameClass(const TkemBasicCondenserCtrl& Target, const TkemBasicCondenserCtrl& Source)
{
    // typeid compares the dynamic types exactly, so an object of a class derived from the target's
    // is refused as well. The check runs while the walk's arguments are evaluated, so a refused
    // source leaves the target unchanged.
    if (typeid(Target) != typeid(Source))
        throw ESolverError("TkemBasicCondenserCtrl::Assign: the source is a control of another class");
    // The cast itself is unchecked. It holds because both objects now have the same dynamic type
    // and each caller passes its own class as Ctrl.
    return static_cast<const Ctrl&>(Source);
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
{}

// Common reset step of both controls. The caller picks the four temperature settings; speed
// control and TDiscMax come from the condenser defaults even when a gas cooler is reset.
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

// The fields are given as member pointers, not values, so the same list can serve one object when
// saving or loading and two when assigning. A field left out here is neither copied nor stored.
template <typename Walk>
void TkemBasicCondenserCtrl::SettingsFields(Walk& walk)
{
    using T = TkemBasicCondenserCtrl;
    walk.Value(&T::FTcTAmbAlpha, "TcTAmbAlpha");
    walk.Value(&T::FTcTAmbBeta, "TcTAmbBeta");
    walk.Value(&T::FTcMin, "TcMin");
    walk.Value(&T::FDTsc, "DTsc");
    // The flags are plain bools and pass their fallback along with the key, read from the defaults
    // at the time of the walk.
    walk.Bool(&T::FSpeedCtrlFans, "SpeedCtrlFans", StandardComponentDefaults().CondSpeedCtrlFans);
    walk.Bool(&T::FSpeedCtrlPump, "SpeedCtrlPump", StandardComponentDefaults().CondSpeedCtrlPump);
    walk.Value(&T::FTDiscMax, "TDiscMax");
}

void TkemBasicCondenserCtrl::Assign(const TkemBasicCondenserCtrl& ACtrl)
{
    // SettingsFields is static, so this call reaches the basic list only. Derived classes override
    // Assign, SaveToIni and LoadFromIni to run their own longer list.
    settings_fields::TAssignWalk walk(*this, SameClass<TkemBasicCondenserCtrl>(*this, ACtrl));
    SettingsFields(walk);
}

void TkemBasicCondenserCtrl::DefaultDLLProperties()
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    SetBasicValues(defaults.CondTcTAmbAlpha, defaults.CondTcTAmbBeta, defaults.CondTcMin, defaults.CondDTsc);
}

void TkemBasicCondenserCtrl::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section) const
{
    settings_fields::TSaveWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

// Shares its keys with SaveToIni through the list, so renaming a key there changes both at once
// and values stored under the old key are no longer found.
void TkemBasicCondenserCtrl::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    settings_fields::TLoadWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

// --- condenser control --------------------------------------------------------

TkemCondenserCtrl::TkemCondenserCtrl()
    : TkemBasicCondenserCtrl(StandardComponentDefaults().CondTcTAmbAlpha, StandardComponentDefaults().CondTcTAmbBeta,
                             StandardComponentDefaults().CondTcMin, StandardComponentDefaults().CondDTsc),
      FTcCtrl(StandardComponentDefaults().CondTcCtrl),
      FTcConst(StandardComponentDefaults().CondTcConst)
{}

template <typename Walk>
void TkemCondenserCtrl::SettingsFields(Walk& walk)
{
    using T = TkemCondenserCtrl;
    TkemBasicCondenserCtrl::SettingsFields(walk);
    walk.Enum(&T::FTcCtrl, "TcCtrl", cmCst, TcCtrlMethodCount);
    walk.Value(&T::FTcConst, "TcConst");
}

void TkemCondenserCtrl::Assign(const TkemBasicCondenserCtrl& ACtrl)
{
    settings_fields::TAssignWalk walk(*this, SameClass<TkemCondenserCtrl>(*this, ACtrl));
    SettingsFields(walk);
}

void TkemCondenserCtrl::DefaultDLLProperties()
{
    // The qualified name switches off virtual dispatch; a plain call would enter this override
    // again without end.
    TkemBasicCondenserCtrl::DefaultDLLProperties();
    // Set outright, whereas the constructor takes CondTcCtrl, so a reset control can use another
    // method than a new one.
    FTcCtrl = cmTAmb;
    FTcConst.SetSIValue(StandardComponentDefaults().CondTcConst);
}

void TkemCondenserCtrl::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section) const
{
    settings_fields::TSaveWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

void TkemCondenserCtrl::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    settings_fields::TLoadWalk walk(*this, AIni, Section);
    SettingsFields(walk);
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
{}

// Resets only the fields this class adds; a full reset also needs SetBasicValues, as in
// DefaultDLLProperties.
void TkemGasCoolerCtrl::SetOwnValues()
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    FT_tc_min.SetSIValue(defaults.GcT_tc_min);
    FT_sc_max.SetSIValue(defaults.GcT_sc_max);
    FTC_factor_1.SetSIValue(defaults.GcTC_factor_1);
    FTC_factor_2.SetSIValue(defaults.GcTC_factor_2);
    FDTgco_trans.SetSIValue(defaults.GcDTgco_trans);
    // Read from the calculation constants in force at the time of the call, not from the component
    // defaults used for the other fields.
    FPMaxGasCooler.SetSIValue(GetCurrentConstant(ccPgcMax));
}

template <typename Walk>
void TkemGasCoolerCtrl::SettingsFields(Walk& walk)
{
    using T = TkemGasCoolerCtrl;
    TkemBasicCondenserCtrl::SettingsFields(walk);
    walk.Value(&T::FT_tc_min, "T_tc_min");
    walk.Value(&T::FT_sc_max, "T_sc_max");
    walk.Value(&T::FTC_factor_1, "TC_factor_1");
    walk.Value(&T::FTC_factor_2, "TC_factor_2");
    walk.Value(&T::FDTgco_trans, "DTgco_trans");
    walk.Value(&T::FPMaxGasCooler, "PMaxGasCooler");
}

void TkemGasCoolerCtrl::Assign(const TkemBasicCondenserCtrl& ACtrl)
{
    settings_fields::TAssignWalk walk(*this, SameClass<TkemGasCoolerCtrl>(*this, ACtrl));
    SettingsFields(walk);
}

void TkemGasCoolerCtrl::DefaultDLLProperties()
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    // Goes straight to SetBasicValues, because the basic DefaultDLLProperties would fill in the
    // Cond values instead of the Gc ones.
    SetBasicValues(defaults.GcTcTAmbAlpha, defaults.GcTcTAmbBeta, defaults.GcTcMin, defaults.GcDTsc);
    SetOwnValues();
}

void TkemGasCoolerCtrl::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section) const
{
    settings_fields::TSaveWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

void TkemGasCoolerCtrl::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    settings_fields::TLoadWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

} // namespace glacimo

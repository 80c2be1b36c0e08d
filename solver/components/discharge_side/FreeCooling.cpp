/*
 * Holds the free-cooling settings next to a free-cooler model that keeps its own copy of the
 * design values and speed flags. Settings travel through one field list for copying, saving and
 * loading, whereas the model is saved and loaded separately. Changed settings reach the model
 * through Update, which has to run before PowerConsumptionSI if the power is to reflect them.
 */
#include "components/discharge_side/FreeCooling.h"

#include "base/BinaryIniFile.h"
#include "base/SettingsEnum.h"
#include "base/SettingsFields.h"
#include "base/StandardComponentDefaults.h"
#include "base/UnitConversions.h"

namespace glacimo {
namespace {

constexpr int FreeCoolingTypeCount = 2;

} // namespace

// The start values are the same ones DefaultDLLProperties restores, taken from the component
// defaults as SI values.
TkemFreeCooling::TkemFreeCooling()
    : FFreeCoolOn(StandardComponentDefaults().FcFreeCoolOn),
      FFreeCoolOnCont(StandardComponentDefaults().FcFreeCoolOnCont),
      FFreeCool100Cont(StandardComponentDefaults().FcFreeCool100Cont),
      FTSupply(StandardComponentDefaults().SucTSupply)
{}

// Shared by Assign, SaveToIni and LoadFromIni; a field added here takes part in all three, but
// DefaultDLLProperties needs its own line. The model is left out on purpose of the list and
// handled by the callers.
template <typename Walk>
void TkemFreeCooling::SettingsFields(Walk& walk)
{
    using T = TkemFreeCooling;
    walk.Bool(&T::FFreeCooling, "FreeCool", false);
    walk.Enum(&T::FFreeCoolType, "FreeCoolType", fcOnOff, FreeCoolingTypeCount);
    walk.Value(&T::FFreeCoolOn, "FreeCoolOn");
    walk.Value(&T::FFreeCoolOnCont, "FreeCoolOnCont");
    walk.Value(&T::FFreeCool100Cont, "FreeCool100Cont");
    walk.Value(&T::FTSupply, "TSupply");
    walk.Bool(&T::FSpeedCtrlFans, "SpeedCtrlFans", false);
    walk.Bool(&T::FSpeedCtrlPump, "SpeedCtrlPump", false);
    walk.Section(&T::FFreeCoolerDesign, "_FreeCoolDesign");
}

void TkemFreeCooling::Assign(TkemFreeCooling& AFreeCooling)
{
    settings_fields::TAssignWalk walk(*this, AFreeCooling);
    SettingsFields(walk);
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
    settings_fields::TSaveWalk walk(*this, AIni, Section);
    SettingsFields(walk);
    // The free cooler's model follows its design; Assign leaves it as it is.
    FFreeCooler.Save(AIni, Section + "_FreeCooler");
}

void TkemFreeCooling::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    settings_fields::TLoadWalk walk(*this, AIni, Section);
    SettingsFields(walk);
    // Restores the model from its own section instead of deriving it from the design just read;
    // Update is not called here.
    FFreeCooler.Load(AIni, Section + "_FreeCooler");
}

// The accessors hand out references to the design, so edits made through them go unnoticed by the
// model until this runs.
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
    // The calculation has to come first, as WCond is read from the same model afterwards. The
    // supply temperature is converted for it, so 280.15 K goes in as 7 °C.
    FFreeCooler.CalcCondenser(KelvinToCelsius(FTSupply.SIValue()), QFree, CondAmb, true);
    return FFreeCooler.WCond();
}

} // namespace glacimo

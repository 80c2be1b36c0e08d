/*
 * Turns the stored heat-rejection settings into inputs for a condenser model and into a condensing
 * temperature. One field list, SettingsFields, drives copying, saving and loading, so these three
 * cannot drift apart. DesignToCond pushes the selected design and the speed-control flags into a
 * model, while GetTc touches no model and works from the condenser control, the heat recovery and
 * the ambient alone. The selected type links the parts: it picks the design and decides whether
 * the water-cooled section is stored. Temperatures are held in K and converted to °C where a model
 * or GetTc needs them.
 */
#include "components/discharge_side/DischargeSide.h"

#include "base/BinaryIniFile.h"
#include "base/SettingsEnum.h"
#include "base/SettingsFields.h"
#include "base/SolverErrors.h"
#include "base/UnitConversions.h"
#include "components/condenser/AirCooledCondenser.h"
#include "components/condenser/Condenser.h"
#include "components/condenser/CoolingTower.h"
#include "components/condenser/DryCooler.h"
#include "components/condenser/EvaporativeCondenser.h"
#include "components/condenser/HybridCooler.h"
#include "components/condenser/WaterCooledCondenser.h"

#include <algorithm>
#include <cmath>

namespace glacimo {
namespace {

// Goes with the six cases in DesignOf and DesignToCond and the six design sections in
// SettingsFields; a new condenser type needs a change in all of these places.
constexpr int CondenserTypeCount = 6;
//! Heating condensing temperature of a new side. Units: K.
constexpr double DefaultTcHeating = 303.15;
//! Economiser pinch of a new side. Units: K.
constexpr double DefaultDtEcon = 5.0;
//! The condensing temperature stays this far above the ambient. Units: K.
constexpr double TcAboveAmbient = 0.01;
//! Temperatures of the heat-recovery line within this count as equal. Units: K.
constexpr double HRTemperatureTolerance = 0.01;
//! Condensing temperature above ambient of the fan-controlled and profile
//! methods. Units: K.
constexpr double FanControlTcAboveAmbient = 10.0;

//! The active model as the class of the type; a model of another class is a
//! programming error.
template <class T>
T& ModelAs(TkemCondenser& ACondenser)
{
    // Casting the pointer gives null on a mismatch, where casting the reference would throw
    // std::bad_cast; that leaves room for an error naming the class actually found.
    T* model = dynamic_cast<T*>(&ACondenser.Condenser());
    if (model == nullptr)
        throw ESolverError(std::string("TkemDischargeSide::DesignToCond: the condenser model is a ") +
                           ACondenser.Condenser().ClassName());
    return *model;
}

//! In °C.
double Celsius(const TkemValueWithUnit& ATemperature)
{
    return KelvinToCelsius(ATemperature.SIValue());
}

} // namespace

// 303.15 K is 30 °C. The members not listed here start from their in-class initialisers or their
// own default constructors.
TkemDischargeSide::TkemDischargeSide() : FTcHeating(DefaultTcHeating), FDtEcon(DefaultDtEcon), FDtDesup(0.0)
{}

void TkemDischargeSide::SetCondenserType(TkemCondenserType value)
{
    if (value != FCondenserType)
        FCondenserType = value;
}

TkemBasicCondenserDesign* TkemDischargeSide::DesignOf(TkemCondenserType Type)
{
    // Casting constness away is legal here because the object itself is not const in this
    // overload; the switch then exists once, in the const version.
    return const_cast<TkemBasicCondenserDesign*>(static_cast<const TkemDischargeSide*>(this)->DesignOf(Type));
}

const TkemBasicCondenserDesign* TkemDischargeSide::DesignOf(TkemCondenserType Type) const
{
    // There is no default label, so a value outside the enumeration falls out of the switch and
    // gives null. The pointers refer to members and live as long as this side.
    switch (Type) {
    case ctAirCooled: return &FAirCooledCondenserDesign;
    case ctDryCooler: return &FDryCoolerDesign;
    case ctEvaporative: return &FEvaporativeCondenserDesign;
    case ctCoolingTower: return &FCoolingTowerDesign;
    case ctWaterCooled: return &FWaterCooledCondenserDesign;
    case ctHybridCooler: return &FHybridCoolerDesign;
    }
    return nullptr;
}

bool TkemDischargeSide::AutoCondenser() const
{
    const TkemBasicCondenserDesign* design = DesignOf(FCondenserType);
    // The null test comes first, so a type without a design counts as not automatic instead of
    // being dereferenced.
    return design != nullptr && !design->NonStandardCond();
}

// The walk carries the object, or the pair of objects for Assign, which is why this can be static
// and name fields by member pointer. The strings are the stored keys and section suffixes, so
// renaming one loses touch with settings already saved. FDtEcon and FDtDesup are not listed and
// are therefore neither copied nor stored.
template <typename Walk>
void TkemDischargeSide::SettingsFields(Walk& walk)
{
    using T = TkemDischargeSide;
    // Has to stay ahead of the conditional water-cooled section: its predicate tests this field,
    // and with the order reversed a load would decide by the type the side had before.
    walk.Enum(&T::FCondenserType, "CondenserType", ctAirCooled, CondenserTypeCount);
    walk.Section(&T::FAirCooledCondenserDesign, "_AirCooledCondenserDesign");
    walk.Section(&T::FDryCoolerDesign, "_DryCoolerDesign");
    walk.Section(&T::FEvaporativeCondenserDesign, "_EvaporativeCondenserDesign");
    walk.Section(&T::FCoolingTowerDesign, "_CoolingTowerDesign");
    // Stored only while it is the condenser in use; Assign copies it always.
    walk.SectionIf(&T::FWaterCooledCondenserDesign, "_WaterCooledCondenserDesign",
                   [](const T& side) { return side.FCondenserType == ctWaterCooled; });
    walk.Section(&T::FHybridCoolerDesign, "_HybridCoolerDesign");
    walk.Section(&T::FCondenserCtrl, "_CondenserCtrl");
    walk.Section(&T::FGasCoolerCtrl, "_GasCoolerCtrl");
    walk.Section(&T::FFreeCooling, "_FreeCool");
    walk.Section(&T::FHeatRecovery, "_HeatRecovery");
    walk.Value(&T::FTcHeating, "TcHeating");
    walk.Bool(&T::FUseQcForHeating, "UseQcForHeating", false);
}

void TkemDischargeSide::Assign(TkemDischargeSide& ADischargeSide)
{
    settings_fields::TAssignWalk walk(*this, ADischargeSide);
    SettingsFields(walk);
}

void TkemDischargeSide::DefaultDLLProperties()
{
    // The water-cooled design keeps its values: its cooling-water profile is
    // the user's data and is not a library default.
    SetCondenserType(ctAirCooled);
    // Designs of types not in use are reset as well, so switching the type later does not bring
    // back earlier values.
    FAirCooledCondenserDesign.DefaultDLLProperties();
    FDryCoolerDesign.DefaultDLLProperties();
    FEvaporativeCondenserDesign.DefaultDLLProperties();
    FCoolingTowerDesign.DefaultDLLProperties();
    FHybridCoolerDesign.DefaultDLLProperties();
    FCondenserCtrl.DefaultDLLProperties();
    FGasCoolerCtrl.DefaultDLLProperties();
    FFreeCooling.DefaultDLLProperties();
    FHeatRecovery.DefaultDLLProperties();
}

void TkemDischargeSide::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    settings_fields::TSaveWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

// Loading into a side that is already in use leaves DtEcon and DtDesup as they were, since the
// walk does not visit them.
void TkemDischargeSide::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    settings_fields::TLoadWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

void TkemDischargeSide::DesignToCond(TkemCondenser& ACondenser, bool TransCrit)
{
    // Comes before the switch because ModelAs expects the active model to match the type already;
    // otherwise it raises ESolverError.
    ACondenser.SetCondenserType(FCondenserType);
    // The argument lists differ from model to model and consist of plain doubles, so a swapped
    // pair would still compile. Check the order against the model's own method when changing one.
    switch (FCondenserType) {
    case ctAirCooled: {
        const auto& d = FAirCooledCondenserDesign;
        ModelAs<TkemAirCooledCondenser>(ACondenser)
            .SetCondenserDesignValues(d.DT_0().SIValue(), d.Qc_0().SIValue(), d.DTNom().SIValue(), d.QcNom().SIValue(),
                                      d.WFanNom().SIValue());
        break;
    }
    case ctDryCooler: {
        const auto& d = FDryCoolerDesign;
        ModelAs<TkemDryCooler>(ACondenser)
            .SetCondenserDesignValues(d.DT_0().SIValue(), d.Qc_0().SIValue(), d.DTNom().SIValue(), d.QcNom().SIValue(),
                                      d.WFanNom().SIValue(), d.WPumpNom().SIValue());
        break;
    }
    case ctEvaporative: {
        const auto& d = FEvaporativeCondenserDesign;
        // The nominal condensing temperature goes over in °C while the other values stay in SI
        // units: 308.15 K is passed as 35. The cooling tower does the same, and so does the hybrid
        // cooler with TambMin.
        ModelAs<TkemEvaporativeCondenser>(ACondenser)
            .SetCondenserDesignValues(Celsius(d.TcNom()), d.DTNom().SIValue(), d.QcNom().SIValue(),
                                      d.WFanNom().SIValue(), d.WPumpNom().SIValue());
        break;
    }
    case ctCoolingTower: {
        const auto& d = FCoolingTowerDesign;
        ModelAs<TkemCoolingTower>(ACondenser)
            .SetCondenserDesignValues(Celsius(d.TcNom()), d.DTNom().SIValue(), d.LGNom().SIValue(), d.QcNom().SIValue(),
                                      d.WFanNom().SIValue(), d.WPumpNom().SIValue());
        break;
    }
    case ctWaterCooled: {
        const auto& d = FWaterCooledCondenserDesign;
        ModelAs<TkemWaterCooledCondenser>(ACondenser)
            .SetCondenserDesignValues(d.DTNom().SIValue(), d.QcNom().SIValue(), d.WPumpNom().SIValue());
        break;
    }
    case ctHybridCooler: {
        const auto& d = FHybridCoolerDesign;
        ModelAs<TkemHybridCooler>(ACondenser)
            .SetCondenserDesignValues(d.DT_0().SIValue(), d.Qc_0().SIValue(), d.DTNom().SIValue(), d.QcNom().SIValue(),
                                      d.WFanNom().SIValue(), d.WPumpNom().SIValue(), d.TempEff().SIValue(),
                                      Celsius(d.TambMin()), d.VairNom().SIValue());
        break;
    }
    }
    TkemBasicCondenser& model = ACondenser.Condenser();
    // The water-cooled case switches fan control off and takes the pump flag from the condenser
    // control, even when TransCrit is set.
    if (FCondenserType == ctWaterCooled) {
        model.SetSpeedControlledFan(false);
        model.SetSpeedControlledPump(FCondenserCtrl.SpeedCtrlPump());
    } else {
        // The two controls are different classes, so one branch is cast to the shared base to give
        // the conditional a common type. The result is a reference, not a copy.
        const TkemBasicCondenserCtrl& ctrl =
            TransCrit ? static_cast<const TkemBasicCondenserCtrl&>(FGasCoolerCtrl) : FCondenserCtrl;
        model.SetSpeedControlledFan(ctrl.SpeedCtrlFans());
        model.SetSpeedControlledPump(ctrl.SpeedCtrlPump());
    }
}

// The order matters: the control method gives a base value, a low stage leaves early, the lower
// limits apply, and heat recovery then raises the limited value. Tc is both input and output,
// because the switch has no default.
void TkemDischargeSide::GetTc(const TkemDischargeSideAmb& CondAmb, double TcCst, double TcMin, bool LTInTwoStage,
                              bool HRActive, double& Tc, double& DTsc, double& TEndHR) const
{
    const TkemCondenserCtrl& ctrl = FCondenserCtrl;
    const TkemHeatRecovery& hr = FHeatRecovery;
    // Set before any return, so the early exits report that heat recovery does not act.
    TEndHR = AbsoluteZero_C;
    switch (ctrl.TcCtrl()) {
    case cmCst: Tc = TcCst; break;
    case cmProfile:
    case cmFanAllTime:
    case cmFanWithComp: Tc = CondAmb.TAmb + FanControlTcAboveAmbient; break;
    // A straight line in the ambient temperature: with a factor of 0.8 and an offset of 15, an
    // ambient of 30 °C gives 39 °C.
    case cmTAmb: Tc = ctrl.TcTAmbAlpha().SIValue() * CondAmb.TAmb + ctrl.TcTAmbBeta().SIValue(); break;
    }
    DTsc = 0.0;
    const bool hrOn = HRActive && hr.HeatRecovery();
    // Leaves before the limits below, so a low stage keeps the unlimited Tc and zero subcooling.
    // Only constant heat recovery sets an end temperature here.
    if (LTInTwoStage) {
        // The low stage of a two-stage system condenses into the stage above.
        if (hrOn && hr.HeatRecoveryType() == hrConstant)
            TEndHR = Celsius(hr.HR_TRefrigOut());
        return;
    }
    DTsc = ctrl.DTsc().SIValue();
    // Both limits only raise Tc. With Tc 20, TcMin 25 and an ambient of 30 °C, the result is 30.01
    // °C; heat can flow to the ambient only from a warmer condenser.
    Tc = std::max(Tc, TcMin);
    Tc = std::max(Tc, CondAmb.TAmb + TcAboveAmbient);
    if (!hrOn)
        return;
    // Kept after the limits, so the extra subcooling below counts just the rise due to heat
    // recovery and not the rise from TcMin or the ambient.
    const double tc0 = Tc;
    if (hr.HeatRecoveryType() == hrConstant) {
        Tc = std::max(Tc, Celsius(hr.HR_THighConst()));
    } else {
        const double tdry = CondAmb.Tdry;
        const double tAmbStart = Celsius(hr.HR_TAmbStart());
        const double tAmbMax = Celsius(hr.HR_TAmbMax());
        const double tMax = Celsius(hr.HR_TMax());
        // The tolerance keeps the start point itself active: with a start at 10 °C, a dry bulb of
        // 10.005 still acts and 10.02 returns with Tc and DTsc unchanged.
        if (tdry - tAmbStart > HRTemperatureTolerance)
            return; // too warm: heat recovery does not act
        if (tdry - tAmbMax <= HRTemperatureTolerance) {
            Tc = std::max(Tc, tMax);
        } else if (std::fabs(tAmbStart - tAmbMax) <= 1e-12) {
            // Keeps the slope below from dividing by a vanishing width; the maximum temperature is
            // then used directly.
            Tc = std::max(Tc, tMax);
        } else {
            // The line through the start and maximum points.
            const double s = (Celsius(hr.HR_TStart()) - tMax) / (tAmbStart - tAmbMax);
            // With 30 °C at a start ambient of 10 °C and 40 °C at a maximum-point ambient of 0 °C,
            // s is -1 and an ambient of 5 °C gives 35 °C. The dry bulb chooses the branch, while
            // the line is evaluated at TAmb.
            Tc = std::max(Tc, s * CondAmb.TAmb + (tMax - s * tAmbMax));
        }
    }
    // Raising the condensing temperature for heat recovery counts as extra
    // subcooling.
    DTsc += Tc - tc0;
    TEndHR = Celsius(hr.HR_TRefrigOut());
}

} // namespace glacimo

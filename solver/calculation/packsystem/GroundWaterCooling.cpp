/*
 * Holds the settings of a ground-water cooling circuit and derives from them the pump power at a
 * given load and the yearly energy needed to restore the aquifer. InitGw must run first: it fixes
 * the ground temperature, the design temperature rise and the flow coefficient that
 * PowerConsumptionSI reads. ThermalBalance then turns the year's delivered cooling into volumes
 * and energies and hands them to the results list. Copying, loading and saving share one field
 * list, SettingsFields.
 */
#include "calculation/packsystem/GroundWaterCooling.h"

#include "base/BinaryIniFile.h"
#include "base/SettingsFields.h"
#include "base/SolverErrors.h"
#include "calculation/results/SystemResultsStoreList.h"

#include <algorithm>
#include <cmath>

namespace glacimo {
namespace {

//! Specific heat of water. Units: J/(kg K).
constexpr double CpWater = 4180.0;
//! Density of water. Units: kg/m³.
constexpr double RhoWater = 1000.0;

// Guards the index Month - 1: month 0 would otherwise wrap to a huge std::size_t.
void CheckMonth(int Month)
{
    if (Month < 1 || Month > 12)
        throw ESolverError("TkemGroundWaterCooling: month " + std::to_string(Month) + " outside 1 to 12");
}

} // namespace

TkemGroundWaterCooling::TkemGroundWaterCooling() = default;

void TkemGroundWaterCooling::DefaultDLLProperties()
{
    Feta_storage.SetSIValue(0.8);
    FT_gw_cool_out.SetSIValue(289.15);
    FDT_gw_hot_out.SetSIValue(1.0);
    FDP_gw_flow.SetSIValue(200000.0);
    Feta_pump.SetSIValue(0.5);
    FCOP_balance_cooler.SetSIValue(20.0);
    FCustomTGround.SetSIValue(282.15);
}

// A setting added here is copied, loaded and saved at once; changing a key string cuts the link to
// values already stored under it.
template <typename Walk>
void TkemGroundWaterCooling::SettingsFields(Walk& walk)
{
    using T = TkemGroundWaterCooling;
    walk.Value(&T::Feta_storage, "eta_storage");
    walk.Value(&T::FT_gw_cool_out, "T_gw_cool_out");
    walk.Value(&T::FDT_gw_hot_out, "DT_gw_hot_out");
    walk.Value(&T::FDP_gw_flow, "DP_gw_flow");
    walk.Value(&T::Feta_pump, "eta_pump");
    walk.Value(&T::FCOP_balance_cooler, "COP_balance_cooler");
    walk.Value(&T::FQeDim, "QeDim");
    walk.Value(&T::FT_gw_reference, "T_gw_reference");
    walk.Value(&T::FCustomTGround, "CustomTGround");
    walk.Bools(&T::FGW_Months, "GW_Month_", true);
    walk.Bool(&T::FEnabled, "Enabled", false);
    walk.Bool(&T::FUseCustomTGround, "UseCustomTGround", false);
}

// FDT_cool and FKpipe are not in the field list, so a copy needs its own InitGw before
// PowerConsumptionSI.
void TkemGroundWaterCooling::Assign(const TkemGroundWaterCooling& A)
{
    settings_fields::TAssignWalk walk(*this, A);
    SettingsFields(walk);
}

void TkemGroundWaterCooling::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    settings_fields::TLoadWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

void TkemGroundWaterCooling::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section) const
{
    settings_fields::TSaveWalk walk(*this, AIni, Section);
    SettingsFields(walk);
}

bool TkemGroundWaterCooling::GW_Month(int Month) const
{
    CheckMonth(Month);
    return FGW_Months[static_cast<std::size_t>(Month - 1)];
}

void TkemGroundWaterCooling::SetGW_Month(int Month, bool value)
{
    CheckMonth(Month);
    FGW_Months[static_cast<std::size_t>(Month - 1)] = value;
}

void TkemGroundWaterCooling::InitGw(double TGround)
{
    if (FUseCustomTGround)
        TGround = FCustomTGround.SIValue();
    // Overwrites a stored setting: a later SaveToIni writes the temperature used here.
    FT_gw_reference.SetSIValue(TGround);
    FECool = FEBalance = FEPumpBalance = FEFanBalance = 0.0;
    FDT_cool = FT_gw_cool_out.SIValue() - FT_gw_reference.SIValue();
    FKpipe = 0.0;
    const double dp = FDP_gw_flow.SIValue();
    if (FDT_cool > 0.0 && dp > 0.0)
        FKpipe = (FQeDim.SIValue() / (FDT_cool * CpWater)) / std::sqrt(dp);
}

double TkemGroundWaterCooling::PowerConsumptionSI(double QeGw) const
{
    const double Q = std::min(QeGw, FQeDim.SIValue());
    // Must precede the check below: with a design capacity of 0, FKpipe is 0 too, and that is no
    // error.
    if (Q <= 1e-12)
        return 0.0;
    if (!(FDT_cool > 0.0) || !(FKpipe > 0.0))
        throw ESolverError("TkemGroundWaterCooling::PowerConsumptionSI: no positive design temperature rise of "
                           "the ground water (ground temperature not set or not below the cooler outlet)");
    // Pressure drop grows with the square of the flow, so power grows with its cube. With a 7 K
    // rise, 200000 Pa, pump efficiency 0.5 and a 29260 W design, full load gives 1 kg/s and 400 W;
    // half load gives 0.5 kg/s, 50000 Pa and 50 W.
    const double m = Q / (FDT_cool * CpWater);
    const double dp = (m / FKpipe) * (m / FKpipe);
    return dp * (m / RhoWater) / Feta_pump.SIValue();
}

void TkemGroundWaterCooling::ThermalBalance(TkemSystemResultsStoreList& SysResults)
{
    if (!FEnabled)
        return;
    FECool = SysResults.Year().EYearQeDelGround;
    FVYearCool = FECool / ((FT_gw_cool_out.SIValue() - FT_gw_reference.SIValue()) * CpWater) / RhoWater;
    FEBalance = Feta_storage.SIValue() * FECool;
    FVYearBalance = FEBalance / (FDT_gw_hot_out.SIValue() * CpWater) / RhoWater;
    FEPumpBalance = FDP_gw_flow.SIValue() * FVYearBalance / Feta_pump.SIValue();
    FEFanBalance = FEBalance / FCOP_balance_cooler.SIValue();
    SysResults.AddBalance(FEBalance, FEPumpBalance, FEFanBalance, FVYearCool, FVYearBalance);
}

} // namespace glacimo

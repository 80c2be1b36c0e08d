#include "calculation/packsystem/GroundWaterCooling.h"

#include "base/BinaryIniFile.h"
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

void TkemGroundWaterCooling::Assign(const TkemGroundWaterCooling& A)
{
    Feta_storage.Assign(A.Feta_storage);
    FT_gw_cool_out.Assign(A.FT_gw_cool_out);
    FDT_gw_hot_out.Assign(A.FDT_gw_hot_out);
    FDP_gw_flow.Assign(A.FDP_gw_flow);
    Feta_pump.Assign(A.Feta_pump);
    FCOP_balance_cooler.Assign(A.FCOP_balance_cooler);
    FQeDim.Assign(A.FQeDim);
    FT_gw_reference.Assign(A.FT_gw_reference);
    FCustomTGround.Assign(A.FCustomTGround);
    FUseCustomTGround = A.FUseCustomTGround;
    FGW_Months = A.FGW_Months;
    FEnabled = A.FEnabled;
}

void TkemGroundWaterCooling::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    Feta_storage.LoadFromIni(AIni, Section, "eta_storage");
    FT_gw_cool_out.LoadFromIni(AIni, Section, "T_gw_cool_out");
    FDT_gw_hot_out.LoadFromIni(AIni, Section, "DT_gw_hot_out");
    FDP_gw_flow.LoadFromIni(AIni, Section, "DP_gw_flow");
    Feta_pump.LoadFromIni(AIni, Section, "eta_pump");
    FCOP_balance_cooler.LoadFromIni(AIni, Section, "COP_balance_cooler");
    FQeDim.LoadFromIni(AIni, Section, "QeDim");
    FT_gw_reference.LoadFromIni(AIni, Section, "T_gw_reference");
    FCustomTGround.LoadFromIni(AIni, Section, "CustomTGround");
    for (int m = 1; m <= 12; ++m)
        FGW_Months[static_cast<std::size_t>(m - 1)] = AIni.ReadBool(Section, "GW_Month_" + std::to_string(m), true);
    FEnabled = AIni.ReadBool(Section, "Enabled", false);
    FUseCustomTGround = AIni.ReadBool(Section, "UseCustomTGround", false);
}

void TkemGroundWaterCooling::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section) const
{
    Feta_storage.SaveToIni(AIni, Section, "eta_storage");
    FT_gw_cool_out.SaveToIni(AIni, Section, "T_gw_cool_out");
    FDT_gw_hot_out.SaveToIni(AIni, Section, "DT_gw_hot_out");
    FDP_gw_flow.SaveToIni(AIni, Section, "DP_gw_flow");
    Feta_pump.SaveToIni(AIni, Section, "eta_pump");
    FCOP_balance_cooler.SaveToIni(AIni, Section, "COP_balance_cooler");
    FQeDim.SaveToIni(AIni, Section, "QeDim");
    FT_gw_reference.SaveToIni(AIni, Section, "T_gw_reference");
    FCustomTGround.SaveToIni(AIni, Section, "CustomTGround");
    for (int m = 1; m <= 12; ++m)
        AIni.WriteBool(Section, "GW_Month_" + std::to_string(m), FGW_Months[static_cast<std::size_t>(m - 1)]);
    AIni.WriteBool(Section, "Enabled", FEnabled);
    AIni.WriteBool(Section, "UseCustomTGround", FUseCustomTGround);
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
    if (Q <= 1e-12)
        return 0.0;
    if (!(FDT_cool > 0.0) || !(FKpipe > 0.0))
        throw ESolverError("TkemGroundWaterCooling::PowerConsumptionSI: no positive design temperature rise of "
                           "the ground water (ground temperature not set or not below the cooler outlet)");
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

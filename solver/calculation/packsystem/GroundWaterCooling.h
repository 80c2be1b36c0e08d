#pragma once
//! Cooling with ground water from an aquifer with a cold and a warm well:
//! its settings, the pump power for a cooling load, and the yearly thermal
//! balance of the aquifer. All values in SI.

#include "base/ValueWithUnit.h"

#include <array>
#include <string>

namespace glacimo {

class TkemBinaryIniFile;
class TkemSystemResultsStoreList;

class TkemGroundWaterCooling {
public:
    TkemGroundWaterCooling();

    //! The library's default settings (design capacity and reference
    //! temperature keep their values).
    void DefaultDLLProperties();
    void Assign(const TkemGroundWaterCooling& AGroundWaterCooling);
    void LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section);
    void SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section) const;

    //! Prepares a year at the ground temperature TGround (K; the custom one
    //! when UseCustomTGround): design temperature rise and flow coefficient.
    void InitGw(double TGround);
    //! Pump power for the ground-water cooling load QeGw (W, limited to the
    //! design capacity). Units: W. 0 for a load or design capacity of 0;
    //! raises ESolverError when InitGw has not set a positive temperature rise.
    double PowerConsumptionSI(double QeGw) const;
    //! Yearly aquifer balance from the list's delivered ground-water cooling,
    //! handed to the list (AddBalance); nothing when disabled.
    void ThermalBalance(TkemSystemResultsStoreList& SysResults);

    //! Fraction of the extracted cold to be restored. Units: 1.
    TkemNoUnit& eta_storage() { return Feta_storage; }
    //! Ground-water temperature leaving the cooler. Units: K.
    TkemTemperature& T_gw_cool_out() { return FT_gw_cool_out; }
    //! Temperature difference of the balancing flow. Units: K.
    TkemTemperatureDiff& DT_gw_hot_out() { return FDT_gw_hot_out; }
    //! Pressure drop of the circuit at the design flow. Units: Pa.
    TkemPressureDiff& DP_gw_flow() { return FDP_gw_flow; }
    TkemNoUnit& eta_pump() { return Feta_pump; }
    TkemNoUnit& COP_balance_cooler() { return FCOP_balance_cooler; }
    //! Design ground-water cooling capacity. Units: W.
    TkemCoolingCapacity& QeDim() { return FQeDim; }
    //! Undisturbed ground-water temperature. Units: K.
    TkemTemperature& T_gw_reference() { return FT_gw_reference; }
    TkemTemperature& CustomTGround() { return FCustomTGround; }
    bool UseCustomTGround() const { return FUseCustomTGround; }
    void SetUseCustomTGround(bool value) { FUseCustomTGround = value; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value) { FEnabled = value; }
    //! Month 1 to 12 may use ground-water cooling; raises ESolverError outside.
    bool GW_Month(int Month) const;
    void SetGW_Month(int Month, bool value);

    //! Yearly results of the last balance. Units: J, m³.
    double ECool() const { return FECool; }
    double EBalance() const { return FEBalance; }
    double EPumpBalance() const { return FEPumpBalance; }
    double EFanBalance() const { return FEFanBalance; }
    double VYearBalance() const { return FVYearBalance; }
    double VYearCool() const { return FVYearCool; }

private:
    //! The stored fields, in the order the section holds them.
    template <typename Walk>
    static void SettingsFields(Walk& walk);

    TkemNoUnit Feta_storage{0.8};
    TkemTemperature FT_gw_cool_out{289.15};
    TkemTemperatureDiff FDT_gw_hot_out{1.0};
    TkemPressureDiff FDP_gw_flow{200000.0};
    TkemNoUnit Feta_pump{0.5};
    TkemNoUnit FCOP_balance_cooler{20.0};
    TkemCoolingCapacity FQeDim{0.0};
    TkemTemperature FT_gw_reference{0.0};
    bool FUseCustomTGround = false;
    TkemTemperature FCustomTGround{282.15};
    std::array<bool, 12> FGW_Months{true, true, true, true, true, true, true, true, true, true, true, true};
    bool FEnabled = false;
    double FECool = 0.0;
    double FEBalance = 0.0;
    double FEPumpBalance = 0.0;
    double FEFanBalance = 0.0;
    double FVYearBalance = 0.0;
    double FVYearCool = 0.0;
    //! Flow coefficient of the circuit. Units: kg/s per √Pa.
    double FKpipe = 0.0;
    //! Design temperature rise of the cooling water. Units: K.
    double FDT_cool = 0.0;
};

} // namespace glacimo

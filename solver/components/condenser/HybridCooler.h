#pragma once
//! Hybrid cooler: a dry cooler whose air is pre-cooled adiabatically by
//! evaporating water when the dry-bulb temperature is above `TambMin`.

#include "components/condenser/AirCooledCondenser.h"

namespace glacimo {

class TkemHybridCooler : public TkemAirCooledCondenser {
public:
    //! With a pump; temperature efficiency and lowest wet ambient from the
    //! calling thread's component defaults, no air flow.
    TkemHybridCooler();
    const char* ClassName() const override { return "TkemHybridCooler"; }

    void Assign(const TkemBasicCondenser& ABasicCondenser) override;
    //! The air keys, then "Hybrid_DT_0", "Hybrid_DTNom", "Hybrid_TempEff",
    //! "Hybrid_TambMin" (°C) and "Hybrid_VairNom".
    void Load(TkemBinaryIniFile& AIni, const std::string& Section) override;
    void Save(TkemBinaryIniFile& AIni, const std::string& Section) const override;
    //! The hybrid defaults; nominal air flow 8.5733 m³/h per W of fan power.
    void StandardCondenser(double NominalQc, double NominalTc) override;
    //! Part load with the air temperature after pre-cooling given in
    //! CondAmb.TAmb (°C); in wet operation (Tdry above TambMin) the pump runs
    //! and the water evaporated is worked out from the humid-air state.
    void CalcCondenser(double Tc, double Qc, const TkemDischargeSideAmb& CondAmb, bool AllowCapAbove100) override;
    //! Full-load heat rejection at the pre-cooled air temperature. Units: W.
    double QcCap100(double Tc, const TkemDischargeSideAmb& CondAmb) override;

    using TkemAirCooledCondenser::SetCondenserDesignValues;
    //! As the dry cooler, then ATempEff, ATambMin (°C), AVairNom (m³/s) and
    //! the design water flow QcNom / 21000 (kg/s).
    void SetCondenserDesignValues(double ADT_0, double AQc_0, double ADTNom, double AQcNom, double AWFanNom,
                                  double AWPumpNom, double ATempEff, double ATambMin, double AVairNom);

    //! Efficiency of the adiabatic pre-cooling. Units: 1.
    double TempEff() const { return FTempEff; }
    void SetTempEff(double value) { FTempEff = value; }
    //! Dry-bulb temperature at or below which the cooler runs dry. Units: °C.
    double TambMin() const { return FTambMin; }
    void SetTambMin(double value) { FTambMin = value; }
    //! Water evaporated in the last calculation. Units: kg/s.
    double mWater() const { return FmWater; }
    //! Nominal air volume flow. Units: m³/s.
    double VairNom() const { return FVairNom; }
    void SetVairNom(double value) { FVairNom = value; }
    //! Air volume flow of the last calculation. Units: m³/s.
    double Vair() const { return FVair; }
    //! Design water flow. Units: kg/s.
    double mwDesign() const { return FmwDesign; }

private:
    double FTempEff;
    double FTambMin;
    double FmWater = 0.0;
    double FVairNom = 0.0;
    double FVair = 0.0;
    double FmwDesign = 0.0;
};

} // namespace glacimo

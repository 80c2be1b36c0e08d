#pragma once
//! Cooling tower: a water-cooled condenser whose water is cooled in an open
//! wet tower, rated with Merkel's theory. The tower's number of transfer
//! units follows the fill characteristic Me = C (L/G)^MFillNom; the L/G at
//! which the tower just rejects the heat is found by a root search.
//!
//! Temperatures in °C, enthalpies of moist air in J per kg dry air, mass
//! flows in kg/s; the specific heat of water is 4200 J/(kg K).

#include "components/condenser/BasicCondenser.h"

namespace glacimo {

class TkemCoolingTower : public TkemBasicCondenser {
public:
    //! With a pump; nominal values from the calling thread's component
    //! defaults, derived values 0.
    TkemCoolingTower();
    const char* ClassName() const override { return "TkemCoolingTower"; }

    void Assign(const TkemBasicCondenser& ABasicCondenser) override;
    //! Base keys, then "CT_TcNom" (°C), "CT_LGNom", "CT_DTNom".
    void Load(TkemBinaryIniFile& AIni, const std::string& Section) override;
    void Save(TkemBinaryIniFile& AIni, const std::string& Section) const override;
    //! Nominal values from the component defaults at NominalQc (W) and
    //! NominalTc (°C), fan plus pump power CTFanPumpPowerPct of NominalQc.
    void StandardCondenser(double NominalQc, double NominalTc) override;
    //! Air-flow fraction, water and air states, water evaporated and powers
    //! when rejecting Qc (W) at Tc (°C) in CondAmb (Tdry, Twb, RH).
    void CalcCondenser(double Tc, double Qc, const TkemDischargeSideAmb& CondAmb, bool AllowCapAbove100) override;
    //! Full-load heat rejection with the air leaving saturated at the hot-water
    //! temperature. Units: W.
    double QcCap100(double Tc, const TkemDischargeSideAmb& CondAmb) override;
    //! Design water and air flows and the fill constant; arithmetic failures
    //! (a zero water range or L/G) reach the caller.
    void InitCondenser() override;

    //! Stores the design (ATcNom °C, ADTNom K, ALGNom, powers W), takes the
    //! fill exponent, approach and range from the component defaults, and
    //! initialises.
    void SetCondenserDesignValues(double ATcNom, double ADTNom, double ALGNom, double AQcNom, double AWFanNom,
                                  double AWpumpNom);

    //! Water temperature into the tower. Units: °C.
    double T_wi() const { return FT_wi; }
    //! Water temperature out of the tower. Units: °C.
    double T_wo() const { return FT_wo; }
    //! Highest L/G at which the outlet air stays below saturation at the
    //! hot-water temperature (at least 0.1 once evaluated). Units: 1.
    double LG_max() const { return FLG_max; }
    //! Design dry-air mass flow. Units: kg/s.
    double maDesign() const { return FmaDesign; }
    //! Design water mass flow. Units: kg/s.
    double mwDesign() const { return FmwDesign; }
    //! Nominal condensing temperature. Units: °C.
    double TcNom() const { return FTcNom; }
    void SetTcNom(double value)
    {
        FTcNom = value;
        FInitialized = false;
    }
    //! Design liquid-to-gas mass flow ratio. Units: 1.
    double LGNom() const { return FLGNom; }
    void SetLGNom(double value)
    {
        FLGNom = value;
        FInitialized = false;
    }
    //! Design difference of condensing and wet-bulb temperature. Units: K.
    double DTNom() const { return FDTNom; }
    void SetDTNom(double value)
    {
        FDTNom = value;
        FInitialized = false;
    }
    //! Exponent of L/G in the fill characteristic (negative). Units: 1.
    double MFillNom() const { return FMFillNom; }
    void SetMFillNom(double value)
    {
        FMFillNom = value;
        FInitialized = false;
    }
    //! Condensing temperature less hot-water temperature. Units: K.
    double DTApproachNom() const { return FDTApproachNom; }
    void SetDTApproachNom(double value)
    {
        FDTApproachNom = value;
        FInitialized = false;
    }
    //! Design water range. Units: K.
    double DTwNom() const { return FDTwNom; }
    void SetDTwNom(double value)
    {
        FDTwNom = value;
        FInitialized = false;
    }
    //! Water evaporated. Units: kg/s.
    double mWater() const { return FmWater; }
    //! L/G of the last evaluation. Units: 1.
    double LG_new() const { return FLG_new; }
    //! Air enthalpy into the tower. Units: J/kg.
    double I_in() const { return FI_in; }
    //! Air enthalpy out of the tower. Units: J/kg.
    double I_out() const { return FI_out; }
    //! Air humidity ratio into the tower. Units: kg/kg.
    double w_in() const { return Fw_in; }
    //! Air humidity ratio out of the tower. Units: kg/kg.
    double w_out() const { return Fw_out; }
    //! Air temperature out of the tower. Units: °C.
    double Ta_out() const { return FTa_out; }
    //! Air volume flow. Units: m³/s.
    double VAir() const { return FVAir; }

    //! Merkel's integral by Chebyshev's four-point rule for entering air
    //! saturated at Twb, water from Twi to Two (°C) and the ratio LG; 0 when
    //! the water is not cooled. Units: 1.
    double MerkelNumber(double Twb, double Twi, double Two, double LG) const;

private:
    //! Enthalpy of air saturated at T (°C). Units: J/kg.
    double ISat(double T) const;
    //! Fill characteristic less the Merkel number needed at LG, for the water
    //! temperatures held; updates LG_max and the outlet water temperature.
    double MerkelResidual(double LG);
    //! Operating L/G for the wet bulb and water temperatures; LGNom when the
    //! root search fails.
    double LG_Merkel(double Twb, double Twi, double Two);

    double FT_wb = 0.0;
    double FT_wi = 0.0;
    double FT_wo = 0.0;
    double FLG_max = 0.0;
    double FCDesign = 0.0;
    double FmaDesign = 0.0;
    double FmwDesign = 0.0;
    double FTcNom;
    double FLGNom;
    double FDTNom;
    double FMFillNom;
    double FDTApproachNom;
    double FDTwNom;
    double FmWater = 0.0;
    double FLG_new = 0.0;
    double FI_in = 0.0;
    double FI_out = 0.0;
    double Fw_in = 0.0;
    double Fw_out = 0.0;
    double FTa_out = 0.0;
    double FVAir = 0.0;
};

} // namespace glacimo

#pragma once
//! Water-cooled condenser: no fan, a constant conductance QcNom / DTNom
//! against the cooling-water temperature.

#include "components/condenser/BasicCondenser.h"

namespace glacimo {

class TkemWaterCooledCondenser : public TkemBasicCondenser {
public:
    //! With a pump; design values 0 until set.
    TkemWaterCooledCondenser();
    const char* ClassName() const override { return "TkemWaterCooledCondenser"; }

    void Assign(const TkemBasicCondenser& ABasicCondenser) override;
    //! Base keys, then "Water_DTNom".
    void Load(TkemBinaryIniFile& AIni, const std::string& Section) override;
    void Save(TkemBinaryIniFile& AIni, const std::string& Section) const override;
    //! DTNom = WaterDTNom, no fan, pump power WaterPumpPowerPct of NominalQc.
    void StandardCondenser(double NominalQc, double NominalTc) override;
    //! Part load against the cooling water at CondAmb.TAmb (°C); raises
    //! EMathError when Tc equals the water temperature or the conductance is 0.
    void CalcCondenser(double Tc, double Qc, const TkemDischargeSideAmb& CondAmb, bool AllowCapAbove100) override;
    //! (Tc − TAmb) UANom. Units: W.
    double QcCap100(double Tc, const TkemDischargeSideAmb& CondAmb) override;
    //! UANom := QcNom / DTNom; a zero DTNom leaves the model uninitialised
    //! (its next evaluation then raises).
    void InitCondenser() override;

    //! Stores the design (ADTNom K, AQcNom W, AWPumpNom W) and initialises.
    void SetCondenserDesignValues(double ADTNom, double AQcNom, double AWPumpNom);

    //! Nominal difference of condensing and water temperature. Units: K.
    double DTNom() const { return FDTNom; }
    void SetDTNom(double value)
    {
        FDTNom = value;
        FInitialized = false;
    }
    //! Conductance. Units: W/K.
    double UANom() const { return FUANom; }

private:
    //! Pump power at the capacity fraction held; no fan.
    void WaterPowers();

    double FDTNom = 0.0;
    double FUANom = 0.0;
};

} // namespace glacimo

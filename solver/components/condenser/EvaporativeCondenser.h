#pragma once
//! Evaporative condenser: its capacity follows the fitted capacity factor of
//! condensing and wet-bulb temperature relative to its nominal point.

#include "components/condenser/BasicCondenser.h"

namespace glacimo {

class TkemEvaporativeCondenser : public TkemBasicCondenser {
public:
    //! With a pump; design values 0 until set.
    TkemEvaporativeCondenser();
    const char* ClassName() const override { return "TkemEvaporativeCondenser"; }

    void Assign(const TkemBasicCondenser& ABasicCondenser) override;
    //! Base keys, then "Evap_DTNom" and "Evap_TcNom" (°C).
    void Load(TkemBinaryIniFile& AIni, const std::string& Section) override;
    void Save(TkemBinaryIniFile& AIni, const std::string& Section) const override;
    //! DTNom = EvapCondDTNom, TcNom = NominalTc (°C), fan plus pump power
    //! EvapCondFanPumpPowerPct of NominalQc.
    void StandardCondenser(double NominalQc, double NominalTc) override;
    //! Part load against the capacity at Tc and CondAmb.Twb; a capacity that
    //! cannot be divided by gives part load 0.
    void CalcCondenser(double Tc, double Qc, const TkemDischargeSideAmb& CondAmb, bool AllowCapAbove100) override;
    //! QcNom times the capacity factor at Tc and CondAmb.Twb. Units: W.
    double QcCap100(double Tc, const TkemDischargeSideAmb& CondAmb) override;
    //! Nominal wet bulb := TcNom − DTNom.
    void InitCondenser() override;

    //! Stores the design (ATcNom °C, ADTNom K, powers W) and initialises.
    void SetCondenserDesignValues(double ATcNom, double ADTNom, double AQcNom, double AWFanNom, double AWPumpNom);

    //! Nominal condensing temperature. Units: °C.
    double TcNom() const { return FTcNom; }
    void SetTcNom(double value)
    {
        FTcNom = value;
        FInitialized = false;
    }
    //! Nominal wet-bulb temperature, TcNom − DTNom. Units: °C.
    double TwbNom() const { return FTwbNom; }
    //! Nominal difference of condensing and wet-bulb temperature. Units: K.
    double DTNom() const { return FDTNom; }
    void SetDTNom(double value)
    {
        FDTNom = value;
        FInitialized = false;
    }

private:
    //! Capacity factor against the nominal point. Units: 1.
    double Factor(double Tc, double Twb) const;

    double FTcNom = 0.0;
    double FTwbNom = 0.0;
    double FDTNom = 0.0;
};

} // namespace glacimo

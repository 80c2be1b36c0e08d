#pragma once
//! Dry cooler: an air-cooled heat exchanger on a water or brine circuit with
//! its pump; rated as the air-cooled condenser.

#include "components/condenser/AirCooledCondenser.h"

namespace glacimo {

class TkemDryCooler : public TkemAirCooledCondenser {
public:
    //! With a pump; design values 0 until set.
    TkemDryCooler();
    const char* ClassName() const override { return "TkemDryCooler"; }

    //! The air keys, then its own temperature differences ("DryCool_DT_0",
    //! "DryCool_DTNom").
    void Load(TkemBinaryIniFile& AIni, const std::string& Section) override;
    void Save(TkemBinaryIniFile& AIni, const std::string& Section) const override;
    //! DT_0 = DTNom = DryCoolDTNom, Qc_0 = DryCoolQc0Pct and fan plus pump
    //! power DryCoolFanPumpPowerPct of NominalQc.
    void StandardCondenser(double NominalQc, double NominalTc) override;

    using TkemAirCooledCondenser::SetCondenserDesignValues;
    //! WPumpNom := AWPumpNom (W), then the air-cooled design values.
    void SetCondenserDesignValues(double ADT_0, double AQc_0, double ADTNom, double AQcNom, double AWFanNom,
                                  double AWPumpNom);
};

} // namespace glacimo

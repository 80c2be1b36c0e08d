#pragma once
//! Free cooler: a dry cooler that takes the load of a pack when the air is
//! cold enough; driven by the free-cooling settings, it has no condenser type.

#include "components/condenser/AirCooledCondenser.h"

namespace glacimo {

class TkemFreeCooler : public TkemAirCooledCondenser {
public:
    //! With a pump; design values 0 until set.
    TkemFreeCooler();
    const char* ClassName() const override { return "TkemFreeCooler"; }

    //! The air keys, then "Air_DT_0" and "Air_DTNom" once more with the free
    //! cooler's own default; it saves the air keys only.
    void Load(TkemBinaryIniFile& AIni, const std::string& Section) override;
    //! DT_0 = DTNom = FreeCoolerDTNom, Qc_0 = FreeCoolerQc0Pct and fan plus
    //! pump power FreeCoolerFanPumpPowerPct of NominalQc.
    void StandardCondenser(double NominalQc, double NominalTc) override;

    using TkemAirCooledCondenser::SetCondenserDesignValues;
    //! WPumpNom := AWPumpNom (W), then the air-cooled design values.
    void SetCondenserDesignValues(double ADT_0, double AQc_0, double ADTNom, double AQcNom, double AWFanNom,
                                  double AWPumpNom);
};

} // namespace glacimo

#pragma once
//! Design of the water-cooled condenser that delivers a heat pump's heat.

#include "components/discharge_side/CondenserDesign.h"

namespace glacimo {

class TkemWaterCooledCondenserDesignHP : public TkemBasicCondenserDesign {
public:
    //! Nominal temperature difference HpWaterDTNom of the calling thread.
    TkemWaterCooledCondenserDesignHP();

    void Assign(TkemBasicCondenserDesign& ADesign) override;
    //! Basic keys, then "DTNom".
    void LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section) override;
    void SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section) override;
    void DefaultDLLProperties() override;

    //! Nominal temperature difference. Units: K.
    TkemTemperatureDiff& DTNom() { return FDTNom; }
    const TkemTemperatureDiff& DTNom() const { return FDTNom; }

private:
    //! The stored fields, in the order the section holds them.
    template <typename Walk>
    static void SettingsFields(Walk& walk);

    TkemTemperatureDiff FDTNom;
};

} // namespace glacimo

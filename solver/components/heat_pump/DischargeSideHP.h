#pragma once
//! Settings of the condensing (sink) side of a pack working as a heat pump:
//! the heating-load profile over the ambient, the relative size, the supply
//! temperatures of the heating water, the condenser design and the
//! subcooling. A plain settings object.

#include "base/GenericProfile.h"
#include "base/ValueWithUnit.h"
#include "components/heat_pump/WaterCooledCondenserDesignHP.h"

#include <string>

namespace glacimo {

class TkemBinaryIniFile;

class TkemDischargeSideHP {
public:
    //! A heating-load profile that falls with the ambient and vanishes above
    //! its limit, and the calling thread's heat-pump defaults.
    TkemDischargeSideHP();
    TkemDischargeSideHP(const TkemDischargeSideHP&) = delete;
    TkemDischargeSideHP& operator=(const TkemDischargeSideHP&) = delete;

    //! Copies every setting. The source's profile restarts its time
    //! evaluation, so the source is not const.
    void Assign(TkemDischargeSideHP& ADischargeSideHP);
    //! Reads the profile from `Section` + "_QcProfile", the settings of
    //! `Section` and the design from `Section` + "_CondenserDesign".
    void LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section);
    void SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section);
    //! The defaults of a library calculation; the profile is not changed.
    void DefaultDLLProperties();

    //! Heating-load profile (relative).
    TkemGenericProfile& QcProfile() { return FQcProfile; }
    //! Relative size. Units: %.
    double RelSize() const { return FRelSize; }
    void SetRelSize(double value) { FRelSize = value; }
    //! Supply (flow) temperature of the heating water. Units: K.
    TkemTemperature& TSupply() { return FTSupply; }
    //! Supply temperature by day. Units: K.
    TkemTemperature& TSupplyDay() { return FTSupplyDay; }
    //! Supply temperature by night. Units: K.
    TkemTemperature& TSupplyNight() { return FTSupplyNight; }
    bool IsDayNight() const { return FIsDayNight; }
    void SetIsDayNight(bool value) { FIsDayNight = value; }
    TkemWaterCooledCondenserDesignHP& CondenserDesign() { return FCondenserDesign; }
    //! Subcooling. Units: K.
    TkemTemperatureDiff& DTsc() { return FDTsc; }

private:
    //! The stored fields, in the order the section holds them.
    template <typename Walk>
    static void SettingsFields(Walk& walk);

    TkemGenericProfile FQcProfile;
    double FRelSize = 100.0;
    TkemTemperature FTSupply;
    TkemTemperature FTSupplyDay;
    TkemTemperature FTSupplyNight;
    bool FIsDayNight = false;
    TkemWaterCooledCondenserDesignHP FCondenserDesign;
    TkemTemperatureDiff FDTsc;
};

} // namespace glacimo

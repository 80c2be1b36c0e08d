#pragma once
//! Design records of the condensers and coolers of a discharge side: what
//! the pack hands to the condenser model of the selected type. Values are
//! held in SI; `NonStandardCond` false means the pack sizes the component as
//! a standard one.

#include "base/GenericProfile.h"
#include "base/ValueWithUnit.h"

#include <memory>
#include <string>

namespace glacimo {

class TkemBinaryIniFile;

class TkemBasicCondenserDesign {
public:
    //! Standard component, no capacity, no fan or pump power.
    TkemBasicCondenserDesign();
    virtual ~TkemBasicCondenserDesign() = default;
    TkemBasicCondenserDesign(const TkemBasicCondenserDesign&) = delete;
    TkemBasicCondenserDesign& operator=(const TkemBasicCondenserDesign&) = delete;

    //! Copies every setting of a design of the same class (ESolverError for
    //! another class). A profile source restarts its time evaluation, so the
    //! source is not const.
    virtual void Assign(TkemBasicCondenserDesign& ADesign);
    //! Reads the settings of `Section`; missing keys take the defaults.
    virtual void LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section);
    //! Writes the settings into `Section`.
    virtual void SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section);
    //! The defaults of a library calculation: those of creation, taken from
    //! the calling thread's component defaults now.
    virtual void DefaultDLLProperties();

    //! The component is not the standard one sized by the pack.
    bool NonStandardCond() const { return FNonStandardCond; }
    void SetNonStandardCond(bool value) { FNonStandardCond = value; }
    //! Nominal heat rejection. Units: W.
    TkemHeatFlowRate& QcNom() { return FQcNom; }
    const TkemHeatFlowRate& QcNom() const { return FQcNom; }
    //! Nominal fan power. Units: W.
    TkemPower& WFanNom() { return FWFanNom; }
    const TkemPower& WFanNom() const { return FWFanNom; }
    //! Nominal pump power. Units: W.
    TkemPower& WPumpNom() { return FWPumpNom; }
    const TkemPower& WPumpNom() const { return FWPumpNom; }

protected:
    //! ESolverError when `ADesign` is a design of another class than this
    //! one: only a design of the same class can be copied.
    void CheckSameClass(const TkemBasicCondenserDesign& ADesign) const;

    //! The stored fields, in the order the section holds them.
    template <typename Walk>
    static void SettingsFields(Walk& walk);

private:
    bool FNonStandardCond = false;
    TkemHeatFlowRate FQcNom;
    TkemPower FWFanNom;
    TkemPower FWPumpNom;
};

// Defined here: the heat-pump side's water-cooled design stores these too.
template <typename Walk>
void TkemBasicCondenserDesign::SettingsFields(Walk& walk)
{
    using T = TkemBasicCondenserDesign;
    walk.Bool(&T::FNonStandardCond, "NonStandardCond", false);
    walk.Value(&T::FQcNom, "QcNom");
    walk.Value(&T::FWFanNom, "WFanNom");
    walk.Value(&T::FWPumpNom, "WPumpNom");
}

//! Air-cooled condenser: capacity Qc_0 at DT_0 with the fans off and the
//! nominal temperature difference.
class TkemAirCooledCondenserDesign : public TkemBasicCondenserDesign {
public:
    //! Both temperature differences AirDTNom, no fans-off capacity.
    TkemAirCooledCondenserDesign();

    void Assign(TkemBasicCondenserDesign& ADesign) override;
    void LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section) override;
    void SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section) override;
    void DefaultDLLProperties() override;

    //! Temperature difference of the fans-off point. Units: K.
    TkemTemperatureDiff& DT_0() { return FDT_0; }
    const TkemTemperatureDiff& DT_0() const { return FDT_0; }
    //! Heat rejected with the fans off. Units: W.
    TkemHeatFlowRate& Qc_0() { return FQc_0; }
    const TkemHeatFlowRate& Qc_0() const { return FQc_0; }
    //! Nominal temperature difference. Units: K.
    TkemTemperatureDiff& DTNom() { return FDTNom; }
    const TkemTemperatureDiff& DTNom() const { return FDTNom; }

protected:
    //! Both temperature differences ADTNom (K).
    explicit TkemAirCooledCondenserDesign(double ADTNom);
    //! Basic and air-cooled settings at their creation values, with both
    //! temperature differences ADTNom (K).
    void SetAirValues(double ADTNom);

    //! The stored fields, in the order the section holds them.
    template <typename Walk>
    static void SettingsFields(Walk& walk);

private:
    TkemTemperatureDiff FDT_0;
    TkemHeatFlowRate FQc_0;
    TkemTemperatureDiff FDTNom;
};

//! Dry cooler: the air-cooled design with the dry cooler's temperature
//! differences.
class TkemDryCoolerDesign : public TkemAirCooledCondenserDesign {
public:
    TkemDryCoolerDesign();
    void DefaultDLLProperties() override;
};

//! Free cooler: the air-cooled design with the free cooler's temperature
//! differences.
class TkemFreeCoolerDesign : public TkemAirCooledCondenserDesign {
public:
    TkemFreeCoolerDesign();
    void DefaultDLLProperties() override;
};

//! Hybrid cooler: the dry design with adiabatic pre-cooling.
class TkemHybridCoolerDesign : public TkemAirCooledCondenserDesign {
public:
    TkemHybridCoolerDesign();

    void Assign(TkemBasicCondenserDesign& ADesign) override;
    void LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section) override;
    void SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section) override;
    void DefaultDLLProperties() override;

    //! Efficiency of the adiabatic pre-cooling. Units: 1.
    TkemNoUnit& TempEff() { return FTempEff; }
    const TkemNoUnit& TempEff() const { return FTempEff; }
    //! Lowest ambient of wet operation. Units: K.
    TkemTemperature& TambMin() { return FTambMin; }
    const TkemTemperature& TambMin() const { return FTambMin; }
    //! Nominal air volume flow. Units: m³/s.
    TkemVolumeFlow& VairNom() { return FVairNom; }
    const TkemVolumeFlow& VairNom() const { return FVairNom; }

private:
    //! The stored fields, in the order the section holds them.
    template <typename Walk>
    static void SettingsFields(Walk& walk);

    TkemNoUnit FTempEff;
    TkemTemperature FTambMin;
    TkemVolumeFlow FVairNom;
};

//! Evaporative condenser: nominal condensing temperature and its difference
//! to the wet bulb.
class TkemEvaporativeCondenserDesign : public TkemBasicCondenserDesign {
public:
    TkemEvaporativeCondenserDesign();

    void Assign(TkemBasicCondenserDesign& ADesign) override;
    void LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section) override;
    void SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section) override;
    void DefaultDLLProperties() override;

    //! Nominal condensing temperature. Units: K.
    TkemTemperature& TcNom() { return FTcNom; }
    const TkemTemperature& TcNom() const { return FTcNom; }
    //! Nominal difference of condensing and wet-bulb temperature. Units: K.
    TkemTemperatureDiff& DTNom() { return FDTNom; }
    const TkemTemperatureDiff& DTNom() const { return FDTNom; }

protected:
    TkemEvaporativeCondenserDesign(double ATcNom, double ADTNom);
    void SetEvaporativeValues(double ATcNom, double ADTNom);

    //! The stored fields, in the order the section holds them.
    template <typename Walk>
    static void SettingsFields(Walk& walk);

private:
    TkemTemperature FTcNom;
    TkemTemperatureDiff FDTNom;
};

//! Cooling tower: the evaporative design with the design liquid-to-gas ratio.
class TkemCoolingTowerDesign : public TkemEvaporativeCondenserDesign {
public:
    TkemCoolingTowerDesign();

    void Assign(TkemBasicCondenserDesign& ADesign) override;
    void LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section) override;
    void SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section) override;
    void DefaultDLLProperties() override;

    //! Design liquid-to-gas mass flow ratio. Units: 1.
    TkemNoUnit& LGNom() { return FLGNom; }
    const TkemNoUnit& LGNom() const { return FLGNom; }

private:
    //! The stored fields, in the order the section holds them.
    template <typename Walk>
    static void SettingsFields(Walk& walk);

    TkemNoUnit FLGNom;
};

//! Water-cooled condenser: the nominal temperature difference and the
//! cooling-water temperature profile, which is only stored, copied and saved.
class TkemWaterCooledCondenserDesign : public TkemBasicCondenserDesign {
public:
    TkemWaterCooledCondenserDesign();

    void Assign(TkemBasicCondenserDesign& ADesign) override;
    //! Basic keys, the profile from `Section` + "_WaterProfile", then "DTNom".
    void LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section) override;
    void SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section) override;
    //! A new water-temperature profile and the default temperature difference.
    void DefaultDLLProperties() override;

    //! Cooling-water temperature profile (absolute).
    TkemGenericProfile& Profile() { return *FProfile; }
    //! Nominal temperature difference. Units: K.
    TkemTemperatureDiff& DTNom() { return FDTNom; }
    const TkemTemperatureDiff& DTNom() const { return FDTNom; }

private:
    //! The stored fields, in the order the section holds them.
    template <typename Walk>
    static void SettingsFields(Walk& walk);

    std::unique_ptr<TkemGenericProfile> FProfile;
    TkemTemperatureDiff FDTNom;
};

//! A constant one-day hourly absolute temperature profile of 293.15 K,
//! shown in the calling thread's temperature unit.
std::unique_ptr<TkemGenericProfile> NewWaterTemperatureProfile();

} // namespace glacimo

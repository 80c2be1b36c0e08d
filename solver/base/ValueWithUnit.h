#pragma once
//! Settings values with a physical unit.
//!
//! A value object keeps its value in SI together with a default and an
//! optional suggestion, so that a setting that was never given, or was given
//! equal to what it would follow anyway, keeps following its default. It shows
//! itself in the calling thread's display unit of its quantity and reads and
//! writes itself in one key of a settings file.

#include "base/PerThreadUnitHelpers.h"

#include <string>

namespace glacimo {

class TkemBinaryIniFile;

//! A setting with a unit: value, suggestion and default, all held in SI.
class TkemValueWithUnit {
public:
    //! Unset value and suggestion; `SIDefault` is the default (SI).
    explicit TkemValueWithUnit(double SIDefault);
    virtual ~TkemValueWithUnit() = default;
    TkemValueWithUnit(const TkemValueWithUnit&) = delete;
    TkemValueWithUnit& operator=(const TkemValueWithUnit&) = delete;

    //! SI to the display unit.
    virtual double FromSI(double Value) const = 0;
    //! Display unit to SI.
    virtual double ToSI(double Value) const = 0;
    //! Symbol of the display unit ("-" when it cannot be found).
    virtual std::string UnitStr() const = 0;
    //! Reads the value from `Key` of `Section`; a missing key leaves it unset.
    //! Suggestion and default are not stored.
    virtual void LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section, const std::string& Key);
    //! Writes the value (the unset marker −4e10 included) as a float.
    virtual void SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section, const std::string& Key) const;
    //! Copies value, suggestion and default from a value of any quantity.
    virtual void Assign(const TkemValueWithUnit& AValue);

    //! The effective value in the display unit.
    double Value() const;
    //! Sets the value from the display unit. A value equal (to three decimals
    //! in SI) to the suggestion, or without a suggestion to the default, makes
    //! the object unset again so that it keeps following them.
    void SetValue(double x);
    //! The effective value in SI, after a round trip through the display unit.
    double SIValue() const;
    //! Sets the value from SI, through the display unit (see SetValue).
    void SetSIValue(double x);
    //! True while no value is set.
    bool IsDefault() const;

    //! Sets the suggestion, given in the display unit.
    void SetSuggested(double Suggested);
    //! Unsets the value and sets the suggestion (display unit).
    void ForceSuggested(double Suggested);

private:
    //! The value set, the suggestion, the default, all SI; NotGivenValue
    //! (−4e10) marks an unset value or suggestion.
    double FValue;
    double FSuggested;
    double FDefault;

    //! The value set, else the suggestion, else the default. Units: SI.
    double EffectiveSI() const;
};

//! A value of one quantity, converting with that quantity's per-thread
//! display-unit helpers.
template <double (*FromSIProc)(double), double (*ToSIProc)(double), std::string (*UnitStrProc)()>
class TkemQuantityValue : public TkemValueWithUnit {
public:
    using TkemValueWithUnit::TkemValueWithUnit;
    double FromSI(double Value) const override { return FromSIProc(Value); }
    double ToSI(double Value) const override { return ToSIProc(Value); }
    std::string UnitStr() const override { return UnitStrProc(); }
};

//! Temperature. Units: K.
class TkemTemperature final : public TkemQuantityValue<TemperatureFromSI, TemperatureToSI, TemperatureUnitStr> {
public:
    using TkemQuantityValue::TkemQuantityValue;
};

//! Temperature difference. Units: K.
class TkemTemperatureDiff final
    : public TkemQuantityValue<TemperatureDiffFromSI, TemperatureDiffToSI, TemperatureDiffUnitStr> {
public:
    using TkemQuantityValue::TkemQuantityValue;
};

//! Change per kelvin of temperature difference. Units: %/K.
class TkemPctPerTemperatureDiff final
    : public TkemQuantityValue<PctPerTemperatureDiffFromSI, PctPerTemperatureDiffToSI, PctPerTemperatureDiffUnitStr> {
public:
    using TkemQuantityValue::TkemQuantityValue;
};

//! Pressure. Units: Pa.
class TkemPressure final : public TkemQuantityValue<PressureFromSI, PressureToSI, PressureUnitStr> {
public:
    using TkemQuantityValue::TkemQuantityValue;
};

//! Pressure difference. Units: Pa.
class TkemPressureDiff final : public TkemQuantityValue<PressureDiffFromSI, PressureDiffToSI, PressureDiffUnitStr> {
public:
    using TkemQuantityValue::TkemQuantityValue;
};

//! Power. Units: W.
class TkemPower : public TkemQuantityValue<PowerFromSI, PowerToSI, PowerUnitStr> {
public:
    using TkemQuantityValue::TkemQuantityValue;
};

//! Cooling capacity. Units: W.
class TkemCoolingCapacity final
    : public TkemQuantityValue<CoolingCapacityFromSI, CoolingCapacityToSI, CoolingCapacityUnitStr> {
public:
    using TkemQuantityValue::TkemQuantityValue;
};

//! Heating capacity. Units: W.
class TkemHeatingCapacity final
    : public TkemQuantityValue<HeatingCapacityFromSI, HeatingCapacityToSI, HeatingCapacityUnitStr> {
public:
    using TkemQuantityValue::TkemQuantityValue;
};

//! Heat flow rate. Units: W.
class TkemHeatFlowRate final : public TkemQuantityValue<HeatFlowRateFromSI, HeatFlowRateToSI, HeatFlowRateUnitStr> {
public:
    using TkemQuantityValue::TkemQuantityValue;
};

//! Volume. Units: m³.
class TkemVolume final : public TkemQuantityValue<VolumeFromSI, VolumeToSI, VolumeUnitStr> {
public:
    using TkemQuantityValue::TkemQuantityValue;
};

//! Volume flow. Units: m³/s.
class TkemVolumeFlow final : public TkemQuantityValue<VolumeFlowFromSI, VolumeFlowToSI, VolumeFlowUnitStr> {
public:
    using TkemQuantityValue::TkemQuantityValue;
};

//! Area. Units: m².
class TkemArea final : public TkemQuantityValue<AreaFromSI, AreaToSI, AreaUnitStr> {
public:
    using TkemQuantityValue::TkemQuantityValue;
};

//! A dimensionless value: shown as it is, with the symbol "-".
class TkemNoUnit final : public TkemValueWithUnit {
public:
    using TkemValueWithUnit::TkemValueWithUnit;
    double FromSI(double Value) const override { return Value; }
    double ToSI(double Value) const override { return Value; }
    std::string UnitStr() const override { return "-"; }
};

} // namespace glacimo

#pragma once
//! Heat recovery settings of a discharge side: when and how far the
//! condensing temperature (subcritical) or the gas-cooler pressure
//! (transcritical) is raised so that the discharge heat can serve heating.

#include "base/PackTypes.h"
#include "base/ValueWithUnit.h"

#include <array>
#include <string>

namespace glacimo {

class TkemBinaryIniFile;

//! Heat recovery either at a constant level (`hrConstant`) or along a
//! straight line over the ambient temperature (`hrAmbient`) from a start
//! point, at and below which it acts, to a maximum point.
class TkemHeatRecovery {
public:
    //! Off, `hrAmbient`, the default values below, all months on.
    TkemHeatRecovery();
    TkemHeatRecovery(const TkemHeatRecovery&) = delete;
    TkemHeatRecovery& operator=(const TkemHeatRecovery&) = delete;

    //! Deep copy of another object's settings.
    void Assign(const TkemHeatRecovery& AHeatRecovery);
    //! Reads the settings of `Section`; missing keys take the defaults.
    void LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section);
    //! Writes the settings into `Section`.
    void SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section) const;
    //! The defaults of a library calculation (the same as at creation).
    void DefaultDLLProperties();

    bool HeatRecovery() const { return FHeatRecovery; }
    void SetHeatRecovery(bool value) { FHeatRecovery = value; }
    TkemHeatRecoveryType HeatRecoveryType() const { return FHeatRecoveryType; }
    void SetHeatRecoveryType(TkemHeatRecoveryType value) { FHeatRecoveryType = value; }

    //! Refrigerant temperature leaving the heat-recovery exchanger, the end
    //! temperature of heat recovery. Units: K.
    TkemTemperature& HR_TRefrigOut() { return FHR_TRefrigOut; }
    const TkemTemperature& HR_TRefrigOut() const { return FHR_TRefrigOut; }
    //! Ambient temperature at and below which heat recovery acts. Units: K.
    TkemTemperature& HR_TAmbStart() { return FHR_TAmbStart; }
    const TkemTemperature& HR_TAmbStart() const { return FHR_TAmbStart; }
    //! Gas-cooler pressure at the start point. Units: Pa.
    TkemPressure& HR_PStart() { return FHR_PStart; }
    const TkemPressure& HR_PStart() const { return FHR_PStart; }
    //! Condensing temperature at the start point. Units: K.
    TkemTemperature& HR_TStart() { return FHR_TStart; }
    const TkemTemperature& HR_TStart() const { return FHR_TStart; }
    //! Ambient temperature at and below which the maximum holds. Units: K.
    TkemTemperature& HR_TAmbMax() { return FHR_TAmbMax; }
    const TkemTemperature& HR_TAmbMax() const { return FHR_TAmbMax; }
    //! Gas-cooler pressure at the maximum point. Units: Pa.
    TkemPressure& HR_PMax() { return FHR_PMax; }
    const TkemPressure& HR_PMax() const { return FHR_PMax; }
    //! Condensing temperature at the maximum point. Units: K.
    TkemTemperature& HR_TMax() { return FHR_TMax; }
    const TkemTemperature& HR_TMax() const { return FHR_TMax; }
    //! Gas-cooler pressure of constant heat recovery. Units: Pa.
    TkemPressure& HR_PHighConst() { return FHR_PHighConst; }
    const TkemPressure& HR_PHighConst() const { return FHR_PHighConst; }
    //! Condensing temperature of constant heat recovery. Units: K.
    TkemTemperature& HR_THighConst() { return FHR_THighConst; }
    const TkemTemperature& HR_THighConst() const { return FHR_THighConst; }

    //! Heat recovery in month `Index` (1 January .. 12 December); raises
    //! ESolverError for another index.
    bool HR_Month(int Index) const;
    void SetHR_Month(int Index, bool value);

private:
    bool FHeatRecovery = false;
    TkemHeatRecoveryType FHeatRecoveryType = hrAmbient;
    TkemTemperature FHR_TRefrigOut;
    TkemTemperature FHR_TAmbStart;
    TkemPressure FHR_PStart;
    TkemTemperature FHR_TStart;
    TkemTemperature FHR_TAmbMax;
    TkemPressure FHR_PMax;
    TkemTemperature FHR_TMax;
    std::array<bool, 12> FHR_Months;
    TkemPressure FHR_PHighConst;
    TkemTemperature FHR_THighConst;

    static std::size_t MonthSlot(int Index);
    //! The nine values with their keys and defaults, in the order stored.
    template <class Self>
    static auto ValueSettings(Self& self);
};

} // namespace glacimo

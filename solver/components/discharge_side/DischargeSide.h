#pragma once
//! Settings of the heat-rejection side of one pressure level of a pack: the
//! condenser type with one design per type, the condenser and gas-cooler
//! controls, free cooling, heat recovery, the heating condensing temperature
//! and the economiser and desuperheater temperature differences. It hands the
//! selected design to a condenser model and works out the condensing
//! temperature of subcritical operation.

#include "base/DischargeSideTypes.h"
#include "base/HeatRecovery.h"
#include "base/ValueWithUnit.h"
#include "components/discharge_side/CondenserCtrl.h"
#include "components/discharge_side/CondenserDesign.h"
#include "components/discharge_side/FreeCooling.h"

#include <string>

namespace glacimo {

class TkemBinaryIniFile;
class TkemCondenser;

class TkemDischargeSide {
public:
    //! Air-cooled, every part at its creation values.
    TkemDischargeSide();
    TkemDischargeSide(const TkemDischargeSide&) = delete;
    TkemDischargeSide& operator=(const TkemDischargeSide&) = delete;

    //! Copies type, designs, controls, free cooling, heat recovery, TcHeating
    //! and UseQcForHeating; DtEcon and DtDesup keep their values.
    void Assign(TkemDischargeSide& ADischargeSide);
    //! Reads "CondenserType" first, so the water-cooled design is read only
    //! for a water-cooled side; parts from `Section` + their suffixes.
    void LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section);
    //! Writes the side; the water-cooled design only for a water-cooled side.
    void SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section);
    //! Air-cooled and the library defaults of every part but the water-cooled
    //! design; TcHeating, DtEcon, DtDesup and UseQcForHeating stay.
    void DefaultDLLProperties();

    //! Makes ACondenser's model the selected type's and hands it the design
    //! and the speed control (of the gas-cooler control when TransCrit).
    void DesignToCond(TkemCondenser& ACondenser, bool TransCrit);
    //! Condensing temperature Tc (°C), subcooling DTsc (K) and heat-recovery
    //! end temperature TEndHR (°C, −273.15 when heat recovery does not act)
    //! for the ambient CondAmb (°C), the constant and lowest condensing
    //! temperatures TcCst and TcMin (°C). A Tc that no control method sets
    //! comes in as the caller gave it.
    void GetTc(const TkemDischargeSideAmb& CondAmb, double TcCst, double TcMin, bool LTInTwoStage, bool HRActive,
               double& Tc, double& DTsc, double& TEndHR) const;

    TkemCondenserType CondenserType() const { return FCondenserType; }
    void SetCondenserType(TkemCondenserType value);
    //! The design of the selected type is a standard one.
    bool AutoCondenser() const;

    TkemAirCooledCondenserDesign& AirCooledCondenserDesign() { return FAirCooledCondenserDesign; }
    TkemDryCoolerDesign& DryCoolerDesign() { return FDryCoolerDesign; }
    TkemEvaporativeCondenserDesign& EvaporativeCondenserDesign() { return FEvaporativeCondenserDesign; }
    TkemCoolingTowerDesign& CoolingTowerDesign() { return FCoolingTowerDesign; }
    TkemWaterCooledCondenserDesign& WaterCooledCondenserDesign() { return FWaterCooledCondenserDesign; }
    TkemHybridCoolerDesign& HybridCoolerDesign() { return FHybridCoolerDesign; }
    TkemCondenserCtrl& CondenserCtrl() { return FCondenserCtrl; }
    const TkemCondenserCtrl& CondenserCtrl() const { return FCondenserCtrl; }
    TkemGasCoolerCtrl& GasCoolerCtrl() { return FGasCoolerCtrl; }
    TkemFreeCooling& FreeCooling() { return FFreeCooling; }
    TkemHeatRecovery& HeatRecovery() { return FHeatRecovery; }
    const TkemHeatRecovery& HeatRecovery() const { return FHeatRecovery; }
    //! Condensing temperature for heating. Units: K.
    TkemTemperature& TcHeating() { return FTcHeating; }
    //! Pinch temperature difference of the economiser. Units: K.
    TkemTemperatureDiff& DtEcon() { return FDtEcon; }
    //! Refrigerant temperature difference of the desuperheater. Units: K.
    TkemTemperatureDiff& DtDesup() { return FDtDesup; }
    bool UseQcForHeating() const { return FUseQcForHeating; }
    void SetUseQcForHeating(bool value) { FUseQcForHeating = value; }

private:
    //! The stored fields, in the order the section holds them.
    template <typename Walk>
    static void SettingsFields(Walk& walk);

    //! The design of `Type`, or null for a type outside the enumeration.
    TkemBasicCondenserDesign* DesignOf(TkemCondenserType Type);
    const TkemBasicCondenserDesign* DesignOf(TkemCondenserType Type) const;

    TkemCondenserType FCondenserType = ctAirCooled;
    TkemAirCooledCondenserDesign FAirCooledCondenserDesign;
    TkemDryCoolerDesign FDryCoolerDesign;
    TkemEvaporativeCondenserDesign FEvaporativeCondenserDesign;
    TkemCoolingTowerDesign FCoolingTowerDesign;
    TkemWaterCooledCondenserDesign FWaterCooledCondenserDesign;
    TkemHybridCoolerDesign FHybridCoolerDesign;
    TkemCondenserCtrl FCondenserCtrl;
    TkemGasCoolerCtrl FGasCoolerCtrl;
    TkemFreeCooling FFreeCooling;
    TkemHeatRecovery FHeatRecovery;
    TkemTemperature FTcHeating;
    TkemTemperatureDiff FDtEcon;
    TkemTemperatureDiff FDtDesup;
    bool FUseQcForHeating = false;
};

} // namespace glacimo

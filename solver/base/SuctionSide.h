#pragma once
//! Settings of the evaporating side of one pressure level of a compressor
//! pack: load and evaporating-temperature profiles, superheats, pumps,
//! circulation, intermediate and receiver conditions and the evaporator
//! design. A plain settings object; it computes nothing itself.

#include "base/EvaporatorDesign.h"
#include "base/GenericProfile.h"
#include "base/PackTypes.h"
#include "base/PumpPower.h"
#include "base/ValueWithUnit.h"

#include <string>

namespace glacimo {

class TkemBinaryIniFile;

class TkemSuctionSide {
public:
    //! Every setting at its creation value, taken from the calling thread's
    //! component defaults and constants; the evaporating-temperature profile
    //! is dimensioned at the standard low-stage (`IsLowStage`) or
    //! medium-stage evaporating temperature.
    explicit TkemSuctionSide(bool IsLowStage);
    TkemSuctionSide(const TkemSuctionSide&) = delete;
    TkemSuctionSide& operator=(const TkemSuctionSide&) = delete;

    //! Copies every setting. The source's profiles restart their time
    //! evaluation, so the source is not const.
    void Assign(TkemSuctionSide& ASuctionSide);
    //! Reads the settings of `Section` (profiles and evaporator design from
    //! the sections named by suffixes); missing keys take the defaults.
    void LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section);
    //! Writes the settings into `Section` and the suffixed sections.
    void SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section);
    //! The defaults of a library calculation; the profiles stay as they are.
    void DefaultDLLProperties();

    //! Cooling-load profile (relative).
    TkemGenericProfile& QeProfile() { return FQeProfile; }
    //! Evaporating-temperature profile (absolute).
    TkemGenericProfile& TeProfile() { return FTeProfile; }
    //! Superheat that does no useful cooling. Units: K.
    TkemTemperatureDiff& DTshNonUse() { return FDTshNonUse; }
    //! Total superheat. Units: K.
    TkemTemperatureDiff& DTshTot() { return FDTshTot; }
    //! Second non-useful superheat. Units: K.
    TkemTemperatureDiff& DTshNonUsePc() { return FDTshNonUsePc; }
    //! Total superheat at the vapour-injection port. Units: K.
    TkemTemperatureDiff& DTshEviTot() { return FDTshEviTot; }
    //! Superheat gained in the internal heat exchanger. Units: K.
    TkemTemperatureDiff& DTshIhx() { return FDTshIhx; }
    //! Suction pressure drop as a drop of saturation temperature. Units: K.
    TkemTemperatureDiff& DPSuc() { return FDPSuc; }
    //! Efficiency passed with DTshIhx to the cycle inputs. Units: 1.
    TkemNoUnit& EtaT() { return FEtaT; }
    //! Efficiency of the intermediate stage. Units: 1.
    TkemNoUnit& EtaInterm() { return FEtaInterm; }
    bool DpSucV() const { return FDpSucV; }
    void SetDpSucV(bool value) { FDpSucV = value; }
    //! Electronic expansion valve.
    bool EEV() const { return FEEV; }
    void SetEEV(bool value) { FEEV = value; }
    //! Relative size. Units: %.
    double RelSize() const { return FRelSize; }
    void SetRelSize(double value) { FRelSize = value; }
    //! Circulation number of pumped circulation. Units: 1.
    TkemNoUnit& CircNum() { return FCircNum; }
    //! Refrigerant pump power (flooded evaporators). Units: W.
    TkemPumpPower& RefPumpPower() { return FRefPumpPower; }
    //! CO2 pump power. Units: W.
    TkemPumpPower& Co2PumpPower() { return FCO2PumpPower; }
    //! Secondary-fluid pump power. Units: W.
    TkemPumpPower& SecPumpPower() { return FSecPumpPower; }
    TkemCirculation Circulation() const { return FCirculation; }
    void SetCirculation(TkemCirculation value) { FCirculation = value; }
    //! Intermediate temperature (the name is historical). Units: K.
    TkemTemperature& PIntermediate() { return FPIntermediate; }
    //! Cascade temperature difference. Units: K.
    TkemTemperatureDiff& DTCascade() { return FDTCascade; }
    //! Highest receiver pressure. Units: Pa.
    TkemPressure& PMaxReceiver() { return FPMaxReceiver; }
    //! Secondary (indirect) system: the secondary pump runs.
    bool Secondary() const { return FSecondary; }
    void SetSecondary(bool value) { FSecondary = value; }
    TkemEvaporatorDesign& EvapDesign() { return FEvapDesign; }
    //! The evaporating temperature is given.
    bool TeKnown() const { return FTeKnown; }
    void SetTeKnown(bool value) { FTeKnown = value; }
    //! Supply temperature of the secondary fluid. Units: K.
    TkemTemperature& TSupply() { return FTSupply; }
    //! Evaporator fans or pumps are speed-controlled.
    bool SpeedCtrlEvapFanPump() const { return FSpeedCtrlEvapFanPump; }
    void SetSpeedCtrlEvapFanPump(bool value) { FSpeedCtrlEvapFanPump = value; }

private:
    //! The stored fields, in the order the section holds them.
    template <typename Walk>
    static void SettingsFields(Walk& walk);

    TkemGenericProfile FQeProfile;
    TkemGenericProfile FTeProfile;
    TkemTemperatureDiff FDTshNonUse;
    TkemTemperatureDiff FDTshTot;
    TkemTemperatureDiff FDTshNonUsePc;
    TkemTemperatureDiff FDTshEviTot;
    TkemTemperatureDiff FDTshIhx;
    TkemTemperatureDiff FDPSuc;
    TkemNoUnit FEtaT;
    TkemNoUnit FEtaInterm;
    bool FDpSucV = false;
    bool FEEV = false;
    double FRelSize = 100.0;
    TkemNoUnit FCircNum;
    TkemPumpPower FRefPumpPower;
    TkemPumpPower FCO2PumpPower;
    TkemPumpPower FSecPumpPower;
    TkemCirculation FCirculation = cirForced;
    TkemTemperature FPIntermediate;
    TkemTemperatureDiff FDTCascade;
    TkemPressure FPMaxReceiver;
    bool FSecondary = false;
    TkemEvaporatorDesign FEvapDesign;
    bool FTeKnown = true;
    TkemTemperature FTSupply;
    bool FSpeedCtrlEvapFanPump = false;
};

} // namespace glacimo

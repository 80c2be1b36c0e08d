#pragma once
//! Free-cooling settings of a discharge side: when a free cooler takes the
//! pack's load (on/off below one dry-bulb temperature, or continuously with
//! a share rising linearly between two), the supply temperature of the cooled
//! fluid, and the free cooler's design and model.

#include "base/PackTypes.h"
#include "base/ValueWithUnit.h"
#include "components/condenser/FreeCooler.h"
#include "components/discharge_side/CondenserDesign.h"

#include <string>

namespace glacimo {

class TkemBinaryIniFile;

class TkemFreeCooling {
public:
    //! Off, on/off control, switch and supply temperatures of the calling
    //! thread's component defaults.
    TkemFreeCooling();
    TkemFreeCooling(const TkemFreeCooling&) = delete;
    TkemFreeCooling& operator=(const TkemFreeCooling&) = delete;

    //! Copies the settings and the free-cooler design; the model is rebuilt
    //! from them by Update.
    void Assign(TkemFreeCooling& AFreeCooling);
    //! Reads the settings, the design from `Section` + "_FreeCoolDesign" and
    //! the model from `Section` + "_FreeCooler".
    void LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section);
    void SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section);
    //! The defaults of a library calculation; the model is not changed.
    void DefaultDLLProperties();

    //! Hands the design and the speed flags to the free-cooler model.
    void Update();
    //! Fan and pump power of the free cooler carrying QFree (W) at the supply
    //! temperature in the ambient CondAmb (°C). Units: W.
    double PowerConsumptionSI(double QFree, const TkemDischargeSideAmb& CondAmb);

    bool FreeCooling() const { return FFreeCooling; }
    void SetFreeCooling(bool value) { FFreeCooling = value; }
    TkemFreeCoolingType FreeCoolType() const { return FFreeCoolType; }
    void SetFreeCoolType(TkemFreeCoolingType value) { FFreeCoolType = value; }
    //! On/off: dry bulb at or below which free cooling carries the load. Units: K.
    TkemTemperature& FreeCoolOn() { return FFreeCoolOn; }
    //! Continuous: dry bulb at which free cooling starts. Units: K.
    TkemTemperature& FreeCoolOnCont() { return FFreeCoolOnCont; }
    //! Continuous: dry bulb at or below which it carries the whole load. Units: K.
    TkemTemperature& FreeCool100Cont() { return FFreeCool100Cont; }
    //! Supply temperature of the cooled fluid. Units: K.
    TkemTemperature& TSupply() { return FTSupply; }
    bool SpeedCtrlFans() const { return FSpeedCtrlFans; }
    void SetSpeedCtrlFans(bool value) { FSpeedCtrlFans = value; }
    bool SpeedCtrlPump() const { return FSpeedCtrlPump; }
    void SetSpeedCtrlPump(bool value) { FSpeedCtrlPump = value; }
    TkemFreeCoolerDesign& FreeCoolerDesign() { return FFreeCoolerDesign; }
    TkemFreeCooler& FreeCooler() { return FFreeCooler; }

private:
    //! The stored fields, in the order the section holds them.
    template <typename Walk>
    static void SettingsFields(Walk& walk);

    bool FFreeCooling = false;
    TkemFreeCoolingType FFreeCoolType = fcOnOff;
    TkemTemperature FFreeCoolOn;
    TkemTemperature FFreeCoolOnCont;
    TkemTemperature FFreeCool100Cont;
    TkemTemperature FTSupply;
    bool FSpeedCtrlFans = false;
    bool FSpeedCtrlPump = false;
    TkemFreeCoolerDesign FFreeCoolerDesign;
    TkemFreeCooler FFreeCooler;
};

} // namespace glacimo

#pragma once
//! A pump power that can follow the load.

#include "base/PackTypes.h"
#include "base/SolverErrors.h"
#include "base/ValueWithUnit.h"

#include <memory>

namespace glacimo {

//! Assignment from an object of another class.
class EInvalidCast : public ESolverError {
public:
    EInvalidCast() : ESolverError("Invalid class typecast") {}
};

//! Pump power (the object's own value, W) drawn at the load DimLoad; with
//! `pcProp` the power follows the load in proportion, with `pcCst` it is
//! constant.
class TkemPumpPower final : public TkemPower {
public:
    //! Power default `SIDefault` (W), `pcProp`, DimLoad 0 W.
    explicit TkemPumpPower(double SIDefault);

    TkemPumpControl PumpCtrl() const { return FPumpCtrl; }
    void SetPumpCtrl(TkemPumpControl value) { FPumpCtrl = value; }
    //! Load at which the pump draws its power. Units: W.
    TkemCoolingCapacity& DimLoad() { return *FDimLoad; }
    const TkemCoolingCapacity& DimLoad() const { return *FDimLoad; }

    //! Copies the three values; AValue must be a TkemPumpPower (else
    //! EInvalidCast), whose control and DimLoad are copied too.
    void Assign(const TkemValueWithUnit& AValue) override;
    //! The power, then the control from Key + "_Ctrl" (default `pcProp`).
    //! DimLoad is not stored.
    void LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section, const std::string& Key) override;
    void SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section, const std::string& Key) const override;

    //! Pump power at the load CurLoadSI (W). Units: W. 0 when DimLoad is zero.
    double WPumpSI(double CurLoadSI) const;
    //! Pump power in the display unit at the load CurLoad (display unit of
    //! cooling capacity). With `pcProp`, 0 when DimLoad is zero.
    double WPump(double CurLoad) const;

private:
    TkemPumpControl FPumpCtrl = pcProp;
    std::unique_ptr<TkemCoolingCapacity> FDimLoad;
};

} // namespace glacimo

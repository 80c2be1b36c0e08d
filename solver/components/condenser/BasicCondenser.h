#pragma once
//! Common part of every condenser and cooler model: nominal fan and pump
//! powers, speed control, drive losses and the part-load power laws, the
//! results of the last evaluation and the base settings keys.
//!
//! Temperatures handed to the models are in °C, temperature differences in
//! K, heat flows and powers in W; `Capacity` is reported in percent.

#include "base/DischargeSideTypes.h"
#include "components/humid_air/HumAirIdeal.h"

#include <string>
#include <typeinfo>

namespace glacimo {

class TkemBinaryIniFile;

class TkemBasicCondenser {
public:
    //! Uninitialised, no fan or pump power, the pump-power share and the drive
    //! loss of the calling thread's component defaults.
    explicit TkemBasicCondenser(bool AHasPump);
    virtual ~TkemBasicCondenser() = default;
    TkemBasicCondenser(const TkemBasicCondenser&) = delete;
    TkemBasicCondenser& operator=(const TkemBasicCondenser&) = delete;

    //! Name of the model's class, for messages.
    virtual const char* ClassName() const = 0;

    //! Copies the design of a model of the same class (ESolverError for
    //! another class) and initialises; results are not copied.
    virtual void Assign(const TkemBasicCondenser& ABasicCondenser);
    //! Reads the design from `Section`; missing keys take the defaults.
    virtual void Load(TkemBinaryIniFile& AIni, const std::string& Section);
    //! Writes the design into `Section`.
    virtual void Save(TkemBinaryIniFile& AIni, const std::string& Section) const;
    //! Sizes the model as a standard one for NominalQc (W) at NominalTc (°C).
    virtual void StandardCondenser(double NominalQc, double NominalTc) = 0;
    //! Part load and fan and pump power when rejecting Qc (W) at the
    //! condensing temperature Tc (°C) in the ambient CondAmb (°C).
    virtual void CalcCondenser(double Tc, double Qc, const TkemDischargeSideAmb& CondAmb, bool AllowCapAbove100) = 0;
    //! Heat rejected at full load at Tc (°C) in the ambient CondAmb. Units: W.
    virtual double QcCap100(double Tc, const TkemDischargeSideAmb& CondAmb) = 0;
    //! Derives the working coefficients from the design values.
    virtual void InitCondenser() = 0;

    bool Initialized() const { return FInitialized; }

    bool SpeedControlledFan() const { return FSpeedControlledFan; }
    void SetSpeedControlledFan(bool value) { FSpeedControlledFan = value; }
    //! Nominal fan power. Units: W.
    double WFanNom() const { return FWFanNom; }
    void SetWFanNom(double value);
    //! The model has a water or brine pump.
    bool HasPump() const { return FHasPump; }
    //! Share of the nominal condenser power that is pump power. Units: 1.
    double PumpPowerFraction() const { return FPumpPowerFraction; }
    void SetPumpPowerFraction(double value);
    bool SpeedControlledPump() const { return FSpeedControlledPump; }
    void SetSpeedControlledPump(bool value) { FSpeedControlledPump = value; }
    //! Nominal pump power. Units: W.
    double WPumpNom() const { return FWPumpNom; }
    void SetWPumpNom(double value);
    //! Loss of the speed drives. Units: %.
    double DriveLossPct() const { return FDriveLossPct; }
    void SetDriveLossPct(double value) { FDriveLossPct = value; }
    //! Nominal heat rejection. Units: W.
    double QcNom() const { return FQcNom; }
    void SetQcNom(double value);
    //! Nominal condenser power: fan plus pump. Units: W.
    double WCondNom() const { return FWFanNom + FWPumpNom; }
    //! Splits x (W) into pump power (the pump share, with a pump) and fan power.
    void SetWCondNom(double x);
    //! The nominal condenser power stored with the design. Units: W.
    double StoredWCondNom() const { return FWCondNom; }

    //! Fan power of the last evaluation. Units: W.
    double WFan() const { return FWFan; }
    //! Pump power of the last evaluation. Units: W.
    double WPump() const { return FWPump; }
    //! Fan and pump power of the last evaluation. Units: W.
    double WCond() const { return FWFan + FWPump; }
    //! Part load (or fan or pump speed) of the last evaluation. Units: %.
    double Capacity() const { return FCapacity; }

    //! Fan, pump power and capacity := 0.
    void ClearResults();
    //! Full load: capacity 100 %, nominal powers without drive loss.
    void FullLoad();

protected:
    //! Runs InitCondenser when the model is not initialised; raises
    //! ESolverError naming `Operation` when the design still gives no
    //! working coefficients (a zero temperature difference).
    void EnsureInitialized(const char* Operation);
    //! Turns the capacity fraction set by the model into powers and a
    //! capacity in percent (speed in percent for speed-controlled drives).
    void UpdatePowers(bool AllowCapAbove100);
    //! Power of a speed-controlled drive of nominal power WNom. Units: W.
    double PowerSpeedLaw(double WNom) const;
    //! Power of on/off drives of nominal power WNom. Units: W.
    double PowerOnOff(double WNom) const;
    //! Capacity fraction → speed fraction of the fan or pump.
    void SpeedConversion();
    //! Raises ESolverError unless `Source` is of this model's own class;
    //! returns it as T (the class that copies).
    template <class T>
    const T& SourceAs(const TkemBasicCondenser& Source, const char* Operation) const;

    bool FInitialized = false;
    TkemHumAirIdeal FHumAir;
    bool FSpeedControlledFan = false;
    double FWFanNom = 0.0;
    bool FHasPump = false;
    double FPumpPowerFraction = 0.0;
    bool FSpeedControlledPump = false;
    double FWPumpNom = 0.0;
    double FDriveLossPct = 0.0;
    double FQcNom = 0.0;
    double FWCondNom = 0.0;
    double FWFan = 0.0;
    double FWPump = 0.0;
    //! Fraction while a model works, percent once UpdatePowers has run.
    double FCapacity = 0.0;
};

//! Raised when a design is copied from a model of another class.
void RaiseCondenserCastError(const char* Target, const char* Operation, const char* Source);

template <class T>
const T& TkemBasicCondenser::SourceAs(const TkemBasicCondenser& Source, const char* Operation) const
{
    const T* typed = dynamic_cast<const T*>(&Source);
    if (typed == nullptr || typeid(Source) != typeid(*this))
        RaiseCondenserCastError(ClassName(), Operation, Source.ClassName());
    return *typed;
}

} // namespace glacimo

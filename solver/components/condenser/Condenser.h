#pragma once
//! The condenser or gas cooler of a pack: owns one model of the class that
//! belongs to its condenser type and forwards to it.

#include "components/condenser/BasicCondenser.h"

#include <memory>
#include <string>
#include <vector>

namespace glacimo {

class TkemBinaryIniFile;

class TkemCondenser {
public:
    //! An air-cooled condenser.
    TkemCondenser();
    TkemCondenser(const TkemCondenser&) = delete;
    TkemCondenser& operator=(const TkemCondenser&) = delete;

    //! The active model.
    TkemBasicCondenser& Condenser() { return *FCondenser; }
    const TkemBasicCondenser& Condenser() const { return *FCondenser; }
    TkemCondenserType CondenserType() const { return FCondenserType; }
    //! A different type replaces the model by a new, uninitialised one of that
    //! type's class (its settings are lost); the same type changes nothing.
    void SetCondenserType(TkemCondenserType Value);

    //! Takes the other condenser's type, then copies its model.
    void Assign(const TkemCondenser& ACondenser);
    //! Reads "CondenserType" (0 when missing or unknown), then the model.
    void Load(TkemBinaryIniFile& AIni, const std::string& Section);
    //! Writes "CondenserType", then the model.
    void Save(TkemBinaryIniFile& AIni, const std::string& Section) const;
    //! Sizes the model as a standard one for NominalQc (W) at NominalTc (°C);
    //! a transcritical one takes the gas-cooler fan power and temperature
    //! difference for the duration of the call.
    void StandardCondenser(double NominalQc, double NominalTc, bool Transcritical);
    //! The model's part load and fan and pump powers.
    void CalcCondenser(double Tc, double Qc, const TkemDischargeSideAmb& CondAmb, bool AllowCapAbove100);
    //! The model's full-load heat rejection. Units: W.
    double QcCap100(double Tc, const TkemDischargeSideAmb& CondAmb);
    //! Capacity 100 %, nominal fan power and (with a pump) nominal pump power.
    void FullCapacity();
    //! Fan and pump power and capacity := 0.
    void ClearResults();

    //! Part load (or speed) of the last evaluation. Units: %.
    double Capacity() const { return FCondenser->Capacity(); }
    //! Fan and pump power of the last evaluation. Units: W.
    double WCond() const { return FCondenser->WCond(); }
    //! Nominal fan and pump power. Units: W.
    double WCondNom() const { return FCondenser->WCondNom(); }
    //! Fan power of the last evaluation. Units: W.
    double WFan() const { return FCondenser->WFan(); }
    //! Pump power of the last evaluation. Units: W.
    double WPump() const { return FCondenser->WPump(); }

    //! Adds nothing: the condenser has no debug lines of its own.
    void WriteToDebug(std::vector<std::string>& AList) const;

private:
    std::unique_ptr<TkemBasicCondenser> FCondenser;
    TkemCondenserType FCondenserType = ctAirCooled;
};

//! A new, uninitialised model of the class of `Type`.
std::unique_ptr<TkemBasicCondenser> CreateCondenserModel(TkemCondenserType Type);

} // namespace glacimo

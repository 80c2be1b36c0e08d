#pragma once
//! Air-cooled condenser or gas cooler: its conductance varies linearly with
//! fan load between the fans-off value UA_0 = Qc_0 / DT_0 and the full-load
//! value UA_100 = QcNom / DTNom. The dry, free and hybrid coolers build on it.

#include "components/condenser/BasicCondenser.h"

namespace glacimo {

class TkemAirCooledCondenser : public TkemBasicCondenser {
public:
    //! Without a pump; design values 0 until set.
    TkemAirCooledCondenser();
    const char* ClassName() const override { return "TkemAirCooledCondenser"; }

    void Assign(const TkemBasicCondenser& ABasicCondenser) override;
    void Load(TkemBinaryIniFile& AIni, const std::string& Section) override;
    void Save(TkemBinaryIniFile& AIni, const std::string& Section) const override;
    //! DT_0 = DTNom = AirDTNom, Qc_0 and WFanNom from their shares of
    //! NominalQc; NominalTc is not used.
    void StandardCondenser(double NominalQc, double NominalTc) override;
    void CalcCondenser(double Tc, double Qc, const TkemDischargeSideAmb& CondAmb, bool AllowCapAbove100) override;
    double QcCap100(double Tc, const TkemDischargeSideAmb& CondAmb) override;
    //! UA_0 and UA_100; a zero temperature difference leaves the model
    //! uninitialised (its next evaluation then raises).
    void InitCondenser() override;

    //! Stores the design (ADT_0, ADTNom in K; AQc_0, AQcNom, AWFanNom in W)
    //! and initialises.
    void SetCondenserDesignValues(double ADT_0, double AQc_0, double ADTNom, double AQcNom, double AWFanNom);

    //! Temperature difference at which Qc_0 is rejected with the fans off. Units: K.
    double DT_0() const { return FDT_0; }
    void SetDT_0(double value)
    {
        FDT_0 = value;
        FInitialized = false;
    }
    //! Heat rejected with the fans off. Units: W.
    double Qc_0() const { return FQc_0; }
    void SetQc_0(double value)
    {
        FQc_0 = value;
        FInitialized = false;
    }
    //! Design temperature difference. Units: K.
    double DTNom() const { return FDTNom; }
    void SetDTNom(double value)
    {
        FDTNom = value;
        FInitialized = false;
    }
    //! Conductance with the fans off. Units: W/K.
    double UA_0() const { return FUA_0; }
    //! Conductance at full fan load. Units: W/K.
    double UA_100() const { return FUA_100; }

protected:
    //! Pump at creation for the coolers that derive from this model.
    explicit TkemAirCooledCondenser(bool AHasPump);
    //! Fan-load fraction at which Qc (W) is rejected across the temperature
    //! difference DT (K); raises EMathError naming `Operation` when DT is zero
    //! or the two conductances are equal.
    double LoadFraction(double Qc, double DT, const char* Operation) const;
    //! Sizes a cooler with fan and pump: DT_0 = DTNom = ADTNom, Qc_0 =
    //! AQc0Pct % and fan plus pump power AWPct % of NominalQc, the pump taking
    //! its share.
    void StandardCooler(double NominalQc, double ADTNom, double AQc0Pct, double AWPct);

    double FDT_0 = 0.0;
    double FQc_0 = 0.0;
    double FDTNom = 0.0;
    double FUA_0 = 0.0;
    double FUA_100 = 0.0;
};

} // namespace glacimo

/*
 * Models an air-cooled condenser by two conductances, heat flow per kelvin between condensing and
 * air temperature: FUA_0 with the fans off and FUA_100 at full load. InitCondenser derives both
 * from the design points, so it has to run after those change and before QcCap100 or
 * CalcCondenser. CalcCondenser finds the load fraction by placing the required conductance between
 * the two, while QcCap100 gives the heat flow at full load. Both leave their fraction in FCapacity
 * and then update the powers.
 */
#include "components/condenser/AirCooledCondenser.h"

#include "base/BinaryIniFile.h"
#include "base/CheckedMath.h"
#include "base/StandardComponentDefaults.h"

#include <sstream>

namespace glacimo {

TkemAirCooledCondenser::TkemAirCooledCondenser() : TkemAirCooledCondenser(false)
{}

TkemAirCooledCondenser::TkemAirCooledCondenser(bool AHasPump) : TkemBasicCondenser(AHasPump)
{}

void TkemAirCooledCondenser::InitCondenser()
{
    // A zero temperature difference leaves the coefficients as they were and
    // the model uninitialised, so that evaluating it raises.
    try {
        // A heat flow of 5000 at a difference of 10 K gives a conductance of 500.
        FUA_0 = CheckedDiv(FQc_0, FDT_0);
        FUA_100 = CheckedDiv(FQcNom, FDTNom);
        FInitialized = true;
    } catch (const EMathError&) {
        FInitialized = false;
    }
}

void TkemAirCooledCondenser::SetCondenserDesignValues(double ADT_0, double AQc_0, double ADTNom, double AQcNom,
                                                      double AWFanNom)
{
    FDT_0 = ADT_0;
    FQc_0 = AQc_0;
    FDTNom = ADTNom;
    FQcNom = AQcNom;
    FWFanNom = AWFanNom;
    InitCondenser();
}

double TkemAirCooledCondenser::LoadFraction(double Qc, double DT, const char* Operation) const
{
    if (DT == 0.0 || FUA_100 == FUA_0) {
        std::ostringstream message;
        message << ClassName() << "::" << Operation << ": "
                << (DT == 0.0 ? "condensing temperature equals the air temperature"
                              : "conductance at full load equals that with the fans off");
        throw EMathError(message.str());
    }
    // With conductances of 500 and 5000, a Qc of 27500 at 10 K needs 2750, which is a fraction of
    // 0.5. The result is not limited: it falls below 0 when the need is under FUA_0 and exceeds 1
    // above FUA_100.
    return (Qc / DT - FUA_0) / (FUA_100 - FUA_0);
}

double TkemAirCooledCondenser::QcCap100(double Tc, const TkemDischargeSideAmb& CondAmb)
{
    EnsureInitialized("QcCap100");
    // Overwrites the fraction of an earlier CalcCondenser, so the object describes full load after
    // this call.
    FCapacity = 1.0;
    const double qc = (Tc - CondAmb.Tdry) * FUA_100;
    UpdatePowers(true);
    return qc;
}

void TkemAirCooledCondenser::CalcCondenser(double Tc, double Qc, const TkemDischargeSideAmb& CondAmb,
                                           bool AllowCapAbove100)
{
    EnsureInitialized("CalcCondenser");
    // If LoadFraction raises, FCapacity and the powers keep their previous values.
    FCapacity = LoadFraction(Qc, Tc - CondAmb.Tdry, "CalcCondenser");
    UpdatePowers(AllowCapAbove100);
}

void TkemAirCooledCondenser::StandardCondenser(double NominalQc, double NominalTc)
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    // Both points share one temperature difference, so the conductances stand in the ratio of
    // AirQc0Pct to 100.
    FDT_0 = defaults.AirDTNom;
    FDTNom = defaults.AirDTNom;
    FQc_0 = defaults.AirQc0Pct / 100.0 * NominalQc;
    FWFanNom = defaults.AirFanPowerPct / 100.0 * NominalQc;
    FQcNom = NominalQc;
    InitCondenser();
}

void TkemAirCooledCondenser::StandardCooler(double NominalQc, double ADTNom, double AQc0Pct, double AWPct)
{
    FDT_0 = ADTNom;
    FDTNom = ADTNom;
    FQc_0 = AQc0Pct / 100.0 * NominalQc;
    const double w = AWPct / 100.0 * NominalQc;
    FWPumpNom = FPumpPowerFraction * w;
    // Taking the rest rather than a second percentage keeps pump and fans together equal to w: at
    // a fraction of 0.2, a w of 1000 splits into 200 and 800.
    FWFanNom = w - FWPumpNom;
    FQcNom = NominalQc;
}

void TkemAirCooledCondenser::Assign(const TkemBasicCondenser& ABasicCondenser)
{
    const auto& source = SourceAs<TkemAirCooledCondenser>(ABasicCondenser, "Assign");
    // FQcNom is not copied below, so the base part has to come first for InitCondenser to find the
    // source's value.
    TkemBasicCondenser::Assign(source);
    FDT_0 = source.FDT_0;
    FQc_0 = source.FQc_0;
    FDTNom = source.FDTNom;
    InitCondenser();
}

void TkemAirCooledCondenser::Load(TkemBinaryIniFile& AIni, const std::string& Section)
{
    TkemBasicCondenser::Load(AIni, Section);
    const double airDTNom = StandardComponentDefaults().AirDTNom;
    FDT_0 = AIni.ReadFloat(Section, "Air_DT_0", airDTNom);
    // Without a stored value the condenser rejects no heat with its fans off, and FUA_0 becomes 0.
    FQc_0 = AIni.ReadFloat(Section, "Air_Qc_0", 0.0);
    FDTNom = AIni.ReadFloat(Section, "Air_DTNom", airDTNom);
    InitCondenser();
}

void TkemAirCooledCondenser::Save(TkemBinaryIniFile& AIni, const std::string& Section) const
{
    TkemBasicCondenser::Save(AIni, Section);
    // The conductances are not stored, as Load derives them again; the key names must match those
    // read there.
    AIni.WriteFloat(Section, "Air_DT_0", FDT_0);
    AIni.WriteFloat(Section, "Air_Qc_0", FQc_0);
    AIni.WriteFloat(Section, "Air_DTNom", FDTNom);
}

} // namespace glacimo

/*
 * Rates a condenser by scaling its nominal heat rejection with a fitted factor of condensing and
 * wet-bulb temperature. The nominal point is held as a condensing temperature and a difference;
 * InitCondenser derives the nominal wet bulb from them and marks the design ready. Every route
 * that sets the design ends there, and both rating methods check for it first. They then put the
 * load fraction in FCapacity before UpdatePowers works out the powers.
 */
#include "components/condenser/EvaporativeCondenser.h"

#include "base/BinaryIniFile.h"
#include "base/CheckedMath.h"
#include "base/StandardComponentDefaults.h"
#include "base/UnitConversions.h"
#include "components/condenser/QcFactor.h"

namespace glacimo {

TkemEvaporativeCondenser::TkemEvaporativeCondenser() : TkemBasicCondenser(true)
{}

void TkemEvaporativeCondenser::InitCondenser()
{
    FInitialized = true;
    // A TcNom of 40 °C with a DTNom of 15 K gives a nominal wet bulb of 25 °C, the reference for
    // Factor.
    FTwbNom = FTcNom - FDTNom;
}

void TkemEvaporativeCondenser::SetCondenserDesignValues(double ATcNom, double ADTNom, double AQcNom, double AWFanNom,
                                                        double AWPumpNom)
{
    FTcNom = ATcNom;
    FDTNom = ADTNom;
    FTwbNom = ATcNom - ADTNom;
    FQcNom = AQcNom;
    FWFanNom = AWFanNom;
    FWPumpNom = AWPumpNom;
    InitCondenser();
}

double TkemEvaporativeCondenser::Factor(double Tc, double Twb) const
{
    return QcFactorRatio(Tc, Twb, FTcNom, FTwbNom);
}

double TkemEvaporativeCondenser::QcCap100(double Tc, const TkemDischargeSideAmb& CondAmb)
{
    EnsureInitialized("QcCap100");
    // Full load is set before UpdatePowers, so this query also replaces the part load and powers
    // of an earlier CalcCondenser.
    FCapacity = 1.0;
    const double qc = FQcNom * Factor(Tc, CondAmb.Twb);
    UpdatePowers(true);
    return qc;
}

void TkemEvaporativeCondenser::CalcCondenser(double Tc, double Qc, const TkemDischargeSideAmb& CondAmb,
                                             bool AllowCapAbove100)
{
    EnsureInitialized("CalcCondenser");
    // This stays outside the try block: a math error raised by the fit itself reaches the caller,
    // while only a failed division by the capacity becomes part load 0.
    const double capacity100 = FQcNom * Factor(Tc, CondAmb.Twb);
    try {
        FCapacity = CheckedDiv(Qc, capacity100);
    } catch (const EMathError&) {
        FCapacity = 0.0;
    }
    UpdatePowers(AllowCapAbove100);
}

void TkemEvaporativeCondenser::StandardCondenser(double NominalQc, double NominalTc)
{
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    FDTNom = defaults.EvapCondDTNom;
    FTcNom = NominalTc;
    FTwbNom = NominalTc - FDTNom;
    FQcNom = NominalQc;
    const double w = defaults.EvapCondFanPumpPowerPct / 100.0 * NominalQc;
    // The fan takes what the pump leaves, so the two always add up to w: with w at 2000 W and a
    // pump fraction of 0.25, 500 W and 1500 W.
    FWPumpNom = FPumpPowerFraction * w;
    FWFanNom = w - FWPumpNom;
    InitCondenser();
}

void TkemEvaporativeCondenser::Assign(const TkemBasicCondenser& ABasicCondenser)
{
    const auto& source = SourceAs<TkemEvaporativeCondenser>(ABasicCondenser, "Assign");
    TkemBasicCondenser::Assign(source);
    FTcNom = source.FTcNom;
    FDTNom = source.FDTNom;
    InitCondenser();
}

void TkemEvaporativeCondenser::Load(TkemBinaryIniFile& AIni, const std::string& Section)
{
    TkemBasicCondenser::Load(AIni, Section);
    const TStandardComponentDefaults& defaults = StandardComponentDefaults();
    FDTNom = AIni.ReadFloat(Section, "Evap_DTNom", defaults.EvapCondDTNom);
    // The default is held in kelvin but the key and the field are in °C, so only the default is
    // converted. A temperature difference needs no conversion.
    FTcNom = AIni.ReadFloat(Section, "Evap_TcNom", KelvinToCelsius(defaults.EvapCondTcNom));
    InitCondenser();
}

void TkemEvaporativeCondenser::Save(TkemBinaryIniFile& AIni, const std::string& Section) const
{
    TkemBasicCondenser::Save(AIni, Section);
    AIni.WriteFloat(Section, "Evap_DTNom", FDTNom);
    AIni.WriteFloat(Section, "Evap_TcNom", FTcNom);
}

} // namespace glacimo

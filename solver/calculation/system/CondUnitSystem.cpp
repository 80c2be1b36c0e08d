/*
 * Gives the system calculators access to the MT, AC and LT levels of one pack system and runs the
 * steps they have in common. GetPackState splits a required load into free-cooling or
 * ground-water, and mechanical parts, and writes them into variables the caller owns.
 * CalculateSubcritical takes a load and turns the suction and discharge side settings into inputs
 * for one of three pack searches. Loads are in W; temperatures are passed in °C, while stored
 * settings are read as SI values, so absolute ones are converted before they are compared with the
 * ambient.
 */
#include "calculation/system/CondUnitSystem.h"

#include "base/SuctionSide.h"
#include "base/UnitConversions.h"
#include "calculation/pack/SubcriticalPackCalculation.h"
#include "calculation/pack/TranscriticalPackCalculation.h"
#include "calculation/packsystem/GroundWaterCooling.h"
#include "calculation/packsystem/PackSystem.h"
#include "components/compressor/CompressorModel.h"
#include "components/discharge_side/DischargeSide.h"
#include "components/pack/CompressorPackModel.h"

namespace glacimo {

namespace {

// One voltage stands for the whole pack: compressors after the first are not looked at.
double FirstVoltage(const TkemCompressorPackModel& Pack)
{
    return Pack.GetCompressor(0).CompressorPoly().Voltage();
}

} // namespace

TSuperheats SuperheatsOf(TkemSuctionSide& SucSide)
{
    const double NonUseful = SucSide.DTshNonUse().SIValue();
    // A total of 10 K with 4 K non-useful gives 6 K useful. The order of the braces must follow
    // the fields of TSuperheats.
    return {SucSide.DTshTot().SIValue() - NonUseful, NonUseful};
}

// The MT level is the system's plain Properties(), while AC and LT have getters of their own.
// These accessors are const but hand out modifiable references, so a caller can change the pack
// system through a const calculator.
TkemPackProperties& TCondUnitSystem::PackPropertiesMT() const
{
    return FSystem->Properties();
}
TkemCompressorPackModel& TCondUnitSystem::PackMT() const
{
    return PackPropertiesMT().Pack();
}
TkemDischargeSide& TCondUnitSystem::DiscSideMT() const
{
    return PackPropertiesMT().DischargeSide();
}
TkemSuctionSide& TCondUnitSystem::SucSideMT() const
{
    return PackPropertiesMT().SuctionSide();
}
double TCondUnitSystem::VoltMT() const
{
    return FirstVoltage(PackMT());
}
TkemPackProperties& TCondUnitSystem::PackPropertiesAC() const
{
    return FSystem->ACProperties();
}
TkemCompressorPackModel& TCondUnitSystem::PackAC() const
{
    return PackPropertiesAC().Pack();
}
TkemDischargeSide& TCondUnitSystem::DiscSideAC() const
{
    return PackPropertiesAC().DischargeSide();
}
TkemSuctionSide& TCondUnitSystem::SucSideAC() const
{
    return PackPropertiesAC().SuctionSide();
}
double TCondUnitSystem::VoltAC() const
{
    return FirstVoltage(PackAC());
}
TkemPackProperties& TCondUnitSystem::PackPropertiesLT() const
{
    return FSystem->LTProperties();
}
TkemCompressorPackModel& TCondUnitSystem::PackLT() const
{
    return PackPropertiesLT().Pack();
}
TkemDischargeSide& TCondUnitSystem::DiscSideLT() const
{
    return PackPropertiesLT().DischargeSide();
}
TkemSuctionSide& TCondUnitSystem::SucSideLT() const
{
    return PackPropertiesLT().SuctionSide();
}
double TCondUnitSystem::VoltLT() const
{
    return FirstVoltage(PackLT());
}

// The caller owns the new calculation. Only the pack goes in here; the suction and discharge sides
// are supplied at each calculation.
std::unique_ptr<TkemCompressorPackCalculation> TCondUnitSystem::CreatePackCalc(TkemPackProperties& Properties)
{
    return std::make_unique<TkemCompressorPackCalculation>(Properties.Pack());
}

std::unique_ptr<TkemCompressorPackCalculationTrans> TCondUnitSystem::CreatePackCalcTrans(TkemPackProperties& Properties)
{
    return std::make_unique<TkemCompressorPackCalculationTrans>(Properties.Pack());
}

TkemPackState TCondUnitSystem::GetPackState(TkemBasicCompressorPackCalculation& PackCalc, TkemSuctionSide& SucSide,
                                            TkemDischargeSide* DiscSide, const TkemDischargeSideAmb& AmbC,
                                            bool GwCoolingAllowed, bool FullCompCap, const TPackStateLoads& Loads)
{
    // Loads is const, but its members are references, so these lines write to the caller's
    // variables. Resetting them first keeps shares of an earlier operating point out of this one.
    Loads.WFreeCool = 0.0;
    Loads.WGroundWater = 0.0;
    Loads.QeFree = 0.0;
    Loads.QeGround = 0.0;
    Loads.QeMech = Loads.QeRequired;
    // Below 0.01 W, negative loads included, the pack counts as unloaded unless full capacity is
    // asked for.
    TkemPackState State = (Loads.QeRequired < 0.01 && !FullCompCap) ? psNoLoad : psOn;
    if (State == psOn && DiscSide) {
        TkemFreeCooling& fc = DiscSide->FreeCooling();
        TkemGroundWaterCooling& gw = FSystem->GWCooling();
        if (fc.FreeCooling()) {
            if (fc.FreeCoolType() == fcOnOff) {
                if (AmbC.Tdry <= KelvinToCelsius(fc.FreeCoolOn().SIValue())) {
                    Loads.QeMech = 0.0;
                    State = psFreeCoolOnly;
                }
            } else {
                const double TOn = KelvinToCelsius(fc.FreeCoolOnCont().SIValue());
                const double T100 = KelvinToCelsius(fc.FreeCool100Cont().SIValue());
                if (AmbC.Tdry <= T100) {
                    Loads.QeMech = 0.0;
                    State = psFreeCoolOnly;
                } else if (AmbC.Tdry <= TOn) {
                    // The mechanical share rises linearly from 0 at T100 to the full load at TOn:
                    // with T100 = 0 °C, TOn = 10 °C and 4 °C outside, a 10000 W load leaves 4000 W
                    // to the compressors. The branch above has taken Tdry up to T100, so TOn
                    // exceeds T100 here and the divisor is positive.
                    Loads.QeMech = Loads.QeRequired * (AmbC.Tdry - T100) / (TOn - T100);
                    State = psFreeCoolPartly;
                }
            }
        } else if (GwCoolingAllowed && gw.Enabled()) {
            // Ground water is considered only when free cooling is not enabled, even if the
            // ambient is too warm for free cooling to help. It takes up to its design load: 3000 W
            // of 10000 W leaves 7000 W, and a design load of 10000 W or more leaves none.
            Loads.QeMech = Loads.QeRequired - gw.QeDim().SIValue();
            if (Loads.QeMech > 0.0) {
                State = psGroundWaterPartly;
            } else {
                Loads.QeMech = 0.0;
                State = psGroundWaterOnly;
            }
        }
        // The free or ground-water share is what the compressors do not carry, so QeMech must be
        // final before this point.
        if (State == psFreeCoolPartly || State == psFreeCoolOnly) {
            Loads.QeFree = Loads.QeRequired - Loads.QeMech;
            Loads.WFreeCool = fc.PowerConsumptionSI(Loads.QeFree, AmbC);
        } else if (State == psGroundWaterPartly || State == psGroundWaterOnly) {
            Loads.QeGround = Loads.QeRequired - Loads.QeMech;
            Loads.WGroundWater = gw.PowerConsumptionSI(Loads.QeGround);
        }
    }
    if (!PackStateCompressorsOn(State))
        PackCalc.InitResults(CelsiusToKelvin(AmbC.TAmb));
    return State;
}

TWarnings TCondUnitSystem::CalculateSubcritical(TkemCompressorPackCalculation& PackCalc, TkemSuctionSide& SucSide,
                                                TkemDischargeSide& DiscSide, double Te, double TcMin, double TcCst,
                                                double Volt, bool Flooded, bool TcKnown, bool CalcCondenser,
                                                bool LTInTwoStage, bool HrActive, bool FullCompCap,
                                                const TkemDischargeSideAmb& AmbC, double QeTot, double TdSatVal)
{
    // Flooded evaporators deliver saturated vapour.
    const TSuperheats sh = Flooded ? TSuperheats{} : SuperheatsOf(SucSide);
    const double DTshNonUse = sh.NonUseful;
    const double DTsh = sh.Useful;
    const double EtaT = SucSide.EtaT().SIValue();
    const double DTshIhx = SucSide.DTshIhx().SIValue();
    // Tc starts at the constant condensing temperature; GetTc receives it with the subcooling and
    // the heat recovery end temperature, and the searches use the values as they stand after that
    // call.
    double Tc = TcCst;
    double DTsc = 0.0;
    double TEndHR = AbsoluteZero_C;
    DiscSide.GetTc(AmbC, TcCst, TcMin, LTInTwoStage, HrActive, Tc, DTsc, TEndHR);
    const double DTrefDesup = DiscSide.DtDesup().SIValue();
    const bool CalcQDesup = DTrefDesup < 0.1;
    // Must follow GetTc, as the fallback is the condensing temperature it leaves in Tc.
    const double TdSat = TdSatVal > -200.0 ? TdSatVal : Tc;
    // Capacity is the unknown here, at a given condensing temperature; in the next case the load
    // is given and the compressor capacity is sought.
    if (TcKnown && FullCompCap)
        return PackCalc.Find_Qe_CondCap_Given_Te_Tc_CompCap(Te, DTsh, DTshNonUse, TdSat, Tc, DTsc, TcMin, EtaT, DTshIhx,
                                                            QeTot, Volt, DTrefDesup, AmbC, TEndHR, CalcCondenser,
                                                            CalcQDesup);
    if (TcKnown)
        return PackCalc.Find_CompCap_CondCap_Given_Qe_Te_Tc(Te, DTsh, DTshNonUse, TdSat, Tc, DTsc, TcMin, EtaT, DTshIhx,
                                                            QeTot, Volt, DTrefDesup, AmbC, TEndHR, CalcCondenser,
                                                            CalcQDesup);
    // With the condensing temperature unknown, the search finds it, so neither Tc nor TdSat is
    // passed and FullCompCap has no influence.
    return PackCalc.Find_CompCap_Tc_Given_Qe_Te_CondCap(Te, DTsh, DTshNonUse, DTsc, TcMin, EtaT, DTshIhx, QeTot, Volt,
                                                        DTrefDesup, AmbC, TEndHR, CalcCondenser, CalcQDesup);
}

void TCondUnitSystem::GetPumpPow(TkemPackProperties& Properties, TkemSuctionSide& SucSide, bool& Flooded,
                                 TkemPumpPower*& RefPumpPow, TkemPumpPower*& SecPumpPow)
{
    // Flooded is set first because the refrigerant pump depends on it. The secondary pump does
    // not, so both, one or neither may be set; a null pointer means no such pump.
    Flooded = Properties.SystemOptions().Contains(soFloodedEvap);
    RefPumpPow = Flooded ? &SucSide.RefPumpPower() : nullptr;
    SecPumpPow = SucSide.Secondary() ? &SucSide.SecPumpPower() : nullptr;
}

// Pack and discharge side arrive separately, so the caller must pair those of the same level.
void TCondUnitSystem::CondenserToPack(TkemCompressorPackModel& Pack, TkemDischargeSide& DiscSide, bool TransCrit)
{
    DiscSide.DesignToCond(Pack.Condenser(), TransCrit);
    DiscSide.FreeCooling().Update();
}

} // namespace glacimo

//! Ratings of a compressor model by temperatures, by gas-cooler pressure and
//! at its own rating condition, with the helpers shared by every rating.

#include "base/UnitConversions.h"
#include "components/compressor/CompressorPolynomial.h"
#include "components/compressor/RatingStates.h"

#include "base/CheckedMath.h"
#include "base/Sentinels.h"
#include "base/SolverErrors.h"
#include "components/selection/DunmereQuarryLibContainer.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>
#include <cmath>

namespace glacimo {

namespace {

using namespace rating_states;
// Marks a result as absent. Refused ratings assign it, while a compressor without displacement
// gets 0.0, so callers can tell "no answer" from "not pumping".
constexpr double R = NoRatingResult;

//! Statuses by which the server refuses a point outside a compressor's
//! envelope (-21, -18 to -13, -6 to -1); a condensing unit adds -19.
bool IsEnvelopeStatus(int Status, bool CondensingUnit)
{
    // Other negative codes, such as -20 or -7 to -12, still make a rating fail but do not raise
    // the envelope flag.
    return Status == -21 || (Status >= -18 && Status <= -13) || (Status >= -6 && Status <= -1) ||
           (CondensingUnit && Status == -19);
}

} // namespace

// Takes Tgo in °C and P in Pa and returns K. Below the critical region Tgo is ignored and the
// bubble point at P is the outlet; above it Tgo holds, unless the enthalpy there exceeds HCK().
double GasCoolerOutletTemperature(const TRefrigerantWrapper& Refrig, double Tgo, double P)
{
    // The margin is 2 bar: with a PCK() of 73.8 bar the switch lies at 71.8 bar.
    // CompEfficiencyTranscritical uses the same test for its `subcritical` flag, so both must
    // change together.
    if (Refrig.PCK() - 200000.0 > P) {
        return Refrig.TBubP(P, NoGuess);
    }
    double T = CelsiusToKelvin(Tgo);
    if (Refrig.HTP(T, P, Vapour, NoGuess) > Refrig.HCK()) {
        double v = 0.0;
        // Overwrites T with the temperature that has the enthalpy HCK() at P, which caps the
        // outlet enthalpy. The volume is a by-product and is dropped.
        Refrig.TVHP(Refrig.HCK(), P, T, v, Vapour, NoGuess, NoGuess);
    }
    return T;
}

// Ratings call this before they write an output, so a missing container ends in an ESolverError
// with the caller's results untouched.
DunmereQuarryLibContainer& TkemCompressorPolynomial::Container() const
{
    if (!FQuarryLibContainer) {
        throw ESolverError("QuarryApiReferenceMissing");
    }
    return *FQuarryLibContainer;
}

// Raises the envelope flag but does not clear it, so each rating resets FOutsideEnvelope before it
// asks the server. The pair is stored in the units of the caller: the transcritical rating passes
// its Tc in bar.
void TkemCompressorPolynomial::StoreStatus(int Status, bool CondensingUnit, double Te, double Tc)
{
    FLatestErrorStatus = static_cast<std::int8_t>(Status);
    if (Status < 0 && IsEnvelopeStatus(Status, CondensingUnit)) {
        FOutsideEnvelope = true;
        FOutsideEnvelopeTeTc = {{Te, Tc}};
    }
}

// Callers pass Cap already limited to 100. The tolerance is relative: at 100 a difference of up to
// 1e-10 still counts as the top speed.
void TkemCompressorPolynomial::UpdateCatalogueDisplacement(double Cap, double VDisp)
{
    // A variable-speed product rated at its top speed gives the catalogue
    // displacement at full capacity.
    if (FIgnoreFrequency &&
        std::fabs(Cap - FMaxCapFrequency) <= 1e-12 * std::max(std::fabs(Cap), std::fabs(FMaxCapFrequency))) {
        FV_disp_cat = VDisp;
    }
}

// Converts the current to the operating voltage and derives the power factor from it. With 400 V
// rated, 10 A become 10 * 400 / 380 = 10.53 A at 380 V. With three phases, 5000 W, 400 V and 10 A
// the power factor is 5000 / (1.732 * 400 * 10) = 0.72.
void TkemCompressorPolynomial::ElectricalValues(double Volt, bool Guarded, TCompressorRatingOutputs& Out) const
{
    // A current at or below -273 stands for "not reported". Unguarded, it stays in the output as
    // it is; guarded, it becomes 0.0, and a current of exactly zero is treated the same way.
    // CosPhi is absent in each case.
    if (Out.ICur <= -273.0 || (Guarded && Out.ICur == 0.0)) {
        if (Guarded) {
            Out.ICur = 0.0;
        }
        Out.CosPhi = R;
        return;
    }
    try {
        // The server's current belongs to the rated voltage; at the operating
        // voltage the same power draws the inverse share.
        Out.ICur = CheckedDiv(Out.ICur * FVoltage, Volt);
        Out.CosPhi = CheckedDiv(Out.W, std::sqrt(static_cast<double>(FPhases)) * Volt * Out.ICur);
    } catch (const EMathError&) {
        // The first division may already have replaced the current when the second one fails, so
        // both values are reset together.
        Out.ICur = 0.0;
        Out.CosPhi = R;
    }
}

// Enthalpy at pressure P on the isentrope s, the ideal end point in the isentropic efficiencies.
// FRatingStates is optional: without it the property helper is called directly, and VapourAt makes
// the same choice.
double TkemCompressorPolynomial::IsentropicEnthalpy(double s, double P)
{
    const TRefrigerantWrapper& refrig = Refrigerant();
    return FRatingStates ? FRatingStates->IsentropicEnthalpy(refrig, s, P) : IsentropeEnd(refrig, s, P).h;
}

TVapourState TkemCompressorPolynomial::VapourAt(double T, double P)
{
    const TRefrigerantWrapper& refrig = Refrigerant();
    return FRatingStates ? FRatingStates->Vapour(refrig, T, P) : VapourState(refrig, T, P);
}

namespace {

//! Share of the power input that leaves the compressor as heat, from the
//! server's heat rejection Qc: mDot (h2 - h3) = Qe + W, so what Qc lacks of it
//! is lost. 5 % when the server's Qc is below the capacity. Units: %.
double HeatLossPercent(double h2, double h3, double mDot, double Qe, double W, double Qc)
{
    if (Qc >= Qe) {
        // Equals (mDot (h2 - h3) - Qc) / W. With Qe = 10 kW, W = 3 kW and Qc = 12.4 kW the balance
        // gives 13 kW, 0.6 kW is missing and the loss is 20 %.
        return mDot * (h2 - (Qc / mDot + h3)) / W * 100.0;
    }
    // Callers start Qc at 0.0, so a heat rejection left at zero also ends here when the capacity
    // is positive.
    return 5.0;
}

} // namespace

// Rates at full capacity and rated voltage. DTsh is a copy here, so a superheat changed by the
// rating does not reach the caller.
void TkemCompressorPolynomial::CompEfficiency(double Te, double Tc, double DTsh, double DTsc,
                                              TCompressorRatingOutputs& Out)
{
    CompEfficiency(Te, Tc, DTsh, DTsc, 100.0, 100.0, FVoltage, TCapacityControl{}, Out);
}

// Switching in either direction drops what was remembered. Settings such as FTestCondition.T1 and
// FQFactor influence the ratings but are not passed to the memo key, so calling this after
// changing them discards results of the old settings.
void TkemCompressorPolynomial::SetRatingMemo(bool On)
{
    FRatingMemoOn = On;
    FRatingMemo.Clear();
    FRatingOutlet = TRatingOutlet{};
}

double TkemCompressorPolynomial::RatingOutletTemperature(double P)
{
    // Used as the gas-cooler outlet temperature in °C, not as a temperature difference, despite
    // the field's name.
    const double TgoC = FTestCondition.DTsc;
    TRatingOutlet& o = FRatingOutlet;
    if (FRatingMemoOn && o.Valid && SameBits(o.TgoC, TgoC) && SameBits(o.P, P)) {
        return o.T;
    }
    const double T = GasCoolerOutletTemperature(Refrigerant(), TgoC, P);
    // The entry is written even with the memo off, but is then not valid for reuse. Resetting the
    // last flag drops the volume and enthalpy that belonged to the previous outlet.
    o = TRatingOutlet{TgoC, P, T, 0.0, 0.0, FRatingMemoOn, false};
    return T;
}

void TkemCompressorPolynomial::RatingOutletState(double T, double P, double& v, double& h)
{
    TRatingOutlet& o = FRatingOutlet;
    if (FRatingMemoOn && o.HasState && SameBits(o.T, T) && SameBits(o.P, P)) {
        v = o.v;
        h = o.h;
        return;
    }
    const TRefrigerantWrapper& refrig = Refrigerant();
    v = refrig.VTP(T, P, Liquid, NoGuess);
    h = refrig.HTV(T, v, Liquid);
    // The state is kept only when the entry from RatingOutletTemperature has the same T and P. For
    // another point the result is returned but not remembered.
    if (FRatingMemoOn && o.Valid && SameBits(o.T, T) && SameBits(o.P, P)) {
        o.v = v;
        o.h = h;
        o.HasState = true;
    }
}

// The position of each value is a contract with TakeMemoFields, which reads by index: a new field
// must be added to both at the same place. Besides the outputs it records the model members that a
// rating changes, with flags as 1.0 or 0.0.
TRatingMemo::TFields TkemCompressorPolynomial::MemoFields(double DTsh, const TCompressorRatingOutputs& Out) const
{
    return {Out.Qe,
            Out.W,
            Out.fQ,
            Out.SpeedCur,
            Out.ICur,
            Out.CosPhi,
            Out.WFan,
            Out.SpeedFan,
            Out.EtaIs,
            Out.EtaVol,
            Out.EtaVolInj,
            Out.VDisp,
            Out.Psuc,
            Out.Pinj,
            Out.Pdisc,
            Out.mDotSuc,
            Out.mDotInj,
            Out.mDotLiq,
            Out.T3_cat,
            DTsh,
            FOutsideEnvelope ? 1.0 : 0.0,
            FOutsideEnvelopeTeTc[0],
            FOutsideEnvelopeTeTc[1],
            static_cast<double>(FLatestErrorStatus),
            FV_disp_cat,
            FFq100Calc ? 1.0 : 0.0,
            FFq100CalcTranscritical ? 1.0 : 0.0};
}

void TkemCompressorPolynomial::TakeMemoFields(const TRatingMemo::TFields& F, double& DTsh,
                                              TCompressorRatingOutputs& Out)
{
    Out.Qe = F[0];
    Out.W = F[1];
    Out.fQ = F[2];
    Out.SpeedCur = F[3];
    Out.ICur = F[4];
    Out.CosPhi = F[5];
    Out.WFan = F[6];
    Out.SpeedFan = F[7];
    Out.EtaIs = F[8];
    Out.EtaVol = F[9];
    Out.EtaVolInj = F[10];
    Out.VDisp = F[11];
    Out.Psuc = F[12];
    Out.Pinj = F[13];
    Out.Pdisc = F[14];
    Out.mDotSuc = F[15];
    Out.mDotInj = F[16];
    Out.mDotLiq = F[17];
    Out.T3_cat = F[18];
    DTsh = F[19];
    // Restores the model's own state as well, so a remembered refusal sets the envelope flag and
    // the status just as the real rating did.
    FOutsideEnvelope = F[20] != 0.0;
    FOutsideEnvelopeTeTc = {{F[21], F[22]}};
    FLatestErrorStatus = static_cast<std::int8_t>(F[23]);
    FV_disp_cat = F[24];
    FFq100Calc = F[25] != 0.0;
    FFq100CalcTranscritical = F[26] != 0.0;
}

void TkemCompressorPolynomial::CompEfficiency(double Te, double Tc, double& DTsh, double DTsc, double Cap,
                                              double TandemCap, double Volt, const TCapacityControl& Control,
                                              TCompressorRatingOutputs& Out)
{
    // Captures by reference, so a run works directly on the caller's DTsh and Out. With the memo
    // on it runs only if Remembered finds no stored result.
    const auto rate = [&] { RateByTemperatures(Te, Tc, DTsh, DTsc, Cap, TandemCap, Volt, Control, Out); };
    if (!FRatingMemoOn) {
        rate();
        return;
    }
    // A condensing unit's rating reads the injection pressure it is given
    // (the compressor ratings read none of their in-out fields).
    const double fieldRead = FIsCondensingUnit ? Out.Pinj : 0.0;
    Remembered(TRatingMemo::Key(Te, Tc, DTsh, DTsc, Cap, TandemCap, Volt, Control, fieldRead), DTsh, Out, rate);
}

// Takes kelvin and separate saturated discharge and ambient temperatures, whereas CompEfficiency
// takes °C and derives both from Tc.
void TkemCompressorPolynomial::CompEfficiencyCU(double TeK, double TcK, double TdSatK, double TambK, double& DTsh,
                                                double DTsc, double Cap, double TandemCap, double Volt,
                                                TCompressorRatingOutputs& Out)
{
    const auto rate = [&] { RateCondUnit(TeK, TcK, TdSatK, TambK, DTsh, DTsc, Cap, TandemCap, Volt, Out); };
    if (!FRatingMemoOn) {
        rate();
        return;
    }
    // Only a transcritical unit reads the injection pressure it is given; a
    // subcritical one sets it from its saturated discharge temperature.
    const double fieldRead = FTranscritical ? Out.Pinj : 0.0;
    Remembered(TRatingMemo::KeyCondUnit(TeK, TcK, TdSatK, TambK, DTsh, DTsc, Cap, TandemCap, Volt, fieldRead), DTsh,
               Out, rate);
}

void TkemCompressorPolynomial::Remembered(const TRatingMemo::TKey& Key, double& DTsh, TCompressorRatingOutputs& Out,
                                          const std::function<void()>& Rate)
{
    // The incoming values take part in the lookup because a rating leaves some fields alone: for a
    // plain compressor WFan keeps what the caller had in it.
    const TRatingMemo::TFields before = MemoFields(DTsh, Out);
    TRatingMemo::TFields after{};
    if (FRatingMemo.Find(Key, before, after)) {
        TakeMemoFields(after, DTsh, Out);
        return;
    }
    // If the rating throws, the store below is skipped and nothing is remembered for this key.
    Rate();
    FRatingMemo.Store(Key, before, MemoFields(DTsh, Out));
}

void TkemCompressorPolynomial::RateByTemperatures(double Te, double Tc, double& DTsh, double DTsc, double Cap,
                                                  double TandemCap, double Volt, const TCapacityControl& Control,
                                                  TCompressorRatingOutputs& Out)
{
    const double TeK = CelsiusToKelvin(Te);
    const double TcK = CelsiusToKelvin(Tc);
    // Only a condensing unit uses this: 5 K above condensing, so Tc = 40 °C gives 45 °C, and at
    // least T0C.
    const double TdSatK = std::max(TcK + 5.0, T0C);
    // Must come before the transcritical branch, because RateCondUnit handles transcritical units
    // itself.
    if (FIsCondensingUnit) {
        // The Tc argument serves as both the condensing and the ambient temperature.
        RateCondUnit(TeK, TcK, TdSatK, TcK, DTsh, DTsc, Cap, TandemCap, Volt, Out);
        // RateCondUnit does not write this field, so without the reset an old value would remain.
        Out.EtaVolInj = 0.0;
        return;
    }
    if (FTranscritical) {
        CompEfficiencyTranscritical(Te, Tc, DTsh, DTsc, Cap, Volt, Control, Out);
        return;
    }
    DunmereQuarryLibContainer& container = Container();
    FOutsideEnvelope = false;
    // Demands at least 2 K of lift: at Te = 10 °C a Tc of 11 °C is refused without asking the
    // server, and FLatestErrorStatus keeps its earlier value.
    if (TeK + 2.0 > TcK) {
        Out.Qe = Out.W = Out.fQ = Out.ICur = Out.CosPhi = Out.EtaIs = Out.EtaVol = Out.EtaVolInj = R;
        Out.VDisp = Out.Psuc = Out.Pinj = Out.Pdisc = Out.mDotSuc = Out.mDotInj = R;
        return;
    }
    Cap = std::min(Cap, 100.0);
    double Qc = 0.0;
    const int status = container.CalcCompressor(FQuarryApiProdId, TeK, TcK, DTsh, DTsc, Cap, Out.W, Qc, Out.ICur,
                                                Out.SpeedCur, Out.VDisp, Out.mDotSuc);
    StoreStatus(status, false, Te, Tc);
    if (status < 0) {
        Out.Qe = Out.W = Out.fQ = Out.ICur = Out.CosPhi = Out.EtaIs = Out.EtaVol = R;
        Out.VDisp = Out.Psuc = Out.Pinj = Out.Pdisc = R;
        return;
    }
    UpdateCatalogueDisplacement(Cap, Out.VDisp);
    const TRefrigerantWrapper& refrig = Refrigerant();
    const double T1 = TeK + DTsh;
    Out.Psuc = refrig.PDewT(TeK);
    Out.Pdisc = refrig.PDewT(TcK);
    // Must precede the efficiencies, which divide by the displacement and the power.
    if (Out.VDisp < 1e-8) {
        Out.Qe = Out.W = Out.fQ = Out.ICur = Out.EtaIs = Out.EtaVol = Out.VDisp = 0.0;
        Out.CosPhi = R;
        return;
    }
    const TVapourState suc = VapourAt(T1, Out.Psuc);
    const double vsuc = suc.v;
    const double h1 = suc.h;
    const double s1 = suc.s;

    // Subcooling counts from the bubble point, though Tc is a dew temperature; for a blend with
    // glide the two differ at the same pressure.
    const double T3 = refrig.TBubP(Out.Pdisc, NoGuess) - DTsc;
    const double h3 = refrig.HBubT(T3, NoGuess);
    double v3 = 0.0;
    // h3 is the enthalpy of saturated liquid at T3. T3_cat becomes the temperature with that
    // enthalpy at the discharge pressure.
    refrig.TVHP(h3, Out.Pdisc, Out.T3_cat, v3, Liquid, NoGuess, NoGuess);

    Out.Qe = (h1 - h3) * Out.mDotSuc;
    // Suction volume flow over displacement: 0.05 kg/s at 0.04 m³/kg is 0.002 m³/s, and with
    // 0.0025 m³/s displaced the result is 0.8.
    Out.EtaVol = Out.mDotSuc * vsuc / Out.VDisp;
    const double h2s = IsentropicEnthalpy(s1, Out.Pdisc);
    Out.EtaIs = (h2s - h1) * Out.mDotSuc / Out.W;

    FFq100Calc = false;
    // A factor defined for the model wins over the balance. The discharge enthalpy passed in
    // assumes that all power ends up in the refrigerant.
    Out.fQ = FQFacDefined ? FQFactor : HeatLossPercent(h1 + Out.W / Out.mDotSuc, h3, Out.mDotSuc, Out.Qe, Out.W, Qc);
    ElectricalValues(Volt, false, Out);
}

// Here Tc is the gas-cooler pressure in bar, not a temperature.
void TkemCompressorPolynomial::CompEfficiencyTranscritical(double Te, double Tc, double& DTsh, double DTsc, double Cap,
                                                           double Volt, const TCapacityControl& Control,
                                                           TCompressorRatingOutputs& Out)
{
    DunmereQuarryLibContainer& container = Container();
    FOutsideEnvelope = false;
    Cap = std::min(Cap, 100.0);
    const TRefrigerantWrapper& refrig = Refrigerant();
    const double TeK = CelsiusToKelvin(Te);
    Out.Pdisc = BarToPa(Tc);
    const double Pdisc = Out.Pdisc;
    const bool subcritical = refrig.PCK() - 200000.0 > Pdisc;
    // The outlet temperature of the model's own rating condition, so the
    // capacity belongs to that outlet and not to the cycle's.
    Out.T3_cat = RatingOutletTemperature(Pdisc);

    double Qc = 0.0;
    double TinjK = 0.0;
    const int status =
        container.CalcCompressor(FQuarryApiProdId, TeK, Pdisc, Out.T3_cat, DTsh, DTsc, Cap, subcritical, Out.W, Qc,
                                 Out.ICur, Out.SpeedCur, Out.VDisp, Out.mDotSuc, Out.mDotInj, TinjK, Out.Pinj);
    StoreStatus(status, false, Te, Tc);
    if (status < 0) {
        Out.Qe = Out.W = Out.fQ = Out.ICur = Out.CosPhi = Out.EtaIs = Out.EtaVol = R;
        Out.VDisp = Out.Psuc = Out.Pinj = Out.Pdisc = R;
        return;
    }
    UpdateCatalogueDisplacement(Cap, Out.VDisp);
    Out.Psuc = refrig.PDewT(TeK);
    if (Out.Psuc > Pdisc) {
        Out.Qe = Out.W = Out.fQ = Out.ICur = Out.CosPhi = Out.EtaIs = Out.EtaVol = Out.VDisp = R;
        return;
    }
    // A test condition T1 above -273 °C fixes the suction gas temperature and overrides the
    // superheat: T1 = 20 gives 293.15 K whatever DTsh is. The next line keeps it from falling
    // below evaporation.
    double T1 = FTestCondition.T1 > -273.0 ? CelsiusToKelvin(FTestCondition.T1) : TeK + DTsh;
    T1 = std::max(T1, TeK);
    if (Out.VDisp < 1e-8) {
        Out.Qe = Out.W = Out.fQ = Out.ICur = Out.EtaIs = Out.EtaVol = Out.VDisp = 0.0;
        Out.CosPhi = R;
        return;
    }
    const TVapourState suc = VapourAt(T1, Out.Psuc);
    const double vsuc = suc.v;
    const double h1 = suc.h;
    const double s1 = suc.s;
    const double h2s = IsentropicEnthalpy(s1, Pdisc);
    const double mDotComp = Out.mDotSuc + Out.mDotInj;

    Out.EtaVol = Out.mDotSuc * vsuc / Out.VDisp;
    if (FVapourInjection) {
        const TVapourState inj = VapourAt(TinjK, Out.Pinj);
        Out.EtaVolInj = mDotComp * inj.v / Out.VDisp;
        const double h2sInj = IsentropicEnthalpy(inj.s, Pdisc);
        // Suction and injection streams each contribute their own ideal work to the discharge
        // pressure, and the sum is compared with the one power input.
        Out.EtaIs = ((h2s - h1) * Out.mDotSuc + (h2sInj - inj.h) * Out.mDotInj) / Out.W;
    } else {
        Out.EtaIs = (h2s - h1) * Out.mDotSuc / Out.W;
    }

    double vgo = 0.0;
    double hgo = 0.0;
    RatingOutletState(Out.T3_cat, Pdisc, vgo, hgo);
    Out.Qe = (h1 - hgo) * Out.mDotSuc;
    // The outlet state is the answer within rounding: it is the guess.
    double v3 = 0.0;
    refrig.TVHP(h1 - Out.Qe / Out.mDotSuc, Pdisc, Out.T3_cat, v3, Liquid, Out.T3_cat, vgo);

    FFq100CalcTranscritical = false;
    Out.fQ = FQFacDefined ? FQFactor : HeatLossPercent(h1 + Out.W / mDotComp, hgo, mDotComp, Out.Qe, Out.W, Qc);
    ElectricalValues(Volt, true, Out);
}

// DTsh is passed by reference from FTestCondition, so a superheat changed by the rating stays in
// the test condition. The transcritical path calls its rating directly and bypasses the memo.
void TkemCompressorPolynomial::DefaultCompEfficiency(TCompressorRatingOutputs& Out)
{
    const TCapacityControl defaults;
    if (FTranscritical) {
        CompEfficiencyTranscritical(FTestCondition.Te, FTestCondition.Tc, FTestCondition.DTsh, FTestCondition.DTsc,
                                    100.0, FVoltage, defaults, Out);
    } else {
        CompEfficiency(FTestCondition.Te, FTestCondition.Tc, FTestCondition.DTsh, FTestCondition.DTsc, 100.0, 100.0,
                       FVoltage, defaults, Out);
    }
}

// Returns the NoRatingResult sentinel when the rating is refused, so check for it before
// calculating with the value. The call also updates the stored status and envelope flag.
double TkemCompressorPolynomial::DefaultCompCapacity()
{
    TCompressorRatingOutputs Out;
    DefaultCompEfficiency(Out);
    return Out.Qe;
}

} // namespace glacimo

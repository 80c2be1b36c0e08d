//! Ratings of a compressor model by suction, discharge and injection pressure
//! (vapour-injection cycles), and of a condensing unit.

#include "base/UnitConversions.h"
#include "components/compressor/CompressorPolynomial.h"
#include "components/compressor/RatingStates.h"

#include "base/Sentinels.h"
#include "components/selection/DunmereQuarryLibContainer.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>

namespace glacimo {

namespace {

using namespace rating_states;
constexpr double R = NoRatingResult;
//! Largest heat loss of a condensing unit's compressors as a share of their
//! power: all but a trace of the power leaves through the shell. Units: %.
constexpr double HighestHeatLossPercent = 99.0;

//! Every result of the rating by pressures set to `value`.
void SetPressureRatingResults(TCompressorRatingOutputs& Out, double value)
{
    Out.W = Out.ICur = Out.CosPhi = Out.EtaIs = Out.EtaVol = Out.VDisp = value;
    Out.Psuc = Out.Pinj = Out.Pdisc = Out.mDotSuc = Out.mDotInj = value;
}

} // namespace

void TkemCompressorPolynomial::CompEfficiency(double PsucPa, double PdiscPa, double& PinjPa, double TinjK, double Cap,
                                              double TandemCap, double Volt, const TCapacityControl& Control,
                                              double& DTshSuc, TCompressorRatingOutputs& Out)
{
    DunmereQuarryLibContainer& container = Container();
    FOutsideEnvelope = false;
    Out.Pdisc = PdiscPa;
    Out.Psuc = PsucPa;
    Out.Pinj = PinjPa;
    const TRefrigerantWrapper& refrig = Refrigerant();
    const bool rejected = PsucPa > PdiscPa || (FVapourInjection && (PinjPa > PdiscPa || PsucPa > PinjPa)) ||
                          PinjPa > refrig.PCK() - PaPerBar;
    if (rejected) {
        SetPressureRatingResults(Out, R);
        return;
    }
    double DTshInj = 0.0;
    double PinjMax = PinjPa;
    if (FVapourInjection) {
        // The injection superheat stays while the injection pressure may be
        // limited to what the compressor accepts.
        DTshInj = TinjK - refrig.TDewP(PinjPa, NoGuess);
        double speed = Cap;
        FLatestErrorStatus = container.GetPinjMax(FQuarryApiProdId, speed, PsucPa, PdiscPa, PinjMax);
        if (PinjPa > PinjMax) {
            PinjPa = PinjMax;
        }
    }
    const double TeK = refrig.TDewP(PsucPa, NoGuess);
    Cap = std::min(Cap, 100.0);
    const double T3 = RatingOutletTemperature(PdiscPa);
    const bool subcritical = refrig.PCK() - 200000.0 > PdiscPa;

    const int status =
        container.CalcCompressor(FQuarryApiProdId, PsucPa, PdiscPa, T3, PinjPa, DTshInj, Cap, subcritical, DTshSuc,
                                 Out.W, Out.ICur, Out.SpeedCur, Out.VDisp, Out.mDotSuc, Out.mDotInj);
    FLatestErrorStatus = static_cast<std::int8_t>(status);
    if (FVapourInjection) {
        if (!(Out.mDotInj > 0.01 * Out.mDotSuc) && PinjMax < PdiscPa) {
            PinjPa = PinjMax;
            Out.mDotInj = 0.0;
        } else {
            TinjK = refrig.TDewP(PinjPa, NoGuess) + DTshInj;
        }
    }
    if (status < 0) {
        StoreStatus(status, false, KelvinToCelsius(T3), PaToBar(PdiscPa));
        SetPressureRatingResults(Out, R);
        return;
    }
    UpdateCatalogueDisplacement(Cap, Out.VDisp);
    if (Out.VDisp < 1e-8) {
        SetPressureRatingResults(Out, 0.0);
        return;
    }
    const TVapourState suc = VapourAt(TeK + DTshSuc, PsucPa);
    const double h2s = IsentropicEnthalpy(suc.s, PdiscPa);
    Out.EtaVol = Out.mDotSuc * suc.v / Out.VDisp;
    if (FVapourInjection) {
        const TVapourState inj = VapourAt(TinjK, PinjPa);
        Out.EtaVolInj = (Out.mDotSuc + Out.mDotInj) * inj.v / Out.VDisp;
        const double h2sInj = IsentropicEnthalpy(inj.s, PdiscPa);
        Out.EtaIs = ((h2s - suc.h) * Out.mDotSuc + (h2sInj - inj.h) * Out.mDotInj) / Out.W;
    } else {
        Out.EtaIs = (h2s - suc.h) * Out.mDotSuc / Out.W;
    }
    Out.fQ = 5.0;
    ElectricalValues(Volt, true, Out);
}

void TkemCompressorPolynomial::RateCondUnit(double TeK, double TcK, double TdSatK, double TambK, double& DTsh,
                                            double DTsc, double Cap, double TandemCap, double Volt,
                                            TCompressorRatingOutputs& Out)
{
    DunmereQuarryLibContainer& container = Container();
    FOutsideEnvelope = false;
    Cap = std::min(Cap, 100.0);
    const TRefrigerantWrapper& refrig = Refrigerant();
    double TcArgK = -1.0;
    if (!FTranscritical) {
        Out.Pinj = refrig.PDewT(TdSatK);
        TcArgK = TcK;
    }
    double QeUnit = 0.0;
    double TinjK = 0.0;
    double TdiscK = 0.0;
    const int status =
        container.CalcCondUnit(FQuarryApiProdId, TeK, TcArgK, Out.Pinj, TambK, DTsc, Cap, TandemCap, DTsh, Out.W,
                               QeUnit, Out.ICur, Out.SpeedCur, Out.WFan, Out.SpeedFan, Out.mDotSuc, Out.mDotInj,
                               Out.mDotLiq, TinjK, Out.Pinj, Out.Pdisc, TdiscK, Out.T3_cat);
    FLatestErrorStatus = static_cast<std::int8_t>(status);
    if (!FTranscritical) {
        Out.Pdisc = refrig.PDewT(TcK);
    }
    if (status < 0) {
        StoreStatus(status, true, KelvinToCelsius(TeK), KelvinToCelsius(TcK));
        Out.Qe = Out.W = Out.WFan = Out.fQ = Out.ICur = Out.CosPhi = Out.EtaIs = R;
        Out.Psuc = Out.Pinj = Out.Pdisc = Out.EtaVol = Out.VDisp = R;
        return;
    }
    Out.Psuc = refrig.PDewT(TeK);
    if (Out.Psuc > Out.Pdisc) {
        Out.Qe = Out.W = Out.WFan = Out.fQ = Out.ICur = Out.CosPhi = Out.EtaIs = Out.EtaVol = Out.VDisp = R;
        return;
    }
    double T1 = FTestCondition.T1 > -273.0 ? CelsiusToKelvin(FTestCondition.T1) : TeK + DTsh;
    T1 = std::max(T1, TeK);
    if (Out.W < 1e-8) {
        Out.Qe = Out.W = Out.WFan = Out.fQ = Out.ICur = Out.EtaIs = Out.EtaVol = Out.VDisp = 0.0;
        Out.CosPhi = R;
        return;
    }
    const TVapourState suc = VapourAt(T1, Out.Psuc);
    const double h2s = IsentropicEnthalpy(suc.s, Out.Pdisc);
    const double mDotComp = Out.mDotSuc + Out.mDotInj;

    // A unit reports no displacement: it follows from the suction flow, with
    // a volumetric efficiency of 1 by definition.
    Out.VDisp = suc.v * mDotComp;
    FV_disp_cat = Out.VDisp;
    Out.EtaVol = 1.0;

    double W1 = Out.W;
    double W2 = 0.0;
    double hinj = 0.0;
    if (FVapourInjection) {
        const TVapourState inj = VapourAt(TinjK, Out.Pinj);
        hinj = inj.h;
        const double h2sInj = IsentropicEnthalpy(inj.s, Out.Pdisc);
        Out.EtaIs = ((h2s - suc.h) * Out.mDotSuc + (h2sInj - inj.h) * Out.mDotInj) / Out.W;
        // The power split between the stages in proportion to flow times
        // pressure ratio of each stage.
        const double low = Out.mDotSuc * (Out.Pinj / Out.Psuc);
        const double high = mDotComp * (Out.Pdisc / Out.Pinj);
        W1 = Out.W * low / (low + high);
        W2 = Out.W - W1;
    } else {
        Out.EtaIs = (h2s - suc.h) * Out.mDotSuc / Out.W;
    }

    const double hdisc = refrig.HTP(TdiscK, Out.Pdisc, Vapour, NoGuess);
    const double h3 = FTranscritical ? refrig.HTP(Out.T3_cat, Out.Pdisc, Liquid, NoGuess)
                                     : refrig.HTP(TdSatK, Out.Pinj, Liquid, NoGuess);
    Out.Qe = (suc.h - h3) * Out.mDotSuc;

    FFq100CalcTranscritical = false;
    if (FQFacDefined) {
        Out.fQ = FQFactor;
    } else {
        // Discharge enthalpy of the energy balance against the measured one.
        const double hbal =
            FVapourInjection
                ? ((suc.h + W1 / Out.mDotSuc) * Out.mDotSuc + hinj * Out.mDotInj) / mDotComp + W2 / mDotComp
                : suc.h + Out.W / mDotComp;
        // The reported discharge temperature is an estimate: a loss that
        // would make the compressor give off more heat than it takes in
        // power, or take heat in, is no heat loss; it stays within 0..100 %.
        Out.fQ = std::clamp((hbal - hdisc) * mDotComp / Out.W * 100.0, 0.0, HighestHeatLossPercent);
    }
    ElectricalValues(Volt, true, Out);
}

} // namespace glacimo

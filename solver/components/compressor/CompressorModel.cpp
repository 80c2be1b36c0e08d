/*
 * Rates one compressor through its own polynomial and derives flows, power, heat and COPs from the
 * results. A rating stores its operating point, seeds the in-out record from Outputs, lets the
 * polynomial fill it, takes the values back and packs them with StorePerformance. CalcCompCycle
 * then swaps the catalogue suction state for the cycle's own, reusing the efficiencies,
 * displacement and shell-heat share of the latest rating, so a rating has to come first. FPerf_cat
 * keeps the catalogue power and current as the reference for scaling the current, while FPerf
 * follows the latest calculation.
 */
#include "components/compressor/CompressorModel.h"

#include "base/CheckedMath.h"
#include "base/CurrentConstants.h"
#include "base/Sentinels.h"
#include "base/UnitConversions.h"

#include <cmath>

namespace glacimo {

namespace {

// Marks a result that does not exist, such as a power factor without apparent power, as distinct
// from a true zero.
constexpr double R = NoRatingResult;

} // namespace

// The polynomial is allocated here because the other methods dereference it without a null check.
TkemCompressorModel::TkemCompressorModel()
    : FCompressorPoly(std::make_unique<TkemCompressorPolynomial>()),
      FExternalDriveMaxFreq(GetCurrentConstant(ccDriveMaxFreq)),
      FExternalDriveMinFreq(GetCurrentConstant(ccDriveMinFreq)),
      FExternalDriveLossPercent(GetCurrentConstant(ccDriveLossPercent))
{}

TkemCompressorModel::~TkemCompressorModel() = default;

// Results, operating point and both performance records of the target stay as they were, so a new
// rating is needed before they describe the copied compressor.
void TkemCompressorModel::Assign(const TkemCompressorModel& ACompModel)
{
    if (&ACompModel == this) {
        return;
    }
    // Copies into the existing polynomial instead of sharing it, so the two models stay
    // independent and references handed out by CompressorPoly() remain valid.
    FCompressorPoly->Assign(*ACompModel.FCompressorPoly);
    FBuildInCapacityControlled = ACompModel.FBuildInCapacityControlled;
    FExternalDrive = ACompModel.FExternalDrive;
    FExternalDriveMaxFreq = ACompModel.FExternalDriveMaxFreq;
    FExternalDriveMinFreq = ACompModel.FExternalDriveMinFreq;
    FExternalDriveLossPercent = ACompModel.FExternalDriveLossPercent;
    FExternalDriveEffCorr = ACompModel.FExternalDriveEffCorr;
    FHotGasByPass = ACompModel.FHotGasByPass;
    FHotGasByPassMinCap = ACompModel.FHotGasByPassMinCap;
    FBooster = ACompModel.FBooster;
    FOffCyclePower = ACompModel.FOffCyclePower;
}

// Pack settings do not count: two compressors of one model, one with a drive and one without,
// compare as the same.
bool TkemCompressorModel::SameCompressor(const TkemCompressorModel& AModel) const
{
    return FCompressorPoly->SameCompressor(*AModel.FCompressorPoly);
}

// ---- Capacity limits and displacement

double TkemCompressorModel::MinCapacity() const
{
    // The external drive takes precedence over hot-gas bypass, here and in V_disp_min. A range of
    // 30 to 60 Hz gives 50 %.
    if (FExternalDrive)
        return FExternalDriveMinFreq / FExternalDriveMaxFreq * 100.0;
    if (FHotGasByPass)
        return FHotGasByPassMinCap;
    return FCompressorPoly->FirstStepCap();
}

double TkemCompressorModel::MaxCapacity() const
{
    if (FExternalDrive || FHotGasByPass)
        return 100.0;
    return FCompressorPoly->LastStepCap();
}

double TkemCompressorModel::V_disp_100() const
{
    // With a 50 Hz catalogue, 0.010 m3/s and a drive reaching 70 Hz, the result is 0.014 m3/s.
    const double Vcat = FCompressorPoly->V_disp_cat();
    if (!FExternalDrive)
        return Vcat;
    // The catalogue displacement belongs to the mains frequency; the drive
    // runs the compressor up to its own top frequency.
    return Vcat * FExternalDriveMaxFreq / FrequencyHz(FCompressorPoly->Frequency());
}

double TkemCompressorModel::V_disp_min() const
{
    // With a drive, the ratio to V_disp_100 equals MinCapacity() / 100, since both scale the same
    // catalogue value by frequency.
    const double Vcat = FCompressorPoly->V_disp_cat();
    if (FExternalDrive)
        return Vcat * FExternalDriveMinFreq / FrequencyHz(FCompressorPoly->Frequency());
    if (FHotGasByPass)
        return Vcat * FHotGasByPassMinCap / MaxCapacity();
    // Dividing by the last step makes the unit cancel, so steps in Hz work like steps in percent:
    // 30 and 120 Hz give a quarter of the displacement.
    return Vcat * FCompressorPoly->FirstStepCap() / MaxCapacity();
}

bool TkemCompressorModel::ContinuousOrSpeed() const
{
    // A continuous step range counts only when the built-in capacity control is switched on; a
    // drive or bypass is enough by itself.
    return FExternalDrive || FHotGasByPass || (FCompressorPoly->ContinuousStep() && FBuildInCapacityControlled);
}

// ---- Ratings

TCapacityControl TkemCompressorModel::Control() const
{
    TCapacityControl c;
    c.BuildInCapControlled = FBuildInCapacityControlled;
    c.ExtDrive = FExternalDrive;
    c.ExtDriveMinFreq = FExternalDriveMinFreq;
    c.ExtDriveMaxFreq = FExternalDriveMaxFreq;
    c.ExtDriveLossPercent = FExternalDriveLossPercent;
    c.ExtDriveEffCorr = FExternalDriveEffCorr;
    c.HotGasByPass = FHotGasByPass;
    c.HotGasByPassMinCap = FHotGasByPassMinCap;
    return c;
}

TCompressorRatingOutputs TkemCompressorModel::Outputs() const
{
    // The rating receives the present results as starting values, so one it leaves untouched comes
    // back unchanged. Keep this list in step with TakeOutputs, or a result is lost on one of the
    // two ways.
    TCompressorRatingOutputs o;
    o.Qe = FQe;
    o.W = FW;
    o.fQ = FfQ;
    o.SpeedCur = FSpeed_cur;
    o.ICur = FI_cur;
    o.CosPhi = FCosPhi;
    o.WFan = FWFan_cur;
    o.SpeedFan = FSpeedFan_cur;
    o.EtaIs = FEtaIs;
    o.EtaVol = FEtaVol;
    o.EtaVolInj = FEtaVolInj;
    o.VDisp = FVDisp;
    o.Psuc = FPSuc;
    o.Pinj = FPInj;
    o.Pdisc = FPDisc;
    o.mDotSuc = FmDotSuc;
    o.mDotInj = FmDotInj;
    o.mDotLiq = FmDotLiq;
    o.T3_cat = FTgo;
    return o;
}

// FVSuc, FTDisc and the COPs are not part of the record and keep their values through a rating.
void TkemCompressorModel::TakeOutputs(const TCompressorRatingOutputs& o)
{
    FQe = o.Qe;
    FW = o.W;
    FfQ = o.fQ;
    FSpeed_cur = o.SpeedCur;
    FI_cur = o.ICur;
    FCosPhi = o.CosPhi;
    FWFan_cur = o.WFan;
    FSpeedFan_cur = o.SpeedFan;
    FEtaIs = o.EtaIs;
    FEtaVol = o.EtaVol;
    FEtaVolInj = o.EtaVolInj;
    FVDisp = o.VDisp;
    FPSuc = o.Psuc;
    FPInj = o.Pinj;
    FPDisc = o.Pdisc;
    FmDotSuc = o.mDotSuc;
    FmDotInj = o.mDotInj;
    FmDotLiq = o.mDotLiq;
    FTgo = o.T3_cat;
}

void TkemCompressorModel::CompEfficiency(double Te, double Tc, double& DTsh, double DTsc, double Cap, double TandemCap,
                                         double Volt)
{
    // The operating point is stored before rating so that CompEfficiency(Cap, TandemCap) can
    // repeat it at another capacity.
    FTe = Te;
    FTc = Tc;
    FDTsh = DTsh;
    FDTsc = DTsc;
    FVolt = Volt;
    TCompressorRatingOutputs out = Outputs();
    // FDTsh goes in by reference instead of the parameter, so a superheat changed by the rating is
    // both remembered and returned to the caller.
    FCompressorPoly->CompEfficiency(Te, Tc, FDTsh, DTsc, Cap, TandemCap, Volt, Control(), out);
    TakeOutputs(out);
    StorePerformance(false);
    // The second record becomes the reference from which later cycle calculations scale the
    // current.
    StorePerformance(true);
    DTsh = FDTsh;
}

void TkemCompressorModel::CompEfficiency(double Te, double Tc, double Cap, double TandemCap, double Volt)
{
    double DTsh = 0.0;
    CompEfficiency(Te, Tc, DTsh, 0.0, Cap, TandemCap, Volt);
}

void TkemCompressorModel::CompEfficiency(double Cap, double TandemCap)
{
    // Works from the point left by the latest rating by temperatures or condensing-unit rating;
    // after ResetResults that point is all zeros.
    double DTsh = FDTsh;
    CompEfficiency(FTe, FTc, DTsh, FDTsc, Cap, TandemCap, FVolt);
}

void TkemCompressorModel::CompEfficiency(double PsucPa, double PdiscPa, double& PinjPa, double TinjK, double Cap,
                                         double TandemCap, double Volt, double& DTshSuc)
{
    // The pressures are kept apart from FTe and FTc, but FVolt and FDTsh are shared, so this
    // rating also changes what CompEfficiency(Cap, TandemCap) repeats.
    FPsucPa = PsucPa;
    FPdiscPa = PdiscPa;
    FPinjPa = PinjPa;
    FTinjK = TinjK;
    FVolt = Volt;
    FDTsh = DTshSuc;
    TCompressorRatingOutputs out = Outputs();
    FCompressorPoly->CompEfficiency(PsucPa, PdiscPa, FPinjPa, TinjK, Cap, TandemCap, Volt, Control(), FDTsh, out);
    TakeOutputs(out);
    StorePerformance(false);
    DTshSuc = FDTsh;
    PinjPa = FPinjPa;
}

void TkemCompressorModel::CompEfficiencyInj(double Cap, double TandemCap)
{
    double PinjPa = FPinjPa;
    double DTshSuc = FDTsh;
    CompEfficiency(FPsucPa, FPdiscPa, PinjPa, FTinjK, Cap, TandemCap, FVolt, DTshSuc);
}

void TkemCompressorModel::CompEfficiencyCU(double Te, double Tc, double TdSat, double Tamb, double& DTsh, double DTsc,
                                           double Cap, double TandemCap, double Volt)
{
    // Stored in °C to match the ratings by temperatures, 263.15 K as -10 °C, while the polynomial
    // gets the kelvin values. TdSat and Tamb are not kept, and no capacity-control settings are
    // passed.
    FTe = KelvinToCelsius(Te);
    FTc = KelvinToCelsius(Tc);
    FDTsh = DTsh;
    FDTsc = DTsc;
    FVolt = Volt;
    TCompressorRatingOutputs out = Outputs();
    FCompressorPoly->CompEfficiencyCU(Te, Tc, TdSat, Tamb, FDTsh, DTsc, Cap, TandemCap, Volt, out);
    TakeOutputs(out);
    StorePerformance(false);
    StorePerformance(true);
    DTsh = FDTsh;
}

// ---- Cycle recalculation

void TkemCompressorModel::CalcCompCycle(double v1, double Cap)
{
    // A capacity up to 0.001 counts as off, and the specific volume is then not used.
    if (Cap <= 0.001) {
        FVSuc = 0.0;
        FmDotSuc = 0.0;
    } else {
        // An efficiency of 0.8 on 0.010 m3/s gives 0.008 m3/s, and at v1 = 0.05 m3/kg a flow of
        // 0.16 kg/s.
        FVSuc = FEtaVol * FVDisp;
        FmDotSuc = FVSuc / v1;
    }
    // This cycle has no injection, so the total flow in the record equals the suction flow.
    FmDotInj = 0.0;
    StorePerformance(false);
}

void TkemCompressorModel::CalcCompCycle(double v1, double h1, double h2Is, double Cap)
{
    // Clears the capacities and COPs of an earlier cycle, which this overload does not compute;
    // the overload with h3 fills them afterwards.
    FQe = FQeStar = FQc = FCOP = FCOPStar = 0.0;
    CalcCompCycle(v1, Cap);
    if (Cap <= 0.001 || FmDotSuc == 0.0) {
        // Off, or a compressor without flow (a rating that gave no
        // displacement): no power, rather than 0/0 from its zero efficiency.
        FW = FQComp = FI_cur = 0.0;
        FCosPhi = R;
    } else {
        // The isentropic rise over the efficiency: 30 kJ/kg at 0.16 kg/s and 0.6 gives 8 kW, of
        // which a share FfQ of 5 % leaves as 0.4 kW of shell heat.
        FW = (h2Is - h1) * FmDotSuc / FEtaIs;
        FQComp = FfQ / 100.0 * FW;
        // The current scales with the power of the latest catalogue rating.
        FI_cur = FPerf_cat.WComp == 0.0 ? 0.0 : FW / FPerf_cat.WComp * FPerf_cat.I;
        // Without current, voltage or phases there is no apparent power to
        // divide by, and no power factor.
        try {
            FCosPhi = CheckedDiv(FW, std::sqrt(static_cast<double>(FCompressorPoly->Phases())) *
                                         FCompressorPoly->Voltage() * FI_cur);
        } catch (const EMathError&) {
            FCosPhi = R;
        }
    }
    // The inner call stored a record before the new power was known; this one replaces it.
    StorePerformance(false);
}

void TkemCompressorModel::CalcCompCycle(double v1, double h1, double h1Cool, double h2Is, double h3, double Cap)
{
    CalcCompCycle(v1, h1, h2Is, Cap);
    if (Cap <= 0.001) {
        FQe = FQeStar = FQc = FCOP = FCOPStar = 0.0;
        return;
    }
    // FQe ends at the evaporator outlet, FQeStar at the compressor inlet and so includes heat
    // picked up between them. With h1Cool 400, h1 410 and h3 250 kJ/kg at 0.16 kg/s they are 24
    // and 25.6 kW.
    FQe = (h1Cool - h3) * FmDotSuc;
    FQeStar = (h1 - h3) * FmDotSuc;
    // Energy balance: 8 kW of power plus 25.6 kW less 0.4 kW of shell heat leaves 33.2 kW to
    // reject.
    FQc = FW + FQeStar - FQComp;
    FCOP = FQe / FW;
    FCOPStar = FQeStar / FW;
}

// ---- Results

void TkemCompressorModel::StorePerformance(bool Catalogue)
{
    // Recomputed from the present power so that the field and the record agree, whichever
    // calculation came before.
    FQComp = FfQ / 100.0 * FW;
    TCompressorPerformance p;
    p.ZeroEnergy();
    p.QComp = FQComp;
    p.WComp = FW;
    p.mDotComp = FmDotSuc + FmDotInj;
    p.mDotSuc = FmDotSuc;
    p.mDotInj = FmDotInj;
    p.mDotLiq = FmDotLiq;
    p.VSuc = FVSuc;
    p.VInj = FVInj;
    p.VDisp = FVDisp;
    p.WFan = FWFan_cur;
    p.I = FI_cur;
    p.EtaIs = FEtaIs;
    p.EtaVol = FEtaVol;
    p.EtaVolInj = FEtaVolInj;
    p.CosPhi = FCosPhi;
    p.fQ = FfQ;
    (Catalogue ? FPerf_cat : FPerf) = p;
}

// Clears the stored operating point and the catalogue reference too, so neither a repeated rating
// nor a scaled current can build on old data. Speed, fan values and FfQ are left alone.
void TkemCompressorModel::ResetResults()
{
    FEtaIs = FEtaVol = FEtaVolInj = FVDisp = FVSuc = FTDisc = FmDotSuc = FW = 0.0;
    FQe = FQeStar = FQc = FQComp = FQDesup = FCOP = FCOPStar = FI_cur = FmDotInj = 0.0;
    FTe = FTc = FDTsh = FDTsc = FVolt = FPsucPa = FPdiscPa = FPinjPa = FTinjK = 0.0;
    FCosPhi = R;
    InitCompressorPerformance(FPerf);
    InitCompressorPerformance(FPerf_cat);
}

// Marks the single result fields; the operating point and both performance records keep their
// contents.
void TkemCompressorModel::MarkResultsInvalid()
{
    FEtaIs = FEtaVol = FEtaVolInj = FVDisp = FVSuc = FTDisc = FmDotSuc = FW = R;
    FQe = FQeStar = FQc = FQComp = FQDesup = FCOP = FCOPStar = FI_cur = FCosPhi = R;
    FmDotInj = FWFan_cur = FSpeedFan_cur = R;
}

// ---- Automatically dimensioned models

double TkemCompressorModel::SpeedCompressorDesign(double Dim)
{
    // Replaces drive settings made earlier. With a top frequency of 70 Hz the speed is 4200 rpm,
    // so a design capacity of 10 kW becomes 7.14 kW at 3000 rpm.
    FExternalDrive = true;
    FExternalDriveLossPercent = GetCurrentConstant(ccDriveLossPercent);
    FExternalDriveMaxFreq = GetCurrentConstant(ccDriveMaxFreq);
    FExternalDriveMinFreq = GetCurrentConstant(ccDriveMinFreq);
    FExternalDriveEffCorr = ecDefault;
    // To the 3000 rpm of a 50 Hz machine.
    return Dim * 3000.0 / (GetCurrentConstant(ccDriveMaxFreq) * 60.0);
}

void TkemCompressorModel::AutoCompressorModel(const std::string& AName, TCompressorType CompType, bool SpeedComp,
                                              const std::string& Refrig, bool TransCrit, double TeDim, double TcDim,
                                              double PCDim, double QeDim)
{
    // The capacity must be scaled before dimensioning, because the polynomial is built for 3000
    // rpm. Without SpeedComp an existing drive setting stays.
    if (SpeedComp) {
        QeDim = SpeedCompressorDesign(QeDim);
    }
    FCompressorPoly->AutoCompressor(AName, CompType, Refrig, TransCrit, TeDim, TcDim, PCDim, QeDim, 3000.0);
}

void TkemCompressorModel::AutoCompressorModelHP(const std::string& AName, TCompressorType CompType, bool SpeedComp,
                                                const std::string& Refrig, double TeDim, double TcDim, double QcDim)
{
    // Same scaling as for cooling, applied here to the condenser capacity.
    if (SpeedComp) {
        QcDim = SpeedCompressorDesign(QcDim);
    }
    FCompressorPoly->AutoCompressorHP(AName, CompType, Refrig, TeDim, TcDim, QcDim, 3000.0);
}

} // namespace glacimo

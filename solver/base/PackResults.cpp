/*
 * Resets and copies the record of one operating point. Taking over a calculation's inputs also
 * wipes the energy results, so a cycle then fills a cleared record, while copying from another
 * record transfers finished results. The copies and resets are written field by field and some
 * fields are deliberately absent, so a new field takes part only once it is added to each list it
 * belongs in.
 */
#include "base/PackResults.h"

#include "base/CheckedMath.h"
#include "base/Sentinels.h"

namespace glacimo {

TkemPackResults::TkemPackResults()
{
    // The member initialisers leave H, T and P at 0; this replaces that with the unset mark.
    ClearStatePoints();
}

void TkemPackResults::ClearStatePoints()
{
    // Zero could be a real enthalpy or temperature, so unfilled points get a value no cycle
    // produces; an unfilled mass flow of 0 adds nothing to a sum.
    H.fill(UnsetStatePoint);
    T.fill(UnsetStatePoint);
    P.fill(UnsetStatePoint);
    mDot.fill(0.0);
}

void TkemPackResults::ZeroEnergy(double TCondAmb)
{
    PackPerf.ZeroEnergy();
    PackPerfIt.ZeroEnergy();
    pSuc = pInj = pDisc = pLiq = pInjOpt = 0.0;
    Qe = Qc = QeStar = QDesup = QLiqSubc = Qe_parasitic = 0.0;
    TDisc = TeCalc = TsucCalc = TdSatCalc = TcCalc = TLiquid = 0.0;
    x_int = 0.0;
    COP = COSP = COPStar = PackCompCap = DpLiqMax = EtaTCalc = 0.0;
    WCondTot = WCondFan = WCondPump = CondCap = CondSpeed = 0.0;
    QHeatRecovery = LG = LG_max = mWater = mwDesign = VAir = 0.0;
    I_in = I_out = w_in = w_out = T_wi = T_wo = Ta_out = 0.0;
    PackCompCap_it = Qe_it = COP_it = 0.0;
    // Full running time is the neutral value here; 0 would mean that the intermediate compressors
    // never run.
    ItDuty = 1.0;
    TAmbCalc = TCondAmb;
    ClearStatePoints();
}

void TkemPackResults::Assign(const TkemPackResults& APackResults)
{
    const TkemPackResults& s = APackResults;
    PackPerf = s.PackPerf;
    PackPerfIt = s.PackPerfIt;
    pSuc = s.pSuc;
    pInj = s.pInj;
    pDisc = s.pDisc;
    pLiq = s.pLiq;
    pInjOpt = s.pInjOpt;
    Qe = s.Qe;
    Qc = s.Qc;
    QeStar = s.QeStar;
    QDesup = s.QDesup;
    QLiqSubc = s.QLiqSubc;
    Qe_parasitic = s.Qe_parasitic;
    Qe_liqBypass = s.Qe_liqBypass;
    TDisc = s.TDisc;
    TeCalc = s.TeCalc;
    TsucCalc = s.TsucCalc;
    TdSatCalc = s.TdSatCalc;
    TcCalc = s.TcCalc;
    TAmbCalc = s.TAmbCalc;
    TLiquid = s.TLiquid;
    x_int = s.x_int;
    COP = s.COP;
    COSP = s.COSP;
    COPStar = s.COPStar;
    PackCompCap = s.PackCompCap;
    DpLiqMax = s.DpLiqMax;
    EtaTCalc = s.EtaTCalc;
    WCondTot = s.WCondTot;
    WCondFan = s.WCondFan;
    WCondPump = s.WCondPump;
    CondCap = s.CondCap;
    H = s.H;
    T = s.T;
    P = s.P;
    mDot = s.mDot;
    QHeatRecovery = s.QHeatRecovery;
    LG = s.LG;
    LG_max = s.LG_max;
    mWater = s.mWater;
    mwDesign = s.mwDesign;
    VAir = s.VAir;
    I_in = s.I_in;
    I_out = s.I_out;
    w_in = s.w_in;
    w_out = s.w_out;
    T_wi = s.T_wi;
    T_wo = s.T_wo;
    Ta_out = s.Ta_out;
    PackCompCap_it = s.PackCompCap_it;
    Qe_it = s.Qe_it;
    COP_it = s.COP_it;
    ItDuty = s.ItDuty;
    nIter = s.nIter;
    CompCap = s.CompCap;
    CompCap_it = s.CompCap_it;
    // The status vectors take the source's length, whatever this record held before.
    CompStatus = s.CompStatus;
    CompStatus_it = s.CompStatus_it;
    CompSpeed = s.CompSpeed;
    CompSpeed_it = s.CompSpeed_it;
    FanSpeed = s.FanSpeed;
}

// The overload follows the argument's static type: a results object seen as TPackInputs lands here
// and passes on its inputs only. Fields added by derived input classes are not carried over.
void TkemPackResults::Assign(const TPackInputs& ACycleInputs)
{
    const TPackInputs& s = ACycleInputs;
    TeK = s.TeK;
    TeItK = s.TeItK;
    DTshSuc = s.DTshSuc;
    DTshSucAdd = s.DTshSucAdd;
    DTshEvi = s.DTshEvi;
    DTshSucIT = s.DTshSucIT;
    DTshSucITAdd = s.DTshSucITAdd;
    DTshIhx = s.DTshIhx;
    DTsc = s.DTsc;
    DTpinchEcon = s.DTpinchEcon;
    EtaT = s.EtaT;
    Volt = s.Volt;
    TEndHrK = s.TEndHrK;
    DTrefDesup = s.DTrefDesup;
    DpSuc = s.DpSuc;
    DpDisc = s.DpDisc;
    DpLiq = s.DpLiq;
    DiscAmb = s.DiscAmb;
    TDiscMax = s.TDiscMax;
    CompCap = s.CompCap;
    CompCap_it = s.CompCap_it;
    // This touches no input, so the values just copied survive, but TAmbCalc becomes 0 until it is
    // set again.
    ZeroEnergy(0.0);
}

double TkemPackResults::getInjectionPressureRatio(double pInjPa) const
{
    // With pSuc 2e5, pInjPaMax 10e5 and pInjPa 6e5 the ratio is 0.5. Values outside the two
    // pressures are not clamped. pInjPaMax must be set separately, since neither Assign copies it.
    return CheckedDiv(pInjPa - pSuc, pInjPaMax - pSuc);
}

} // namespace glacimo

#pragma once
//! Operating performance of one compressor, or of several added together.

namespace glacimo {

//! Performance of a compressor at one operating point. Sixteen Doubles in a
//! fixed order; a value-initialised record is all zero.
struct TCompressorPerformance {
    //! Heat given off by the compressor shell. Units: W.
    double QComp = 0.0;
    //! Power input. Units: W.
    double WComp = 0.0;
    //! Compressor (discharge) mass flow, suction plus injection. Units: kg/s.
    double mDotComp = 0.0;
    //! Suction mass flow. Units: kg/s.
    double mDotSuc = 0.0;
    //! Injection (economiser port) mass flow. Units: kg/s.
    double mDotInj = 0.0;
    //! Liquid-injection mass flow. Units: kg/s.
    double mDotLiq = 0.0;
    //! Suction volume flow. Units: m³/s.
    double VSuc = 0.0;
    //! Injection volume flow. Units: m³/s.
    double VInj = 0.0;
    //! Displacement (swept) volume flow. Units: m³/s.
    double VDisp = 0.0;
    //! Fan power. Units: W.
    double WFan = 0.0;
    //! Current. Units: A.
    double I = 0.0;
    //! Isentropic efficiency. Units: 1.
    double EtaIs = 0.0;
    //! Volumetric efficiency. Units: 1.
    double EtaVol = 0.0;
    //! Volumetric efficiency of the injection port. Units: 1.
    double EtaVolInj = 0.0;
    //! Power factor. Units: 1.
    double CosPhi = 0.0;
    //! Shell heat as a percentage of the power input, QComp / WComp × 100. Units: %.
    double fQ = 0.0;

    //! A compressor that does nothing: every field 0 except the three
    //! efficiencies, which become 1 (neutral in a flow-weighted mean).
    void ZeroEnergy();
};

//! Two compressors working together (see the definition for the rules):
//! flows, powers, volumes and currents add; the efficiencies are weighted by
//! the operands' compressor mass flows and the power factor by their apparent
//! powers. Raises EMathError when both currents are non-zero but the summed
//! power or current is zero, where no power factor can be formed.
TCompressorPerformance operator+(const TCompressorPerformance& A, const TCompressorPerformance& B);

//! Sets `Perf` to the performance of a compressor that does nothing (ZeroEnergy).
void InitCompressorPerformance(TCompressorPerformance& Perf);
//! The time average of a compressor that runs the share Share (0 to 1) of the
//! time at Perf and stands still otherwise: flows, volumes, powers and current
//! scaled by Share; the efficiencies, the power factor and fQ those of Perf.
//! Units: Share 1.
TCompressorPerformance RunningShareOf(const TCompressorPerformance& Perf, double Share);
//! A + B.
TCompressorPerformance AddCompressorPerformance(const TCompressorPerformance& A, const TCompressorPerformance& B);

} // namespace glacimo

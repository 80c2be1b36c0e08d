#pragma once
//! One compressor of a compressor pack: a private copy of its model's rating
//! data, the pack-level settings of the compressor (capacity control, booster
//! stage, off-cycle power) and the state and results of its latest operating
//! point.
//!
//! Units: Te, Tc (°C) and temperature differences (K) of the ratings by
//! temperatures, where a transcritical compressor reads Tc as the gas-cooler
//! pressure in bar; the condensing-unit rating takes kelvin; pressures Pa;
//! results SI. Capacities are percent, or Hz for a variable-speed product.

#include "base/CompressorPerformance.h"
#include "base/CompressorTypes.h"
#include "components/compressor/CompressorPolynomial.h"
#include "components/compressor/TestCondition.h"

#include <memory>
#include <string>

namespace glacimo {

class TkemBinaryIniFile;
class TkemManufacturerList;

class TkemCompressorModel {
public:
    //! Drive loss and frequency range from the calling thread's calculation
    //! constants; everything else zero.
    TkemCompressorModel();
    ~TkemCompressorModel();
    TkemCompressorModel(const TkemCompressorModel&) = delete;
    TkemCompressorModel& operator=(const TkemCompressorModel&) = delete;

    //! Copies the polynomial and the settings (not the results).
    void Assign(const TkemCompressorModel& ACompModel);
    //! Same model name and manufacturer (case-insensitive).
    bool SameCompressor(const TkemCompressorModel& AModel) const;

    // ---- Capacity limits and displacement.
    //! Lowest capacity. Units: % (Hz for a variable-speed product's own steps).
    double MinCapacity() const;
    //! Highest capacity. Units: % (or Hz).
    double MaxCapacity() const;
    //! Displacement at the highest capacity. Units: m3/s.
    double V_disp_100() const;
    //! Displacement at the lowest capacity. Units: m3/s.
    double V_disp_min() const;
    //! The capacity can be set continuously.
    bool ContinuousOrSpeed() const;
    bool VapourInjection() const { return FCompressorPoly->VapourInjection(); }

    // ---- Ratings; each stores its operating point and its results.
    //! Rating by temperatures; Perf and PerfTest get the same record.
    void CompEfficiency(double Te, double Tc, double& DTsh, double DTsc, double Cap, double TandemCap, double Volt);
    //! The same without superheat and subcooling.
    void CompEfficiency(double Te, double Tc, double Cap, double TandemCap, double Volt);
    //! The same at the stored operating point.
    void CompEfficiency(double Cap, double TandemCap);
    //! Rating by pressures (vapour-injection cycles); PerfTest is left alone.
    void CompEfficiency(double PsucPa, double PdiscPa, double& PinjPa, double TinjK, double Cap, double TandemCap,
                        double Volt, double& DTshSuc);
    //! Rating by pressures at the stored operating point.
    void CompEfficiencyInj(double Cap, double TandemCap);
    //! Condensing-unit rating; Te, Tc, TdSat, Tamb in K.
    void CompEfficiencyCU(double Te, double Tc, double TdSat, double Tamb, double& DTsh, double DTsc, double Cap,
                          double TandemCap, double Volt);

    // ---- Recalculation from the cycle's own states (v1 m3/kg, h J/kg).
    //! Suction volume and mass flow from the rated efficiencies.
    void CalcCompCycle(double v1, double Cap);
    //! Also the power, shell heat, current and power factor.
    void CalcCompCycle(double v1, double h1, double h2Is, double Cap);
    //! Also the capacities and COPs; h1Cool is the evaporator outlet enthalpy.
    void CalcCompCycle(double v1, double h1, double h1Cool, double h2Is, double h3, double Cap);

    // ---- Capacity at a condition (returns the cooling capacity in W).
    //! With line losses DpSuc, DpDisc, DpLiq (saturation-temperature drops,
    //! K; transcritical DpDisc in bar), flow-scaled where flagged, and a
    //! liquid-suction heat exchanger of effectiveness EtaT. Te, TdSat, Tc in
    //! °C (transcritical: Tc in bar, DTsc the outlet temperature in °C).
    double CapacityAtCondition(double Cap, double TandemCap, double Te, double DTsh, double DTshNonUse, double TdSat,
                               double Tc, double DTsc, double DpSuc, double DpDisc, double DpLiq, double EtaT,
                               double Volt, double Dummy, bool CalcQDesup, bool DpSucV, bool DpDiscV, bool DpLiqV);
    //! Without line losses and heat exchanger.
    double CapacityAtCondition(double Cap, double TandemCap, double Te, double DTsh, double DTshNonUse, double TdSat,
                               double Tc, double DTsc, double Volt, double Dummy);
    //! At a condition adapted to the form of the model's rating condition.
    double CapacityAtCondition(double Cap, double TandemCap, const TTestCondition& ACondition);
    //! The same at full capacity.
    double CapacityAtCondition(const TTestCondition& ACondition);
    //! A rating at the model's own rating condition; Perf and PerfTest set.
    double CapacityAtCondition();

    // ---- Automatically dimensioned models (the polynomial stays unchanged).
    void AutoCompressorModel(const std::string& AName, TCompressorType CompType, bool SpeedComp,
                             const std::string& Refrig, bool TransCrit, double TeDim, double TcDim, double PCDim,
                             double QeDim);
    void AutoCompressorModelHP(const std::string& AName, TCompressorType CompType, bool SpeedComp,
                               const std::string& Refrig, double TeDim, double TcDim, double QcDim);

    // ---- Persistence, one section per compressor.
    //! Reads the settings and copies the catalogue's model named by "NameID"
    //! and "Manufacturer"; false (with LoadError) when the catalogue lacks it.
    bool Load(TkemBinaryIniFile& AProjFile, const TkemManufacturerList& ManList, const std::string& Section);
    void Save(TkemBinaryIniFile& AProjFile, const std::string& Section) const;

    // ---- Properties.
    TkemCompressorPolynomial& CompressorPoly() { return *FCompressorPoly; }
    const TkemCompressorPolynomial& CompressorPoly() const { return *FCompressorPoly; }
    //! Copies the given model's data into the model's own polynomial.
    void SetCompressorPoly(const TkemCompressorPolynomial& value) { FCompressorPoly->Assign(value); }
    bool BuildInCapacityControlled() const { return FBuildInCapacityControlled; }
    void SetBuildInCapacityControlled(bool value) { FBuildInCapacityControlled = value; }
    bool ExternalDrive() const { return FExternalDrive; }
    void SetExternalDrive(bool value) { FExternalDrive = value; }
    //! Frequency range of the external drive. Units: Hz.
    double ExternalDriveMaxFreq() const { return FExternalDriveMaxFreq; }
    void SetExternalDriveMaxFreq(double value) { FExternalDriveMaxFreq = value; }
    double ExternalDriveMinFreq() const { return FExternalDriveMinFreq; }
    void SetExternalDriveMinFreq(double value) { FExternalDriveMinFreq = value; }
    //! Drive loss. Units: % of the power.
    double ExternalDriveLossPercent() const { return FExternalDriveLossPercent; }
    void SetExternalDriveLossPercent(double value) { FExternalDriveLossPercent = value; }
    TEfficiencyCorrelation ExternalDriveEffCorr() const { return FExternalDriveEffCorr; }
    void SetExternalDriveEffCorr(TEfficiencyCorrelation value) { FExternalDriveEffCorr = value; }
    bool HotGasByPass() const { return FHotGasByPass; }
    void SetHotGasByPass(bool value) { FHotGasByPass = value; }
    //! Lowest capacity with hot-gas bypass. Units: %.
    double HotGasByPassMinCap() const { return FHotGasByPassMinCap; }
    void SetHotGasByPassMinCap(double value) { FHotGasByPassMinCap = value; }
    bool Booster() const { return FBooster; }
    void SetBooster(bool value) { FBooster = value; }
    //! Power drawn while off. Units: W.
    double OffCyclePower() const { return FOffCyclePower; }
    void SetOffCyclePower(double value) { FOffCyclePower = value; }

    //! Performance at the current operating point.
    const TCompressorPerformance& Perf() const { return FPerf; }
    //! Performance of the latest rating by temperatures or condensing-unit rating.
    const TCompressorPerformance& PerfTest() const { return FPerf_cat; }
    //! Compressor speed reported by the server.
    double Speed() const { return FSpeed_cur; }
    double SpeedFan() const { return FSpeedFan_cur; }
    double Pf() const { return FPf; }
    //! Injection (subcritical condensing unit: saturated discharge) pressure. Units: Pa.
    double PInj() const { return FPInj; }
    //! Discharge temperature of the capacity at a condition. Units: °C.
    double TDisc() const { return FTDisc; }
    //! Suction, discharge and liquid pressure. Units: Pa.
    double PSuc() const { return FPSuc; }
    double PDisc() const { return FPDisc; }
    double PLiq() const { return FPLiq; }
    //! Liquid temperature after the liquid-suction heat exchanger. Units: °C.
    double TLiq() const { return FTLiq; }
    double EtaTCalc() const { return FEtaTCalc; }
    //! Largest liquid-line temperature drop without flash gas. Units: K.
    double DpLiqMax() const { return FDpLiqMax; }
    const std::string& LoadError() const { return FLoadError; }
    //! Liquid or gas-cooler outlet temperature of the latest rating. Units: K.
    double Tgo() const { return FTgo; }
    bool AutoComp() const { return FAutoComp; }

private:
    //! The capacity-control settings passed to the polynomial's ratings.
    TCapacityControl Control() const;
    //! The result fields as the in-out outputs of a rating, and back.
    TCompressorRatingOutputs Outputs() const;
    void TakeOutputs(const TCompressorRatingOutputs& Out);

    //! Sets an external drive from the calculation constants and scales a
    //! design capacity to the 3000 rpm of a 50 Hz machine.
    double SpeedCompressorDesign(double Dim);

    void ResetResults();
    void MarkResultsInvalid();
    //! Builds the performance record from the result fields; into PerfTest
    //! when Catalogue, else into Perf.
    void StorePerformance(bool Catalogue);

    //! Capacity at a transcritical condition (Tc in bar, DTsc the outlet in °C).
    double CapacityAtConditionTranscritical(double Cap, double TandemCap, double Te, double DTsh, double DTshNonUse,
                                            double Tc, double DTsc, double DpSuc, double DpDisc, double EtaT,
                                            double Volt, bool DpSucV, bool DpDiscV);
    //! Suction state after the suction-line heat gain and the liquid-suction
    //! heat exchanger; sets FEtaTCalc.
    struct TSuctionSide {
        double he, hn, hs, T1, vs, s1;
    };
    TSuctionSide SuctionSide(double Te, double DTsh, double DTshNonUse, double Pe, double Ps, double T3K, double EtaT);
    //! Compression from the suction state to Pd and the flows, powers, COPs,
    //! current and power factor that follow; h3p is the liquid enthalpy at the
    //! evaporator inlet. Units: J/kg, Pa, V.
    double CompressionAndFlows(const TSuctionSide& suc, double h3p, double Pd, double Volt);

    std::unique_ptr<TkemCompressorPolynomial> FCompressorPoly;
    bool FBuildInCapacityControlled = false;
    bool FExternalDrive = false;
    double FExternalDriveMaxFreq = 0.0;
    double FExternalDriveMinFreq = 0.0;
    double FExternalDriveLossPercent = 0.0;
    TEfficiencyCorrelation FExternalDriveEffCorr = ecDefault;
    bool FHotGasByPass = false;
    double FHotGasByPassMinCap = 0.0;
    bool FBooster = false;
    double FQe = 0.0;
    double FQeStar = 0.0;
    TCompressorPerformance FPerf;
    TCompressorPerformance FPerf_cat;
    double FQComp = 0.0;
    double FQc = 0.0;
    double FfQ = 0.0;
    double FW = 0.0;
    double FCOP = 0.0;
    double FCOPStar = 0.0;
    double FmDotSuc = 0.0;
    double FVSuc = 0.0;
    double FVInj = 0.0;
    double FVDisp = 0.0;
    double FmDotInj = 0.0;
    double FmDotLiq = 0.0;
    double FI_cur = 0.0;
    double FSpeed_cur = 0.0;
    double FWFan_cur = 0.0;
    double FSpeedFan_cur = 0.0;
    double FCosPhi = 0.0;
    double FEtaIs = 0.0;
    double FEtaVol = 0.0;
    double FEtaVolInj = 0.0;
    double FPf = 0.0;
    double FPInj = 0.0;
    double FTDisc = 0.0;
    double FQDesup = 0.0;
    double FPSuc = 0.0;
    double FPDisc = 0.0;
    double FPLiq = 0.0;
    double FTLiq = 0.0;
    double FEtaTCalc = 0.0;
    TWarnings FWarnings;
    double FDpLiqMax = 0.0;
    std::string FLoadError;
    double FOffCyclePower = 0.0;
    double FTe = 0.0;
    double FTc = 0.0;
    double FDTsh = 0.0;
    double FDTsc = 0.0;
    double FVolt = 0.0;
    double FPsucPa = 0.0;
    double FPdiscPa = 0.0;
    double FPinjPa = 0.0;
    double FTinjK = 0.0;
    double FTgo = 0.0;
    bool FAutoComp = false;
};

} // namespace glacimo

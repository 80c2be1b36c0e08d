#pragma once
//! One compressor pack of a refrigeration system: its refrigerant, its main
//! compressors and its parallel compressors (those serving the intermediate
//! or air-conditioning level, names ending in _it), the design condition of
//! each group, its condenser or gas cooler, the settings with which it
//! dimensions automatic compressors, and its rating at a standard point.
//!
//! Design conditions and Te/Tc arguments are in °C (a transcritical Tc is the
//! gas-cooler pressure in bar); refrigerant properties are taken in K and Pa;
//! capacities and powers in W.

#include "base/CompressorTypes.h"
#include "base/ValueWithUnit.h"
#include "components/compressor/CompressorModel.h"
#include "components/compressor/TestCondition.h"
#include "components/condenser/Condenser.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <memory>
#include <string>
#include <vector>

namespace glacimo {

class TkemBinaryIniFile;
class TkemManufacturerList;

class TkemCompressorPackModel {
public:
    //! An empty pack: the thread's pack refrigerant, default design
    //! conditions, an air-cooled condenser.
    TkemCompressorPackModel();
    ~TkemCompressorPackModel();
    TkemCompressorPackModel(const TkemCompressorPackModel&) = delete;
    TkemCompressorPackModel& operator=(const TkemCompressorPackModel&) = delete;

    //! Copies compressors, design conditions, refrigerant, names, hot-gas
    //! bypass, condenser, automatic settings and parallel limits; not the
    //! booster flag, envelope test, dimensioning values or results.
    void Assign(const TkemCompressorPackModel& APackModel);
    //! Empties both lists, the load errors and the results.
    void Clear();
    void ClearMain();
    void ClearParallel();
    //! Zeroes the standard-point results and the condenser's results.
    void ClearResults();

    // ---- Compressor lists.
    //! Appends a main compressor (the pack takes it); the refrigerant follows
    //! the first compressor.
    void AddCompressor(std::unique_ptr<TkemCompressorModel> AComp);
    void AddParallelCompressor(std::unique_ptr<TkemCompressorModel> AComp);
    //! Removes main compressor Index; raises ESolverError outside the list.
    void DeleteCompressor(int Index);
    void DeleteParallelCompressor(int Index);
    //! Main compressor Index (from 0); raises ESolverError outside the list.
    TkemCompressorModel& GetCompressor(int Index) const;
    //! Parallel compressor Index; raises ESolverError outside the list.
    TkemCompressorModel& GetCompressor_it(int Index) const;
    int NCompModels() const { return static_cast<int>(FCompressors.size()); }
    int NCompModels_it() const { return static_cast<int>(FCompressors_it.size()); }
    //! Physical main compressors, a tandem counting two.
    int NCompressors() const;
    int NCompressors_it() const;
    //! Capacity steps of the main group.
    int NumSteps() const;
    bool GetOutsideEnvelope(int Index) const;
    TOutsideEnvelopeTeTc GetOutsideEnvelopeTeTc(int Index) const;

    // ---- Properties derived from the main compressors.
    bool Transcritical() const;
    bool VapourInjection() const;
    bool CondensingUnit() const;
    //! The first compressor's rating condition, DefaultTestCondition when empty.
    TTestCondition TestCondition() const;
    //! Makes the refrigerant follow the first main compressor.
    void UpdateRefrigerant();
    //! Switches the envelope test of every compressor of the pack.
    void SetCheckEnvelope(bool value);

    // ---- Capacity control.
    //! True with hot-gas bypass (ContComp null, Idx −1), or when a compressor
    //! of the group (parallel when IT) can run continuously: the first such
    //! in ContComp and its index in Idx.
    bool HasContinuous(TkemCompressorModel*& ContComp, int& Idx, bool IT) const;
    bool HasContinuous(bool IT) const;
    //! All main compressors are the same model (an empty pack: true; a tandem
    //! first compressor: false).
    bool SameCompressors() const;
    //! Moves the first continuously controlled compressor of each group to
    //! the front, the others keeping their order.
    void PutDriveInFront();

    // ---- Standard components.
    //! Rates the pack at its design condition and sizes the condenser for
    //! the condenser capacity plus QcAdd (W).
    void StandardCondenser(double QcAdd);
    //! The same at the standard point of the low (LowTemp) or medium level.
    void StandardCondenser(bool LowTemp, double QcAdd);
    //! The same at Te, Tc (°C; transcritical Tc in bar).
    void StandardCondenser(double Te, double Tc, double QcAdd);
    void StandardEvaporator();
    void StandardEvaporator(bool LowTemp);
    void StandardEvaporator(double Te, double Tc);

    // ---- Settings.
    //! Library defaults of automatic dimensioning, then one automatic compressor.
    void DefaultDLLProperties(bool IsHeatPump, TkemManufacturerList& ManList);
    //! Replaces the main group by NComp automatic compressors.
    void AutoDimensionPack(int NComp, TkemManufacturerList& ManList);
    void Load(TkemManufacturerList& ManList, TkemBinaryIniFile& AProjFile, const std::string& Section);
    //! Writes the pack; a first compressor that runs continuously sets
    //! AutoSpeedComp on the way.
    void Save(TkemBinaryIniFile& AProjFile, const std::string& Section);
    //! One "label value" line per field.
    void WriteToDebug(std::vector<std::string>& AList) const;

    // ---- Properties.
    TRefrigerantWrapper& Refrig() { return *FRefrig; }
    const TRefrigerantWrapper& Refrig() const { return *FRefrig; }
    std::string RNumber() const { return FRefrig->RNumber(); }
    void SetRNumber(const std::string& value) { FRefrig->SetRNumber(value); }
    bool Booster() const { return FBooster; }
    void SetBooster(bool value) { FBooster = value; }
    bool CheckEnvelope() const { return FCheckEnvelope; }
    TTestCondition& DesignCondition() { return FDesignCondition; }
    const TTestCondition& DesignCondition() const { return FDesignCondition; }
    TTestCondition& DesignCondition_it() { return FDesignCondition_it; }
    const TTestCondition& DesignCondition_it() const { return FDesignCondition_it; }
    const std::string& PackName() const { return FPackName; }
    void SetPackName(const std::string& value) { FPackName = value; }
    int PackID() const { return FPackID; }
    void SetPackID(int value) { FPackID = value; }
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }
    //! Dimensioning values held for the calculations. Units: W.
    double DimensioningQe() const { return FDimensioningQe; }
    void SetDimensioningQe(double value) { FDimensioningQe = value; }
    double DimensioningQc() const { return FDimensioningQc; }
    void SetDimensioningQc(double value) { FDimensioningQc = value; }
    double DimensioningW() const { return FDimensioningW; }
    void SetDimensioningW(double value) { FDimensioningW = value; }
    double DimensioningQe_it() const { return FDimensioningQe_it; }
    void SetDimensioningQe_it(double value) { FDimensioningQe_it = value; }
    double DimensioningQc_it() const { return FDimensioningQc_it; }
    void SetDimensioningQc_it(double value) { FDimensioningQc_it = value; }
    double DimensioningW_it() const { return FDimensioningW_it; }
    void SetDimensioningW_it(double value) { FDimensioningW_it = value; }
    bool IgnoreTranscritical() const { return FIgnoreTranscritical; }
    void SetIgnoreTranscritical(bool value) { FIgnoreTranscritical = value; }
    bool HotgasByPass() const { return FHotgasByPass; }
    void SetHotgasByPass(bool value) { FHotgasByPass = value; }
    //! Lowest capacity with hot-gas bypass. Units: %.
    double HotgasByPassMinCap() const { return FHotgasByPassMinCap; }
    void SetHotgasByPassMinCap(double value) { FHotgasByPassMinCap = value; }
    //! Automatic dimensioning: total cooling capacity. Units: W.
    TkemCoolingCapacity& AutoQeDim() { return FAutoQeDim; }
    //! Share of it that the pack covers. Units: %.
    TkemNoUnit& AutoQePct() { return FAutoQePct; }
    //! Dimensioning evaporating temperature. Units: K.
    TkemTemperature& AutoTeDim() { return FAutoTeDim; }
    //! Dimensioning gas-cooler pressure. Units: Pa.
    TkemPressure& AutoPcDim() { return FAutoPcDim; }
    //! Dimensioning condensing temperature. Units: K.
    TkemTemperature& AutoTcDim() { return FAutoTcDim; }
    //! Dimensioning ambient temperature of the condenser. Units: K.
    TkemTemperature& AutoTAmbCondDim() { return FAutoTAmbCondDim; }
    TCompressorType AutoCompType() const { return FAutoCompType; }
    void SetAutoCompType(TCompressorType value) { FAutoCompType = value; }
    bool AutoSpeedComp() const { return FAutoSpeedComp; }
    void SetAutoSpeedComp(bool value) { FAutoSpeedComp = value; }
    const std::string& AutoRefrig() const { return FAutoRefrig; }
    void SetAutoRefrig(const std::string& value) { FAutoRefrig = value; }
    bool AutoTransCritical() const { return FAutoTransCritical; }
    void SetAutoTransCritical(bool value) { FAutoTransCritical = value; }
    //! Heat-pump dimensioning evaporating temperature. Units: K.
    TkemTemperature& AutoTeDimHP() { return FAutoTeDimHP; }
    //! Heat-pump share. Units: %.
    TkemNoUnit& AutoQcPctHP() { return FAutoQcPctHP; }
    TCompressorType AutoCompTypeHP() const { return FAutoCompTypeHP; }
    void SetAutoCompTypeHP(TCompressorType value) { FAutoCompTypeHP = value; }
    bool AutoSpeedCompHP() const { return FAutoSpeedCompHP; }
    void SetAutoSpeedCompHP(bool value) { FAutoSpeedCompHP = value; }
    const std::string& AutoRefrigHP() const { return FAutoRefrigHP; }
    void SetAutoRefrigHP(const std::string& value) { FAutoRefrigHP = value; }
    //! Heat-pump heating capacity. Units: W.
    TkemHeatingCapacity& AutoQcDimHP() { return FAutoQcDimHP; }
    //! Heat-pump dimensioning condensing temperature. Units: K.
    TkemTemperature& AutoTcDimHP() { return FAutoTcDimHP; }
    //! Heat-pump dimensioning source temperature. Units: K.
    TkemTemperature& AutoTAmbEvapDimHP() { return FAutoTAmbEvapDimHP; }
    bool AutoHP() const { return FAutoHP; }
    void SetAutoHP(bool value) { FAutoHP = value; }
    //! Lowest capacity of the parallel group. Units: %.
    double MinParallelCap() const { return FMinParallelCap; }
    void SetMinParallelCap(double value) { FMinParallelCap = value; }
    //! Least share of the flash gas that passes the bypass valve while the
    //! parallel compressors run. Units: 1 (0 to 1).
    double MinFlashBypassCap() const { return FMinFlashBypassCap; }
    void SetMinFlashBypassCap(double value) { FMinFlashBypassCap = value; }
    //! Evaporator capacity of the standard point. Units: W.
    double Qe() const { return FQe; }
    //! Condenser capacity of the standard point. Units: W.
    double Qc() const { return FQc; }
    //! One line per compressor that failed to load.
    const std::vector<std::string>& LoadErrors() const { return FLoadErrors; }
    TkemCondenser& Condenser() { return *FCondenser; }
    const TkemCondenser& Condenser() const { return *FCondenser; }

private:
    using TCompressorList = std::vector<std::unique_ptr<TkemCompressorModel>>;

    //! Raises ESolverError naming `Operation` for an index outside `List`.
    static void CheckIndex(const TCompressorList& List, int Index, const char* Operation);
    static int CountCompressors(const TCompressorList& List);
    static void MoveDriveToFront(TCompressorList& List, int Idx);

    void CalcStandardPoint(double Te, double Tc, double QcAdd);
    void CalcStandardPointTrans(double Te, double Tc);
    void StandardTeTc(bool LowTemp, double& Te, double& Tc) const;
    //! Rates every main compressor at full capacity at (Te, Tc) with the
    //! superheat DTsh and subcooling DTsc, adding up their displacement.
    void RateMainAtFullLoad(double Te, double Tc, double& DTsh, double DTsc);
    //! Standard-point cycle from the suction state (v1 m³/kg, h1 J/kg), the
    //! isentropic discharge enthalpy h2s, the evaporator inlet and outlet
    //! enthalpies h3, hE (J/kg) and the discharge pressure PdiscPa.
    void StandardPointCycle(double v1, double h1, double h2s, double h3, double hE, double PdiscPa);
    void LoadCondition(TkemBinaryIniFile& AIni, const std::string& Section, const std::string& Suffix,
                       TTestCondition& ACondition);
    void SaveCondition(TkemBinaryIniFile& AIni, const std::string& Section, const std::string& Suffix,
                       const TTestCondition& ACondition) const;
    void LoadAutoPack(TkemBinaryIniFile& AIni, const std::string& Section);
    void SaveAutoPack(TkemBinaryIniFile& AIni, const std::string& Section) const;

    std::unique_ptr<TRefrigerantWrapper> FRefrig;
    TCompressorList FCompressors;
    bool FBooster = false;
    bool FCheckEnvelope = false;
    TTestCondition FDesignCondition;
    std::string FPackName;
    int FPackID = 0;
    bool FModified = false;
    double FDimensioningQe = 0.0;
    double FDimensioningQc = 0.0;
    double FDimensioningW = 0.0;
    bool FIgnoreTranscritical = false;
    bool FHotgasByPass = false;
    double FHotgasByPassMinCap = 0.0;
    TkemCoolingCapacity FAutoQeDim;
    TkemNoUnit FAutoQePct;
    TkemTemperature FAutoTeDim;
    TkemPressure FAutoPcDim;
    TkemTemperature FAutoTcDim;
    TkemTemperature FAutoTAmbCondDim;
    TCompressorType FAutoCompType = ctReciprocating;
    bool FAutoSpeedComp = false;
    std::string FAutoRefrig;
    bool FAutoTransCritical = false;
    TkemTemperature FAutoTeDimHP;
    TkemNoUnit FAutoQcPctHP;
    TCompressorType FAutoCompTypeHP = ctReciprocating;
    bool FAutoSpeedCompHP = false;
    std::string FAutoRefrigHP;
    TkemHeatingCapacity FAutoQcDimHP;
    TkemTemperature FAutoTcDimHP;
    TkemTemperature FAutoTAmbEvapDimHP;
    bool FAutoHP = false;
    double FTLiq = 0.0;
    double FPackCompCap_it = 0.0;
    TCompressorList FCompressors_it;
    TTestCondition FDesignCondition_it;
    double FDimensioningW_it = 0.0;
    double FDimensioningQc_it = 0.0;
    double FDimensioningQe_it = 0.0;
    double FMinParallelCap = 100.0;
    double FMinFlashBypassCap = 0.0;
    double FEtaIs = 0.0;
    double FEtaVol = 0.0;
    double FVDisp = 0.0;
    double FVSuc = 0.0;
    double Ff_Q = 0.0;
    double FmDotComp = 0.0;
    double FmDotEvap = 0.0;
    double FmDotBP = 0.0;
    double FmDotCond = 0.0;
    double FPSuc = 0.0;
    double FPDisc = 0.0;
    double FPLiq = 0.0;
    double FWComp = 0.0;
    double FQe = 0.0;
    double FQc = 0.0;
    double FQcCheck = 0.0;
    double FQeStar = 0.0;
    double FQComp = 0.0;
    double FQDesup = 0.0;
    double FQHeatRecovery = 0.0;
    double FTDisc = 0.0;
    double FCOP = 0.0;
    double FCOSP = 0.0;
    double FCOPStar = 0.0;
    double FTcCalc = 0.0;
    double FTAmbCalc = 0.0;
    double FTdSatCalc = 0.0;
    double FTeCalc = 0.0;
    double FTsucCalc = 0.0;
    double FEtaTCalc = 0.0;
    TkemCapCombination FCap;
    double FICur = 0.0;
    double FDpLiqMax = 0.0;
    double FPackCompCap = 0.0;
    std::vector<std::string> FLoadErrors;
    std::unique_ptr<TkemCondenser> FCondenser;
    TkemCapCombination FCap_it;
    double Fx_10 = 0.0;
};

} // namespace glacimo

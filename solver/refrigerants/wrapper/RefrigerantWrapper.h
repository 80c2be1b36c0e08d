#pragma once
//! The one door through which the solver reaches refrigerant properties.
//!
//! A wrapper holds at most one refrigerant model, selected by refrigerant
//! number (or alias), formula, chemical name, full name or index. It converts
//! every input from the caller's units to SI and every output back, and turns
//! every failure (no refrigerant selected, an iteration that did not converge,
//! an arithmetic error, an operation the refrigerant does not provide) into
//! NotDefValue (-1.1e38) or NotDefStr ("N/A"). A NotDefValue from the model is
//! passed on as NotDefValue whatever the units.
//!
//! Two numbering modes: built-in (the 63 refrigerants of the class table; the
//! default and the only mode the solver uses) and the external property
//! library mode (its 65 named fluids).
//!
//! Guesses (TGuess, VGuess, PGuess, HGuess, SGuess) are passed to the model
//! unconverted, so they are SI whatever the units; a guess <= 0 means none.
//! Derivatives are converted with the unit of their numerator only.
//!
//! A wrapper belongs to one thread at a time; wrappers share only the
//! immutable name tables.

#include "refrigerants/model/RefrigCommonTypes.h"
#include "refrigerants/model/Refrigerant.h"
#include "refrigerants/wrapper/RefrigerantNameTables.h"
#include "refrigerants/wrapper/UnitConversions.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace glacimo {

class TRefrigerantWrapper {
public:
    //! Notification with the wrapper as sender.
    using TNotifyEvent = std::function<void(TRefrigerantWrapper& sender)>;
    //! A caller's list of names.
    using TStringList = std::vector<std::string>;

    //! Built-in mode, SI units, no refrigerant, Error() true.
    TRefrigerantWrapper();
    //! Mode, folder and mixture file as given (no folder checks), then
    //! SetRNumber(ARNumber). In the external-library mode selecting raises the
    //! binding's error (e.g. "Error loading Refprop DLL!").
    TRefrigerantWrapper(const std::string& ARNumber, bool IsRefProp, const std::string& FDir, const std::string& MFile);
    ~TRefrigerantWrapper();

    TRefrigerantWrapper(const TRefrigerantWrapper&) = delete;
    TRefrigerantWrapper& operator=(const TRefrigerantWrapper&) = delete;

    //! Copies folder, mixture file, mode and units of `ARef`, then its
    //! selection and reference state (or sets Error() when it has none).
    void Assign(const TRefrigerantWrapper& ARef);

    // ---- Selection.

    //! Index of the selected refrigerant; NotDefInt when none.
    int InternalNumber() const;
    //! Selects by index; 0, above NumRefrig or the current index set Error().
    void SetInternalNumber(int value);
    //! Refrigerant number of the selected model; NotDefStr when none.
    std::string RNumber() const;
    //! Selects by refrigerant number or alias (case-insensitive). A number not
    //! found keeps the selection and sets Error(), RNumError() and TriedRNum().
    void SetRNumber(const std::string& value);
    std::string Formula() const;
    //! Selects by formula (case-insensitive, as cut to 40 characters).
    void SetFormula(const std::string& value);
    std::string ChemicalName() const;
    //! Selects by chemical name (case-insensitive, as cut to 40 characters).
    void SetChemicalName(const std::string& value);
    std::string FullName() const;
    //! Selects by "number, formula, chemical name" (case-insensitive).
    void SetFullName(const std::string& value);
    //! True when the current number (or NotDefStr) equals ARNumber exactly, or
    //! ARNumber is one of the selected model's aliases (case-sensitive).
    bool IsSelectedRNumber(const std::string& ARNumber) const;

    //! True after construction and after a failed selection request.
    bool Error() const { return FError; }
    //! A refrigerant number given to SetRNumber was not found (never cleared).
    bool RNumError() const { return FRNumError; }
    //! That refrigerant number.
    const std::string& TriedRNum() const { return FTriedRNum; }
    //! Switching to the external-library mode failed (never cleared).
    bool LoadedError() const { return FLoadedError; }
    //! Number of entries: 63 built-in, 65 in the external-library mode.
    int NumRefrig() const { return FTables->NumRefrig; }
    //! The refrigerant numbers of entries 1..NumRefrig().
    std::vector<std::string> RefrigerantNumbers() const;

    // ---- Mode.

    bool RefProp() const { return FRefProp; }
    //! Switches the numbering mode. To the external-library mode only when
    //! FluidsDir (normalised to end in one separator) and FluidsDir + MixFile
    //! exist; otherwise LoadedError() is set and the mode stays.
    void SetRefProp(bool value);
    const std::string& FluidsDir() const { return FFluidsDir; }
    void SetFluidsDir(const std::string& value) { FFluidsDir = value; }
    const std::string& MixFile() const { return FMixFile; }
    void SetMixFile(const std::string& value) { FMixFile = value; }

    void SetOnRefPropChange(TNotifyEvent handler) { FOnRefPropChange = std::move(handler); }
    void SetOnRNumberChange(TNotifyEvent handler) { FOnRNumberChange = std::move(handler); }

    // ---- Name lists. They add to the caller's list and never clear it.

    //! Adds the refrigerant numbers; the list's count afterwards.
    int GetRNumbers(TStringList& StrList) const;
    //! Adds the formulas; -1.
    int GetFormulas(TStringList& StrList) const;
    //! Adds the chemical names; -1.
    int GetChemicalNames(TStringList& StrList) const;
    //! Adds the full names; -1.
    int GetFullNames(TStringList& StrList) const;
    //! Adds the full names sorted case-insensitively; the length of their
    //! comma text.
    int GetFullNamesSorted(TStringList& StrList) const;

    //! The comma text of the same lists written into a caller's buffer of
    //! `capacity` bytes: at most capacity - 1 characters and a NUL, never
    //! more; nothing when `buffer` is null or `capacity` is 0. Returns the
    //! full length of the comma text (a caller may ask with no buffer first
    //! and then provide length + 1 bytes).
    int GetRNumbers(char* buffer, std::size_t capacity) const;
    int GetFormulas(char* buffer, std::size_t capacity) const;
    int GetChemicalNames(char* buffer, std::size_t capacity) const;
    int GetFullNames(char* buffer, std::size_t capacity) const;
    int GetFullNamesSorted(char* buffer, std::size_t capacity) const;

    //! Entries whose category contains all of SearchCat or only categories of
    //! SearchCat (BAnd), or shares one with it (not BAnd).
    void GetRNumbersByCategory(TStringList& StrList, TCategorySet SearchCat, bool BAnd) const;
    void GetFormulasByCategory(TStringList& StrList, TCategorySet SearchCat, bool BAnd) const;
    void GetChemicalNamesByCategory(TStringList& StrList, TCategorySet SearchCat, bool BAnd) const;
    void GetFullNamesByCategory(TStringList& StrList, TCategorySet SearchCat, bool BAnd) const;

    //! The table numbers of the names found by refrigerant number or alias,
    //! without duplicates, ordered by the first number in each text, then by
    //! character codes.
    TStringList FilterRNumbers(const TStringList& RNumberList) const;

    // ---- Units.

    TTemperatureUnit TemperatureUnit() const { return FTemperatureUnit; }
    void SetTemperatureUnit(TTemperatureUnit value);
    TPressureUnit PressureUnit() const { return FPressureUnit; }
    void SetPressureUnit(TPressureUnit value);
    TVolumeUnit VolumeUnit() const { return FVolumeUnit; }
    void SetVolumeUnit(TVolumeUnit value);
    TEnthalpyUnit EnthalpyUnit() const { return FEnthalpyUnit; }
    void SetEnthalpyUnit(TEnthalpyUnit value);
    TEntropyUnit EntropyUnit() const { return FEntropyUnit; }
    void SetEntropyUnit(TEntropyUnit value);
    TSpecificHeatUnit SpecificHeatUnit() const { return FSpecificHeatUnit; }
    void SetSpecificHeatUnit(TSpecificHeatUnit value);
    TViscosityUnit ViscosityUnit() const { return FViscosityUnit; }
    void SetViscosityUnit(TViscosityUnit value);
    TConductivityUnit ConductivityUnit() const { return FConductivityUnit; }
    void SetConductivityUnit(TConductivityUnit value);
    TVelocityUnit VelocityUnit() const { return FVelocityUnit; }
    void SetVelocityUnit(TVelocityUnit value);

    //! Saves the nine units and switches all to SI (a second call keeps the
    //! first saved units).
    void SetSI();
    //! Restores the units saved by SetSI.
    void RestoreUnitSystem();

    TConversionFunc TToSI() const { return FTToSI; }
    TConversionFunc TFromSI() const { return FTFromSI; }
    TConversionFunc PToSI() const { return FPToSI; }
    TConversionFunc PFromSI() const { return FPFromSI; }
    TConversionFunc VToSI() const { return FVToSI; }
    TConversionFunc VFromSI() const { return FVFromSI; }
    TConversionFunc HToSI() const { return FHToSI; }
    TConversionFunc HFromSI() const { return FHFromSI; }
    TConversionFunc SToSI() const { return FSToSI; }
    TConversionFunc SFromSI() const { return FSFromSI; }
    TConversionFunc CToSI() const { return FCToSI; }
    TConversionFunc CFromSI() const { return FCFromSI; }
    TConversionFunc MuToSI() const { return FMuToSI; }
    TConversionFunc MuFromSI() const { return FMuFromSI; }
    TConversionFunc CondToSI() const { return FCondToSI; }
    TConversionFunc CondFromSI() const { return FCondFromSI; }
    TConversionFunc VelToSI() const { return FVelToSI; }
    TConversionFunc VelFromSI() const { return FVelFromSI; }

    // ---- Data of the selected model (nothing selected: NotDefValue,
    // NotDefStr, an empty set, false, NotDefInt; setters ignored).

    //! Critical temperature. Units: temperature unit.
    double TCK() const;
    //! Lowest valid temperature. Units: temperature unit.
    double TMin() const;
    //! Highest valid temperature. Units: temperature unit.
    double TMax() const;
    //! Critical pressure. Units: pressure unit.
    double PCK() const;
    //! Dew pressure at the lowest valid temperature; NotDefValue when the
    //! model cannot compute it. Units: pressure unit.
    double PMin() const;
    //! Highest valid pressure. Units: pressure unit.
    double PMax() const;
    //! Critical specific volume. Units: volume unit.
    double VCK() const;
    //! Molar mass. Units: kg/kmol (never converted).
    double RMOL() const;
    std::string RefTer() const;
    std::string RefFys() const;
    //! Diagram start values; the records as passed in when nothing is selected.
    void InitDiagramVals(TInitDiagramVals& values) const;
    void InitDiagramValsTs(TInitDiagramValsTs& values) const;
    void InitDiagramValsHs(TInitDiagramValsHs& values) const;
    TCategorySet Category() const;
    bool SupportLiq() const;
    int NumComponents() const;
    //! Leaves `values` unchanged when nothing is selected.
    void ConcentrationsWeight(TConcentrationVector& values) const;
    void VapourComposition(TConcentrationVector& values) const;
    void SetVapourComposition(const TConcentrationVector& values);
    void LiquidComposition(TConcentrationVector& values) const;
    void SetLiquidComposition(const TConcentrationVector& values);
    void Concentrations(TConcentrationVector& values) const;
    void SetConcentrations(const TConcentrationVector& values);
    //! True when nothing is selected.
    bool CheckVals() const;
    void SetCheckVals(bool value);
    //! Enthalpy constant. Units: enthalpy unit.
    double HRef() const;
    void SetHRef(double value);
    //! Entropy constant. Units: entropy unit.
    double SRef() const;
    void SetSRef(double value);
    //! Reference temperature of the ideal-gas integrals. Units: temperature unit.
    double TRef() const;
    void SetTRef(double value);
    //! Reference state with H, S, T, P in the current units; the record as
    //! passed in when nothing is selected.
    void HSReferenceInfo(THSReferenceInfo& info) const;
    void SetHSReferenceInfo(const THSReferenceInfo& info);

    // ---- Property operations: inputs in the current units, results in the
    // current units, NotDefValue on any failure.

    double PDewT(double T) const;
    double PBubT(double T) const;
    double DPDewDT(double T) const;
    double PTV(double T, double V, std::uint8_t xLiqGas) const;
    double HTV(double T, double V, std::uint8_t xLiqGas) const;
    double STV(double T, double V, std::uint8_t xLiqGas) const;
    double c0IntT_T(double T, std::uint8_t xLiqGas) const;
    double c0IntDivT_T(double T, std::uint8_t xLiqGas) const;
    double Energy_Antiderivative(double T, double V, std::uint8_t xLiqGas) const;
    double Entropy_Antiderivative(double T, double V, std::uint8_t xLiqGas) const;
    double MuGasT(double T) const;
    double CondGasT(double T) const;
    double MuGasTP(double T, double P) const;
    double CondGasTP(double T, double P) const;
    double VBubT(double T, double DumGuess) const;
    double MuBubT(double T, double DumGuess) const;
    double CondBubT(double T, double DumGuess) const;
    double CpDewT(double T, double DumGuess) const;
    double MuDewT(double T, double DumGuess) const;
    double CondDewT(double T, double DumGuess) const;
    double HCK() const;
    double SCK() const;
    double RT(double T) const;
    double TDewP(double P, double TGuess) const;
    double TBubP(double P, double TGuess) const;
    double VDewT(double T, double VGuess) const;
    double HDewT(double T, double VGuess) const;
    double SDewT(double T, double VGuess) const;
    double VDewP(double P, double TGuess, double VGuess) const;
    double HDewP(double P, double TGuess, double VGuess) const;
    double SDewP(double P, double TGuess, double VGuess) const;
    double HBubT(double T, double VGuess) const;
    double SBubT(double T, double VGuess) const;
    double CpBubT(double T, double VGuess) const;
    double HBubP(double P, double TGuess, double VGuess) const;
    double SBubP(double P, double TGuess, double VGuess) const;
    double VBubP(double P, double TGuess) const;
    double TBubV(double V, double TGuess) const;
    double TDewV(double V, double TGuess) const;
    double TBubH(double H, double TGuess) const;
    double TBubS(double S, double TGuess) const;
    double VTP(double T, double P, std::uint8_t xLiqGas, double VGuess) const;
    double VLiqTP(double T, double P, double VGuess) const;
    double HTP(double T, double P, std::uint8_t xLiqGas, double VGuess) const;
    double STP(double T, double P, std::uint8_t xLiqGas, double VGuess) const;
    double CpGasTP(double T, double P, double VGuess) const;
    double CvGasTV(double T, double V) const;
    double SoundVelocityTVP(double T, double V, double P) const;
    double IsentExpTV(double T, double V) const;
    double DSDT(double T, double V) const;
    double DSDV(double T, double V) const;
    double DPDT(double T, double V) const;
    double DPDV(double T, double V) const;
    double DHDT(double T, double V) const;
    double DHDV(double T, double V) const;
    double TVP(double V, double P, std::uint8_t xLiqGas, double TGuess) const;
    double TSV(double S, double V, std::uint8_t xLiqGas, double TGuess) const;
    double THV(double H, double V, std::uint8_t xLiqGas, double TGuess) const;
    double PHT(double H, double T, std::uint8_t xLiqGas, double PGuess) const;
    double VTS(double T, double S, std::uint8_t xLiqGas, double VGuess) const;
    void TVSP(double S, double P, double& T, double& V, std::uint8_t xLiqGas, double TGuess, double VGuess) const;
    void TVLiqSP(double S, double P, double& T, double& V, double TGuess, double VGuess) const;
    void TVHP(double H, double P, double& T, double& V, std::uint8_t xLiqGas, double TGuess, double VGuess) const;
    void TVHS(double H, double S, double& T, double& V, std::uint8_t xLiqGas, double TGuess, double VGuess) const;
    void TPVDewS(double S, double& T, double& P, double& V, double TGuess) const;
    //! Two-phase temperature and quality (X unconverted).
    void TXPH(double P, double H, double& T, double& X, double TGuess) const;
    void TXPS(double P, double S, double& T, double& X, double TGuess) const;
    void PXTH(double T, double H, double& P, double& X) const;
    double XTP(double T, double P) const;
    double HPX(double P, double X, double HGuess) const;
    double SPX(double P, double X, double SGuess) const;
    double VPX(double P, double X, double VGuess) const;
    //! Gas-cooler functions of R744, always SI (K, Pa, K per J/kg);
    //! NotDefValue for every other refrigerant.
    double GetGasCoolerPinch_DTDH_P(double DTDHSink, double Pgc) const;
    double GetGasCoolerPseudoTc(double Pgc) const;
    double GetGasCoolerPseudoPc(double TcPseudo) const;

private:
    //! Units SI, tables of the current mode, nothing selected.
    void CommonCreate();
    //! Index of the first entry matching `name` by kind (1 number or alias,
    //! 2 formula, 3 chemical name, 4 full name); 0 when none.
    int FindRefrigerant(const std::string& name, int kind) const;
    //! Selection by a name of `kind`; the number setter also records misses.
    void SelectByName(const std::string& name, int kind);
    //! Replaces the model by a new one of entry `index`.
    void SelectRefrigerant(int index);
    //! Entries taken by the category filter.
    std::vector<int> ListByCategory(TCategorySet SearchCat, bool BAnd) const;
    //! Text of entry `index` by kind (1 number, 2 formula, 3 chemical name,
    //! 4 full name).
    std::string EntryText(int index, int kind) const;
    //! Texts of all entries by kind.
    TStringList EntryTexts(int kind) const;
    //! Adds the texts of kind `kind` of the entries taken by the category filter.
    void AddByCategory(TStringList& StrList, TCategorySet SearchCat, bool BAnd, int kind) const;
    TStringList FullNamesSorted() const;

    //! The result of `op` converted by `fromSI`: NotDefValue when nothing is
    //! selected, when the model raises or returns a NotDefValue or a
    //! non-finite value.
    template <class TOp>
    double Evaluate(TConversionFunc fromSI, TOp op) const;
    //! Runs `op` filling two in-out outputs; both NotDefValue on failure.
    template <class TOp>
    void EvaluatePair(double& first, TConversionFunc firstFromSI, double& second, TConversionFunc secondFromSI,
                      TOp op) const;

    bool FError = true;
    //! The name tables of the current mode (process-wide, immutable).
    const TRefrigerantNameTables* FTables = nullptr;
    bool FRefProp = false;
    std::string FFluidsDir;
    std::string FMixFile;
    TNotifyEvent FOnRefPropChange;

    TTemperatureUnit FTemperatureUnit = TTemperatureUnit::tuK;
    TPressureUnit FPressureUnit = TPressureUnit::puPa;
    TVolumeUnit FVolumeUnit = TVolumeUnit::vuMKg;
    TEnthalpyUnit FEnthalpyUnit = TEnthalpyUnit::euJKg;
    TEntropyUnit FEntropyUnit = TEntropyUnit::euJKgK;
    TSpecificHeatUnit FSpecificHeatUnit = TSpecificHeatUnit::suJKgK;
    TViscosityUnit FViscosityUnit = TViscosityUnit::vuPaS;
    TConductivityUnit FConductivityUnit = TConductivityUnit::cuWmK;
    TVelocityUnit FVelocityUnit = TVelocityUnit::vuMS;

    TTemperatureUnit TOld = TTemperatureUnit::tuK;
    TPressureUnit POld = TPressureUnit::puPa;
    TVolumeUnit VOld = TVolumeUnit::vuMKg;
    TEnthalpyUnit HOld = TEnthalpyUnit::euJKg;
    TEntropyUnit SOld = TEntropyUnit::euJKgK;
    TSpecificHeatUnit COld = TSpecificHeatUnit::suJKgK;
    TViscosityUnit VisOld = TViscosityUnit::vuPaS;
    TConductivityUnit CondOld = TConductivityUnit::cuWmK;
    TVelocityUnit VelOld = TVelocityUnit::vuMS;

    TConversionFunc FTToSI = &IdentityConversion;
    TConversionFunc FTFromSI = &IdentityConversion;
    TConversionFunc FPToSI = &IdentityConversion;
    TConversionFunc FPFromSI = &IdentityConversion;
    TConversionFunc FVToSI = &IdentityConversion;
    TConversionFunc FVFromSI = &IdentityConversion;
    TConversionFunc FHToSI = &IdentityConversion;
    TConversionFunc FHFromSI = &IdentityConversion;
    TConversionFunc FSToSI = &IdentityConversion;
    TConversionFunc FSFromSI = &IdentityConversion;
    TConversionFunc FCToSI = &IdentityConversion;
    TConversionFunc FCFromSI = &IdentityConversion;
    TConversionFunc FMuToSI = &IdentityConversion;
    TConversionFunc FMuFromSI = &IdentityConversion;
    TConversionFunc FCondToSI = &IdentityConversion;
    TConversionFunc FCondFromSI = &IdentityConversion;
    TConversionFunc FVelToSI = &IdentityConversion;
    TConversionFunc FVelFromSI = &IdentityConversion;

    bool FSISet = false;
    TNotifyEvent FOnRNumberChange;
    //! The selected model, owned.
    std::unique_ptr<TRefrigerant> Refrigerant;
    bool FLoadedError = false;
    bool FRNumError = false;
    std::string FTriedRNum;
    //! Components and composition of an external-library custom mixture.
    std::vector<std::string> FluidFiles;
    std::vector<double> Composition;
};

} // namespace glacimo

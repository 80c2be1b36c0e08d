#pragma once
//! Refrigerant model backed by the optional external property library
//! (entry point "REFP32"), loaded at run time by absolute path from the
//! application folder.
//!
//! The binding sets the library up for one fluid (a named fluid of the fluid
//! list or a custom mixture of fluid files and shares), converts between the
//! library's molar units (K, kPa, mol/L, J/mol) and the model's SI mass units,
//! keeps the last flash, saturation and transport results in caches and
//! builds the model's operations on a few library operations. The library
//! keeps one setup for the whole process: every call goes through one
//! process-wide lock, and an instance whose setup is not the library's
//! current one repeats its setup and reference state first.

#include "platform/DynamicLibrary.h"
#include "refrigerants/model/Refrigerant.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace glacimo {

//! Error of the external property library binding (its message is the text
//! the user sees, e.g. "Error loading Refprop DLL!").
class ERefPropError : public ESolverError {
public:
    using ESolverError::ESolverError;
};

//! Text exchange area of the library: 255 UTF-16 units.
using TCStr = std::array<char16_t, 255>;
//! Input and output vectors of the library: 100 doubles (element k is
//! numbered k + 1).
using TXinArray = std::array<double, 100>;
//! The library's entry point: six arguments, all by reference.
using TRefPropProc = void (*)(char16_t* CStr, std::int32_t* mode, std::int32_t* nin, double* xIn, std::int32_t* nOut,
                              double* xOut);

class TRefProp : public TRefrigerant {
public:
    //! File name of the library inside the application folder.
    static constexpr const char* LibraryFileName = "REFPROP.DLL";
    //! Name of the library's one entry point.
    static constexpr const char* EntryPointName = "REFP32";
    //! Longest setup text the exchange area holds besides its terminator.
    static constexpr std::size_t MaxSetupTextUnits = 254;

    //! Creates the model of one fluid: a named fluid of the fluid list
    //! (`ARNumber`, case-insensitive) or, with an empty `ARNumber`, a custom
    //! mixture of `FluidFiles` (file names with extension) with `Composition`
    //! (mass fractions). Throws ERefPropError "Error loading Refprop DLL!" when
    //! the library cannot be loaded, "Error loading Refprop function!" when it
    //! lacks its entry point, and a refusal (before any call) for an R-number
    //! not in the list, file and share counts that differ, more than 12
    //! components, a file name containing "|" or a setup text longer than 254
    //! UTF-16 units; a failed setup, composition, critical-point or limits call
    //! also ends the construction with an error.
    static std::unique_ptr<TRefProp> Initialize(const std::string& FluidDir, const std::string& MixFile,
                                                const std::vector<std::string>& FluidFiles,
                                                const std::vector<double>& Composition, const std::string& ARNumber);
    ~TRefProp() override;

    std::string RNumber() const override { return FRNumber; }
    std::string Formula() const override { return FFormula; }
    std::string ChemicalName() const override { return FChemicalName; }
    TCategorySet Category() const override { return FCategory; }
    std::string GetFullName() const override { return FFullName; }
    void SetHSReferenceInfo(const THSReferenceInfo& info) override;

    TConcentrationVector ConcentrationsWeight() const override;
    double PDewT(double T) const override;
    //! Operation 33 at the dew state of T. Units: Pa/K.
    double DPDewDT(double T) const override;
    double PTV(double T, double V, std::uint8_t xLiqGas) const override;
    double HTV(double T, double V, std::uint8_t xLiqGas) const override;
    double STV(double T, double V, std::uint8_t xLiqGas) const override;
    double MuGasTP(double T, double P) const override;
    double CondGasTP(double T, double P) const override;
    double PBubT(double T) const override;
    double VBubT(double T) const override;
    double MuBubT(double T) const override;
    double CondBubT(double T) const override;
    double RT(double T) const override;
    double TDewP(double P, double TGuess) const override;
    double VDewT(double T, double VGuess) const override;
    double VDewP(double P, double TGuess, double VGuess) const override;
    double HDewT(double T, double VGuess) const override;
    double HDewP(double P, double TGuess, double VGuess) const override;
    double SDewT(double T, double VGuess) const override;
    double SDewP(double P, double TGuess, double VGuess) const override;
    //! Bisection on the dew volume between TMIN and TCK. Units: K.
    double TDewV(double V, double TGuess) const override;
    void TVSP(double S, double P, double& T, double& V, std::uint8_t xLiqGas, double TGuess,
              double VGuess) const override;
    void TVHP(double H, double P, double& T, double& V, std::uint8_t xLiqGas, double TGuess,
              double VGuess) const override;
    //! Newton on PTV; a zero slope steps up 0.1 K. Units: K.
    double TVP(double V, double P, std::uint8_t xLiqGas, double TGuess) const override;
    double VTP(double T, double P, std::uint8_t xLiqGas, double VGuess) const override;
    double HTP(double T, double P, std::uint8_t xLiqGas, double VGuess) const override;
    double STP(double T, double P, std::uint8_t xLiqGas, double VGuess) const override;
    double CpGasTP(double T, double P, double VGuess) const override;
    double CvGasTV(double T, double V) const override;
    double SoundVelocityTVP(double T, double V, double P) const override;
    double HBubT(double T, double VGuess) const override;
    double SBubT(double T, double VGuess) const override;
    double TBubP(double P, double TGuess) const override;
    double VLiqTP(double T, double P, double VGuess) const override;
    //! (P, s) flash: its T and V, both NotDefValue when it fails.
    void TVLiqSP(double S, double P, double& T, double& V, double TGuess, double VGuess) const override;
    void TXPH(double P, double H, double& T, double& X, double TGuess) const override;
    void TXPS(double P, double S, double& T, double& X, double TGuess) const override;
    //! Dew state of an entropy, Newton on the dew line.
    void TPVDewS(double S, double& T, double& P, double& V, double TGuess) const override;
    //! Newton in (T, V) on h and s.
    void TVHS(double H, double S, double& T, double& V, std::uint8_t xLiqGas, double TGuess,
              double VGuess) const override;
    double TSV(double S, double V, std::uint8_t xLiqGas, double TGuess) const override;
    double THV(double H, double V, std::uint8_t xLiqGas, double TGuess) const override;
    double PHT(double H, double T, std::uint8_t xLiqGas, double PGuess) const override;
    double VTS(double T, double S, std::uint8_t xLiqGas, double VGuess) const override;
    double IsentExpTV(double T, double V) const override;
    double HBubP(double P, double TGuess, double VGuess) const override;
    double SBubP(double P, double TGuess, double VGuess) const override;
    double VBubP(double P, double TGuess) const override;
    double TBubV(double V, double TGuess) const override;
    double TBubH(double H, double TGuess) const override;
    double TBubS(double S, double TGuess) const override;
    double CpBubT(double T, double VGuess) const override;
    void PXTH(double T, double H, double& P, double& X) const override;

    //! The setup text of this instance (UTF-16).
    const std::u16string& SetupText() const { return FSetupText; }

private:
    TRefProp() = default;

    //! Library operation codes of mode 0.
    enum class TOp : int {
        FlashTP = 1,
        FlashTD = 2,
        FlashPH = 3,
        FlashPS = 4,
        SatT = 6,
        SatP = 7,
        Critical = 8,
        Transport = 9,
        MoleToMass = 19,
        MassToMole = 20,
        ComponentName = 21,
        Limits = 23,
        FlashTPPhase = 25,
        MassQuality = 29,
        DPDT = 33,
    };
    //! One call of the library under the process-wide lock, after restoring
    //! this instance's setup when another instance's is current. Returns the
    //! mode word (0: success).
    std::int32_t Call(std::int32_t mode, const std::vector<double>& xIn, std::int32_t nin,
                      const std::u16string* text = nullptr) const;
    //! Mode 0 with the operation and inputs; true on success.
    bool Operation(TOp op, const std::vector<double>& inputs) const;
    //! Inputs followed by the n overall mole fractions.
    std::vector<double> WithComposition(std::vector<double> inputs) const;
    //! Setup and reference-state calls of this instance, without the lock.
    std::int32_t SetUpLocked() const;

    //! Flash of kind op at (a, b), cached; true when the flash state holds it.
    bool Flash(TOp op, double a, double b) const;
    //! Flash from (T, P) in a given phase (1 liquid, 2 vapour).
    bool FlashPhase(double T, double P, int phase, double VGuess) const;
    //! Saturation at T (op 6) or P (op 7), dew or bubble kind, cached.
    bool Saturation(TOp op, double value, bool dew) const;
    bool Transport(double T, double V) const;
    void StoreFlashState() const;
    //! Outcome of a flash for a property: failed, the flash state, or the
    //! saturated vapour at T instead (vapour asked, bubble line hit below TCK).
    enum class TBranch { Failed, Flash, Dew };
    TBranch FlashBranch(TOp op, double a, double b, double T, std::uint8_t xLiqGas) const;
    //! T and V of a (P, h) or (P, s) flash; the dew state at P when vapour is
    //! asked and the flash lands on the bubble line below PCK.
    void FlashTV(TOp op, double P, double value, double& T, double& V, std::uint8_t xLiqGas) const;
    //! Vapour fraction by mass (operation 29) of the last flash state.
    double MassVapourFraction() const;
    //! Temperature of a saturated-liquid enthalpy or entropy by bisection.
    double BubbleBisection(bool entropy, double target) const;
    //! Temperature from (s or h, V) by damped Newton.
    double TFromV(bool entropy, double target, double V, std::uint8_t xLiqGas, double TGuess) const;
    //! T and the vapour fraction by mass of a (P, h) or (P, s) flash.
    void FlashQuality(TOp op, double P, double value, double& T, double& X) const;

    double M() const { return FRMOL; }

    platform::DynamicLibrary FLibrary;
    //! Identifies this instance's setup in the process-wide record of the
    //! library's current one.
    std::uint64_t FSerial = 0;
    TRefPropProc FRefProc = nullptr;
    std::u16string FSetupText;
    //! Reference-state call inputs (mode -2) of this instance.
    mutable std::vector<double> FReferenceInputs;

    mutable TCStr FCStr{};
    mutable std::int32_t FMode = 0;
    mutable std::int32_t FnIn = 0;
    mutable TXinArray FxIn{};
    mutable std::int32_t FnOut = 0;
    mutable TXinArray FxOut{};
    mutable double FT = 0, FP = 0, FV = 0, FH = 0, FS = 0, FCv = 0, FCp = 0, Fw = 0, Fq = 0;
    mutable double FTDew = 0, FPDew = 0, FVDew = 0, FSDew = 0, FHDew = 0;
    mutable double FTBub = 0, FPBub = 0, FVBub = 0, FSBub = 0, FHBub = 0;
    mutable double FVis = 0, FCond = 0;
    std::string FFullName;
};

} // namespace glacimo

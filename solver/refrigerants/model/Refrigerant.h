#pragma once
//! Abstract model of one refrigerant.
//!
//! A concrete refrigerant supplies the primitive equations (dew pressure and its
//! slope, pressure, enthalpy and entropy as functions of temperature and
//! specific volume, saturated-liquid volume, transport properties); this class
//! builds every other property on them: saturation states, single-phase states
//! from any pair of (T, P, V, H, S), two-phase states, numerical derivatives,
//! heat capacities, speed of sound, latent heat and the reference state.
//!
//! Every input and output is SI: K, Pa, m3/kg, J/kg, J/(kg K), Pa s, W/(m K),
//! m/s, N/m. `xLiqGas` selects the branch (0 liquid, 1 vapour); a guess <= 0
//! means that no guess is given. An iteration that does not converge returns
//! NotDefValue; an operation the model does not provide raises EAbstractError;
//! arithmetic failures inside an equation raise EMathError. The refrigerant
//! wrapper turns every raised error into NotDefValue.

#include "base/Sentinels.h"
#include "base/SolverErrors.h"
#include "refrigerants/model/RefrigCommonTypes.h"

#include <cstdint>
#include <string>

namespace glacimo {

//! One property of a (T, V) state with its partial derivatives: dT at
//! constant volume (per K), dV at constant temperature (per m3/kg).
struct TPropertySlopes {
    double Value = 0.0;
    double dT = 0.0;
    double dV = 0.0;
};

//! The two properties a two-dimensional iteration on (T, V) matches.
enum class TSlopePair : std::uint8_t { PressureEnthalpy, PressureEntropy, EnthalpyEntropy };

//! Pressure (Pa), enthalpy (J/kg) and entropy (J/(kg K)) of one (T, V) state
//! with their derivatives; only the two of the TSlopePair asked for are set.
struct TStateSlopes {
    TPropertySlopes P;
    TPropertySlopes H;
    TPropertySlopes S;
};

class TRefrigerant {
public:
    //! Sets the defaults of every model (the base part of each class's
    //! constructor; derived constructors then set their constants).
    TRefrigerant();
    virtual ~TRefrigerant() = default;

    TRefrigerant(const TRefrigerant&) = default;
    TRefrigerant& operator=(const TRefrigerant&) = default;

    // ---- Class-level identity. Every concrete class hides these static
    // functions with its own; the base ones raise EAbstractError (aliases: none).
    // The wrapper reads them through TRefrigerantClass without creating a model.

    //! Refrigerant number such as "R744".
    static std::string ClassRNumber();
    //! Alternative names accepted for the refrigerant number.
    static TRefrigNameAliases ClassRNumberAliases();
    //! Chemical formula such as "CO2".
    static std::string ClassFormula();
    //! Chemical name such as "Carbon dioxide".
    static std::string ClassChemicalName();
    //! Categories of the refrigerant.
    static TCategorySet ClassCategory();

    // ---- Virtual operations, in slot order. A derived class adds its own
    // after the last one.

    //! Read accessor of FullName: RNumber + ", " + Formula + ", " + ChemicalName.
    virtual std::string GetFullName() const;
    //! Enthalpy constant of the equation. Units: those of the base's enthalpy equation.
    virtual void SetHRef(double value);
    //! Entropy constant of the equation. Units: those of the base's entropy equation.
    virtual void SetSRef(double value);
    //! Reference temperature of the ideal-gas integrals. Units: K.
    virtual void SetTRef(double value);
    virtual double GetHRef() const;
    virtual double GetSRef() const;
    virtual double GetTRef() const;
    //! Enthalpy offset of the reference state. Units: J/kg.
    virtual void SetH0(double value);
    //! Entropy offset of the reference state. Units: J/(kg K).
    virtual void SetS0(double value);
    virtual double GetH0() const;
    virtual double GetS0() const;
    //! Stores the reference-state choice and recomputes H0 and S0.
    virtual void SetHSReferenceInfo(const THSReferenceInfo& info);

    //! Instance view of the class-level identity (a model identified only at
    //! run time answers from its F-fields). Base: abstract.
    virtual std::string RNumber() const;
    //! Base: no aliases.
    virtual TRefrigNameAliases RNumberAliases() const;
    //! Base: abstract.
    virtual std::string Formula() const;
    //! Base: abstract.
    virtual std::string ChemicalName() const;
    //! Base: abstract.
    virtual TCategorySet Category() const;

    //! Copy of the overall mole fractions.
    virtual TConcentrationVector ConcentrationsWeight() const;

    //! Dew (vapour) pressure. Units: Pa. Abstract.
    virtual double PDewT(double T) const;
    //! Slope of the dew-pressure curve. Units: Pa/K. Abstract.
    virtual double DPDewDT(double T) const;
    //! Equation of state. Units: Pa. Abstract.
    virtual double PTV(double T, double V, std::uint8_t xLiqGas) const;
    //! Specific enthalpy. Units: J/kg. Abstract.
    virtual double HTV(double T, double V, std::uint8_t xLiqGas) const;
    //! Specific entropy. Units: J/(kg K). Abstract.
    virtual double STV(double T, double V, std::uint8_t xLiqGas) const;
    //! Gas viscosity at low pressure. Units: Pa s. Base: NotDefValue.
    virtual double MuGasT(double T) const;
    //! Gas viscosity. Units: Pa s. Abstract.
    virtual double MuGasTP(double T, double P) const;
    //! Gas thermal conductivity at low pressure. Units: W/(m K). Base: NotDefValue.
    virtual double CondGasT(double T) const;
    //! Gas thermal conductivity. Units: W/(m K). Abstract.
    virtual double CondGasTP(double T, double P) const;
    //! Ideal-gas enthalpy integral. Units: J/kg. Base: NotDefValue.
    virtual double c0IntT_T(double T, std::uint8_t xLiqGas) const;
    //! Ideal-gas entropy integral. Units: J/(kg K). Base: NotDefValue.
    virtual double c0IntDivT_T(double T, std::uint8_t xLiqGas) const;
    //! Units: J/kg. Base: NotDefValue.
    virtual double Energy_Antiderivative(double T, double V, std::uint8_t xLiqGas) const;
    //! Units: J/(kg K). Base: NotDefValue.
    virtual double Entropy_Antiderivative(double T, double V, std::uint8_t xLiqGas) const;
    //! Bubble pressure. Units: Pa. Base: PDewT.
    virtual double PBubT(double T) const;
    //! Saturated-liquid specific volume. Units: m3/kg. Abstract.
    virtual double VBubT(double T) const;
    //! Saturated-liquid viscosity. Units: Pa s. Abstract.
    virtual double MuBubT(double T) const;
    //! Saturated-liquid thermal conductivity. Units: W/(m K). Abstract.
    virtual double CondBubT(double T) const;
    //! Latent heat by Clausius-Clapeyron. Units: J/kg.
    virtual double RT(double T) const;
    //! Dew temperature. Units: K.
    virtual double TDewP(double P, double TGuess) const;
    //! Saturated-vapour volume. Units: m3/kg.
    virtual double VDewT(double T, double VGuess) const;
    //! Saturated-vapour volume. Units: m3/kg.
    virtual double VDewP(double P, double TGuess, double VGuess) const;
    //! Saturated-vapour enthalpy. Units: J/kg.
    virtual double HDewT(double T, double VGuess) const;
    //! Saturated-vapour enthalpy. Units: J/kg.
    virtual double HDewP(double P, double TGuess, double VGuess) const;
    //! Saturated-vapour entropy. Units: J/(kg K).
    virtual double SDewT(double T, double VGuess) const;
    //! Saturated-vapour entropy. Units: J/(kg K).
    virtual double SDewP(double P, double TGuess, double VGuess) const;
    //! Dew temperature of a saturated-vapour volume (bisection). Units: K.
    virtual double TDewV(double V, double TGuess) const;
    //! Saturated-vapour isobaric heat capacity. Units: J/(kg K).
    virtual double CpDewT(double T) const;
    //! Saturated-vapour viscosity. Units: Pa s.
    virtual double MuDewT(double T) const;
    //! Saturated-vapour thermal conductivity. Units: W/(m K).
    virtual double CondDewT(double T) const;
    //! Dew state (K, Pa, m3/kg) of entropy S (J/(kg K)).
    virtual void TPVDewS(double S, double& T, double& P, double& V, double TGuess) const;
    //! Temperature (K) and volume (m3/kg) from entropy and pressure.
    virtual void TVSP(double S, double P, double& T, double& V, std::uint8_t xLiqGas, double TGuess,
                      double VGuess) const;
    //! Temperature (K) and volume (m3/kg) from enthalpy and pressure.
    virtual void TVHP(double H, double P, double& T, double& V, std::uint8_t xLiqGas, double TGuess,
                      double VGuess) const;
    //! Temperature (K) and volume (m3/kg) from enthalpy and entropy.
    virtual void TVHS(double H, double S, double& T, double& V, std::uint8_t xLiqGas, double TGuess,
                      double VGuess) const;
    //! Temperature from volume and pressure. Units: K.
    virtual double TVP(double V, double P, std::uint8_t xLiqGas, double TGuess) const;
    //! Temperature from entropy and volume. Units: K.
    virtual double TSV(double S, double V, std::uint8_t xLiqGas, double TGuess) const;
    //! Temperature from enthalpy and volume. Units: K.
    virtual double THV(double H, double V, std::uint8_t xLiqGas, double TGuess) const;
    //! Pressure from enthalpy and temperature. Units: Pa.
    virtual double PHT(double H, double T, std::uint8_t xLiqGas, double PGuess) const;
    //! Specific volume from temperature and pressure. Units: m3/kg.
    virtual double VTP(double T, double P, std::uint8_t xLiqGas, double VGuess) const;
    //! Specific volume from temperature and entropy. Units: m3/kg.
    virtual double VTS(double T, double S, std::uint8_t xLiqGas, double VGuess) const;
    //! Enthalpy from temperature and pressure. Units: J/kg.
    virtual double HTP(double T, double P, std::uint8_t xLiqGas, double VGuess) const;
    //! Entropy from temperature and pressure. Units: J/(kg K).
    virtual double STP(double T, double P, std::uint8_t xLiqGas, double VGuess) const;
    //! Isobaric heat capacity of the vapour branch. Units: J/(kg K).
    virtual double CpGasTP(double T, double P, double VGuess) const;
    //! Isochoric heat capacity. Units: J/(kg K).
    virtual double CvGasTV(double T, double V) const;
    //! Speed of sound. Units: m/s.
    virtual double SoundVelocityTVP(double T, double V, double P) const;
    //! Isentropic exponent. Units: none.
    virtual double IsentExpTV(double T, double V) const;
    //! Saturated-liquid enthalpy. Units: J/kg.
    virtual double HBubT(double T, double VGuess) const;
    //! Saturated-liquid enthalpy. Units: J/kg.
    virtual double HBubP(double P, double TGuess, double VGuess) const;
    //! Saturated-liquid entropy. Units: J/(kg K).
    virtual double SBubT(double T, double VGuess) const;
    //! Saturated-liquid entropy. Units: J/(kg K).
    virtual double SBubP(double P, double TGuess, double VGuess) const;
    //! Bubble temperature. Units: K.
    virtual double TBubP(double P, double TGuess) const;
    //! Saturated-liquid volume. Units: m3/kg.
    virtual double VBubP(double P, double TGuess) const;
    //! Bubble temperature of a saturated-liquid volume (bisection). Units: K.
    virtual double TBubV(double V, double TGuess) const;
    //! Bubble temperature of a saturated-liquid enthalpy (bisection). Units: K.
    virtual double TBubH(double H, double TGuess) const;
    //! Bubble temperature of a saturated-liquid entropy (bisection). Units: K.
    virtual double TBubS(double S, double TGuess) const;
    //! Specific volume on the liquid branch. Units: m3/kg.
    virtual double VLiqTP(double T, double P, double VGuess) const;
    //! Liquid temperature (K) and volume (m3/kg) from entropy and pressure.
    virtual void TVLiqSP(double S, double P, double& T, double& V, double TGuess, double VGuess) const;
    //! Saturated-liquid heat capacity along the bubble line. Units: J/(kg K).
    virtual double CpBubT(double T, double VGuess) const;
    //! Units: J/(kg K^2).
    virtual double DSDT(double T, double V) const;
    //! Units: J/(m3 K).
    virtual double DSDV(double T, double V) const;
    //! Units: Pa/K.
    virtual double DPDT(double T, double V) const;
    //! Units: Pa kg/m3.
    virtual double DPDV(double T, double V) const;
    //! Units: J/(kg K).
    virtual double DHDT(double T, double V) const;
    //! Units: J/m3.
    virtual double DHDV(double T, double V) const;
    //! The two properties of Pair at (T, V) with their derivatives, as the
    //! two-dimensional iterations on (T, V) use them. Base: the equations and
    //! the forward differences above; a model with closed-form derivatives
    //! answers them in one pass.
    virtual TStateSlopes SlopesTV(double T, double V, TSlopePair Pair) const;
    //! Pressure at (T, V) and its volume derivative dV, as the volume
    //! iterations at constant temperature use them (dT is not set). Base: the
    //! equation and the forward difference over the relative volume step
    //! dVRel; a model with closed-form derivatives answers them in one pass.
    virtual TPropertySlopes PressureVolumeSlopeTV(double T, double V, double dVRel) const;
    //! Gas-cooler pinch temperature (K) from the sink slope (K per J/kg) and the
    //! gas-cooler pressure (Pa). Abstract; R744 only.
    virtual double GetGasCoolerPinch_DTDH_P(double DTDHSink, double Pgc) const;
    //! Pseudo-critical temperature at a gas-cooler pressure (Pa). Units: K. Abstract; R744 only.
    virtual double GetGasCoolerPseudoTc(double Pgc) const;
    //! Pressure whose pseudo-critical temperature is TcPseudo (K). Units: Pa. Abstract; R744 only.
    virtual double GetGasCoolerPseudoPc(double TcPseudo) const;
    //! Two-phase temperature (K) and quality from pressure and enthalpy.
    virtual void TXPH(double P, double H, double& T, double& X, double TGuess) const;
    //! Two-phase temperature (K) and quality from pressure and entropy.
    virtual void TXPS(double P, double S, double& T, double& X, double TGuess) const;
    //! Two-phase pressure (Pa) and quality from temperature and enthalpy.
    virtual void PXTH(double T, double H, double& P, double& X) const;
    //! Quality of a calculated mixture from temperature and pressure. Units: none.
    virtual double XTP(double T, double P) const;
    //! Two-phase enthalpy. Units: J/kg.
    virtual double HPX(double P, double X, double HGuess) const;
    //! Two-phase entropy. Units: J/(kg K).
    virtual double SPX(double P, double X, double SGuess) const;
    //! Two-phase specific volume. Units: m3/kg.
    virtual double VPX(double P, double X, double VGuess) const;

    // ---- Static and non-virtual operations.

    //! exp(Y ln X); raises EMathError for X <= 0 or on overflow.
    static double Power(double X, double Y);
    //! Base-10 logarithm as ln X * 0.434294481903; raises EMathError for X <= 0.
    static double Log10(double X);
    //! Enthalpy at the critical point. Units: J/kg.
    double HCK() const;
    //! Entropy at the critical point. Units: J/(kg K).
    double SCK() const;

    // ---- Properties.

    int MaxIter() const { return FMaxIter; }
    void SetMaxIter(int value) { FMaxIter = value; }
    int InternalNumber() const { return FInternalNumber; }
    //! Critical temperature. Units: K.
    double TCK() const { return FTCK; }
    //! Lowest valid temperature. Units: K.
    double TMIN() const { return FTMIN; }
    //! Highest valid temperature. Units: K.
    double TMax() const { return FTMax; }
    //! Critical pressure. Units: Pa.
    double PCK() const { return FPCK; }
    //! Highest valid pressure. Units: Pa.
    double PMax() const { return FPMax; }
    //! Dew pressure at the lowest valid temperature, computed on each read. Units: Pa.
    double PMin() const { return PDewT(FTMIN); }
    //! Critical specific volume. Units: m3/kg.
    double VCK() const { return FVCK; }
    //! Molar mass. Units: kg/kmol.
    double RMOL() const { return FRMOL; }
    const std::string& RefTer() const { return FRefTer; }
    const std::string& RefFys() const { return FRefFys; }
    const std::string& RefGwp() const { return FRefGwp; }
    //! Global-warming potential over 100 years.
    double GWP100() const { return FGWP; }
    //! Global-warming potential over 20 years; the 100-year value where that is larger.
    double GWP20() const { return FGWP > FGWP_20 ? FGWP : FGWP_20; }
    //! Atmospheric lifetime. Units: years.
    double AtmLifetimeYears() const { return FAtmLifetimeYr; }
    TInitDiagramVals InitDiagramVals() const { return FInitDiagramVals; }
    TInitDiagramValsTs InitDiagramValsTs() const { return FInitDiagramValsTs; }
    TInitDiagramValsHs InitDiagramValsHs() const { return FInitDiagramValsHs; }
    int NumComponents() const { return FNumComponents; }
    bool SupportLiq() const { return FSupportLiq; }
    TRefCompositionSet ChemicalType() const { return FChemicalType; }
    TRefSafety SafetyLevel() const { return FSafetyLevel; }
    std::string FullName() const { return GetFullName(); }

    const TConcentrationVector& VapourComposition() const { return FVapourComposition; }
    void SetVapourComposition(const TConcentrationVector& value) { FVapourComposition = value; }
    const TConcentrationVector& LiquidComposition() const { return FLiquidComposition; }
    void SetLiquidComposition(const TConcentrationVector& value) { FLiquidComposition = value; }
    const TConcentrationVector& Concentrations() const { return FConcentrations; }
    void SetConcentrations(const TConcentrationVector& value) { FConcentrations = value; }

    double HRef() const { return GetHRef(); }
    double SRef() const { return GetSRef(); }
    double TRef() const { return GetTRef(); }
    double H0() const { return GetH0(); }
    double S0() const { return GetS0(); }
    const THSReferenceInfo& HSReferenceInfo() const { return FHSReferenceInfo; }

    //! A model may return its previous result when called again with the same
    //! inputs (within 1e-8). The base does not read it.
    bool CheckVals = true;

protected:
    //! Gas constant R = 8314.3 / FRMOL. Units: J/(kg K).
    double GasConstant() const;
    //! Raises EAbstractError naming `operation` of this class.
    [[noreturn]] static void Abstract(const char* operation);

    //! Phase compositions of the last phase-equilibrium evaluation; a blend
    //! model writes them while answering a (const) property.
    mutable TConcentrationVector FVapourComposition{};
    mutable TConcentrationVector FLiquidComposition{};
    TConcentrationVector FConcentrations{};
    //! Constant added to every enthalpy of the equation-of-state bases, in the
    //! unit of the base's own enthalpy equation.
    double FHRef = 0.0;
    //! Constant added to every entropy of the bases, in the unit of the base's
    //! own entropy equation.
    double FSRef = 0.0;
    //! Reference temperature of the ideal-gas integrals. Units: K.
    double FTRef = 273.15;
    //! Enthalpy offset of the chosen reference state. Units: J/kg.
    double FH0 = 0.0;
    //! Entropy offset of the chosen reference state. Units: J/(kg K).
    double FS0 = 0.0;
    //! Index of the refrigerant in the wrapper's numbering.
    std::int32_t FInternalNumber = 0;
    //! Critical temperature. Units: K.
    double FTCK = 0.0;
    //! Lowest valid temperature. Units: K.
    double FTMIN = 0.0;
    //! Highest valid temperature. Units: K.
    double FTMax = 0.0;
    //! Critical pressure. Units: Pa.
    double FPCK = 0.0;
    //! Highest valid pressure. Units: Pa.
    double FPMax = 0.0;
    //! Critical specific volume. Units: m3/kg.
    double FVCK = 0.0;
    //! Molar mass. Units: kg/kmol.
    double FRMOL = 0.0;
    //! Identity texts of a model identified only at run time.
    std::string FRNumber;
    std::string FFormula;
    std::string FChemicalName;
    //! Literature reference of the thermodynamic equations.
    std::string FRefTer;
    //! Literature reference of the transport properties.
    std::string FRefFys;
    //! Literature reference of the global-warming potentials.
    std::string FRefGwp;
    double FGWP = 0.0;
    double FGWP_20 = 0.0;
    //! Atmospheric lifetime. Units: years.
    double FAtmLifetimeYr = 0.0;
    //! Category of a model identified only at run time.
    TCategorySet FCategory;
    std::int32_t FNumComponents = 1;
    TRefCompositionSet FChemicalType;
    TRefSafety FSafetyLevel = TRefSafety::A1;
    //! The equation of state also covers dense states above the critical
    //! temperature, so VLiqTP may iterate there.
    bool FSupportLiq = false;
    //! Iteration limit of every iteration of the base.
    std::int32_t FMaxIter = 100;
    THSReferenceInfo FHSReferenceInfo;
    TInitDiagramVals FInitDiagramVals;
    TInitDiagramValsTs FInitDiagramValsTs;
    TInitDiagramValsHs FInitDiagramValsHs;
};

} // namespace glacimo

#pragma once
//! Cubic equation of state of a blend of up to 12 components: quadratic
//! mixing of the attraction parameter, linear mixing of the co-volumes, phase
//! equilibria from equal component fugacities (Newton with numerical
//! Jacobians), caloric properties from departure functions plus an ideal-gas
//! part. Two forms: Peng-Robinson-Stryjek-Vera and Soave-Redlich-Kwong with a
//! polar parameter.
//!
//! Inside, the model works per kmol: molar volume v in m3/kmol, R = 8314.3
//! J/(kmol K), molar enthalpy in J/kmol, molar entropy in J/(kmol K). The
//! operations of TRefrigerant take and return per-kilogram values.
//!
//! The phase-equilibrium operations write the incipient phase into
//! VapourComposition or LiquidComposition: one object serves one caller at a
//! time.

#include "refrigerants/bases/LinearEquationsSolver.h"
#include "refrigerants/model/Refrigerant.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace glacimo {

class TMixture : public TRefrigerant {
public:
    //! Model defaults; the cubic also covers dense states above the critical
    //! temperature.
    TMixture() { FSupportLiq = true; }

    //! One component of a blend as its constructor stores it.
    struct TComponent {
        //! Mole fraction in the blend.
        double MoleFraction;
        //! Critical temperature. Units: K.
        double Tc;
        //! Critical pressure. Units: Pa.
        double Pc;
        //! Critical specific volume. Units: m3/kg.
        double Vc;
        //! Molar mass. Units: kg/kmol.
        double RMol;
    };

    //! Mixture parameters of the cubic at one composition and temperature.
    struct TMixParams {
        //! a_ij. Units: J m3/kmol2.
        TMatrix APTV{};
        //! Mixture a. Units: J m3/kmol2.
        double AP = 0.0;
        //! Mixture co-volume b and third parameter c. Units: m3/kmol.
        double BP = 0.0;
        double CP = 0.0;
    };

    //! Mass fractions of the components (zeros beyond NumComponents).
    TConcentrationVector ConcentrationsWeight() const override;

    double PTV(double T, double V, std::uint8_t xLiqGas) const override;
    double HTV(double T, double V, std::uint8_t xLiqGas) const override;
    double STV(double T, double V, std::uint8_t xLiqGas) const override;
    //! Vapour root of the cubic (flag and guess unused). Units: m3/kg.
    double VTP(double T, double P, std::uint8_t xLiqGas, double VGuess) const override;
    //! Liquid root of the cubic. Units: m3/kg.
    double VLiqTP(double T, double P, double VGuess) const override;
    //! Bubble pressure; VapourComposition receives the incipient vapour. Units: Pa.
    double PBubT(double T) const override;
    //! Bubble temperature (guess unused). Units: K.
    double TBubP(double P, double TGuess) const override;
    //! Dew pressure; LiquidComposition receives the incipient liquid. Between
    //! the lowest component critical temperature less 1 K and TCK a straight
    //! line to the critical point; NotDefValue above TCK. Units: Pa.
    double PDewT(double T) const override;
    //! Dew temperature (guess unused). Units: K.
    double TDewP(double P, double TGuess) const override;
    //! Not given by the model: NotDefValue.
    double DPDewDT(double T) const override;
    double MuGasTP(double T, double P) const override;
    double CondGasTP(double T, double P) const override;
    double MuBubT(double T) const override;
    double CondBubT(double T) const override;
    //! Liquid root at the bubble pressure. Units: m3/kg.
    double VBubT(double T) const override;
    double HBubT(double T, double VGuess) const override;
    double SBubT(double T, double VGuess) const override;
    //! Vapour at the dew pressure minus the liquid boiling at it. Units: J/kg.
    double RT(double T) const override;
    double CpGasTP(double T, double P, double VGuess) const override;
    double CvGasTV(double T, double V) const override;
    //! Speed of sound of the vapour root at (T, P); V is not used. Units: m/s.
    double SoundVelocityTVP(double T, double V, double P) const override;
    //! Liquid cp along the bubble pressure of T. Units: J/(kg K).
    double CpBubT(double T, double VGuess) const override;
    void TVSP(double S, double P, double& T, double& V, std::uint8_t xLiqGas, double TGuess,
              double VGuess) const override;
    void TVHP(double H, double P, double& T, double& V, std::uint8_t xLiqGas, double TGuess,
              double VGuess) const override;
    void TXPH(double P, double H, double& T, double& X, double TGuess) const override;
    void TXPS(double P, double S, double& T, double& X, double TGuess) const override;
    void PXTH(double T, double H, double& P, double& X) const override;
    double XTP(double T, double P) const override;
    double HPX(double P, double X, double HGuess) const override;
    double SPX(double P, double X, double SGuess) const override;
    double VPX(double P, double X, double VGuess) const override;

    // ---- The particular cubic and ideal-gas model (x: composition, n:
    // number of components, T in K).

    //! a_ij, a, b and c at (x, T).
    virtual TMixParams CalcMixParams(const TConcentrationVector& x, int n, double T) const = 0;
    //! Ideal-gas molar internal energy with its reference offset. Units: J/kmol.
    virtual double IdealEnergyT(const TConcentrationVector& x, int n, double T) const = 0;
    //! Temperature function alpha_i(T) of component i (0-based).
    virtual double AlphaT(int i, double T) const = 0;
    //! d alpha_i/dT. Units: 1/K.
    virtual double DAlphaDT(int i, double T) const = 0;
    //! Mixture a at T. Units: J m3/kmol2.
    virtual double AMixT(const TConcentrationVector& x, int n, double T) const = 0;
    //! da/dT of the mixture. Units: J m3/(kmol2 K).
    virtual double DAMixDT(const TConcentrationVector& x, int n, double T) const = 0;
    //! Ideal-gas molar entropy at 1 Pa with its reference offset, without the
    //! mixing term. Units: J/(kmol K).
    virtual double IdealEntropyT(const TConcentrationVector& x, int n, double T) const = 0;

    // ---- Molar functions of the model, public for checks of the equation.

    //! Pressure of the cubic at molar volume v (m3/kmol). Units: Pa.
    double PressureMolar(const TConcentrationVector& x, double v, double T) const;
    //! Liquid (smallest) and vapour (largest) root volumes at (P, T). Units: m3/kmol.
    void RootVolumes(const TConcentrationVector& x, double P, double T, double& vLiquid, double& vVapour) const;
    //! Fugacities x_k phi_k P of every component in a phase of composition x
    //! and molar volume v. Units: Pa.
    TConcentrationVector Fugacities(const TConcentrationVector& x, double v, double T) const;
    //! Molar enthalpy. Units: J/kmol.
    double MolarEnthalpy(const TConcentrationVector& x, double v, double T) const;
    //! Molar entropy. Units: J/(kmol K).
    double MolarEntropy(const TConcentrationVector& x, double v, double T) const;

protected:
    //! Stores the components in order: FNumComponents, the overall mole
    //! fractions (also the start compositions of both phases) and the
    //! per-component constants. Refuses more than 12 components.
    void SetComponents(const std::vector<TComponent>& components);

    //! Sets FRMOL, FTCK, FPCK and FVCK to the mole-fraction weighted sums of
    //! the first FNumComponents components' values.
    void CalculateConsts();

    //! Quadratic mixing of a_ij = sqrt(a_i a_j)(1 - k_ij), a_i = alpha_i(T) AC_i,
    //! and linear mixing of b; c is left 0 for the form to set.
    TMixParams QuadraticMixing(const TConcentrationVector& x, int n, double T) const;
    //! da/dT of the quadratic mixing rule. Units: J m3/(kmol2 K).
    double QuadraticMixingSlope(const TConcentrationVector& x, int n, double T) const;

    //! Sets the binary interaction of components i and j (0-based), both ways.
    void SetInteraction(int i, int j, double kij);

    //! Bubble (liquid given) or dew (vapour given) point of `given` at the
    //! fixed pressure (searching T) or temperature (searching P). The
    //! incipient phase is written to `incipient` even on failure. Returns T or
    //! P, or NotDefValue.
    enum class TSaturationKind { BubbleT, DewT, BubbleP, DewP };
    double Saturation(TSaturationKind kind, const TConcentrationVector& given, double fixed,
                      TConcentrationVector& incipient) const;

    //! The molar model of one phase at (P, T): its root volume.
    double PhaseVolume(const TConcentrationVector& x, double P, double T, bool liquid) const;

    //! Flash at a fixed pressure (searching T) or temperature (searching P)
    //! to a molar enthalpy or entropy: the unknown and the vapour fraction X,
    //! both NotDefValue on failure. Writes both phase compositions.
    void Flash(bool pressureUnknown, bool entropy, double fixed, double target, double& unknown, double& X) const;
    //! Flash at (T, P): the molar vapour fraction, NotDefValue outside the
    //! two-phase region. Writes both phase compositions.
    double FlashTP(double T, double P) const;
    //! True when more than one component has a fraction between 1e-6 and
    //! 0.999999.
    bool IsMixture() const;

    //! Critical temperature of each component. Units: K.
    TConcentrationVector Tc{};
    //! Critical pressure of each component. Units: Pa.
    TConcentrationVector Pc{};
    //! Critical specific volume of each component. Units: m3/kg.
    TConcentrationVector Vc{};
    //! Attraction constant a_c of each component. Units: J m3/kmol2.
    TConcentrationVector AC{};
    //! Co-volume b of each component. Units: m3/kmol.
    TConcentrationVector BC{};
    //! Third parameter c of each component. Units: m3/kmol.
    TConcentrationVector CC{};
    //! Molar mass of each component. Units: kg/kmol.
    TConcentrationVector RMolVek{};
    //! Binary interaction parameters k_ij (symmetric, zero diagonal).
    TMatrix Delta{};
    //! Per-component ideal-gas reference enthalpy (kJ/kmol), entropy
    //! (kJ/(kmol K)) and temperature (K) of the Peng-Robinson form.
    TConcentrationVector HRefi{};
    TConcentrationVector SRefi{};
    TConcentrationVector TRefi{};
};

//! Peng-Robinson-Stryjek-Vera form of the cubic (c = b), one ideal-gas
//! heat-capacity polynomial per component with its own reference state.
class TPengRobinson : public TMixture {
public:
    //! Temperature-function and ideal-gas data of one component.
    struct TComponentData {
        double Acentric;
        double Kappa1;
        //! g_1..g_6 of cp0 = sum g_j T^(j-1). Units: kJ/(kmol K).
        std::array<double, 6> Cp;
        //! Ideal-gas reference enthalpy (kJ/kmol), entropy (kJ/(kmol K)) and
        //! temperature (K).
        double HRef;
        double SRef;
        double TRef;
    };

    TMixParams CalcMixParams(const TConcentrationVector& x, int n, double T) const override;
    double IdealEnergyT(const TConcentrationVector& x, int n, double T) const override;
    double AlphaT(int i, double T) const override;
    double DAlphaDT(int i, double T) const override;
    double AMixT(const TConcentrationVector& x, int n, double T) const override;
    double DAMixDT(const TConcentrationVector& x, int n, double T) const override;
    double IdealEntropyT(const TConcentrationVector& x, int n, double T) const override;

protected:
    //! Sets AC, BC and CC of the first NumComponents components from their
    //! critical constants; refuses more than 6 components (the ideal-gas
    //! data hold 6).
    void SetCubicConstants();
    //! Stores the data of the components in order; refuses more than 6.
    void SetComponentData(std::initializer_list<TComponentData> components);

    //! Acentric factor of each component.
    TConcentrationVector Acentric{};
    //! kappa1 of the temperature function of each component.
    TConcentrationVector Kappa1{};
    //! Row i (component i, at most 6): g_i1..g_i6 of cp0_i(T) = sum g_ij
    //! T^(j-1) in kJ/(kmol K); the seventh number is not used.
    std::array<std::array<double, 7>, 6> Cv0{};
};

//! Soave-Redlich-Kwong form of the cubic (c = 0) with a polar parameter, one
//! heat-capacity function for the whole blend referenced to FTRef, FHRef and
//! FSRef.
class TRedlichKwongSoave : public TMixture {
public:
    TMixParams CalcMixParams(const TConcentrationVector& x, int n, double T) const override;
    double IdealEnergyT(const TConcentrationVector& x, int n, double T) const override;
    double AlphaT(int i, double T) const override;
    double DAlphaDT(int i, double T) const override;
    double AMixT(const TConcentrationVector& x, int n, double T) const override;
    double DAMixDT(const TConcentrationVector& x, int n, double T) const override;
    double IdealEntropyT(const TConcentrationVector& x, int n, double T) const override;

protected:
    //! Sets AC, BC and CC of the first NumComponents components from their
    //! critical constants.
    void SetCubicConstants();

    //! Acentric factor of each component.
    TConcentrationVector Acentric{};
    //! Polar parameter p of each component.
    TConcentrationVector pi{};
    //! c0(T) = sum_{k=0..10} Cv0[k] T^(k-5). Units: kJ/(kmol K).
    std::array<double, 11> Cv0{};
};

} // namespace glacimo

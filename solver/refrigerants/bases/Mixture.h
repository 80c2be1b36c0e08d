#pragma once
//! Cubic equation of state of a blend of up to 12 components, with its
//! Peng-Robinson and Soave-Redlich-Kwong forms.
//!
//! Built so far: the component constants a blend stores and the critical
//! constants computed from them. The cubic equation, the phase equilibria and
//! the caloric functions are not built, so every property raises
//! EAbstractError, which the refrigerant wrapper reports as NotDefValue.

#include "refrigerants/model/Refrigerant.h"

#include <initializer_list>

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

protected:
    //! Stores the components in order: FNumComponents, the overall mole
    //! fractions (also the start compositions of both phases) and the
    //! per-component constants. At most 12 components are kept.
    void SetComponents(std::initializer_list<TComponent> components);

    //! Sets FRMOL, FTCK, FPCK and FVCK to the mole-fraction weighted sums of
    //! the first FNumComponents components' values.
    void CalculateConsts();

    //! Critical temperature of each component. Units: K.
    TConcentrationVector Tc{};
    //! Critical pressure of each component. Units: Pa.
    TConcentrationVector Pc{};
    //! Critical specific volume of each component. Units: m3/kg.
    TConcentrationVector Vc{};
    //! Molar mass of each component. Units: kg/kmol.
    TConcentrationVector RMolVek{};
};

//! Peng-Robinson-Stryjek-Vera form of the cubic.
class TPengRobinson : public TMixture {};

//! Soave-Redlich-Kwong form of the cubic with a polar parameter.
class TRedlichKwongSoave : public TMixture {};

} // namespace glacimo

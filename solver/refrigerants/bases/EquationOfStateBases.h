#pragma once
//! Equation-of-state bases of the catalogue whose equations are not built yet:
//! three Martin-Hou forms and the Reynolds forms 2 and 4.
//!
//! Only the frame of each class exists: a refrigerant on one of them answers
//! its identity and constants, while every property raises EAbstractError
//! (the base operations stay abstract), which the refrigerant wrapper reports
//! as NotDefValue. The coefficient fields come with the equations.

#include "refrigerants/model/Refrigerant.h"

namespace glacimo {

//! Martin-Hou equation with coefficients in English engineering units and its
//! own vapour-pressure and saturated-liquid-density series.
class TMartinHouUK : public TRefrigerant {};

//! Martin-Hou equation with SI coefficients; the refrigerant supplies its
//! saturation functions.
class TMartinHou : public TRefrigerant {};

//! Martin-Hou equation in kPa and kJ with bubble- and dew-pressure series, for
//! a blend.
class TMartinHouDuPont : public TRefrigerant {};

//! Reynolds equation form 2 (Benedict-Webb-Rubin, 11 constants).
class TReynoldsEquationPTV2 : public TRefrigerant {
public:
    //! Model defaults; the equation also covers dense states above the
    //! critical temperature.
    TReynoldsEquationPTV2() { FSupportLiq = true; }
};

//! Reynolds equation form 4 (32-term modified Benedict-Webb-Rubin).
class TReynoldsEquationPTV4 : public TRefrigerant {
public:
    //! Model defaults; the equation also covers dense states above the
    //! critical temperature.
    TReynoldsEquationPTV4() { FSupportLiq = true; }
};

} // namespace glacimo

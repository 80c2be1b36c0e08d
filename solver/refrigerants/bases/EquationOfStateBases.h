#pragma once
//! Equation-of-state bases of the catalogue whose equations are not built yet:
//! three Martin-Hou forms and the Reynolds forms 2 and 4.
//!
//! Only the frame of each class exists: a refrigerant on one of them answers
//! its identity and constants, while every property raises EAbstractError
//! (the base operations stay abstract), which the refrigerant wrapper reports
//! as NotDefValue. The coefficient fields come with the equations.

#include "refrigerants/bases/MartinHou.h"
#include "refrigerants/model/Refrigerant.h"

namespace glacimo {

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

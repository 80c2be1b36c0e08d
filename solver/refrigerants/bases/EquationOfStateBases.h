#pragma once
//! Equation-of-state bases of the catalogue: the three Martin-Hou forms and
//! the Reynolds forms 2 and 4 (form 3 sits with the model, beside R744).

#include "refrigerants/bases/MartinHou.h"
#include "refrigerants/bases/ReynoldsEquationPTV2.h"
#include "refrigerants/bases/ReynoldsEquationPTV4.h"

#pragma once
//! Result codes, phases, equation kinds and fit kinds of the fluid property
//! library, with one constant name table per enumeration so that a caller can
//! turn a returned number into text.

#include "vaprix/ResultCodes.h"

#include <map>
#include <string>
#include <utility>

namespace VAPRIX {

//! Result of every property function. Exports return it as an unsigned 16-bit
//! number; the text exports return a length instead. The values are the C
//! names of `vaprix/ResultCodes.h`, which the library's callers use.
enum ErrCodes : int {
    noError = VAPRIX_NO_ERROR,
    error = VAPRIX_ERROR,
    errIndex = VAPRIX_ERR_INDEX,
    errNoRoot = VAPRIX_ERR_NO_ROOT,
    errNotConverged = VAPRIX_ERR_NOT_CONVERGED,
    errOutOfBounds = VAPRIX_ERR_OUT_OF_BOUNDS,
    errNotDefined = VAPRIX_ERR_NOT_DEFINED,
    errLiquidNotAvailable = VAPRIX_ERR_LIQUID_NOT_AVAILABLE,
    errTwophaseNotAvailable = VAPRIX_ERR_TWOPHASE_NOT_AVAILABLE,
    errVapourNotAvailable = VAPRIX_ERR_VAPOUR_NOT_AVAILABLE,
};

//! Phase or line of a state. The phase exports write it into a signed 16-bit
//! variable; regions 1 to 6 of the equation-kind query use the same numbers.
enum Phase : int {
    unknown = 0,
    liquid = 1,
    twophase = 2,
    vapour = 3,
    dew = 4,
    bubble = 5,
    critical = 6,
    pmax = 7,
};

//! Kind of an equation object, as its `type` operation reports it.
enum EquationType : int {
    POLYNOMIAL_EQUATION = 0,
    CHEBYSHEV_EQUATION = 1,
    MARTIN_HOU_EOS = 2,
    CHEBYSHEV_EOS = 3,
    UNKNOWN_EQUATION_TYPE = 4,
};

//! Kind of a fit; no function of the library takes or returns it.
enum FittingType : int {
    FIT_GAS = 0,
    FIT_LIQ = 1,
    FIT_TP = 2,
    FIT_BND = 3,
    UNKNOWN_FITTING_TYPE = 4,
};

//! Identifier text and description text of one enumeration value.
using EnumTexts = std::pair<std::string, std::string>;

inline const std::map<ErrCodes, EnumTexts> ErrCodesNames = {
    {noError, {"noError", "no error occurred"}},
    {error, {"error", ""}},
    {errIndex, {"errIndex", ""}},
    {errNoRoot, {"errNoRoot", ""}},
    {errNotConverged, {"errNotConverged", ""}},
    {errOutOfBounds, {"errOutOfBounds", ""}},
    {errNotDefined, {"errNotDefined", ""}},
    {errLiquidNotAvailable, {"errLiquidNotAvailable", ""}},
    {errTwophaseNotAvailable, {"errTwophaseNotAvailable", ""}},
    {errVapourNotAvailable, {"errVapourNotAvailable", ""}},
};

inline const std::map<Phase, EnumTexts> PhaseNames = {
    {unknown, {"unknown", "unknown phase"}},
    {liquid, {"liquid", "liquid phase"}},
    {twophase, {"two-phase", "two-phase domain"}},
    {vapour, {"vapour", "vapour phase"}},
    {dew, {"dew", "dew line"}},
    {bubble, {"bubble", "bubble line"}},
    {critical, {"critical", "critical isochore line"}},
    {pmax, {"pmax", "maximum pressure line"}},
};

inline const std::map<EquationType, EnumTexts> EquationTypeNames = {
    {POLYNOMIAL_EQUATION, {"POLYNOMIAL_EQUATION", "polynomial equation"}},
    {CHEBYSHEV_EQUATION, {"CHEBYSHEV_EQUATION", "Chebyshev equation"}},
    {MARTIN_HOU_EOS, {"MARTIN_HOU_EOS", "Martin-Hou EoS"}},
    {CHEBYSHEV_EOS, {"CHEBYSHEV_EOS", "Chebyshev EoS"}},
    {UNKNOWN_EQUATION_TYPE, {"UNKNOWN_EQUATION_TYPE", ""}},
};

inline const std::map<FittingType, EnumTexts> FittingTypeNames = {
    {FIT_GAS, {"FIT_GAS", "fit gaseous phase"}},
    {FIT_LIQ, {"FIT_LIQ", "fit liquid phase"}},
    // The two-phase fit covers the wet region between the bubble and dew lines.
    {FIT_TP, {"FIT_TP", "fit two-phase domain"}},
    {FIT_BND, {"FIT_BND", "fit boundary equations"}},
    {UNKNOWN_FITTING_TYPE, {"UNKNOWN_FITTING_TYPE", ""}},
};

} // namespace VAPRIX

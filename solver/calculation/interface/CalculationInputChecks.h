#pragma once
//! Checks of a caller's calculation input record before a run: every number
//! finite and within the range in which its physics holds, the sentinels
//! keeping their meaning, and every pressure level the run uses where the
//! refrigerant has it and in its order.

#include "base/PackTypes.h"
#include "components/gascooler_control/PressureRequest.h"

#include <glacimo/GlacimoCycleSolver.h>

namespace glacimo {

class TRefrigerantWrapper;

//! The family that calculates a project of system type Type.
TCalculatorFamily CalculatorFamilyOf(TkemSystemType Type, bool CondensingUnit);

//! Raises ESolverError (status 1) naming the first field that is not finite
//! or lies outside its range (the ranges and their reasons are with the
//! table of fields), a parallel share (QeReqIT where ParallelShare) outside
//! 0 to 1 unless not given, and a T_tc_min equal to or below T_sc_max under
//! the injection systems' own law, which ramps the pressure up from T_sc_max
//! to T_tc_min and divides by their difference.
void CheckInputValues(const CSolverCycleInputs& In, TCalculatorFamily Family, bool ParallelShare);

//! Which pressure levels a run takes from the record.
struct TPressureLevelsUsed {
    bool LT;
    bool AC;
    bool Receiver;
    //! The flash tank holds its pressure at PMaxReceiver.
    bool ReceiverLimit;
};

//! Raises EPressureLevelError (status 10) when an evaporating or receiver
//! temperature lies above the refrigerant's highest temperature or, where
//! the run uses it, outside its saturation range (from its lowest valid
//! temperature up to, not including, its critical temperature); and when a
//! gas-cooler pressure the run holds to (a fixed pressure, a limit of the
//! control law in force) or a receiver pressure limit lies at or below the
//! MT evaporating pressure. Raises ESolverError (status 1) for a condensing
//! temperature of the gas-cooler control (T_sc_min, T_sc_max) outside the
//! saturation range. Refrig in SI units.
void CheckPressureLevels(const CSolverCycleInputs& In, const TRefrigerantWrapper& Refrig,
                         const TPressureLevelsUsed& Used, TCalculatorFamily Family);

} // namespace glacimo

#pragma once
//! Checks of a caller's calculation input record before a run: every number
//! finite, every absolute temperature above 0 K, and every evaporating and
//! receiver temperature the run uses within the refrigerant's saturation
//! range, where it has a pressure level.

#include <glacimo/GlacimoCycleSolver.h>

namespace glacimo {

class TRefrigerantWrapper;

//! Raises ESolverError (status 1) naming the first field that is not finite,
//! or the first absolute temperature at or below 0 K. The heat-recovery
//! outlet and the highest discharge temperature keep their meaning of "off"
//! at or below 0 and are only checked for being finite. The ambient counts as
//! an absolute temperature only when AmbientRequired (the condensing unit
//! always rates at it); the booster and injection systems read a low or
//! negative ambient as "no ambient given" (rating at a fixed high pressure,
//! or searching the highest ambient at which the compressors meet the load).
void CheckInputValues(const CSolverCycleInputs& In, bool AmbientRequired);

//! Which pressure levels a run takes from the record.
struct TPressureLevelsUsed {
    bool LT;
    bool AC;
    bool Receiver;
};

//! Raises EPressureLevelError (status 10) when a used evaporating or receiver
//! temperature lies outside the refrigerant's saturation range (from its
//! lowest valid temperature up to, not including, its critical temperature).
//! Refrig in SI units.
void CheckPressureLevels(const CSolverCycleInputs& In, const TRefrigerantWrapper& Refrig,
                         const TPressureLevelsUsed& Used);

} // namespace glacimo

#pragma once
//! The end state of a cycle's last isentropic compression, the start of its
//! next one: the passes of one operating point compress between nearby states,
//! so the previous end lies close to the next and the inversion needs a step
//! or two instead of a search from the critical point.

#include "refrigerants/wrapper/RefrigerantWrapper.h"

namespace glacimo {

class TIsentropeStart {
public:
    //! Temperature T (K) and volume V (m3/kg) at pressure P (Pa) on the
    //! isentrope of entropy s (J/(kg K)), vapour branch; NotDefValue in both
    //! when the inversion fails.
    void EndState(const TRefrigerantWrapper& Refrig, double s, double P, double& T, double& V);

private:
    //! End state of the last successful isentrope; 0 before the first.
    double FT_K = 0.0;
    double FV_m3kg = 0.0;
};

} // namespace glacimo

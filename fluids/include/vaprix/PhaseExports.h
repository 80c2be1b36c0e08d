#ifndef VAPRIX_PHASE_EXPORTS_H
#define VAPRIX_PHASE_EXPORTS_H
/* Phase of a state given by two of T (K), p (Pa), v (m3/kg), h (J/kg) and
 * s (J/(kg K)), as a VAPRIX::Phase number: 1 liquid, 2 two-phase, 3 vapour
 * (0 when none was found).
 *
 * The fluid is looked up first; a null pointer or an unknown fluid gives 1
 * and leaves *phase unwritten. Otherwise *phase receives what the phase
 * search found, also when it failed, and the result is its code. */

#include "vaprix/Export.h"

VAPRIX_EXTERN_C_BEGIN

VAPRIX_API unsigned short phase_Tp(const char* fluid, double T, double p, short* phase);
VAPRIX_API unsigned short phase_Tv(const char* fluid, double T, double v, short* phase);
VAPRIX_API unsigned short phase_hp(const char* fluid, double h, double p, short* phase);
VAPRIX_API unsigned short phase_hs(const char* fluid, double h, double s, short* phase);
VAPRIX_API unsigned short phase_ps(const char* fluid, double p, double s, short* phase);
VAPRIX_API unsigned short phase_pv(const char* fluid, double p, double v, short* phase);

VAPRIX_EXTERN_C_END

#endif

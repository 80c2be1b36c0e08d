#ifndef VAPRIX_EQUATION_TYPE_EXPORT_H
#define VAPRIX_EQUATION_TYPE_EXPORT_H
/* Kind of a fluid file's equation. */

#include "vaprix/Export.h"

VAPRIX_EXTERN_C_BEGIN

/* Writes the VAPRIX::EquationType of the equation that the fluid file holds
 * for property code `property` (0 to 12: NA, T, p, v, h, s, cp, visc, cond,
 * snds, surf, bnds, err) in region `region` (1 liquid, 2 two-phase, 3 vapour,
 * 4 dew line, 5 bubble line, 6 critical isochore). Writes 4
 * (UNKNOWN_EQUATION_TYPE) first; returns 1 for a null pointer, a region or
 * property outside those ranges, an unknown fluid or a missing equation. */
VAPRIX_API unsigned short fluid_equation_type(const char* fluid, int region, int property, int* type);

VAPRIX_EXTERN_C_END

#endif

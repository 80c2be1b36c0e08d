#ifndef VAPRIX_CONSTANT_EXPORTS_H
#define VAPRIX_CONSTANT_EXPORTS_H
/* Critical constants, molar mass and validity limits of a fluid.
 *
 * The fluid is looked up first (loading it on first use); a null output
 * pointer or an unknown fluid gives 1. The value is copied as the fluid file
 * holds it; when it is not a finite number (a constant or limit the file does
 * not set) the result is 5 (errOutOfBounds). */

#include "vaprix/Export.h"

VAPRIX_EXTERN_C_BEGIN

/* Critical temperature. Units: K. */
VAPRIX_API unsigned short T_crit(const char* fluid, double* T);
/* Critical pressure. Units: Pa. */
VAPRIX_API unsigned short p_crit(const char* fluid, double* p);
/* Critical specific volume. Units: m3/kg. */
VAPRIX_API unsigned short v_crit(const char* fluid, double* v);
/* Molar mass. Units: kg/mol. */
VAPRIX_API unsigned short m_mass(const char* fluid, double* M);

/* Highest and lowest temperature of the fluid file. Units: K. */
VAPRIX_API unsigned short Tmax(const char* fluid, double* T);
VAPRIX_API unsigned short Tmin(const char* fluid, double* T);
/* Highest and lowest pressure. Units: Pa. */
VAPRIX_API unsigned short pmax(const char* fluid, double* p);
VAPRIX_API unsigned short pmin(const char* fluid, double* p);
/* Largest and smallest specific volume. Units: m3/kg. */
VAPRIX_API unsigned short vmax(const char* fluid, double* v);
VAPRIX_API unsigned short vmin(const char* fluid, double* v);
/* Lowest dew-line temperature. Units: K. */
VAPRIX_API unsigned short Tmin_dew(const char* fluid, double* T);
/* Lowest liquid temperature. Units: K. */
VAPRIX_API unsigned short Tmin_liq(const char* fluid, double* T);

VAPRIX_EXTERN_C_END

#endif

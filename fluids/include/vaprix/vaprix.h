#ifndef VAPRIX_VAPRIX_H
#define VAPRIX_VAPRIX_H
/* Public C interface of the fluid property library VAPRIX64.
 *
 * Conventions of every export: the first argument of a fluid function is the
 * fluid name (NUL-terminated; found ignoring the case of A to Z; its fluid
 * file is loaded on first use); inputs are doubles in the units of the fluid
 * file (K, Pa, m3/kg, J/kg, J/(kg K)); outputs are caller variables passed by
 * pointer; the result is an unsigned 16-bit VaprixResultCode
 * (vaprix/ResultCodes.h, VAPRIX_NO_ERROR on success) except for the text
 * functions, which return a length. Nothing is allocated
 * for the caller and no exception leaves the library.
 *
 * The exports are grouped by family in the headers included below. */

#include "vaprix/Export.h"
#include "vaprix/ResultCodes.h"
#include "vaprix/FolderExports.h"
#include "vaprix/TextExports.h"

#include "vaprix/BoundaryExports.h"
#include "vaprix/CompatibilityExports.h"
#include "vaprix/ConstantExports.h"
#include "vaprix/EquationTypeExport.h"
#include "vaprix/FixedR744Exports.h"
#include "vaprix/PhaseExports.h"
#include "vaprix/StateExports.h"
#include "vaprix/StateInversionExports.h"
#include "vaprix/TemperatureExports.h"
#include "vaprix/VolumeExports.h"

#endif

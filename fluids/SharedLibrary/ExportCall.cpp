/*
 * Supplies the last step of run_export; only a success can change here, so failures keep their
 * code.
 */
#include "SharedLibrary/ExportCall.h"

namespace VAPRIX {

unsigned short map_export_result(ErrCodes code, bool outputs_finite) noexcept
{
    if (code == noError && !outputs_finite) {
        return static_cast<unsigned short>(errOutOfBounds);
    }
    return static_cast<unsigned short>(code);
}

} // namespace VAPRIX

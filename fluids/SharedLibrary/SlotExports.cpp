/*
 * Evaluates one equation chosen by a pointer to member of the fluid record, with T alone or with T
 * and v. Both variants test in the same order: output pointer, record and slot, then temperature.
 */
#include "SharedLibrary/SlotExports.h"

#include "SharedLibrary/ExportCall.h"
#include "SharedLibrary/FluidRegistry.h"

namespace VAPRIX {

unsigned short boundary_slot_export(const char* fluid, double T, double* out, EquationSlot slot)
{
    if (out == nullptr) {
        return error;
    }
    return run_export(
        [&] {
            // This copy shares ownership, so the record outlives the evaluation even if the
            // registry is emptied meanwhile.
            const EquationsPtr record = find_fluid(fluid);
            if (!record || !((*record).*slot)) {
                return error;
            }
            // An empty slot has already given error, whatever T is.
            if (!temperature_in_range(T)) {
                return errOutOfBounds;
            }
            return ((*record).*slot)->value(T, *out);
        },
        out);
}

unsigned short region_slot_export(const char* fluid, double T, double v, double* out, EquationSlot slot)
{
    if (out == nullptr) {
        return error;
    }
    return run_export(
        [&] {
            const EquationsPtr record = find_fluid(fluid);
            if (!record || !((*record).*slot)) {
                return error;
            }
            if (!temperature_in_range(T)) {
                return errOutOfBounds;
            }
            return ((*record).*slot)->value(T, v, *out);
        },
        out);
}

} // namespace VAPRIX

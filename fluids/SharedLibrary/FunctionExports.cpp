/*
 * Shared bodies of the exported property functions: the fluid name is turned into a record, the
 * record is handed to one fluid function, and the lambda's code goes back through run_export. The
 * variants differ in whether the output pointer is tested before or after the look-up, which
 * decides whether a call with a null output still loads the fluid.
 */
#include "SharedLibrary/FunctionExports.h"

#include "SharedLibrary/ExportCall.h"
#include "SharedLibrary/FluidRegistry.h"

namespace VAPRIX {

unsigned short output_first_export(const char* fluid, double a, double b, double* out, TwoInputFunction function)
{
    if (out == nullptr) {
        return error;
    }
    return run_export(
        [&] {
            // A reference to the thread's remembered record, not a counted copy, so `function`
            // must not look up another fluid while it runs.
            const EquationsPtr& record = find_fluid_for_call(fluid);
            if (!record) {
                return error;
            }
            // Tested after the look-up: with a = -5 an unknown fluid gives error, a known one
            // errOutOfBounds.
            return temperature_in_range(a) ? function(record, a, b, *out) : errOutOfBounds;
        },
        out);
}

unsigned short lookup_first_export(const char* fluid, double a, double b, double* out, TwoInputFunction function)
{
    return run_export(
        [&] {
            const EquationsPtr& record = find_fluid_for_call(fluid);
            return record && out != nullptr ? function(record, a, b, *out) : error;
        },
        out);
}

unsigned short lookup_first_export(const char* fluid, double a, double* out, OneInputFunction function)
{
    return run_export(
        [&] {
            const EquationsPtr& record = find_fluid_for_call(fluid);
            return record && out != nullptr ? function(record, a, *out) : error;
        },
        out);
}

unsigned short lookup_first_export(const char* fluid, double a, double b, double* T, double* v, StateFunction function)
{
    return run_export(
        [&] {
            const EquationsPtr& record = find_fluid_for_call(fluid);
            // One null pointer is enough to skip the call, so the other output is not computed
            // either.
            return record && T != nullptr && v != nullptr ? function(record, a, b, *T, *v) : error;
        },
        T, v);
}

unsigned short phase_export(const char* fluid, double a, double b, short* phase, PhaseFunction function)
{
    return run_export(
        [&] {
            const EquationsPtr& record = find_fluid_for_call(fluid);
            if (!record || phase == nullptr) {
                return error;
            }
            // A local of the enum type, since the function cannot write a Phase through the
            // caller's short pointer.
            Phase found = unknown;
            const ErrCodes code = function(record, a, b, found);
            *phase = static_cast<short>(found);
            return code;
        },
        phase);
}

} // namespace VAPRIX

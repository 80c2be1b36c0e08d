#pragma once
//! The one shape of every fluid export: pointer checks first (in the export),
//! then the computation run inside `run_export`, whose outcome passes through
//! the single result mapping `map_export_result`.

#include "vaprix/Enumerations.h"

#include <cmath>

namespace VAPRIX {

//! Result of an export whose computation ended with `code`. The code passes
//! unchanged, except that a success whose written value is not a finite number
//! becomes `errOutOfBounds`: a caller that tests the result must never take
//! NaN or infinity for a property value.
unsigned short map_export_result(ErrCodes code, bool outputs_finite) noexcept;

//! False for a temperature at or below 0 K, which gives `errOutOfBounds`
//! before an equation is evaluated (a fitted series would answer with a
//! number all the same). NaN passes on: the equation answers NaN, which the
//! result mapping turns into `errOutOfBounds`.
inline bool temperature_in_range(double T_K)
{
    return !(T_K <= 0.0);
}

namespace detail {

//! A null output is never written, so it holds no bad value.
inline bool is_finite_output(const double* value)
{
    return value == nullptr || std::isfinite(*value);
}

//! Phase codes and equation kinds are always valid numbers.
inline bool is_finite_output(const short*)
{
    return true;
}
inline bool is_finite_output(const int*)
{
    return true;
}

} // namespace detail

//! Runs `computation` (returning `ErrCodes`) and maps its outcome; `outputs`
//! are the caller's variables it wrote (checked non-null by the export). Any
//! exception, an allocation failure included, ends as `error`.
template <typename Computation, typename... Outputs>
unsigned short run_export(Computation&& computation, const Outputs*... outputs) noexcept
{
    try {
        const ErrCodes code = computation();
        // Outputs are read only after a success: on failure they may be unset.
        return map_export_result(code, code != noError || (true && ... && detail::is_finite_output(outputs)));
    } catch (...) {
        return map_export_result(error, true);
    }
}

} // namespace VAPRIX

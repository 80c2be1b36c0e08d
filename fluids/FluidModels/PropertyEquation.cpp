/*
 * Handles the state that fitted equations share: resetting it, comparing it, and reading constants
 * from the attached fluid. The fluid is optional; each getter checks for it on every call, and
 * without one logs a warning and returns infinity instead of failing. Callers therefore have to
 * test the result for finiteness.
 */
#include "FluidModels/PropertyEquation.h"

#include "FluidModels/IsClose.h"

namespace VAPRIX {

void PropertyEquation::clear()
{
    data_source.clear();
    data_version.clear();
    reference.clear();
    description_text.clear();
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Infinity is also the default of these members, so a cleared equation has the limits of a
    // newly built one.
    p_min = p_max = T_min = T_max = v_min = v_max = inf;
    fluid.reset();
}

bool PropertyEquation::operator==(const PropertyEquation& other) const
{
    if (type() != other.type() || data_source != other.data_source || data_version != other.data_version ||
        reference != other.reference || description_text != other.description_text) {
        return false;
    }
    const bool limits_close =
        is_close(p_min, other.p_min, kDoubleEpsilon) && is_close(p_max, other.p_max, kDoubleEpsilon) &&
        is_close(T_min, other.T_min, kDoubleEpsilon) && is_close(T_max, other.T_max, kDoubleEpsilon) &&
        is_close(v_min, other.v_min, kDoubleEpsilon) && is_close(v_max, other.v_max, kDoubleEpsilon);
    if (!limits_close) {
        return false;
    }
    // Two missing fluids count as equal and one missing fluid as a difference; past this test both
    // pointers can be dereferenced, and the fluids are compared by content, not by address.
    if (!fluid || !other.fluid) {
        return !fluid && !other.fluid;
    }
    return *fluid == *other.fluid;
}

bool PropertyEquation::operator!=(const PropertyEquation& other) const
{
    return !(*this == other);
}

void PropertyEquation::set_fluid(BaseFluidPtr new_fluid)
{
    // A null pointer detaches the fluid, after which the getters below return infinity.
    fluid = std::move(new_fluid);
}

double PropertyEquation::get_T_crit() const
{
    if (!fluid) {
        VAPRIX_LOG_WARN(logger, "Fluid object not available \"{}\" failed.", "get_T_crit");
        return std::numeric_limits<double>::infinity();
    }
    return fluid->T_crit;
}

double PropertyEquation::get_p_crit() const
{
    if (!fluid) {
        VAPRIX_LOG_WARN(logger, "Fluid object not available \"{}\" failed.", "get_p_crit");
        return std::numeric_limits<double>::infinity();
    }
    return fluid->p_crit;
}

double PropertyEquation::get_v_crit() const
{
    if (!fluid) {
        VAPRIX_LOG_WARN(logger, "Fluid object not available \"{}\" failed.", "get_v_crit");
        return std::numeric_limits<double>::infinity();
    }
    return fluid->v_crit;
}

double PropertyEquation::get_specific_R() const
{
    if (!fluid) {
        VAPRIX_LOG_WARN(logger, "Fluid object not available \"{}\" failed.", "get_specific_R");
        return std::numeric_limits<double>::infinity();
    }
    // The molar mass must be in kg/mol to give J/(kg K): 0.02 kg/mol yields 8.314459848 / 0.02,
    // about 415.7.
    return kUniversalGasConstant / fluid->molar_mass;
}

} // namespace VAPRIX

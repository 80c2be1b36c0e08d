/*
 * Compares two fluids, with the exact tests on names and composition first and the tolerant ones
 * on the constants last.
 */
#include "FluidModels/BaseFluid.h"

#include "FluidModels/IsClose.h"

namespace VAPRIX {

bool BaseFluid::operator==(const BaseFluid& other) const
{
    // Equal sizes are established here, so the loop can index both lists with one counter.
    if (name != other.name || components != other.components || mass_fractions.size() != other.mass_fractions.size()) {
        return false;
    }
    for (std::size_t i = 0; i < mass_fractions.size(); ++i) {
        // Exact comparison: a NaN fraction makes the lists unequal.
        if (!(mass_fractions[i] == other.mass_fractions[i])) {
            return false;
        }
    }
    // Two default fluids are equal, although all four constants are NaN.
    return is_close(molar_mass, other.molar_mass, kDoubleEpsilon) && is_close(p_crit, other.p_crit, kDoubleEpsilon) &&
           is_close(T_crit, other.T_crit, kDoubleEpsilon) && is_close(v_crit, other.v_crit, kDoubleEpsilon);
}

bool BaseFluid::operator!=(const BaseFluid& other) const
{
    return !(*this == other);
}

} // namespace VAPRIX

// Kind of the equation a fluid file holds for a property in a region.

#include "vaprix/EquationTypeExport.h"

#include "FluidModels/SlotNames.h"
#include "SharedLibrary/ExportCall.h"
#include "SharedLibrary/FluidRegistry.h"

#include <string>

namespace {

//! Highest property code (12, "err").
constexpr unsigned int kLastPropertyCode = 12;
//! Highest region code a caller may pass; 7 and 8 name no slots but are
//! answered only after the fluid was looked up.
constexpr unsigned int kLastRegionCode = 8;

//! Slot name of `property` in `region` (1 liquid, 2 two-phase, 3 vapour,
//! 4 dew line, 5 bubble line, 6 critical isochore); empty for the regions
//! that have no slots of their own.
std::string slot_name(unsigned int region, unsigned int property)
{
    const int code = static_cast<int>(property);
    // Property tokens of the surfaces are followed by "_Tv", of the lines by "_T".
    constexpr int kTemperature = 1;
    constexpr int kVolume = 3;
    switch (region) {
    case VAPRIX::liquid:
    case VAPRIX::twophase:
    case VAPRIX::vapour: return VAPRIX::make_equation_name(static_cast<int>(region), code, kTemperature, kVolume);
    // Line codes of the slot names: 1 bubble, 3 dew, 4 critical isochore.
    case VAPRIX::dew: return VAPRIX::make_boundary_name(3, code, kTemperature);
    case VAPRIX::bubble: return VAPRIX::make_boundary_name(1, code, kTemperature);
    case VAPRIX::critical: return VAPRIX::make_boundary_name(4, code, kTemperature);
    default: return {};
    }
}

} // namespace

extern "C" {

unsigned short fluid_equation_type(const char* fluid, int region, int property, int* type)
{
    if (type == nullptr) {
        return VAPRIX::error;
    }
    *type = VAPRIX::UNKNOWN_EQUATION_TYPE;
    const auto region_code = static_cast<unsigned int>(region);
    const auto property_code = static_cast<unsigned int>(property);
    if (region_code < VAPRIX::liquid || region_code > kLastRegionCode || property_code > kLastPropertyCode) {
        return VAPRIX::error;
    }
    return VAPRIX::run_export(
        [&] {
            const VAPRIX::EquationsPtr record = VAPRIX::find_fluid(fluid);
            if (!record) {
                return VAPRIX::error;
            }
            const std::string name = slot_name(region_code, property_code);
            if (name.empty()) {
                return VAPRIX::error;
            }
            const VAPRIX::VaprixEquationPtr equation = record->get(name);
            if (!equation) {
                return VAPRIX::error;
            }
            *type = equation->type();
            return VAPRIX::noError;
        },
        type);
}

} // extern "C"

/*
 * Turns a standard rating point of the catalogue into a full set of operating conditions, with the
 * compressors' MT point, or failing that the struct's defaults, as the neutral set.
 */
#include "StandardConditions.h"

namespace selection_server {

std::optional<OperatingConditions> standard_conditions(const Catalogue& catalogue, int kind, int rating_point)
{
    const StandardPoint* s = catalogue.standard_point(kind, rating_point);
    if (s == nullptr) {
        return std::nullopt;
    }
    // Fields not assigned below keep their defaults, such as 50 Hz, a 100 % capacity step and
    // tandem off.
    OperatingConditions c;
    c.te_C = s->te_C;
    c.suction_by_temperature = true;
    // Derived from te_C so that both suction fields describe one state; 0 when the curve gives no
    // pressure.
    c.suction_bar = catalogue.saturation.pressure_bar(s->te_C).value_or(0.0);
    c.discharge_by_temperature = s->discharge_by_temperature;
    c.tc_C = s->tc_C;
    c.discharge_bar = s->discharge_bar;
    c.temperature_a = s->superheat_K;
    c.superheat_K = s->superheat_K;
    c.temperature_b = s->te_C;
    c.subcooling_K = s->subcooling_K;
    c.gas_cooler_outlet_C = s->gas_cooler_outlet_C;
    c.ambient_C = s->ambient_C;
    c.rating_mode = kind == KIND_CONDENSING_UNIT ? MODE_CONDENSING_UNIT : MODE_COMPRESSOR;
    return c;
}

OperatingConditions neutral_conditions(const Catalogue& catalogue)
{
    return standard_conditions(catalogue, KIND_COMPRESSOR, RATING_POINT_MT).value_or(OperatingConditions{});
}

} // namespace selection_server

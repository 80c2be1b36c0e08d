/*
 * Supplies the fallback conversions and symbols for classes that do not override them, the
 * registry lookup behind formula symbols, and the dispatch from a unit system to its factory.
 */
#include "foundation/units/Quantity.h"

#include <cmath>
#include <limits>

namespace ORVEK::Units {

Quantity::Quantity(unit_systems system, quantity_types id)
    : system_(system),
      id_(id),
      value_(std::numeric_limits<double>::quiet_NaN())
{}

double Quantity::from_si(double) const
{
    // NaN rather than x, so that an unknown system or quantity cannot pass for an SI value;
    // round_range, for one, then fails its isfinite test and leaves the range alone.
    return std::numeric_limits<double>::quiet_NaN();
}
double Quantity::to_si(double) const
{
    return std::numeric_limits<double>::quiet_NaN();
}
std::string Quantity::symbol() const
{
    return {};
}
std::string Quantity::html_symbol() const
{
    return {};
}

std::string Quantity::formula_symbol() const
{
    const auto& registry = quantity_registry();
    const auto it = registry.find(id_);
    return it == registry.end() ? std::string{} : it->second.formula_symbol;
}

bool Quantity::is_valid() const
{
    // A newly made object fails here even with known system and id, since its value is NaN until
    // set_value stores a finite one.
    return system_ != UNKNOWN_UNIT_SYSTEM && id_ != UNKNOWN_QUANTITY && std::isfinite(value_);
}

QuantityPtr make_quantity(const unit_systems& system, const quantity_types& id)
{
    switch (system) {
    case SI: return make_si_quantity(id);
    case METRIC: return make_metric_quantity(id);
    case IMPERIAL: return make_imperial_quantity(id);
    // Keeps the id, so formula_symbol still finds its registry entry although conversions give
    // NaN.
    default: return std::make_shared<Quantity>(UNKNOWN_UNIT_SYSTEM, id);
    }
}

} // namespace ORVEK::Units

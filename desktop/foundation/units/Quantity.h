#pragma once
// A physical quantity in one unit system: converts SI values to and from the
// system's display unit and names the unit.

#include "foundation/units/UnitTypes.h"

#include <memory>
#include <string>

namespace ORVEK::Units {

//! Base of all quantity classes. On its own (unknown system or quantity) it
//! converts every value to NaN and has empty unit symbols.
class Quantity {
public:
    Quantity(unit_systems system, quantity_types id);
    virtual ~Quantity() = default;

    //! Display value for the SI value x.
    virtual double from_si(double x) const;
    //! SI value for the display value x.
    virtual double to_si(double x) const;
    //! Unit symbol as plain text ("C", "kg/m3").
    virtual std::string symbol() const;
    //! Unit symbol as HTML ("&deg;C", "kg/m<sup>3</sup>").
    virtual std::string html_symbol() const;

    //! HTML formula symbol of the quantity; empty when the id has no registry entry.
    std::string formula_symbol() const;
    //! Known system, known quantity and a finite stored value.
    bool is_valid() const;

    unit_systems unit_system() const { return system_; }
    quantity_types quantity_type() const { return id_; }
    //! Stored value, in SI units of the quantity; NaN when made.
    double value() const { return value_; }
    void set_value(double value_si) { value_ = value_si; }

private:
    unit_systems system_;
    quantity_types id_;
    double value_;
};

using QuantityPtr = std::shared_ptr<Quantity>;

//! The quantity object of a unit system and quantity id; never empty.
QuantityPtr make_quantity(const unit_systems& system, const quantity_types& id);
QuantityPtr make_si_quantity(quantity_types id);
QuantityPtr make_metric_quantity(quantity_types id);
QuantityPtr make_imperial_quantity(quantity_types id);

} // namespace ORVEK::Units

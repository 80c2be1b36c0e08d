#pragma once
// Quantities composed of simple ones: a renamed member, A per B, A per B per C.
// A per-unit value converts its numerator forward and its denominators
// backward: kg/m3 to kg/l divides by the litres in a cubic metre.

#include "foundation/units/Quantity.h"

namespace ORVEK::Units {

template <class Q, unit_systems System, quantity_types Id>
class CompoundQuantity : public Quantity {
public:
    CompoundQuantity() : Quantity(System, Id) {}
    double from_si(double x) const override { return q_.from_si(x); }
    double to_si(double x) const override { return q_.to_si(x); }
    std::string symbol() const override { return q_.symbol(); }
    std::string html_symbol() const override { return q_.html_symbol(); }

private:
    Q q_;
};

template <class A, class B, unit_systems System, quantity_types Id>
class CompoundFractionQuantity : public Quantity {
public:
    CompoundFractionQuantity() : Quantity(System, Id) {}
    double from_si(double x) const override { return b_.to_si(a_.from_si(x)); }
    double to_si(double x) const override { return b_.from_si(a_.to_si(x)); }
    std::string symbol() const override { return a_.symbol() + "/" + b_.symbol(); }
    std::string html_symbol() const override { return a_.html_symbol() + "/" + b_.html_symbol(); }

private:
    A a_;
    B b_;
};

template <class A, class B, class C, unit_systems System, quantity_types Id>
class CompoundDoubleFractionQuantity : public Quantity {
public:
    CompoundDoubleFractionQuantity() : Quantity(System, Id) {}
    double from_si(double x) const override { return c_.to_si(b_.to_si(a_.from_si(x))); }
    double to_si(double x) const override { return c_.from_si(b_.from_si(a_.to_si(x))); }
    std::string symbol() const override { return a_.symbol() + "/" + b_.symbol() + "/" + c_.symbol(); }
    std::string html_symbol() const override
    {
        return a_.html_symbol() + "/" + b_.html_symbol() + "/" + c_.html_symbol();
    }

private:
    A a_;
    B b_;
    C c_;
};

} // namespace ORVEK::Units

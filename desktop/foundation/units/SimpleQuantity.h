#pragma once
// Declares one simple quantity class: a unit system, a quantity id, the two
// conversions (x is the argument, evaluated left to right as written) and the
// plain and HTML unit symbols.

#include "foundation/units/Quantity.h"

#define ORVEK_SIMPLE_QUANTITY(Class, System, Id, Plain, Html, FromSi, ToSi)                                            \
    class Class : public ::ORVEK::Units::Quantity {                                                                    \
    public:                                                                                                            \
        Class() : Quantity(System, Id) {}                                                                              \
        double from_si(double x) const override { return FromSi; }                                                     \
        double to_si(double x) const override { return ToSi; }                                                         \
        std::string symbol() const override { return Plain; }                                                          \
        std::string html_symbol() const override { return Html; }                                                      \
    };

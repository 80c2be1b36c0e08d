#pragma once
//! Provenance, validity limits and optional fluid of a fitted equation.

#include "FluidModels/BaseFluid.h"
#include "FluidModels/VaprixEquation.h"

#include <limits>
#include <string>

namespace VAPRIX {

//! An equation with provenance texts, validity limits and, optionally, the
//! fluid whose critical constants and gas constant it uses.
class PropertyEquation : public VaprixEquation {
public:
    using VaprixEquation::operator==;
    using VaprixEquation::operator!=;

    //! Empties the texts, sets the limits to +infinity and drops the fluid.
    virtual void clear();
    //! Same kind, equal texts, limits close, and no fluid or equal fluids.
    virtual bool operator==(const PropertyEquation& other) const;
    virtual bool operator!=(const PropertyEquation& other) const;

    void set_fluid(BaseFluidPtr new_fluid);

    //! Critical temperature of the fluid, +infinity without one. Units: K.
    double get_T_crit() const;
    //! Critical pressure of the fluid, +infinity without one. Units: Pa.
    double get_p_crit() const;
    //! Critical specific volume, +infinity without a fluid. Units: m3/kg.
    double get_v_crit() const;
    //! Specific gas constant 8.314459848 / molar mass, +infinity without a
    //! fluid. Units: J/(kg K).
    double get_specific_R() const;

    std::string data_source;
    std::string data_version;
    std::string reference;
    //! Provenance text (key "description"); named apart from the
    //! `description()` operation.
    std::string description_text;
    //! Validity limits. Units: Pa.
    double p_min = std::numeric_limits<double>::infinity();
    double p_max = std::numeric_limits<double>::infinity();
    //! Units: K.
    double T_min = std::numeric_limits<double>::infinity();
    double T_max = std::numeric_limits<double>::infinity();
    //! Units: m3/kg.
    double v_min = std::numeric_limits<double>::infinity();
    double v_max = std::numeric_limits<double>::infinity();
    BaseFluidPtr fluid;
};

//! A transport-property equation; adds nothing to a property equation and is
//! never created by the record reader.
class TransportEquation : public PropertyEquation {};

} // namespace VAPRIX

#pragma once
//! Identity and critical constants of one fluid.

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace VAPRIX {

//! Universal gas constant. Units: J/(mol K).
inline constexpr double kUniversalGasConstant = 8.314459848;

//! Name, composition, molar mass and critical point of a fluid. Always held
//! through a shared pointer; a record and its equations may hold different
//! copies.
class BaseFluid {
public:
    virtual ~BaseFluid() = default;

    //! Equal names and components, exactly equal mass fractions, and molar
    //! mass and critical constants close (two NaN count as close).
    bool operator==(const BaseFluid& other) const;
    virtual bool operator!=(const BaseFluid& other) const;

    std::string name;
    std::vector<std::string> components;
    //! Mass fraction of each component. Units: 1.
    std::vector<double> mass_fractions;
    //! Molar mass. Units: kg/mol.
    double molar_mass = std::numeric_limits<double>::quiet_NaN();
    //! Critical pressure. Units: Pa.
    double p_crit = std::numeric_limits<double>::quiet_NaN();
    //! Critical temperature. Units: K.
    double T_crit = std::numeric_limits<double>::quiet_NaN();
    //! Critical specific volume. Units: m3/kg.
    double v_crit = std::numeric_limits<double>::quiet_NaN();
};

using BaseFluidPtr = std::shared_ptr<BaseFluid>;

} // namespace VAPRIX

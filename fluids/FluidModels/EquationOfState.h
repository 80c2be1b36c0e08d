#pragma once
//! Equations of state: pressure, specific enthalpy and specific entropy of the
//! vapour and supercritical gas as functions of temperature and specific
//! volume. Units: T in K, v in m3/kg, p in Pa, h in J/kg, s in J/(kg K).

#include "FluidModels/PropertyEquation.h"

#include <Eigen/Dense>

#include <memory>

namespace VAPRIX {

//! Temperature step of the difference quotients of the fluid functions. Units: K.
inline constexpr double kEosTemperatureStep = 0.025;
//! Relative specific-volume step of the difference quotients (a step is v
//! times this). Units: 1.
inline constexpr double kEosRelativeVolumeStep = 0.0005;

//! A fluid's equation of state; the record's `eos` view. Its steps `dT` and
//! `dv` are also those of every difference quotient of the fluid functions.
class EquationOfState : public PropertyEquation {
public:
    //! Coefficients defining the pressure (a column for the Martin-Hou kind).
    virtual Eigen::MatrixXd p_coefficients() const = 0;
    //! Coefficients defining the enthalpy (a column for the Martin-Hou kind).
    virtual Eigen::MatrixXd h_coefficients() const = 0;
    virtual bool has_p_equation() const = 0;
    virtual bool has_h_equation() const = 0;
    //! Pressure at (T, v). Units: Pa.
    virtual ErrCodes pressure(const double& T, const double& v, double& p) const = 0;
    //! Specific enthalpy at (T, v). Units: J/kg.
    virtual ErrCodes enthalpy(const double& T, const double& v, double& h) const = 0;
    //! Specific entropy at (T, v). Units: J/(kg K).
    virtual ErrCodes entropy(const double& T, const double& v, double& s) const = 0;

    //! Temperature step for difference quotients. Units: K.
    double dT = kEosTemperatureStep;
    //! Relative specific-volume step for difference quotients. Units: 1.
    double dv = kEosRelativeVolumeStep;
};

using EquationOfStatePtr = std::shared_ptr<EquationOfState>;

} // namespace VAPRIX

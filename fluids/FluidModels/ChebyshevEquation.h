#pragma once
//! A fitted property equation over a Chebyshev series.

#include "FluidModels/LogFunc.h"
#include "FluidModels/PropertyEquation.h"

namespace VAPRIX {

//! Chebyshev-series property equation (kind CHEBYSHEV_EQUATION) with optional
//! logarithm and normalisation transforms.
class Chebyshev : public LogFunc<ORVEK::Chebyshev>, public PropertyEquation {
public:
    using Base = LogFunc<ORVEK::Chebyshev>;
    using Base::value;
    using PropertyEquation::operator==;
    using PropertyEquation::operator!=;

    //! Installs a new shared copy of `series` (coefficients and ranges).
    bool setCheb(const ORVEK::Chebyshev& series);
    //! Copies the inner series out; false when there is none.
    bool getCheb(ORVEK::Chebyshev& out) const;

    ErrCodes value(double x, double& out) const override;
    ErrCodes value(double x, double y, double& out) const override;
    //! Raises `NotImplementedError`.
    ErrCodes derivative(double x, double& out) const override;
    //! Raises `NotImplementedError`.
    ErrCodes integral(double x, double& out) const override;
    //! "Chebyshev function " followed by the transform description.
    std::string description() const override;
    EquationType type() const override;

    virtual bool operator==(const Chebyshev& other) const;
    virtual bool operator!=(const Chebyshev& other) const;
};

using ChebyshevPtr = std::shared_ptr<Chebyshev>;

} // namespace VAPRIX

#pragma once
//! A fitted property equation over a power series.

#include "FluidModels/LogFunc.h"
#include "FluidModels/PropertyEquation.h"

namespace VAPRIX {

//! Power-series property equation (kind POLYNOMIAL_EQUATION) with optional
//! logarithm and normalisation transforms.
class Polynomial : public LogFunc<ORVEK::Polynomial<double>>, public PropertyEquation {
public:
    using Base = LogFunc<ORVEK::Polynomial<double>>;
    using Base::value;
    using PropertyEquation::operator==;
    using PropertyEquation::operator!=;

    //! Installs a new shared copy of `polynomial` as the inner function.
    bool setPoly(const ORVEK::Polynomial<double>& polynomial);

    ErrCodes value(double x, double& out) const override;
    ErrCodes value(double x, double y, double& out) const override;
    //! Inner derivative in x; +infinity and 1 when an argument or the result
    //! of the one-variable form is transformed.
    ErrCodes derivative(double x, double& out) const override;
    //! Inner antiderivative in x (zero constant); +infinity and 1 when an
    //! argument or the result of the one-variable form is transformed.
    ErrCodes integral(double x, double& out) const override;
    //! "polynomial function " followed by the transform description.
    std::string description() const override;
    EquationType type() const override;

    virtual bool operator==(const Polynomial& other) const;
    virtual bool operator!=(const Polynomial& other) const;
};

} // namespace VAPRIX

#pragma once
//! Interfaces of plain numeric functions of one and two variables.

#include "vaprix/Enumerations.h"

#include <stdexcept>

namespace ORVEK {

//! Raised by an operation that a numeric function class does not provide.
class NotImplementedError : public std::logic_error {
public:
    NotImplementedError() : std::logic_error("Function not implemented") {}
};

template <typename T>
class Function;

//! A function of one variable. Every operation writes its output and returns
//! 0 (noError) or 1 (error, output NaN or a signed infinity).
template <>
class Function<double> {
public:
    virtual ~Function() = default;
    virtual VAPRIX::ErrCodes value(double x, double& out) const = 0;
    virtual VAPRIX::ErrCodes derivative(double x, double& out) const = 0;
    virtual VAPRIX::ErrCodes integral(double x, double& out) const = 0;
};

template <typename T>
class Function2D;

//! A function of two variables, with the same result convention.
template <>
class Function2D<double> {
public:
    virtual ~Function2D() = default;
    virtual VAPRIX::ErrCodes value(double x, double y, double& out) const = 0;
    virtual VAPRIX::ErrCodes derivative_x(double x, double y, double& out) const = 0;
    virtual VAPRIX::ErrCodes derivative_y(double x, double y, double& out) const = 0;
    virtual VAPRIX::ErrCodes integral_x(double x, double y, double& out) const = 0;
    virtual VAPRIX::ErrCodes integral_y(double x, double y, double& out) const = 0;
};

} // namespace ORVEK

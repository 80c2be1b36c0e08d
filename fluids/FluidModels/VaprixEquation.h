#pragma once
//! Root of every equation object that a slot of a fluid record holds.

#include "FluidModels/Logger.h"
#include "vaprix/Enumerations.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace VAPRIX {

//! Raised by equation operations that the library does not provide.
class NotImplementedError : public std::logic_error {
public:
    NotImplementedError() : std::logic_error("Function not implemented") {}
};

//! An equation of one variable (boundary lines, argument T in K) or two
//! variables (regions, arguments T in K and v in m3/kg). Evaluation writes the
//! value through `out` and returns an `ErrCodes`; the base evaluates nothing.
class VaprixEquation {
public:
    VaprixEquation();
    virtual ~VaprixEquation() = default;

    //! Base: out = +infinity, result 1.
    virtual ErrCodes value(double x, double& out) const;
    //! Base: out = +infinity, result 1.
    virtual ErrCodes value(double x, double y, double& out) const;
    virtual std::string description() const;
    virtual EquationType type() const;
    //! Equal kinds (`type`); the record's equality relies on this.
    virtual bool operator==(const VaprixEquation& other) const;
    virtual bool operator!=(const VaprixEquation& other) const;

    Logger logger;
};

using VaprixEquationPtr = std::shared_ptr<VaprixEquation>;

} // namespace VAPRIX

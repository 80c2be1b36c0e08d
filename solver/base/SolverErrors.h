#pragma once
//! Exception root of the cycle solver and the errors shared by every module.
//!
//! Every failure class of the solver derives from ESolverError, which carries a
//! message naming the operation that failed. Only the export layer turns these
//! into status codes; nothing leaves the library as an exception.

#include <stdexcept>
#include <string>

namespace glacimo {

//! Common base of every solver exception: a message text.
class ESolverError : public std::runtime_error {
public:
    explicit ESolverError(const std::string& message) : std::runtime_error(message) {}
};

//! An arithmetic error: division by zero, logarithm or power of a non-positive
//! number, overflow of an exponential. Raised by the checked helpers where a
//! calculation relies on the error being caught.
class EMathError : public ESolverError {
public:
    using ESolverError::ESolverError;
};

//! A call of an operation that a model does not provide. Base classes implement
//! such operations by raising this error, so callers (the refrigerant wrapper)
//! can catch it and report an undefined value.
class EAbstractError : public ESolverError {
public:
    explicit EAbstractError(const std::string& operation) : ESolverError("Abstract Error: " + operation) {}
};

} // namespace glacimo

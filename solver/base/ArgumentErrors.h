#pragma once
//! Errors about the arguments of an operation.

#include "base/SolverErrors.h"

namespace glacimo {

//! An argument that an operation cannot work with.
class EArgumentError : public ESolverError {
public:
    using ESolverError::ESolverError;
};

//! An argument outside the range an operation accepts.
class EArgumentOutOfRangeError : public EArgumentError {
public:
    using EArgumentError::EArgumentError;
};

} // namespace glacimo

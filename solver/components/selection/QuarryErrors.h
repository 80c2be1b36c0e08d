#pragma once
//! Errors of the selection-server client's catalogue load.
//!
//! A failed call of the server itself raises the automation layer's ComError,
//! which passes through the client unchanged (the exports give it its own
//! status). The errors below are the client's own: catalogue data it cannot use.

#include "base/SolverErrors.h"

namespace glacimo {

//! A technical-data text of the server that is not a number or a range.
class EQuarryConversionError : public ESolverError {
public:
    using ESolverError::ESolverError;
};

//! The server object does not answer to the selection server's interface.
class EQuarryInterfaceCastError : public ESolverError {
public:
    using ESolverError::ESolverError;
};

//! The server listed one product variant id twice.
class EQuarryDuplicateProduct : public ESolverError {
public:
    using ESolverError::ESolverError;
};

} // namespace glacimo

#pragma once
//! Errors of the settings files that reach their callers.

#include "base/SolverErrors.h"

namespace glacimo {

//! An error of the binary settings store or its text INI companion: a file
//! that could not be created or written, a value too large for the format.
class EBinaryIniError : public ESolverError {
public:
    using ESolverError::ESolverError;
};

} // namespace glacimo

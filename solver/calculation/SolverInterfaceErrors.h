#pragma once
//! Failures of a calculation that the caller of the solver library must see
//! as a status of their own.

#include "base/SolverErrors.h"

namespace glacimo {

//! A compressor stage without compressors (status 8 at the interface).
class ECompressorPackEmpty : public ESolverError {
public:
    ECompressorPackEmpty() : ESolverError("CompressorPackEmpty") {}
};

} // namespace glacimo

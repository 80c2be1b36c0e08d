#pragma once
//! The failures that the solver's exports report as status codes.
//!
//! Each class marks one status of the interface (project not found, element
//! not found, invalid stage, ...); the export layer maps the class to its
//! status and never passes the message on. Every class derives directly from
//! ESolverError, so a handler for the base still catches them all.

#include "base/SolverErrors.h"

#include <string>

namespace glacimo {

//! No project with the given id (status 3). Carries no message.
class EProjectNotFound : public ESolverError {
public:
    EProjectNotFound() : ESolverError("") {}
};

//! A product id that the compressor catalogue does not hold (status 4).
class ECompressorNotFound : public ESolverError {
public:
    explicit ECompressorNotFound(int productId) : ESolverError("CompressorNotFound: " + std::to_string(productId)) {}
};

//! A stage that a calculation needs holds no compressor (status 8).
class ECompressorPackEmpty : public ESolverError {
public:
    ECompressorPackEmpty() : ESolverError("CompressorPackEmpty") {}
};

//! A system type that cannot be created or calculated (status 9).
class EInvalidSystemType : public ESolverError {
public:
    //! "Cycle type ID <id> not recognized": a cycle type outside the known ones.
    explicit EInvalidSystemType(int cycleTypeId)
        : ESolverError("Cycle type ID " + std::to_string(cycleTypeId) + " not recognized")
    {}
    //! "UnsupportedSystemType": a project whose system has no calculator.
    static EInvalidSystemType Unsupported() { return EInvalidSystemType("UnsupportedSystemType"); }

private:
    explicit EInvalidSystemType(const std::string& message) : ESolverError(message) {}
};

//! A stage id or a stage content that the system does not admit (status 6).
class EInvalidStage : public ESolverError {
public:
    //! A message naming the cause, for a stage whose compressors a cycle cannot calculate.
    explicit EInvalidStage(const std::string& message) : ESolverError(message) {}
    //! "Pack stage ID <id> not recognized".
    static EInvalidStage UnknownStage(int stageId)
    {
        return EInvalidStage("Pack stage ID " + std::to_string(stageId) + " not recognized");
    }
    static EInvalidStage ParallelOrAcCompressorNotAllowed()
    {
        return EInvalidStage("ParallelOrAcCompressorNotAllowed");
    }
    static EInvalidStage ItCompressorPackNotAllowed() { return EInvalidStage("ItCompressorPackNotAllowed"); }
};

//! A state-point quantity outside the exported ones (status 4).
class EInvalidStatePoint : public ESolverError {
public:
    EInvalidStatePoint() : ESolverError("InvalidStatePoint") {}
};

//! The gas cooler cannot reject the heat of the operating point (status 7).
class EGasCoolerCapTooLow : public ESolverError {
public:
    EGasCoolerCapTooLow() : ESolverError("GasCoolerCapTooLow") {}
};

//! The pressure levels of the inputs are not in their order (status 10).
class EPressureLevelError : public ESolverError {
public:
    EPressureLevelError() : ESolverError("Pressure level error") {}
};

//! The results of a calculation lie outside a compressor's envelope (status 11).
class EOutOfEnvelopeError : public ESolverError {
public:
    EOutOfEnvelopeError() : ESolverError("Calculation results invalid") {}
};

//! No results to read: no calculation yet, or the last one failed (status 12).
class EResultsUnavailable : public ESolverError {
public:
    EResultsUnavailable() : ESolverError("Calculation results unavailable") {}
};

//! The caller cancelled the running calculation (status 12).
class ECalculationCancelled : public ESolverError {
public:
    ECalculationCancelled() : ESolverError("Calculation cancelled") {}
};

} // namespace glacimo

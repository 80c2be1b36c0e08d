#pragma once
//! The eight functions of the cycle solver library, resolved by name from the
//! library loaded at run time by absolute path from the application folder.

#include <glacimo/GlacimoCycleSolver.h>

#include "platform/DynamicLibrary.h"

#include <string>

namespace glacimo::client {

//! File name of the cycle solver library in the application folder.
inline constexpr const char* SolverLibraryFileName = "libGlacimoCycleSolver.so";

//! The eight exports; one the library lacks stays empty.
struct SolverFunctions {
    decltype(&::ProjectCreate) ProjectCreate = nullptr;
    decltype(&::ProjectClose) ProjectClose = nullptr;
    decltype(&::AddProductToStage) AddProductToStage = nullptr;
    decltype(&::GetCurrentConstants) GetCurrentConstants = nullptr;
    decltype(&::Calculate) Calculate = nullptr;
    decltype(&::CancelCalculation) CancelCalculation = nullptr;
    decltype(&::GetResults) GetResults = nullptr;
    decltype(&::GetStatePoints) GetStatePoints = nullptr;
};

//! Resolves the eight exports of an opened library. An export the library
//! lacks stays empty, and `error` (when given and still empty) names it.
SolverFunctions ResolveSolverFunctions(platform::DynamicLibrary& library, std::string* error = nullptr);

//! The solver library and its functions. `error()` tells why loading failed.
class SolverLibrary {
public:
    //! Loads the library at its absolute path in the application folder.
    SolverLibrary();
    bool loaded() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const SolverFunctions& functions() const { return functions_; }

private:
    platform::DynamicLibrary library_;
    SolverFunctions functions_;
    std::string error_;
};

} // namespace glacimo::client

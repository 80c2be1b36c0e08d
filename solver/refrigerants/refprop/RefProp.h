#pragma once
//! Refrigerant model backed by the optional external property library
//! (entry point "REFP32"), loaded at run time from the application folder.
//!
//! Built so far: loading the library and its entry point, with the errors a
//! caller sees when either is missing. The fluid set-up and the property
//! operations come with the full binding; until then every property of the
//! base raises EAbstractError.

#include "refrigerants/model/Refrigerant.h"

#include <memory>
#include <string>
#include <vector>

namespace glacimo {

//! Error of the external property library binding (its message is the text
//! the user sees, e.g. "Error loading Refprop DLL!").
class ERefPropError : public ESolverError {
public:
    using ESolverError::ESolverError;
};

class TRefProp : public TRefrigerant {
public:
    //! File name of the library inside the application folder.
    static constexpr const char* LibraryFileName = "REFPROP.DLL";
    //! Name of the library's one entry point.
    static constexpr const char* EntryPointName = "REFP32";

    //! Creates the model of one fluid: a named fluid of the fluid list
    //! (`ARNumber`, case-insensitive) or, with an empty `ARNumber`, a custom
    //! mixture of `FluidFiles` with `Composition`. Loads the library by
    //! absolute path from the application folder, never through the search
    //! path. Throws ERefPropError "Error loading Refprop DLL!" when it cannot
    //! be loaded and "Error loading Refprop function!" when it lacks its entry
    //! point.
    static std::unique_ptr<TRefProp> Initialize(const std::string& FluidDir,
                                                const std::string& MixFile,
                                                const std::vector<std::string>& FluidFiles,
                                                const std::vector<double>& Composition,
                                                const std::string& ARNumber);
};

} // namespace glacimo

/*
 * Loads the solver library from the application folder and fills a table of its entry points,
 * which callers then use in place of linked functions. Construction does all the work and records
 * failure as text in error_ instead of throwing it itself.
 */
#include "SolverFunctions.h"

#include "platform/ApplicationFolder.h"

namespace glacimo::example {

namespace {

template <typename Fn>
void Resolve(platform::DynamicLibrary& library, const char* name, Fn& target, std::string& error)
{
    target = library.function<Fn>(name);
    // Only the first missing name is reported; later lookups still run but leave the message
    // alone.
    if (!target && error.empty())
        error = std::string("the solver library lacks ") + name + ": " + library.errorText();
}

} // namespace

SolverLibrary::SolverLibrary() : library_(platform::inApplicationFolder(SolverLibraryFileName))
{
    if (!library_.isLoaded()) {
        error_ = "cannot load " + library_.path() + ": " + library_.errorText();
        return;
    }
    Resolve(library_, "ProjectCreate", functions_.ProjectCreate, error_);
    Resolve(library_, "ProjectClose", functions_.ProjectClose, error_);
    Resolve(library_, "AddProductToStage", functions_.AddProductToStage, error_);
    Resolve(library_, "GetCurrentConstants", functions_.GetCurrentConstants, error_);
    Resolve(library_, "Calculate", functions_.Calculate, error_);
    Resolve(library_, "CancelCalculation", functions_.CancelCalculation, error_);
    Resolve(library_, "GetResults", functions_.GetResults, error_);
    Resolve(library_, "GetStatePoints", functions_.GetStatePoints, error_);
}

} // namespace glacimo::example

/*
 * Loads the cycle solver library from the application folder and looks up its exports by name into
 * a table of function pointers. One error text serves both steps, and loaded() merely tests that
 * it is empty, so a single absent export also counts as not loaded.
 */
#include "glacimo/client/SolverFunctions.h"

#include "platform/ApplicationFolder.h"

namespace glacimo::client {

namespace {

template <typename Fn>
void Resolve(platform::DynamicLibrary& library, const char* name, Fn& target, std::string* error)
{
    target = library.function<Fn>(name);
    // Only the first absent name is kept, since the text is no longer empty afterwards; the
    // remaining lookups still run.
    if (!target && error != nullptr && error->empty())
        *error = std::string("the solver library lacks ") + name + ": " + library.errorText();
}

} // namespace

SolverFunctions ResolveSolverFunctions(platform::DynamicLibrary& library, std::string* error)
{
    SolverFunctions f;
    Resolve(library, "ProjectCreate", f.ProjectCreate, error);
    Resolve(library, "ProjectClose", f.ProjectClose, error);
    Resolve(library, "AddProductToStage", f.AddProductToStage, error);
    Resolve(library, "GetCurrentConstants", f.GetCurrentConstants, error);
    Resolve(library, "Calculate", f.Calculate, error);
    Resolve(library, "CancelCalculation", f.CancelCalculation, error);
    Resolve(library, "GetResults", f.GetResults, error);
    Resolve(library, "GetStatePoints", f.GetStatePoints, error);
    return f;
}

SolverLibrary::SolverLibrary() : library_(platform::inApplicationFolder(SolverLibraryFileName))
{
    // On this path every function pointer stays null.
    if (!library_.isLoaded()) {
        error_ = "cannot load " + library_.path() + ": " + library_.errorText();
        return;
    }
    functions_ = ResolveSolverFunctions(library_, &error_);
}

} // namespace glacimo::client

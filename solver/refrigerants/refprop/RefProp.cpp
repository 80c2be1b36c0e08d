#include "refrigerants/refprop/RefProp.h"

#include "platform/ApplicationFolder.h"
#include "platform/DynamicLibrary.h"

namespace glacimo {

std::unique_ptr<TRefProp> TRefProp::Initialize(const std::string& /*FluidDir*/,
                                               const std::string& /*MixFile*/,
                                               const std::vector<std::string>& /*FluidFiles*/,
                                               const std::vector<double>& /*Composition*/,
                                               const std::string& /*ARNumber*/) {
    const std::string folder = platform::applicationFolder();
    if (folder.empty()) {
        throw ERefPropError("Error loading Refprop DLL!");
    }
    platform::DynamicLibrary library(folder + "/" + LibraryFileName);
    if (!library.isLoaded()) {
        throw ERefPropError("Error loading Refprop DLL!");
    }
    if (library.symbol(EntryPointName) == nullptr) {
        library.close();
        throw ERefPropError("Error loading Refprop function!");
    }
    // The library is there, but setting a fluid up through it is not built:
    // refuse rather than hand out a model that would answer nothing.
    throw ERefPropError("Refprop fluid set-up is not available in this build");
}

} // namespace glacimo

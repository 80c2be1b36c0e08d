// Calculation constants table of the demo.

#include "ConstantsTable.h"

#include "TextColumns.h"

#include "base/CurrentConstants.h"

#include <cstdio>

namespace glacimo::demo {
namespace {

//! Unit of each constant, by index.
const char* const kUnits[CurrentConstantCount] = {
    "%", "Hz", "Hz", "-", "K", "K", "Pa", "Pa", "K", "K",  "K",  "K",
    "%", "-",  "-",  "-", "K", "K", "K",  "K",  "K", "Pa", "Pa", "Pa",
};

} // namespace

// The index i ties each row together: it selects the name, the value and the entry of kUnits, so
// kUnits must stay in the order of the constants.
void PrintConstantsTable()
{
    // The reset discards changes made earlier on this thread, so the table shows defaults.
    ResetCurrentConstants();
    std::printf("Calculation constants of this thread (defaults)\n\n");
    for (int i = 0; i < CurrentConstantCount; ++i) {
        char value[32];
        std::snprintf(value, sizeof value, "%.10g", GetCurrentConstant(i));
        std::printf("  %2d  %s%s%s\n", i, Pad(CurrentConstantName(i), 26).c_str(), Pad(value, 10).c_str(), kUnits[i]);
    }
    std::printf("\n");
}

} // namespace glacimo::demo

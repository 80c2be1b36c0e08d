// The binding against a library in the application folder that lacks the
// entry point: a clean failure with its own message.

#include "refrigerants/refprop/RefProp.h"

#include <gtest/gtest.h>

namespace glacimo {
namespace {

TEST(RefPropLibrary, MissingEntryPointFailsWithItsMessage)
{
    try {
        TRefProp::Initialize("/tmp", "hmx.bnc", {""}, {0.0}, "R744");
        FAIL() << "no error";
    } catch (const ERefPropError& e) {
        EXPECT_STREQ(e.what(), "Error loading Refprop function!");
    }
}

} // namespace
} // namespace glacimo

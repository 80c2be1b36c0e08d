#pragma once
// The R744 fluid file the build ships in the application folder, loaded
// through the fluid library's registry (container, reader, assembly).

#include "FileFormats/CerealJson.h" // first: configures RapidJSON

#include "SharedLibrary/FluidFolder.h"
#include "SharedLibrary/FluidRegistry.h"
#include "vaprix/FolderExports.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace glacimo::r744file::test {

//! The shipped fluid file. Units: none (a path).
inline std::filesystem::path shipped_r744_path()
{
    return std::filesystem::path(VAPRIX::executable_path()) / "VAPRIX_FLUIDS" / "R744.ref";
}

//! Points the library at the application folder's fluid folder.
class ShippedR744 : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(std::filesystem::exists(shipped_r744_path())) << shipped_r744_path();
        ASSERT_EQ(set_fluid_path(shipped_r744_path().parent_path().c_str()), 0);
    }

    //! The record of R744 as the library loads it.
    static VAPRIX::EquationsPtr loaded() { return VAPRIX::find_fluid("R744"); }
};

} // namespace glacimo::r744file::test

// The refrigerant wrapper in its external-library mode with the stand-in
// library present: selecting a listed fluid sets it up, and its properties
// come through the wrapper's unit conversion.

#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace glacimo {
namespace {

TEST(RefPropWrapperMode, SelectedFluidAnswersThroughTheWrapper)
{
    char pattern[] = "/tmp/glacimo_refprop_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    std::ofstream(folder + "/hmx.bnc") << "mixture data\n";
    {
        TRefrigerantWrapper w;
        w.SetFluidsDir(folder);
        w.SetMixFile("hmx.bnc");
        w.SetRefProp(true);
        ASSERT_TRUE(w.RefProp());
        w.SetRNumber("R404A");
        ASSERT_FALSE(w.Error());
        EXPECT_EQ(w.InternalNumber(), 1040);
        const double T = 0.8 * w.TCK();
        const double P = w.PDewT(T);
        EXPECT_GT(P, 0.0);
        EXPECT_NEAR(w.TDewP(P, -1), T, 1e-6);
        w.SetPressureUnit(TPressureUnit::puBar);
        EXPECT_NEAR(w.PDewT(T), P / 1e5, 1e-9 * P);
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace glacimo

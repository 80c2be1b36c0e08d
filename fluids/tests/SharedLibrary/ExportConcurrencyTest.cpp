// Exports called from several threads while the fluid folder changes: every
// call answers from the record it looked up, which stays alive while in use.

#include "tests/SharedLibrary/ExportTestFluid.h"

#include "vaprix/vaprix.h"

#include <atomic>
#include <thread>
#include <vector>

namespace {

using vaprix_test::ExportTest;

TEST_F(ExportTest, CallsInProgressSurviveAChangeOfTheFluidFolder)
{
    // A second folder with the same fluid: a switch empties the registry and
    // the next call loads the fluid again.
    const auto other = vaprix_test::make_unique_folder("vaprix_fluids_other");
    ORVEK::write_fluid_file((other / "TESTFLUID.ref").string(),
                            ORVEK::fluid_record_json(*vaprix_test::make_export_test_record()), 7);

    double h = 0.0, p = 0.0, p_sat = 0.0;
    ASSERT_EQ(h_V_Tv("TESTFLUID", 330.0, 0.12, &h), VAPRIX::noError);
    ASSERT_EQ(p_V_Tv("TESTFLUID", 330.0, 0.12, &p), VAPRIX::noError);
    ASSERT_EQ(p_B_T("TESTFLUID", 260.0, &p_sat), VAPRIX::noError);
    double T_expected = 0.0, v_expected = 0.0;
    ASSERT_EQ(Tv_V_hp("TESTFLUID", h, p, &T_expected, &v_expected), VAPRIX::noError);

    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::vector<std::thread> callers;
    for (int i = 0; i < 4; ++i) {
        callers.emplace_back([&] {
            for (int n = 0; n < 150; ++n) {
                double T = 0.0, v = 0.0, pressure = 0.0;
                if (Tv_V_hp("TESTFLUID", h, p, &T, &v) != VAPRIX::noError || T != T_expected || v != v_expected) {
                    ++wrong;
                }
                if (p_B_T("TESTFLUID", 260.0, &pressure) != VAPRIX::noError || pressure != p_sat) {
                    ++wrong;
                }
            }
        });
    }
    std::thread switcher([&] {
        for (int n = 0; !stop && n < 200; ++n) {
            set_fluid_path(n % 2 == 0 ? other.c_str() : folder_.c_str());
        }
    });
    for (std::thread& caller : callers) {
        caller.join();
    }
    stop = true;
    switcher.join();
    EXPECT_EQ(wrong.load(), 0);
    std::error_code ec;
    std::filesystem::remove_all(other, ec);
}

} // namespace

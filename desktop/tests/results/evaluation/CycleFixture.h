#pragma once
// A booster cycle's state points built from pressure and temperature, so that
// every point is a state the fluid library completes; and stage records.

#include "foundation/fluid/FluidHelpers.h"
#include "foundation/solver/SolverRecords.h"
#include "platform/ApplicationFolder.h"
#include "vaprix/vaprix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace glacimo::desktop::testing {

constexpr double kBar = 1e5;   // Pa per bar
constexpr double kC0 = 273.15; // K at 0 °C

//! Points the fluid library knows from the application folder's R744 file.
inline void useApplicationFluids()
{
    const std::string folder = platform::applicationFolder() + "/VAPRIX_FLUIDS/";
    ASSERT_EQ(set_fluid_path(folder.c_str()), 0) << folder;
}

//! A list of `count` points, all NaN until set.
struct PointsBuilder {
    CSolverCyclePoints points;
    explicit PointsBuilder(int count = 35)
    {
        points.status = CSOLVER_SUCCESS;
        points.points.resize(count);
    }
    //! Point n (1-based) at p and T with mass flow m; h from the fluid library.
    PointsBuilder& pT(int n, double p_Pa, double T_K, double m_kgs)
    {
        FluidState s;
        EXPECT_TRUE(fill_fluid_state_pT("R744", p_Pa, T_K, s)) << "point " << n;
        return ph(n, p_Pa, s.h, m_kgs);
    }
    //! Point n (1-based) on the saturation line at quality x.
    PointsBuilder& px(int n, double p_Pa, double x, double m_kgs)
    {
        FluidState s;
        EXPECT_TRUE(fill_fluid_state_px("R744", p_Pa, x, s)) << "point " << n;
        return ph(n, p_Pa, s.h, m_kgs);
    }
    //! Point n (1-based) with the solver's raw values.
    PointsBuilder& ph(int n, double p_Pa, double h_Jkg, double m_kgs)
    {
        CSolverStatePoint& pt = points.points[n - 1];
        pt.p = p_Pa;
        pt.h = h_Jkg;
        pt.mDot = m_kgs;
        return *this;
    }
    double h(int n) const { return points.points[n - 1].h; }
    double p(int n) const { return points.points[n - 1].p; }
    double m(int n) const { return points.points[n - 1].mDot; }
};

inline CSolverStageOutputs stageRecord(double Qe, double WComp, double WFan, double packCap = 100.0)
{
    CSolverStageOutputs s;
    s.status = CSOLVER_SUCCESS;
    s.Qe = Qe;
    s.WComp = WComp;
    s.WFan = WFan;
    s.PackCompCap = packCap;
    return s;
}

//! A standard booster at about 30 °C ambient: LT -30 °C, MT -8 °C evaporation,
//! 90 bar discharge, flash tank at 35 bar.
inline PointsBuilder boosterPoints()
{
    PointsBuilder b;
    const double mMt = 0.20, mLt = 0.05, mFg = 0.08;
    b.pT(1, 28 * kBar, kC0 + 0, mMt + mLt + mFg)  // MT suction
        .pT(2, 90 * kBar, kC0 + 110, mMt + mLt + mFg) // MT discharge
        .pT(4, 90 * kBar, kC0 + 110, mMt + mLt + mFg) // before heat reclaim
        .pT(5, 90 * kBar, kC0 + 100, mMt + mLt + mFg) // gas-cooler inlet
        .pT(6, 90 * kBar, kC0 + 35, mMt + mLt + mFg)  // gas-cooler outlet
        .pT(7, 90 * kBar, kC0 + 35, mMt + mLt + mFg)  // HP valve inlet
        .ph(8, 35 * kBar, b.h(7), mMt + mLt + mFg)    // flash tank inlet
        .px(9, 35 * kBar, 0.0, mMt + mLt)        // flash tank liquid
        .px(10, 35 * kBar, 1.0, mFg)             // flash gas
        .pT(11, 28 * kBar, kC0 + 5, mFg)             // after bypass valve
        .pT(12, 35 * kBar, kC0 - 5, 0.0)             // liquid line
        .px(13, 28 * kBar, 0.3, mMt)                // MT evaporator inlet
        .pT(14, 28 * kBar, kC0 + 0, mMt)             // MT evaporator outlet
        .pT(16, 28 * kBar, kC0 + 5, 0.0)             // liquid injection
        .pT(17, 35 * kBar, kC0 - 5, mMt + mLt)       // economizer outlet
        .px(26, 13 * kBar, 0.3, mLt)           // LT evaporator inlet
        .pT(27, 13 * kBar, kC0 - 20, mLt)            // LT evaporator outlet
        .pT(29, 28 * kBar, kC0 + 40, mLt)            // LT discharge
        .pT(30, 28 * kBar, kC0 + 60, 0.0)            // desuperheater inlet (not in use)
        .pT(31, 28 * kBar, kC0 + 40, 0.0)            // desuperheater outlet
        .pT(35, 28 * kBar, kC0 + 5, 0.0);
    return b;
}

} // namespace glacimo::desktop::testing

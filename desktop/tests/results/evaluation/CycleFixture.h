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
    ASSERT_EQ(set_fluid_path(folder.c_str()), VAPRIX_NO_ERROR) << folder;
}

//! A list of `count` points, all NaN until set.
struct PointsBuilder {
    CSolverCyclePoints points;
    explicit PointsBuilder(int count = 35)
    {
        points.status = CSOLVER_SUCCESS;
        points.points.resize(count);
    }
    //! Point n at p and T with mass flow m; h from the fluid library.
    PointsBuilder& pT(CSolverPoint n, double p_Pa, double T_K, double m_kgs)
    {
        FluidState s;
        EXPECT_TRUE(fill_fluid_state_pT("R744", p_Pa, T_K, s)) << "point " << n;
        return ph(n, p_Pa, s.h, m_kgs);
    }
    //! Point n on the saturation line at quality x.
    PointsBuilder& px(CSolverPoint n, double p_Pa, double x, double m_kgs)
    {
        FluidState s;
        EXPECT_TRUE(fill_fluid_state_px("R744", p_Pa, x, s)) << "point " << n;
        return ph(n, p_Pa, s.h, m_kgs);
    }
    //! Point n with the solver's raw values.
    PointsBuilder& ph(CSolverPoint n, double p_Pa, double h_Jkg, double m_kgs)
    {
        CSolverStatePoint& pt = points.points[n];
        pt.p = p_Pa;
        pt.h = h_Jkg;
        pt.mDot = m_kgs;
        return *this;
    }
    double h(CSolverPoint n) const { return points.points[n].h; }
    double p(CSolverPoint n) const { return points.points[n].p; }
    double m(CSolverPoint n) const { return points.points[n].mDot; }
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
    b.pT(CSOLVER_POINT_SUCTION, 28 * kBar, kC0 + 0, mMt + mLt + mFg)
        .pT(CSOLVER_POINT_DISCHARGE, 90 * kBar, kC0 + 110, mMt + mLt + mFg)
        .pT(CSOLVER_POINT_MIXED_DISCHARGE, 90 * kBar, kC0 + 110, mMt + mLt + mFg) // before heat reclaim
        .pT(CSOLVER_POINT_GAS_COOLER_IN, 90 * kBar, kC0 + 100, mMt + mLt + mFg)
        .pT(CSOLVER_POINT_GAS_COOLER_OUT, 90 * kBar, kC0 + 35, mMt + mLt + mFg)
        .pT(CSOLVER_POINT_HP_VALVE_IN, 90 * kBar, kC0 + 35, mMt + mLt + mFg)
        .ph(CSOLVER_POINT_RECEIVER_IN, 35 * kBar, b.h(CSOLVER_POINT_HP_VALVE_IN), mMt + mLt + mFg)
        .px(CSOLVER_POINT_RECEIVER_LIQUID, 35 * kBar, 0.0, mMt + mLt)
        .px(CSOLVER_POINT_RECEIVER_VAPOUR, 35 * kBar, 1.0, mFg) // flash gas
        .pT(CSOLVER_POINT_BYPASS_OUT, 28 * kBar, kC0 + 5, mFg)
        .pT(CSOLVER_POINT_LIQUID_LINE, 35 * kBar, kC0 - 5, 0.0)
        .px(CSOLVER_POINT_MT_EVAP_IN, 28 * kBar, 0.3, mMt)
        .pT(CSOLVER_POINT_MT_EVAP_OUT, 28 * kBar, kC0 + 0, mMt)
        .pT(CSOLVER_POINT_LIQUID_INJECTION, 28 * kBar, kC0 + 5, 0.0)
        .pT(CSOLVER_POINT_ECON_INJ_IN, 35 * kBar, kC0 - 5, mMt + mLt)
        .px(CSOLVER_POINT_LT_EVAP_IN, 13 * kBar, 0.3, mLt)
        .pT(CSOLVER_POINT_LT_EVAP_OUT, 13 * kBar, kC0 - 20, mLt)
        .pT(CSOLVER_POINT_LT_SUCTION, 13 * kBar, kC0 - 15, mLt)
        .pT(CSOLVER_POINT_LT_DISCHARGE, 28 * kBar, kC0 + 40, mLt)
        .pT(CSOLVER_POINT_LT_DISCHARGE_LINE, 28 * kBar, kC0 + 60, 0.0) // desuperheater inlet (not in use)
        .pT(CSOLVER_POINT_LT_TO_MT_SUCTION, 28 * kBar, kC0 + 40, 0.0)  // desuperheater outlet
        .pT(CSOLVER_POINT_LT_LIQUID_INJECTION, 28 * kBar, kC0 + 5, 0.0);
    return b;
}

} // namespace glacimo::desktop::testing

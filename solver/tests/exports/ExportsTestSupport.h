#pragma once
//! The solver library as a C client uses it: loaded at run time from the
//! application folder, its eight functions resolved by name.

#include "ExamplePoints.h"
#include "glacimo/client/SolverFunctions.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace glacimo::test {

//! The library, loaded once per test program.
inline const client::SolverLibrary& Library()
{
    static const client::SolverLibrary library;
    return library;
}

//! Projects this process has created through the helpers (ids count from 0
//! per process; ctest runs every test in its own process).
inline int& ProjectsCreated()
{
    static int count = 0;
    return count;
}

//! The outputs of one GetResults call, preset to NaN so a test sees what was written.
struct StageResults {
    static constexpr int Slots = 10;
    double Qe = NaN(), QComp = NaN(), WComp = NaN(), WFan = NaN(), Current = NaN(), COP = NaN(), fQ = NaN(),
           PackCompCap = NaN(), runTime = NaN(), Tamb = NaN(), QeMin = NaN();
    std::int32_t Warnings = -7;
    std::int32_t CompStatus[Slots];
    double CompSpeed[Slots];
    double CompCap[Slots];
    double FanSpeed[Slots];

    StageResults()
    {
        for (int i = 0; i < Slots; ++i) {
            CompStatus[i] = -7;
            CompSpeed[i] = CompCap[i] = FanSpeed[i] = NaN();
        }
    }
    static double NaN() { return std::numeric_limits<double>::quiet_NaN(); }
    //! True when every single value and the mask were written.
    bool AllSinglesWritten() const
    {
        for (const double v : {Qe, QComp, WComp, WFan, Current, COP, fQ, PackCompCap, runTime, Tamb, QeMin})
            if (std::isnan(v))
                return false;
        return Warnings != -7;
    }
    //! Compressor entries written (the leading non-NaN capacities).
    int CompressorsWritten() const
    {
        int n = 0;
        while (n < Slots && !std::isnan(CompCap[n]))
            ++n;
        return n;
    }
};

//! The exports of one library (loaded or linked), and the helpers the tests use on them.
class SolverClient {
public:
    explicit SolverClient(const client::SolverFunctions& f) : F(f) {}

    const client::SolverFunctions& F;

    std::vector<double> Constants() const
    {
        std::vector<double> c(CSOLVER_CONSTANT_COUNT);
        EXPECT_EQ(F.GetCurrentConstants(CSOLVER_CONSTANT_COUNT, c.data()), CSOLVER_SUCCESS);
        return c;
    }
    //! A project of Point's configuration with its compressors; -1 on failure.
    std::int32_t Create(const example::ExamplePoint& Point) const
    {
        std::int32_t id = -1;
        EXPECT_EQ(F.ProjectCreate(&id, Point.Cycle), CSOLVER_SUCCESS);
        if (id >= 0)
            ++ProjectsCreated();
        for (const example::StageProducts& s : Point.Stages)
            for (const std::int32_t product : s.Products)
                EXPECT_EQ(F.AddProductToStage(id, s.Stage, product), CSOLVER_SUCCESS);
        return id;
    }
    std::int32_t Calculate(std::int32_t Id, const CSolverCycleInputs& In) const
    {
        const std::vector<double> c = Constants();
        return F.Calculate(Id, &In, CSOLVER_CONSTANT_COUNT, c.data());
    }
    std::int32_t Results(std::int32_t Id, std::int32_t Stage, std::int32_t Level, StageResults& R,
                         std::int32_t nComp = StageResults::Slots) const
    {
        return F.GetResults(Id, Stage, Level, &R.Qe, &R.QComp, &R.WComp, &R.WFan, &R.Current, &R.COP, &R.fQ,
                            &R.PackCompCap, &R.runTime, &R.Tamb, &R.QeMin, &R.Warnings, nComp, R.CompStatus,
                            R.CompSpeed, R.CompCap, StageResults::Slots, R.FanSpeed);
    }
};

inline bool Finite(const StageResults& R, int Compressors)
{
    for (const double v :
         {R.Qe, R.QComp, R.WComp, R.WFan, R.Current, R.COP, R.fQ, R.PackCompCap, R.runTime, R.Tamb, R.QeMin})
        if (!std::isfinite(v))
            return false;
    for (int i = 0; i < Compressors; ++i)
        if (!std::isfinite(R.CompSpeed[i]) || !std::isfinite(R.CompCap[i]))
            return false;
    return true;
}

//! Every level, stage and quantity of a calculated project: finite.
inline void ExpectFiniteReadout(const SolverClient& S, std::int32_t Id, std::int32_t Cycle)
{
    const bool itStage = Cycle != TAVRIN_QVI_FLASHTANK && Cycle != COND_UNIT_QVI;
    for (int level = 0; level < 3; ++level) {
        for (int stage = CSOLVER_STAGE_LT; stage <= (itStage ? CSOLVER_STAGE_IT : CSOLVER_STAGE_MT); ++stage) {
            StageResults r;
            const std::int32_t status = S.Results(Id, stage, level, r);
            EXPECT_TRUE(status == CSOLVER_SUCCESS || status == CSOLVER_ENVELOPE_EXCEEDED) << status;
            EXPECT_TRUE(Finite(r, r.CompressorsWritten())) << "level " << level << " stage " << stage;
        }
        for (int quantity = 1; quantity <= 4; ++quantity) {
            std::array<double, CSOLVER_MAX_STATE_POINTS> points{};
            EXPECT_EQ(S.F.GetStatePoints(Id, quantity, level, CSOLVER_MAX_STATE_POINTS, points.data()),
                      CSOLVER_SUCCESS);
            for (std::size_t n = 0; n < points.size(); ++n)
                EXPECT_TRUE(std::isfinite(points[n]))
                    << "level " << level << " quantity " << quantity << " point " << n;
        }
    }
}

//! The exports linked from the static solver library.
inline client::SolverFunctions LinkedFunctions()
{
    client::SolverFunctions f;
    f.ProjectCreate = &::ProjectCreate;
    f.ProjectClose = &::ProjectClose;
    f.AddProductToStage = &::AddProductToStage;
    f.GetCurrentConstants = &::GetCurrentConstants;
    f.Calculate = &::Calculate;
    f.CancelCalculation = &::CancelCalculation;
    f.GetResults = &::GetResults;
    f.GetStatePoints = &::GetStatePoints;
    return f;
}

} // namespace glacimo::test

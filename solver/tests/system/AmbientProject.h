#pragma once
//! One solver project of a plant calculated point after point along the
//! design ambient, through the exports: the caller makes the point at an
//! ambient, the project calculates it and reads the stages' results and the
//! state points back.

#include "../exports/ExportsTestSupport.h"

#include <functional>
#include <utility>
#include <vector>

namespace glacimo::test {

//! What one calculated point gives: the inputs it was calculated with, its
//! status and the three stages' weighted results.
struct AmbientPointResults {
    example::ExamplePoint point;
    std::int32_t status = -1;
    StageResults lt;
    StageResults mt;
    StageResults it;
};

class AmbientProject {
public:
    //! PointAt makes the plant's point at an ambient in °C; the project is
    //! created for its point at 32 °C.
    AmbientProject(const SolverClient& S, std::function<example::ExamplePoint(double)> PointAt)
        : S_(S),
          PointAt_(std::move(PointAt))
    {
        id_ = S_.Create(PointAt_(32.0));
    }
    ~AmbientProject() { S_.F.ProjectClose(id_); }
    AmbientProject(const AmbientProject&) = delete;
    AmbientProject& operator=(const AmbientProject&) = delete;

    bool Created() const { return id_ >= 0; }
    //! The project's id, for reading more of the last point's results.
    std::int32_t Id() const { return id_; }

    AmbientPointResults At(double ambC) const
    {
        AmbientPointResults r;
        r.point = PointAt_(ambC);
        r.status = S_.Calculate(id_, r.point.Inputs);
        S_.Results(id_, CSOLVER_STAGE_LT, CSOLVER_LEVEL_WEIGHTED, r.lt);
        S_.Results(id_, CSOLVER_STAGE_MT, CSOLVER_LEVEL_WEIGHTED, r.mt);
        S_.Results(id_, CSOLVER_STAGE_IT, CSOLVER_LEVEL_WEIGHTED, r.it);
        return r;
    }

    //! One quantity (CSolverPropId) of every state point of a result level
    //! of the last point.
    std::vector<double> StatePoints(std::int32_t Prop, std::int32_t Level) const
    {
        std::vector<double> v(CSOLVER_MAX_STATE_POINTS, 0.0);
        EXPECT_EQ(S_.F.GetStatePoints(id_, Prop, Level, CSOLVER_MAX_STATE_POINTS, v.data()), CSOLVER_SUCCESS);
        return v;
    }

private:
    const SolverClient& S_;
    std::function<example::ExamplePoint(double)> PointAt_;
    std::int32_t id_ = -1;
};

} // namespace glacimo::test

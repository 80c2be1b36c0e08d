// Capacity deviations of automatic-selection candidates and which candidate
// the result processing chooses.
#include "PagesFixture.h"

#include <cmath>

namespace glacimo::desktop {
namespace {

using namespace testing;

class SelectionCandidates : public ResultPagesFixture {
protected:
    void SetUp() override
    {
        ResultPagesFixture::SetUp();
        pts = boosterPoints();
    }

    //! A candidate whose LT and MT evaporators carry the fixture's heat, asked
    //! for `ltShare` and `mtShare` of it.
    CycleResults candidate(double ltShare, double mtShare, double ltPack = 100.0)
    {
        CycleResults r = designJob(pts);
        r.outputs[0][CSOLVER_STAGE_LT].PackCompCap = ltPack;
        r.inputs.QeReqLT = ltShare * qLt();
        r.inputs.QeReqMT = mtShare * qMt();
        // The candidate's units: one LT and one MT condensing unit.
        r.products[CSOLVER_STAGE_LT] = {9001};
        r.products[CSOLVER_STAGE_MT] = {7003};
        return r;
    }
    double qLt() const { return (pts.h(27) - pts.h(26)) * pts.m(26); }
    double qMt() const { return (pts.h(14) - pts.h(13)) * pts.m(13); }

    QSharedPointer<CycleResults> chosen;
    PointsBuilder pts{0};
};

TEST_F(SelectionCandidates, DeviationsAreSpareCapacity)
{
    double mt = 0, lt_deviation = 0;
    EXPECT_TRUE(store.evaluateSelectionCandidate(candidate(0.9, 1.1), mt, lt_deviation));
    EXPECT_NEAR(lt_deviation, 0.1, 1e-12);
    EXPECT_NEAR(mt, -0.1, 1e-12);
    // An LT pack below 99.9 %: the deviation is its unused share.
    EXPECT_TRUE(store.evaluateSelectionCandidate(candidate(0.9, 1.0, 60.0), mt, lt_deviation));
    EXPECT_NEAR(lt_deviation, 0.4, 1e-12);
    // Without an LT load the MT deviation serves for both.
    lt = false;
    EXPECT_TRUE(store.evaluateSelectionCandidate(candidate(0.5, 0.8), mt, lt_deviation));
    EXPECT_NEAR(lt_deviation, 0.2, 1e-12);
    EXPECT_NEAR(mt, 0.2, 1e-12);
    // A stage that failed ends the evaluation.
    lt = true;
    CycleResults failed = candidate(1.0, 1.0);
    failed.outputs[0][CSOLVER_STAGE_MT].status = CSOLVER_ENVELOPE_EXCEEDED;
    EXPECT_FALSE(store.evaluateSelectionCandidate(failed, mt, lt_deviation));
}

TEST_F(SelectionCandidates, TheFirstPassingCandidateIsChosenAndAFailingOneNever)
{
    QObject::connect(&store, &QMainWindowResults::selectionCompleted,
                     [this](QSharedPointer<CycleResults> r) { chosen = r; });
    auto snapshot = QSharedPointer<ProjectResultMap>::create();
    CycleResults warned = candidate(1.0, 1.0);
    warned.outputs[0][CSOLVER_STAGE_LT].Warnings[2] = true;
    (*snapshot)[1][WENLO::AUTO_SELECTION] = warned;
    CycleResults first = candidate(0.95, 0.95);
    first.inputs.TeLT = 111.0;
    (*snapshot)[2][WENLO::AUTO_SELECTION] = first;
    store.processResults(snapshot);
    ASSERT_FALSE(chosen.isNull());
    EXPECT_EQ(chosen->inputs.TeLT, 111.0);
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.last().text, QStringLiteral("Configuration of condensing units succeeded."));
    // The warned candidate's warning is filed under the selection job.
    EXPECT_EQ(messages.first().job, WENLO::AUTO_SELECTION);
    EXPECT_EQ(messages.first().level, QtWarningMsg);
    EXPECT_EQ(diagramPoints, -1); // no design cycle drawn after a selection

    chosen.reset();
    messages.clear();
    auto none = QSharedPointer<ProjectResultMap>::create();
    (*none)[1][WENLO::AUTO_SELECTION] = warned;
    store.processResults(none);
    EXPECT_TRUE(chosen.isNull());
    EXPECT_EQ(messages.last().level, QtCriticalMsg);
}

TEST_F(SelectionCandidates, ACandidateThatLeavesALoadedStageEmptyIsNeverASuccess)
{
    QObject::connect(&store, &QMainWindowResults::selectionCompleted,
                     [this](QSharedPointer<CycleResults> r) { chosen = r; });
    for (const CSolverStage stage : {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT}) {
        SCOPED_TRACE(stage);
        chosen.reset();
        messages.clear();
        CycleResults empty = candidate(0.95, 0.95);
        empty.products[stage].clear();
        auto snapshot = QSharedPointer<ProjectResultMap>::create();
        (*snapshot)[1][WENLO::AUTO_SELECTION] = empty;
        store.processResults(snapshot);
        EXPECT_TRUE(chosen.isNull());
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_EQ(messages.last().level, QtCriticalMsg);
        for (const auto &message : messages)
            EXPECT_FALSE(message.text.contains(QLatin1String("succeeded"))) << message.text.toStdString();
    }
}

} // namespace
} // namespace glacimo::desktop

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
    double qLt() const
    {
        return (pts.h(CSOLVER_POINT_LT_EVAP_OUT) - pts.h(CSOLVER_POINT_LT_EVAP_IN)) * pts.m(CSOLVER_POINT_LT_EVAP_IN);
    }
    double qMt() const
    {
        return (pts.h(CSOLVER_POINT_MT_EVAP_OUT) - pts.h(CSOLVER_POINT_MT_EVAP_IN)) * pts.m(CSOLVER_POINT_MT_EVAP_IN);
    }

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
        for (const auto& message : messages)
            EXPECT_FALSE(message.text.contains(QLatin1String("succeeded"))) << message.text.toStdString();
    }
}

TEST_F(SelectionCandidates, TheChoiceFollowsTheCapacityWarningTheBatchWasStartedWith)
{
    // Candidate 1 has 20 % spare capacity on both stages, candidate 2 lacks
    // 7 %. A warning at 95 % keeps the spare one (a 7 % shortfall is below
    // the warning), one at 90 % lets the closer one win; the form's value at
    // the time the results arrive plays no part.
    struct Row {
        const char* name;
        double job_fraction;
        double form_fraction;
        int chosen_project;
    };
    const Row rows[] = {
        {"job 90 %, form 95 %", 0.90, 0.95, 2},
        {"job 95 %, form 90 %", 0.95, 0.90, 1},
        {"job and form 95 %", 0.95, 0.95, 1},
        {"job and form 90 %", 0.90, 0.90, 2},
    };
    QObject::connect(&store, &QMainWindowResults::selectionCompleted,
                     [this](QSharedPointer<CycleResults> r) { chosen = r; });
    // Metric units show the warning in whole percent, as a user enters it.
    window.set_current_unit_system(ORVEK::Units::METRIC);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* warning = dynamic_cast<QDoubleSpinBoxUnits*>(
            window.findChild<QWidget*>(QStringLiteral("doubleSpinBox_comp_cap_low_warning")));
        ASSERT_NE(warning, nullptr);
        warning->setValueSI(row.form_fraction);
        settle();
        ASSERT_NEAR(warning->valueSI(), row.form_fraction, 1e-9);
        chosen.reset();
        messages.clear();
        auto snapshot = QSharedPointer<ProjectResultMap>::create();
        for (const auto& [project, share] : {std::pair<int, double>{1, 0.8}, {2, 1.07}}) {
            CycleResults r = candidate(share, share);
            r.inputs.TeLT = project;
            r.capacityLowWarning = row.job_fraction;
            (*snapshot)[project][WENLO::AUTO_SELECTION] = r;
        }
        store.processResults(snapshot);
        ASSERT_FALSE(chosen.isNull());
        EXPECT_EQ(chosen->inputs.TeLT, row.chosen_project);
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_EQ(messages.last().level, QtInfoMsg);
        EXPECT_EQ(messages.last().text, QStringLiteral("Configuration of condensing units succeeded."));
    }
}

} // namespace
} // namespace glacimo::desktop

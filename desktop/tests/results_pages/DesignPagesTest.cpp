// The design result pages filled by the result processing from a fixture's
// design job: displayed SI values equal the records they come from.
#include "PagesFixture.h"

#include <QtWidgets/QGroupBox>

#include <cmath>

namespace glacimo::desktop {
namespace {

using namespace testing;

using DesignPages = ResultPagesFixture;

TEST_F(DesignPages, StageCapacitiesPowersAndTheTotalCopEqualTheRecords)
{
    const PointsBuilder pts = boosterPoints();
    auto snapshot = QSharedPointer<ProjectResultMap>::create();
    (*snapshot)[1][WENLO::CYCLE_CALCULATION] = designJob(pts);
    store.processResults(snapshot);

    const CycleResults& job = (*snapshot)[1][WENLO::CYCLE_CALCULATION];
    const CSolverCycleOutputs& max = job.outputs[1];
    const auto near = [](double shownValue, double record) {
        EXPECT_NEAR(shownValue, record, 1e-9 * std::fabs(record)) << record;
    };
    near(shown("summary_lt_Qdot_total"), max[CSOLVER_STAGE_LT].Qe);
    near(shown("summary_mt_Qdot_total"), max[CSOLVER_STAGE_MT].Qe);
    near(shown("summary_lt_power"), max[CSOLVER_STAGE_LT].WComp);
    near(shown("summary_mt_power"), max[CSOLVER_STAGE_MT].WComp);
    near(shown("summary_lt_load"), 0.6);
    near(shown("summary_lt_mdot"), pts.m(CSOLVER_POINT_LT_EVAP_IN));
    near(shown("summary_mt_mdot"), pts.m(CSOLVER_POINT_DISCHARGE));
    near(shown("summary_lt_Qdot_evap"),
         (pts.h(CSOLVER_POINT_LT_EVAP_OUT) - pts.h(CSOLVER_POINT_LT_EVAP_IN)) * pts.m(CSOLVER_POINT_LT_EVAP_IN));
    // The level-2 pack runs above 1 %: the weight is 1.
    near(shown("summary_lt_Weight"), 1.0);
    near(shown("summary_lt_var_load"), 0.64);
    // The compressor tables get the weighted level's capacities.
    near(delivered.at(CSOLVER_STAGE_LT), job.outputs[0][CSOLVER_STAGE_LT].Qe);
    near(delivered.at(CSOLVER_STAGE_MT), job.outputs[0][CSOLVER_STAGE_MT].Qe);

    // Total COP: evaporator heat over LT and MT compressor and fan power (no IT power).
    const double q =
        (pts.h(CSOLVER_POINT_LT_EVAP_OUT) - pts.h(CSOLVER_POINT_LT_EVAP_IN)) * pts.m(CSOLVER_POINT_LT_EVAP_IN) +
        (pts.h(CSOLVER_POINT_MT_EVAP_OUT) - pts.h(CSOLVER_POINT_MT_EVAP_IN)) * pts.m(CSOLVER_POINT_MT_EVAP_IN);
    const double p = max[CSOLVER_STAGE_LT].WComp + max[CSOLVER_STAGE_LT].WFan + max[CSOLVER_STAGE_MT].WComp +
                     max[CSOLVER_STAGE_MT].WFan;
    near(shown("summary_cop_total"), q / p);
    EXPECT_TRUE(std::isnan(shown("summary_cop_seas")));
    EXPECT_FALSE(captionEnabled("summary_cop_ac"));

    // No AC load: its summary stays disabled. The diagram shows the maximum level.
    EXPECT_FALSE(window.ui->groupBox_summary_ac->isEnabled());
    EXPECT_EQ(diagramPoints, 35);
    near(shown("summary_mdot_mt"), pts.m(CSOLVER_POINT_MT_EVAP_IN));
    EXPECT_TRUE(std::isnan(shown("summary_mdot_qvi"))); // no injection points delivered
    EXPECT_FALSE(captionEnabled("summary_mdot_qvi"));
    EXPECT_TRUE(std::isfinite(shown("summary_kv_hpv")));
    EXPECT_EQ(text("summary_lt_comp"), QStringLiteral("<html>1x&nbsp;QJ..36KD</html>"));

    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].level, QtInfoMsg);
    EXPECT_TRUE(messages[0].text.endsWith(" did not trigger any errors or warnings."))
        << messages[0].text.toStdString();
}

// The compressors' volume flows on the overview are drawn in at their
// suction; the parallel compressor draws in flash gas, and the overview shows
// the figure its compressor table shows.
TEST_F(DesignPages, CompressorVolumeFlowsAreThoseOfTheSuctionAndTheTablesOne)
{
    PointsBuilder pts = boosterPoints();
    // The parallel compressor takes part of the flash gas to the gas cooler's pressure.
    const double mParallel = 0.05;
    pts.pT(CSOLVER_POINT_IT_DISCHARGE, 90 * kBar, kC0 + 70, mParallel);
    hooks.hasParallelCompression = [] { return true; };
    double table_m3s = kNoValue;
    hooks.compressorTables[CSOLVER_STAGE_IT].setActualVolumeFlow = [&table_m3s](double v) { table_m3s = v; };
    store.setHooks(hooks);
    QDoubleSpinBoxUnits* share = window.ui->doubleSpinBox_capacity_ac;
    share->setMaximumSI(1e9);
    share->setValueSI(1.0);
    settle();
    CycleResults job = designJob(pts);
    for (int level = 0; level < 3; ++level)
        job.outputs[level][CSOLVER_STAGE_IT] = stageRecord(4e3, 1.5e3, 0.0, 100.0);
    auto snapshot = QSharedPointer<ProjectResultMap>::create();
    (*snapshot)[1][WENLO::CYCLE_CALCULATION] = job;
    store.processResults(snapshot);

    const auto specificVolume = [&pts](CSolverPoint n) {
        FluidState s;
        EXPECT_TRUE(fill_fluid_state_ph("R744", pts.p(n), pts.h(n), s)) << n;
        return s.v;
    };
    const struct {
        const char* row;
        double expected_m3s;
    } rows[] = {{"summary_lt_Vdot", pts.m(CSOLVER_POINT_LT_SUCTION) * specificVolume(CSOLVER_POINT_LT_SUCTION)},
                {"summary_mt_Vdot", pts.m(CSOLVER_POINT_SUCTION) * specificVolume(CSOLVER_POINT_SUCTION)},
                {"summary_ac_Vdot", mParallel * specificVolume(CSOLVER_POINT_RECEIVER_VAPOUR)}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_NEAR(shown(r.row), r.expected_m3s, 1e-9 * r.expected_m3s);
    }
    EXPECT_NEAR(table_m3s, shown("summary_ac_Vdot"), 1e-9 * table_m3s);
}

TEST_F(DesignPages, AJobWhoseChecksFailGetsNoSummaryLine)
{
    const PointsBuilder pts = boosterPoints();
    auto snapshot = QSharedPointer<ProjectResultMap>::create();
    CycleResults job = designJob(pts);
    job.outputs[0][CSOLVER_STAGE_MT].Warnings[3] = true;
    (*snapshot)[1][WENLO::CYCLE_CALCULATION] = job;
    CycleResults noLevels = designJob(pts);
    noLevels.points.remove(2);
    (*snapshot)[1][WENLO::VALVE_HPV_SIZING] = noLevels; // lacks a level: passed over silently
    store.processResults(snapshot);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].level, QtWarningMsg);
    EXPECT_TRUE(messages[0].text.startsWith("MT stage: ")) << messages[0].text.toStdString();
}

TEST_F(DesignPages, VariableSpeedRowsBlankWithFixedSpeedUnitsOnly)
{
    variableUnits = 0;
    const PointsBuilder pts = boosterPoints();
    CycleResults job = designJob(pts);
    job.outputs[2][CSOLVER_STAGE_LT].PackCompCap = 0.5; // the weight is the running time
    EXPECT_TRUE(store.fillLtStageSummary(job.outputs, job.points));
    EXPECT_TRUE(std::isnan(shown("summary_lt_var_load")));
    EXPECT_FALSE(captionEnabled("summary_lt_var_speed"));
    EXPECT_NEAR(shown("summary_lt_Weight"), 0.75, 1e-12);
    // No heat through the internal exchanger: blank, not 0.
    EXPECT_FALSE(captionEnabled("summary_lt_inthx"));
}

TEST_F(DesignPages, ValveRowsAndInjectionDefaults)
{
    qvi = true;
    PointsBuilder pts = boosterPoints();
    pts.ph(CSOLVER_POINT_RECEIVER_IN, pts.p(CSOLVER_POINT_HP_VALVE_IN), pts.h(CSOLVER_POINT_HP_VALVE_IN),
           pts.m(CSOLVER_POINT_HP_VALVE_IN)); // no drop over the HP valve
    EXPECT_TRUE(store.fillValveSizing(CSolverCycleOutputs{}, pts.points));
    EXPECT_TRUE(std::isnan(shown("summary_kv_hpv")));
    EXPECT_FALSE(captionEnabled("summary_kv_hpv"));
    EXPECT_TRUE(std::isfinite(shown("summary_kv_eev")));
    EXPECT_NEAR(shown("summary_kv_qvi_36"), 0.7 / 3600.0, 1e-15);
    EXPECT_NEAR(shown("summary_kv_qvi_16"), 0.7 / 3600.0, 1e-15);
    EXPECT_TRUE(std::isnan(shown("summary_kv_qvi_28")));
    EXPECT_FALSE(captionEnabled("summary_kv_qvi_21"));
}

TEST_F(DesignPages, CondensingUnitSelectedColumnReportsImplausibleCops)
{
    const PointsBuilder pts = boosterPoints();
    CSolverCycleOutputs out = designOutputs(1.0);
    EXPECT_TRUE(store.fillCondUnitSelected(out, pts.points));
    EXPECT_NEAR(shown("cu_selected_mt_power"), 16500.0, 1e-9);
    // Tiny powers give COPs far above 10: the column is filled but not plausible.
    out[CSOLVER_STAGE_LT].WComp = out[CSOLVER_STAGE_MT].WComp = 1.0;
    out[CSOLVER_STAGE_LT].WFan = out[CSOLVER_STAGE_MT].WFan = 0.0;
    EXPECT_FALSE(store.fillCondUnitSelected(out, pts.points));
    EXPECT_TRUE(store.fillCondUnitMaxCapacity(out, pts.points));
    EXPECT_GT(shown("cu_selected_tot_cop"), 10.0);
    // The fixed-speed compressor is off at 0 % (and at NaN).
    out[CSOLVER_STAGE_MT].CompCap[1] = 0.0;
    EXPECT_TRUE(store.fillCondUnitWeighted(out, pts.points));
    EXPECT_EQ(window.ui->label_res_cu_weight_cap_lt_varcomp_speed_3->text(), QStringLiteral("Off"));
    out[CSOLVER_STAGE_MT].CompCap[1] = 40.0;
    store.fillCondUnitWeighted(out, pts.points);
    EXPECT_EQ(window.ui->label_res_cu_weight_cap_lt_varcomp_speed_3->text(), QStringLiteral("On"));
}

TEST_F(DesignPages, FeatureListKeepsRowsByPosition)
{
    hooks.getOptionIds = [] {
        return QVector<SvgElementId>{SVG_HEAT_RECLAIM, SVG_LT_SUCTION_INTHX_COMPLETION, SVG_LT_DISCHARGE_INTHX};
    };
    store.setHooks(hooks);
    store.fillFeatureList(QSharedPointer<ProjectResultMap>::create());
    auto* grid = qobject_cast<QGridLayout*>(window.ui->groupBox_features->layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_NE(grid->itemAtPosition(0, 0), nullptr);
    EXPECT_EQ(grid->itemAtPosition(1, 0), nullptr);
    EXPECT_NE(grid->itemAtPosition(2, 0), nullptr);
    EXPECT_TRUE(window.ui->groupBox_features->isEnabled());
    // Only the completion element: nothing to list.
    hooks.getOptionIds = [] { return QVector<SvgElementId>{SVG_LT_SUCTION_INTHX_COMPLETION}; };
    store.setHooks(hooks);
    store.fillFeatureList(QSharedPointer<ProjectResultMap>::create());
    EXPECT_FALSE(window.ui->groupBox_features->isEnabled());
}

} // namespace
} // namespace glacimo::desktop

// The calculator on a small stand-in of its form, without a main window: a
// design batch of every configuration on the real solver and catalogue, whose
// jobs carry what the form gives and whose progress drives the states.
// Skipped while the solver library lacks its exports.

#include "RealConfigurations.h"
#include "RecordingStore.h"
#include "WorkerTestSupport.h"

#include "calculation/CompressorTableWidget.h"
#include "calculation/control/CalculatorForm.h"
#include "calculation/control/JobRecords.h"
#include "calculation/control/MainWindowCalculator.h"
#include "calculation/control/MainWindowStates.h"

#include "platform/ApplicationFolder.h"
#include "vaprix/vaprix.h"

#include <gtest/gtest.h>

#include <QtCore/QThreadPool>
#include <QtWidgets/QWidget>

#include <memory>

namespace {

using namespace calculation_test;
using S = QMainWindowStates;
namespace gd = glacimo::desktop;

//! The longest a test waits for a design batch to end: many times what it
//! takes under the sanitizers beside other tests, and well inside ctest's
//! time for one test. A bound for a hang only. Units: ms.
constexpr int kBatchHang_ms = 240000;

//! The form of one configuration: its loads, the record a form at its
//! defaults gives with those loads, and a stage table per stage with the
//! configuration's compressors chosen.
class FakeForm : public CalculatorForm {
public:
    explicit FakeForm(const RealConfiguration& c) : cycle_(c.cycle), inputs_(default_cycle_inputs())
    {
        // The form's default control: the optimum-COP high pressure.
        inputs_.PgcFixed = -2.0;
        inputs_.QeReqLT = c.QeLT_W;
        inputs_.QeReqMT = c.QeMT_W;
        inputs_.QeReqIT = c.QeIT;
        // A condensing floor of 20 °C keeps the AC compressor inside its
        // envelope, as in the main window's real-solver set-up.
        inputs_.T_sc_min = 273.15 + 20.0;
        loads_.lt = c.QeLT_W > 0.0;
        loads_.mt = c.QeMT_W > 0.0 || loads_.lt;
        loads_.ac = c.QeIT > 0.0;
        for (const auto& [stage, ids] : c.stages) {
            auto* table = new CompressorTableWidget(&page_);
            table->setStage(stage);
            add_real_compressors(*table, c.cycle, ids);
            tables_[stage] = table;
        }
    }

    CSolverCycle systemType() const override { return cycle_; }
    ORVEK::Units::unit_systems unitSystem() const override { return ORVEK::Units::METRIC; }
    gd::CSolverCycleInputs cycleInputs() const override { return inputs_; }
    double capacityLowWarning() const override { return 0.95; }
    FormLoads loads() const override { return loads_; }
    SeasonalLoadInputs seasonalLoads() const override { return {}; }
    int locationIndex() const override { return -1; }
    std::map<CSolverStage, CompressorTableWidget*> stageTables() const override { return tables_; }
    QString stagePrefix(CSolverStage stage) const override
    {
        return QStringLiteral("stage %1").arg(static_cast<int>(stage));
    }
    bool seasonalBlocked() const override { return true; }
    QMainWindowStates* states() const override { return states_.get(); }
    QProgressBar* progressBar() const override { return nullptr; }
    SeasonalCharts seasonalCharts() const override { return {}; }

private:
    const CSolverCycle cycle_;
    gd::CSolverCycleInputs inputs_;
    FormLoads loads_;
    //! The tables' parent: shown or not, a table counts when it is visible
    //! and enabled relative to it.
    QWidget page_;
    std::map<CSolverStage, CompressorTableWidget*> tables_;
    std::unique_ptr<QMainWindowStates> states_ = std::make_unique<QMainWindowStates>(nullptr, StateWidgets{});
};

class FakeFormDesign : public ::testing::TestWithParam<size_t> {
protected:
    void SetUp() override
    {
        const std::string missing = glacimo::desktop::test_support::missing_solver_exports();
        if (!missing.empty())
            GTEST_SKIP() << missing;
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        const std::string folder = glacimo::platform::applicationFolder() + "/VAPRIX_FLUIDS/";
        ASSERT_EQ(set_fluid_path(folder.c_str()), 0) << folder;
    }

    void TearDown() override { QThreadPool::globalInstance()->waitForDone(); }

    RecordingStore store;
};

TEST_P(FakeFormDesign, DesignBatchRunsOnTheRealSolverWithoutAMainWindow)
{
    const RealConfiguration& c = real_configurations().at(GetParam());
    SCOPED_TRACE(testing::Message() << "configuration " << c.cycle);
    FakeForm form(c);
    QMainWindowCalculator calculator(nullptr, &form, &store);
    QVector<QtMsgType> levels;
    QStringList texts;
    QObject::connect(
        &calculator,
        QOverload<WENLO::calc_types, QtMsgType, QString, QWidget*>::of(&QMainWindowCalculator::calculationMessage),
        [&](WENLO::calc_types, QtMsgType level, const QString& text, QWidget*) {
            levels.append(level);
            texts.append(text);
        });

    // The selection read from the tables is the configuration's.
    gd::CSolverProductSelection selection;
    calculator.get_selected_compressors(selection);
    for (const auto& [stage, ids] : c.stages) {
        const QVector<int32_t> chosen = selection.value(stage);
        EXPECT_EQ(std::vector<long>(chosen.cbegin(), chosen.cend()), ids) << "stage " << stage;
    }

    emit calculator.calculationPending();
    QVector<WENLO::calc_types> jobs{WENLO::CYCLE_CALCULATION};
    if (c.cycle == COND_UNIT_QVI)
        jobs << WENLO::MIN_MT_CAPACITY << WENLO::MAX_MT_CAPACITY << WENLO::SPECIFIC_CAPACITY;
    ASSERT_TRUE(calculator.calculate_cycle(jobs));
    ASSERT_TRUE(wait_until(
        [&] {
            return store.calls.contains(QStringLiteral("onCalculationFinished")) ||
                   store.calls.contains(QStringLiteral("onCalculationCanceled"));
        },
        kBatchHang_ms))
        << "the design batch did not end within " << kBatchHang_ms / 1000 << " s";
    QMainWindowStates& states = *form.states();
    EXPECT_TRUE(wait_until([&] { return states.isInnerState(S::Finished) || states.isInnerState(S::Canceled); }))
        << "the state did not become Finished or Canceled";
    for (int i = 0; i < levels.size(); ++i)
        EXPECT_NE(levels[i], QtCriticalMsg) << texts[i].toStdString();
    EXPECT_EQ(states.outerState(), S::DesignCalculation);
    EXPECT_EQ(states.innerState(), S::Finished);
    EXPECT_EQ(store.projectsReadyCount, 1);
    EXPECT_EQ(store.calls.filter(QStringLiteral("outputsReady")).size(), jobs.size());
    EXPECT_EQ(store.calls.filter(QStringLiteral("cycleReady")).size(), jobs.size());

    // Every job was calculated from the form's record.
    ASSERT_EQ(store.inputs.size(), jobs.size());
    for (int i = 0; i < jobs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(store.inputTypes[i], jobs[i]);
        EXPECT_EQ(store.capacityLowWarnings[i], 0.95);
        EXPECT_EQ(store.inputs[i].TeLT, form.cycleInputs().TeLT);
    }
    EXPECT_EQ(store.inputs.front().QeReqLT, c.QeLT_W);
}

INSTANTIATE_TEST_SUITE_P(EveryConfiguration, FakeFormDesign, ::testing::Range<size_t>(0, 5));

} // namespace

// The minimum condensing temperature the window raises to the selected AC
// compressors' envelope, calculated by the real solver and rated by the real
// selection server: at the ambients where that floor sets the condensing
// pressure, every AC compressor of the catalogue stays inside its envelope,
// in each configuration with an AC stage, up to the envelope's edge at 10 °C.
// Skipped while the solver library lacks its exports.

#include "CalculatorFixture.h"
#include "RealBatchSetup.h"

#include "calculation/menus/QMainWindowQuarryLib.h"
#include "foundation/selection/QuarryLibWrapper.h"
#include "foundation/solver/SolverWrapper.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"

#include <string>
#include <vector>

namespace {

using namespace calculation_test;
namespace gd = glacimo::desktop;

constexpr double kC = 273.15; // K at 0 °C
//! Category filter of the server's product lists that lists every category.
constexpr int kAllCategories = 10;
//! The AC load of the points. Units: W.
constexpr double kAcLoad_W = 10e3;

//! The real configurations with an AC stage, by their place in the list.
std::string configuration_name(const testing::TestParamInfo<std::size_t>& info)
{
    return "configuration" + std::to_string(real_configurations().at(info.param).cycle);
}

class EnvelopeFloor : public CalculatorFixture, public testing::WithParamInterface<std::size_t> {
protected:
    EnvelopeFloor() : CalculatorFixture(std::string()) {}

    void SetUp() override
    {
        const std::string missing = gd::test_support::missing_solver_exports();
        if (!missing.empty())
            GTEST_SKIP() << missing;
        CalculatorFixture::SetUp();
    }

    //! Every compressor the catalogue offers for the AC stage of `cycle`.
    static std::vector<QuarryLib::Product> ac_compressors(CSolverCycle cycle)
    {
        QuarryLib::Wrapper& client = *QuarryLib::selection_client;
        int type = -1;
        EXPECT_TRUE(client.productTypeId(QMainWindowQuarryLib::productTypeNumber(cycle, CSOLVER_STAGE_IT), type));
        std::vector<QuarryLib::Product> products;
        EXPECT_TRUE(client.listProducts(products, {kAllCategories}, {}, {}, {0}, {type}));
        return products;
    }
};

// The compressors' loads are those of the configuration's design point with
// an AC load; the form keeps its factory floor (10 °C), which each AC
// envelope raises.
TEST_P(EnvelopeFloor, EveryAcCompressorStaysInsideItsEnvelopeWhereTheFloorSetsTheCondensingPressure)
{
    const RealConfiguration& c = real_configurations().at(GetParam());
    ASSERT_TRUE(c.cycle == STANDARD_BOOSTER || c.cycle == TAVRIN_QVI_ECO);
    ui.doubleSpinBox_capacity_lt->setValueSI(c.QeLT_W);
    ui.doubleSpinBox_capacity_mt->setValueSI(c.QeMT_W);
    ui.doubleSpinBox_capacity_ac->setValueSI(kAcLoad_W);
    for (const CSolverStage stage : {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT})
        for (const gd::test_support::StageProducts& s : c.stages)
            if (s.stage == stage)
                add_real_compressors(*window.compressorTables.at(stage), c.cycle, s.products);
    const double form_floor_K = ui.doubleSpinBox_gas_cooler_Tmin_sub->valueSI();

    const std::vector<QuarryLib::Product> compressors = ac_compressors(c.cycle);
    ASSERT_GE(compressors.size(), 3u);
    gd::CSolverWrapper solver;
    gd::CSolverCycleIoObj constants;
    ASSERT_EQ(solver.GetCurrentConstants(constants), CSOLVER_SUCCESS);
    CompressorTableWidget& ac = *window.compressorTables.at(CSOLVER_STAGE_IT);
    std::vector<long> ids;
    for (const QuarryLib::Product& compressor : compressors)
        ids.push_back(compressor.productId);
    add_real_compressors(ac, c.cycle, ids);
    for (const QuarryLib::Product& compressor : compressors) {
        ac.setSelectedProductIds({compressor.productId});
        int32_t id = -1;
        ASSERT_EQ(solver.ProjectCreate(id, c.cycle), CSOLVER_SUCCESS);
        for (const gd::test_support::StageProducts& s : c.stages)
            for (const long product :
                 s.stage == CSOLVER_STAGE_IT ? std::vector<long>{compressor.productId} : s.products)
                ASSERT_EQ(solver.AddProductToStage(id, s.stage, product), CSOLVER_SUCCESS);
        for (const double TeAC_C : {0.0, 5.0, 10.0}) {
            ui.doubleSpinBox_Tevap_ac->setValueSI(kC + TeAC_C);
            gd::CSolverCycleInputs inputs;
            ASSERT_EQ(calculator->get_cycle_settings(inputs), CSOLVER_SUCCESS);
            ASSERT_GT(inputs.T_sc_min, form_floor_K) << "the AC envelope raises the floor";
            for (const double Tamb_C : {-10.0, -5.0, 0.0, 5.0, 10.0}) {
                SCOPED_TRACE(testing::Message()
                             << "product " << compressor.productId << ", TeAC " << TeAC_C << " °C, ambient " << Tamb_C
                             << " °C, floor " << inputs.T_sc_min - kC << " °C");
                inputs.Tamb = kC + Tamb_C;
                EXPECT_EQ(solver.Calculate(id, inputs, constants), CSOLVER_SUCCESS);
                gd::CSolverCycleOutputsPartLoads outputs;
                solver.GetResults(id, outputs);
                const gd::CSolverStageOutputs& it = outputs.value(CSOLVER_LEVEL_WEIGHTED).value(CSOLVER_STAGE_IT);
                EXPECT_EQ(it.status, CSOLVER_SUCCESS);
                EXPECT_NEAR(it.Qe, kAcLoad_W, 0.01 * kAcLoad_W) << "the AC load is served";
                EXPECT_GT(it.WComp, 0.0);
                for (const int32_t status : it.CompStatus)
                    EXPECT_EQ(status, 0);
            }
        }
        solver.ProjectClose(id);
    }
}

// The standard booster and the booster with economiser injection.
INSTANTIATE_TEST_SUITE_P(AcStages, EnvelopeFloor, testing::Values(std::size_t{0}, std::size_t{2}), configuration_name);

} // namespace

// A standard booster whose gas cooler's approach starves its evaporators,
// as a user sets it from the factory defaults: LT 20 kW and MT 60 kW on the
// compressors that carry them, MT evaporating at -10 °C, at 20 °C, both
// approaches at 55 K. The outlet lies 55 K above the air, the receiver is
// fed next to no liquid and the MT evaporators get next to nothing; the
// Messages name the approach, pointing at its field, with the outlet and the
// liquid share, as they name a subcooling too large. At the factory
// approaches the same plant gets no such message. Skipped while the solver
// library lacks its exports.

#include "MainWindowFixture.h"
#include "WindowDriving.h"

#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"

#include <QtCore/QRegularExpression>

namespace {

using namespace window_driving;

const QString kApproachMessage = QStringLiteral("Approach of ");

class ApproachWindow : public DrivenWindowTest {
protected:
    //! The plant from the factory defaults, both approaches typed as `approach_K`
    //! (nullptr keeps the factory values).
    MainWindow& set_up_plant(const char* approach_K)
    {
        MainWindow& w = start("toolButton_standardbooster", STANDARD_BOOSTER);
        Ui_MainWindow& ui = *w.ui;
        type_value(w, ui.tab_basic_input, ui.doubleSpinBox_capacity_lt, QStringLiteral("20"));
        type_value(w, ui.tab_basic_input, ui.doubleSpinBox_capacity_mt, QStringLiteral("60"));
        type_value(w, ui.tab_basic_input, ui.doubleSpinBox_Tevap_mt, QStringLiteral("-10"));
        type_value(w, ui.tab_basic_input, ui.doubleSpinBox_Tambient, QStringLiteral("20"));
        for (const Pick& pick :
             {Pick{CSOLVER_STAGE_LT, "CTL-080", kFixed, 2}, Pick{CSOLVER_STAGE_MT, "CTM-180", kVariable, 1},
              Pick{CSOLVER_STAGE_MT, "CTM-180", kFixed, 2}}) {
            type_units(w, pick);
            if (HasFatalFailure())
                return w;
        }
        if (approach_K != nullptr)
            for (QDoubleSpinBox* box : {static_cast<QDoubleSpinBox*>(ui.doubleSpinBox_gas_cooler_dT_tc),
                                        static_cast<QDoubleSpinBox*>(ui.doubleSpinBox_gas_cooler_dT_sc)})
                type_value(w, ui.tab_advanced_input, box, QLatin1String(approach_K));
        return w;
    }
};

TEST_F(ApproachWindow, AnApproachThatStarvesTheEvaporatorsIsNamed)
{
    MainWindow& w = set_up_plant("55");
    if (HasFatalFailure())
        return;
    Ui_MainWindow& ui = *w.ui;
    ASSERT_TRUE(design_by_f5(w)) << message_texts(*ui.treeWidget_messages).join('\n').toStdString();
    const QStringList texts = message_texts(*ui.treeWidget_messages);
    SCOPED_TRACE(texts.join('\n').toStdString());
    // The MT evaporators get next to nothing of their 60 kW.
    EXPECT_LT(ui.label_res_summary_mt_Qdot_evap->valueSI(), 0.01 * 60e3)
        << shown_text(ui.label_res_summary_mt_Qdot_evap).toStdString();
    const QStringList approach = texts.filter(kApproachMessage);
    ASSERT_EQ(approach.size(), 1);
    // The approach typed, the outlet 55 K above the 20 °C air, in the
    // fields' units, and the receiver's liquid share.
    EXPECT_TRUE(approach.front().contains(QRegularExpression(QStringLiteral("^Approach of 55(\\.0+)? K too large"))))
        << approach.front().toStdString();
    EXPECT_TRUE(approach.front().contains(QRegularExpression(
        QStringLiteral("outlet lies at 75(\\.0+)? °C, 55(\\.0+)? K above the ambient \\(20(\\.0+)? °C\\)"))))
        << approach.front().toStdString();
    EXPECT_TRUE(approach.front().contains(QRegularExpression(QStringLiteral("fed [0-9.]+ % liquid"))))
        << approach.front().toStdString();
    // It points at the transcritical approach, the one the outlet follows.
    EXPECT_EQ(ui.doubleSpinBox_gas_cooler_dT_tc->property("validation").toString(), QLatin1String("warning"));
}

TEST_F(ApproachWindow, TheFactoryApproachesGiveNoSuchMessage)
{
    MainWindow& w = set_up_plant(nullptr);
    if (HasFatalFailure())
        return;
    Ui_MainWindow& ui = *w.ui;
    ASSERT_TRUE(design_by_f5(w)) << message_texts(*ui.treeWidget_messages).join('\n').toStdString();
    const QStringList texts = message_texts(*ui.treeWidget_messages);
    EXPECT_TRUE(texts.filter(kApproachMessage).isEmpty()) << texts.join('\n').toStdString();
    EXPECT_GT(ui.label_res_summary_mt_Qdot_evap->valueSI(), 0.99 * 60e3)
        << shown_text(ui.label_res_summary_mt_Qdot_evap).toStdString();
}

} // namespace

// The percentage fields (the selection's vapour quality estimates and its
// capacity limits, the night load factor, the parallel compressors' share) in
// SI, as a user has SI who set it in an earlier session (the menu hides it):
// each shows its fraction whole (95 % as 0.95, without a percent sign) and
// keeps its value through a save and an open and through a switch to metric
// units and back; and the condensing units' selection chooses in SI, and from
// a project kept in imperial units, what it chooses in metric units.

#include "MainWindowFixture.h"
#include "WindowDriving.h"

#include "calculation/CompressorTableWidget.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "pages/FileDialogs.h"
#include "pages/WelcomeWidget.h"

#include "support/QStringPrinter.h"

#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabWidget>

#include <cmath>
#include <map>
#include <vector>

namespace {

using ORVEK::Units::METRIC;
using ORVEK::Units::SI;

//! The factory percentages of the form, as fractions.
const std::map<QString, double> kFactoryFractions = {
    {QStringLiteral("doubleSpinBox_comp_flash_lt"), 0.45},
    {QStringLiteral("doubleSpinBox_comp_flash_mt"), 0.30},
    {QStringLiteral("doubleSpinBox_comp_cap_low_warning"), 0.95},
    {QStringLiteral("doubleSpinBox_comp_cap_low_error"), 0.85},
    {QStringLiteral("doubleSpinBox_comp_cap_high_warning"), 1.35},
    {QStringLiteral("doubleSpinBox_comp_cap_high_error"), 1.50},
    {QStringLiteral("doubleSpinBox_seasonal_night_load"), 0.60},
};

class PercentFieldsInSi : public window_driving::FileDialogWindowTest {
protected:
    //! Checks the unit system's action in the Units menu, as the menu (or
    //! the user settings read at the start) does.
    static void choose_units(MainWindow& w, const char* name)
    {
        for (QAction* action : w.ui->menuUnits->actions())
            if (action->data().toString() == QLatin1String(name))
                action->trigger();
    }

    //! The window of a user who works in SI: SI chosen in one session, kept
    //! in the user settings at its end and applied at the next start.
    MainWindow& build_in_si()
    {
        MainWindow& first = build();
        choose_units(first, "SI");
        EXPECT_TRUE(first.close());
        window.reset();
        MainWindow& w = build();
        EXPECT_EQ(w.current_unit_system(), SI);
        return w;
    }

    //! Every percentage field of the form (a spin box of the vapour quality
    //! quantity) and the value it holds, in SI.
    static std::map<QString, QDoubleSpinBoxUnits*> percent_fields(MainWindow& w)
    {
        std::map<QString, QDoubleSpinBoxUnits*> fields;
        // The unit spin box declares no meta-object of its own, so a search
        // by its type would return every spin box: each is told apart here.
        for (QDoubleSpinBox* spin_box : w.ui->centralwidget->findChildren<QDoubleSpinBox*>()) {
            auto* const box = dynamic_cast<QDoubleSpinBoxUnits*>(spin_box);
            if (box != nullptr && box->quantity() == ORVEK::Units::VAPOUR_QUALITY)
                fields[box->objectName()] = box;
        }
        return fields;
    }

    static std::map<QString, double> values_si(MainWindow& w)
    {
        std::map<QString, double> values;
        for (const auto& [name, box] : percent_fields(w))
            values[name] = box->valueSI();
        return values;
    }
};

//! Every field holds the value expected of it, to the last bit a double
//! carries through the display.
void expect_values(const std::map<QString, double>& shown, const std::map<QString, double>& expected)
{
    ASSERT_EQ(shown.size(), expected.size());
    for (const auto& [name, value] : expected) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(shown.count(name));
        EXPECT_NEAR(shown.at(name), value, 1e-12);
    }
}

TEST_F(PercentFieldsInSi, EveryPercentageKeepsItsValueThroughSaveOpenAndUnitSwitches)
{
    MainWindow& w = build_in_si();
    w.ui->page_welcome->select_system_type(BOOSTER_PARALLEL);
    delay_ms(20);
    std::map<QString, QDoubleSpinBoxUnits*> fields = percent_fields(w);
    // The parallel compressors' share is a percentage too.
    ASSERT_TRUE(fields.count(QStringLiteral("doubleSpinBox_capacity_ac")));
    ASSERT_GE(fields.size(), kFactoryFractions.size() + 1);

    // The factory values, whole, and no percent sign on a fraction.
    for (const auto& [name, fraction] : kFactoryFractions) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(fields.count(name));
        QDoubleSpinBoxUnits* box = fields.at(name);
        EXPECT_NEAR(box->valueSI(), fraction, 1e-12);
        EXPECT_NEAR(box->value(), fraction, 1e-12);
        EXPECT_FALSE(box->text().contains(QLatin1Char('%'))) << box->text().toStdString();
    }

    // Values between round ones, typed as fractions to the last decimal shown.
    for (const auto& [name, box] : fields) {
        SCOPED_TRACE(name.toStdString());
        QTabWidget* tabs = w.ui->tabWidget_input;
        for (int k = 0; k < tabs->count(); ++k)
            if (tabs->widget(k)->isAncestorOf(box))
                tabs->setCurrentIndex(k);
        const double scale = std::pow(10.0, box->decimals());
        const double typed = std::round((box->minimum() + 0.3737 * (box->maximum() - box->minimum())) * scale) / scale;
        window_driving::type_until_taken(w, box, QString::number(typed, 'f', box->decimals()), true,
                                         [box, typed] { return std::abs(box->valueSI() - typed) < 1e-12; });
    }
    const std::map<QString, double> typed = values_si(w);

    save_as(w, QStringLiteral("shares.wenlo"));
    for (const auto& [name, box] : fields)
        box->setValue(box->minimum());
    open(w, QStringLiteral("shares.wenlo"));
    delay_ms(20);
    {
        SCOPED_TRACE("saved and opened in SI");
        expect_values(values_si(w), typed);
    }
    choose_units(w, "METRIC");
    ASSERT_EQ(w.current_unit_system(), METRIC);
    {
        SCOPED_TRACE("switched to metric units");
        expect_values(values_si(w), typed);
        for (const auto& [name, box] : percent_fields(w))
            EXPECT_TRUE(box->text().endsWith(QLatin1Char('%')))
                << name.toStdString() << ": " << box->text().toStdString();
    }
    choose_units(w, "SI");
    {
        SCOPED_TRACE("and back to SI");
        expect_values(values_si(w), typed);
    }

    // Saved in SI, opened by a user of metric units.
    window.reset();
    MainWindow& metric = build();
    choose_units(metric, "METRIC");
    open(metric, QStringLiteral("shares.wenlo"));
    delay_ms(20);
    {
        SCOPED_TRACE("opened in metric units");
        expect_values(values_si(metric), typed);
    }
}

//! The condensing units the selection put into the stage tables.
std::map<CSolverStage, std::vector<long>> chosen_units(MainWindow& w)
{
    std::map<CSolverStage, std::vector<long>> chosen;
    for (const CSolverStage stage : {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT}) {
        std::vector<long> ids;
        w.compressorTables.at(stage)->getSelectedProductIds(ids);
        chosen[stage] = ids;
    }
    return chosen;
}

//! Where a condensing-unit project was saved and where it is opened again.
struct SelectionCase {
    const char* saved_in;
    const char* opened_in;
};

TEST_F(PercentFieldsInSi, CondensingUnitsSelectedAreThoseOfMetricUnitsWhereverTheProjectWasKept)
{
    std::map<CSolverStage, std::vector<long>> in_metric;
    {
        MainWindow& w = build();
        w.ui->page_welcome->select_system_type(COND_UNIT_QVI);
        watch_batches(w);
        delay_ms(20);
        ASSERT_TRUE(w.ui->actionSelectCondensingUnit->isEnabled());
        w.ui->actionSelectCondensingUnit->trigger();
        ASSERT_TRUE(design_finished()) << message_texts(*w.ui->treeWidget_messages).join(" | ").toStdString();
        in_metric = chosen_units(w);
        ASSERT_FALSE(in_metric.at(CSOLVER_STAGE_LT).empty());
        ASSERT_FALSE(in_metric.at(CSOLVER_STAGE_MT).empty());
        window.reset();
    }
    // A project kept in imperial units holds its pressure limits in psi to
    // two decimals: the 50 bar of the MT suction reads back as 725.19 psig,
    // 11 Pa above the 50 bar the units are rated for.
    const SelectionCase cases[] = {{"SI", "SI"}, {"IMPERIAL", "SI"}, {"IMPERIAL", "IMPERIAL"}};
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(std::string("saved in ") + c.saved_in + ", opened in " + c.opened_in);
        {
            MainWindow& first = build();
            choose_units(first, c.saved_in);
            first.ui->page_welcome->select_system_type(COND_UNIT_QVI);
            delay_ms(20);
            save_as(first, QStringLiteral("units.wenlo"));
            // The next session starts in the units the user chose last.
            choose_units(first, c.opened_in);
            EXPECT_TRUE(first.close());
            window.reset();
        }
        MainWindow& w = build();
        open(w, QStringLiteral("units.wenlo"));
        watch_batches(w);
        delay_ms(20);
        ASSERT_EQ(w.current_system_type(), COND_UNIT_QVI);
        for (const auto& [stage, table] : w.compressorTables)
            table->setSelectedProductIds({});
        delay_ms(20);
        ASSERT_TRUE(w.ui->actionSelectCondensingUnit->isEnabled());
        w.ui->actionSelectCondensingUnit->trigger();
        ASSERT_TRUE(design_finished()) << message_texts(*w.ui->treeWidget_messages).join(" | ").toStdString();
        EXPECT_EQ(chosen_units(w), in_metric);
        window.reset();
    }
}

} // namespace

// The numbers of the state points on the pressure-enthalpy diagram of plants
// drawn as users set them, in the window the program shows on a desktop's X
// display (maximised under a title bar, fonts at the display's resolution):
// in every configuration, from the factory defaults with compressors that
// carry the factory loads, the ambient and the LT suction subcooler drawn
// (the same draw every run, so a failure repeats), typed in the unit system the
// window is in (SI, as a user who works in it starts; then imperial) and
// calculated; then checked in every unit system reached from there (the
// design calculated again in it), every
// language and on the screens users run the program on from 1280 x 800,
// with the points' table shown and hidden, and in the report's images
// (PaintedDiagram.h says what is checked). The executable runs at the font
// resolutions users meet (96, 100 and 120 dpi).

#include "MaximisedWindow.h"
#include "SmallScreenPageChecks.h"

#include "foundation/widgets/QDoubleSpinBoxUnits.h"

#include <random>
#include <string>
#include <vector>

namespace {

using namespace maximised_window;

//! A plant drawn: its ambient and its LT suction subcooler's superheat.
struct DrawnPlant {
    double ambient_C;
    double subcooler_K;
};

//! The plants drawn for a configuration: ambients over the range users
//! design for, subcoolers from none to 10 K, whole or half degrees.
std::vector<DrawnPlant> drawn_plants(unsigned draw_number, int count)
{
    std::mt19937 draw(draw_number);
    std::uniform_int_distribution<int> half_degrees(-20, 80);
    std::uniform_int_distribution<int> subcooler(0, 10);
    std::vector<DrawnPlant> plants;
    for (int i = 0; i < count; ++i)
        plants.push_back({half_degrees(draw) / 2.0, static_cast<double>(subcooler(draw))});
    return plants;
}

//! A temperature in °C, or a difference in K, as typed in the unit system
//! `system`.
QString in_units(ORVEK::Units::unit_systems system, double value, bool difference)
{
    double shown = value;
    if (system == ORVEK::Units::IMPERIAL)
        shown = difference ? value * 1.8 : value * 1.8 + 32.0;
    else if (system == ORVEK::Units::SI && !difference)
        shown = value + 273.15;
    return typed(QString::number(shown, 'f', 2).toLatin1().constData());
}

//! Plants drawn for each configuration.
constexpr int kPlants = 2;
//! The languages the diagram is checked in.
constexpr const char* kLocales[] = {"en_US", "de_DE", "fr_FR"};

class DrawnPlantLabels : public MaximisedWindowTest, public ::testing::WithParamInterface<DrivenConfiguration> {
protected:
    //! The diagram checked in every language, on every screen, with the
    //! points' table shown and hidden, and the report's images once per
    //! language.
    void expect_labels_everywhere(MainWindow& w, const QString& plant)
    {
        for (const char* locale : kLocales) {
            choose_language(w, locale);
            if (HasFatalFailure())
                return;
            for (const QSize& screen : kScreens) {
                maximise(w, screen);
                for (const bool table : {true, false}) {
                    ASSERT_TRUE(page_fit::show_point_table(w, table));
                    expect_labels(w,
                                  QStringLiteral("%1, %2, %3 x %4, points' table %5")
                                      .arg(plant, QLatin1String(locale))
                                      .arg(screen.width())
                                      .arg(screen.height())
                                      .arg(table ? QStringLiteral("shown") : QStringLiteral("hidden")),
                                  table && screen == kScreens[0]);
                }
            }
        }
    }
};

TEST_P(DrawnPlantLabels, NameTheirOwnMarkersInEveryLanguageUnitSystemAndScreen)
{
    const DrivenConfiguration& c = GetParam();
    MainWindow& w = start_plant("en_US", kScreens[0], true, c.button, c.cycle, c.picks);
    if (HasFatalFailure())
        return;
    Ui_MainWindow& ui = *w.ui;
    const std::vector<DrawnPlant> plants = drawn_plants(static_cast<unsigned>(c.cycle) + 78u, kPlants);
    // Each plant typed in the system the window is in, then checked in it
    // and in the systems the Units menu switches to.
    const std::vector<std::vector<const char*>> systems = {{"METRIC", "IMPERIAL"}, {"METRIC"}};
    for (std::size_t i = 0; i < plants.size(); ++i) {
        const DrawnPlant& plant = plants[i];
        const ORVEK::Units::unit_systems typed_in = w.current_unit_system();
        const QString name = QStringLiteral("%1 at %2 C, subcooler %3 K")
                                 .arg(QLatin1String(c.name))
                                 .arg(plant.ambient_C)
                                 .arg(plant.subcooler_K);
        SCOPED_TRACE(name.toStdString());
        ui.tabWidget_centre->setCurrentWidget(ui.tab_seasonal);
        type_value(w, ui.tab_basic_input, ui.doubleSpinBox_Tambient, in_units(typed_in, plant.ambient_C, false));
        if (ui.doubleSpinBox_lt_subcooler->isEnabled())
            type_value(w, ui.tab_advanced_input, ui.doubleSpinBox_lt_subcooler,
                       in_units(typed_in, plant.subcooler_K, true));
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(calculate(w, c.cycle)) << ui.label_system_status->text().toStdString();
        ui.tabWidget_centre->setCurrentWidget(ui.tab_hp_diagram);
        settle_events();
        expect_labels_everywhere(w, name + QStringLiteral(", typed units"));
        for (const char* units : systems[i]) {
            choose_units(w, units);
            if (HasFatalFailure())
                return;
            // The diagram shows the points again once the design is
            // calculated in the new units.
            ASSERT_TRUE(calculate(w, c.cycle)) << ui.label_system_status->text().toStdString();
            ui.tabWidget_centre->setCurrentWidget(ui.tab_hp_diagram);
            settle_events();
            expect_labels_everywhere(w, name + QStringLiteral(", ") + QLatin1String(units));
        }
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryConfiguration, DrawnPlantLabels, ::testing::ValuesIn(driven_configurations()),
                         [](const ::testing::TestParamInfo<DrivenConfiguration>& row) {
                             return std::string(row.param.name);
                         });

} // namespace

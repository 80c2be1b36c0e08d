// Texts the window shows beside its form, in each language: the titles of
// the pressure-enthalpy diagram's axes, with the unit of the chosen unit
// system, and the names of the unit systems in the Units menu.

#include "MainWindowFixture.h"

#include "foundation/units/QuantityText.h"
#include "results/PlotThermoWidgetBooster.h"
#include "results/PropertyPlot.h"
#include "pages/WelcomeWidget.h"

#include "support/QStringPrinter.h"

#include <QtWidgets/QMenu>

namespace {

// One row is one run of the test: the locale and unit system are applied to a newly built window,
// and the remaining fields are the texts then expected in it. The axis titles are UTF-8 and leave
// out the unit, which the test appends for the row's system.
struct WindowTexts {
    const char* locale;
    ORVEK::Units::unit_systems system;
    const char* x_title;
    const char* y_title;
    QStringList unit_systems;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WindowTexts; failures then name the row by locale and system.
void PrintTo(const WindowTexts& row, std::ostream* os)
{
    *os << row.locale << " " << row.system;
}

class WindowTextsTest : public MainWindowTest, public ::testing::WithParamInterface<WindowTexts> {};

TEST_P(WindowTextsTest, DiagramAxesAndUnitSystemsAreTitledInTheLanguage)
{
    const WindowTexts& row = GetParam();
    MainWindow& w = build();
    Ui_MainWindow& ui = *w.ui;
    w.load_language(QString::fromLatin1(row.locale));
    delay_ms(20);
    ui.page_welcome->select_system_type(STANDARD_BOOSTER);
    w.set_current_unit_system(row.system);
    delay_ms(20);

    const PropertyPlot* plot = ui.tab_hp_diagram->plot();
    // Builds the expected title, such as "Druck [unit]" for the German row. The unit comes from
    // unit_text, so the test checks that the axis agrees with that function, not how the unit is
    // spelled.
    const auto title = [&](const char* name, ORVEK::Units::quantity_types q) {
        return QStringLiteral("%1 [%2]").arg(QString::fromUtf8(name), ORVEK::Units::unit_text(row.system, q));
    };
    EXPECT_EQ(plot->axisTitle(QwtPlot::xBottom).text(), title(row.x_title, ORVEK::Units::SPECIFIC_ENTHALPY));
    EXPECT_EQ(plot->axisTitle(QwtPlot::yLeft).text(), title(row.y_title, ORVEK::Units::PRESSURE));

    // Only visible actions count, and the lists are compared in menu order, so an extra, missing
    // or reordered entry fails.
    QStringList names;
    for (const QAction* action : ui.menuUnits->actions())
        if (action->isVisible())
            names << shown_menu_text(action->text());
    EXPECT_EQ(names, row.unit_systems);
}

// The locale becomes the test name's suffix, which must be unique and made of letters, digits and
// underscores: a second "de_DE" row would clash.
INSTANTIATE_TEST_SUITE_P(
    Languages, WindowTextsTest,
    ::testing::Values(WindowTexts{"en_US",
                                  ORVEK::Units::METRIC,
                                  "Specific Enthalpy",
                                  "Pressure",
                                  {QStringLiteral("Metric units"), QStringLiteral("Imperial units")}},
                      WindowTexts{"de_DE",
                                  ORVEK::Units::IMPERIAL,
                                  "Spezifische Enthalpie",
                                  "Druck",
                                  {QStringLiteral("Metrische Einheiten"), QStringLiteral("Imperiale Einheiten")}},
                      WindowTexts{"fr_FR",
                                  ORVEK::Units::METRIC,
                                  "Enthalpie spécifique",
                                  "Pression",
                                  {QStringLiteral("Unités métriques"), QStringLiteral("Unités impériales")}}),
    [](const ::testing::TestParamInfo<WindowTexts>& param) { return std::string(param.param.locale); });

} // namespace

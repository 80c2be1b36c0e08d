// The numbers of the state points on the pressure-enthalpy diagram of
// plants set as users set them, in the window the program shows on a
// desktop's X display (maximised under a title bar, fonts at the display's
// resolution), where numbers stood nearer another point's marker than the
// margin or a leader ran over another marker: each plant typed in from the
// factory defaults (language, configuration, compressors, unit system,
// fields), calculated, and its diagram checked with the points' table shown
// and hidden, on screen and in the report's images. The executable runs at
// the font resolutions users meet (96, 100 and 120 dpi).

#include "MaximisedWindow.h"
#include "SmallScreenPageChecks.h"

#include "foundation/units/QuantityText.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace maximised_window;

//! A field of the input pages and the text typed into it, in the units chosen.
struct Typed {
    const char* field;
    const char* text;
};

struct SeenPlant {
    const char* name;
    const char* locale;
    QSize screen;
    const char* button;
    CSolverCycle cycle;
    std::vector<Pick> picks;
    //! The unit system chosen from the Units menu before the fields are typed.
    const char* units;
    std::vector<Typed> fields;
    //! The manual high pressure chosen, as typed; none: the control law.
    const char* manual_pressure = nullptr;
    bool report = false;
};

void PrintTo(const SeenPlant& c, std::ostream* os)
{
    *os << c.name;
}

const std::vector<SeenPlant>& seen_plants()
{
    static const std::vector<SeenPlant> plants = {
        // "14" without a leader as near to the marker of 1, six pixels off.
        {"ParallelGermanAt35C",
         "de_DE",
         {1366, 768},
         "toolButton_boosterparallel",
         BOOSTER_PARALLEL,
         parallel_share_picks(),
         "METRIC",
         {{"doubleSpinBox_Tambient", "35"}, {"doubleSpinBox_capacity_ac", "100"}}},
        {"ParallelGermanAt45C",
         "de_DE",
         {1366, 768},
         "toolButton_boosterparallel",
         BOOSTER_PARALLEL,
         parallel_share_picks(),
         "METRIC",
         {{"doubleSpinBox_Tambient", "45"}, {"doubleSpinBox_capacity_ac", "100"}}},
        // "22" nearer to the marker of 10, the leader of "23" over it; and
        // the report's "1".
        {"EconomiserGermanAt33C",
         "de_DE",
         {1280, 800},
         "toolButton_tavrinqvieco",
         TAVRIN_QVI_ECO,
         {{CSOLVER_STAGE_LT, "SLT-030", kVariable, 1},
          {CSOLVER_STAGE_MT, "QJ28KD-TE", kFixed, 1},
          {CSOLVER_STAGE_IT, "CTI-090", kFixed, 1}},
         "METRIC",
         {{"doubleSpinBox_Tambient", "33"}, {"doubleSpinBox_capacity_ac", "15"}, {"doubleSpinBox_lt_subcooler", "8"}},
         nullptr,
         true},
        // "11" as near to the marker of 1, three pixels from its own.
        {"ParallelEnglishAt73Bar",
         "en_US",
         {1366, 768},
         "toolButton_boosterparallel",
         BOOSTER_PARALLEL,
         {{CSOLVER_STAGE_LT, "CTL-080", kFixed, 2},
          {CSOLVER_STAGE_MT, "CTM-180", kVariable, 1},
          {CSOLVER_STAGE_MT, "CTM-180", kFixed, 2},
          {CSOLVER_STAGE_IT, "CTI-090", kFixed, 1}},
         "METRIC",
         {{"doubleSpinBox_capacity_lt", "20"},
          {"doubleSpinBox_capacity_mt", "60"},
          {"doubleSpinBox_Tevap_mt", "-10"},
          {"doubleSpinBox_Tambient", "32"},
          {"doubleSpinBox_capacity_ac", "100"}},
         "73"},
        {"FlashTankFrenchImperialAt95F",
         "fr_FR",
         {1366, 768},
         "toolButton_tavrinqviflashtank",
         TAVRIN_QVI_FLASHTANK,
         {{CSOLVER_STAGE_LT, "SLT-030", kVariable, 1}, {CSOLVER_STAGE_MT, "QJ16KD-TF", kFixed, 2}},
         "IMPERIAL",
         {{"doubleSpinBox_Tambient", "95"}}},
        {"BoosterEnglishFlashTankAt50BarAt0C",
         "en_US",
         {1366, 768},
         "toolButton_standardbooster",
         STANDARD_BOOSTER,
         {{CSOLVER_STAGE_LT, "CTL-080", kFixed, 2},
          {CSOLVER_STAGE_MT, "CTM-180", kVariable, 1},
          {CSOLVER_STAGE_MT, "CTM-180", kFixed, 2}},
         "METRIC",
         {{"doubleSpinBox_Tambient", "0"}, {"doubleSpinBox_Pintermediate", "50"}}},
        {"ParallelEnglishSiAtMinus5C",
         "en_US",
         {1280, 800},
         "toolButton_boosterparallel",
         BOOSTER_PARALLEL,
         {{CSOLVER_STAGE_LT, "CTL-080", kFixed, 1},
          {CSOLVER_STAGE_MT, "CTM-126", kFixed, 2},
          {CSOLVER_STAGE_IT, "CTI-180", kVariable, 1}},
         "SI",
         {{"doubleSpinBox_Tambient", "268.15"}, {"doubleSpinBox_capacity_ac", "0.5"}}},
        {"FlashTankFrenchSiAtMinus5C",
         "fr_FR",
         {1280, 800},
         "toolButton_tavrinqviflashtank",
         TAVRIN_QVI_FLASHTANK,
         {{CSOLVER_STAGE_LT, "CTL-045", kFixed, 3}, {CSOLVER_STAGE_MT, "QJ16KD-TF", kFixed, 3}},
         "SI",
         {{"doubleSpinBox_Tambient", "268.15"}}},
    };
    return plants;
}

class SeenStatePointLabels : public MaximisedWindowTest, public ::testing::WithParamInterface<SeenPlant> {
protected:
    //! The input page that holds `field`.
    static QWidget* page_of(MainWindow& w, QWidget* field)
    {
        for (QWidget* page : {w.ui->tab_basic_input, w.ui->tab_advanced_input, w.ui->tab_other_input})
            if (page->isAncestorOf(field))
                return page;
        return nullptr;
    }
};

TEST_P(SeenStatePointLabels, NameTheirOwnMarkersByTheMarginAndLeadOverNoOther)
{
    const SeenPlant& c = GetParam();
    const bool si = QLatin1String(c.units) == QLatin1String("SI");
    MainWindow& w = start_plant(c.locale, c.screen, si, c.button, c.cycle, c.picks);
    if (HasFatalFailure())
        return;
    if (!si)
        choose_units(w, c.units);
    ASSERT_EQ(w.current_unit_system(), ORVEK::Units::unit_system_by_name(c.units));
    if (HasFatalFailure())
        return;
    Ui_MainWindow& ui = *w.ui;
    for (const Typed& typed_field : c.fields) {
        auto* field = w.findChild<QDoubleSpinBox*>(QLatin1String(typed_field.field));
        ASSERT_NE(field, nullptr) << typed_field.field;
        QWidget* page = page_of(w, field);
        ASSERT_NE(page, nullptr) << typed_field.field;
        type_value(w, page, field, typed(typed_field.text));
        if (HasFatalFailure())
            return;
    }
    if (c.manual_pressure != nullptr) {
        ui.tabWidget_input->setCurrentWidget(ui.tab_advanced_input);
        ui.radioButton_ctrl_manHighP->click();
        type_value(w, ui.tab_advanced_input, ui.doubleSpinBox_gas_cooler_p_fixed, typed(c.manual_pressure));
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(calculate(w, c.cycle)) << ui.label_system_status->text().toStdString();
    ui.tabWidget_centre->setCurrentWidget(ui.tab_hp_diagram);
    settle_events();
    for (const bool table : {true, false}) {
        ASSERT_TRUE(page_fit::show_point_table(w, table));
        expect_labels(w,
                      QStringLiteral("%1 %2 the points' table")
                          .arg(QLatin1String(c.name), table ? QStringLiteral("with") : QStringLiteral("without")),
                      c.report && table);
    }
}

INSTANTIATE_TEST_SUITE_P(AsUsersSawThem, SeenStatePointLabels, ::testing::ValuesIn(seen_plants()),
                         [](const ::testing::TestParamInfo<SeenPlant>& row) { return std::string(row.param.name); });

} // namespace

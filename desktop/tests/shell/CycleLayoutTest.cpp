// The form laid out for each system configuration, chosen as the user
// chooses it (the Cycles menu through the welcome page, New for none).

#include "MainWindowFixture.h"

#include "calculation/CompressorTableWidget.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"
#include "pages/WelcomeWidget.h"

#include "support/QStringPrinter.h"

#include <QtCore/QDir>
#include <QtTest/QSignalSpy>

namespace {

// One row of what the form must show for a configuration. The rows fill the fields by position and
// most fields are bool, so a field added in the middle shifts the values after it without a
// compile error. Row 0 stands for no configuration; its third-stage, evaporator and flash-share
// values are not compared.
struct LayoutCase {
    int cycle;
    bool welcome;
    bool cu; //!< condensing-unit tabs and button instead of the booster ones
    bool third_stage_shown;
    // With nullptr the title is not compared.
    const char* third_stage_title;
    // Compared only where third_stage_shown is true.
    bool ac_evaporator_enabled;
    bool flash_shares_enabled;
    bool p_intermediate_enabled;
    bool p_intermediate_shown;
    bool heat_reclaim_enabled;
    bool economizer_enabled;
    const char* checked_strategy; //!< nullptr: left as it was
    bool valve_sizes_shown;
};

// The cycle number also names the test and its screenshot, so each row needs its own.
const LayoutCase layout_cases[] = {
    {0, true, false, false, nullptr, false, false, true, true, false, false, nullptr, false},
    {1, false, false, true, "Air Conditioning Settings (AC)", true, false, true, true, true, false,
     "radioButton_ctrl_optCOP", false},
    {2, false, false, true, "Parallel Stage Settings", false, true, true, true, true, false, "radioButton_ctrl_optCOP",
     false},
    {3, false, false, true, "Air Conditioning Settings (AC)", true, false, true, true, true, true,
     "radioButton_ctrl_optCOP_tavrin", true},
    {4, false, false, false, nullptr, false, false, false, true, true, false, "radioButton_ctrl_optCOP_tavrin", true},
    {5, false, true, false, nullptr, false, false, false, false, false, false, nullptr, false},
};

// Asks for the tab's own flag, which holds even while the window is not shown. A page missing from
// `tabs` has index -1 and counts as not visible.
bool tab_visible(QTabWidget* tabs, QWidget* page)
{
    return tabs->isTabVisible(tabs->indexOf(page));
}

} // namespace

class CycleLayout : public MainWindowTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    // Works on the fixture's window, so build() has to come first. 0 is not a type the welcome
    // page could select, so it goes through New.
    void choose(int cycle)
    {
        if (cycle == 0)
            window->ui->actionNew->trigger();
        else
            window->ui->page_welcome->select_system_type(static_cast<CSolverCycle>(cycle));
    }
};

// Lays the form out twice, for another configuration and then for the row's own, and compares the
// elements with the row. It then shows the window and saves a screenshot, which must not be blank.
TEST_P(CycleLayout, ShowsAndEnablesTheElementsOfTheConfiguration)
{
    const LayoutCase& c = GetParam();
    MainWindow& w = build();
    Ui_MainWindow& ui = *w.ui;
    // From a different configuration first, so every element really changes.
    choose(c.cycle == 2 ? 3 : 2);
    // The spies start after the first choice, so they count only signals of the second. For row 5
    // that is the change from 2 to 5.
    QSignalSpy selection(&w, &MainWindow::selection_setting_changed);
    QSignalSpy system(&w, &MainWindow::system_setting_changed);
    choose(c.cycle);

    // Shown unless hidden itself: pages and tabs not current hide their
    // contents as a whole.
    const auto visible = [](QWidget* widget) { return !widget->isHidden(); };
    EXPECT_EQ(ui.stackedWidget->currentWidget() == ui.page_welcome, c.welcome);
    EXPECT_EQ(ui.menuActions->isEnabled(), !c.welcome);
    for (QAction* action : {ui.actionNew, ui.actionSave, ui.actionCurrency, ui.actionProjectDetails}) {
        EXPECT_EQ(action->isEnabled(), !c.welcome);
        // Compares the exact wording: if the form's text changes, the welcome row fails while the
        // others still pass.
        EXPECT_EQ(action->toolTip() == QStringLiteral("Element is disabled due to the selected cycle layout."),
                  c.welcome);
    }
    EXPECT_EQ(tab_visible(ui.tabWidget_input, ui.tab_advanced_input), !c.cu);
    EXPECT_EQ(tab_visible(ui.tabWidget_centre, ui.tab_overview), !c.cu);
    EXPECT_EQ(tab_visible(ui.tabWidget_centre, ui.tab_compressor_selection), !c.cu);
    EXPECT_EQ(tab_visible(ui.tabWidget_centre, ui.tab_overview_cu), c.cu);
    EXPECT_EQ(tab_visible(ui.tabWidget_centre, ui.tab_unit_selection), c.cu);
    EXPECT_EQ(ui.actionSelectCondensingUnit->isVisible(), c.cu);
    EXPECT_EQ(ui.actionSelectCondensingUnit->isEnabled(), c.cu);
    EXPECT_EQ(visible(ui.toolButton_system_autoselect), c.cu);
    EXPECT_EQ(visible(ui.toolButton_system_design), !c.cu);
    EXPECT_EQ(visible(ui.groupbox_cu_cond), c.cu);

    // New keeps the configuration chosen before it, so in row 0 these elements would still reflect
    // cycle 2.
    if (c.cycle != 0) {
        EXPECT_EQ(visible(ui.groupBox_tab1_ac), c.third_stage_shown);
        EXPECT_EQ(visible(ui.widget_compressor_selection_ac), c.third_stage_shown);
        if (c.third_stage_title != nullptr) {
            EXPECT_EQ(ui.groupBox_tab1_ac->title(), QString::fromLatin1(c.third_stage_title));
        }
        // While the stage is hidden, the state of its evaporator field does not matter.
        if (c.third_stage_shown) {
            EXPECT_EQ(ui.doubleSpinBox_Tevap_ac->isEnabled(), c.ac_evaporator_enabled);
        }
        EXPECT_EQ(ui.doubleSpinBox_comp_flash_lt->isEnabled(), c.flash_shares_enabled);
        // The overview page itself stays disabled until a design has results.
        EXPECT_EQ(ui.groupBox_summary_ac->isEnabledTo(ui.tab_overview), c.third_stage_shown);
        EXPECT_TRUE(ui.widget_compressor_selection_mt->isEnabled());
        EXPECT_EQ(ui.widget_compressor_selection_ac->isEnabled(), c.third_stage_shown);
    }
    // Enabled and shown are separate expectations: row 4 shows the field greyed, row 5 hides it.
    EXPECT_EQ(ui.doubleSpinBox_Pintermediate->isEnabled(), c.p_intermediate_enabled);
    EXPECT_EQ(visible(ui.doubleSpinBox_Pintermediate), c.p_intermediate_shown);
    EXPECT_FALSE(ui.doubleSpinBox_Tintermediate->isEnabled()) << "always disabled";
    EXPECT_EQ(ui.checkBox_heat_reclaim->isEnabled(), c.heat_reclaim_enabled);
    EXPECT_EQ(ui.doubleSpinBox_economizer_liquid->isEnabled(), c.economizer_enabled);
    if (c.checked_strategy != nullptr) {
        // Found by object name because the table is built before any window exists. A misspelt
        // name gives nullptr, and the assertion stops the test before it is used.
        auto* button = w.findChild<QRadioButton*>(QString::fromLatin1(c.checked_strategy));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isChecked());
    }
    for (QWidget* label :
         {static_cast<QWidget*>(ui.label_summary_kv_qvi_36), static_cast<QWidget*>(ui.label_res_summary_kv_qvi_16)})
        EXPECT_EQ(visible(label), c.valve_sizes_shown);

    // The condensing unit ends with a selection change (which is followed
    // by a system change), the others with a system change.
    if (c.cycle == 5) {
        EXPECT_GE(selection.count(), 1);
    }
    EXPECT_GE(system.count(), 1);

    // QImage::save creates no folders, so the path is made first; mkpath also succeeds when it
    // already exists.
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/shell_screenshots");
    QDir().mkpath(folder);
    w.resize(1920, 1080);
    w.show();
    delay_ms(50);
    // The layout was chosen while the window was hidden; the program's
    // start-up timers widen the input column once it is shown, as here.
    w._on_ui_layout_changed();
    delay_ms(50);
    // A column narrower than its contents' size hint would cut the input fields off.
    EXPECT_GE(ui.scrollArea_left->minimumWidth(), ui.scrollAreaWidgetContents_left->sizeHint().width());
    const QImage shot = w.grab().toImage();
    EXPECT_TRUE(shot.save(folder + QStringLiteral("/configuration_%1.png").arg(c.cycle)));
    // Samples every seventh pixel both ways and stops at the first that differs from the top left
    // corner. At 1920 x 1080 that is at most 275 x 155 = 42625 pixels instead of about two
    // million.
    bool varied = false;
    const QRgb first = shot.pixel(0, 0);
    for (int y = 0; y < shot.height() && !varied; y += 7)
        for (int x = 0; x < shot.width() && !varied; x += 7)
            varied = shot.pixel(x, y) != first;
    EXPECT_TRUE(varied) << "the screenshot is a single colour";
    // A grab is measured in device pixels: a display scaled by 2 would give 3840 here.
    EXPECT_EQ(shot.width(), 1920);
}

INSTANTIATE_TEST_SUITE_P(Configurations, CycleLayout, ::testing::ValuesIn(layout_cases),
                         [](const ::testing::TestParamInfo<LayoutCase>& param_info) {
                             return "Configuration" + std::to_string(param_info.param.cycle);
                         });

// The third stage's capacity field serves two quantities. Switching there and back checks that
// unit, value and label change together.
TEST_F(MainWindowTest, ParallelCompressionSharesReplaceTheAirConditioningCapacity)
{
    MainWindow& w = build();
    Ui_MainWindow& ui = *w.ui;
    ui.page_welcome->select_system_type(BOOSTER_PARALLEL);
    EXPECT_EQ(ui.doubleSpinBox_capacity_ac->quantity(), ORVEK::Units::VAPOUR_QUALITY);
    EXPECT_DOUBLE_EQ(ui.doubleSpinBox_capacity_ac->valueSI(), 1.0);
    EXPECT_FALSE(ui.doubleSpinBox_Tevap_ac->isEnabled());
    EXPECT_FALSE(ui.doubleSpinBox_dTsup_ac->isEnabled());
    EXPECT_EQ(ui.label_capacity_ac->text(), QStringLiteral("PC compressor share"));

    ui.page_welcome->select_system_type(STANDARD_BOOSTER);
    EXPECT_EQ(ui.doubleSpinBox_capacity_ac->quantity(), ORVEK::Units::THERMAL_POWER);
    // The share of 1 must not carry over, as it would then read as a capacity of 1 W.
    EXPECT_DOUBLE_EQ(ui.doubleSpinBox_capacity_ac->valueSI(), 0.0);
    EXPECT_EQ(ui.label_capacity_ac->text(), QStringLiteral("AC cooling capacity"));
}

TEST_F(MainWindowTest, NewShowsTheWelcomePageAndKeepsTheConfigurationChecked)
{
    MainWindow& w = build();
    w.ui->page_welcome->select_system_type(TAVRIN_QVI_FLASHTANK);
    w.ui->actionNew->trigger();
    EXPECT_EQ(w.ui->stackedWidget->currentWidget(), w.ui->page_welcome);
    EXPECT_EQ(w.current_system_type(), TAVRIN_QVI_FLASHTANK);

    // An action outside the menu, so its handler is called directly below with data that names no
    // configuration.
    QAction unknown(QStringLiteral("unknown"), nullptr);
    unknown.setData(QStringLiteral("NO_SUCH_CYCLE"));
    // Leaves the welcome page first; otherwise the check after the unknown action would pass
    // without any change.
    w.ui->page_welcome->select_system_type(STANDARD_BOOSTER);
    w._on_system_type_changed(&unknown);
    EXPECT_EQ(w.ui->stackedWidget->currentWidget(), w.ui->page_welcome) << "unknown data: none";

    w.set_current_system_type(BOOSTER_PARALLEL);
    EXPECT_EQ(w.current_system_type(), BOOSTER_PARALLEL);
    EXPECT_EQ(w.ui->stackedWidget->currentWidget(), w.ui->page_main);
    // 0 is no configuration and leads back to the welcome page, as New does.
    w.set_current_system_type(static_cast<CSolverCycle>(0));
    EXPECT_EQ(w.ui->stackedWidget->currentWidget(), w.ui->page_welcome);
}

TEST_F(MainWindowTest, WelcomePageScreenshot)
{
    MainWindow& w = build();
    w.resize(1920, 1080);
    w.show();
    delay_ms(50);
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/shell_screenshots");
    QDir().mkpath(folder);
    const QImage shot = w.grab().toImage();
    EXPECT_TRUE(shot.save(folder + QStringLiteral("/welcome.png")));
    // Fails if the window's minimum size or the display scaling keeps the picture from the size
    // asked for.
    EXPECT_EQ(shot.size(), QSize(1920, 1080));
}

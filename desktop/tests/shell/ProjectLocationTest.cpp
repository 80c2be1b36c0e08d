// A project opens with its city: saved with one location and opened while
// the window shows another, the city list, the location's figures and the
// seasonal page's load profile are those of the saved city. Driven from the
// factory defaults through the menus; the seasonal page is saved as a
// screenshot (bin/project_location_screenshots).

#include "MainWindowFixture.h"
#include "WindowDriving.h"

#include "foundation/climate/ClimateTable.h"
#include "foundation/widgets/QLabelUnits.h"
#include "results/BasePlot.h"
#include "pages/FileDialogs.h"

#include "support/QStringPrinter.h"

#include <QtWidgets/QComboBox>

namespace {

using namespace window_driving;

struct LocationCase {
    const char* name;
    //! The city the project is saved with.
    const char* saved;
    //! The city shown when the project is opened.
    const char* shown;
};

void PrintTo(const LocationCase& c, std::ostream* os)
{
    *os << c.name;
}

const LocationCase kLocationCases[] = {
    {"Dubai", "AS-Dubai", "AF-Addis Ababa"},
    {"Cairo", "AF-Cairo", "EU-Oslo"},
};

class ProjectLocation : public MainWindowTest, public ::testing::WithParamInterface<LocationCase> {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(files.isValid());
        glacimo::shell::set_file_dialog_hook(
            [this](glacimo::shell::FileDialogKind, const QString&, const QString&, const QString&) { return chosen; });
    }

    void TearDown() override
    {
        glacimo::shell::set_file_dialog_hook({});
        MainWindowTest::TearDown();
    }

    QTemporaryDir files;
    QString chosen;
};

} // namespace

TEST_P(ProjectLocation, OpensWithTheFiguresAndTheLoadProfileOfItsCity)
{
    const LocationCase& c = GetParam();
    const ClimateLocation* saved = location_named(c.saved);
    ASSERT_NE(saved, nullptr) << c.saved;
    ASSERT_NE(location_named(c.shown), nullptr) << c.shown;
    MainWindow& w = build();
    w.resize(1600, 1000);
    w.show();
    delay_ms(50);
    choose_configuration(w, "toolButton_standardbooster", STANDARD_BOOSTER);
    if (HasFatalFailure())
        return;
    choose_city(w, c.saved);
    if (HasFatalFailure())
        return;
    chosen = files.filePath(QStringLiteral("store.wenlo"));
    w.ui->actionSave->trigger();
    ASSERT_TRUE(QFile::exists(chosen));

    // Another city, then the project again.
    choose_city(w, c.shown);
    if (HasFatalFailure())
        return;
    w.ui->actionOpen->trigger();
    delay_ms(100);
    w.ui->tabWidget_centre->setCurrentWidget(w.ui->tab_seasonal);
    delay_ms(50);

    EXPECT_EQ(w.ui->comboBox_seasonal->currentText(), QLatin1String(c.saved));
    expect_location_figures(w, *saved);
    // The hours per bin, the cooling demand per bin and the loads over the
    // ambient temperature are drawn for the saved city.
    for (BasePlot* plot : {w.ui->widget_seasonal_plot_top_left, w.ui->widget_seasonal_plot_top_right,
                           w.ui->widget_seasonal_plot_bottom_right}) {
        SCOPED_TRACE(plot->objectName().toStdString());
        const PlotSeries series = plot_series(*plot);
        EXPECT_GT(series.count, 0);
        EXPECT_EQ(series.empty, QStringList());
        EXPECT_TRUE(axis_finite(*plot, QwtPlot::xBottom));
        EXPECT_TRUE(axis_finite(*plot, QwtPlot::yLeft));
    }
    // The hours chart has one bar per bin of the saved city.
    const QwtPlotItemList bars = w.ui->widget_seasonal_plot_top_left->itemList(QwtPlotItem::Rtti_PlotMultiBarChart);
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(static_cast<const QwtPlotMultiBarChart*>(bars.front())->dataSize(), saved->bins.size());
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/project_location_screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = QStringLiteral("%1/%2_tab_seasonal.png").arg(folder, QLatin1String(c.name));
    EXPECT_TRUE(w.grab().save(file)) << file.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cities, ProjectLocation, ::testing::ValuesIn(kLocationCases),
                         [](const ::testing::TestParamInfo<LocationCase>& row) { return std::string(row.param.name); });

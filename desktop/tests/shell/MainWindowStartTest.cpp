// The main window as the program builds it: a fresh start, the commands'
// job lists, unit systems, Restore Default Settings, closing during a
// running batch.

#include "MainWindowFixture.h"

#include "calculation/CompressorTableWidget.h"
#include "calculation/control/MainWindowCalculator.h"
#include "foundation/climate/ClimateTable.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "shell/CalculationJobs.h"
#include "shell/SettingsFiles.h"
#include "shell/SystemDiagramController.h"
#include "pages/WelcomeWidget.h"

#include "support/QStringPrinter.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRunnable>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QSignalSpy>

#include <atomic>
#include <cmath>
#include <functional>

#include <sys/stat.h>

// SetUp points the per-user ini path at an empty temporary folder, so the files found here come
// from this start alone. The boxes list collects the title of each message box, and an empty list
// therefore means the start asked nothing.
TEST_F(MainWindowTest, AFreshStartWritesTheDefaultsAndShowsTheWelcomePage)
{
    MainWindow& w = build();
    Ui_MainWindow& ui = *w.ui;
    EXPECT_TRUE(QFile::exists(user_file("_user_default")));
    EXPECT_TRUE(QFile::exists(user_file("_proj_default")));
    EXPECT_FALSE(QFile::exists(user_file("_user"))) << "written only at close";
    // valueSI() is compared in pascal and kelvin whatever unit the box displays: 40e5 Pa is 40
    // bar, and 278.4 K is 5.25 °C.
    EXPECT_NEAR(ui.doubleSpinBox_Pintermediate->valueSI(), 40e5, 1.0);
    EXPECT_NEAR(ui.doubleSpinBox_Tintermediate->valueSI(), 278.4, 0.5) << "dew point at 40 bar";
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(ui.stackedWidget->currentWidget(), ui.page_welcome);
    EXPECT_EQ(w.current_system_type(), 0);
    EXPECT_EQ(w.current_unit_system(), ORVEK::Units::METRIC);
    EXPECT_FALSE(w.selectionBlocked || w.designBlocked || w.seasonalBlocked);
    EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("Vantor Glacimo - Glacimo v1.4.2 / ")));
    // isVisibleTo() asks whether the widget would show if the tab did, so the answer holds even
    // while another tab or page is in front. An index of -1 below means the tab has been taken out
    // of the tab widget, not just disabled.
    EXPECT_FALSE(ui.widget_compressor_selection_ac->isVisibleTo(ui.tab_compressor_selection));
    EXPECT_EQ(ui.tabWidget_centre->indexOf(ui.tab_logger), -1);
    EXPECT_FALSE(ui.actionDebug->isVisible());
    EXPECT_GT(ui.comboBox_seasonal->count(), 300);

    // The Units menu holds SI (hidden), metric and imperial.
    QStringList units;
    // A hidden action gets an asterisk after its data, so the single list comparison below checks
    // order, unit names and visibility together.
    for (QAction* action : ui.menuUnits->actions())
        units << action->data().toString() + (action->isVisible() ? QString() : QStringLiteral("*"));
    EXPECT_EQ(units, (QStringList{QStringLiteral("SI*"), QStringLiteral("METRIC"), QStringLiteral("IMPERIAL")}));
}

TEST_F(MainWindowTest, ChangeNotificationsFollowTheSpinBoxNames)
{
    MainWindow& w = build();
    Ui_MainWindow& ui = *w.ui;
    // The spies are attached after build(), so signals from the start-up passes are not counted.
    QSignalSpy selection(&w, &MainWindow::selection_setting_changed);
    QSignalSpy system(&w, &MainWindow::system_setting_changed);
    QSignalSpy seasonal(&w, &MainWindow::seasonal_setting_changed);
    QSignalSpy cancel_selection(w.calculator, &QMainWindowCalculator::cancelSelection);

    // Stepping from the current value guarantees a real change: a spin box that is set to the
    // value it already holds emits no change signal.
    ui.doubleSpinBox_seasonal_day_load_lt->setValue(ui.doubleSpinBox_seasonal_day_load_lt->value() + 1);
    EXPECT_EQ(selection.count(), 0);
    EXPECT_EQ(system.count(), 0);
    EXPECT_EQ(seasonal.count(), 1);

    // The spies are not cleared between the two steps. The selection count of 1 belongs to this
    // step because it was still 0 after the seasonal change.
    ui.doubleSpinBox_Tevap_mt->setValue(ui.doubleSpinBox_Tevap_mt->value() + 1);
    EXPECT_EQ(selection.count(), 1);
    EXPECT_EQ(cancel_selection.count(), 1);
    EXPECT_GE(system.count(), 1) << "a selection input invalidates the design too";
}

TEST_F(MainWindowTest, TheSystemDrawingHearsEachChangeOnce)
{
    MainWindow& w = build();
    w.ui->page_welcome->select_system_type(STANDARD_BOOSTER);
    // Leaves time for what follows from choosing the type before the spies attach, so that none of
    // it lands in the counts below.
    delay_ms(50);
    QSignalSpy settings(w.diagramController, &SystemDiagramController::systemSettingsUpdated);
    QSignalSpy sizes(w.diagramController, &SystemDiagramController::sizeUpdated);
    QSignalSpy types(w.diagramController, &SystemDiagramController::systemTypeUpdated);
    // The window's signals are emitted by hand, so the test covers the connections to the
    // controller and not the inputs behind them. An exact count of 1 also catches a connection
    // made twice, which would give 2.
    emit w.system_setting_changed();
    EXPECT_EQ(settings.count(), 1);
    emit w.main_window_resized();
    EXPECT_EQ(sizes.count(), 1);
    // A settings change passes the type on as well.
    EXPECT_EQ(types.count(), 1);
    // The type spy already holds the one signal from the settings change, so it is emptied to let
    // the next count stand alone.
    types.clear();
    emit w.system_type_changed();
    EXPECT_EQ(types.count(), 1);
}

TEST(CalculationJobs, BinsWithoutHoursAndBinsBeyondTwelveAskForNothing)
{
    ClimateLocation location;
    // Fifteen bins, two more than the job list takes, from 263.15 K to 333.15 K in steps of 5 K.
    // Bin 1 has no night hours, and bin 2 loses its day hours below.
    for (int bin = 0; bin < 15; ++bin)
        location.bins.push_back({263.15 + 5 * bin, 100, bin == 1 ? 0 : 50});
    location.bins[2].day_hours = 0;
    const QVector<WENLO::calc_types> list = glacimo::shell::seasonal_jobs(location);
    // The second argument of weather_bin_job is true for night and false for day. Each empty half
    // drops its own job while the other half of the same bin stays.
    EXPECT_EQ(list.front(), WENLO::WEATHER_BIN_0_DAY);
    EXPECT_TRUE(list.contains(WENLO::weather_bin_job(1, false)));
    EXPECT_FALSE(list.contains(WENLO::weather_bin_job(1, true)));
    EXPECT_FALSE(list.contains(WENLO::weather_bin_job(2, false)));
    EXPECT_TRUE(list.contains(WENLO::weather_bin_job(2, true)));
    EXPECT_EQ(list.back(), WENLO::WEATHER_BIN_12_NIGHT);
    // Bins 0 to 12 give 13 * 2 = 26 jobs, less the night of bin 1 and the day of bin 2: 24.
    EXPECT_EQ(list.size(), 24);
}

TEST_F(MainWindowTest, ImperialUnitsAndBackToMetricThroughRestoreDefaults)
{
    MainWindow& w = build();
    Ui_MainWindow& ui = *w.ui;
    // The saturation table follows every unit change: whole degrees
    // Fahrenheit two apart, whole degrees Celsius one apart.
    const auto first_grid_step = [&ui] {
        // The items are fetched anew on each call, since a unit change refills the table. They are
        // used without a null check, which is why the row count is asserted first.
        return ui.tableWidget_sat_table->item(1, 0)->text().toDouble() -
               ui.tableWidget_sat_table->item(0, 0)->text().toDouble();
    };
    ASSERT_GT(ui.tableWidget_sat_table->rowCount(), 30) << "filled at the start";
    EXPECT_EQ(ui.tableWidget_sat_table->horizontalHeaderItem(0)->text(), QStringLiteral("T [°C]"));
    w.set_current_unit_system(ORVEK::Units::IMPERIAL);
    EXPECT_EQ(w.current_unit_system(), ORVEK::Units::IMPERIAL);
    // The same setting in the other unit: 30 °C * 1.8 + 32 = 86 °F. After the restore the box
    // reads 30 again.
    EXPECT_NEAR(ui.doubleSpinBox_Tambient->value(), 86.0, 1e-9);
    EXPECT_EQ(ui.groupBox_summary_kv->title(), QStringLiteral("Cv Values"));
    EXPECT_EQ(ui.tableWidget_sat_table->horizontalHeaderItem(0)->text(), QStringLiteral("T [°F]"));
    EXPECT_EQ(ui.tableWidget_sat_table->horizontalHeaderItem(1)->text(), QStringLiteral("p [psia]"));
    EXPECT_NEAR(first_grid_step(), 2.0, 1e-9);
    // Its copy: the headers, then each row on a line of its own, tab-separated,
    // with no line break after the last row.
    ui.toolButton_sat_export->click();
    const QString copied = QGuiApplication::clipboard()->text();
    const QStringList lines = copied.split(QLatin1Char('\n'));
    // An assertion that stops the test, because the lines are indexed below. The extra line is the
    // header.
    ASSERT_EQ(lines.size(), ui.tableWidget_sat_table->rowCount() + 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("T [°F]\tp [psia]\t")));
    EXPECT_EQ(lines[1].split(QLatin1Char('\t')).size(), 8);
    EXPECT_EQ(lines.last().split(QLatin1Char('\t')).at(0), ui.tableWidget_sat_table->item(lines.size() - 2, 0)->text());
    EXPECT_FALSE(copied.endsWith(QLatin1Char('\n')));

    w.ui->page_welcome->select_system_type(BOOSTER_PARALLEL);
    ui.actionRestoreDefaultSettings->trigger();
    // The restore asks first, and the fixture's hook answers Yes. The list has grown since the
    // start, so one entry also shows that no earlier step raised a box.
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Restore Default Settings")});
    EXPECT_EQ(w.current_unit_system(), ORVEK::Units::METRIC);
    // Index 1 is the metric action, as the menu's order is SI, metric, imperial with the hidden SI
    // counted.
    ASSERT_NE(ui.menuUnits->actions().at(1), nullptr);
    EXPECT_TRUE(ui.menuUnits->actions().at(1)->isChecked());
    EXPECT_NEAR(ui.doubleSpinBox_Tambient->value(), 30.0, 1e-9);
    EXPECT_EQ(ui.groupBox_summary_kv->title(), QStringLiteral("Kv Values"));
    EXPECT_EQ(ui.tableWidget_sat_table->horizontalHeaderItem(0)->text(), QStringLiteral("T [°C]"));
    EXPECT_NEAR(first_grid_step(), 1.0, 1e-9);
    EXPECT_EQ(ui.stackedWidget->currentWidget(), ui.page_welcome);
    EXPECT_TRUE(ui.page_welcome->isEnabled());
}

TEST_F(MainWindowTest, TheStateOfTheLastCloseComesBackAtTheNextStart)
{
    {
        // The block ends the life of this reference together with its window, which is destroyed
        // before the second one is built on the same settings folder.
        MainWindow& w = build();
        w.set_current_unit_system(ORVEK::Units::IMPERIAL);
        w.ui->page_welcome->select_system_type(TAVRIN_QVI_ECO);
        // Inputs, project and user details travel with the two files.
        w.ui->doubleSpinBox_Tambient->setValueSI(305.15);
        // The second window is checked both in its own copies of these details and in the dialogs
        // that edit them.
        w.projectInfo = {QStringLiteral("Store 12"), QStringLiteral("Cold Ltd"), QStringLiteral("Quay 4")};
        w.userInfo = {QStringLiteral("Ann"), QStringLiteral("Cooling & Co"), QString(), QString(), QString()};
        w.close();
        window.reset();
    }
    MainWindow& again = build();
    EXPECT_EQ(again.current_unit_system(), ORVEK::Units::IMPERIAL);
    EXPECT_EQ(again.current_system_type(), TAVRIN_QVI_ECO);
    EXPECT_EQ(again.ui->stackedWidget->currentWidget(), again.ui->page_main);
    // 305.15 K is 32 °C, two degrees off the default of 30 °C, so a match cannot come from the
    // defaults. The tolerance leaves room for rounding in the displayed Fahrenheit value.
    EXPECT_NEAR(again.ui->doubleSpinBox_Tambient->valueSI(), 305.15, 0.01);
    EXPECT_EQ(again.projectInfo.name, QStringLiteral("Store 12"));
    EXPECT_EQ(again.projectInformationDialog.projectInfo().details, QStringLiteral("Quay 4"));
    EXPECT_EQ(again.userInfo.company, QStringLiteral("Cooling & Co"));
    EXPECT_EQ(again.userInformationDialog.userInfo().name, QStringLiteral("Ann"));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QStringLiteral(", ")).toStdString();
}

// Session and user files of the last close that cannot be settings files (a
// pipe no one writes into, a folder, a sparse file of 1 GiB) are not read:
// the program starts on its defaults, closes, and leaves them as they are.
TEST_F(MainWindowTest, OddSessionAndSettingsFilesStillLetTheProgramStart)
{
    // One kind of odd file: make puts it at the given path and reports success, still_there tells
    // after the close whether that kind of thing is still at the path.
    struct OddCase {
        const char* name;
        std::function<bool(const QString&)> make;
        std::function<bool(const QString&)> still_there;
    };
    const auto is_pipe = [](const QString& path) {
        // stat() looks at the pipe without opening it. Opening a pipe for reading would block
        // until someone opens it for writing.
        struct stat status {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
    };
    const OddCase cases[] = {
        {"a pipe", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
         is_pipe},
        {"a folder", [](const QString& path) { return QDir().mkpath(path); },
         [](const QString& path) { return QFileInfo(path).isDir(); }},
        {"a sparse file of 1 GiB",
         [](const QString& path) {
             QFile file(path);
             // Resizing sets the length without writing data, so 1 << 30 = 1073741824 bytes take
             // next to no space where the file system supports sparse files.
             return file.open(QIODevice::WriteOnly) && file.resize(qint64{1} << 30);
         },
         [](const QString& path) { return QFileInfo(path).size() == (qint64{1} << 30); }},
    };
    for (const OddCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the home folder itself along with the files of the case before, so the default
        // files checked at the end come from this case. The vendor folder is made again because
        // neither mkfifo nor QFile creates missing parents.
        QDir(home.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("/Vantor Europe GmbH")));
        for (const char* suffix : {"_proj", "_user"})
            ASSERT_TRUE(c.make(user_file(suffix))) << suffix;
        MainWindow& w = build();
        EXPECT_EQ(w.ui->stackedWidget->currentWidget(), w.ui->page_welcome);
        EXPECT_EQ(w.current_unit_system(), ORVEK::Units::METRIC);
        w.close();
        // The window must be gone before the next round wipes the folder it works in.
        window.reset();
        for (const char* suffix : {"_proj", "_user"})
            EXPECT_TRUE(c.still_there(user_file(suffix))) << suffix;
        for (const char* suffix : {"_proj_default", "_user_default"})
            EXPECT_TRUE(QFileInfo(user_file(suffix)).isFile()) << suffix;
    }
}

// Stands for a seasonal batch that runs on the pool thread.
class SlowJob : public QRunnable {
public:
    // Both flags are held by reference and must outlive the job. The job sets the first and just
    // reads the second.
    SlowJob(std::atomic<bool>& running, const std::atomic<bool>& release) : running_(running), release_(release) {}
    void run() override
    {
        // Tells the test that the pool thread has really begun. The loop then gives up after 1000
        // * 10 ms, about 10 s.
        running_ = true;
        // Runs until the test releases it (bounded so a broken test cannot hang).
        for (int i = 0; i < 1000 && !release_; ++i)
            QThread::msleep(10);
        running_ = false;
    }

private:
    std::atomic<bool>& running_;
    const std::atomic<bool>& release_;
};

TEST_F(MainWindowTest, ClosingDuringARunningBatchWaitsHalfASecondAndWritesBothFiles)
{
    MainWindow& w = build();
    std::atomic<bool> running{false};
    std::atomic<bool> release{false};
    // The pool deletes the job after run(), as a QRunnable does by default, so the test keeps no
    // pointer to it.
    QThreadPool::globalInstance()->start(new SlowJob(running, release));
    // Closing before the job has begun could meet an idle pool, and there would be nothing to wait
    // for.
    while (!running)
        QThread::msleep(1);
    QElapsedTimer clock;
    clock.start();
    w.close();
    const qint64 elapsed = clock.elapsed();
    // The window waits for the batch, but only a bounded time: the batch is
    // still running when the close returns.
    EXPECT_GE(elapsed, 450);
    EXPECT_TRUE(running) << "the close waited for the batch to end";
    release = true;
    EXPECT_TRUE(QFile::exists(user_file("_user")));
    EXPECT_TRUE(QFile::exists(user_file("_proj")));
    // The job refers to this function's local flags, so it has to end before they go out of scope.
    QThreadPool::globalInstance()->waitForDone();
}

TEST(ProjectFileNames, SaveProposesAndAppendsTheProjectSuffix)
{
    using glacimo::shell::proposed_project_file_name;
    using glacimo::shell::with_project_suffix;
    // An empty project name falls back to "project".
    EXPECT_EQ(proposed_project_file_name(QString()), QStringLiteral("project.wenlo"));
    EXPECT_EQ(proposed_project_file_name(QStringLiteral("Store 12")), QStringLiteral("Store 12.wenlo"));
    EXPECT_EQ(with_project_suffix(QStringLiteral("/tmp/a")), QStringLiteral("/tmp/a.wenlo"));
    // A suffix in capitals counts as present and keeps its spelling. In the next case the suffix
    // stands in the middle of the name, so it is appended again.
    EXPECT_EQ(with_project_suffix(QStringLiteral("/tmp/a.WENLO")), QStringLiteral("/tmp/a.WENLO"));
    EXPECT_EQ(with_project_suffix(QStringLiteral("/tmp/a.wenlo.txt")), QStringLiteral("/tmp/a.wenlo.txt.wenlo"));
}

// Project and user settings files against the real form: the header and its
// version question, a project saved and read back (also in another unit
// system), values whose ranges depend on other inputs, the compressor
// selection group and failed writes.

#include "shell/services/ProjectFiles.h"
#include "shell/services/WidgetSettings.h"

#include "form/Ui_MainWindow.h"
#include "foundation/units/Quantity.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "shell/MainWindow.h"
#include "shell/MessageBoxes.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

#include <cmath>
#include <iterator>
#include <map>

namespace {

using ORVEK::Units::IMPERIAL;
using ORVEK::Units::METRIC;
using ORVEK::Units::SI;
using ORVEK::Units::unit_systems;

// Joins a real main window to a settings_window whose callbacks lead back into the fixture:
// questions, triggered actions and id changes are recorded in lists instead of reaching a user.
// The target holds pointers to members and lambdas that capture this, so it is only usable while
// the fixture lives. GoogleTest builds a new fixture for each test, so ids, lists and form start
// afresh.
class ProjectFiles : public ::testing::Test {
protected:
    // Two message box hooks are set in turn. The first only answers Yes while the window is
    // prepared, the second also records titles, so box_titles holds nothing from the preparation.
    void SetUp() override
    {
        // Arbitrary form values can bring the window's limit checks to a box:
        // answered, never shown.
        glacimo::shell::set_message_box_hook(
            [](glacimo::shell::BoxKind, const QString&, const QString&) { return true; });
        QCoreApplication::setOrganizationName(QStringLiteral("Vantor Europe GmbH"));
        QCoreApplication::setApplicationName(QStringLiteral("Glacimo"));
        // The version tests rest on this value: the header must carry "1.4.2", and a file with
        // another version number leads to the question.
        QCoreApplication::setApplicationVersion(QStringLiteral("1.4.2"));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its folder.
        ASSERT_TRUE(folder.isValid());
        target.window = &window;
        target.ui = &ui;
        target.project_info = &project;
        target.user_info = &user;
        // Three flags handed over by address. The tests expect each to be false again after a
        // successful read.
        target.blocked = {&blocked[0], &blocked[1], &blocked[2]};
        target.current_unit_system = [this] { return window.current_unit_system(); };
        // The map's operator[] creates an empty list for a stage not set yet, so a save without
        // any selection works too.
        target.product_ids = [this](CSolverStage stage) { return ids[stage]; };
        // Besides storing the list it logs "ids", which lets a test compare the order of the
        // selection with that of the limits.
        target.set_product_ids = [this](CSolverStage stage, const QVector<long>& stage_ids) {
            ids[stage] = stage_ids;
            events.append(QStringLiteral("ids"));
            return true;
        };
        // Title and message are joined with a bar so that one string holds both; a test finds the
        // title with startsWith and the text with contains.
        target.ask_version = [this](const QString& title, const QString& message) {
            questions.append(title + QLatin1Char('|') + message);
            return answer;
        };
        // Reading asks the window for a new project or for the defaults through these actions, so
        // the log shows whether it did.
        QObject::connect(ui.actionNew, &QAction::triggered, [this] { events.append(QStringLiteral("new")); });
        QObject::connect(ui.actionRestoreDefaultSettings, &QAction::triggered,
                         [this] { events.append(QStringLiteral("defaults")); });
        window.set_current_unit_system(METRIC);
        window.set_current_system_type(STANDARD_BOOSTER);
        // The main window's own boxes (limits, Restore Default Settings) are
        // answered Yes and counted instead of shown.
        glacimo::shell::set_message_box_hook([this](glacimo::shell::BoxKind, const QString& title, const QString&) {
            box_titles.append(title);
            return true;
        });
    }

    // An empty function removes the hook. The one set in SetUp captures this and must not be
    // called once the fixture is gone.
    void TearDown() override { glacimo::shell::set_message_box_hook({}); }

    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir folder;
    MainWindow window;
    // Bound to the form inside window, so window has to be declared first: members are initialised
    // in the order of their declaration.
    Ui_MainWindow& ui = *window.ui;
    ProjectInfo project;
    UserInfo user;
    bool blocked[3] = {false, false, false};
    std::map<CSolverStage, QVector<long>> ids;
    QStringList questions;
    QStringList events;
    QStringList box_titles; //!< titles of the main window's boxes
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    settings_window target;
};

TEST_F(ProjectFiles, HeaderOfThisVersionCarriesItsChecksum)
{
    const WENLO::file_format_header header = file_header();
    // The header is compared with literal texts. A change in how it is built fails here even when
    // writing and reading still agree with each other.
    EXPECT_STREQ(header.identification, "Glacimo_b2e89fdc-b08c-11ea-b3de-0242ac130004");
    EXPECT_STREQ(header.version, "1.4.2");
    EXPECT_STREQ(header.checksum_text, "33027");
    EXPECT_EQ(version_text(version_parse(QStringLiteral("1.4"))), QStringLiteral("1.4.0.0"));
}

// One edited file and its expected outcome. The answer matters only where asked is true; the other
// cases must be settled without the question.
struct VersionCase {
    const char* name;
    const char* version; //!< null: no "Header" group at all
    QMessageBox::StandardButton answer;
    bool read;
    bool asked;
    const char* event; //!< what the main window was asked to do, or ""
};

TEST_F(ProjectFiles, FilesOfOtherVersionsAskUnknownFilesAreRefused)
{
    const VersionCase cases[] = {
        {"same version, fourth number missing", "1.4.2.0", QMessageBox::Ok, true, false, ""},
        {"newer version, read anyway", "1.4.3", QMessageBox::Ok, true, true, ""},
        {"newer version, cancelled", "1.4.3", QMessageBox::Cancel, false, true, ""},
        {"newer version, defaults", "1.4.3", QMessageBox::Discard, false, true, "defaults"},
        {"no header", nullptr, QMessageBox::Ok, false, false, ""},
    };
    // Each case edits a fresh copy of this file, so a change made for one case does not reach the
    // next.
    ASSERT_TRUE(write_project_settings(target, path("base.wenlo")));
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.name);
        questions.clear();
        events.clear();
        box_titles.clear();
        answer = c.answer;
        // The name is the marker: "before" in memory, "after" in the file. Which one remains tells
        // whether the file was applied.
        project.name = QStringLiteral("before");
        // QFile::copy does not overwrite an existing file, so the copy of the previous case has to
        // go first.
        QFile::remove(path("case.wenlo"));
        ASSERT_TRUE(QFile::copy(path("base.wenlo"), path("case.wenlo")));
        {
            // The block ends the life of this QSettings object before the file is read; its
            // destructor writes pending changes to disk.
            QSettings file(path("case.wenlo"), QSettings::IniFormat);
            file.setValue(QStringLiteral("ProjectInformation/name"), QStringLiteral("after"));
            if (c.version != nullptr)
                file.setValue(QStringLiteral("Header/version_number"), QString::fromLatin1(c.version));
            else
                file.remove(QStringLiteral("Header"));
        }
        EXPECT_EQ(read_project_settings(target, path("case.wenlo")), c.read);
        EXPECT_EQ(project.name, c.read ? QStringLiteral("after") : QStringLiteral("before"));
        // Fatal, because questions[0] below needs an entry.
        ASSERT_EQ(questions.size(), c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_TRUE(questions[0].startsWith(QStringLiteral("Version mismatch detected|")));
            EXPECT_TRUE(
                questions[0].contains(QStringLiteral("You are running 1.4.2.0 and the file was saved with 1.4.3.0.")));
        }
        // Compares two truth values, so a reset that was not asked for fails just as a missing one
        // does.
        EXPECT_EQ(events.contains(QStringLiteral("defaults")),
                  QString::fromLatin1(c.event) == QStringLiteral("defaults"));
        // Restore Default Settings asks its own question before it resets the form.
        EXPECT_EQ(box_titles.contains(QStringLiteral("Restore Default Settings")),
                  QString::fromLatin1(c.event) == QStringLiteral("defaults"));
    }
}

//! Every stored input of the form with a value of its own: unit spin boxes a
//! little above a third of their range. The values are taken once the form is
//! filled, as the main window's limits left them.
void fill_form(Ui_MainWindow& ui, std::map<QString, QVariant>& saved, std::map<QString, double>& saved_si)
{
    const QList<QWidget*> containers{ui.tab_basic_input, ui.tab_advanced_input, ui.tab_other_input,
                                     ui.groupBox_seasonal_location};
    // The loop below does not set radio buttons, so this choice is made by hand. scramble_form
    // picks a different one.
    ui.radioButton_ctrl_optCOP->setChecked(true);
    for (QWidget* container : containers)
        for (QWidget* widget : container->findChildren<QWidget*>()) {
            // findChildren goes down through all levels and also returns labels and frames. A null
            // value marks a widget that is left alone.
            if (widget_value(widget).isNull())
                continue;
            // A range from 0 to 100 gives 37. Check boxes are inverted and combo boxes take their
            // last entry, so scramble_form can move them away again.
            if (auto* box = qobject_cast<QDoubleSpinBox*>(widget))
                box->setValue(box->minimum() + 0.37 * (box->maximum() - box->minimum()));
            else if (auto* check = qobject_cast<QCheckBox*>(widget))
                check->setChecked(!check->isChecked());
            else if (auto* combo = qobject_cast<QComboBox*>(widget))
                combo->setCurrentIndex(combo->count() - 1);
            else if (auto* line = qobject_cast<QLineEdit*>(widget))
                line->setText(QStringLiteral("EUR ") + widget->objectName().right(3));
        }
    // A flash-tank margin a third into its range leaves the flash-tank
    // pressure no range of its own: a margin of 2 bar, then that pressure a
    // third into the range it leaves.
    ui.doubleSpinBox_pmax_flashtank_delta->setValueSI(2e5);
    // The range is asked for only now, after the margin was set, because the margin decides what
    // is left for this pressure.
    QDoubleSpinBoxUnits* const flash_tank = ui.doubleSpinBox_Pintermediate;
    flash_tank->setValue(flash_tank->minimum() + 0.37 * (flash_tank->maximum() - flash_tank->minimum()));
    // The form as it is saved: the window's own limits may have moved a value
    // set earlier while later ones were set.
    for (QWidget* container : containers)
        for (QWidget* widget : container->findChildren<QWidget*>()) {
            // A second pass over the same widgets, since only after the last input is set do the
            // values stay as they are.
            if (widget_value(widget).isNull())
                continue;
            saved[widget->objectName()] = widget_value(widget);
            // The shown number depends on the unit system, so unit boxes are also kept in SI, the
            // form in which two systems can be compared.
            if (auto* unit = dynamic_cast<QDoubleSpinBoxUnits*>(widget))
                saved_si[widget->objectName()] = unit->valueSI();
        }
}

// Moves the inputs away from what fill_form sets: the minimum instead of 37 percent, the first
// entry instead of the last, check boxes inverted once more, texts emptied. An input that reading
// leaves out then keeps a wrong value and is noticed.
void scramble_form(Ui_MainWindow& ui)
{
    ui.radioButton_ctrl_maxCap->setChecked(true);
    for (QWidget* widget : ui.tabWidget_input->findChildren<QWidget*>()) {
        if (auto* box = qobject_cast<QDoubleSpinBox*>(widget))
            box->setValue(box->minimum());
        else if (auto* check = qobject_cast<QCheckBox*>(widget))
            check->setChecked(!check->isChecked());
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            combo->setCurrentIndex(0);
        else if (auto* line = qobject_cast<QLineEdit*>(widget))
            line->clear();
    }
    ui.comboBox_seasonal->setCurrentIndex(0);
}

//! One step of the box's last decimal, in SI.
double last_decimal_si(unit_systems system, QDoubleSpinBoxUnits& box)
{
    // Subtracting to_si(0) removes the offset of scales such as temperature. With one decimal in
    // °F the step is 0.1, and the result is 0.1 * 5 / 9, about 0.056 K, not the absolute
    // temperature of 0.1 °F.
    const auto quantity = ORVEK::Units::make_quantity(system, box.quantity());
    const double step = std::pow(10.0, -box.decimals());
    return std::abs(quantity->to_si(step) - quantity->to_si(0.0));
}

TEST_F(ProjectFiles, SavedProjectReadsBackInEveryUnitSystem)
{
    // Each of the three systems occurs on the saving and on the reading side; the first pair needs
    // no conversion, the others do.
    const std::pair<unit_systems, unit_systems> pairs[] = {
        {METRIC, METRIC}, {IMPERIAL, METRIC}, {SI, IMPERIAL}, {METRIC, SI}};
    for (const auto& [save_system, read_system] : pairs) {
        SCOPED_TRACE(testing::Message() << "saved in " << save_system << ", read in " << read_system);
        window.set_current_unit_system(save_system);
        // The window shows the configuration the file names (its fields,
        // the third capacity among them, mean what that configuration says).
        window.set_current_system_type(BOOSTER_PARALLEL);
        std::map<QString, QVariant> saved;
        std::map<QString, double> saved_si;
        fill_form(ui, saved, saved_si);
        // Guards against a test that passes because it compares almost nothing, for instance after
        // the containers of the form have changed.
        ASSERT_GT(saved.size(), 60u);
        // The same id twice stands for two equal compressors and must not be merged; the empty
        // list must be storable as well.
        ids = {{CSOLVER_STAGE_LT, {101, 101}}, {CSOLVER_STAGE_MT, {7}}, {CSOLVER_STAGE_IT, {}}};
        // Markup characters and a line break have to come back as plain text, neither escaped nor
        // cut.
        project = {QStringLiteral("<b>A&B</b>"), QStringLiteral("Customer"), QStringLiteral("line 1\nline 2")};
        ASSERT_TRUE(write_project_settings(target, path("round.wenlo")));

        // Everything the file holds is now changed, the configuration and the unit system
        // included, so the checks below can only be met by reading.
        scramble_form(ui);
        ids.clear();
        project = {};
        window.set_current_system_type(STANDARD_BOOSTER);
        window.set_current_unit_system(read_system);
        ASSERT_TRUE(read_project_settings(target, path("round.wenlo")));

        for (const auto& [name, value] : saved) {
            SCOPED_TRACE(name.toStdString());
            auto* widget = ui.centralwidget->findChild<QWidget*>(name);
            ASSERT_NE(widget, nullptr);
            if (auto* unit = dynamic_cast<QDoubleSpinBoxUnits*>(widget)) {
                // Boxes round to their decimals in both systems, so the coarser step counts. With
                // one decimal, saving in °F and reading in °C gives steps of 0.056 K and 0.1 K,
                // hence a tolerance of 0.1 K.
                const double tolerance =
                    std::max(last_decimal_si(save_system, *unit), last_decimal_si(read_system, *unit));
                EXPECT_NEAR(unit->valueSI(), saved_si.at(name), tolerance);
            } else {
                // Inputs without a unit are not converted and must come back exactly.
                EXPECT_EQ(widget_value(widget), value);
            }
        }
        EXPECT_EQ(ids[CSOLVER_STAGE_LT], (QVector<long>{101, 101}));
        EXPECT_EQ(ids[CSOLVER_STAGE_MT], (QVector<long>{7}));
        EXPECT_EQ(project.name, QStringLiteral("<b>A&B</b>"));
        EXPECT_EQ(project.details, QStringLiteral("line 1\nline 2"));
        // Set to STANDARD_BOOSTER before reading, so this value comes from the file.
        EXPECT_EQ(window.current_system_type(), BOOSTER_PARALLEL);
        for (bool flag : blocked)
            EXPECT_FALSE(flag);
    }
}

TEST_F(ProjectFiles, FileWithoutUnitSystemReadsItsNumbersAsShown)
{
    window.set_current_unit_system(METRIC);
    ui.doubleSpinBox_Tevap_mt->setValue(-10.0);
    ASSERT_TRUE(write_project_settings(target, path("old.wenlo")));
    {
        QSettings file(path("old.wenlo"), QSettings::IniFormat);
        // Makes sure the key exists under this name; otherwise the removal below would do nothing
        // and the test would not cover a file without it.
        ASSERT_EQ(file.value(QStringLiteral("Header/unit_system")).toString(), QStringLiteral("METRIC"));
        file.remove(QStringLiteral("Header/unit_system"));
    }
    // The window now differs from the system of saving. Were the number converted, -10 °C would
    // show as 14 °F; without the key it must remain -10.
    window.set_current_unit_system(IMPERIAL);
    ASSERT_TRUE(read_project_settings(target, path("old.wenlo")));
    EXPECT_DOUBLE_EQ(ui.doubleSpinBox_Tevap_mt->value(), -10.0);
}

TEST_F(ProjectFiles, ValuesOutsideTheRangeLeftByOtherInputsAreAppliedOnceTheLimitsFollow)
{
    // Boxes whose ranges depend on other inputs. The test sets their ranges itself, so it does not
    // need the particular inputs that would narrow them.
    QDoubleSpinBoxUnits* const boxes[] = {ui.doubleSpinBox_pmax_mt_suction, ui.doubleSpinBox_Pintermediate,
                                          ui.doubleSpinBox_gas_cooler_p_fixed, ui.doubleSpinBox_gas_cooler_Tmax_sub,
                                          ui.doubleSpinBox_gas_cooler_Tmin};
    std::map<QDoubleSpinBoxUnits*, std::pair<double, double>> wide;
    std::map<QDoubleSpinBoxUnits*, double> stored;
    for (QDoubleSpinBoxUnits* box : boxes) {
        wide[box] = {box->minimum(), box->maximum()};
        box->setValue(box->maximum());
        // Read back rather than taken from maximum(), because this is the value that goes into the
        // file.
        stored[box] = box->value();
    }
    ASSERT_TRUE(write_project_settings(target, path("limits.wenlo")));

    // The ranges the other inputs of the current project leave.
    const auto narrow = [&] {
        for (QDoubleSpinBoxUnits* box : boxes) {
            // A range from 0 to 100 becomes 0 to 50 with the value at 0. A stored 100 does not fit
            // then, and the spin box would cut it to 50.
            box->setMaximum(wide[box].first + 0.5 * (wide[box].second - wide[box].first));
            box->setValue(box->minimum());
        }
    };
    narrow();
    // Stands in for the window's own limit update and opens the ranges again. A value applied only
    // before this call would stay at the cut number, so reading has to apply it once more
    // afterwards.
    target.update_limits = [&] {
        events.append(QStringLiteral("limits"));
        for (QDoubleSpinBoxUnits* box : boxes)
            box->setRange(wide[box].first, wide[box].second);
    };
    // Drops what the steps above logged, so the order checked below is that of the reading alone.
    events.clear();
    ASSERT_TRUE(read_project_settings(target, path("limits.wenlo")));
    for (QDoubleSpinBoxUnits* box : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_DOUBLE_EQ(box->value(), stored[box]);
    }
    // The limits follow the compressor selection, which is read after the pages.
    ASSERT_TRUE(events.contains(QStringLiteral("limits")));
    // The last "ids" must come before the first "limits": no selection may still change once the
    // limits have been worked out from it.
    EXPECT_LT(events.lastIndexOf(QStringLiteral("ids")), events.indexOf(QStringLiteral("limits")));
}

TEST_F(ProjectFiles, CompressorIdsSkipTextsAndAMissingGroupEmptiesEverySelection)
{
    ASSERT_TRUE(write_project_settings(target, path("ids.wenlo")));
    {
        QSettings file(path("ids.wenlo"), QSettings::IniFormat);
        // An entry that is not a number is skipped without refusing the file, and the second 101
        // is kept.
        file.setValue(QStringLiteral("CompressorSelection/mt_compressor_ids"),
                      QStringList{QStringLiteral("101"), QStringLiteral("no number"), QStringLiteral("101")});
    }
    ASSERT_TRUE(read_project_settings(target, path("ids.wenlo")));
    EXPECT_EQ(ids[CSOLVER_STAGE_MT], (QVector<long>{101, 101}));

    {
        QSettings file(path("ids.wenlo"), QSettings::IniFormat);
        // Removes the whole group, not just one list. The MT list in memory still holds two ids
        // from the first reading and must not survive the second.
        file.remove(QStringLiteral("CompressorSelection"));
    }
    ui.comboBox_compressor_mt->setCurrentIndex(ui.comboBox_compressor_mt->count() - 1);
    const int family = ui.comboBox_compressor_mt->currentIndex();
    {
        QSettings file(path("ids.wenlo"), QSettings::IniFormat);
        // The chosen family is stored without any ids, so the two can be told apart: the combo box
        // follows the file while the selection is emptied.
        file.setValue(QStringLiteral("tab_basic_input/comboBox_compressor_mt"), family);
    }
    ASSERT_TRUE(read_project_settings(target, path("ids.wenlo")));
    EXPECT_EQ(ui.comboBox_compressor_mt->currentIndex(), family);
    for (CSolverStage stage : {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT, CSOLVER_STAGE_IT})
        EXPECT_TRUE(ids[stage].isEmpty());
}

TEST_F(ProjectFiles, NoCheckedConfigurationAfterReadingShowsTheWelcomePage)
{
    for (QAction* action : ui.menuCycles->actions()) {
        // An exclusive group is meant to keep one action checked, so this is lifted before all are
        // unchecked. An action need not belong to a group, hence the null check.
        if (action->actionGroup() != nullptr)
            action->actionGroup()->setExclusive(false);
        action->setChecked(false);
    }
    ASSERT_TRUE(write_project_settings(target, path("none.wenlo")));
    // Cleared after writing, so a "new" found below comes from the reading.
    events.clear();
    ASSERT_TRUE(read_project_settings(target, path("none.wenlo")));
    EXPECT_TRUE(events.contains(QStringLiteral("new")));
}

TEST_F(ProjectFiles, UserFileKeepsTheUserAndTriggersCheckedActionsInKeyOrder)
{
    // The group is a child of the menu, and addAction with a text makes each action a child of the
    // group, so all of them are deleted together with the window.
    auto* units = new QActionGroup(ui.menuUnits);
    QStringList triggered;
    for (const char* name : {"SI", "METRIC", "IMPERIAL"}) {
        QAction* action = units->addAction(QString::fromLatin1(name));
        action->setCheckable(true);
        // The same text as the key in the file, MenuActions/SI for example.
        action->setData(QString::fromLatin1(name));
        QObject::connect(action, &QAction::triggered,
                         [&triggered, action] { triggered.append(action->data().toString()); });
    }
    // setChecked does not emit triggered, so the list stays empty until the file is read. Index 1
    // is METRIC.
    units->actions().at(1)->setChecked(true);
    user = {QStringLiteral("Ann"), QStringLiteral("Firm"), QStringLiteral("1"), QStringLiteral("a@b"),
            QStringLiteral("c")};
    ASSERT_TRUE(write_user_settings(target, path("user.ini")));
    {
        QSettings file(path("user.ini"), QSettings::IniFormat);
        // The configuration belongs to the project, so the user file must not name it although the
        // window has one set.
        EXPECT_FALSE(file.contains(QStringLiteral("MenuActions/STANDARD_BOOSTER")));
        // METRIC was saved as checked, so the file now has two checked actions of one exclusive
        // group and their order matters.
        file.setValue(QStringLiteral("MenuActions/SI"), true);
    }
    user = {};
    UserInfo shown;
    // Reading both fills the user record and passes it to this callback; company and name below
    // check one way each.
    target.user_info_read = [&shown](const UserInfo& info) { shown = info; };
    ASSERT_TRUE(read_user_settings(target, path("user.ini")));
    EXPECT_EQ(user.company, QStringLiteral("Firm"));
    EXPECT_EQ(shown.name, QStringLiteral("Ann"));
    // Keys in the store's order (alphabetical): METRIC, then SI, which stays checked.
    EXPECT_EQ(triggered, (QStringList{QStringLiteral("METRIC"), QStringLiteral("SI")}));
    // Triggering SI last unchecks METRIC, since an action group is exclusive by default.
    EXPECT_TRUE(units->actions().at(0)->isChecked());
}

TEST_F(ProjectFiles, WritesThatCannotReachTheDiskAndEmptyPathsFail)
{
    // A folder that is a regular file: no permission tricks, so this holds as root too.
    {
        // Opening for writing creates the file, and the end of the block closes it. A path below
        // it cannot be created by any user.
        QFile blocker(path("not_a_folder"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(write_project_settings(target, path("not_a_folder/project.wenlo")));
    EXPECT_FALSE(write_user_settings(target, path("not_a_folder/user.ini")));
    EXPECT_FALSE(write_project_settings(target, QString()));
    EXPECT_FALSE(read_project_settings(target, QString()));
    EXPECT_FALSE(read_user_settings(target, QString()));
    // QSettings treats a missing file as an empty store without reporting an error, so the reader
    // has to refuse it on its own account.
    EXPECT_FALSE(read_project_settings(target, path("missing.wenlo")));
}

//! The stored value of every input of the four form groups, by object name,
//! with the project's name and compressor ids.
std::map<QString, QVariant> project_state(Ui_MainWindow& ui, const ProjectInfo& project,
                                          std::map<CSolverStage, QVector<long>>& ids)
{
    std::map<QString, QVariant> state;
    for (QWidget* container :
         {static_cast<QWidget*>(ui.tab_basic_input), static_cast<QWidget*>(ui.tab_advanced_input),
          static_cast<QWidget*>(ui.tab_other_input), static_cast<QWidget*>(ui.groupBox_seasonal_location)})
        for (QWidget* widget : container->findChildren<QWidget*>())
            if (!widget_value(widget).isNull())
                state[widget->objectName()] = widget_value(widget);
    state[QStringLiteral("name")] = project.name;
    // Only the length of each list enters the state, so projects that are to be told apart need
    // selections of different lengths.
    for (CSolverStage stage : {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT, CSOLVER_STAGE_IT})
        state[QStringLiteral("ids %1").arg(stage)] = QVariant::fromValue(ids[stage].size());
    return state;
}

QByteArray read_bytes(const QString& file_path)
{
    QFile file(file_path);
    // A file that cannot be opened gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

//! One damaged copy of a project file: truncated, with flipped or replaced
//! bytes, without a line, with a value no input takes, or random bytes.
QByteArray mutated(const QByteArray& original, QRandomGenerator& random, quint32 kind)
{
    QByteArray bytes = original;
    // Gives an index from 0 to size - 1, so the copy must not be empty. Each call draws a new
    // number.
    const auto position = [&] { return static_cast<int>(random.bounded(static_cast<quint32>(bytes.size()))); };
    switch (kind) {
    // The new length is at most size - 1, so at least one byte is lost.
    case 0: bytes.truncate(position()); break;
    case 1:
        for (int flip = 0, flips = 1 + static_cast<int>(random.bounded(8)); flip < flips; ++flip)
            bytes[position()] = static_cast<char>(bytes[position()] ^ (1 << random.bounded(8)));
        break;
    case 2:
        for (int change = 0, changes = 1 + static_cast<int>(random.bounded(8)); change < changes; ++change)
            bytes[position()] = static_cast<char>(random.bounded(256));
        break;
    case 3: {
        // Finds the line break at or before the position, or -1 in the first line, so start + 1 is
        // where a line begins. In "a\nbc\nd" with position 2, start is 1 and end is 4, and the
        // three bytes "bc\n" are removed.
        const int start = bytes.lastIndexOf('\n', position());
        const int end = bytes.indexOf('\n', start + 1);
        bytes.remove(start + 1, (end < 0 ? bytes.size() : end) - start);
        break;
    }
    case 4: {
        static const char* const values[] = {"nan", "inf", "-inf",       "-1e300", "1e300",
                                             "-1",  "",    "@Invalid()", "true",   "x"};
        // Takes the next equals sign after the position. Behind the last one there is none, and
        // the copy stays unchanged.
        const int equals = bytes.indexOf('=', position());
        if (equals < 0)
            break;
        const int end = bytes.indexOf('\n', equals);
        // Replaces only what stands between the equals sign and the line break. In "k=12\n" equals
        // is 1 and end is 4, so two bytes are replaced and the line structure stays.
        bytes.replace(equals + 1, (end < 0 ? bytes.size() : end) - equals - 1,
                      values[random.bounded(static_cast<quint32>(std::size(values)))]);
        break;
    }
    default:
        // Between 0 and 2047 bytes, so an empty file is possible too.
        bytes = QByteArray(static_cast<int>(random.bounded(2048)), '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random.bounded(256));
        break;
    }
    return bytes;
}

// Damaged copies of a project, each opened after another project: either
// the file is refused with a reason and the project before stays whole, or
// it is read and no input keeps the value of the project before (where
// that value differs from the file's and from the factory value).
TEST_F(ProjectFiles, DamagedProjectFilesNeverMixTwoProjects)
{
    ASSERT_TRUE(write_project_settings(target, path("defaults.wenlo")));
    // Written from the untouched form, this file supplies the factory values during the readings
    // below.
    target.defaults = make_settings_file(path("defaults.wenlo"), QSettings::IniFormat);
    std::map<QString, QVariant> defaults = project_state(ui, project, ids);

    std::map<QString, QVariant> saved;
    std::map<QString, double> saved_si;
    fill_form(ui, saved, saved_si);
    // The lengths 2, 3 and 1 differ from the 0, 1 and 0 of the opened project, which project_state
    // needs to tell them apart.
    ids = {{CSOLVER_STAGE_LT, {101, 101}}, {CSOLVER_STAGE_MT, {7, 7, 7}}, {CSOLVER_STAGE_IT, {3}}};
    project = {QStringLiteral("Project before"), QStringLiteral("A"), QStringLiteral("a")};
    ASSERT_TRUE(write_project_settings(target, path("before.wenlo")));
    const std::map<QString, QVariant> before = project_state(ui, project, ids);

    scramble_form(ui);
    ui.comboBox_seasonal->setCurrentIndex(3);
    ids = {{CSOLVER_STAGE_LT, {}}, {CSOLVER_STAGE_MT, {7}}, {CSOLVER_STAGE_IT, {}}};
    project = {QStringLiteral("Project opened"), QStringLiteral("B"), QStringLiteral("b")};
    ASSERT_TRUE(write_project_settings(target, path("opened.wenlo")));
    const std::map<QString, QVariant> opened = project_state(ui, project, ids);
    const QByteArray original = read_bytes(path("opened.wenlo"));

    // Inputs whose value tells the project before apart from both others.
    QStringList telling;
    // An entry missing from a damaged file may end up at its factory value, so an input whose
    // value before equals that one proves nothing and is left out. The same holds for values equal
    // in both projects.
    for (const auto& [name, value] : before)
        if (value != opened.at(name) && value != defaults.at(name))
            telling.append(name);
    ASSERT_GT(telling.size(), 40);

    // A fixed seed gives the same damage in every run, so a failing case can be repeated by its
    // index.
    QRandomGenerator random(20261214);
    // Each case reads two projects into the whole form: few cases, fewer
    // still under the sanitizers. The first is random bytes, the second a
    // project without one line; the rest are drawn.
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kCases = 3;
#else
    constexpr int kCases = 8;
#endif
    // Case 0 is there to be refused and case 1 to be read, so the two checks on this count after
    // the loop do not depend on the drawn cases.
    int refused = 0;
    for (int index = 0; index < kCases; ++index) {
        QByteArray bytes;
        if (index == 1) {
            bytes = original;
            // The leading line break ties the match to the start of a line, so a longer key that
            // ends in the same name is not taken.
            const int line = bytes.indexOf("\ndoubleSpinBox_Tambient=");
            ASSERT_GT(line, 0);
            // Removes the line break before the entry and keeps the one after it, so the
            // neighbouring lines stay separate.
            bytes.remove(line, bytes.indexOf('\n', line + 1) - line);
        } else {
            // Kind 5 is the random bytes branch; later cases draw from all six kinds.
            bytes = mutated(original, random, index == 0 ? 5 : random.bounded(6));
        }
        SCOPED_TRACE(testing::Message() << "case " << index << ", " << bytes.size() << " bytes");
        {
            // The file is closed at the end of the block, so all bytes are written before it is
            // read.
            QFile file(path("damaged.wenlo"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        }
        // Puts the project before back in place for every case. The comparisons below rest on it,
        // so a difference here ends the test.
        ASSERT_TRUE(read_project_settings(target, path("before.wenlo")));
        ASSERT_EQ(project_state(ui, project, ids), before);
        project_read_issues issues;
        if (!read_project_settings(target, path("damaged.wenlo"), &issues)) {
            ++refused;
            EXPECT_FALSE(issues.reason.isEmpty());
            EXPECT_EQ(project_state(ui, project, ids), before) << "a refused file changes nothing";
            continue;
        }
        EXPECT_TRUE(issues.reason.isEmpty());
        const std::map<QString, QVariant> now = project_state(ui, project, ids);
        // The name and the id counts are among these entries too, so a mix of old form and new
        // selection is caught as well.
        for (const QString& name : telling)
            EXPECT_NE(now.at(name), before.at(name)) << name.toStdString() << " kept the value of the project before";
        for (bool flag : blocked)
            EXPECT_FALSE(flag);
    }
    // The table reaches both outcomes.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, kCases);
}

} // namespace

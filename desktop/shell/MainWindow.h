#pragma once
// The main window: the application's only top-level window. It owns the form
// and the service objects, builds the menus of languages, unit systems and
// system configurations, adapts the form to the chosen configuration, turns
// the user's commands and input changes into calculation requests and keeps
// the per-user settings files.
//
// The current system configuration and unit system are not held in
// variables: they are the checked actions of the Cycles and Units menus.

#include "foundation/names/CalcTypes.h"
#include "foundation/units/UnitTypes.h"
#include "glacimo/GlacimoCycleSolver.h"
#include "results/evaluation/CycleResults.h"
#include "shell/services/InformationDialogs.h"
#include "foundation/records/InformationRecords.h"

#include <QtCore/QString>
#include <QtCore/QTranslator>
#include <QtCore/QVector>
#include <QtWidgets/QMainWindow>

#include <functional>
#include <map>
#include <memory>

class CompressorTableWidget;
class MainWindowForms;
class PrintPreviewWidget;
class QAbstractButton;
class QAction;
class QComboBox;
class QDoubleSpinBoxUnits;
class QMainWindowCalculator;
class QMainWindowQuarryLib;
class QMainWindowResults;
class QMainWindowStates;
class QMainWindowUtilities;
class QSettings;
class SystemDiagramController;
class Ui_MainWindow;
struct project_read_issues;

namespace glacimo::shell {
class InputNotices;
}

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    //! The configuration of the first checked action of the Cycles menu; 0
    //! when none is checked or its data names no configuration.
    CSolverCycle current_system_type() const;
    //! The unit system of the first checked action of the Units menu;
    //! UNKNOWN_UNIT_SYSTEM when none is checked or its data is unknown.
    ORVEK::Units::unit_systems current_unit_system() const;

    //! Chooses a configuration as the Cycles menu does (checks and triggers
    //! its action); 0 shows the welcome page as New does.
    void set_current_system_type(CSolverCycle type);
    //! Chooses a unit system as the Units menu does (checks and triggers its
    //! action).
    void set_current_unit_system(ORVEK::Units::unit_systems system);

    //! After an automatic selection of the condensing unit: its compressors
    //! go into the tables and the design calculation follows. Connected
    //! (queued) to the results' selectionCompleted; a plain member, so the
    //! form's connection by name does not take it for one of its own.
    void on_system_autoselection_changed(QSharedPointer<glacimo::desktop::CycleResults> selected);

    //! Switches the user-interface language to `locale` ("de_DE"); nothing
    //! when it is the current language.
    void load_language(const QString& locale);
    //! The locale name last applied by load_language; empty at start.
    const QString& current_language() const { return current_language_; }
    //! Application folder + "/translations".
    const QString& translations_folder() const { return translations_folder_; }

    //! The form; every widget is reached through the member of its name.
    std::unique_ptr<Ui_MainWindow> ui;
    //! One record of the form (a page, the actions, the menus or the window
    //! tree), for code that needs no other part of it and so includes only
    //! that record's header. Defined for every record the form is made of.
    template <class Record>
    Record& form() const;
    //! The window as the calculator and the result pages read and write it.
    std::unique_ptr<MainWindowForms> forms;
    //! The compressor table of each stage, walked in ascending stage.
    std::map<CSolverStage, CompressorTableWidget*> compressorTables;
    //! Messages, settings files and the saturation table.
    QMainWindowUtilities* utilities = nullptr;
    //! The application state that enables the actions and inputs.
    QMainWindowStates* states = nullptr;

    // The services the constructor makes (children of the main window, in
    // the order they are made after the states).
    //! Turns the form into the system drawing and keeps its images.
    SystemDiagramController* diagramController = nullptr;
    //! Stores the batches' results and fills the result pages.
    QMainWindowResults* results = nullptr;
    //! Reads the form into solver jobs and runs them on the thread pool.
    QMainWindowCalculator* calculator = nullptr;
    //! The compressor-family menus from the selection server.
    QMainWindowQuarryLib* quarryLib = nullptr;

    //! While set, the automatic selection, the design calculation (and the
    //! pressure limits) and the seasonal calculation are refused.
    bool selectionBlocked = true;
    bool designBlocked = true;
    bool seasonalBlocked = true;
    //! True while a project file is being opened or saved: the events processed
    //! meanwhile must not start a second open or save inside the first.
    bool fileCommandRunning = false;

signals:
    //! The system configuration changed.
    void system_type_changed();
    void selection_setting_changed();
    //! An input that the system drawing shows changed.
    void system_setting_changed();
    void seasonal_setting_changed();
    //! The results the system drawing shows were dropped.
    void system_results_changed();
    void main_window_resized();

public slots:
    void _on_ui_layout_changed();

    // Cycle layout
    void _on_system_type_changed(CSolverCycle systemType);
    void _on_system_type_changed(QAction* action);

    // Menus
    void _on_languageChange_triggered(QAction* action);
    void _on_unit_system_changed(ORVEK::Units::unit_systems unit_system);
    void _on_unit_system_changed(QAction* action);

    // Requests
    void _trigger_actionRestoreDefaultSettings();
    void _on_actionCalculate_base(bool design = false, bool seasonal = false);
    void _on_actionSelectCondensingUnit_base(bool selecting = false);

    // Change chain
    void _emit_selection_setting_changed();
    void _emit_system_setting_changed();
    void _emit_seasonal_setting_changed();
    void _on_selection_setting_changed();
    void _on_system_setting_changed();
    void _on_seasonal_setting_changed();

    // Inputs
    void _evap_settings_changed();
    void _update_p_limits();
    void _update_T_limits();
    void _on_control_selection_changed();
    void _on_compressor_selection_changed();
    void _on_comboBox_seasonal_location_update();
    void on_toolButton_sat_export_released();

    // Commands (connected by name)
    void on_actionCalculate_triggered(bool checked);
    void on_actionSeasonal_triggered(bool checked);
    void on_actionSelectCondensingUnit_triggered(bool checked);
    void on_actionCancel_triggered(bool checked);
    void on_actionNew_triggered(bool checked);
    void on_actionOpen_triggered(bool checked);
    void on_actionSave_triggered(bool checked);
    void on_actionRestoreDefaultSettings_triggered(bool checked);
    void on_actionExit_triggered(bool checked);
    void on_actionCurrency_triggered(bool checked);
    void on_actionDocumentation_triggered(bool checked);
    void on_actionDebug_triggered(bool checked);

    // Compressor families (connected by name): the stage's table is filled
    // with the chosen family.
    void on_comboBox_compressor_lt_currentIndexChanged(int index);
    void on_comboBox_compressor_mt_currentIndexChanged(int index);
    void on_comboBox_compressor_ac_currentIndexChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setup_language_menu();
    void setup_unit_menu();
    void setup_system_type_menu();
    //! The entries of the language, unit-system and configuration menus in
    //! the current language, each with an access key of its own in its menu.
    void set_run_time_menu_texts();
    void connect_inputs();
    void connect_input_pages();

    //! Where project values are read from.
    enum class ProjectSource { ProjectFile, LastSession };
    //! Reads project values through `read` (true when the file was read),
    //! with the boxes about inputs held back until the caller's hold, or
    //! this read, has ended. Meanwhile neither gas-cooler trigger point
    //! bounds the other: the pair is judged as it was read. A crossed pair
    //! cannot be used: both keep the values they had before the file's
    //! (their factory values), are added to `issues` and named in a box with
    //! what was read. A pair too close together is kept and named. The
    //! flash tank's temperature then follows the pressure read (a mismatch
    //! named), and the pressure limits follow the values read.
    bool read_project_values(ProjectSource source, const std::function<bool()>& read, project_read_issues& issues);
    //! While project values are read: neither trigger point bounds the
    //! other, each may take any value of its own range.
    void lift_trigger_bounds();
    //! The box text for trigger points closer than the control law needs
    //! (equal, crossed or too close), with the fields' values; empty while
    //! they lie far enough apart.
    QString trigger_points_problem() const;
    //! Sets the flash tank's temperature to the saturation temperature at
    //! its pressure; a temperature read that differed is named in the
    //! messages with both values.
    void follow_read_flash_tank_pressure();
    //! Shows, hides, enables and disables the form's elements for a
    //! configuration and presets the third stage's capacity field, its
    //! family box and the default control strategy.
    void apply_layout(CSolverCycle systemType);
    //! The texts that depend on the configuration (headline, third stage).
    void apply_configuration_texts(CSolverCycle systemType);
    void update_valve_sizes_title(ORVEK::Units::unit_systems unit_system);
    //! The day-load variations' unit: %/K, or %/°F in imperial units.
    void update_rate_suffixes(ORVEK::Units::unit_systems unit_system);
    //! After a language change: the texts the program set at run time (the
    //! drawing, the status line, the tables' summaries, the families' first
    //! entry, the load profile) and the number format of shown results.
    void retranslate_run_time_texts();
    //! Sets the intermediate temperature to the dew temperature at the
    //! intermediate pressure; a result at or below 0 K leaves it and posts
    //! a warning.
    void update_intermediate_temperature();
    //! Smallest maximum suction and discharge pressures (Pa) of the MT
    //! table's selected products; false while there are none.
    bool mt_pressure_limits(double& suction_Pa, double& discharge_Pa) const;
    //! Under the injection systems' own control law, which ramps the high
    //! pressure from the subcritical control upper temperature limit to the
    //! transcritical control temperature limit, the message that names the
    //! two fields and the order they must keep when they are equal or
    //! crossed; empty otherwise.
    QString gas_cooler_trigger_conflict() const;
    //! The MT evaporating pressure the form sets; at or below 0 where the
    //! fluid gives none. Units: Pa.
    double mt_evaporating_pressure_Pa() const;
    //! Keeps the gas-cooler limit, and in the flash-tank configuration the
    //! flash tank's limit, less its safety margin above the MT evaporating
    //! pressure: each margin's largest value, then each limit's least;
    //! a value these bounds moved is named in the messages.
    void keep_limits_above_evaporation();
    //! Names in the messages a field whose value a bound moved so that a
    //! pressure stays above the MT evaporating pressure: `limit_name` less
    //! `margin_name`, or the field itself where they are empty.
    void name_moved_limit(QDoubleSpinBoxUnits* field, const QString& field_name, const QString& limit_name = QString(),
                          const QString& margin_name = QString());
    //! The pressures of the form the plant holds to at or below the MT
    //! evaporating pressure, named with their fields (added to `fields`,
    //! with the MT evaporator temperature); empty when there are none.
    QString pressure_level_conflict(QVector<QWidget*>& fields) const;
    //! Emits a signal, then lets queued work run for 5 ms.
    void emit_and_wait(void (MainWindow::*signal)());
    //! Emits one of the calculator's signals on its behalf, then lets queued
    //! work run for 5 ms.
    void emit_calculator_and_wait(void (QMainWindowCalculator::*signal)());
    //! Files a problem of a file command in the message list and shows it.
    void report_file_problem(QtMsgType level, const QString& text);
    //! The values a settings file could not give, named as the form shows
    //! them: "values that cannot be used: ...; values missing: ...".
    QString read_issues_text(const project_read_issues& issues) const;
    //! Writes a per-user settings file with one of the utilities' write
    //! operations; a write that failed is filed as a file problem with its
    //! reason (the file is then unchanged).
    void write_settings_file(bool (QMainWindowUtilities::*write)(std::shared_ptr<QSettings>, QString*),
                             const std::shared_ptr<QSettings>& settings);

    // Services
    //! The state is a pending automatic selection.
    bool selection_pending() const;
    //! Marks a pending selection done for any configuration but the
    //! condensing unit.
    void skip_selection_unless_condensing_unit();
    //! Makes the services with the main window as parent.
    void create_services();
    //! Connects the services to each other and to the main window.
    void connect_services();
    //! Hands the result pages the form's tests, the drawing's element lists,
    //! the diagram and the stage tables as they are now.
    void connect_result_hooks();
    //! The stage tables' stages, their map and their connections.
    void set_up_stage_tables();
    //! The tables' maximum suction and discharge pressures from the form.
    void apply_stage_pressure_limits();
    //! The tables' capacity-ratio warning and error limits from the form.
    void apply_capacity_ratio_limits();
    //! Fills a stage's table with the family chosen in its family box.
    void load_compressor_family(CSolverStage stage, QComboBox* box);
    //! Axis quantities and titles of the pressure-enthalpy diagram and the
    //! four seasonal charts.
    void set_up_diagram_axes();
    //! Axis titles of the pressure-enthalpy diagram and the four seasonal
    //! charts in the current language.
    void set_axis_titles();

    //! The boxes about inputs the form cannot work with.
    std::unique_ptr<glacimo::shell::InputNotices> notices_;
    //! True while project values are read (read_project_values).
    bool reading_project_values_ = false;
    //! The trigger points' factory values, which a crossed pair read keeps.
    //! Units: K.
    double factory_Tmax_sub_K_ = 0.0;
    double factory_Tmin_K_ = 0.0;
    //! The context of the late start-up passes: a member, so that a pass
    //! still due when the window goes is dropped before the window is torn
    //! down as a widget.
    QObject start_up_passes_;
    QString application_folder_;
    QTranslator application_translator_;
    QTranslator toolkit_translator_;
    QString current_language_;
    QString translations_folder_;

    // ---- Dialogs, project and user details, report commands ----------------
    // (MainWindowReportCommands.cpp; the settings files carry the records)
public:
    //! The dialogs live as long as the window and are reused; the records
    //! are what the settings files store and the report header shows.
    DialogAbout aboutDialog{nullptr};
    DialogProjectInformation projectInformationDialog{nullptr};
    ProjectInfo projectInfo;
    DialogUserInformation userInformationDialog{nullptr};
    UserInfo userInfo;

    //! The report page of the form, when its report tab holds one.
    PrintPreviewWidget* report_page() const;

public slots:
    void on_actionAbout_triggered(bool checked);
    //! Edits the project (user) details in their dialog; an accepted dialog
    //! updates the record and marks the report out of date.
    void on_actionProjectDetails_triggered(bool checked);
    void on_actionUserDetails_triggered(bool checked);
    void on_actionCreateReport_triggered(bool checked);
    void on_actionExportPdf_triggered(bool checked);
    void on_actionExportPrint_triggered(bool checked);
    void on_actionExportExcel_triggered(bool checked);

private:
    //! Gives the report page what it is built from and what it reports to.
    void connect_report_page();
};

//! Removes `translator` from the application and loads
//! "<folder>/<prefix>_<locale>.qm", or "<prefix>_<language>.qm" with the
//! locale cut at its last '_'; installs it again only when one loaded.
bool switch_translator(QTranslator& translator, const QString& folder, const QString& prefix, const QString& locale);

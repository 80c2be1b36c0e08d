// The menus of system configurations, languages and unit systems, language
// switching and the application of a unit system.

#include "shell/MainWindow.h"

#include "calculation/CompressorTableWidget.h"
#include "calculation/control/MainWindowCalculator.h"
#include "calculation/control/MainWindowStates.h"
#include "calculation/menus/QMainWindowQuarryLib.h"
#include "results/BasePlot.h"
#include "results/PlotThermoWidgetBooster.h"
#include "results/pages/QMainWindowResults.h"
#include "shell/services/SaturationTable.h"
#include "form/Ui_MainWindow.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"
#include "foundation/widgets/RatePerKelvinSpinBox.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/names/NameTables.h"
#include "foundation/texts/EnumerationTexts.h"
#include "foundation/units/QuantityText.h"
#include "foundation/widgets/VirtualUnitWidget.h"
#include "shell/AccessKeys.h"
#include "shell/QMainWindowUtilities.h"
#include "shell/SystemDiagramController.h"

#include <QtCore/QDir>
#include <QtCore/QEvent>
#include <QtCore/QLocale>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QStatusBar>

namespace {

// The menu owns the group, so both are deleted together. Exclusive means that checking one entry
// unchecks the one before it, so a menu has at most one checked entry.
QActionGroup* make_menu_group(QMenu* menu)
{
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    return group;
}

// Returns nullptr when no entry is checked. The menus' groups are exclusive, so the first checked
// entry found is also the only one.
QAction* first_checked(const QMenu* menu)
{
    for (QAction* action : menu->actions())
        if (action->isChecked())
            return action;
    return nullptr;
}

} // namespace

// Tries the full locale first, then the name cut at its last underscore: "de_AT" with prefix "qt"
// looks for qt_de_AT.qm, then qt_de.qm, and "zh_Hans_CN" falls back to "zh_Hans". Returns false if
// neither loads; the translator then stays out of the application and the source texts show
// through.
bool switch_translator(QTranslator& translator, const QString& folder, const QString& prefix, const QString& locale)
{
    // Taken out before loading, because installing always adds to the application's list: a
    // translator left in would be listed twice. Removing one that was not installed does no harm.
    QCoreApplication::removeTranslator(&translator);
    const auto file = [&](const QString& name) {
        return folder + QLatin1Char('/') + QStringLiteral("%1_%2.qm").arg(prefix, name);
    };
    bool loaded = translator.load(file(locale));
    if (!loaded) {
        const int cut = locale.lastIndexOf(QLatin1Char('_'));
        loaded = translator.load(file(cut < 0 ? QString() : locale.left(cut)));
    }
    if (loaded)
        QCoreApplication::installTranslator(&translator);
    return loaded;
}

// The checked menu entry is the only record of the choice. The value 0 stands for no
// configuration, both when nothing is checked and when the entry's identifier is not known.
CSolverCycle MainWindow::current_system_type() const
{
    const QAction* checked = first_checked(ui->menuCycles);
    CSolverCycle cycle = static_cast<CSolverCycle>(0);
    if (checked == nullptr || !system_configuration_by_identifier(checked->data().toString().toStdString(), cycle))
        return static_cast<CSolverCycle>(0);
    return cycle;
}

// Reads the system back from the name stored in the checked entry, not from its translated text.
// Callers must be ready for UNKNOWN_UNIT_SYSTEM while nothing is checked.
ORVEK::Units::unit_systems MainWindow::current_unit_system() const
{
    const QAction* checked = first_checked(ui->menuUnits);
    if (checked == nullptr)
        return ORVEK::Units::UNKNOWN_UNIT_SYSTEM;
    return ORVEK::Units::unit_system_by_name(checked->data().toString().toStdString());
}

// Selects a configuration as if the user had picked it: the type is turned into its identifier,
// the entry holding that identifier is found, and triggering it runs _on_system_type_changed
// through the group's signal.
void MainWindow::set_current_system_type(CSolverCycle type)
{
    const auto& table = system_configuration_table();
    const auto entry = table.find(static_cast<std::int32_t>(type));
    if (entry == table.end()) {
        // No configuration: the welcome page, the checked action stays.
        _on_system_type_changed(static_cast<CSolverCycle>(0));
        return;
    }
    for (QAction* action : ui->menuCycles->actions())
        if (action->data().toString() == QString::fromStdString(entry->second.identifier)) {
            // Checking alone emits no triggered signal, so the entry is activated as well. Being
            // checked already in an exclusive group, it stays checked when activated instead of
            // toggling off.
            action->setChecked(true);
            action->activate(QAction::Trigger);
            return;
        }
}

// Works like set_current_system_type, but a system without a table entry changes nothing. The
// hidden SI entry is still among the menu's actions, so the search by name finds it too.
void MainWindow::set_current_unit_system(ORVEK::Units::unit_systems system)
{
    const auto& table = ORVEK::Units::unit_system_table();
    const auto entry = table.find(system);
    if (entry == table.end())
        return;
    for (QAction* action : ui->menuUnits->actions())
        if (action->data().toString() == QString::fromStdString(entry->second.name)) {
            action->setChecked(true);
            action->activate(QAction::Trigger);
            return;
        }
}

// Fills the menu in the order of the list below and checks nothing, so current_system_type gives 0
// until an entry is chosen. A configuration added to the list needs an entry in the configuration
// table and a name from systemTypeName.
void MainWindow::setup_system_type_menu()
{
    QActionGroup* group = make_menu_group(ui->menuCycles);
    connect(group, &QActionGroup::triggered, this, QOverload<QAction*>::of(&MainWindow::_on_system_type_changed));
    const auto& table = system_configuration_table();
    for (CSolverCycle cycle :
         {STANDARD_BOOSTER, BOOSTER_PARALLEL, TAVRIN_QVI_FLASHTANK, TAVRIN_QVI_ECO, COND_UNIT_QVI}) {
        auto* action = new QAction(systemTypeName(cycle), this);
        // The identifier is stored as data because the shown text changes with the language;
        // lookups in both directions go through this value.
        action->setData(QString::fromStdString(table.at(cycle).identifier));
        action->setCheckable(true);
        ui->menuCycles->addAction(action);
        group->addAction(action);
    }
}

// Offers one entry per translation file found and loads the starting language. The selection
// library is connected only if it exists by now, so it must be made before this call to follow the
// menu.
void MainWindow::setup_language_menu()
{
    QActionGroup* group = make_menu_group(ui->menuLanguage);
    connect(group, &QActionGroup::triggered, this, &MainWindow::_on_languageChange_triggered);
    // The selection library's texts follow the chosen language.
    if (quarryLib != nullptr)
        connect(group, &QActionGroup::triggered, quarryLib, &QMainWindowQuarryLib::languageChange_triggered);

    const QString system_locale = QLocale::system().name();
    // Must be set before the loop, since load_language takes its files from this folder.
    translations_folder_ = application_folder_ + QStringLiteral("/translations");
    const QStringList files =
        QDir(translations_folder_)
            .entryList({QStringLiteral("Glacimo_*.qm")}, QDir::NoFilter, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files) {
        // Cuts the locale out of the file name: "Glacimo_de_DE.qm" loses its suffix, then its
        // first 8 characters up to and including the first underscore, which leaves "de_DE".
        QString locale = file.left(file.lastIndexOf(QLatin1Char('.')));
        locale.remove(0, locale.indexOf(QLatin1Char('_')) + 1);
        QIcon icon;
        for (const QString& name :
             {QStringLiteral(":/flags/%1.png").arg(locale), QStringLiteral(":/flags/%1@2x.png").arg(locale)})
            icon.addFile(name, QSize(), QIcon::Normal, QIcon::Off);
        // The language is named in its own words, so that users find it whatever language the
        // program currently shows.
        auto* action = new QAction(icon, QLocale(locale).nativeLanguageName(), this);
        action->setCheckable(true);
        action->setData(locale);
        ui->menuLanguage->addAction(action);
        group->addAction(action);
        // The match is exact: a system set to "de_AT" does not pick a "de_DE" file. load_language
        // is called directly because setChecked does not emit the group's triggered signal.
        if (locale == system_locale) {
            action->setChecked(true);
            load_language(locale);
        }
    }
    // No file fits the system's locale, so US English is taken. If that file is absent too, no
    // entry is checked and the source texts stay.
    if (group->checkedAction() == nullptr) {
        for (QAction* action : group->actions())
            if (action->data().toString() == QLatin1String("en_US")) {
                action->setChecked(true);
                load_language(QStringLiteral("en_US"));
                break;
            }
    }
}

// Builds one entry per known unit system and starts in metric. The form's unit widgets must exist
// by now, because the metric system is applied to them from inside the loop.
void MainWindow::setup_unit_menu()
{
    QActionGroup* group = make_menu_group(ui->menuUnits);
    connect(group, &QActionGroup::triggered, this, QOverload<QAction*>::of(&MainWindow::_on_unit_system_changed));
    for (const auto& [system, texts] : ORVEK::Units::unit_system_table()) {
        if (system == ORVEK::Units::UNKNOWN_UNIT_SYSTEM)
            continue;
        auto* action = new QAction(unitSystemName(system), this);
        action->setData(QString::fromStdString(texts.name));
        action->setCheckable(true);
        ui->menuUnits->addAction(action);
        group->addAction(action);
        if (system == ORVEK::Units::METRIC) {
            action->setChecked(true);
            // Called directly, as checking the entry does not trigger the group's signal.
            _on_unit_system_changed(ORVEK::Units::unit_system_by_name(texts.name));
        } else if (system == ORVEK::Units::SI) {
            // SI is not offered to the user, but its entry stays in the group and can still be
            // found by name.
            action->setVisible(false);
        }
    }
}

// Renames the entries made at run time, which the form's retranslateUi does not know. Each text is
// derived again from the stored data, so the checked entries and the lookups are not affected.
void MainWindow::set_run_time_menu_texts()
{
    for (QAction* action : ui->menuCycles->actions()) {
        CSolverCycle cycle = static_cast<CSolverCycle>(0);
        if (system_configuration_by_identifier(action->data().toString().toStdString(), cycle))
            action->setText(systemTypeName(cycle));
    }
    for (QAction* action : ui->menuUnits->actions())
        action->setText(unitSystemName(ORVEK::Units::unit_system_by_name(action->data().toString().toStdString())));
    for (QAction* action : ui->menuLanguage->actions())
        action->setText(QLocale(action->data().toString()).nativeLanguageName());
    // Comes after the texts are set: Qt keeps an access key as part of an action's text, so a
    // later setText would drop it.
    for (QMenu* menu : {ui->menuCycles, ui->menuUnits, ui->menuLanguage})
        give_access_keys(*menu);
}

// Switches the default locale and both translators. Installing a translator makes Qt send a
// LanguageChange event, and changeEvent then rewrites the window's texts.
void MainWindow::load_language(const QString& locale)
{
    // Choosing the current language again, or a locale event that brings nothing new, stops here
    // and spares the window a full rewrite of its texts.
    if (locale == current_language_)
        return;
    current_language_ = locale;
    QLocale chosen(locale);
    // Numbers are written without thousands separators: 1234.5 appears as "1234.5" in US English,
    // not as "1,234.5".
    chosen.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(chosen);
    switch_translator(application_translator_, translations_folder_, QStringLiteral("Glacimo"), locale);
    switch_translator(toolkit_translator_, translations_folder_, QStringLiteral("qt"), locale);
    // Widgets take the default locale only when they are made: the window's
    // parts get the new one, so spin boxes format their numbers in it. The
    // window itself keeps its own, since a locale change of the window stands
    // for one of the operating system.
    for (QWidget* part : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        part->setLocale(chosen);
    statusBar()->clearMessage();
    // Built after the translators are switched, so the message already appears in the new
    // language.
    statusBar()->showMessage(tr("Current Language changed to %1.").arg(chosen.nativeLanguageName()));
}

void MainWindow::_on_languageChange_triggered(QAction* action)
{
    if (action != nullptr)
        load_language(action->data().toString());
}

void MainWindow::_on_unit_system_changed(QAction* action)
{
    if (action != nullptr)
        _on_unit_system_changed(ORVEK::Units::unit_system_by_name(action->data().toString().toStdString()));
}

// Passes the system to the window's unit-aware widgets, then updates what they do not cover:
// titles, suffixes, the saturation table and the load profile. The tests for null services let it
// run before those are made.
void MainWindow::_on_unit_system_changed(ORVEK::Units::unit_systems unit_system)
{
    // A plot or a table rebuilds its own child widgets when its unit system
    // changes: children of the list that are gone by their turn are skipped.
    for (const QPointer<QWidget>& child : tracked_descendants(this)) {
        if (child.isNull())
            continue;
        // The first matching kind wins, so a widget that fits several of these types is told only
        // once.
        if (auto* unit_widget = dynamic_cast<VirtualUnitWidget*>(child.data()))
            unit_widget->setUnitSystem(unit_system);
        else if (auto* plot = qobject_cast<BasePlot*>(child))
            plot->setUnitSystem(unit_system);
        else if (auto* table = qobject_cast<CompressorTableWidget*>(child))
            table->setUnitSystem(unit_system);
        else if (auto* rate = dynamic_cast<RatePerKelvinSpinBox*>(child.data()))
            rate->setUnitSystem(unit_system);
    }
    update_valve_sizes_title(unit_system);
    update_rate_suffixes(unit_system);
    ui->tab_hp_diagram->on_toolButton_start_released();
    if (utilities != nullptr)
        utilities->update_saturation_table(ui->tableWidget_sat_table, unit_system);
    // The load profile's bars hold display values: the calculator draws them again.
    if (calculator != nullptr)
        calculator->onUnitSystemChanged();
}

// Sets only the suffix and leaves the number alone. Every system but the imperial one counts per
// kelvin; since 1 K spans 1.8 °F, a rate of 1.8 %/K equals 1 %/°F.
void MainWindow::update_rate_suffixes(ORVEK::Units::unit_systems unit_system)
{
    const QString suffix = unit_system == ORVEK::Units::IMPERIAL ? tr(" %/°F") : tr(" %/K");
    for (QDoubleSpinBox* box : {ui->doubleSpinBox_seasonal_day_load_lt, ui->doubleSpinBox_seasonal_day_load_mt,
                                ui->doubleSpinBox_seasonal_day_load_ac})
        box->setSuffix(suffix);
}

void MainWindow::update_valve_sizes_title(ORVEK::Units::unit_systems unit_system)
{
    switch (unit_system) {
    case ORVEK::Units::METRIC: ui->groupBox_summary_kv->setTitle(tr("Kv Values")); break;
    case ORVEK::Units::IMPERIAL: ui->groupBox_summary_kv->setTitle(tr("Cv Values")); break;
    // SI and an unknown system get the neutral title.
    default: ui->groupBox_summary_kv->setTitle(tr("Valve Sizes")); break;
    }
}

// Rewrites the texts on a language change and follows the operating system on a locale change. The
// null test lets an event pass that arrives before the menus are made.
void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && ui->menuCycles != nullptr) {
        // Texts only: values, results and running work stay as they are.
        ui->retranslateUi(this);
        // The version is appended to the title retranslateUi has just written; without that reset,
        // each language change would append it once more.
        setWindowTitle(QStringLiteral("%1 - %2").arg(windowTitle(), about_version_text()));
        // The form's texts know nothing of the units in use, so the title and suffixes that depend
        // on them are set again after retranslateUi.
        update_valve_sizes_title(current_unit_system());
        update_rate_suffixes(current_unit_system());
        set_axis_titles();
        set_run_time_menu_texts();
        apply_configuration_texts(current_system_type());
        retranslate_run_time_texts();
    } else if (event->type() == QEvent::LocaleChange) {
        load_language(QLocale::system().name());
    }
    QMainWindow::changeEvent(event);
}

// Runs last in a language change, once the form's and menus' texts are new. Services that do not
// exist yet are skipped.
void MainWindow::retranslate_run_time_texts()
{
    // The form's texts replaced what the program shows at run time: the
    // system drawing, the state of the calculations.
    if (diagramController != nullptr && !diagramController->screenImage.isNull())
        diagramController->onScreenImageReady(diagramController->screenImage);
    // Only when both the outer and the inner state are still the starting ones does the form's own
    // text stay.
    if (states != nullptr &&
        !(states->isOuterState(QMainWindowStates::InitialState) && states->isInnerState(QMainWindowStates::Init)))
        ui->label_system_status->setText(states->currentStatusText());

    // The families' first entry keeps its place and the user's choice.
    for (QComboBox* families : {ui->comboBox_compressor_lt, ui->comboBox_compressor_mt, ui->comboBox_compressor_ac})
        if (families->count() > 0)
            families->setItemText(0, tr("All available families"));
    for (const auto& [stage, table] : compressorTables)
        table->updateLabels(false);

    // The results shown and their messages are written again in the new
    // language from the batches that gave them (a batch still running
    // writes its own when it ends); the messages nothing can write again
    // say in which language they stand.
    const bool running = states != nullptr && states->isInnerState(QMainWindowStates::Running);
    if (results != nullptr && utilities != nullptr && results->hasProcessed() && !running) {
        // Removed before the results are processed again, since processing files its messages anew
        // and they would otherwise stand there in both languages.
        utilities->removeResultMessages();
        results->reprocess();
    }
    if (utilities != nullptr)
        utilities->retranslateMessages();

    // Numbers shown as results are written in the language's format again.
    for (QLabel* child : findChildren<QLabel*>()) {
        auto* label = dynamic_cast<QLabelUnits*>(child);
        // Labels without a unit system or a quantity hold no converted number and are left as they
        // are.
        if (label != nullptr && label->unitSystem() != ORVEK::Units::UNKNOWN_UNIT_SYSTEM &&
            label->quantity() != ORVEK::Units::UNKNOWN_QUANTITY)
            label->updateUnits();
    }
    // The load profile's plots are drawn again with the legend's new words.
    if (calculator != nullptr)
        calculator->onUnitSystemChanged();

    // Longer texts need a wider input panel; the drawing follows the new room.
    _on_ui_layout_changed();
    // Emitted after the layout has been adapted, so that the drawing measures the final room.
    emit main_window_resized();
}

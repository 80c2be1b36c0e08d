// Project values read into the form (a project file opened, the settings of
// the last session at start): the gas cooler's trigger points judged as the
// pair that was read, the flash tank's temperature following the pressure
// read, and the boxes about the inputs held back until the read has ended.

#include "shell/MainWindow.h"

#include "form/Ui_MainWindow.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "shell/InputNotices.h"
#include "shell/services/ProjectFiles.h"

namespace {

//! "group/key" under which a settings file stores `field`: the input page
//! that holds it and the field's name.
QString stored_key(const Ui_MainWindow& ui, const QWidget& field)
{
    for (int page = 0; page < ui.tabWidget_input->count(); ++page) {
        const QWidget* container = ui.tabWidget_input->widget(page);
        if (container->isAncestorOf(&field))
            return container->objectName() + QLatin1Char('/') + field.objectName();
    }
    return field.objectName();
}

} // namespace

bool MainWindow::read_project_values(ProjectSource source, const std::function<bool()>& read,
                                     project_read_issues& issues)
{
    const glacimo::shell::InputNotices::Hold held(*notices_);
    QDoubleSpinBoxUnits* upper = ui->doubleSpinBox_gas_cooler_Tmax_sub;
    QDoubleSpinBoxUnits* transcritical = ui->doubleSpinBox_gas_cooler_Tmin;
    reading_project_values_ = true;
    lift_trigger_bounds();
    const bool read_ok = read();
    // What stands once the values are read is named anew: the user has not
    // been told about these values yet.
    if (read_ok)
        notices_->forget_said();

    // A crossed pair leaves the control law nothing to ramp over, and
    // neither value says which of the two is wrong: both keep the values
    // they had before the file's.
    const bool crossed = read_ok && transcritical->valueSI() < upper->valueSI();
    const QString upper_read = upper->text();
    const QString transcritical_read = transcritical->text();
    if (crossed) {
        upper->setValueSI(factory_Tmax_sub_K_);
        transcritical->setValueSI(factory_Tmin_K_);
    }
    reading_project_values_ = false;
    _update_T_limits();
    if (crossed) {
        issues.rejected << stored_key(*ui, *upper) << stored_key(*ui, *transcritical);
        const QString held_text = source == ProjectSource::ProjectFile
                                      ? tr("The project file holds \"%1\" at %2, below \"%3\" at %4.")
                                      : tr("The settings of the last session hold \"%1\" at %2, below \"%3\" at %4.");
        notices_->raise(glacimo::shell::InputNotice::TriggerPoints, tr("Invalid Temperature Settings"),
                        held_text.arg(ui->label_gas_cooler_Tmin->text(), transcritical_read,
                                      ui->label_gas_cooler_Tmax_sub->text(), upper_read) +
                            QLatin1Char(' ') +
                            tr("Crossed trigger points cannot be used: \"%1\" keeps its default value %2 and \"%3\" "
                               "%4.")
                                .arg(ui->label_gas_cooler_Tmax_sub->text(), upper->text(),
                                     ui->label_gas_cooler_Tmin->text(), transcritical->text()) +
                            QLatin1Char(' ') + tr("Please review your gas cooler control settings."));
    }
    if (read_ok)
        follow_read_flash_tank_pressure();
    _update_p_limits();
    return read_ok;
}

void MainWindow::follow_read_flash_tank_pressure()
{
    QDoubleSpinBoxUnits* temperature = ui->doubleSpinBox_Tintermediate;
    const QString read = temperature->text();
    // The calculation takes the temperature: set apart from the pressure
    // shown beside it (a copied or edited project), it would calculate at
    // another pressure than the one shown.
    update_intermediate_temperature();
    if (temperature->text() == read || current_system_type() == COND_UNIT_QVI)
        return;
    report_file_problem(QtWarningMsg,
                        tr("\"%1\" was read as %2, which does not match \"%3\" of %4: it is now %5, the saturation "
                           "temperature at that pressure.")
                            .arg(ui->label_Tintermediate->text(), read, ui->label_Pintermediate->text(),
                                 ui->doubleSpinBox_Pintermediate->text(), temperature->text()));
}

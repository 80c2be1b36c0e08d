// The saturation table page of the main window's utilities.

#include "shell/QMainWindowUtilities.h"

#include "shell/services/SaturationTable.h"

bool QMainWindowUtilities::update_saturation_table(QTableWidget* table, ORVEK::Units::unit_systems unit_system)
{
    return ::update_saturation_table(
        table, unit_system, [this](const QString& message) { addMessage(WENLO::NO_CALC_TYPE, QtWarningMsg, message); });
}

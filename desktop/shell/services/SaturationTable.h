#pragma once
// The saturation table of R744: pressure and the bubble- and dew-line
// density, enthalpy and entropy from a little above the fluid's lowest
// temperature up to its critical temperature, in display units.

#include "foundation/units/UnitTypes.h"

#include <QtCore/QString>

#include <functional>

class QTableWidget;

//! Column header: the HTML name (or the quantity's label when empty) and the
//! unit, as plain text ("T [°C]").
QString header_text_plain(const QString& html_name, ORVEK::Units::unit_systems system, ORVEK::Units::quantity_types id);

//! Fills the table for the unit system; false for a null table. When the
//! fluid's limits are not available the table keeps its headers only and
//! `warn` (when given) receives a message for the user.
bool update_saturation_table(QTableWidget* table, ORVEK::Units::unit_systems system,
                             const std::function<void(const QString&)>& warn = {});

#pragma once
// Texts the user sees for quantities and values: labels, numbers in display
// units with their units, column headers; number formats per unit system;
// lookups by name; tidy display ranges. Translation context "QUnitSystem".

#include "foundation/units/UnitTypes.h"

#include <QString>

#include <string>

namespace ORVEK::Units {

//! Translated lower-case label of the quantity ("temperature"); empty for ids without one.
QString quantity_label(const unit_systems& system, const quantity_types& id);

//! Number format of a quantity in a unit system ('f' or 's' with a precision, or 'g' with -1). Always true.
bool quantity_format(const unit_systems& system, const quantity_types& id, int& precision, char& format);

//! Display values smaller in magnitude than this are conversion noise and show as 0.
constexpr double kDisplayNoise = 1e-9;

//! Localised number in a display unit. `format` is one of QString::arg's
//! ('f', 'e', 'g', ...) or 's': `precision` significant figures in fixed
//! notation (0.215, 0.0861, 12.3). Values below kDisplayNoise show as 0.
QString number_text(double value, int precision, char format);

//! Localised display value of an SI value, without unit. Precision -2 takes the quantity's own format.
QString value_text(const unit_systems& system, const quantity_types& id, double value_si, int precision = -2,
                   char format = 'g');

//! value_text, one blank, unit_text (the blank stays when the unit is empty).
QString value_with_unit_text(const unit_systems& system, const quantity_types& id, double value_si, int precision = -2,
                             char format = 'g');

//! Plain-text header "formula symbol [unit]", e.g. "T [°C]".
QString symbol_and_unit_text(const unit_systems& system, const quantity_types& id);

//! The unit as plain text ("°C", "m3/h").
QString unit_text(const unit_systems& system, const quantity_types& id);

//! The unit system one of whose texts equals the argument exactly; 3 when none.
unit_systems unit_system_by_name(const std::string& name);

//! The quantity one of whose registry texts equals the argument exactly; 35 when none.
quantity_types quantity_by_name(const std::string& name);

//! Rounds a range to a one-digit display step; start, end and step in SI
//! units, rewritten in SI. False, with the range unchanged, when an end is
//! not finite or the step is zero or not finite.
bool round_range(const unit_systems& system, const quantity_types& id, double& start_si, double& end_si,
                 double& step_si);

} // namespace ORVEK::Units

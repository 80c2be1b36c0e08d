#include "foundation/units/QuantityText.h"

#include "foundation/units/Quantity.h"

#include <QCoreApplication>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <map>

namespace ORVEK::Units {
namespace {

//! Whether `text` reads the same as markup and as plain text: no tag, no
//! entity, no character the markup's whitespace rules change (runs of spaces,
//! spaces at the ends, line breaks, tabs, no-break spaces, which plain text
//! gives as spaces). Most unit symbols and labels are such texts, and they
//! are asked for on every number the window shows.
bool plain_as_written(const QString& text)
{
    QChar previous = QLatin1Char(' ');
    for (const QChar c : text) {
        if (c == QLatin1Char('<') || c == QLatin1Char('&') || c == QChar::Nbsp || c.unicode() < 0x20 ||
            c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            return false;
        if (c == QLatin1Char(' ') && previous == QLatin1Char(' '))
            return false;
        previous = c;
    }
    return previous != QLatin1Char(' ') || text.isEmpty();
}

QString html_to_plain(const QString& html)
{
    if (plain_as_written(html))
        return html;
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

//! Source text and disambiguation comment of a quantity label.
struct LabelSource {
    const char* source;
    const char* comment;
};

//! Source texts of the quantity labels; ids 5, 21 and those outside 0..35 have none.
LabelSource label_source(quantity_types id)
{
    switch (id) {
    case NONE: return QT_TRANSLATE_NOOP3("QUnitSystem", "none", "Label for quantity NONE");
    case VAPOUR_QUALITY:
        return QT_TRANSLATE_NOOP3("QUnitSystem", "vapour quality", "Label for quantity VAPOUR_QUALITY");
    case TEMPERATURE_DIFFERENCE:
        return QT_TRANSLATE_NOOP3("QUnitSystem", "temperature difference", "Label for quantity TEMPERATURE_DIFFERENCE");
    case TEMPERATURE: return QT_TRANSLATE_NOOP3("QUnitSystem", "temperature", "Label for quantity TEMPERATURE");
    case PRESSURE_DIFFERENCE:
        return QT_TRANSLATE_NOOP3("QUnitSystem", "pressure difference", "Label for quantity PRESSURE_DIFFERENCE");
    case PRESSURE: return QT_TRANSLATE_NOOP3("QUnitSystem", "pressure", "Label for quantity PRESSURE");
    case THERMAL_POWER: return QT_TRANSLATE_NOOP3("QUnitSystem", "thermal power", "Label for quantity THERMAL_POWER");
    case THERMAL_ENERGY:
        return QT_TRANSLATE_NOOP3("QUnitSystem", "thermal energy", "Label for quantity THERMAL_ENERGY");
    case ELECTRICAL_POWER:
        return QT_TRANSLATE_NOOP3("QUnitSystem", "electrical power", "Label for quantity ELECTRICAL_POWER");
    case ELECTRICAL_ENERGY:
        return QT_TRANSLATE_NOOP3("QUnitSystem", "electrical energy", "Label for quantity ELECTRICAL_ENERGY");
    case MASS_FLOW_RATE:
        return QT_TRANSLATE_NOOP3("QUnitSystem", "mass flow rate", "Label for quantity MASS_FLOW_RATE");
    case MASS: return QT_TRANSLATE_NOOP3("QUnitSystem", "mass", "Label for quantity MASS");
    case VOLUME_FLOW_RATE:
        return QT_TRANSLATE_NOOP3("QUnitSystem", "volume flow rate", "Label for quantity VOLUME_FLOW_RATE");
    case VOLUME: return QT_TRANSLATE_NOOP3("QUnitSystem", "volume", "Label for quantity VOLUME");
    case ACCELERATION: return QT_TRANSLATE_NOOP3("QUnitSystem", "acceleration", "Label for quantity ACCELERATION");
    case VELOCITY: return QT_TRANSLATE_NOOP3("QUnitSystem", "velocity", "Label for quantity VELOCITY");
    case LENGTH: return QT_TRANSLATE_NOOP3("QUnitSystem", "length", "Label for quantity LENGTH");
    case AREA: return QT_TRANSLATE_NOOP3("QUnitSystem", "area", "Label for quantity AREA");
    case ROTATIONAL_SPEED:
        return QT_TRANSLATE_NOOP3("QUnitSystem", "rotational speed", "Label for quantity ROTATIONAL_SPEED");
    case ROTATIONS_PER_MINUTE:
        return QT_TRANSLATE_NOOP3("QUnitSystem", "rotations per minute", "Label for quantity ROTATIONS_PER_MINUTE");
    case DENSITY: return QT_TRANSLATE_NOOP3("QUnitSystem", "density", "Label for quantity DENSITY");
    case SPECIFIC_VOLUME:
        return QT_TRANSLATE_NOOP3("QUnitSystem", "specific volume", "Label for quantity SPECIFIC_VOLUME");
    case INTERNAL_ENERGY:
        return QT_TRANSLATE_NOOP3("QUnitSystem", "internal energy", "Label for quantity INTERNAL_ENERGY");
    case SPECIFIC_INTERNAL_ENERGY:
        return QT_TRANSLATE_NOOP3("QUnitSystem", "specific internal energy",
                                  "Label for quantity SPECIFIC_INTERNAL_ENERGY");
    case ENTHALPY: return QT_TRANSLATE_NOOP3("QUnitSystem", "enthalpy", "Label for quantity ENTHALPY");
    case SPECIFIC_ENTHALPY:
        return QT_TRANSLATE_NOOP3("QUnitSystem", "specific enthalpy", "Label for quantity SPECIFIC_ENTHALPY");
    case ENTROPY: return QT_TRANSLATE_NOOP3("QUnitSystem", "entropy", "Label for quantity ENTROPY");
    case SPECIFIC_ENTROPY:
        return QT_TRANSLATE_NOOP3("QUnitSystem", "specific entropy", "Label for quantity SPECIFIC_ENTROPY");
    case HEAT_CAPACITY: return QT_TRANSLATE_NOOP3("QUnitSystem", "heat capacity", "Label for quantity HEAT_CAPACITY");
    case SPECIFIC_HEAT_CAPACITY:
        return QT_TRANSLATE_NOOP3("QUnitSystem", "specific heat capacity", "Label for quantity SPECIFIC_HEAT_CAPACITY");
    case TIME_SECONDS: return QT_TRANSLATE_NOOP3("QUnitSystem", "time", "Label for quantity TIME_SECONDS");
    case TIME_MINUTES: return QT_TRANSLATE_NOOP3("QUnitSystem", "time", "Label for quantity TIME_MINUTES");
    case TIME_HOURS: return QT_TRANSLATE_NOOP3("QUnitSystem", "time", "Label for quantity TIME_HOURS");
    case UNKNOWN_QUANTITY:
        return QT_TRANSLATE_NOOP3("QUnitSystem", "unknown quantity", "Label for quantity UNKNOWN_QUANTITY");
    default: return {nullptr, nullptr};
    }
}

//! Display precision of the quantities with a fixed format, metric and
//! imperial; the imperial format is 'f' or 's' (significant figures).
struct FixedPrecision {
    int metric;
    int imperial;
    char imperial_format = 'f';
};

const std::map<quantity_types, FixedPrecision>& fixed_precisions()
{
    static const std::map<quantity_types, FixedPrecision> table{
        {NONE, {2, 2}},
        {VAPOUR_QUALITY, {1, 1}},
        {TEMPERATURE_DIFFERENCE, {1, 1}},
        {TEMPERATURE, {1, 1}},
        {PRESSURE_DIFFERENCE, {1, 0}},
        {PRESSURE_GAUGE, {1, 0}},
        {PRESSURE, {1, 0}},
        {THERMAL_POWER, {2, 2}},
        {ELECTRICAL_POWER, {2, 2}},
        {MASS_FLOW_RATE, {1, 0}},
        {VOLUME_FLOW_RATE, {3, 3}},
        {ROTATIONAL_SPEED, {1, 0}},
        {ROTATIONS_PER_MINUTE, {0, 0}},
        {DENSITY, {5, 4}},
        // Imperial enthalpies of refrigerants are fractions of a kBTU/lb and
        // entropies ten-thousandths of a kBTU/lb/°F: a fixed number of
        // decimals would show 0.1 or 0.0004 for every state. Four significant
        // figures resolve them as finely as the metric decimals (0.1 kJ/kg,
        // 0.001 kJ/kg/K).
        {SPECIFIC_ENTHALPY, {1, 4, 's'}},
        {SPECIFIC_ENTROPY, {3, 4, 's'}},
    };
    return table;
}

} // namespace

QString quantity_label(const unit_systems&, const quantity_types& id)
{
    const LabelSource label = label_source(id);
    if (label.source == nullptr)
        return {};
    return html_to_plain(QCoreApplication::translate("QUnitSystem", label.source, label.comment, -1));
}

bool quantity_format(const unit_systems& system, const quantity_types& id, int& precision, char& format)
{
    format = 'g';
    precision = -1;
    if (system != METRIC && system != IMPERIAL)
        return true;
    const auto& table = fixed_precisions();
    const auto it = table.find(id);
    if (it == table.end())
        return true;
    format = system == METRIC ? 'f' : it->second.imperial_format;
    precision = system == METRIC ? it->second.metric : it->second.imperial;
    return true;
}

QString number_text(double value, int precision, char format)
{
    // Conversions between offset units leave rounding noise where a round
    // display value is zero (0 F back from kelvin is -1.1e-13 F).
    if (std::fabs(value) < kDisplayNoise)
        value = 0.0;
    if (format == 's') {
        const int digits = std::max(precision, 1);
        int decimals = digits - 1;
        if (value != 0.0 && std::isfinite(value)) {
            const auto decimals_for = [digits](double v) {
                return std::max(0, digits - 1 - static_cast<int>(std::floor(std::log10(std::fabs(v)))));
            };
            decimals = decimals_for(value);
            // Rounding may carry into the next power of ten (0.09996 -> 0.1000).
            const double scale = std::pow(10.0, decimals);
            const double rounded = std::round(value * scale) / scale;
            if (rounded != 0.0)
                decimals = std::min(decimals, decimals_for(rounded));
        }
        return QStringLiteral("%L1").arg(value, 0, 'f', decimals, QLatin1Char(' '));
    }
    return QStringLiteral("%L1").arg(value, 0, format, precision, QLatin1Char(' '));
}

QString value_text(const unit_systems& system, const quantity_types& id, double value_si, int precision, char format)
{
    const double shown = make_quantity(system, id)->from_si(value_si);
    if (precision == -2)
        quantity_format(system, id, precision, format);
    return number_text(shown, precision, format);
}

QString value_with_unit_text(const unit_systems& system, const quantity_types& id, double value_si, int precision,
                             char format)
{
    const QString unit = unit_text(system, id);
    return value_text(system, id, value_si, precision, format) + QLatin1Char(' ') + unit;
}

QString symbol_and_unit_text(const unit_systems& system, const quantity_types& id)
{
    const auto quantity = make_quantity(system, id);
    const QString pattern = QCoreApplication::translate("QUnitSystem", "%1 [%2]", "Default symbol and unit format", -1);
    return html_to_plain(pattern.arg(QString::fromStdString(quantity->formula_symbol()), 0, QLatin1Char(' '))
                             .arg(QString::fromStdString(quantity->html_symbol()), 0, QLatin1Char(' ')));
}

QString unit_text(const unit_systems& system, const quantity_types& id)
{
    return html_to_plain(QString::fromStdString(make_quantity(system, id)->html_symbol()));
}

unit_systems unit_system_by_name(const std::string& name)
{
    if (name.empty())
        return UNKNOWN_UNIT_SYSTEM;
    for (const auto& [system, texts] : unit_system_table()) {
        if (name == texts.name || name == texts.display_text || name == texts.description)
            return system;
    }
    return UNKNOWN_UNIT_SYSTEM;
}

quantity_types quantity_by_name(const std::string& name)
{
    if (name.empty())
        return UNKNOWN_QUANTITY;
    for (const auto& [id, texts] : quantity_registry()) {
        if (name == texts.name || name == texts.description || name == texts.formula_symbol)
            return id;
    }
    return UNKNOWN_QUANTITY;
}

bool round_range(const unit_systems& system, const quantity_types& id, double& start_si, double& end_si,
                 double& step_si)
{
    const auto q = make_quantity(system, id);
    // The step is converted as a difference, so that offset units (degrees
    // Celsius and Fahrenheit) give a step, not a temperature.
    double d = q->from_si(start_si + step_si) - q->from_si(start_si);
    double a = q->from_si(start_si);
    double b = q->from_si(end_si);
    // A range the fluid library could not give (NaN or infinite ends) or a
    // zero step has no power of ten to round to: the range stays as it is.
    if (!std::isfinite(d) || d == 0.0 || !std::isfinite(a) || !std::isfinite(b))
        return false;

    // Step to one significant digit.
    double e = std::floor(std::log10(std::fabs(d)));
    double f = std::pow(10.0, -static_cast<int>(e));
    d = std::floor(f * d + 0.5) / f;

    // Ends to whole multiples of the rounded step's power of ten.
    e = std::floor(std::log10(std::fabs(d)));
    f = std::pow(10.0, -static_cast<int>(e));
    a = std::ceil(f * a) / f;
    b = std::floor(f * b) / f;

    step_si = q->to_si(a + d) - q->to_si(a);
    start_si = q->to_si(a);
    end_si = q->to_si(b);
    return true;
}

} // namespace ORVEK::Units

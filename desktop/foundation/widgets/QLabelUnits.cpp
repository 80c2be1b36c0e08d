/*
 * Renders a stored SI quantity as number and unit, and rebuilds it when system or quantity
 * changes. Setters fetch the number format first, then hand over to the base class. updateUnits
 * takes the current value through SI into a newly made quantity and writes the text; without a
 * valid quantity, the number in the text serves as input.
 */
#include "foundation/widgets/QLabelUnits.h"

#include "foundation/units/QuantityText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <limits>

namespace {

// Looked up at each call, so the text follows the translator installed at that time.
QString not_available_text()
{
    return QCoreApplication::translate("QUnitSystem", "N/A", "Label for an invalid number.");
}

} // namespace

QLabelUnits::QLabelUnits(QWidget* parent, Qt::WindowFlags flags) : QLabel(parent, flags)
{}

void QLabelUnits::setUnitSystem(const ORVEK::Units::unit_systems& system)
{
    ORVEK::Units::quantity_format(system, id_, precision_, format_);
    VirtualUnitWidget::setUnitSystem(system);
}

void QLabelUnits::setQuantity(const ORVEK::Units::quantity_types& id)
{
    ORVEK::Units::quantity_format(system_, id, precision_, format_);
    VirtualUnitWidget::setQuantity(id);
}

double QLabelUnits::displayValue()
{
    // The stored value goes before the text, which is rounded to the label's precision.
    if (quantityValid()) {
        const auto& quantity = unitQuantity();
        return quantity->from_si(quantity->value());
    }
    static const QRegularExpression number(
        QStringLiteral("(([+-]?[0-9]+([.,][0-9]+)?([Ee][+-]?[0-9]+)?)|([+-]?[0-9][0-9]*))"));
    const QRegularExpressionMatch match = number.match(text());
    if (!match.hasMatch())
        return std::numeric_limits<double>::quiet_NaN();
    bool ok = false;
    // The pattern accepts point and comma alike, but the default locale decides how the captured
    // number reads; a failed conversion gives NaN.
    const double value = QLocale().toDouble(match.captured(1), &ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

void QLabelUnits::setDisplayValue(const double& value)
{
    auto& quantity = unitQuantity();
    if (quantity) {
        // Without this, an invalid new value would make updateUnits read the old number back from
        // the text.
        setTextQuietly(QString());
        quantity->set_value(quantity->to_si(value));
    }
    updateUnits();
}

void QLabelUnits::updateUnits()
{
    using namespace ORVEK::Units;
    auto& quantity = unitQuantity();

    // Must come before the quantity is replaced: the shown number and its way back to SI depend on
    // the old unit.
    double v = displayValue();
    bool in_si = false;
    if (quantityValid()) {
        v = quantity->to_si(v);
        in_si = true;
    }

    quantity = make_quantity(system_, id_);
    if (quantity->unit_system() == UNKNOWN_UNIT_SYSTEM || quantity->quantity_type() == UNKNOWN_QUANTITY) {
        setTextQuietly(not_available_text());
        return;
    }

    if (in_si) {
        quantity->set_value(v);
        v = quantity->from_si(v);
    } else {
        // A number from the text has no known unit, so it counts as already in the new one: "20"
        // stays 20.
        quantity->set_value(quantity->to_si(v));
    }

    // Only a number read back from the text that overflows on conversion
    // gives exactly +infinity; it shows as nothing rather than "N/A".
    if (quantity->value() == std::numeric_limits<double>::infinity()) {
        setTextQuietly(QString());
        return;
    }
    if (!quantity->is_valid()) {
        setTextQuietly(not_available_text());
        return;
    }

    const QString number = ORVEK::Units::number_text(v, precision_, format_);
    const QString unit = QString::fromStdString(quantity->html_symbol());
    if (unit.isEmpty())
        setTextQuietly(number);
    else
        setTextQuietly(QStringLiteral("<html>%1&nbsp;%2</html>").arg(number, unit));
}

bool QLabelUnits::setProperty(const char* name, const QVariant& value)
{
    return setUnitProperty(*this, name, value);
}

void QLabelUnits::setTextQuietly(const QString& text)
{
    const QSignalBlocker blocker(this);
    setText(text);
}

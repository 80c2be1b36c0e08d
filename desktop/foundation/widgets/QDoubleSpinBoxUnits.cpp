#include "foundation/widgets/QDoubleSpinBoxUnits.h"

#include "foundation/units/QuantityText.h"

#include <QSignalBlocker>

namespace {

//! Decimals a fraction shows beyond those of its percentage: 95 % with 0
//! decimals is 0.95 with 2, 60.25 % with 2 is 0.6025 with 4.
constexpr int kFractionExtraDecimals = 2;

//! Whether a quantity shows a fraction rather than a percentage: a vapour
//! quality or a share in SI, where its unit is 1.
bool shows_fraction(ORVEK::Units::unit_systems system, ORVEK::Units::quantity_types id)
{
    return system == ORVEK::Units::SI && id == ORVEK::Units::VAPOUR_QUALITY;
}

} // namespace

QDoubleSpinBoxUnits::QDoubleSpinBoxUnits(QWidget* parent) : QDoubleSpinBox(parent)
{}

double QDoubleSpinBoxUnits::displayValue()
{
    return QDoubleSpinBox::value();
}

void QDoubleSpinBoxUnits::setDisplayValue(const double& value)
{
    QDoubleSpinBox::setValue(value);
}

double QDoubleSpinBoxUnits::displayLimit(const double& value_si)
{
    auto& quantity = unitQuantity();
    if (quantity) {
        quantity->set_value(value_si);
        if (quantity->is_valid())
            return quantity->from_si(value_si);
    }
    return value_si;
}

void QDoubleSpinBoxUnits::setMaximumSI(const double& value_si)
{
    QDoubleSpinBox::setMaximum(displayLimit(value_si));
}

void QDoubleSpinBoxUnits::setMinimumSI(const double& value_si)
{
    QDoubleSpinBox::setMinimum(displayLimit(value_si));
}

double QDoubleSpinBoxUnits::maximumSI()
{
    const double shown = QDoubleSpinBox::maximum();
    return quantityValid() ? unitQuantity()->to_si(shown) : shown;
}

double QDoubleSpinBoxUnits::minimumSI()
{
    const double shown = QDoubleSpinBox::minimum();
    return quantityValid() ? unitQuantity()->to_si(shown) : shown;
}

void QDoubleSpinBoxUnits::updateUnits()
{
    using namespace ORVEK::Units;
    auto& quantity = unitQuantity();

    double v = displayValue();
    double max = QDoubleSpinBox::maximum();
    double min = QDoubleSpinBox::minimum();
    // The form gives a percentage its decimals; a fraction shows two more, so
    // that a switch of the unit system rounds nothing away (a 95 % limit shown
    // with 0 decimals in SI would read 1, and be stored and used as 1).
    const bool was_fraction = quantity && shows_fraction(quantity->unit_system(), quantity->quantity_type());
    const int own_decimals = was_fraction ? decimals() - kFractionExtraDecimals : decimals();
    bool in_si = false;
    if (quantityValid()) {
        // While the display still shows the last SI value (rounded to the
        // decimals), that value is the more exact one: a value set in SI and
        // shown rounded keeps its digits on the way to another unit system.
        const double last_si = quantity->value();
        const double last_shown = QString::number(quantity->from_si(last_si), 'f', decimals()).toDouble();
        v = last_shown == v ? last_si : quantity->to_si(v);
        max = quantity->to_si(max);
        min = quantity->to_si(min);
        in_si = true;
    }

    quantity = make_quantity(system_, id_);
    if (quantity->unit_system() == UNKNOWN_UNIT_SYSTEM || quantity->quantity_type() == UNKNOWN_QUANTITY)
        return;

    if (in_si) {
        v = quantity->from_si(v);
        max = quantity->from_si(max);
        min = quantity->from_si(min);
    }
    quantity->set_value(quantity->to_si(v));
    if (!quantity->is_valid())
        return;

    // More decimals before the values are set, fewer after, so that neither
    // step rounds the value or the range.
    const bool fraction = shows_fraction(system_, id_);
    const int wanted_decimals = own_decimals + (fraction ? kFractionExtraDecimals : 0);
    if (wanted_decimals > decimals()) {
        const QSignalBlocker blocker(this);
        setDecimals(wanted_decimals);
    }
    {
        const QSignalBlocker blocker(this);
        QDoubleSpinBox::setMaximum(max);
    }
    {
        const QSignalBlocker blocker(this);
        QDoubleSpinBox::setMinimum(min);
    }
    {
        const QSignalBlocker blocker(this);
        setDisplayValue(v);
    }
    if (wanted_decimals < decimals()) {
        const QSignalBlocker blocker(this);
        setDecimals(wanted_decimals);
    }

    // A fraction has no unit, and the percent sign it last showed would make
    // 0.6 read as 0.6 %.
    const QString unit = unit_text(system_, id_);
    if (!unit.isEmpty() || fraction) {
        const QSignalBlocker blocker(this);
        setSuffix(unit.isEmpty() ? QString() : QLatin1Char(' ') + unit);
    }
}

bool QDoubleSpinBoxUnits::setProperty(const char* name, const QVariant& value)
{
    return setUnitProperty(*this, name, value);
}

#include "foundation/widgets/QDoubleSpinBoxUnits.h"

#include "foundation/units/QuantityText.h"

#include <QSignalBlocker>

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
    bool in_si = false;
    if (quantityValid()) {
        // While the display still shows the last SI value (rounded to the
        // decimals), that value is the more exact one: a fraction shown with
        // 0 decimals in SI (0.95 as 1) keeps its 95 % on the way back.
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

    const QString unit = unit_text(system_, id_);
    if (!unit.isEmpty()) {
        const QSignalBlocker blocker(this);
        setSuffix(QLatin1Char(' ') + unit);
    }
}

bool QDoubleSpinBoxUnits::setProperty(const char* name, const QVariant& value)
{
    return setUnitProperty(*this, name, value);
}

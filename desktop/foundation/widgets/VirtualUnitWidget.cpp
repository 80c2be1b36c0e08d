/*
 * Keeps values in SI outside a widget and in display units inside it. Both setters store their
 * half of the choice and call the subclass's updateUnits(), which rebuilds the quantity object
 * that setValueSI and valueSI convert through.
 */
#include "foundation/widgets/VirtualUnitWidget.h"

#include "foundation/units/QuantityText.h"

#include <QObject>
#include <QVariant>

#include <cstring>

void VirtualUnitWidget::setUnitSystem(const ORVEK::Units::unit_systems& system)
{
    system_ = system;
    updateUnits();
}

void VirtualUnitWidget::setQuantity(const ORVEK::Units::quantity_types& id)
{
    id_ = id;
    updateUnits();
}

void VirtualUnitWidget::setValueSI(const double& value_si)
{
    // The quantity takes the SI value even when it turns out not valid; the number is then shown
    // unconverted.
    if (quantity_) {
        quantity_->set_value(value_si);
        if (quantity_->is_valid()) {
            setDisplayValue(quantity_->from_si(value_si));
            return;
        }
    }
    setDisplayValue(value_si);
}

double VirtualUnitWidget::valueSI()
{
    const double shown = displayValue();
    return quantityValid() ? quantity_->to_si(shown) : shown;
}

QString VirtualUnitWidget::valueText(double value_si) const
{
    return ORVEK::Units::value_text(system_, id_, value_si);
}

QString VirtualUnitWidget::unitText() const
{
    return ORVEK::Units::unit_text(system_, id_);
}

bool VirtualUnitWidget::setUnitProperty(QObject& self, const char* name, const QVariant& value)
{
    // The null test comes first because strcmp must not be given a null pointer.
    if (name != nullptr && std::strcmp(name, "quantity") == 0)
        setQuantity(ORVEK::Units::quantity_by_name(value.toString().toStdString()));
    return self.QObject::setProperty(name, value);
}

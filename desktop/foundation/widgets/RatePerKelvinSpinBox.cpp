#include "foundation/widgets/RatePerKelvinSpinBox.h"

RatePerKelvinSpinBox::RatePerKelvinSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
{}

void RatePerKelvinSpinBox::setUnitSystem(ORVEK::Units::unit_systems system)
{
    if (system == system_)
        return;
    system_ = system;
    // The value stays; only its text changes (setting the suffix rewrites
    // the text without announcing a value change).
    const QString unit = suffix();
    setSuffix(QString());
    setSuffix(unit);
}

double RatePerKelvinSpinBox::displayFactor() const
{
    // A degree Fahrenheit is 5/9 of a kelvin: a rate per kelvin is 5/9 of it per degree.
    return system_ == ORVEK::Units::IMPERIAL ? 5.0 / 9.0 : 1.0;
}

QString RatePerKelvinSpinBox::textFromValue(double value) const
{
    return QDoubleSpinBox::textFromValue(value * displayFactor());
}

double RatePerKelvinSpinBox::valueFromText(const QString& text) const
{
    return QDoubleSpinBox::valueFromText(text) / displayFactor();
}

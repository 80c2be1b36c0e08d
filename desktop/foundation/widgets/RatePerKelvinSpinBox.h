#pragma once
// Spin box of a rate per kelvin of temperature change (the day load's change
// with ambient temperature, %/K). Its value stays per kelvin in every unit
// system, so what is stored and calculated never changes with the display;
// imperial units show and read it per degree Fahrenheit (5/9 of the value).

#include "foundation/units/UnitTypes.h"

#include <QDoubleSpinBox>

class RatePerKelvinSpinBox : public QDoubleSpinBox {
public:
    explicit RatePerKelvinSpinBox(QWidget* parent = nullptr);

    //! Shows the value per kelvin or, in imperial units, per degree Fahrenheit.
    void setUnitSystem(ORVEK::Units::unit_systems system);
    ORVEK::Units::unit_systems unitSystem() const { return system_; }

    QString textFromValue(double value) const override;
    double valueFromText(const QString& text) const override;

private:
    //! Display units per kelvin: 1, or 5/9 for per degree Fahrenheit.
    double displayFactor() const;

    ORVEK::Units::unit_systems system_ = ORVEK::Units::METRIC;
};

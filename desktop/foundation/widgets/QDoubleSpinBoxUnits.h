#pragma once
// Spin box that edits a physical value in the user's unit system and offers
// it, and its range, in SI.

#include "foundation/widgets/VirtualUnitWidget.h"

#include <QDoubleSpinBox>

class QDoubleSpinBoxUnits : public QDoubleSpinBox, public VirtualUnitWidget {
public:
    explicit QDoubleSpinBoxUnits(QWidget* parent = nullptr);

    double displayValue() override;
    void setDisplayValue(const double& value) override;
    //! Converts value and range from the old to the new unit system or quantity;
    //! no valueChanged is emitted. The number of decimals is kept, but for a
    //! fraction (a vapour quality or share in SI), which shows two more than
    //! the percentage the form set up, and no unit.
    void updateUnits() override;

    //! Range in SI.
    virtual double maximumSI();
    virtual void setMaximumSI(const double& value_si);
    virtual double minimumSI();
    virtual void setMinimumSI(const double& value_si);

    //! Hides QObject::setProperty: "quantity" also sets the quantity by name.
    bool setProperty(const char* name, const QVariant& value);

private:
    //! Display limit (maximum or minimum) for an SI value, as setValueSI does for the value.
    double displayLimit(const double& value_si);
};

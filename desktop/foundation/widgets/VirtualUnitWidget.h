#pragma once
// Interface of every unit-aware widget: it holds its values in the display
// unit of a unit system and offers them to the program in SI.

#include "foundation/units/Quantity.h"

#include <QVariant>

class VirtualUnitWidget {
public:
    virtual ~VirtualUnitWidget() = default;

    //! Stores the unit system and re-expresses the contents in it.
    virtual void setUnitSystem(const ORVEK::Units::unit_systems& system);
    //! Stores the quantity and re-expresses the contents for it.
    virtual void setQuantity(const ORVEK::Units::quantity_types& id);
    //! The value shown, in display units.
    virtual double displayValue() = 0;
    //! Shows a value given in display units.
    virtual void setDisplayValue(const double& value) = 0;
    //! Rebuilds the quantity object for the current system and id and re-expresses the contents.
    virtual void updateUnits() = 0;

    //! Shows an SI value in display units (unchanged while the system or quantity is unknown).
    void setValueSI(const double& value_si);
    //! The shown value in SI (unchanged while the system or quantity is unknown).
    double valueSI();

    //! A value in SI as the widget writes it: the localised number in the
    //! quantity's display format and the unit as plain text. Widgets whose
    //! unit is not the quantity's own (a valve's Cv) give theirs.
    virtual QString valueText(double value_si) const;
    virtual QString unitText() const;

    ORVEK::Units::unit_systems unitSystem() const { return system_; }
    ORVEK::Units::quantity_types quantity() const { return id_; }

protected:
    //! The widget's quantity object; also holds the last SI value passed through the widget.
    ORVEK::Units::QuantityPtr& unitQuantity() { return quantity_; }
    //! True when a quantity object exists and is valid.
    bool quantityValid() const { return quantity_ && quantity_->is_valid(); }

    //! setProperty of the unit widgets: the property "quantity" also sets the
    //! quantity by its registry name; the dynamic property is stored in every case.
    bool setUnitProperty(QObject& self, const char* name, const QVariant& value);

    ORVEK::Units::unit_systems system_ = ORVEK::Units::UNKNOWN_UNIT_SYSTEM;
    ORVEK::Units::quantity_types id_ = ORVEK::Units::UNKNOWN_QUANTITY;

private:
    ORVEK::Units::QuantityPtr quantity_;
};

#pragma once
// Read-only label that shows an SI value in the user's unit system, with the
// quantity's number format and HTML unit, or "N/A" for no number.

#include "foundation/widgets/VirtualUnitWidget.h"

#include <QLabel>

class QLabelUnits : public QLabel, public VirtualUnitWidget {
public:
    explicit QLabelUnits(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    //! Also takes the quantity's number format in the new system.
    void setUnitSystem(const ORVEK::Units::unit_systems& system) override;
    //! Also takes the new quantity's number format.
    void setQuantity(const ORVEK::Units::quantity_types& id) override;

    //! The stored value in display units, or the number read from the text.
    double displayValue() override;
    void setDisplayValue(const double& value) override;
    void updateUnits() override;

    //! Hides QObject::setProperty: "quantity" also sets the quantity by name.
    bool setProperty(const char* name, const QVariant& value);

    int displayPrecision() const { return precision_; }
    char displayFormat() const { return format_; }

protected:
    //! Sets the text without the label's signals.
    void setTextQuietly(const QString& text);

private:
    int precision_ = 4;
    char format_ = 'g';
};

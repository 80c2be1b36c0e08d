#pragma once
// Value label of a valve's flow coefficient. The value is held as Kv, the
// water flow in m3/h at 1 bar pressure drop, stored in SI as m3/s like a
// volume flow. Metric shows Kv in m3/h; imperial shows Cv, the water flow in
// US gallons per minute at 1 psi drop, which is not Kv converted as a volume
// flow: the pressure drop of the definition changes too.

#include "foundation/widgets/QLabelUnits.h"

//! Cv per Kv: US gpm at 1 psi per m3/h at 1 bar.
constexpr double kCvPerKv = 1.156;

//! Cv in US gpm of a Kv held as m3/s.
double flow_coefficient_cv(double kv_m3s);

class QLabelFlowCoefficient : public QLabelUnits {
public:
    explicit QLabelFlowCoefficient(QWidget* parent = nullptr);

    //! As a unit label; in imperial units the text shows Cv in US gpm.
    void updateUnits() override;

    //! In imperial units Cv in the label's number format; else as any unit label.
    QString valueText(double kv_m3s) const override;
    //! "US gpm" in imperial units; else the volume flow's unit.
    QString unitText() const override;
};

// The valve-size label shows Kv in metric and Cv in imperial units (Cv is the
// water flow in US gpm at 1 psi, 1.156 x Kv, not Kv converted as a volume
// flow); the day-load rate keeps its value per kelvin and shows it per
// degree Fahrenheit in imperial units.

#include "foundation/widgets/QLabelFlowCoefficient.h"
#include "foundation/widgets/RatePerKelvinSpinBox.h"

#include <gtest/gtest.h>

#include <limits>

using namespace ORVEK::Units;

TEST(FlowCoefficientLabel, KvInMetricCvInImperialFromTheSameValue)
{
    QLabelFlowCoefficient label;
    label.setProperty("quantity", QString("VOLUME_FLOW_RATE"));
    label.setUnitSystem(METRIC);
    const double kv_m3h = 12.0;
    label.setValueSI(kv_m3h / 3600.0);
    EXPECT_EQ(label.text(), "<html>12.000&nbsp;m<sup>3</sup>/h</html>");

    label.setUnitSystem(IMPERIAL);
    EXPECT_EQ(label.text(), "<html>13.872&nbsp;US gpm</html>");
    EXPECT_DOUBLE_EQ(label.valueSI(), kv_m3h / 3600.0);

    label.setUnitSystem(METRIC);
    EXPECT_EQ(label.text(), "<html>12.000&nbsp;m<sup>3</sup>/h</html>");

    label.setValueSI(std::numeric_limits<double>::quiet_NaN());
    label.setUnitSystem(IMPERIAL);
    EXPECT_EQ(label.text(), "N/A");
}

TEST(RatePerKelvinSpinBox, ShowsPerFahrenheitKeepsPerKelvinAndAnnouncesNoChange)
{
    RatePerKelvinSpinBox box;
    box.setRange(0, 50);
    box.setValue(1.8);
    box.setSuffix(" %/K");
    int changes = 0;
    QObject::connect(&box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), [&changes] { ++changes; });
    box.setUnitSystem(IMPERIAL);
    box.setSuffix(" %/F");
    EXPECT_EQ(box.text(), "1.00 %/F");
    EXPECT_DOUBLE_EQ(box.value(), 1.8);
    EXPECT_EQ(changes, 0);

    // A typed rate per degree Fahrenheit is stored per kelvin.
    EXPECT_DOUBLE_EQ(box.valueFromText("2.00 %/F"), 3.6);
    box.setUnitSystem(METRIC);
    box.setSuffix(" %/K");
    EXPECT_EQ(box.text(), "1.80 %/K");
}

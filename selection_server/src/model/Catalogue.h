#pragma once
//! The selection server's product catalogue: immutable once loaded and shared
//! by every server object.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace selection_server {

//! Product kinds as the server reports them (server properties 0x60020004/05).
constexpr int KIND_COMPRESSOR = 0;
constexpr int KIND_CONDENSING_UNIT = 1;

//! A rating polynomial in ten coefficients, as compressor makers publish them:
//! X = c0 + c1 S + c2 D + c3 S² + c4 S D + c5 D² + c6 S³ + c7 D S² + c8 S D² + c9 D³,
//! S the evaporating temperature in °C, D the map's second variable.
struct Polynomial10 {
    std::array<double, 10> c{};
    double operator()(double s, double d) const noexcept;
};

//! Second variable of a rating map.
enum class MapAxis {
    CondensingTemperature, //!< D = condensing temperature, °C (subcritical)
    DischargePressure,     //!< D = discharge (gas-cooler) pressure, bar
    AmbientTemperature,    //!< D = ambient temperature, °C (condensing units with their own gas cooler)
};

//! One rating map of a product: values at the reference speed and reference
//! suction superheat, valid over the stated ranges.
struct RatingMap {
    MapAxis axis = MapAxis::CondensingTemperature;
    std::pair<double, double> te_range_C{};        //!< evaporating temperature range, °C
    std::pair<double, double> d_range{};           //!< second variable range, in the axis unit
    Polynomial10 capacity_kW;                      //!< refrigerating capacity, kW
    Polynomial10 power_kW;                         //!< compressor power input, kW
    Polynomial10 mass_flow_gs;                     //!< suction mass flow, g/s
    std::optional<Polynomial10> injection_flow_gs; //!< injected vapour flow at the server's own injection pressure, g/s
};

//! Application envelope: a polygon of at most 50 points (Te °C, ordinate).
struct Envelope {
    int type = 0; //!< 19: ordinate = discharge pressure, bar; 11 and 1: condensing temperature, °C
    std::vector<std::pair<double, double>> points; //!< (Te °C, ordinate)
    bool contains(double te_C, double ordinate) const noexcept;
};

struct TechDataEntry {
    std::string key;
    int number = 0;
    std::string text;
    std::string value;
};

//! Status codes a product reports when a point is refused.
struct RefusalStatuses {
    int speed_too_high = -23;
    int speed_too_low = -22;
    int superheat_too_low = -6;
    int superheat_too_high = -16;
    int outside_envelope = -15;
};

struct Product {
    int id = 0;
    int kind = KIND_COMPRESSOR;
    int family_id = 0;
    int power_supply_id = 0;
    int category_id = 10;
    std::string name;
    std::vector<int> product_types; //!< tags 1..8
    bool transcritical = false;
    bool variable_speed = false;
    bool variable_load = false;
    bool vapour_injection = false;
    bool tandem = false;
    double displacement_m3h = 0.0;                    //!< swept volume at 50 Hz, m³/h
    double nominal_speed_Hz = 50.0;                   //!< speed of a fixed-speed product (the mains frequency)
    std::pair<double, double> speed_range{};          //!< drive range in `speed_range_unit` (variable speed)
    int speed_range_unit = 1;                         //!< unit code of the speed-range object
    std::pair<double, double> usable_speed_Hz{};      //!< speeds at which the product rates, Hz
    std::pair<double, double> superheat_K{0.0, 40.0}; //!< accepted suction superheat, K
    double reference_superheat_K = 10.0;              //!< suction superheat of the rating maps, K
    double reference_speed_Hz = 50.0;                 //!< speed of the rating maps, Hz
    double fan_power_W = 0.0;                         //!< condensing units: fan power at full fan speed, W
    int fan_speed_rpm = 0;                            //!< condensing units: full fan speed, rpm
    RefusalStatuses statuses;
    std::vector<RatingMap> maps;
    std::vector<Envelope> envelopes;
    std::vector<TechDataEntry> tech_data;

    const RatingMap* map(MapAxis axis) const noexcept;
};

struct Category {
    int id = 0;
    std::string name;
    bool flag = false;
};

struct PowerSupply {
    int id = 0;
    std::string name;
    int frequency_Hz = 50;
    int phases = 3;
    double voltage_V = 400.0;
};

struct Family {
    int id = 0;
    int kind = KIND_COMPRESSOR;
    std::string name;
};

//! Conditions loaded by the standard-conditions method for (kind, rating point).
struct StandardPoint {
    int kind = 0;
    int rating_point = 0;
    double te_C = 0.0;
    bool discharge_by_temperature = false;
    double tc_C = 0.0;
    double discharge_bar = 0.0;
    double gas_cooler_outlet_C = 0.0;
    double superheat_K = 10.0;
    double subcooling_K = 0.0;
    double ambient_C = 32.0;
};

//! Saturation curve of the refrigerant: pressure against temperature.
class SaturationCurve {
public:
    SaturationCurve() = default;
    //! Points in rising temperature; at least two, pressures rising.
    explicit SaturationCurve(std::vector<std::pair<double, double>> t_C_p_bar);
    //! Saturation pressure at `t_C`, bar (interpolated in ln p); nullopt outside the table.
    std::optional<double> pressure_bar(double t_C) const;
    //! Saturation temperature at `p_bar`, °C; nullopt outside the table.
    std::optional<double> temperature_C(double p_bar) const;
    double critical_pressure_bar() const noexcept;

private:
    std::vector<std::pair<double, double>> points_;
};

struct Catalogue {
    int data_version = 0;
    int schema_version = 0;
    int library_version = 0;
    std::string language = "en";
    std::vector<Category> categories;
    std::vector<PowerSupply> power_supplies;
    std::vector<Family> families;
    std::vector<Product> products;
    std::vector<StandardPoint> standard_points;
    SaturationCurve saturation;

    const Product* product(int id) const noexcept;
    const PowerSupply* power_supply(int id) const noexcept;
    const StandardPoint* standard_point(int kind, int rating_point) const noexcept;
};

using CataloguePtr = std::shared_ptr<const Catalogue>;

} // namespace selection_server

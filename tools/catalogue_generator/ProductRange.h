#pragma once
//! The product range of the catalogue: families, models and their variants.

#include <string>
#include <utility>
#include <vector>

namespace catalogue_generator {

enum class MapKind { Subcritical, Transcritical, AmbientUnit };

//! One model line: a family (or a fixed-speed / variable-speed family pair)
//! and the models in it.
struct ModelLine {
    int kind = 0;                                       //!< 0 compressor, 1 condensing unit
    std::string family_fixed;                           //!< family of the fixed-speed variants ("" when none)
    std::string family_variable;                        //!< family of the variable-speed variants ("" when none)
    std::string name_prefix;                            //!< model name = prefix + size code
    std::vector<std::pair<std::string, double>> models; //!< (size code, displacement m³/h at 50 Hz)
    std::vector<int> types;                             //!< product-type tags 1..8
    MapKind map = MapKind::Transcritical;
    bool vapour_injection = false;
    std::string name_suffix;                         //!< appended after the size code (QVI variants)
    std::pair<double, double> te_range_C;            //!< evaporating temperatures of the envelope, °C
    std::vector<std::pair<double, double>> envelope; //!< (Te °C, ordinate) polygon
    std::pair<int, int> pressure_limits_bar;         //!< low / high side PS, bar gauge
    std::pair<int, int> speed_range;                 //!< variable speed: Hz for compressors, rpm for units
    double fan_power_W = 0.0; //!< units with a gas cooler: fan power per m³/h of displacement, W
    bool tandem = false;      //!< units: two compressors of half the displacement
};

//! The whole range.
std::vector<ModelLine> product_range();

} // namespace catalogue_generator

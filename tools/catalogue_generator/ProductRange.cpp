/*
 * Lists the model lines of the catalogue as plain data, built afresh on each call of
 * product_range. Several lines start as a copy of an earlier one and override only what differs,
 * so a change to mt, lt, flash or mtUnits also reaches the lines copied from it. The order of the
 * push_back calls is the order of the returned range.
 */
#include "ProductRange.h"

namespace catalogue_generator {

namespace {

// Envelopes. Transcritical products: (Te °C, discharge bar); subcritical
// ones: (Te °C, condensing °C).
const std::vector<std::pair<double, double>> kMtEnvelope = {{-20, 40}, {-5, 40}, {5, 50}, {5, 120}, {-20, 120}};
// The lower edge climbs from 45 bar at -10 °C to 55 bar at 10 °C, so at 0 °C it lies at 50 bar.
const std::vector<std::pair<double, double>> kItEnvelope = {{-10, 45}, {10, 55}, {10, 120}, {-10, 120}};
// The cut corner keeps condensing at least 5 K above evaporating: -20 over -25 °C, and -15 over
// -20 °C.
const std::vector<std::pair<double, double>> kLtEnvelope = {{-50, -20}, {-25, -20}, {-20, -15}, {-20, 5}, {-50, 5}};
const std::vector<std::pair<double, double>> kUnitEnvelope = {{-20, 40}, {0, 40}, {0, 120}, {-20, 120}};

} // namespace

std::vector<ModelLine> product_range()
{
    std::vector<ModelLine> lines;

    ModelLine mt;
    mt.family_fixed = "Tolvex CT Standard";
    mt.family_variable = "Tolvex CT Var. Speed";
    mt.name_prefix = "CTM-";
    mt.models = {{"030", 3.0},  {"045", 4.5},  {"066", 6.6},  {"090", 9.0},  {"126", 12.6},
                 {"180", 18.0}, {"250", 25.0}, {"330", 33.0}, {"420", 42.0}, {"500", 50.0}};
    mt.types = {1};
    mt.map = MapKind::Transcritical;
    // Matches the lowest and highest Te of the envelope polygon; change both together.
    mt.te_range_C = {-20, 5};
    mt.envelope = kMtEnvelope;
    mt.pressure_limits_bar = {90, 135};
    mt.speed_range = {25, 70};
    lines.push_back(mt);

    // Keeps mt's transcritical map, pressure limits and speed range of 25 to 70 Hz.
    ModelLine it = mt;
    it.family_fixed = "Tolvex CI Standard";
    it.family_variable = "Tolvex CI Var. Speed";
    it.name_prefix = "CTI-";
    it.models = {{"045", 4.5}, {"090", 9.0}, {"180", 18.0}, {"330", 33.0}};
    it.types = {3, 8};
    it.te_range_C = {-10, 10};
    it.envelope = kItEnvelope;
    lines.push_back(it);

    // Starts from the defaults, so family_variable stays empty and the line has no variable-speed
    // variants.
    ModelLine lt;
    lt.family_fixed = "Tolvex CL Standard";
    lt.name_prefix = "CTL-";
    lt.models = {{"045", 4.5}, {"060", 6.0}, {"080", 8.0}, {"100", 10.0}, {"120", 12.0}};
    lt.types = {2, 5, 7};
    lt.map = MapKind::Subcritical;
    lt.te_range_C = {-50, -20};
    lt.envelope = kLtEnvelope;
    lt.pressure_limits_bar = {30, 60};
    lines.push_back(lt);

    // Takes types, map, envelope and pressure limits from lt, and adds a variable-speed family,
    // which therefore needs its own speed range.
    ModelLine scroll = lt;
    scroll.family_fixed = "Scroll LT Standard";
    scroll.family_variable = "Scroll LT Var. Speed";
    scroll.name_prefix = "SLT-";
    scroll.models = {{"015", 1.5}, {"022", 2.2}, {"030", 3.0}};
    scroll.speed_range = {30, 90};
    lines.push_back(scroll);

    ModelLine flash = mt;
    flash.family_fixed = "QVI Tolvex Flash Tank";
    // Clears the name copied from mt; the empty string marks that there are no variable-speed
    // variants.
    flash.family_variable = "";
    flash.name_prefix = "QJ";
    // Prefix, size code and suffix join to names such as QJ16KD-TF.
    flash.name_suffix = "KD-TF";
    flash.models = {{"16", 16.0}, {"21", 21.0}, {"28", 28.0}, {"36", 36.0}};
    flash.types = {4};
    flash.vapour_injection = true;
    lines.push_back(flash);

    // Inherits the sizes and vapour injection of flash; only names and type tag differ.
    ModelLine eco = flash;
    eco.family_fixed = "QVI Tolvex Economiser";
    eco.name_suffix = "KD-TE";
    eco.types = {6};
    lines.push_back(eco);

    ModelLine mtUnits;
    mtUnits.kind = 1;
    mtUnits.family_variable = "Tolvex MT Condensing Units";
    mtUnits.name_prefix = "UMT-";
    mtUnits.models = {{"045", 4.5}, {"090", 9.0}};
    mtUnits.types = {1, 4, 6};
    mtUnits.map = MapKind::AmbientUnit;
    mtUnits.te_range_C = {-20, 0};
    mtUnits.envelope = kUnitEnvelope;
    mtUnits.pressure_limits_bar = {90, 135};
    mtUnits.speed_range = {1500, 4200};
    // Scales with displacement: the 4.5 m³/h unit gets 360 W, the 9 m³/h unit 720 W.
    mtUnits.fan_power_W = 80.0;
    // The two-stage condensing unit takes the receiver's flash gas into its
    // compressors' injection ports.
    mtUnits.vapour_injection = true;
    lines.push_back(mtUnits);

    ModelLine tandemUnits = mtUnits;
    tandemUnits.family_variable = "Tolvex MT Tandem Units";
    tandemUnits.name_suffix = " Tandem";
    tandemUnits.models = {{"180", 18.0}, {"250", 25.0}};
    // The listed displacement is the total, so the 18 m³/h unit has two compressors of 9 m³/h.
    tandemUnits.tandem = true;
    lines.push_back(tandemUnits);

    ModelLine ltUnits;
    ltUnits.kind = 1;
    ltUnits.family_fixed = "Tolvex LT Two-stage Units";
    ltUnits.name_prefix = "ULT-";
    // Sizes up to the LT loads of a small store (10 kW at -35 °C takes the 9 m³/h unit).
    ltUnits.models = {{"030", 3.0}, {"060", 6.0}, {"090", 9.0}, {"120", 12.0}};
    ltUnits.types = {2, 5, 7};
    ltUnits.map = MapKind::Subcritical;
    ltUnits.te_range_C = {-50, -20};
    ltUnits.envelope = kLtEnvelope;
    ltUnits.pressure_limits_bar = {30, 60};
    lines.push_back(ltUnits);

    return lines;
}

} // namespace catalogue_generator

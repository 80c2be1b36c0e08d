/*
 * Turns a range of compressor model lines into one JSON catalogue text. For each model it rates a
 * grid of operating points, fits polynomials to the results and stores those instead of the
 * samples. A model's fitted map is then written into one product per offered drive variant and
 * power supply. One Builder holds the document, whose allocator feeds the JSON values, along with
 * the saturation table and the family counter. Families and products are collected first and moved
 * into the document only once the last line has been added. The caller's report gathers the worst
 * fit errors, the efficiency extremes and the product count along the way.
 */
#include "CatalogueBuilder.h"

#include "CompressorModel.h"
#include "PolynomialFit.h"
#include "RatingModel.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace catalogue_generator {

namespace {

using rapidjson::Value;
using Allocator = rapidjson::Document::AllocatorType;

// Rated points use this superheat, and the same figure is written as the reference of the products
// and standard points, so the maps and their stated reference change together.
constexpr double kReferenceSuperheatK = 10.0;
//! Ambient range of the units' maps, °C: from the gas-cooler control's floor.
constexpr std::pair<double, double> kAmbientRange{selection_server::GAS_COOLER_FLOOR_AMBIENT_C, 43.0};
//! Voltage and power factor for the maximum current, as the server reckons it.
constexpr double kCurrentVoltage = 400.0;
constexpr double kPowerFactor = 0.85;

//! A number as the technical data carry it: '.' decimals, no trailing zeros.
std::string formatNumber(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string s = text;
    // Two decimals are always printed, so the loop stops at the decimal sign at the latest and
    // zeros of the whole part survive: 100.00 becomes "100." and then "100", while 12.50 becomes
    // "12.5".
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

// Copies the characters into the allocator, so a temporary string may be passed; the JSON value
// does not point back at it.
Value text(const std::string& s, Allocator& a)
{
    return Value(s.c_str(), static_cast<rapidjson::SizeType>(s.size()), a);
}

Value numbers(std::initializer_list<double> values, Allocator& a)
{
    Value v(rapidjson::kArrayType);
    for (double x : values)
        v.PushBack(x, a);
    return v;
}

// The coefficients go out as a bare array in the order p.c holds them, so a reader has to apply
// the terms in that same order.
Value polynomial(const selection_server::Polynomial10& p, Allocator& a)
{
    Value v(rapidjson::kArrayType);
    for (double c : p.c)
        v.PushBack(c, a);
    return v;
}

// Can be moved but not copied, because a rapidjson Value has no plain copy; a further copy of json
// needs an allocator, as product() shows.
struct FittedMap {
    Value json;
    double max_power_kW = 0.0; //!< largest fitted power over the samples, at 50 Hz
};

class Builder {
public:
    // Tabulates the saturation line once, in steps of 1 K. The same points become the catalogue's
    // saturation table and the curve behind the gas-cooler control, so the ambient maps agree with
    // the table a client reads.
    Builder(const R744States& fluid, FitReport& report) : fluid_(fluid), report_(report)
    {
        std::vector<std::pair<double, double>> points;
        for (int t = -56; t <= 30; ++t)
            points.emplace_back(t, fluid_.saturation_pressure_bar(t));
        // R744's critical temperature is about 30.98 °C, so this last point lies just above it and
        // relies on the fluid model still giving a pressure there.
        points.emplace_back(31.0, fluid_.saturation_pressure_bar(31.0));
        saturation_ = points;
        curve_ = selection_server::SaturationCurve(points);
    }

    // Call it once per Builder: neither the family counter nor the report is reset, so a second
    // run would continue the family numbers and add to the product count.
    std::string build()
    {
        doc_.SetObject();
        Allocator& a = doc_.GetAllocator();
        Value versions(rapidjson::kObjectType);
        versions.AddMember("data", 20261214, a).AddMember("schema", 1, a).AddMember("library", 1, a);
        doc_.AddMember("versions", versions, a);
        doc_.AddMember("language", "en", a);

        Value categories(rapidjson::kArrayType);
        Value usable(rapidjson::kObjectType);
        usable.AddMember("id", 10, a).AddMember("name", "CO2 booster products", a).AddMember("flag", true, a);
        categories.PushBack(usable, a);
        doc_.AddMember("categories", categories, a);

        Value supplies(rapidjson::kArrayType);
        // The ids 1 and 2 are repeated in addLine() and product(), where 2 stands for 60 Hz and
        // 460 V; a change here has to be made there too.
        supplies.PushBack(supply(1, "400V/3/50Hz", 50, 400.0), a);
        supplies.PushBack(supply(2, "460V/3/60Hz", 60, 460.0), a);
        doc_.AddMember("power_supplies", supplies, a);

        Value sat(rapidjson::kArrayType);
        for (const auto& [t, p] : saturation_)
            sat.PushBack(numbers({t, p}, a), a);
        doc_.AddMember("saturation", sat, a);
        doc_.AddMember("standard_points", standardPoints(), a);

        // Both must be arrays before the first addLine(), since PushBack works on an array only.
        families_.SetArray();
        products_.SetArray();
        int lineNumber = 0;
        for (const ModelLine& line : product_range()) {
            ++lineNumber;
            addLine(line, lineNumber);
        }
        // AddMember moves the value and leaves the member null, so this has to follow the loop;
        // families or products added later would not reach the document.
        doc_.AddMember("families", families_, a);
        doc_.AddMember("products", products_, a);

        rapidjson::StringBuffer buffer;
        rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
        writer.SetIndent(' ', 1);
        // Keeps arrays of plain numbers, such as coefficients and envelope points, on one line
        // instead of one number per line.
        writer.SetFormatOptions(rapidjson::kFormatSingleLineArray);
        doc_.Accept(writer);
        return std::string(buffer.GetString()) + "\n";
    }

private:
    Value supply(int id, const char* name, int hz, double volts)
    {
        Allocator& a = doc_.GetAllocator();
        Value v(rapidjson::kObjectType);
        v.AddMember("id", id, a).AddMember("name", Value(name, a), a).AddMember("frequency_Hz", hz, a);
        v.AddMember("phases", 3, a).AddMember("voltage_V", volts, a);
        return v;
    }

    Value standardPoints()
    {
        Allocator& a = doc_.GetAllocator();
        Value list(rapidjson::kArrayType);
        // Only the first row takes its pressure from its tc, by way of the saturation line. In the
        // other two, 25 °C and 90 bar are set independently of each other.
        struct Point {
            int rating;
            double te;
            bool byTemperature;
            double tc;
            double pBar;
            double t3;
        };
        // LT: Te -35 °C, Tc -10 °C; MT: Te -10 °C, 90 bar, 35 °C out; IT: Te -2 °C, 90 bar.
        const Point points[] = {{1, -35.0, true, -10.0, fluid_.saturation_pressure_bar(-10.0), -10.0},
                                {2, -10.0, false, 25.0, 90.0, 35.0},
                                {3, -2.0, false, 25.0, 90.0, 35.0}};
        // Both kinds get the same three points, which makes six entries.
        for (int kind : {0, 1}) {
            for (const Point& p : points) {
                Value v(rapidjson::kObjectType);
                v.AddMember("kind", kind, a).AddMember("rating_point", p.rating, a).AddMember("te_C", p.te, a);
                v.AddMember("discharge_by_temperature", p.byTemperature, a).AddMember("tc_C", p.tc, a);
                v.AddMember("discharge_bar", std::round(p.pBar * 100.0) / 100.0, a);
                v.AddMember("gas_cooler_outlet_C", p.t3, a).AddMember("superheat_K", kReferenceSuperheatK, a);
                v.AddMember("subcooling_K", 0.0, a).AddMember("ambient_C", 32.0, a);
                list.PushBack(v, a);
            }
        }
        return list;
    }

    // Numbers start at 1, which leaves 0 free for addLine() to mark a variant that is not offered.
    int addFamily(const std::string& name, int kind)
    {
        Allocator& a = doc_.GetAllocator();
        const int id = ++familyCount_;
        Value v(rapidjson::kObjectType);
        v.AddMember("id", id, a).AddMember("kind", kind, a).AddMember("name", text(name, a), a);
        families_.PushBack(v, a);
        return id;
    }

    //! The model's operating point at (te, ordinate) of the line's map.
    ModelPoint point(const ModelLine& line, double te, double d, double& mapVariable) const
    {
        // The fit runs over the map's own ordinate, not over the discharge pressure derived from
        // it below. For an ambient unit the polynomials therefore take the ambient temperature
        // directly.
        mapVariable = d;
        switch (line.map) {
        // The ordinate is a saturation temperature in °C here, a pressure in bar in the
        // transcritical case and an ambient temperature in °C for the units. The last field is the
        // liquid enthalpy belonging to that discharge state.
        case MapKind::Subcritical: {
            const double pBar = fluid_.saturation_pressure_bar(d);
            return {te, kReferenceSuperheatK, pBar, fluid_.bubble_enthalpy(pBar)};
        }
        case MapKind::Transcritical: return {te, kReferenceSuperheatK, d, reference_liquid_enthalpy(fluid_, d)};
        case MapKind::AmbientUnit: {
            const selection_server::GasCoolerControl control = selection_server::gas_cooler_control(curve_, d);
            return {te, kReferenceSuperheatK, control.discharge_bar,
                    fluid_.liquid_enthalpy(control.outlet_C, control.discharge_bar)};
        }
        }
        return {};
    }

    // Samples the model on a grid, fits flow, power and capacity, and checks the fits against the
    // model's own volumes and isentropic powers before writing the map.
    FittedMap fitMap(const ModelLine& line, double displacement)
    {
        selection_server::Envelope envelope;
        envelope.points = line.envelope;
        double dMin = 1e9;
        double dMax = -1e9;
        for (const auto& p : line.envelope) {
            dMin = std::min(dMin, p.second);
            dMax = std::max(dMax, p.second);
        }
        // Ambient units are sampled over the full ambient range: the envelope's ordinates are
        // dropped here and its contains() test is skipped below.
        if (line.map == MapKind::AmbientUnit) {
            dMin = kAmbientRange.first;
            dMax = kAmbientRange.second;
        }
        std::vector<Sample> flow, power, capacity, injection;
        std::vector<std::pair<double, double>> volumes; // (suction volume, isentropic power) per sample
        const int nTe = 11;
        const int nD = 13;
        for (int i = 0; i < nTe; ++i) {
            // The span is multiplied by i before the division, which keeps the arithmetic in
            // floating point; i / (nTe - 1) by itself would be 0 up to the last step. A range of
            // -50 to -20 °C gives steps of 3 K.
            const double te = line.te_range_C.first + (line.te_range_C.second - line.te_range_C.first) * i / (nTe - 1);
            for (int j = 0; j < nD; ++j) {
                const double d = dMin + (dMax - dMin) * j / (nD - 1);
                // Points outside the envelope take no part in the fit, yet d_range still states
                // the whole span. Inside that rectangle but outside the envelope the polynomials
                // extrapolate.
                if (line.map != MapKind::AmbientUnit && !envelope.contains(te, d))
                    continue;
                double y = 0.0;
                const ModelPoint mp = point(line, te, d, y);
                const ModelResult r = rate_compressor(fluid_, displacement, mp, line.vapour_injection);
                flow.push_back({te, y, r.mass_flow_gs});
                power.push_back({te, y, r.power_kW});
                capacity.push_back({te, y, r.capacity_kW});
                injection.push_back({te, y, r.injection_flow_gs});
                // Pushed in the same pass as the samples, so index k means the same operating
                // point in all these vectors when the efficiencies are worked out.
                volumes.emplace_back(r.suction_volume_m3kg, r.isentropic_power_kW);
            }
        }
        const FitResult fFlow = fit_polynomial(flow);
        const FitResult fPower = fit_polynomial(power);
        const FitResult fCapacity = fit_polynomial(capacity);
        // The report keeps the worst error over all lines and models, not that of the last map.
        // The injection fit does not enter it.
        report_.max_error_mass_flow = std::max(report_.max_error_mass_flow, fFlow.max_relative_error);
        report_.max_error_power = std::max(report_.max_error_power, fPower.max_relative_error);
        report_.max_error_capacity = std::max(report_.max_error_capacity, fCapacity.max_relative_error);

        FittedMap fitted;
        for (std::size_t k = 0; k < flow.size(); ++k) {
            // What a client derives from the stored figures must stay physical.
            const double m = fFlow.polynomial(flow[k].s, flow[k].d) / 1000.0;
            const double w = fPower.polynomial(power[k].s, power[k].d);
            // Drawn volume flow over swept volume flow, with the displacement turned from m³/h to
            // m³/s. A fitted 100 g/s at 0.02 m³/kg is 0.002 m³/s; against 10 m³/h, or 0.00278
            // m³/s, that gives 0.72.
            const double etaVol = m * volumes[k].first / (displacement / 3600.0);
            const double etaIs = volumes[k].second / w;
            report_.min_eta_vol = std::min(report_.min_eta_vol, etaVol);
            report_.max_eta_vol = std::max(report_.max_eta_vol, etaVol);
            report_.min_eta_is = std::min(report_.min_eta_is, etaIs);
            report_.max_eta_is = std::max(report_.max_eta_is, etaIs);
            fitted.max_power_kW = std::max(fitted.max_power_kW, w);
        }

        Allocator& a = doc_.GetAllocator();
        Value v(rapidjson::kObjectType);
        const char* axis = line.map == MapKind::Subcritical ? "Tc" : line.map == MapKind::Transcritical ? "p" : "Tamb";
        v.AddMember("axis", Value(axis, a), a);
        v.AddMember("te_range_C", numbers({line.te_range_C.first, line.te_range_C.second}, a), a);
        v.AddMember("d_range", numbers({dMin, dMax}, a), a);
        v.AddMember("capacity_kW", polynomial(fCapacity.polynomial, a), a);
        v.AddMember("power_kW", polynomial(fPower.polynomial, a), a);
        v.AddMember("mass_flow_gs", polynomial(fFlow.polynomial, a), a);
        // Injection samples are collected for all lines, but fitted and written only here, so a
        // map without the key belongs to a line without vapour injection.
        if (line.vapour_injection) {
            v.AddMember("injection_flow_gs", polynomial(fit_polynomial(injection).polynomial, a), a);
        }
        fitted.json = std::move(v);
        return fitted;
    }

    // The value is stored as text even when it is a number. The digits in the key repeat the
    // number argument, so the two change together.
    Value techEntry(const char* key, int number, const char* label, const std::string& value)
    {
        Allocator& a = doc_.GetAllocator();
        Value v(rapidjson::kObjectType);
        v.AddMember("key", Value(key, a), a).AddMember("number", number, a).AddMember("text", Value(label, a), a);
        v.AddMember("value", text(value, a), a);
        return v;
    }

    void addLine(const ModelLine& line, int lineNumber)
    {
        const int fixedFamily = line.family_fixed.empty() ? 0 : addFamily(line.family_fixed, line.kind);
        const int variableFamily = line.family_variable.empty() ? 0 : addFamily(line.family_variable, line.kind);
        int running = 0;
        // The map depends on the line and the displacement only, so one fit serves up to four
        // products: two drive variants on two supplies.
        for (const auto& [code, displacement] : line.models) {
            FittedMap fitted = fitMap(line, displacement);
            for (bool variable : {false, true}) {
                const int family = variable ? variableFamily : fixedFamily;
                if (family == 0)
                    continue;
                for (int supplyId : {1, 2}) {
                    // The third line's fifth product gets 3005. The counter moves only for
                    // products really written, so a skipped variant leaves no gap. Ids stay unique
                    // while a line has fewer than 1000 products, and a line inserted earlier in
                    // the range shifts the ids after it.
                    const int id = lineNumber * 1000 + ++running;
                    // The supply is not part of the name, so the entries for the two supplies
                    // share it and differ by id and power_supply.
                    std::string name = line.name_prefix + code + line.name_suffix;
                    // Only compressors offered both ways carry the inverter mark.
                    if (variable && line.kind == 0 && fixedFamily != 0)
                        name += " [INV]";
                    products_.PushBack(product(line, id, family, supplyId, name, displacement, variable, fitted),
                                       doc_.GetAllocator());
                    ++report_.products;
                }
            }
        }
    }

    Value product(const ModelLine& line, int id, int family, int supplyId, const std::string& name, double displacement,
                  bool variable, const FittedMap& fitted)
    {
        Allocator& a = doc_.GetAllocator();
        Value v(rapidjson::kObjectType);
        v.AddMember("id", id, a).AddMember("kind", line.kind, a).AddMember("family", family, a);
        v.AddMember("power_supply", supplyId, a).AddMember("name", text(name, a), a);
        Value types(rapidjson::kArrayType);
        for (int t : line.types)
            types.PushBack(t, a);
        v.AddMember("types", types, a);
        v.AddMember("transcritical", line.map != MapKind::Subcritical, a);
        v.AddMember("variable_speed", variable, a);
        v.AddMember("vapour_injection", line.vapour_injection, a);
        v.AddMember("tandem", line.tandem, a);
        v.AddMember("displacement_m3h", displacement, a);
        // Without variable speed the supply frequency sets the top speed. A variable drive
        // replaces it with the upper end of its range, where rpm are divided by 60: 3600 rpm count
        // as 60 Hz.
        double maxSpeedHz = supplyId == 2 ? 60.0 : 50.0;
        if (variable) {
            v.AddMember("speed_range", numbers({double(line.speed_range.first), double(line.speed_range.second)}, a),
                        a);
            v.AddMember("speed_range_unit", Value(line.kind == 0 ? "Hz" : "rpm", a), a);
            maxSpeedHz = line.kind == 0 ? line.speed_range.second : line.speed_range.second / 60.0;
        }
        // The reference stays 50 Hz for the 60 Hz supply as well, because both supplies carry the
        // same fitted map.
        v.AddMember("reference_speed_Hz", 50.0, a).AddMember("reference_superheat_K", kReferenceSuperheatK, a);
        v.AddMember("superheat_K", numbers({0.0, 40.0}, a), a);
        // The line's figure is per m³/h of displacement: 20 at 10 m³/h gives 200 W, rounded to
        // whole watts. At zero both fan keys are left out.
        if (line.fan_power_W > 0.0) {
            v.AddMember("fan_power_W", std::round(line.fan_power_W * displacement), a)
                .AddMember("fan_speed_rpm", 900, a);
        }
        Value maps(rapidjson::kArrayType);
        // A deep copy, because PushBack empties what it is given and the other products of this
        // model still need the map.
        maps.PushBack(Value(fitted.json, a), a);
        v.AddMember("maps", maps, a);

        Value envelope(rapidjson::kObjectType);
        envelope.AddMember("type", line.map == MapKind::Subcritical ? 11 : 19, a);
        Value points(rapidjson::kArrayType);
        for (const auto& [te, y] : line.envelope)
            points.PushBack(numbers({te, y}, a), a);
        envelope.AddMember("points", points, a);
        Value envelopes(rapidjson::kArrayType);
        envelopes.PushBack(envelope, a);
        v.AddMember("envelopes", envelopes, a);

        const double voltage = supplyId == 2 ? 460.0 : kCurrentVoltage;
        // Scales the largest fitted power in proportion to speed, adds 15 % and converts it to a
        // three-phase line current. With 10 kW at 60 Hz and 460 V, 13800 W over √3 · 460 · 0.85
        // gives about 20.38 A.
        const double maxCurrent =
            1.15 * fitted.max_power_kW * maxSpeedHz / 50.0 * 1000.0 / (std::sqrt(3.0) * voltage * kPowerFactor);
        Value tech(rapidjson::kArrayType);
        tech.PushBack(
            techEntry("TechData2379", 2379, "Low Side PS gauge, bar", formatNumber(line.pressure_limits_bar.first)), a);
        tech.PushBack(
            techEntry("TechData2378", 2378, "High Side PS gauge, bar", formatNumber(line.pressure_limits_bar.second)),
            a);
        // Kind 0 and the rest use different keys for the drive range and the current, and only
        // kind 0 repeats the displacement as text.
        if (line.kind == 0) {
            tech.PushBack(techEntry("TechData2508", 2508, "Displacement @ 50 Hz, m³/h", formatNumber(displacement)), a);
            if (variable) {
                tech.PushBack(
                    techEntry("TechData7095", 7095, "Drive Frequency Range, Hz",
                              formatNumber(line.speed_range.first) + " - " + formatNumber(line.speed_range.second)),
                    a);
            }
            tech.PushBack(techEntry("TechData2396", 2396, "Max. operating current, A", formatNumber(maxCurrent)), a);
        } else {
            if (variable) {
                tech.PushBack(
                    techEntry("TechData16035", 16035, "Drive Speed Range, RPM",
                              formatNumber(line.speed_range.first) + " - " + formatNumber(line.speed_range.second)),
                    a);
            }
            tech.PushBack(techEntry("TechData16040", 16040, "Max. operating current, A", formatNumber(maxCurrent)), a);
        }
        v.AddMember("tech_data", tech, a);
        return v;
    }

    // Both references are borrowed, so the fluid model and the report must outlive the Builder.
    const R744States& fluid_;
    FitReport& report_;
    std::vector<std::pair<double, double>> saturation_;
    selection_server::SaturationCurve curve_;
    rapidjson::Document doc_;
    // These take their memory from doc_'s allocator. Declared after doc_, they are destroyed
    // before it.
    Value families_;
    Value products_;
    int familyCount_ = 0;
};

} // namespace

// The report is merged into, not cleared, so its starting minima and maxima count in the result.
std::string build_catalogue(const R744States& fluid, FitReport& report)
{
    Builder builder(fluid, report);
    return builder.build();
}

} // namespace catalogue_generator

//! glacimo-catalogue-generator <output.json>
//!
//! Writes the selection server's product catalogue, prints the sanity figures
//! of the compressor model and the quality of the fits, and checks that every
//! product of the written catalogue rates at its standard point. Exit code 1
//! when a check fails.

#include "CatalogueBuilder.h"
#include "CompressorModel.h"
#include "R744States.h"

#include "CatalogueLoader.h"
#include "RatingModel.h"
#include "StandardConditions.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>

namespace {

using namespace catalogue_generator;

// One operating point and the inclusive COP band the model has to meet there.
struct Sanity {
    const char* what;
    double displacement_m3h;
    ModelPoint point;
    double cop_low;
    double cop_high;
};

bool checkSanity(const R744States& fluid)
{
    const double p90 = 90.0;
    // Discharge pressure of the LT case, condensing at -10 °C. The same pressure gives the bubble
    // enthalpy below, so the liquid is exactly saturated.
    const double pLt = fluid.saturation_pressure_bar(-10.0);
    const Sanity cases[] = {
        {"MT Te -10 C, 90 bar, gas-cooler outlet 35 C, superheat 10 K",
         33.0,
         {-10.0, 10.0, p90, fluid.liquid_enthalpy(35.0, p90)},
         1.5,
         2.0},
        {"LT Te -35 C, Tc -10 C, superheat 10 K", 6.0, {-35.0, 10.0, pLt, fluid.bubble_enthalpy(pLt)}, 3.5, 5.5},
    };
    bool ok = true;
    for (const Sanity& c : cases) {
        // Without injection the power is the isentropic power over eta_is, so the COP printed
        // equals the isentropic COP times eta_is.
        const ModelResult r = rate_compressor(fluid, c.displacement_m3h, c.point, false);
        const double cop = r.capacity_kW / r.power_kW;
        const double copIsentropic = r.capacity_kW / r.isentropic_power_kW;
        // Repeats the ratio formed inside rate_compressor, for printing only. Saturation at -10 °C
        // is about 26.5 bar, so 90 bar gives about 3.4 and eta_vol of about 0.78.
        const double pi = c.point.discharge_bar / fluid.saturation_pressure_bar(c.point.te_C);
        const bool pass = cop >= c.cop_low && cop <= c.cop_high;
        std::printf("%s\n  pressure ratio %.3f, eta_vol %.3f, eta_is %.3f\n  COP %.3f (isentropic %.3f), "
                    "expected %.1f..%.1f: %s\n",
                    c.what, pi, volumetric_efficiency(pi), isentropic_efficiency(pi), cop, copIsentropic, c.cop_low,
                    c.cop_high, pass ? "ok" : "FAILED");
        // Collects the result without leaving the loop, so a failed case does not hide the figures
        // of the next one.
        ok = ok && pass;
    }
    return ok;
}

// Picks the standard point by map first and type tag second. Subcritical products get the LT point
// whatever their tags; of the others, tags 3 and 8 lead to IT and the rest to MT.
int ratingPoint(const selection_server::Product& p)
{
    const auto has = [&](int t) {
        return std::find(p.product_types.begin(), p.product_types.end(), t) != p.product_types.end();
    };
    if (!p.transcritical)
        return selection_server::RATING_POINT_LT;
    if (has(3) || has(8))
        return selection_server::RATING_POINT_IT;
    return selection_server::RATING_POINT_MT;
}

// Reads the catalogue back from disk with the server's loader, so the written file itself is
// tested and not the text in memory. The file must be closed before this call.
bool checkCatalogue(const std::string& path)
{
    const selection_server::Catalogue catalogue = selection_server::load_catalogue(path);
    bool ok = true;
    for (const selection_server::Product& p : catalogue.products) {
        auto conditions = selection_server::standard_conditions(catalogue, p.kind, ratingPoint(p));
        if (!conditions) {
            std::printf("product %d: no standard point\n", p.id);
            ok = false;
            // Without conditions there is nothing to rate, but the remaining products are still
            // checked.
            continue;
        }
        const selection_server::Rating r = selection_server::rate(catalogue, p, *conditions);
        // Written as a negated conjunction so that NaN fails too: each comparison with NaN is
        // false.
        if (!(r.valid() && r.capacity_kW > 0.0 && r.power_kW > 0.0 && r.mass_flow_gs > 0.0)) {
            std::printf("product %d (%s): status %d at its standard point\n", p.id, p.name.c_str(), r.status);
            ok = false;
        }
    }
    std::printf("%zu products, each rated at its standard point: %s\n", catalogue.products.size(),
                ok ? "ok" : "FAILED");
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output catalogue.json>\n", argv[0]);
        return 2;
    }
    try {
        const R744States fluid;
        // A failed sanity check does not stop the run; the catalogue is still written, and the
        // failure shows in the exit code.
        bool ok = checkSanity(fluid);
        FitReport report;
        const std::string json = build_catalogue(fluid, report);
        // Binary mode keeps line ends the same on every platform.
        std::ofstream out(argv[1], std::ios::binary);
        out << json;
        // Closing flushes the buffer, so a write error that only appears then, such as a full
        // disk, is caught by the test below.
        out.close();
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", argv[1]);
            return 1;
        }
        std::printf("largest relative fit error: mass flow %.2e, power %.2e, capacity %.2e\n",
                    report.max_error_mass_flow, report.max_error_power, report.max_error_capacity);
        std::printf("from the fitted maps: eta_vol %.3f..%.3f, eta_is %.3f..%.3f\n", report.min_eta_vol,
                    report.max_eta_vol, report.min_eta_is, report.max_eta_is);
        const bool physical =
            report.min_eta_vol > 0.0 && report.max_eta_vol < 1.0 && report.min_eta_is > 0.0 && report.max_eta_is < 1.0;
        if (!physical)
            std::printf("efficiencies outside 0..1: FAILED\n");
        // Short-circuits: the written catalogue is rated only when the sanity cases and the
        // efficiency range have passed.
        ok = ok && physical && checkCatalogue(argv[1]);
        return ok ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "catalogue generation failed: %s\n", e.what());
        return 1;
    }
}

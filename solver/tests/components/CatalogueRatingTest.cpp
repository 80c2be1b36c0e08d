//! Every product of the selection server's catalogue, loaded through the
//! client into the compressor catalogue and rated through a pack's
//! compressor model: the efficiencies that the cycles work with must be
//! physical.

#include "components/compressor/CompressorModel.h"
#include "components/compressor/ManufacturerList.h"
#include "components/selection/DunmereQuarryLibContainer.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <comshim/Com.h>
#include <comshim/Testing.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

namespace glacimo {
namespace {

//! Operating points inside every envelope of a kind of product.
struct TRatingPoint {
    const char* kind;
    double Te_C;
    //! Condensing temperature (C), gas-cooler pressure (bar) or, for a
    //! condensing unit, the ambient temperature (C).
    double Tc;
};
constexpr TRatingPoint Transcritical{"transcritical compressor", -5.0, 90.0};
// The server's standard points: LT Te -35 C, Tc -10 C; MT Te -10 C, 90 bar;
// IT Te -2 C, 90 bar; units at 32 C ambient (about 90 bar) or at the LT point.
constexpr TRatingPoint StandardMT{"MT standard point", -10.0, 90.0};
constexpr TRatingPoint StandardIT{"IT standard point", -2.0, 90.0};
constexpr TRatingPoint Subcritical{"subcritical compressor, LT standard point", -35.0, -10.0};
constexpr TRatingPoint TranscriticalUnit{"transcritical unit, MT standard point", -10.0, 32.0};
constexpr TRatingPoint SubcriticalUnit{"subcritical unit, LT standard point", -35.0, -10.0};

//! The standard points of a product's kind (every transcritical compressor's
//! envelope holds the MT and the IT point) and one point between them.
std::vector<TRatingPoint> PointsFor(const TkemCompressorPolynomial& poly)
{
    if (poly.IsCondensingUnit())
        return {poly.Transcritical() ? TranscriticalUnit : SubcriticalUnit};
    if (poly.Transcritical())
        return {StandardMT, StandardIT, Transcritical};
    return {Subcritical};
}

//! Lowest and highest value seen.
struct TRange {
    double lo = 1e300, hi = -1e300;
    void Add(double x)
    {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
};

class RealCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        comshim::co_initialize_ex(comshim::COINIT_MULTITHREADED);
        // The catalogue beside the server library, not a fixture.
        comshim::test_hooks::use_server_catalogue("");
        container = new DunmereQuarryLibContainer();
        catalogue = new TkemManufacturerList();
        loadResult = catalogue->LoadFromQuarryDatabase(container);
    }
    static void TearDownTestSuite()
    {
        delete catalogue;
        delete container;
        comshim::co_uninitialize();
    }
    void SetUp() override { ASSERT_EQ(loadResult, 0) << "the catalogue did not load"; }

    static const TkemCompressorPolynomialList& Models() { return *catalogue->GetCompressors(0); }

    // Shared by the tests of the suite: the load is the expensive part.
    static DunmereQuarryLibContainer* container;
    static TkemManufacturerList* catalogue;
    static int loadResult;
};

DunmereQuarryLibContainer* RealCatalogue::container = nullptr;
TkemManufacturerList* RealCatalogue::catalogue = nullptr;
int RealCatalogue::loadResult = -1;

TEST_F(RealCatalogue, LoadsEveryProductUnderOneManufacturer)
{
    EXPECT_EQ(catalogue->Count(), 1);
    EXPECT_EQ(catalogue->Strings(0), "QuarryLib");
    EXPECT_EQ(Models().Count(), static_cast<int>(container->Compressors().size()));
    EXPECT_EQ(catalogue->RefrigList(), std::vector<std::string>{"R744"});
    int units = 0, transcritical = 0, injection = 0, speed = 0;
    for (int i = 0; i < Models().Count(); ++i) {
        const TkemCompressorPolynomial& p = *Models().GetItem(i);
        units += p.IsCondensingUnit();
        transcritical += p.Transcritical();
        injection += p.VapourInjection();
        speed += p.IgnoreFrequency();
    }
    // The catalogue holds every kind the ratings distinguish.
    EXPECT_GT(units, 0);
    EXPECT_GT(transcritical, 0);
    EXPECT_GT(Models().Count() - transcritical, 0);
    EXPECT_GT(injection, 0);
    EXPECT_GT(speed, 0);
}

TEST_F(RealCatalogue, EveryProductRatesWithPhysicalEfficiencies)
{
    TRange etaIs, etaVol;
    for (int i = 0; i < Models().Count(); ++i) {
        const TkemCompressorPolynomial& poly = *Models().GetItem(i);
        for (const TRatingPoint& point : PointsFor(poly)) {
            SCOPED_TRACE(testing::Message() << poly.IDName() << " (id " << poly.CompId() << ", " << point.kind
                                            << ", Te " << point.Te_C << ", Tc " << point.Tc << ")");
            TkemCompressorModel model;
            model.SetCompressorPoly(poly);
            // A variable-speed product rates at its top speed, any other at full capacity.
            const double cap = poly.IgnoreFrequency() ? poly.MaxCapFrequency() : 100.0;
            double DTsh = 10.0;
            model.CompEfficiency(point.Te_C, point.Tc, DTsh, 0.0, cap, 100.0, poly.Voltage());

            const TCompressorPerformance& perf = model.Perf();
            ASSERT_GE(model.CompressorPoly().LatestStatusCode(), 0);
            EXPECT_FALSE(model.CompressorPoly().OutsideEnvelope());
            // The cooling capacity of the same rating, which the record lacks.
            TCompressorRatingOutputs rating;
            double DTshRating = 10.0;
            model.CompressorPoly().CompEfficiency(point.Te_C, point.Tc, DTshRating, 0.0, cap, 100.0, poly.Voltage(),
                                                  TCapacityControl{}, rating);
            EXPECT_GT(rating.Qe, 0.0);
            EXPECT_DOUBLE_EQ(rating.W, perf.WComp);
            EXPECT_GT(perf.WComp, 0.0);
            EXPECT_GT(perf.mDotSuc, 0.0);
            EXPECT_GT(perf.VDisp, 0.0);
            EXPECT_GT(perf.EtaIs, 0.0);
            EXPECT_LT(perf.EtaIs, 1.0);
            if (poly.IsCondensingUnit()) {
                // A unit reports no displacement: it is the suction volume flow,
                // which also becomes the catalogue displacement.
                EXPECT_DOUBLE_EQ(perf.EtaVol, 1.0);
                EXPECT_DOUBLE_EQ(model.CompressorPoly().V_disp_cat(), perf.VDisp);
            } else {
                EXPECT_GT(perf.EtaVol, 0.0);
                EXPECT_LT(perf.EtaVol, 1.0);
                EXPECT_DOUBLE_EQ(perf.fQ, 5.0);
                etaVol.Add(perf.EtaVol);
            }
            if (poly.IgnoreFrequency()) {
                // Rated at its top speed: the displacement there is the catalogue's.
                EXPECT_DOUBLE_EQ(model.CompressorPoly().V_disp_cat(), perf.VDisp);
            }
            EXPECT_TRUE(std::isfinite(perf.I));
            EXPECT_TRUE(perf.CosPhi == -300.0 || (perf.CosPhi > 0.0 && perf.CosPhi <= 1.0)) << perf.CosPhi;
            EXPECT_DOUBLE_EQ(model.PerfTest().EtaIs, perf.EtaIs);
            etaIs.Add(perf.EtaIs);
        }
    }
    std::cout << "catalogue ratings: isentropic efficiency " << etaIs.lo << " .. " << etaIs.hi
              << ", volumetric efficiency (compressors) " << etaVol.lo << " .. " << etaVol.hi << "\n";
}

TEST_F(RealCatalogue, TranscriticalCompressorsRateByPressures)
{
    // The rating of the vapour-injection cycles, at the pressures of the
    // transcritical point above; injection at the geometric-mean pressure with
    // 5 K superheat.
    TRefrigerantWrapper r744("R744", false, "", "");
    const double PsucPa = r744.PDewT(Transcritical.Te_C + 273.15);
    const double PdiscPa = Transcritical.Tc * 1e5;
    int rated = 0;
    for (int i = 0; i < Models().Count(); ++i) {
        const TkemCompressorPolynomial& poly = *Models().GetItem(i);
        if (!poly.Transcritical() || poly.IsCondensingUnit())
            continue;
        SCOPED_TRACE(testing::Message() << poly.IDName() << " (id " << poly.CompId() << ")");
        TkemCompressorModel model;
        model.SetCompressorPoly(poly);
        double PinjPa = poly.VapourInjection() ? std::sqrt(PsucPa * PdiscPa) : 0.0;
        const double TinjK = poly.VapourInjection() ? r744.TDewP(PinjPa, -1) + 5.0 : 0.0;
        double DTshSuc = 10.0;
        const double cap = poly.IgnoreFrequency() ? poly.MaxCapFrequency() : 100.0;
        model.CompEfficiency(PsucPa, PdiscPa, PinjPa, TinjK, cap, 100.0, poly.Voltage(), DTshSuc);
        const TCompressorPerformance& perf = model.Perf();
        ASSERT_GE(model.CompressorPoly().LatestStatusCode(), 0);
        EXPECT_GT(perf.WComp, 0.0);
        EXPECT_GT(perf.EtaIs, 0.0);
        EXPECT_LT(perf.EtaIs, 1.0);
        EXPECT_GT(perf.EtaVol, 0.0);
        EXPECT_LT(perf.EtaVol, 1.0);
        if (poly.VapourInjection()) {
            EXPECT_GT(perf.mDotInj, 0.0);
            EXPECT_GT(perf.EtaVolInj, 0.0);
        }
        // This rating leaves the catalogue record alone.
        EXPECT_DOUBLE_EQ(model.PerfTest().WComp, 0.0);
        ++rated;
    }
    EXPECT_GT(rated, 0);
}

} // namespace
} // namespace glacimo

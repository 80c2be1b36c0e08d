//! Sharing a suction volume flow out over a list of catalogue compressors:
//! which compressors run, at what capacity, and what volume is left over.

#include "CycleTestSupport.h"

#include "calculation/cycles/CompressorShareOut.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace glacimo {
namespace {

//! Intermediate-stage rating of the booster: -2 °C suction, 90 bar, 10 K.
constexpr double TSuc_C = -2.0;
constexpr double PDisc_bar = 90.0;

class CompressorShareOutTest : public test::CatalogueTest<false> {
protected:
    //! The named compressors, each rated at its highest capacity, as the
    //! cycles leave them before sharing out.
    void MakeList(const std::vector<std::string>& names)
    {
        owned.clear();
        list.clear();
        for (const std::string& name : names) {
            owned.push_back(catalogue->Compressor(name));
            list.push_back(owned.back().get());
            Rate(*list.back(), list.back()->MaxCapacity());
        }
    }

    void Rate(TkemCompressorModel& comp, double cap)
    {
        double DTsh = 10.0;
        comp.CompEfficiency(TSuc_C, PDisc_bar, DTsh, 0.0, cap, 0.0, 400.0);
    }

    TShareOutRating Rating()
    {
        return [this](TkemCompressorModel& comp, double cap) { Rate(comp, cap); };
    }

    //! Volume flow of compressor k at capacity cap. Units: m3/s.
    double VolumeAt(int k, double cap)
    {
        TkemCompressorModel& comp = *list[static_cast<std::size_t>(k)];
        Rate(comp, cap);
        const double V = RatedSuctionVolume(comp);
        Rate(comp, comp.MaxCapacity());
        return V;
    }

    std::vector<std::unique_ptr<TkemCompressorModel>> owned;
    std::vector<TkemCompressorModel*> list;
};

TEST_F(CompressorShareOutTest, StepCompressors)
{
    MakeList({"CTI-090", "CTI-045"});
    const double V90 = VolumeAt(0, 100.0);
    const double V45 = VolumeAt(1, 100.0);
    ASSERT_GT(V90, 1.5 * V45);
    struct Case {
        const char* name;
        double VRest;
        TkemCapCombination caps;
        double VLeft;
    };
    const Case cases[] = {
        {"nothing requested: the compressor left to modulate is off", 0.0, {0.0, 0.0}, 0.0},
        {"part of the first one", 0.5 * V90, {50.0, 0.0}, 0.0},
        // The last compressor's share is taken of its own volume flow, not
        // of the first compressor's (which would give 25 %).
        {"the first one and half the second", V90 + 0.5 * V45, {100.0, 50.0}, 0.0},
        {"more than both deliver", 2.0 * (V90 + V45), {100.0, 100.0}, V90 + V45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TkemCapCombination caps{-1.0, -1.0};
        double VRest = c.VRest;
        ShareOutSuctionVolume(list, caps, VRest, Rating(), TShareOutSearch::Secant);
        EXPECT_NEAR(caps[0], c.caps[0], 1e-9);
        EXPECT_NEAR(caps[1], c.caps[1], 1e-9);
        EXPECT_NEAR(VRest, c.VLeft, 1e-12);
    }
}

TEST_F(CompressorShareOutTest, SpeedCompressorFirst)
{
    MakeList({"CTI-045 [INV]", "CTI-090"});
    const double VminInv = VolumeAt(0, list[0]->MinCapacity());
    const double VmaxInv = VolumeAt(0, list[0]->MaxCapacity());
    const double V90 = VolumeAt(1, 100.0);
    for (const TShareOutSearch search : {TShareOutSearch::Secant, TShareOutSearch::Brent}) {
        SCOPED_TRACE(search == TShareOutSearch::Secant ? "secant" : "Brent");
        {
            SCOPED_TRACE("more than all deliver: full speed, the rest stays");
            MakeList({"CTI-045 [INV]", "CTI-090"});
            TkemCapCombination caps;
            double VRest = 3.0 * (VmaxInv + V90);
            ShareOutSuctionVolume(list, caps, VRest, Rating(), search);
            EXPECT_DOUBLE_EQ(caps[0], list[0]->MaxCapacity());
            EXPECT_DOUBLE_EQ(caps[1], 100.0);
            EXPECT_NEAR(VRest, 2.0 * (VmaxInv + V90), 1e-12);
        }
        {
            SCOPED_TRACE("less than the least speed delivers: least speed, negative rest");
            MakeList({"CTI-045 [INV]", "CTI-090"});
            TkemCapCombination caps;
            double VRest = 0.5 * VminInv;
            ShareOutSuctionVolume(list, caps, VRest, Rating(), search);
            EXPECT_DOUBLE_EQ(caps[0], list[0]->MinCapacity());
            EXPECT_DOUBLE_EQ(caps[1], 0.0);
            EXPECT_NEAR(VRest, -0.5 * VminInv, 1e-12);
        }
        {
            SCOPED_TRACE("between: the speed is searched");
            MakeList({"CTI-045 [INV]", "CTI-090"});
            TkemCapCombination caps;
            const double requested = V90 + 0.5 * (VminInv + VmaxInv);
            double VRest = requested;
            ShareOutSuctionVolume(list, caps, VRest, Rating(), search);
            EXPECT_DOUBLE_EQ(caps[1], 100.0);
            EXPECT_GT(caps[0], list[0]->MinCapacity());
            EXPECT_LT(caps[0], list[0]->MaxCapacity());
            // Tolerance of the search: 0.5 % of the speed compressor's share.
            EXPECT_NEAR(VRest, 0.0, 0.005 * (requested - V90));
            // The compressor holds the rating of its entry.
            EXPECT_NEAR(RatedSuctionVolume(*list[0]), requested - V90 - VRest, 1e-12);
        }
    }
}

// Where the speed compressor at full speed falls short of the request and the
// next compressor, with the speed compressor at its least speed, would move
// more: a flash gas left to the bypass valve stays there (the step waits),
// an air-conditioning load is met by the step running part of the time.
TEST_F(CompressorShareOutTest, AStepThatWouldMoveMoreThanRequested)
{
    MakeList({"CTI-045 [INV]", "CTI-330"});
    const double VminInv = VolumeAt(0, list[0]->MinCapacity());
    const double VmaxInv = VolumeAt(0, list[0]->MaxCapacity());
    const double V330 = VolumeAt(1, 100.0);
    ASSERT_GT(V330 + VminInv, 2.0 * VmaxInv);
    struct Case {
        const char* name;
        double requested;
        TShareOutExcess excess;
        //! The fixed compressor runs; the speed compressor's entry.
        bool secondRuns;
        double firstCap;
        //! The volume flow left over.
        double VLeft;
    };
    const double between = 2.0 * VmaxInv;
    const double above = V330 + 0.5 * (VminInv + VmaxInv);
    const Case cases[] = {
        {"between the steps, the rest left", between, TShareOutExcess::LeaveRest, false, list[0]->MaxCapacity(),
         between - VmaxInv},
        {"between the steps, met part of the time", between, TShareOutExcess::RunPartTime, true, list[0]->MinCapacity(),
         between - V330 - VminInv},
        {"within the second step, either way", above, TShareOutExcess::LeaveRest, true, -1.0, 0.0},
        {"below the least speed, either way", 0.5 * VminInv, TShareOutExcess::LeaveRest, false, list[0]->MinCapacity(),
         -0.5 * VminInv},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeList({"CTI-045 [INV]", "CTI-330"});
        TkemCapCombination caps;
        double VRest = c.requested;
        ShareOutSuctionVolume(list, caps, VRest, Rating(), TShareOutSearch::Secant, nullptr, c.excess);
        EXPECT_EQ(caps[1] > 0.0, c.secondRuns);
        if (c.firstCap >= 0.0) {
            EXPECT_DOUBLE_EQ(caps[0], c.firstCap);
            EXPECT_NEAR(VRest, c.VLeft, 1e-12);
        } else {
            EXPECT_GT(caps[0], list[0]->MinCapacity());
            EXPECT_LT(caps[0], list[0]->MaxCapacity());
            EXPECT_NEAR(VRest, 0.0, 0.005 * c.requested);
        }
    }
}

TEST_F(CompressorShareOutTest, AFailedRatingTakesNoVolume)
{
    MakeList({"CTI-090", "CTI-045"});
    const double V90 = VolumeAt(0, 100.0);
    // Outside the envelope the rating leaves -300 in efficiency and
    // displacement: their product must not count as a volume flow.
    list[1]->CompressorPoly().SetCheckEnvelope(true);
    double DTsh = 10.0;
    list[1]->CompEfficiency(40.0, PDisc_bar, DTsh, 0.0, 100.0, 0.0, 400.0);
    ASSERT_LE(list[1]->Perf().VDisp, 0.0);
    EXPECT_EQ(RatedSuctionVolume(*list[1]), 0.0);
    TkemCapCombination caps;
    double VRest = 2.0 * V90;
    ShareOutSuctionVolume(list, caps, VRest, Rating(), TShareOutSearch::Secant);
    EXPECT_DOUBLE_EQ(caps[0], 100.0);
    EXPECT_DOUBLE_EQ(caps[1], 0.0);
    EXPECT_NEAR(VRest, V90, 1e-12);
}

TEST_F(CompressorShareOutTest, EmptyListTakesNothing)
{
    TkemCapCombination caps;
    double VRest = 0.01;
    ShareOutSuctionVolume({}, caps, VRest, Rating(), TShareOutSearch::Brent);
    EXPECT_EQ(VRest, 0.01);
    EXPECT_TRUE(caps.empty());
}

} // namespace
} // namespace glacimo

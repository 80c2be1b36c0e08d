// The refrigerant states the compressor ratings share answer what each
// compressor's own refrigerant answers, to the bit, and never hand the states
// of one refrigerant to another that answers otherwise.

#include "components/compressor/RatingStateMemo.h"

#include <gtest/gtest.h>

#include <string>

namespace glacimo {
namespace {

using rating_states::IsentropeEnd;
using rating_states::TVapourState;
using rating_states::VapourState;

void ExpectSame(const TVapourState& A, const TVapourState& B)
{
    EXPECT_EQ(A.v, B.v);
    EXPECT_EQ(A.h, B.h);
    EXPECT_EQ(A.s, B.s);
}

TEST(RatingStateMemo, AnswersEqualEachRefrigerantsOwnCallsAgainAndAgain)
{
    // Two compressors, each with its refrigerant of the same fluid.
    TRefrigerantWrapper first("R744", false, "", "");
    TRefrigerantWrapper second("R744", false, "", "");
    TRatingStateMemo memo;
    // More states than the memo keeps, asked twice in turn by both: the
    // oldest are replaced and worked out again, never mixed up.
    for (int round = 0; round < 2; ++round) {
        for (int k = 0; k < 2 * static_cast<int>(TRatingStateMemo::Capacity); ++k) {
            const double P = 15e5 + 1e5 * k;
            const double T = first.TDewP(P, NoGuess) + 10.0;
            SCOPED_TRACE("round " + std::to_string(round) + ", P " + std::to_string(P));
            for (const TRefrigerantWrapper* r : {&first, &second}) {
                const TVapourState suction = memo.Vapour(*r, T, P);
                ExpectSame(suction, VapourState(*r, T, P));
                EXPECT_EQ(memo.IsentropicEnthalpy(*r, suction.s, 90e5), IsentropeEnd(*r, suction.s, 90e5).h);
            }
        }
    }
    EXPECT_GT(memo.Hits(), 0u);
}

TEST(RatingStateMemo, ARefrigerantThatAnswersOtherwiseIsNotGivenTheStatesKept)
{
    TRefrigerantWrapper plain("R744", false, "", "");
    const double T = 280.0;
    const double P = 30e5;
    TRatingStateMemo memo;
    const TVapourState before = memo.Vapour(plain, T, P);

    struct Case {
        const char* name;
        void (*change)(TRefrigerantWrapper&);
    };
    const Case cases[] = {
        {"another reference enthalpy", [](TRefrigerantWrapper& r) { r.SetHRef(r.HRef() + 1000.0); }},
        {"another reference entropy", [](TRefrigerantWrapper& r) { r.SetSRef(r.SRef() + 10.0); }},
        {"another fluid", [](TRefrigerantWrapper& r) { r.SetRNumber("R134a"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRefrigerantWrapper other("R744", false, "", "");
        c.change(other);
        ASSERT_FALSE(other.Error());
        const TVapourState answer = memo.Vapour(other, T, P);
        ExpectSame(answer, VapourState(other, T, P));
        EXPECT_TRUE(answer.h != before.h || answer.s != before.s) << "the same state as the other refrigerant's";
        // The first refrigerant is answered as before.
        ExpectSame(memo.Vapour(plain, T, P), before);
    }
}

} // namespace
} // namespace glacimo

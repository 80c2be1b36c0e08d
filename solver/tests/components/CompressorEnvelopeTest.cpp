//! Compressor envelopes: points inside, outside and on the boundary of a
//! polygon, extremes, comparison and persistence.

#include "components/compressor/CompressorEnvelope.h"

#include "base/BinaryIniFile.h"

#include <gtest/gtest.h>

#include <sstream>

namespace glacimo {
namespace {

class Envelope : public ::testing::Test {
protected:
    void SetUp() override
    {
        square.AddPoint(-40, 20);
        square.AddPoint(0, 20);
        square.AddPoint(0, 60);
        square.AddPoint(-40, 60);
    }
    TkemCompressorEnvelope square;
};

TEST_F(Envelope, PointsOfTheSquare)
{
    struct Case {
        double Te, Tc;
        bool inside;
    } const cases[] = {
        {-20, 40, true},            // inside
        {-50, 40, false},           // left of it
        {-20, 70, false},           // above it
        {0, 40, true},              // on the right edge
        {-40, 20, true},            // a corner
        {-20, 20, true},            // on the bottom edge
        {-20, 20.0000000001, true}, // just inside the bottom edge
        {-20, 19.999, true},        // below it within the edge tolerance
        {-20, 19.99, false},        // below it beyond the edge tolerance
        {10, 20, false},            // on the extension of the bottom edge
        {-40, 70, false},           // on the extension of the left edge
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "(" << k.Te << ", " << k.Tc << ")");
        EXPECT_EQ(square.PointInEnvelope(k.Te, k.Tc), k.inside);
    }
}

TEST_F(Envelope, SlopedEdgesAndConcaveCorners)
{
    // An L-shaped, non-convex outline like an LT compressor's with a cut corner.
    TkemCompressorEnvelope lt;
    for (auto [te, tc] : {std::pair{-50.0, -20.0}, {-25.0, -20.0}, {-20.0, -15.0}, {-20.0, 5.0}, {-50.0, 5.0}}) {
        lt.AddPoint(te, tc);
    }
    EXPECT_TRUE(lt.PointInEnvelope(-22.5, -17.5));  // on the sloped edge
    EXPECT_FALSE(lt.PointInEnvelope(-21.0, -19.0)); // in the cut corner
    EXPECT_TRUE(lt.PointInEnvelope(-35.0, -10.0));
}

TEST_F(Envelope, AnEmptyEnvelopeHoldsEverything)
{
    TkemCompressorEnvelope empty;
    EXPECT_TRUE(empty.PointInEnvelope(1e6, -1e6));
    EXPECT_DOUBLE_EQ(empty.TeMin(), -300.0);
    EXPECT_DOUBLE_EQ(empty.TeMax(), -300.0);
    EXPECT_DOUBLE_EQ(empty.TcMin(), -300.0);
    EXPECT_DOUBLE_EQ(empty.TcMax(), -300.0);
}

TEST_F(Envelope, Extremes)
{
    EXPECT_DOUBLE_EQ(square.TeMin(), -40.0);
    EXPECT_DOUBLE_EQ(square.TeMax(), 0.0);
    EXPECT_DOUBLE_EQ(square.TcMin(), 20.0);
    EXPECT_DOUBLE_EQ(square.TcMax(), 60.0);
}

TEST_F(Envelope, SameEnvelope)
{
    TkemCompressorEnvelope rotated;
    for (auto [te, tc] : {std::pair{0.0, 20.0}, {0.0, 60.0}, {-40.0, 60.0}, {-40.0, 20.0}})
        rotated.AddPoint(te, tc);
    EXPECT_FALSE(square.SameEnvelope(rotated));

    TkemCompressorEnvelope close;
    for (const auto& p : square.Points())
        close.AddPoint(p.Te + 1e-13, p.Tc - 1e-13);
    EXPECT_TRUE(square.SameEnvelope(close));

    TkemCompressorEnvelope shorter = close;
    shorter.SetPoints({square.Points()[0]});
    EXPECT_FALSE(square.SameEnvelope(shorter));
    EXPECT_TRUE(TkemCompressorEnvelope().SameEnvelope(TkemCompressorEnvelope()));

    square.Assign(square);
    EXPECT_EQ(square.NumPoints(), 4);
    close.Clear();
    close.Assign(square);
    EXPECT_TRUE(close.SameEnvelope(square));
}

TEST_F(Envelope, SaveAndLoad)
{
    TkemBinaryIniFile ini;
    square.Save(ini, "Env");
    EXPECT_EQ(ini.ReadInteger("Env", "NEvelope", -1), 4);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Env", "Tc_2", 0), 60.0);

    TkemCompressorEnvelope loaded;
    loaded.AddPoint(1, 1);
    loaded.Load(ini, "Env");
    EXPECT_TRUE(loaded.SameEnvelope(square));

    loaded.Load(ini, "Missing");
    EXPECT_EQ(loaded.NumPoints(), 0);
}

TEST_F(Envelope, ADamagedCornerCountLoadsNoMoreThanASectionCanHold)
{
    TkemBinaryIniFile ini;
    ini.WriteInteger("Env", "NEvelope", 2000000000);
    TkemCompressorEnvelope loaded;
    loaded.Load(ini, "Env");
    EXPECT_LE(loaded.NumPoints(), static_cast<int>(TkemBinaryIniFile::MaxItemCount / 2));
}

} // namespace
} // namespace glacimo

/*
 * Checks how a catalogue key and its text become fields of a compressor or condensing-unit record.
 * Each table case applies one text to a fresh record whose IsCondensingUnit flag is already set,
 * then compares four fields, so a key that writes to the wrong field fails as well. The remaining
 * tests apply two speed keys to one record, parse numbers and ranges directly, expect malformed
 * texts to raise, and cut long names.
 */
#include "components/selection/DunmereProductRecords.h"
#include "components/selection/QuarryErrors.h"
#include "components/selection/QuarryTechData.h"

#include <gtest/gtest.h>

namespace glacimo {
namespace {

struct TechDataCase {
    bool condUnit;
    const char* key;
    const char* value;
    // A zero here or below expects the field to keep its initial value, because the key does not
    // concern it.
    double maxCurrentA;
    // The catalogue text is in m3/h: 36 / 3600 = 0.01 m3/s.
    double displacement_m3s;
    // Limits are in Hz; the rpm keys are divided by 60, so 1500 and 4200 become 25 and 70.
    double minHz;
    double maxHz;
};

// The desktop reads ranges written "a - b"; the catalogue data also come as
// "a-b". Both forms must give the same figures.
const TechDataCase kTechData[] = {
    {false, "TechData7095", "25-70", 0, 0, 25.0, 70.0},
    {false, "TechData7095", "25 - 70", 0, 0, 25.0, 70.0},
    {false, "TechData7095", " 30 - 90 ", 0, 0, 30.0, 90.0},
    {false, "TechData11170", "1500-4200", 0, 0, 25.0, 70.0},
    {false, "TechData11170", "1500 - 4200", 0, 0, 25.0, 70.0},
    {false, "TechData2508", "36", 0, 0.01, 0, 0},
    {false, "TechData2396", "12.5", 12.5, 0, 0, 0},
    {true, "TechData16035", "1800 - 5400", 0, 0, 30.0, 90.0},
    {true, "TechData16040", "45", 45.0, 0, 0, 0},
    // Compressor keys on a condensing unit and the other way round are ignored.
    {true, "TechData2396", "12.5", 0, 0, 0, 0},
    {false, "TechData16035", "1800 - 5400", 0, 0, 0, 0},
    {false, "TechData9999", "not a number", 0, 0, 0, 0},
};

TEST(QuarryTechData, FillsTheRecordFieldsOfEachKey)
{
    for (const TechDataCase& c : kTechData) {
        SCOPED_TRACE(std::string(c.key) + " = '" + c.value + "'");
        TDunmereCompressorOrCondUnit record;
        // Must precede the call, since the flag decides which keys count.
        record.IsCondensingUnit = c.condUnit;
        ApplyQuarryTechData(record, c.key, c.value);
        EXPECT_DOUBLE_EQ(record.MaxOpCurrent, c.maxCurrentA);
        EXPECT_DOUBLE_EQ(record.MaxTheoreticalDisplacement, c.displacement_m3s);
        EXPECT_DOUBLE_EQ(record.MinSpeedHz, c.minHz);
        EXPECT_DOUBLE_EQ(record.MaxSpeedHz, c.maxHz);
    }
}

TEST(QuarryTechData, TheSpeedKeyEnumeratedLaterWins)
{
    TDunmereCompressorOrCondUnit record;
    ApplyQuarryTechData(record, "TechData7095", "30 - 90");
    // Both keys fill the same two fields, so 1500 / 60 and 4200 / 60 replace the 30 and 90 set
    // before.
    ApplyQuarryTechData(record, "TechData11170", "1500 - 4200");
    EXPECT_DOUBLE_EQ(record.MinSpeedHz, 25.0);
    EXPECT_DOUBLE_EQ(record.MaxSpeedHz, 70.0);
}

TEST(QuarryTechData, ReadsTheFullStopWhateverTheLocale)
{
    EXPECT_DOUBLE_EQ(ParseQuarryNumber("12.75", "k"), 12.75);
    EXPECT_DOUBLE_EQ(ParseQuarryNumber("-3.5", "k"), -3.5);
    // The leading minus belongs to the first number; only the later hyphen separates the two.
    const auto [a, b] = ParseQuarryRange("-10.5 - 4.25", "k");
    EXPECT_DOUBLE_EQ(a, -10.5);
    EXPECT_DOUBLE_EQ(b, 4.25);
}

TEST(QuarryTechData, RaisesForTextsThatAreNotNumbers)
{
    const struct {
        const char* key;
        const char* value;
    } bad[] = {
        {"TechData2508", "abc"}, {"TechData2508", ""},      {"TechData2508", "3,5"},  {"TechData2508", "36 m3"},
        {"TechData2508", "nan"}, {"TechData2396", "inf"},   {"TechData7095", "25"},   {"TechData7095", "25-"},
        {"TechData7095", "-70"}, {"TechData7095", "25/70"}, {"TechData11170", "a-b"}, {"TechData16040", "1e999"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(std::string(c.key) + " = '" + c.value + "'");
        TDunmereCompressorOrCondUnit record;
        // A key of the other kind is ignored without being parsed, so 1e999, too large for a
        // double, raises only on a condensing unit.
        record.IsCondensingUnit = std::string(c.key) == "TechData16040";
        EXPECT_THROW(ApplyQuarryTechData(record, c.key, c.value), EQuarryConversionError);
    }
}

TEST(QuarryNames, KeepFortyCharactersWithoutSplittingOne)
{
    EXPECT_EQ(DunmereFixedName("QJ36KD"), "QJ36KD");
    const std::string fifty(50, 'x');
    EXPECT_EQ(DunmereFixedName(fifty), std::string(40, 'x'));
    // 39 plain characters and a two-byte one make 40 characters: kept whole.
    const std::string accented = std::string(39, 'a') + "\xC3\xA9" + "bc";
    // The result has 41 bytes: the limit counts characters, and a cut at 40 bytes would leave half
    // of the last one.
    EXPECT_EQ(DunmereFixedName(accented), std::string(39, 'a') + "\xC3\xA9");
}

} // namespace
} // namespace glacimo

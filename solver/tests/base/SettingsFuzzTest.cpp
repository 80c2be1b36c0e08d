// Truncated, mutated and random input to the settings-file reader and the
// time profile imports: every case must end in a result or a clear error.

#include "base/BinaryIniFile.h"
#include "base/GenericProfile.h"
#include "base/StringScrambler.h"
#include "base/ThreadUnitSelection.h"

#include "SettingsTestFiles.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace glacimo {
namespace {

using testing_files::TScratchDir;
using testing_files::WriteBytes;

// A fixed seed makes a failing round repeatable with the same standard library. The tests add 0, 1
// or 2 to it to get separate sequences.
constexpr std::uint32_t RandomStart = 20261214;

//! A store holding every item type, with a scrambled string.
std::string SampleFile()
{
    TkemBinaryIniFile ini;
    ini.WriteString("Pack", "Name", "MT");
    ini.WriteInteger("Pack", "Count", 4);
    ini.WriteBool("Pack", "On", true);
    ini.WriteDate("Pack", "Date", 39083.25);
    ini.WriteExtended("Pack", "Ext", 2.5L);
    ini.WriteDouble("Pack", "Q", 1e5);
    ini.WriteSingle("Pack", "S", 1.5f);
    ini.WriteStringList("Lists", "L", {"a", "bb", "ccc"});
    ini.WriteFont("Lists", "F", "Sans", 9, 1, 2, 3, 4, TFontPitch::fpVariable);
    // The length is passed explicitly because the data starts with a zero byte, which would end it
    // at once if it were taken as a C string.
    ini.WriteData("Lists", "Raw", "\x00\x01\x02", 3);
    // Switched on after the items above have been written with it off; the hidden text and the
    // profile are written with it on.
    ini.SetEncryption(true);
    ini.WriteString("Hidden", "Text", "scrambled value");
    TkemGenericProfile profile(TProfileKind::pkCoolingCapacity);
    profile.SetSIProfileValue(3, 50.0);
    profile.SaveToIni(ini, "Profile");
    std::ostringstream out;
    ini.SaveToStream(out);
    return out.str();
}

//! Reads every item with every typed reader and exports the store; none of
//! this may read outside a stored value.
void ExerciseStore(TkemBinaryIniFile& ini, const std::string& exportFile)
{
    // Sections and keys come from the store itself, so damaged names are used for lookups too.
    // Each key goes through readers that mostly do not match its type; the returned values are
    // ignored, since finishing without a crash or an exception is the check.
    std::vector<std::string> sections;
    ini.ReadSections(sections);
    for (const auto& section : sections) {
        std::vector<std::string> keys;
        ini.ReadSection(section, keys);
        for (const auto& key : keys) {
            ini.ReadString(section, key, "");
            ini.ReadInteger(section, key, 0);
            ini.ReadBool(section, key, false);
            ini.ReadDateTime(section, key, 0);
            ini.ReadExtended(section, key, 0);
            ini.ReadDouble(section, key, 0);
            ini.ReadSingle(section, key, 0);
            std::vector<std::string> list;
            ini.ReadStringList(section, key, list);
            std::string name;
            std::int32_t size = 0, color = 0, height = 0;
            std::uint8_t style = 0, charset = 0;
            TFontPitch pitch{};
            ini.ReadFont(section, key, name, size, color, style, charset, height, pitch);
            char buffer[16];
            // The buffer size is the limit handed to the reader; a damaged file may claim an item
            // far longer than these 16 bytes.
            ini.ReadData(section, key, buffer, sizeof buffer);
        }
    }
    if (!exportFile.empty())
        ini.SaveToTextIni(exportFile);
}

//! Loads a profile from the store's "Profile" section: it loads or is refused
//! with the profile unchanged.
void ExerciseProfile(TkemBinaryIniFile& ini)
{
    if (!ini.SectionExists("Profile"))
        return;
    TkemGenericProfile profile(TProfileKind::pkTemperature);
    TkemBinaryIniFile before;
    // Snapshot for the comparison after a refusal. Two profiles count as equal when SaveToIni
    // writes the same bytes for them, so state that is not saved is not compared.
    profile.SaveToIni(before, "P");
    // An exception other than EProfileError leaves this function and fails the test. The calls
    // after LoadFromIni are inside the block as well, so an EProfileError from them following a
    // successful load would also reach the comparison with the old state.
    try {
        profile.LoadFromIni(ini, "Profile");
        profile.InitProfile(0, 1);
        profile.GetSIProfileValue(5000.0);
        profile.SIMean();
    } catch (const EProfileError&) {
        TkemBinaryIniFile after;
        profile.SaveToIni(after, "P");
        std::ostringstream a, b;
        before.SaveToStream(a);
        after.SaveToStream(b);
        EXPECT_EQ(a.str(), b.str());
    }
}

class SettingsFuzzTest : public ::testing::Test {
protected:
    void SetUp() override { InitThreadUnits(); }
};

TEST_F(SettingsFuzzTest, EveryTruncationOfAFileIsRefused)
{
    const std::string bytes = SampleFile();
    // Runs from the empty input to one byte short of the whole file; the complete file is checked
    // separately below and must load.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        TkemBinaryIniFile ini;
        std::istringstream in(bytes.substr(0, length));
        ASSERT_FALSE(ini.LoadFromStream(in)) << "length " << length;
        // A store whose load was refused must still be readable, whatever it holds by then.
        ExerciseStore(ini, "");
    }
    TkemBinaryIniFile whole;
    std::istringstream in(bytes);
    ASSERT_TRUE(whole.LoadFromStream(in));
    ExerciseProfile(whole);
}

TEST_F(SettingsFuzzTest, MutatedFilesLoadOrFailCleanly)
{
    TScratchDir dir;
    const std::string bytes = SampleFile();
    std::mt19937 random(RandomStart);
    // Both ends of the distribution are included, hence size() - 1 as the last valid index.
    std::uniform_int_distribution<std::size_t> position(0, bytes.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> flips(1, 8);
    // Keeps the test meaningful: if nearly all changed files were refused at the start, the
    // readers would hardly be exercised. More than 300 of the 3000 rounds have to load.
    int loaded = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string mutated = bytes;
        // Between one and eight bytes are overwritten. A position can be drawn twice, and a byte
        // can be replaced by itself, so a round may change fewer bytes than drawn.
        for (int k = flips(random); k > 0; --k)
            mutated[position(random)] = static_cast<char>(byte(random));
        TkemBinaryIniFile ini;
        ini.SetEncryption(round % 2 == 0);
        std::istringstream in(mutated);
        if (ini.LoadFromStream(in))
            ++loaded;
        // The text export writes to disk, so it runs in every hundredth round, 30 times in all.
        ExerciseStore(ini, round % 100 == 0 ? dir.File("export.ini") : "");
        // A changed duration can make a valid profile of up to a million
        // items; every fifth case is enough to reach the profile reader.
        if (round % 5 == 0)
            ExerciseProfile(ini);
    }
    // Most single-byte changes hit values, which load.
    EXPECT_GT(loaded, 300);
}

TEST_F(SettingsFuzzTest, RandomBytesLoadOrFailCleanly)
{
    std::mt19937 random(RandomStart + 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 300);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes(static_cast<std::size_t>(length(random)), '\0');
        for (char& c : bytes)
            c = static_cast<char>(byte(random));
        // Small counts reach the section and item readers.
        if (bytes.size() >= 4 && round % 2 == 0)
            bytes.replace(0, 4, std::string("\x02\x00\x00\x00", 4));
        TkemBinaryIniFile ini;
        std::istringstream in(bytes);
        // The result is ignored because random bytes may load or be refused; the store is
        // exercised in both cases.
        ini.LoadFromStream(in);
        ExerciseStore(ini, "");
        // Unscrambling arbitrary text never fails.
        UnscrambleString(bytes);
    }
}

TEST_F(SettingsFuzzTest, RandomTextFilesAndImports)
{
    TScratchDir dir;
    std::mt19937 random(RandomStart + 2);
    // Characters that appear twice, such as the semicolon and the line ends, are drawn more often,
    // which gives many short lines and separators.
    const std::string alphabet = "0123456789+-.,;=[]\"eE xX\t\r\n\r\n;Duration";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 400);
    for (int round = 0; round < 1500; ++round) {
        // A new file each time: rewriting one file makes the file system flush it.
        const std::string file = dir.File("input" + std::to_string(round) + ".txt");
        std::string text(static_cast<std::size_t>(length(random)), ' ');
        for (char& c : text)
            c = alphabet[pick(random)];
        // Every third file starts with a plausible profile header so that parsing gets past the
        // section lookup. The cast can turn the random number negative and % keeps the sign, so
        // Interval runs from -5004 to 4994, including zero.
        if (round % 3 == 0)
            text = "[Profile]\r\nDurationUnit=3\r\nInterval=" + std::to_string(static_cast<int>(random()) % 5000 - 5) +
                   "\r\n" + text;
        WriteBytes(file, text);

        TkemBinaryIniFile ini;
        ini.LoadFromFile(file);
        ExerciseStore(ini, "");
        ExerciseProfile(ini);

        TkemGenericProfile profile(TProfileKind::pkCoolingCapacity);
        // The low seven bits give each combination from 0 to 127, including no unit at all. The
        // interval below runs from -1 to 3, so zero and negative values are tried as well.
        const auto units = static_cast<TDurationUnits>(random() & 0x7F);
        const auto intervalUnit = static_cast<TIntervalUnit>(random() % 6);
        const auto interval = static_cast<std::int32_t>(random() % 5) - 1;
        try {
            profile.ImportFromTextFile(file, units, round % 2 == 0, intervalUnit, interval);
        } catch (const EProfileError&) {
        }
        // A block of its own, so that a refused text import does not skip this one. The same text
        // file is offered here, and a refusal must again be an EProfileError.
        try {
            profile.ImportFromExcel(file);
        } catch (const EProfileError&) {
        }
        // Whether the imports worked or were refused, the profile must still be able to initialise
        // and return a value.
        profile.SetConstantProfile(false);
        profile.InitProfile(0, 1);
        profile.GetSIProfileValue(1e6);
    }
}

} // namespace
} // namespace glacimo

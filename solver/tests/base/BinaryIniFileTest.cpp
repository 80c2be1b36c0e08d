/*
 * Exercises TkemBinaryIniFile in three groups: the binary stream format, typed access in memory,
 * and files on disk in binary and text form. The helpers below assemble file bytes by hand, so the
 * layout is checked against something other than the class's own writer. A file is a section
 * count, then for each section its name, an item count and the items; an item is a name, a value
 * size, a type byte and the value. Saved and Load move such bytes through string streams, while
 * the file tests work in a scratch directory and often reopen a file with a second object to see
 * what really reached the disk.
 */
#include "base/BinaryIniFile.h"
#include "base/StringScrambler.h"

#include "SettingsTestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <sstream>

namespace glacimo {
namespace {

using testing_files::ReadBytes;
using testing_files::TScratchDir;
using testing_files::WriteBytes;

// Builds the four bytes by shifting, lowest first, so the result does not depend on the host's
// byte order: 258 gives 02 01 00 00.
std::string U32(std::uint32_t v)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
    return s;
}

// The value turns unsigned before the shift, so a negative length keeps its two's complement bits:
// -1 becomes eight FF bytes, which the malformed-file test uses.
std::string I64(std::int64_t v)
{
    std::string s(8, '\0');
    for (int i = 0; i < 8; ++i)
        s[static_cast<std::size_t>(i)] = static_cast<char>(static_cast<std::uint64_t>(v) >> (8 * i));
    return s;
}

// The length field takes eight bytes and no terminator follows the text, so Name("K") is 9 bytes
// long.
std::string Name(const std::string& n)
{
    return I64(static_cast<std::int64_t>(n.size())) + n;
}

//! A file of `count` sections named S0.., each with no item.
std::string EmptySections(std::uint32_t count)
{
    // Each section takes 8 bytes of length, its name and 4 bytes of item count, so three sections
    // give 4 + 3 * 14 = 46 bytes.
    std::string bytes = U32(count);
    for (std::uint32_t k = 0; k < count; ++k)
        bytes += Name("S" + std::to_string(k)) + U32(0);
    return bytes;
}

// Returns the complete image, NUL bytes included, so two stores can be compared byte for byte.
std::string Saved(TkemBinaryIniFile& ini)
{
    std::ostringstream out;
    ini.SaveToStream(out);
    return out.str();
}

bool Load(TkemBinaryIniFile& ini, const std::string& bytes)
{
    std::istringstream in(bytes);
    return ini.LoadFromStream(in);
}

std::vector<std::string> Sections(TkemBinaryIniFile& ini)
{
    std::vector<std::string> names;
    ini.ReadSections(names);
    return names;
}

// --- the binary format ---------------------------------------------------------

TEST(BinaryIniFormat, WritesTheDocumentedLayout)
{
    TkemBinaryIniFile ini;
    ini.WriteInteger("Pack", "Count", -2);
    ini.WriteString("Pack", "Name", "A1");
    // The integer is type code 1 with -2 stored as FE FF FF FF. The string is type code 0, and its
    // size of 3 counts the terminating NUL; the explicit length in std::string("A1\0", 3) is
    // needed to keep that NUL in the expected bytes.
    const std::string expected = U32(1) + Name("Pack") + U32(2) + //
                                 Name("Count") + U32(4) + '\x01' + std::string("\xFE\xFF\xFF\xFF", 4) + Name("Name") +
                                 U32(3) + '\x00' + std::string("A1\0", 3);
    EXPECT_EQ(Saved(ini), expected);
}

TEST(BinaryIniFormat, EveryTypeRoundTripsThroughAStream)
{
    TkemBinaryIniFile ini;
    ini.WriteString("S", "Str", "Gas cooler");
    ini.WriteInteger("S", "Int", std::numeric_limits<std::int32_t>::min());
    ini.WriteBool("S", "Bool", true);
    ini.WriteDate("S", "Date", 39083.0);
    ini.WriteTime("S", "Time", 0.75);
    ini.WriteDateTime("S", "DateTime", 39083.5);
    // One third has no exact binary form, so the equality check further down fails if the value
    // passes through a narrower type on its way.
    ini.WriteExtended("S", "Ext", -1.0L / 3.0L);
    ini.WriteDouble("S", "Dbl", 2.0005e5);
    ini.WriteFloat("S", "Flt", -4e10);
    ini.WriteSingle("S", "Sgl", 0.1f);
    ini.WriteStringList("S", "List", {"first", "", "third"});
    ini.WriteFont("S", "Font", "Sans", 10, 0x00FF00, fsBold | fsUnderline, 1, -13, TFontPitch::fpFixed);
    const std::uint8_t raw[] = {0, 1, 2, 255};
    ini.WriteData("S", "Raw", raw, sizeof raw);

    TkemBinaryIniFile loaded;
    ASSERT_TRUE(Load(loaded, Saved(ini)));
    EXPECT_EQ(loaded.ReadString("s", "STR", ""), "Gas cooler"); // names match without case
    EXPECT_EQ(loaded.ReadInteger("S", "Int", 0), std::numeric_limits<std::int32_t>::min());
    EXPECT_TRUE(loaded.ReadBool("S", "Bool", false));
    EXPECT_EQ(loaded.ReadDate("S", "Date", 0), 39083.0);
    EXPECT_EQ(loaded.ReadTime("S", "Time", 0), 0.75);
    EXPECT_EQ(loaded.ReadDateTime("S", "DateTime", 0), 39083.5);
    EXPECT_EQ(loaded.ReadExtended("S", "Ext", 0), -1.0L / 3.0L);
    EXPECT_EQ(loaded.ReadDouble("S", "Dbl", 0), 2.0005e5);
    EXPECT_EQ(loaded.ReadFloat("S", "Flt", 0), -4e10);
    EXPECT_EQ(loaded.ReadSingle("S", "Sgl", 0), 0.1f);
    // Starts with an entry so that the comparison also shows that a successful read replaces the
    // list instead of appending to it.
    std::vector<std::string> list{"unchanged"};
    loaded.ReadStringList("S", "List", list);
    EXPECT_EQ(list, (std::vector<std::string>{"first", "", "third"}));
    std::string font = "x";
    std::int32_t size = 99, color = 0, height = 0;
    std::uint8_t style = 0, charset = 0;
    TFontPitch pitch = TFontPitch::fpDefault;
    loaded.ReadFont("S", "Font", font, size, color, style, charset, height, pitch);
    EXPECT_EQ(font, "Sans");
    EXPECT_EQ(size, 99); // the record holds no point size
    EXPECT_EQ(color, 0x00FF00);
    EXPECT_EQ(style, fsBold | fsUnderline);
    EXPECT_EQ(charset, 1);
    EXPECT_EQ(height, -13);
    EXPECT_EQ(pitch, TFontPitch::fpFixed);
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(loaded.ReadBinaryStream("S", "Raw", bytes), 4);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0, 1, 2, 255}));
    // Saving the loaded store again must give identical bytes. This covers what the typed reads
    // cannot see, such as item order and type codes.
    EXPECT_EQ(Saved(loaded), Saved(ini));
}

TEST(BinaryIniFormat, ExtendedKeepsSpecialValues)
{
    // Several of these values lie outside the range of double, so they survive only if the full
    // long double is stored. The test needs a platform whose long double has that wider range.
    const long double cases[] = {0.0L,
                                 -0.0L,
                                 1.0L,
                                 1e-4940L,
                                 1e4930L,
                                 std::numeric_limits<long double>::infinity(),
                                 -std::numeric_limits<long double>::max()};
    TkemBinaryIniFile ini;
    for (const long double v : cases) {
        SCOPED_TRACE(static_cast<double>(v));
        ini.WriteExtended("S", "E", v);
        // The default 5 is none of the cases, so a read that falls back to it cannot pass
        // unnoticed.
        const long double back = ini.ReadExtended("S", "E", 5.0L);
        EXPECT_EQ(back, v);
        // 0.0 and -0.0 compare equal, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(back), std::signbit(v));
    }
    ini.WriteExtended("S", "E", std::numeric_limits<long double>::quiet_NaN());
    // NaN is unequal even to itself and therefore cannot go through the loop above.
    EXPECT_TRUE(std::isnan(ini.ReadExtended("S", "E", 0)));
}

TEST(BinaryIniFormat, HundredThousandSectionsLoadOneMoreIsRefused)
{
    TkemBinaryIniFile ini;
    ASSERT_TRUE(Load(ini, EmptySections(100000)));
    EXPECT_EQ(Sections(ini).size(), 100000u);

    // -1 is a count no callback would report, so finding it unchanged proves that the file was
    // refused before any progress was announced.
    int progressTotal = -1, progressLast = -1;
    TkemBinaryIniFile refused(
        false, [&](TkemBinaryIniFile*, int total) { progressTotal = total; },
        [&](TkemBinaryIniFile*, int count) { progressLast = count; });
    std::string bytes = EmptySections(100001);
    EXPECT_FALSE(Load(refused, bytes));
    EXPECT_TRUE(Sections(refused).empty()); // nothing read
    EXPECT_EQ(progressTotal, -1);

    // The writer keeps to the same limit, so it never writes a file that cannot load.
    refused.WriteInteger("One", "More", 1);
    // Loading adds to what the store holds: section One and the 100000 loaded ones make 100001,
    // one above the limit, so the save has to throw.
    ASSERT_TRUE(Load(refused, EmptySections(100000)));
    std::ostringstream out;
    EXPECT_THROW(refused.SaveToStream(out), EBinaryIniError);
}

TEST(BinaryIniFormat, ProgressCallbacksCountSections)
{
    std::vector<int> loadCalls;
    int loadTotal = 0;
    TkemBinaryIniFile ini(
        false, [&](TkemBinaryIniFile*, int total) { loadTotal = total; },
        [&](TkemBinaryIniFile*, int count) { loadCalls.push_back(count); });
    ASSERT_TRUE(Load(ini, EmptySections(3)));
    EXPECT_EQ(loadTotal, 3);
    // The count starts at 1 and reaches the announced total with the last section, so a progress
    // bar can use it directly.
    EXPECT_EQ(loadCalls, (std::vector<int>{1, 2, 3}));
    std::vector<int> saveCalls;
    int saveTotal = 0;
    // The constructor received only the load callbacks; those for saving are set separately, and
    // the save must not call the load ones in their place.
    ini.SetOnInitShowSaveProgress([&](TkemBinaryIniFile*, int total) { saveTotal = total; });
    ini.SetOnShowSaveProgress([&](TkemBinaryIniFile*, int count) { saveCalls.push_back(count); });
    Saved(ini);
    EXPECT_EQ(saveTotal, 3);
    EXPECT_EQ(saveCalls, (std::vector<int>{1, 2, 3}));
}

TEST(BinaryIniFormat, MalformedFilesAreRefused)
{
    // A well-formed item of 18 bytes. In the case that claims 50 items, one valid item is present,
    // so the refusal comes from the count and not from damaged item data.
    const std::string item = Name("K") + U32(4) + '\x01' + U32(7);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"short count", std::string("\x01\x00", 2)},
        {"count larger than the bytes can hold", U32(1000)},
        {"item count above the limit", U32(1) + Name("S") + U32(100001)},
        {"item count larger than the bytes can hold", U32(1) + Name("S") + U32(50) + item},
        {"negative name length", U32(1) + I64(-1) + U32(0)},
        {"name length above 32 bits read by its low bits", U32(1) + I64(0xFFFFFFFFll) + U32(0)},
        {"name longer than the limit", U32(1) + I64(65537) + std::string(65537, 'a') + U32(0)},
        {"name beyond the end", U32(1) + I64(20) + "abc" + U32(0) + U32(0)},
        {"value size beyond the end", U32(1) + Name("S") + U32(1) + Name("K") + U32(1000) + '\x01' + U32(7)},
        {"unknown type code", U32(1) + Name("S") + U32(1) + Name("K") + U32(4) + '\x0C' + U32(7)},
    };
    // Each case breaks one thing. The length 0xFFFFFFFF, for example, is positive in 64 bits, but
    // its low 32 bits alone read as -1. The name of 65537 characters is present in full, so there
    // it is the limit that refuses the file and not missing bytes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh object per case, because a failed load can leave sections behind that would
        // carry over into the next one.
        TkemBinaryIniFile ini;
        EXPECT_FALSE(Load(ini, c.bytes));
    }
}

TEST(BinaryIniFormat, WhatWasReadBeforeAFailureStays)
{
    TkemBinaryIniFile source;
    source.WriteInteger("First", "A", 1);
    source.WriteInteger("First", "B", 2);
    source.WriteString("Second", "C", "lost");
    const std::string bytes = Saved(source);
    // Cut inside the last value of the second section.
    TkemBinaryIniFile ini;
    // "lost" is stored with its NUL in 5 bytes; dropping two removes the "t" and the NUL, so the
    // stated size runs past the end of the data.
    EXPECT_FALSE(Load(ini, bytes.substr(0, bytes.size() - 2)));
    EXPECT_EQ(ini.ReadInteger("First", "A", 0), 1);
    EXPECT_EQ(ini.ReadInteger("First", "B", 0), 2);
    // The section is already in the store when its items are read, so it remains even though its
    // only item was incomplete and was not added.
    EXPECT_TRUE(ini.SectionExists("Second"));
    EXPECT_FALSE(ini.ValueExists("Second", "C"));
}

TEST(BinaryIniFormat, LoadingAddsToTheStoreAndDuplicateNamesFindTheFirst)
{
    // K and k are the same name to a lookup, yet the loader does not merge them: both stay listed,
    // and a read returns the value of the first, 1.
    const std::string twice = U32(1) + Name("S") + U32(2) +          //
                              Name("K") + U32(4) + '\x01' + U32(1) + //
                              Name("k") + U32(4) + '\x01' + U32(2);
    TkemBinaryIniFile ini;
    ini.WriteInteger("Kept", "X", 9);
    ASSERT_TRUE(Load(ini, twice));
    EXPECT_EQ(ini.ReadInteger("Kept", "X", 0), 9);
    EXPECT_EQ(ini.ReadInteger("S", "K", 0), 1);
    std::vector<std::string> keys;
    ini.ReadSection("S", keys);
    EXPECT_EQ(keys, (std::vector<std::string>{"K", "k"}));
}

// --- typed access ----------------------------------------------------------------

TEST(BinaryIniValues, ReadsReinterpretTheStoredBytesWithoutReadingPastThem)
{
    TkemBinaryIniFile ini;
    ini.WriteInteger("S", "K", 5);
    // Writing an existing key with another type replaces both value and type, so the section still
    // holds a single key.
    ini.WriteString("S", "K", "ABCD");
    TItemType type{};
    ASSERT_TRUE(ini.ItemTypeOf("S", "K", type));
    EXPECT_EQ(type, TItemType::itString);
    std::vector<std::string> keys;
    ini.ReadSection("S", keys);
    EXPECT_EQ(keys.size(), 1u);
    // An integer read takes the first four stored bytes whatever the item's type is: 41 42 43 44,
    // lowest first, gives 0x44434241.
    EXPECT_EQ(ini.ReadInteger("S", "K", 0), 0x44434241); // "ABCD" little-endian

    // A stored value shorter than the reader's width gives the default.
    ini.WriteBool("S", "B", true);
    EXPECT_EQ(ini.ReadInteger("S", "B", -7), -7);
    EXPECT_EQ(ini.ReadDouble("S", "B", 1.5), 1.5);
    ini.WriteInteger("S", "I", 3);
    // The stored integer has 4 bytes and a double needs 8, so the default comes back. ReadBool is
    // content with the same item, because the value 3 is long enough for it and not zero.
    EXPECT_EQ(ini.ReadDouble("S", "I", 2.5), 2.5);
    EXPECT_EQ(ini.ReadExtended("S", "I", 2.5L), 2.5L);
    EXPECT_TRUE(ini.ReadBool("S", "I", false));
    ini.WriteData("S", "Empty", nullptr, 0);
    EXPECT_FALSE(ini.ReadBool("S", "Empty", false));
    // An empty value still exists, so a string read returns the empty text and not the default
    // "d". A list read, in contrast, leaves the caller's list untouched.
    EXPECT_EQ(ini.ReadString("S", "Empty", "d"), "");
    std::vector<std::string> list{"kept"};
    ini.ReadStringList("S", "Empty", list);
    EXPECT_EQ(list, std::vector<std::string>{"kept"});
    // A font record shorter than its stated name leaves the caller's values.
    ini.WriteFont("S", "F", "LongName", 0, 1, 0, 0, 12, TFontPitch::fpDefault);
    std::vector<std::uint8_t> record;
    ini.ReadBinaryStream("S", "F", record);
    // With one byte missing the record no longer holds what it declares. The read must then change
    // nothing, so the name and the height keep the caller's values instead of being partly filled.
    record.resize(record.size() - 1);
    ini.WriteBinaryStream("S", "F", record, TItemType::itFont);
    std::string name = "kept";
    std::int32_t size = 0, color = 5, height = 7;
    std::uint8_t style = 0, charset = 0;
    TFontPitch pitch = TFontPitch::fpDefault;
    ini.ReadFont("S", "F", name, size, color, style, charset, height, pitch);
    EXPECT_EQ(name, "kept");
    EXPECT_EQ(height, 7);
}

TEST(BinaryIniValues, ReadDataTakesTheBuffersCapacity)
{
    TkemBinaryIniFile ini;
    const char value[] = "0123456789";
    ini.WriteData("S", "K", value, 10);
    char buffer[8];
    // The filler shows where writing stops: with a capacity of 4, the last four bytes must still
    // be '#'.
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(ini.ReadData("S", "K", buffer, 4), 4);
    EXPECT_EQ(std::string(buffer, 8), "0123####");
    // The ten stored bytes include no terminator. The zeroed buffer supplies it, and the
    // conversion to std::string below depends on that.
    char whole[16] = {};
    EXPECT_EQ(ini.ReadData("S", "K", whole, sizeof whole), 10);
    EXPECT_EQ(std::string(whole), "0123456789");
    EXPECT_EQ(ini.ReadData("S", "Missing", whole, sizeof whole), 0);
}

TEST(BinaryIniValues, RemovalForgetsTheRememberedItem)
{
    TkemBinaryIniFile ini;
    ini.WriteInteger("A", "X", 1);
    ini.WriteInteger("B", "Y", 2);
    ini.WriteInteger("B", "Z", 3);
    // A read of B/Z comes before the removals, so a position remembered from it would go stale
    // once an earlier key or section disappears. The later reads must still find 3, and after
    // Clear the default.
    EXPECT_EQ(ini.ReadInteger("B", "Z", 0), 3);
    ini.DeleteKey("B", "Y");
    EXPECT_EQ(ini.ReadInteger("B", "Z", 0), 3);
    EXPECT_FALSE(ini.ValueExists("B", "Y"));
    ini.EraseSection("A");
    EXPECT_EQ(ini.ReadInteger("B", "Z", 0), 3);
    EXPECT_FALSE(ini.SectionExists("A"));
    EXPECT_EQ(Sections(ini), std::vector<std::string>{"B"});
    ini.Clear();
    EXPECT_EQ(ini.ReadInteger("B", "Z", -1), -1);
}

TEST(BinaryIniValues, ScrambledStringsReadBackAndDifferInTheStore)
{
    TkemBinaryIniFile ini;
    ini.SetEncryption(true);
    const std::string texts[] = {"", "R744 booster", "Kälteanlage °C", std::string(200, 'x')};
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        ini.WriteString("S", "K", text);
        EXPECT_EQ(ini.ReadString("S", "K", "default"), text);
        std::vector<std::uint8_t> stored;
        ini.ReadBinaryStream("S", "K", stored);
        if (!text.empty()) {
            // The last stored byte is the terminating NUL and is left out. With it the two strings
            // would differ in length and the check would pass even for unscrambled text. Empty
            // text is skipped because there is nothing in it to differ.
            EXPECT_NE(std::string(stored.begin(), stored.end() - 1), text);
        }
    }
    // A scrambled byte that comes out as 0 does not cut the text.
    std::string withZero;
    // Searches for a text whose scrambled form contains a zero byte, varying length, letter and
    // number together: i = 0 tries "a0", i = 38 tries "mm38". The loop ends at the first hit.
    for (int i = 0; i < 100000 && withZero.empty(); ++i) {
        const std::string candidate = std::string(1 + i % 37, static_cast<char>('a' + i % 26)) + std::to_string(i);
        if (ScrambleString(candidate).find('\0') != std::string::npos)
            withZero = candidate;
    }
    // Without a hit the lines below would test nothing, so the test stops here instead of passing.
    ASSERT_FALSE(withZero.empty());
    ini.WriteString("S", "Z", withZero);
    EXPECT_EQ(ini.ReadString("S", "Z", ""), withZero);
    // A value stored without scrambling reads back as its shifted text, without failing.
    TkemBinaryIniFile plain;
    plain.WriteString("S", "P", "plain");
    plain.SetEncryption(true);
    EXPECT_EQ(plain.ReadString("S", "P", "").size(), 5u);
}

// --- files ---------------------------------------------------------------------------

TEST(BinaryIniFiles, EmptyOrMissingFileDoesNotLoad)
{
    TScratchDir dir;
    WriteBytes(dir.File("empty.ini"), "");
    TkemBinaryIniFile ini;
    EXPECT_FALSE(ini.LoadFromFile(dir.File("empty.ini")));
    // The name is taken over even when the load fails.
    EXPECT_EQ(ini.FileName(), dir.File("empty.ini"));
    EXPECT_FALSE(ini.LoadFromFile(dir.File("missing.ini")));
    EXPECT_TRUE(Sections(ini).empty());
}

TEST(BinaryIniFiles, TextDetection)
{
    TScratchDir dir;
    // Blank lines, comments and indentation may come before the first section header, but a key
    // may not, and the header needs its closing bracket. Otherwise the file counts as binary and
    // fails there as well: "[Pac" read as a section count is 1667321947, far above the limit of
    // 100000.
    const struct {
        const char* content;
        bool text;
        bool loads;
    } cases[] = {
        {"; settings\r\n\r\n  [Pack] ; first pack\r\nCount=2\r\n", true, true},
        {"[Pack]\nCount=2\n", true, true},
        {"[Pack\r\nCount=2\r\n", false, false},
        {"Count=2\r\n[Pack]\r\n", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        WriteBytes(dir.File("f.ini"), c.content);
        TkemBinaryIniFile ini;
        EXPECT_EQ(ini.LoadFromFile(dir.File("f.ini")), c.loads);
        EXPECT_EQ(ini.IsTextIni(), c.text);
        if (c.text) {
            // The lower-case names show that text mode ignores case in the same way as the binary
            // store.
            EXPECT_EQ(ini.ReadInteger("pack", "count", 0), 2);
        }
    }
}

TEST(BinaryIniFiles, TextFloatsReadTolerantly)
{
    TScratchDir dir;
    WriteBytes(dir.File("f.ini"), "[S]\r\nComma=3,25\r\nDot=1.5\r\nWord=abc\r\nEmpty=\r\nHex=0x1F\r\n");
    TkemBinaryIniFile ini;
    ASSERT_TRUE(ini.LoadFromFile(dir.File("f.ini")));
    // Both decimal separators are accepted, so a file written under another regional setting still
    // reads as 3.25.
    EXPECT_EQ(ini.ReadFloat("S", "Comma", 0), 3.25);
    EXPECT_EQ(ini.ReadFloat("S", "Dot", 0), 1.5);
    // A value that is not a number, or is empty, gives the caller's default. The defaults -1 and
    // -2 differ so that each result can be told apart from a parsed zero.
    EXPECT_EQ(ini.ReadFloat("S", "Word", -1), -1);
    EXPECT_EQ(ini.ReadFloat("S", "Empty", -2), -2);
    EXPECT_EQ(ini.ReadInteger("S", "Hex", 0), 31);
    EXPECT_EQ(ini.ReadSingle("S", "Comma", 0), 3.25f);
}

TEST(BinaryIniFiles, TextFileBecomesBinaryKeepingEveryKey)
{
    TScratchDir dir;
    const std::string file = dir.File("settings.ini");
    WriteBytes(file, "[Pack]\r\nRead=7\r\nUnread=12,5\r\nWritten=1\r\n[Other]\r\nName=gas cooler\r\n");
    {
        // Built with true, the object writes its file when the block ends. That write turns the
        // text file into a binary one, so the block must close before the file is opened again.
        TkemBinaryIniFile ini(true);
        ASSERT_TRUE(ini.LoadFromFile(file));
        ASSERT_TRUE(ini.IsTextIni());
        EXPECT_EQ(ini.ReadInteger("Pack", "Read", 0), 7);
        // Reading a missing key in text mode also records the default: the reopened file answers
        // 42 even though the later read passes 0.
        EXPECT_EQ(ini.ReadInteger("Pack", "Missing", 42), 42);
        ini.WriteInteger("Pack", "Written", 99);
        // A Read after a Write answers with the written value.
        EXPECT_EQ(ini.ReadInteger("Pack", "Written", 0), 99);
    }
    TkemBinaryIniFile ini;
    ASSERT_TRUE(ini.LoadFromFile(file));
    EXPECT_FALSE(ini.IsTextIni());
    EXPECT_EQ(ini.ReadInteger("Pack", "Read", 0), 7);
    EXPECT_EQ(ini.ReadInteger("Pack", "Missing", 0), 42);
    EXPECT_EQ(ini.ReadInteger("Pack", "Written", 0), 99);
    // Keys nobody read keep their text.
    EXPECT_EQ(ini.ReadString("Pack", "Unread", ""), "12,5");
    EXPECT_EQ(ini.ReadString("Other", "Name", ""), "gas cooler");
    EXPECT_FALSE(std::filesystem::exists(file + ".bak"));
    EXPECT_FALSE(std::filesystem::exists(file + ".part"));
}

// A text file exported by SaveToTextIni names each item's type in its
// comment lines: keys nobody read in text mode keep that type in the binary
// file, so a later typed Read finds the value and not the bytes of its text.
TEST(BinaryIniFiles, ExportedTextFileKeepsItsTypesWhenItBecomesBinary)
{
    TScratchDir dir;
    const std::string file = dir.File("exported.ini");
    {
        TkemBinaryIniFile original;
        original.WriteInteger("Pack", "Count", 1234);
        original.WriteBool("Pack", "On", true);
        original.WriteDouble("Pack", "Tc", 308.15);
        original.WriteSingle("Pack", "Share", 0.25f);
        original.WriteExtended("Pack", "Long", 2.5L);
        original.WriteDateTime("Pack", "When", 45000.5);
        // Digits stored as a string: the type line of the export must keep this from turning into
        // an integer.
        original.WriteString("Pack", "Name", "1234");
        original.WriteStringList("Pack", "Lines", {"first", "second"});
        original.SaveToTextIni(file);
    }
    // A hand-edited value that no longer parses as its type keeps its text.
    std::string text = ReadBytes(file);
    text += ";Extra=Broken=Integer\r\n";
    // The edited section goes in front and its type line at the end, so the type comments still
    // close the file as in a plain export.
    WriteBytes(file, "[Extra]\r\nBroken=twelve\r\n" + text);
    {
        // No key is read in this block. Loading and destroying alone perform the conversion, so
        // the types found afterwards can only come from the comment lines.
        TkemBinaryIniFile ini(true);
        ASSERT_TRUE(ini.LoadFromFile(file));
        ASSERT_TRUE(ini.IsTextIni());
    }
    TkemBinaryIniFile ini;
    ASSERT_TRUE(ini.LoadFromFile(file));
    ASSERT_FALSE(ini.IsTextIni());
    EXPECT_EQ(ini.ReadInteger("Pack", "Count", 0), 1234);
    EXPECT_TRUE(ini.ReadBool("Pack", "On", false));
    EXPECT_EQ(ini.ReadDouble("Pack", "Tc", 0), 308.15);
    EXPECT_EQ(ini.ReadSingle("Pack", "Share", 0), 0.25f);
    EXPECT_EQ(ini.ReadExtended("Pack", "Long", 0), 2.5L);
    // The text form holds the time in whole seconds, hence a tolerance of one second, 1/86400 of a
    // day.
    EXPECT_NEAR(ini.ReadDateTime("Pack", "When", 0), 45000.5, 1.0 / 86400.0);
    EXPECT_EQ(ini.ReadString("Pack", "Name", ""), "1234");
    std::vector<std::string> lines;
    ini.ReadStringList("Pack", "Lines", lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "second"}));
    // The export splits a list into NumLines, Lines1 and Lines2. The conversion joins them into
    // the one item Lines again, and the helper keys must not remain beside it.
    EXPECT_FALSE(ini.ValueExists("Pack", "NumLines"));
    EXPECT_FALSE(ini.ValueExists("Pack", "Lines1"));
    EXPECT_EQ(ini.ReadString("Extra", "Broken", ""), "twelve");
}

TEST(BinaryIniFiles, TextModeRemovalReachesTheTextFile)
{
    TScratchDir dir;
    const std::string file = dir.File("settings.ini");
    WriteBytes(file, "[A]\r\nX=1\r\nY=2\r\n[B]\r\nZ=3\r\n");
    TkemBinaryIniFile ini;
    ASSERT_TRUE(ini.LoadFromFile(file));
    ini.DeleteKey("A", "X");
    ini.EraseSection("B");
    EXPECT_FALSE(ini.SectionExists("B"));
    EXPECT_EQ(ini.ReadInteger("A", "X", -1), -1);
    std::vector<std::string> keys;
    ini.ReadSection("A", keys);
    EXPECT_EQ(keys, std::vector<std::string>{"Y"});
    // The file is compared while the object is still alive and without a call to UpdateFile: in
    // text mode a removal is written to the file at once.
    EXPECT_EQ(ReadBytes(file), "[A]\r\nY=2\r\n");
}

TEST(BinaryIniFiles, UpdateFileReplacesThroughPartAndBak)
{
    TScratchDir dir;
    const std::string file = dir.File("s.bin");
    WriteBytes(file, "old content");
    TkemBinaryIniFile ini(file, false);
    ini.WriteInteger("S", "K", 1);
    // With overwriting prevented, the new content stops in the .part file and the old file keeps
    // its bytes.
    ini.PreventOverwrite();
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(file), "old content");
    EXPECT_EQ(ReadBytes(file + ".part"), Saved(ini));

    TkemBinaryIniFile overwriting(file, true);
    overwriting.WriteInteger("S", "K", 2);
    // The .part file of the first object is still there. This update has to cope with it and leave
    // neither .part nor .bak behind.
    overwriting.UpdateFile();
    EXPECT_EQ(ReadBytes(file), Saved(overwriting));
    EXPECT_FALSE(std::filesystem::exists(file + ".bak"));
    EXPECT_FALSE(std::filesystem::exists(file + ".part"));
}

TEST(BinaryIniFiles, DestroyingWritesWhenAsked)
{
    TScratchDir dir;
    const std::string file = dir.File("s.bin");
    {
        // The temporary is destroyed at the end of this statement, so the file exists before the
        // next line opens it.
        TkemBinaryIniFile(file, true).WriteBool("S", "B", true);
    }
    TkemBinaryIniFile reread(file, false);
    ASSERT_TRUE(reread.LoadFromFile(file));
    EXPECT_TRUE(reread.ReadBool("S", "B", false));
    {
        TkemBinaryIniFile(dir.File("never.bin"), false).WriteBool("S", "B", true);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("never.bin")));
    // A file that cannot be created is reported by UpdateFile.
    TkemBinaryIniFile nowhere(dir.File("no/such/dir/s.bin"), false);
    // Constructing the object with an unusable path succeeds; the error appears with the first
    // write. The false flag keeps the destructor from trying that write again.
    EXPECT_THROW(nowhere.UpdateFile(), EBinaryIniError);
}

TEST(BinaryIniFiles, ExportToTextIni)
{
    TScratchDir dir;
    const std::string file = dir.File("export.ini");
    TkemBinaryIniFile ini;
    // Scrambling is on, but the export must contain readable text: the line "Name=MT pack" is
    // expected below.
    ini.SetEncryption(true);
    ini.WriteString("Pack", "Name", "MT pack");
    ini.WriteInteger("Pack", "Count", 3);
    ini.WriteBool("Pack", "On", true);
    ini.WriteDouble("Pack", "Q", 12.5);
    ini.WriteStringList("Pack", "Lines", {"a", "b"});
    ini.WriteFont("Pack", "Font", "Sans", 0, 255, fsItalic, 0, -12, TFontPitch::fpDefault);
    ini.WriteData("Pack", "Raw", "xy", 2);
    // The number before the point counts days and the fraction is the time of day. Day 39083 is
    // 2007-01-01, and 0.75 * 24 h is 18:00. The date item drops the fraction and the time item
    // drops the day, as the last reads confirm.
    ini.WriteDate("When", "Date", 39083.75);
    ini.WriteTime("When", "Time", 39083.75);
    ini.WriteDateTime("When", "DateTime", 39083.75);
    // Existing content of the file stays; the export merges into it.
    WriteBytes(file, "[Kept]\r\nOld=1\r\n[Pack]\r\nCount=1\r\n");
    ini.SaveToTextIni(file);
    const std::string text = ReadBytes(file);
    // A list becomes a count and numbered keys, a font becomes one key per property, and a comment
    // line of the form ;section=key=type records each item's type.
    for (const char* line :
         {"Name=MT pack\r\n", "Count=3\r\n", "On=1\r\n", "Q=12.5\r\n", "NumLines=2\r\n", "Lines1=a\r\n", "Lines2=b\r\n",
          "Font_Name=Sans\r\n", "Font_Size=0\r\n", "Font_Italic=1\r\n", "Font_UnderLine=0\r\n", "Font_Color=255\r\n",
          ";Pack=Name=String\r\n", ";Pack=Count=Integer\r\n", ";Pack=On=Boolean\r\n", ";Pack=Q=Double\r\n",
          ";Pack=Lines=StringList\r\n", ";Pack=Font=Font\r\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    // Raw bytes have no text form, so neither the value nor a type line is exported.
    EXPECT_EQ(text.find("Raw"), std::string::npos);
    // The comments close the file.
    const std::string last = ";When=DateTime=DateTime\r\n";
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
    // Read back as a text INI file.
    TkemBinaryIniFile back;
    ASSERT_TRUE(back.LoadFromFile(file));
    EXPECT_EQ(back.ReadString("Pack", "Name", ""), "MT pack");
    EXPECT_EQ(back.ReadFloat("Pack", "Q", 0), 12.5);
    std::vector<std::string> lines;
    back.ReadStringList("Pack", "Lines", lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(back.ReadInteger("Kept", "Old", 0), 1);
    // The exported 3 has replaced the earlier Count=1, while the section Kept, unknown to the
    // exporting object, is still there.
    EXPECT_EQ(back.ReadInteger("Pack", "Count", 0), 3);
    EXPECT_NE(text.find("Date=2007-01-01\r\n"), std::string::npos);
    EXPECT_NE(text.find("Time=18:00:00\r\n"), std::string::npos);
    EXPECT_EQ(back.ReadDate("When", "Date", 0), 39083.0);
    EXPECT_EQ(back.ReadTime("When", "Time", 0), 0.75);
    EXPECT_EQ(back.ReadDateTime("When", "DateTime", 0), 39083.75);
}

} // namespace
} // namespace glacimo

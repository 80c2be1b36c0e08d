// The wrapper's external property library mode: its 65-entry fluid list, the
// folder checks of the mode switch, and the clean failure when the library
// is not in the application folder.

#include "refrigerants/refprop/RefProp.h"
#include "refrigerants/refprop/RefPropFluidList.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace glacimo {
namespace {

namespace fs = std::filesystem;

TEST(RefPropFluidList, EntriesAndOrder)
{
    // Entries are numbered from 1, so the valid range is 1 to 65 and both neighbours, 0 and 66,
    // must throw.
    EXPECT_EQ(RefPropFluid(1).RNumber, "R717");
    EXPECT_EQ(RefPropFluid(3).RNumber, "R744");
    EXPECT_EQ(RefPropFluid(33).RNumber, "Rc318");
    EXPECT_EQ(RefPropFluid(33).OwnRNumber, "RC318");
    // A fluid without a formula keeps an empty Formula, while OwnFormula carries the text "N/A",
    // so the two fields can't be swapped for one another.
    for (const int blank : {27, 29, 30}) {
        EXPECT_TRUE(RefPropFluid(blank).Formula.empty()) << blank;
        EXPECT_EQ(RefPropFluid(blank).OwnFormula, "N/A") << blank;
    }
    EXPECT_EQ(RefPropFluid(34).ChemicalName, "R134a/290/115 (1/3,1/3,1/3)");
    EXPECT_EQ(RefPropFluid(40).FluidFiles, (std::vector<std::string>{"R125", "R143a", "R134a"}));
    // Shares pair with FluidFiles by position (0.44 belongs to R125) and add up to 1: 0.44 + 0.52
    // + 0.04.
    EXPECT_EQ(RefPropFluid(40).Shares, (std::vector<double>{0.44, 0.52, 0.04}));
    EXPECT_EQ(RefPropFluid(65).Category, (TCategorySet{TCategories::Synthetic, TCategories::Mixture,
                                                       TCategories::Zeotropic, TCategories::CalcAsAzeotropic}));
    EXPECT_THROW(RefPropFluid(0), std::out_of_range);
    EXPECT_THROW(RefPropFluid(66), std::out_of_range);

    // Character order of the numbers, with R407F ahead of R407E.
    const auto& order = RefPropFluidOrder();
    EXPECT_EQ(RefPropFluid(order.front()).RNumber, "R11");
    // "Rc318" ends the order because a lower-case "c" sorts after the digits that follow the "R"
    // elsewhere.
    EXPECT_EQ(RefPropFluid(order.back()).RNumber, "Rc318");
    // Gives the 0-based position of an entry number in the order. The two checks below pin the run
    // 46, 65, 47.
    const auto at = [&](int index) { return std::find(order.begin(), order.end(), index) - order.begin(); };
    EXPECT_EQ(at(65) + 1, at(47));
    EXPECT_EQ(at(46) + 1, at(65));
    // Sorting a copy shows that the order is a permutation of 1 to 65: a repeated entry would
    // shift the values, so that 1, 2, 2 fails at i = 2, where 3 is expected.
    std::vector<int> sorted(order.begin(), order.end());
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < RefPropFluidCount; ++i) {
        EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i + 1);
    }
}

TEST(RefPropLibrary, MissingLibraryFailsWithItsMessage)
{
    // Caught by hand rather than with EXPECT_THROW because the message is compared too.
    try {
        TRefProp::Initialize("/tmp", "mix.mix", {""}, {0.0}, "R744");
        FAIL() << "no error";
    } catch (const ERefPropError& e) {
        EXPECT_STREQ(e.what(), "Error loading Refprop DLL!");
    }
}

// A fluid folder with a mixture file in it, removed afterwards.
class RefPropModeSwitch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the X characters in place, so the pattern has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/glacimo_refprop_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before a test looks for it.
        std::ofstream(folder + "/hmx.bnc") << "mixture data\n";
        // Counts mode changes of the fixture's wrapper only; wrappers created inside the tests
        // have no such handler.
        wrapper.SetOnRefPropChange([this](TRefrigerantWrapper&) { ++modeChanges; });
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string folder;
    TRefrigerantWrapper wrapper;
    int modeChanges = 0;
};

TEST_F(RefPropModeSwitch, MissingFolderOrMixtureFileKeepsTheMode)
{
    wrapper.SetRNumber("R744");
    // In turn: no folder given, a folder that does not exist, and an existing folder that lacks
    // the named mixture file.
    const struct {
        std::string Folder;
        std::string MixFile;
    } cases[] = {{"", "hmx.bnc"}, {folder + "/missing", "hmx.bnc"}, {folder, "other.bnc"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Folder + " | " + c.MixFile);
        // A new wrapper for each case, so that neither the error flag nor the mode carries over
        // from the one before.
        TRefrigerantWrapper w;
        w.SetFluidsDir(c.Folder);
        w.SetMixFile(c.MixFile);
        w.SetRefProp(true);
        EXPECT_TRUE(w.LoadedError());
        EXPECT_FALSE(w.RefProp());
        EXPECT_EQ(w.NumRefrig(), 63);
    }
}

TEST_F(RefPropModeSwitch, FolderIsTestedWithOneTrailingSeparator)
{
    // Written with and without the trailing separator, with "/" or with "\"
    // as settings written elsewhere hold it: all name the same folder.
    std::string backslashed = folder;
    for (char& c : backslashed) {
        if (c == '/') {
            c = '\\';
        }
    }
    // The added separator follows the style of the given path, and the stored text keeps its
    // backslashes even though the folder is found on disk.
    const struct {
        std::string Given;
        std::string Stored;
    } cases[] = {{folder, folder + "/"},
                 {folder + "/", folder + "/"},
                 {backslashed, backslashed + "\\"},
                 {backslashed + "\\", backslashed + "\\"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Given);
        TRefrigerantWrapper w;
        // Folder and mixture file must be set before SetRefProp, which checks them during the
        // switch.
        w.SetFluidsDir(c.Given);
        w.SetMixFile("hmx.bnc");
        w.SetRefProp(true);
        EXPECT_FALSE(w.LoadedError());
        EXPECT_TRUE(w.RefProp());
        EXPECT_EQ(w.FluidsDir(), c.Stored);
    }
}

TEST_F(RefPropModeSwitch, SwitchRebuildsTablesAndSelectingFailsCleanly)
{
    // Celsius is set first so that the return to kelvin after the switch can be seen.
    wrapper.SetTemperatureUnit(TTemperatureUnit::tuC);
    wrapper.SetRNumber("R744");
    wrapper.SetFluidsDir(folder);
    wrapper.SetMixFile("hmx.bnc");
    wrapper.SetRefProp(true);
    ASSERT_TRUE(wrapper.RefProp());
    EXPECT_EQ(modeChanges, 1);
    EXPECT_EQ(wrapper.NumRefrig(), 65);
    EXPECT_EQ(wrapper.InternalNumber(), NotDefInt);              // nothing selected
    EXPECT_EQ(wrapper.TemperatureUnit(), TTemperatureUnit::tuK); // units back to SI
    const std::vector<std::string> numbers = wrapper.RefrigerantNumbers();
    // The returned vector counts from 0 while entries count from 1: numbers[64] is entry 65.
    EXPECT_EQ(numbers[0], "R717");
    EXPECT_EQ(numbers[64], "R407F");

    // The external-library table has no aliases: "R507" is not found, where
    // the built-in alias of index 36 would have picked fluid 36 (R401B).
    wrapper.SetRNumber("R507");
    EXPECT_TRUE(wrapper.Error());
    EXPECT_EQ(wrapper.InternalNumber(), NotDefInt);

    try {
        // Lookup ignores case, so "r744" is found and the selection goes on to load the library,
        // which throws. The unknown "R507" above only set the error flag.
        wrapper.SetRNumber("r744");
        FAIL() << "no error";
    } catch (const ERefPropError& e) {
        EXPECT_STREQ(e.what(), "Error loading Refprop DLL!");
    }
    // The failed load leaves nothing selected, and property calls then answer NotDefValue instead
    // of throwing again.
    EXPECT_EQ(wrapper.RNumber(), "N/A");
    EXPECT_EQ(wrapper.PDewT(273.15), NotDefValue);

    wrapper.SetRefProp(false);
    EXPECT_EQ(modeChanges, 2);
    EXPECT_EQ(wrapper.NumRefrig(), 63);
    wrapper.SetRNumber("R744");
    // R744 is number 11 in the built-in table but entry 3 in the library list, so an index is not
    // valid across a mode switch.
    EXPECT_EQ(wrapper.InternalNumber(), 11);
}

TEST(RefPropModeInit, InitInExternalLibraryModeFailsWithTheLibraryError)
{
    try {
        // Unlike SetRefProp, which reports a missing folder through LoadedError, the constructor
        // gets as far as the library error even with a folder that does not exist.
        const TRefrigerantWrapper wrapper("R744", true, "/nonexistent/", "hmx.bnc");
        FAIL() << "no error";
    } catch (const ERefPropError& e) {
        EXPECT_STREQ(e.what(), "Error loading Refprop DLL!");
    }
    // A number not in the list selects nothing and raises nothing.
    const TRefrigerantWrapper wrapper("R9999", true, "", "");
    EXPECT_TRUE(wrapper.Error());
    // The 65 entries show that the library mode is in force although the folder and file names are
    // empty.
    EXPECT_EQ(wrapper.NumRefrig(), 65);
}

} // namespace
} // namespace glacimo

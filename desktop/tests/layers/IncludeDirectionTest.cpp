// The desktop's folders stand in layers: a folder's sources include only its
// own headers and those of the folders it stands on, never one above it. The
// table below is the one CONTRIBUTING.md shows; CMake links the libraries in
// the same order.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Layer {
    std::string folder;
    std::set<std::string> stands_on;
};

//! Each folder of the desktop's program code and the folders it may include.
//! A sub-folder named here is a layer of its own, apart from its parent.
const std::vector<Layer>& desktop_layers()
{
    static const std::vector<Layer> layers{
        {"foundation", {}},
        {"calculation", {"foundation"}},
        {"calculation/menus", {"foundation"}},
        {"results", {"foundation"}},
        {"results/pages", {"foundation", "results"}},
        {"calculation/control", {"foundation", "calculation", "results"}},
        {"report", {"foundation", "calculation", "results"}},
        {"pages", {"foundation", "calculation", "calculation/control", "results", "report"}},
        {"form", {"foundation", "calculation", "results", "report", "pages"}},
        {"shell/services", {"foundation", "calculation", "results", "report", "pages", "form"}},
        {"shell",
         {"foundation", "calculation", "calculation/menus", "calculation/control", "results", "results/pages", "report",
          "pages", "form", "shell/services"}},
        {"manual", {"foundation", "form"}},
    };
    return layers;
}

//! The layer a path of the desktop folder belongs to: the longest folder of
//! the table it lies in, or none (tests, benchmarks, resources, other trees).
std::optional<std::string> layer_of(const std::string& relative_path)
{
    std::optional<std::string> best;
    for (const Layer& layer : desktop_layers()) {
        const std::string& folder = layer.folder;
        const bool inside = relative_path == folder || relative_path.rfind(folder + "/", 0) == 0;
        if (inside && (!best || folder.size() > best->size()))
            best = folder;
    }
    return best;
}

const Layer& layer_named(const std::string& folder)
{
    const auto& layers = desktop_layers();
    return *std::find_if(layers.begin(), layers.end(), [&](const Layer& l) { return l.folder == folder; });
}

bool is_source(const fs::path& path)
{
    const std::string ext = path.extension().string();
    return ext == ".cpp" || ext == ".h";
}

//! "file:line: includes <header> (layer X may not include layer Y)" for every
//! include below `root` that points to a layer its own does not stand on.
std::vector<std::string> upward_includes(const fs::path& root)
{
    static const std::regex include_line(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || !is_source(entry.path()))
            continue;
        const std::string relative = fs::relative(entry.path(), root).generic_string();
        const auto own = layer_of(relative);
        if (!own)
            continue;
        std::ifstream in(entry.path());
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            std::smatch match;
            if (!std::regex_search(line, match, include_line))
                continue;
            const auto target = layer_of(fs::path(match[1].str()).parent_path().generic_string());
            if (!target || *target == *own || layer_named(*own).stands_on.count(*target) != 0)
                continue;
            found.push_back(relative + ":" + std::to_string(number) + ": includes \"" + match[1].str() + "\" (" + *own +
                            " does not stand on " + *target + ")");
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

class ScratchTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() /
               ("glacimo_layers_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }

    void write(const std::string& relative, const std::string& text)
    {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    }

    fs::path root;
};

} // namespace

TEST(DesktopLayers, NoSourceIncludesALayerAboveIt)
{
    const auto found = upward_includes(GLACIMO_DESKTOP_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << joined(found);
}

TEST(DesktopLayers, EveryFolderOfProgramCodeHasItsLayer)
{
    // A new folder of sources must be given its place in the table, or its
    // includes would go unchecked.
    const std::set<std::string> outside{"tests", "bench", "fuzz", "resources", "translations", "cmake"};
    std::vector<std::string> unplaced;
    const fs::path root = GLACIMO_DESKTOP_SOURCE_DIR;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || !is_source(entry.path()))
            continue;
        const std::string relative = fs::relative(entry.path(), root).generic_string();
        const std::string top = relative.substr(0, relative.find('/'));
        if (outside.count(top) == 0 && !layer_of(relative))
            unplaced.push_back(relative);
    }
    EXPECT_TRUE(unplaced.empty()) << joined(unplaced);
}

TEST(DesktopLayers, TheLayersPointOneWay)
{
    // Each layer stands only on layers listed before it, so no two layers
    // can lean on each other, however indirectly.
    std::set<std::string> below;
    for (const Layer& layer : desktop_layers()) {
        SCOPED_TRACE(layer.folder);
        for (const std::string& other : layer.stands_on)
            EXPECT_TRUE(below.count(other) == 1) << other << " is not listed before " << layer.folder;
        below.insert(layer.folder);
    }
}

TEST_F(ScratchTree, AnUpwardIncludeIsNamedWithItsFileAndLine)
{
    write("form/Page.cpp", "#include \"form/Page.h\"\n#include \"foundation/units/UnitTypes.h\"\n");
    write("report/Document.cpp", "#include <QtCore/QString>\n\n  #include \"form/Ui_MainWindow.h\"\n");
    write("results/Plot.cpp",
          "#include \"results/pages/ResultPageForm.h\"\n#include \"glacimo/GlacimoCycleSolver.h\"\n");
    write("tests/report/Test.cpp", "#include \"shell/MainWindow.h\"\n");

    const auto found = upward_includes(root);

    ASSERT_EQ(found.size(), 2u) << joined(found);
    EXPECT_EQ(found[0], "report/Document.cpp:3: includes \"form/Ui_MainWindow.h\" (report does not stand on form)");
    EXPECT_EQ(
        found[1],
        "results/Plot.cpp:1: includes \"results/pages/ResultPageForm.h\" (results does not stand on results/pages)");
}

/*
 * Holds the program's fixed lookup tables as function-local statics: each is built on the first
 * call of its function, which C++ guards against concurrent callers, and later calls return a
 * reference to the same object. Because of this, static initialisers in other source files can use
 * a table without depending on link order. The tables stand alone except that the search by
 * identifier walks the configuration table.
 */
#include "foundation/names/NameTables.h"

const NameTable& system_configuration_table()
{
    static const NameTable table{
        {STANDARD_BOOSTER, {"STANDARD_BOOSTER", "", ""}}, {BOOSTER_PARALLEL, {"BOOSTER_PARALLEL", "", ""}},
        {TAVRIN_QVI_ECO, {"TAVRIN_QVI_ECO", "", ""}},     {TAVRIN_QVI_FLASHTANK, {"TAVRIN_QVI_FLASHTANK", "", ""}},
        {COND_UNIT_QVI, {"COND_UNIT_QVI", "", ""}},
    };
    return table;
}

// Searches linearly, since the map is keyed by number and not by text. The comparison is
// case-sensitive, and `cycle` keeps the caller's value when nothing matches, so test the result
// before using it.
bool system_configuration_by_identifier(const std::string& identifier, CSolverCycle& cycle)
{
    for (const auto& [key, entry] : system_configuration_table()) {
        if (entry.identifier == identifier) {
            // The table stores plain 32-bit keys, so the key is cast back to the enumeration; this
            // holds as long as every key comes from a CSolverCycle enumerator.
            cycle = static_cast<CSolverCycle>(key);
            return true;
        }
    }
    return false;
}

// Keys must stay in step with SvgElementId by hand. Runs of units are addressed by offset, so
// their rows must stay consecutive: SVG_MT1_SCROLL + 2 is 21, "MT3Scroll". Key 50 is the element
// count, so a loop over the whole table also meets "svgIdLength", which is no element.
const NameTable& svg_element_table()
{
    static const NameTable table{
        {0, {"noID", "", ""}},
        {1, {"Basic Cycle", "", ""}},
        {2, {"HotgasBypass", "", ""}},
        {3, {"Heat Reclaim", "", ""}},
        {4, {"Liquid Injection", "", ""}},
        {5, {"LT discharge intHX", "", ""}},
        {6, {"LT Suction intHX", "", ""}},
        {7, {"LT Suction intHX Completion", "", ""}},
        {8, {"PC1INV", "", ""}},
        {9, {"MT1INV", "", ""}},
        {10, {"LT1INV", "", ""}},
        {11, {"AC1Scroll", "", ""}},
        {12, {"AC2Scroll", "", ""}},
        {13, {"AC1Recip", "", ""}},
        {14, {"AC2Recip", "", ""}},
        {15, {"PC1Scroll", "", ""}},
        {16, {"PC2Scroll", "", ""}},
        {17, {"PC1Recip", "", ""}},
        {18, {"PC2Recip", "", ""}},
        {19, {"MT1Scroll", "", ""}},
        {20, {"MT2Scroll", "", ""}},
        {21, {"MT3Scroll", "", ""}},
        {22, {"MT4Scroll", "", ""}},
        {23, {"MT5Scroll", "", ""}},
        {24, {"MT6Scroll", "", ""}},
        {25, {"MT1ScrollQVI", "", ""}},
        {26, {"MT2ScrollQVI", "", ""}},
        {27, {"MT3ScrollQVI", "", ""}},
        {28, {"MT4ScrollQVI", "", ""}},
        {29, {"MT5ScrollQVI", "", ""}},
        {30, {"MT6ScrollQVI", "", ""}},
        {31, {"MT1Recip", "", ""}},
        {32, {"MT2Recip", "", ""}},
        {33, {"MT3Recip", "", ""}},
        {34, {"MT4Recip", "", ""}},
        {35, {"MT5Recip", "", ""}},
        {36, {"MT6Recip", "", ""}},
        {37, {"LT1Scroll", "", ""}},
        {38, {"LT2Scroll", "", ""}},
        {39, {"LT3Scroll", "", ""}},
        {40, {"LT4Scroll", "", ""}},
        {41, {"LT5Scroll", "", ""}},
        {42, {"LT1Recip", "", ""}},
        {43, {"LT2Recip", "", ""}},
        {44, {"LT3Recip", "", ""}},
        {45, {"LT4Recip", "", ""}},
        {46, {"LT5Recip", "", ""}},
        {47, {"AC", "", ""}},
        {48, {"ECO", "", ""}},
        {49, {"FTQVI", "", ""}},
        {50, {"svgIdLength", "", ""}},
    };
    return table;
}

// Hex digits appear in both cases ("#00BFFF", "#00aa7e"), so compare colours by value and not as
// text.
const NameTable& colour_palette()
{
    static const NameTable table{
        {0, {"Green", "#00aa7e", ""}},         {1, {"Blue", "#004b8d", ""}},
        {2, {"Red", "#d31245", ""}},           {3, {"Yellow", "#ffbd69", ""}},
        {4, {"DarkYellow", "#aa7e00", ""}},    {5, {"Teal", "#008080", ""}},
        {6, {"MaroonBrown", "#800000", ""}},   {7, {"LightBlue", "#00BFFF", ""}},
        {8, {"Gray", "#f0f0f0", ""}},          {9, {"White", "#ffffff", ""}},
        {10, {"Black", "#000000", ""}},        {11, {"Offwhite", "#efefef", ""}},
        {12, {"Offblack", "#101010", ""}},     {13, {"Richblack", "#2d383f", ""}},
        {14, {"Coolgray", "#c4ced1", ""}},     {15, {"Warmgray", "#c0c0c0", ""}},
        {16, {"SafetyRed", "#bd1e24", ""}},    {17, {"SafetyOrange", "#e97600", ""}},
        {18, {"SafetyYellow", "#f6c700", ""}}, {19, {"SafetyGreen", "#007256", ""}},
        {20, {"SafetyBlue", "#0067a7", ""}},   {21, {"SafetyPurple", "#964f8e", ""}},
    };
    return table;
}

// The captions name bar and m³/h, while Product keeps Pa and m³/s, so values need converting
// between the two: 36 m³/h is 0.01 m³/s.
const TechDataLabelTable& TechDataLabelMap()
{
    // Captions are UTF-8 ("m³/h": the superscript three is two bytes).
    static const TechDataLabelTable table{
        {0, {"TechData2379", 0, "Low Side PS gauge, bar", ""}},
        {1, {"TechData2378", 0, "High Side PS gauge, bar", ""}},
        {2, {"TechData2508", 0, "Displacement @ 50 Hz, m\u00b3/h", ""}},
        {3, {"TechData7095", 0, "Drive Frequency Range, Hz", ""}},
        {4, {"TechData16035", 0, "Drive Speed Range, RPM", ""}},
    };
    return table;
}

// The stems can't be derived from the configuration identifiers: BOOSTER_PARALLEL maps to
// "Parallel_Booster", with the words swapped. Looking up an absent configuration with QMap::value
// gives an empty string.
const QMap<CSolverCycle, QString>& system_diagram_files()
{
    static const QMap<CSolverCycle, QString> files{
        {STANDARD_BOOSTER, QStringLiteral("Standard_Booster")},
        {BOOSTER_PARALLEL, QStringLiteral("Parallel_Booster")},
        {TAVRIN_QVI_ECO, QStringLiteral("Tavrin_QVI_ECO")},
        {TAVRIN_QVI_FLASHTANK, QStringLiteral("Tavrin_QVI_Flashtank")},
        {COND_UNIT_QVI, QStringLiteral("Cond_Unit_QVI")},
    };
    return files;
}

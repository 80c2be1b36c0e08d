/*
 * Spot-checks the fixed lookup tables: their sizes, entries at chosen keys and the spelling of the
 * texts. The sizes catch an entry added or lost, while the single entries catch a shift between
 * key and text. The lookup by identifier is also checked for what it does to the caller's
 * variable.
 */
#include "foundation/names/NameTables.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

TEST(NameTables, SystemConfigurationsByKeyAndExactIdentifier)
{
    const NameTable& table = system_configuration_table();
    EXPECT_EQ(table.size(), 5u);
    EXPECT_EQ(table.count(0), 0u);
    EXPECT_EQ(table.count(6), 0u);
    EXPECT_EQ(table.at(COND_UNIT_QVI).identifier, "COND_UNIT_QVI");

    CSolverCycle cycle = STANDARD_BOOSTER;
    EXPECT_TRUE(system_configuration_by_identifier("TAVRIN_QVI_FLASHTANK", cycle));
    EXPECT_EQ(cycle, TAVRIN_QVI_FLASHTANK);
    // Preset to a value the lookup would not give, so the check after it shows that a refused name
    // leaves the variable alone. The name is refused for its lower case.
    cycle = BOOSTER_PARALLEL;
    EXPECT_FALSE(system_configuration_by_identifier("standard_booster", cycle));
    EXPECT_EQ(cycle, BOOSTER_PARALLEL);
}

TEST(NameTables, DrawingElementsMatchTheDrawingIds)
{
    const NameTable& table = svg_element_table();
    ASSERT_EQ(table.size(), 51u);
    struct Case {
        int id;
        const char* identifier;
    };
    // Ids of one family are consecutive, so compressor n sits at the first id plus n - 1:
    // SVG_MT1_SCROLL + 5 is "MT6Scroll".
    const Case cases[] = {{SVG_NO_ID, "noID"},
                          {SVG_BASIC_CYCLE, "Basic Cycle"},
                          {SVG_LT_SUCTION_INTHX_COMPLETION, "LT Suction intHX Completion"},
                          {SVG_MT1_SCROLL + 5, "MT6Scroll"},
                          {SVG_MT1_SCROLL_QVI, "MT1ScrollQVI"},
                          {SVG_LT1_RECIP + 4, "LT5Recip"},
                          {SVG_FTQVI, "FTQVI"},
                          {SVG_ID_LENGTH, "svgIdLength"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(table.at(c.id).identifier, c.identifier);
    }
}

TEST(NameTables, PaletteTechDataAndDrawingFiles)
{
    EXPECT_EQ(colour_palette().size(), 22u);
    EXPECT_EQ(colour_palette().count(22), 0u);
    EXPECT_EQ(colour_palette().at(7).description, "#00BFFF");

    const TechDataLabelTable& labels = TechDataLabelMap();
    ASSERT_EQ(labels.size(), 5u);
    EXPECT_EQ(labels.at(0).key, "TechData2379");
    EXPECT_EQ(labels.at(1).key, "TechData2378");
    // The raised 3 is spelt as its two UTF-8 bytes. The '/' ends the second escape; a hex digit
    // there would be read as part of it.
    EXPECT_EQ(labels.at(2).caption, "Displacement @ 50 Hz, m\xc2\xb3/h");
    EXPECT_EQ(labels.at(4).value, 0);
    // An unset label holds -1, so the 0 above is a real value and not a default.
    EXPECT_EQ(TechDataLabel{}.value, -1);

    EXPECT_EQ(system_diagram_files().value(COND_UNIT_QVI), "Cond_Unit_QVI");
    EXPECT_EQ(system_diagram_files().value(BOOSTER_PARALLEL), "Parallel_Booster");
}

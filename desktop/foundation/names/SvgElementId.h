#pragma once
// Elements of the system drawing, by number. Their ids in the drawing are the
// identifiers of svg_element_table.

#include <cstdint>

enum SvgElementId : std::int32_t {
    SVG_NO_ID = 0,
    SVG_BASIC_CYCLE = 1,
    SVG_HOTGAS_BYPASS = 2,
    SVG_HEAT_RECLAIM = 3,
    SVG_LIQUID_INJECTION = 4,
    SVG_LT_DISCHARGE_INTHX = 5,
    SVG_LT_SUCTION_INTHX = 6,
    SVG_LT_SUCTION_INTHX_COMPLETION = 7,
    SVG_PC1_INV = 8,
    SVG_MT1_INV = 9,
    SVG_LT1_INV = 10,
    SVG_AC1_SCROLL = 11,
    SVG_AC2_SCROLL = 12,
    SVG_AC1_RECIP = 13,
    SVG_AC2_RECIP = 14,
    SVG_PC1_SCROLL = 15,
    SVG_PC2_SCROLL = 16,
    SVG_PC1_RECIP = 17,
    SVG_PC2_RECIP = 18,
    SVG_MT1_SCROLL = 19,     //!< to SVG_MT1_SCROLL + 5 for MT6
    SVG_MT1_SCROLL_QVI = 25, //!< to SVG_MT1_SCROLL_QVI + 5 for MT6
    SVG_MT1_RECIP = 31,      //!< to SVG_MT1_RECIP + 5 for MT6
    SVG_LT1_SCROLL = 37,     //!< to SVG_LT1_SCROLL + 4 for LT5
    SVG_LT1_RECIP = 42,      //!< to SVG_LT1_RECIP + 4 for LT5
    SVG_AC = 47,
    SVG_ECO = 48,
    SVG_FTQVI = 49,
    SVG_ID_LENGTH = 50, //!< the number of elements, no element
};

#pragma once
// Dispatch identifiers of the compressor-selection server's members as the
// desktop client calls them. Identifiers count per object from 0x60020000, so
// a number names a member only together with the object it is sent to.

#include <comshim/Dispatch.h>

namespace QuarryLib::dispid {

// Server object (interface IQuarryAPI).
constexpr comshim::DispId SERVER_COMPRESSOR_KIND = 0x60020004;
constexpr comshim::DispId SERVER_UNIT_KIND = 0x60020005;
constexpr comshim::DispId SERVER_PREPARE_ARGUMENT = 0x6002000c;
constexpr comshim::DispId SERVER_RATING_POINT_LT = 0x6002000f;
constexpr comshim::DispId SERVER_RATING_POINT_MT = 0x60020010;
constexpr comshim::DispId SERVER_RATING_POINT_IT = 0x60020011;
constexpr comshim::DispId SERVER_PRODUCT_TYPE_FIRST = 0x60020018; //!< + (type - 1) for types 1 to 8
constexpr comshim::DispId SERVER_DATA_VERSION = 0x60020022;
constexpr comshim::DispId SERVER_SCHEMA_VERSION = 0x60020023;
constexpr comshim::DispId SERVER_LIBRARY_VERSION = 0x60020024;
constexpr comshim::DispId SERVER_SELECTOR = 0x60020027;

// Selector.
constexpr comshim::DispId SEL_CURRENT_COMPRESSOR = 0x60020000;
constexpr comshim::DispId SEL_CURRENT_UNIT = 0x60020001;
constexpr comshim::DispId SEL_CONDITIONS = 0x60020002;
constexpr comshim::DispId SEL_LANGUAGE = 0x60020003;
constexpr comshim::DispId SEL_PREPARE = 0x60020006;
constexpr comshim::DispId SEL_SELECT_COMPRESSOR = 0x60020007;
constexpr comshim::DispId SEL_SELECT_UNIT = 0x60020009;
constexpr comshim::DispId SEL_LIST_CATEGORIES = 0x6002000b;
constexpr comshim::DispId SEL_LIST_POWER_SUPPLIES = 0x6002000c;
constexpr comshim::DispId SEL_LIST_FAMILIES = 0x6002000d;
constexpr comshim::DispId SEL_LIST_PRODUCTS = 0x6002000f;
constexpr comshim::DispId SEL_LIST_PRODUCTS_OF_TYPE = 0x60020010;

// Current product, shared by the compressor and the condensing unit.
constexpr comshim::DispId PROD_FAMILY = 0x60020004;
constexpr comshim::DispId PROD_TRANSCRITICAL = 0x60020006;
// Current compressor.
constexpr comshim::DispId COMP_VARIABLE_SPEED = 0x60020007;
constexpr comshim::DispId COMP_STATUS = 0x60020009;
constexpr comshim::DispId COMP_RESULT = 0x6002000b;
constexpr comshim::DispId COMP_TECH_DATA = 0x6002000d;
constexpr comshim::DispId COMP_ENVELOPES = 0x60020010;
// Current condensing unit.
constexpr comshim::DispId UNIT_STATUS = 0x6002000c;
constexpr comshim::DispId UNIT_RESULT = 0x6002000e;
constexpr comshim::DispId UNIT_TECH_DATA = 0x60020010;
constexpr comshim::DispId UNIT_ENVELOPES = 0x60020013;

// Result of a rating.
constexpr comshim::DispId RESULT_CAPACITY_KW = 0x60020000;
constexpr comshim::DispId RESULT_UNIT_DISCHARGE_BAR = 0x60020011;

// Operating conditions.
constexpr comshim::DispId COND_SPEED_HZ = 0x6002001e;
constexpr comshim::DispId COND_LOAD_STANDARD = 0x6002002e;

} // namespace QuarryLib::dispid

/*
 * Gives the numeric ids by which automation callers reach the members of each object, plus a few
 * values the server reports. The call methods of the server, selector, product and speed-range
 * objects compare incoming ids with these names, many as case labels, so the ids must stay
 * compile-time constants. An id has a meaning only together with the object it is sent to: offset
 * 0x01 is the unit sub-object on the selector, the name on a product and the upper limit on a
 * speed range. Callers that bind by number depend on the values, so changing one redirects their
 * calls.
 */
#pragma once
//! Dispatch identifiers of the server's objects and the constants the server
//! reports. Identifiers count per object from 0x60020000.

#include "StandardConditions.h"

#include "comshim/Dispatch.h"

namespace selection_server::dispid {

// Subtracting this base gives the small offset used in error texts and in ResultsObject::call;
// 0x60020009 becomes 9.
constexpr comshim::DispId kBase = 0x60020000;

// Server object.
constexpr comshim::DispId SERVER_COMPRESSOR_KIND = kBase + 0x04;
constexpr comshim::DispId SERVER_UNIT_KIND = kBase + 0x05;
constexpr comshim::DispId SERVER_PREPARE_ARGUMENT = kBase + 0x0C;
constexpr comshim::DispId SERVER_POINT_LT = kBase + 0x0F;
constexpr comshim::DispId SERVER_POINT_MT = kBase + 0x10;
constexpr comshim::DispId SERVER_POINT_IT = kBase + 0x11;
constexpr comshim::DispId SERVER_MODE_COMPRESSOR = kBase + 0x15;
constexpr comshim::DispId SERVER_MODE_UNIT = kBase + 0x16;
constexpr comshim::DispId SERVER_MODE_INJECTION = kBase + 0x17;
// ServerObject answers this block by arithmetic, not by one case per id. The block is full: the
// next offset, 0x20, is already SERVER_SPEED_UNIT_HZ.
constexpr comshim::DispId SERVER_PRODUCT_TYPE_FIRST = kBase + 0x18; // .. +0x1F for types 1..8
constexpr comshim::DispId SERVER_SPEED_UNIT_HZ = kBase + 0x20;
constexpr comshim::DispId SERVER_DATA_VERSION = kBase + 0x22;
constexpr comshim::DispId SERVER_SCHEMA_VERSION = kBase + 0x23;
constexpr comshim::DispId SERVER_LIBRARY_VERSION = kBase + 0x24;
constexpr comshim::DispId SERVER_SELECTOR = kBase + 0x27;

// Selector.
constexpr comshim::DispId SEL_COMPRESSOR = kBase + 0x00;
constexpr comshim::DispId SEL_UNIT = kBase + 0x01;
constexpr comshim::DispId SEL_CONDITIONS = kBase + 0x02;
constexpr comshim::DispId SEL_LANGUAGE = kBase + 0x03;
constexpr comshim::DispId SEL_PREPARE = kBase + 0x06;
constexpr comshim::DispId SEL_SELECT_COMPRESSOR = kBase + 0x07;
constexpr comshim::DispId SEL_SELECT_UNIT = kBase + 0x09;
constexpr comshim::DispId SEL_LIST_CATEGORIES = kBase + 0x0B;
constexpr comshim::DispId SEL_LIST_POWER_SUPPLIES = kBase + 0x0C;
constexpr comshim::DispId SEL_LIST_FAMILIES = kBase + 0x0D;
constexpr comshim::DispId SEL_LIST_PRODUCTS = kBase + 0x0F;
// Takes one argument more than SEL_LIST_PRODUCTS, the product type id, which moves the output
// arguments up by one.
constexpr comshim::DispId SEL_LIST_PRODUCTS_OF_TYPE = kBase + 0x10;

// Current compressor / condensing unit (shared members).
constexpr comshim::DispId PROD_NAME = kBase + 0x01;
constexpr comshim::DispId PROD_FAMILY = kBase + 0x04;
constexpr comshim::DispId PROD_INJECTION = kBase + 0x05;
constexpr comshim::DispId PROD_TRANSCRITICAL = kBase + 0x06;
constexpr comshim::DispId PROD_VARIABLE_SPEED = kBase + 0x07;
constexpr comshim::DispId PROD_VARIABLE_LOAD = kBase + 0x08;
// Compressor only.
constexpr comshim::DispId COMP_STATUS = kBase + 0x09;
constexpr comshim::DispId COMP_VALID = kBase + 0x0A;
constexpr comshim::DispId COMP_RESULTS = kBase + 0x0B;
constexpr comshim::DispId COMP_SPEED_RANGE = kBase + 0x0C;
constexpr comshim::DispId COMP_TECH_DATA = kBase + 0x0D;
constexpr comshim::DispId COMP_ENVELOPES = kBase + 0x10;
constexpr comshim::DispId COMP_MAX_INJECTION = kBase + 0x14;
// Condensing unit only.
constexpr comshim::DispId UNIT_STATUS = kBase + 0x0C;
constexpr comshim::DispId UNIT_VALID = kBase + 0x0D;
constexpr comshim::DispId UNIT_RESULTS = kBase + 0x0E;
constexpr comshim::DispId UNIT_TECH_DATA = kBase + 0x10;
constexpr comshim::DispId UNIT_ENVELOPES = kBase + 0x13;
constexpr comshim::DispId UNIT_TANDEM = kBase + 0x16;

// Speed range.
constexpr comshim::DispId RANGE_MIN = kBase + 0x00;
constexpr comshim::DispId RANGE_MAX = kBase + 0x01;
constexpr comshim::DispId RANGE_UNIT = kBase + 0x02;

// Operating conditions: the method; the properties are listed in ConditionsObject.cpp.
constexpr comshim::DispId COND_LOAD_STANDARD = kBase + 0x2E;

} // namespace selection_server::dispid

namespace selection_server {

//! Values the server reports for its constants.
constexpr int PREPARE_ARGUMENT = 0;
//! Product type t (1..8) has the id PRODUCT_TYPE_ID_BASE + t.
constexpr int PRODUCT_TYPE_ID_BASE = 100;
constexpr int SPEED_UNIT_HZ = 1;
constexpr int SPEED_UNIT_RPM = 2;

} // namespace selection_server

#pragma once
//! The RapidJSON settings of the fluid library and its tools.
//!
//! This header must come before any RapidJSON header in a translation unit:
//! cereal's JSON archive configures RapidJSON so that a failed internal check
//! throws instead of aborting and NaN and Infinity literals are written and
//! accepted. A parse with the default flags is iterative, so that its depth
//! is bounded by heap memory rather than the call stack. The record reader
//! parses with its own flags and converts numbers itself
//! (FileFormats/JsonArchive.h): RapidJSON's own full-precision conversion
//! gives wrong values for some zeros written with an exponent.

// RapidJSON reads its settings only when it is first included: a translation
// unit that included it earlier would keep the aborting assertion.
#ifdef RAPIDJSON_RAPIDJSON_H_
#error "FileFormats/CerealJson.h must be included before any RapidJSON or cereal JSON header"
#endif

#ifndef RAPIDJSON_PARSE_DEFAULT_FLAGS
#define RAPIDJSON_PARSE_DEFAULT_FLAGS kParseNanAndInfFlag | kParseIterativeFlag
#endif

#include <cereal/archives/json.hpp>

#pragma once
//! The JSON archive of the fluid record reader and small reading helpers.
//!
//! This header must come before any RapidJSON header in a translation unit:
//! cereal's JSON archive configures RapidJSON so that a failed internal check
//! throws instead of aborting and NaN and Infinity literals are accepted. The
//! parser is also switched to its iterative form, whose depth is bounded by
//! heap memory rather than the call stack, so deeply nested malformed input
//! fails cleanly.

// RapidJSON reads its settings only when it is first included: a translation
// unit that included it earlier would keep the aborting assertion.
#ifdef RAPIDJSON_RAPIDJSON_H_
#error "FileFormats/CerealJson.h must be included before any RapidJSON or cereal JSON header"
#endif

#ifndef RAPIDJSON_PARSE_DEFAULT_FLAGS
#define RAPIDJSON_PARSE_DEFAULT_FLAGS kParseFullPrecisionFlag | kParseNanAndInfFlag | kParseIterativeFlag
#endif

#include <cereal/archives/json.hpp>

#include <string>

namespace VAPRIX {

using JsonArchive = cereal::JSONInputArchive;

//! Enters the named member (or, with a null name, the next array element) of
//! the current JSON node for the lifetime of the object, and leaves it again
//! also when reading inside fails, so that the archive stays positioned on
//! the enclosing object.
class JsonNode {
public:
    JsonNode(JsonArchive& archive, const char* name) : archive_(archive)
    {
        archive_.setNextName(name);
        archive_.startNode();
    }
    ~JsonNode() { archive_.finishNode(); }
    JsonNode(const JsonNode&) = delete;
    JsonNode& operator=(const JsonNode&) = delete;

private:
    JsonArchive& archive_;
};

//! Reads member `key` of the current object: a text, a number (double), an
//! integer (int, a number without fraction that fits 32 bits) or a flag.
//! Throws for a missing key or a value of another kind.
template <typename T>
void read_value(JsonArchive& archive, const char* key, T& value)
{
    archive.setNextName(key);
    archive.loadValue(value);
}

} // namespace VAPRIX

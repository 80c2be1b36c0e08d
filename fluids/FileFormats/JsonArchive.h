#pragma once
//! The JSON archive of the fluid record reader: a parsed document read by
//! key and in order, and small reading helpers.
//!
//! Values are looked up by key in the current object (the member after the
//! last one read is tried first, then the whole object) or taken in order in
//! an array; objects and arrays are entered and left. Every number is
//! converted from its decimal text by the C library in the "C" locale,
//! correctly rounded, so a number the writer wrote reads back bit for bit,
//! and a zero written with any exponent reads as zero. The parser does not
//! recurse, so deep nesting fails (or reads) without exhausting the stack.

#include "FileFormats/CerealJson.h" // first: configures RapidJSON

#include <rapidjson/document.h>

#include <cstddef>
#include <string>
#include <vector>

namespace VAPRIX {

//! Parses `json_text` into `document`: empty on success, otherwise why and
//! at which offset it is refused (no JSON text, a number beyond the range of
//! a double), and `document` is left null.
std::string parse_json(const std::string& json_text, rapidjson::Document& document);

class JsonArchive {
public:
    //! Reads `document`, which must outlive the archive, from its root.
    explicit JsonArchive(const rapidjson::Document& document) : levels_{{&document, 0}} {}

    //! The key of the next value, node or size read; null takes the next
    //! element of the current array (or member of the current object).
    void set_next_name(const char* name) { next_name_ = name; }
    //! Enters the next value, an object or an array; throws for other kinds.
    void start_node();
    //! Leaves the current node; the enclosing one goes on after it.
    void finish_node();
    //! Reads the next value; throws when it is missing or of another kind (an
    //! int is a number without fraction or exponent that fits 32 bits).
    void load_value(std::string& value);
    void load_value(double& value);
    void load_value(int& value);
    void load_value(bool& value);
    //! The number of elements of the current node, an array; throws for
    //! other kinds.
    std::size_t load_size() const;

private:
    struct Level {
        const rapidjson::Value* node;
        //! Position of the next member or element.
        rapidjson::SizeType index;
    };

    //! The value that the next name (or the position) designates; throws when
    //! there is none.
    const rapidjson::Value& next_value();

    std::vector<Level> levels_;
    const char* next_name_ = nullptr;
};

//! Enters the named member (or, with a null name, the next array element) of
//! the current JSON node for the lifetime of the object, and leaves it again
//! also when reading inside fails, so that the archive stays positioned on
//! the enclosing object.
class JsonNode {
public:
    JsonNode(JsonArchive& archive, const char* name) : archive_(archive)
    {
        archive_.set_next_name(name);
        archive_.start_node();
    }
    ~JsonNode() { archive_.finish_node(); }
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
    archive.set_next_name(key);
    archive.load_value(value);
}

} // namespace VAPRIX

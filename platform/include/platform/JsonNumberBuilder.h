#pragma once
//! A RapidJSON handler that builds a document with every number converted
//! from its text by read_c_number: correctly rounded whatever the process's
//! locale, where RapidJSON's own conversion reads some numbers one unit in
//! the last place off (and its full-precision one some zeros written with an
//! exponent). The parse hands numbers over as texts
//! (kParseNumbersAsStringsFlag) and fills the document through
//! Document::Populate.

#include "platform/NumberText.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <string>

namespace glacimo::platform {

//! What becomes of a number beyond the range of a double.
enum class BeyondRange {
    refuse,        //!< the parse stops at it
    keep_infinity, //!< it is kept as an infinity, for the reader to refuse where it knows the entry
};

template <typename Document>
class JsonNumberBuilder {
public:
    JsonNumberBuilder(Document& document, BeyondRange beyond_range) : document_(document), beyond_range_(beyond_range)
    {}

    //! True when the parse stopped at a number beyond the range of a double.
    bool refused_beyond_range() const { return refused_beyond_range_; }

    bool Null() { return document_.Null(); }
    bool Bool(bool b) { return document_.Bool(b); }
    bool Int(int i) { return document_.Int(i); }
    bool Uint(unsigned u) { return document_.Uint(u); }
    bool Int64(std::int64_t i) { return document_.Int64(i); }
    bool Uint64(std::uint64_t u) { return document_.Uint64(u); }
    bool Double(double d) { return document_.Double(d); }
    //! An integer of up to 64 bits (no fraction, no exponent) becomes an
    //! integer, as RapidJSON's own conversion types it; any other number (NaN
    //! and infinity literals included, where the parse takes them) a double.
    bool RawNumber(const char* text, unsigned length, bool)
    {
        const std::string number(text, length);
        if (number.find_first_not_of("-0123456789") == std::string::npos) {
            const char* const first = number.data();
            const char* const last = first + number.size();
            if (number.front() == '-') {
                std::int64_t value = 0;
                const auto read = std::from_chars(first, last, value);
                if (read.ec == std::errc() && read.ptr == last) {
                    return value >= INT_MIN ? document_.Int(static_cast<int>(value)) : document_.Int64(value);
                }
            } else {
                std::uint64_t value = 0;
                const auto read = std::from_chars(first, last, value);
                if (read.ec == std::errc() && read.ptr == last) {
                    return value <= UINT_MAX ? document_.Uint(static_cast<unsigned>(value)) : document_.Uint64(value);
                }
            }
        }
        double value = 0.0;
        std::size_t used = 0;
        const NumberRead read = read_c_number(number, value, used);
        if (read == NumberRead::none || used != number.size()) {
            return false; // not a number the parser lets through
        }
        if (read == NumberRead::out_of_range && beyond_range_ == BeyondRange::refuse) {
            refused_beyond_range_ = true;
            return false;
        }
        return document_.Double(value);
    }
    bool String(const char* text, unsigned length, bool copy) { return document_.String(text, length, copy); }
    bool Key(const char* text, unsigned length, bool copy) { return document_.Key(text, length, copy); }
    bool StartObject() { return document_.StartObject(); }
    bool EndObject(unsigned members) { return document_.EndObject(members); }
    bool StartArray() { return document_.StartArray(); }
    bool EndArray(unsigned elements) { return document_.EndArray(elements); }

private:
    Document& document_;
    const BeyondRange beyond_range_;
    bool refused_beyond_range_ = false;
};

} // namespace glacimo::platform

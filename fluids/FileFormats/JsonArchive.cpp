#include "FileFormats/JsonArchive.h" // first: configures RapidJSON

#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <stdexcept>

namespace VAPRIX {

namespace {

//! Numbers reach the builder as their text (the parser checked the syntax);
//! NaN and Infinity literals are numbers; the parser keeps its own stack, so
//! deep nesting cannot exhaust the call stack.
constexpr unsigned kParseFlags =
    rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseNanAndInfFlag | rapidjson::kParseIterativeFlag;

//! The "C" locale: a decimal point is a point whatever the program's locale.
locale_t c_locale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    if (locale == locale_t{}) {
        throw std::runtime_error("the C locale is not available");
    }
    return locale;
}

//! The double that the decimal text `text` (a JSON number, a NaN or an
//! Infinity literal) stands for, correctly rounded; false when its magnitude
//! is beyond the range of a double. A tiny number becomes a subnormal or 0.
bool to_double(const std::string& text, double& value)
{
    char* end = nullptr;
    errno = 0;
    value = strtod_l(text.c_str(), &end, c_locale());
    return end == text.c_str() + text.size() && !(errno == ERANGE && std::isinf(value));
}

//! Builds the document from the parser's events: a number is converted from
//! its text (an integer of up to 64 bits as an integer, as the parser's own
//! conversion does, anything else as a double), and the parse stops at a
//! number out of range.
class ExactNumberBuilder {
public:
    explicit ExactNumberBuilder(rapidjson::Document& document) : document_(document) {}

    //! Why the builder stopped the parse; empty when it did not.
    const std::string& refusal() const { return refusal_; }

    bool Null() { return document_.Null(); }
    bool Bool(bool b) { return document_.Bool(b); }
    bool Int(int i) { return document_.Int(i); }
    bool Uint(unsigned u) { return document_.Uint(u); }
    bool Int64(std::int64_t i) { return document_.Int64(i); }
    bool Uint64(std::uint64_t u) { return document_.Uint64(u); }
    bool Double(double d) { return document_.Double(d); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool)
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
        if (!to_double(number, value)) {
            refusal_ = rapidjson::GetParseError_En(rapidjson::kParseErrorNumberTooBig);
            return false;
        }
        return document_.Double(value);
    }
    bool String(const char* text, rapidjson::SizeType length, bool copy)
    {
        return document_.String(text, length, copy);
    }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) { return document_.Key(text, length, copy); }
    bool StartObject() { return document_.StartObject(); }
    bool EndObject(rapidjson::SizeType members) { return document_.EndObject(members); }
    bool StartArray() { return document_.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) { return document_.EndArray(elements); }

private:
    rapidjson::Document& document_;
    std::string refusal_;
};

[[noreturn]] void no_value(const char* what)
{
    throw std::runtime_error(std::string("JSON record: ") + what);
}

//! `value` when `is_kind` holds for it; otherwise throws `refusal`.
const rapidjson::Value& of_kind(const rapidjson::Value& value, bool (rapidjson::Value::*is_kind)() const,
                                const char* refusal)
{
    if (!(value.*is_kind)()) {
        no_value(refusal);
    }
    return value;
}

} // namespace

std::string parse_json(const std::string& json_text, rapidjson::Document& document)
{
    rapidjson::ParseResult result;
    std::string refusal;
    const auto generate = [&](rapidjson::Document& target) {
        ExactNumberBuilder builder(target);
        rapidjson::MemoryStream bytes(json_text.data(), json_text.size());
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> stream(bytes);
        rapidjson::Reader reader;
        result = reader.Parse<kParseFlags>(stream, builder);
        refusal = builder.refusal();
        return !result.IsError();
    };
    document.SetNull();
    document.Populate(generate);
    if (!result.IsError()) {
        return {};
    }
    document.SetNull();
    const std::string reason = refusal.empty() ? rapidjson::GetParseError_En(result.Code()) : refusal;
    return reason + " at offset " + std::to_string(result.Offset());
}

const rapidjson::Value& JsonArchive::next_value()
{
    Level& level = levels_.back();
    const rapidjson::Value& node = *level.node;
    const char* const name = next_name_;
    next_name_ = nullptr;
    if (name != nullptr) {
        if (!node.IsObject()) {
            no_value((std::string("no member \"") + name + "\" outside an object").c_str());
        }
        const auto begin = node.MemberBegin();
        const bool at_position =
            level.index < node.MemberCount() && std::strcmp(begin[level.index].name.GetString(), name) == 0;
        if (!at_position) {
            const auto found = node.FindMember(name);
            if (found == node.MemberEnd()) {
                no_value((std::string("no member \"") + name + "\"").c_str());
            }
            level.index = static_cast<rapidjson::SizeType>(found - begin);
        }
    }
    if (node.IsObject() && level.index < node.MemberCount()) {
        return node.MemberBegin()[level.index].value;
    }
    if (node.IsArray() && level.index < node.Size()) {
        return node[level.index];
    }
    no_value("no more values");
}

void JsonArchive::start_node()
{
    const rapidjson::Value& value = next_value();
    if (!value.IsObject() && !value.IsArray()) {
        no_value("a value entered is neither an object nor an array");
    }
    levels_.push_back({&value, 0});
}

void JsonArchive::finish_node()
{
    if (levels_.size() > 1) {
        levels_.pop_back();
    }
    ++levels_.back().index;
}

void JsonArchive::load_value(std::string& value)
{
    const rapidjson::Value& v = of_kind(next_value(), &rapidjson::Value::IsString, "a value is not a text");
    value.assign(v.GetString(), v.GetStringLength());
    ++levels_.back().index;
}

void JsonArchive::load_value(double& value)
{
    value = of_kind(next_value(), &rapidjson::Value::IsNumber, "a value is not a number").GetDouble();
    ++levels_.back().index;
}

void JsonArchive::load_value(int& value)
{
    value = of_kind(next_value(), &rapidjson::Value::IsInt, "a value is not an integer").GetInt();
    ++levels_.back().index;
}

void JsonArchive::load_value(bool& value)
{
    value = of_kind(next_value(), &rapidjson::Value::IsBool, "a value is not true or false").GetBool();
    ++levels_.back().index;
}

std::size_t JsonArchive::load_size() const
{
    const rapidjson::Value& node = *levels_.back().node;
    if (!node.IsArray()) {
        no_value("a size is asked of a value that is not an array");
    }
    return node.Size();
}

} // namespace VAPRIX

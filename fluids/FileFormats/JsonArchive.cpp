/*
 * Parses JSON text into a RapidJSON document and walks it with a stack of levels, each holding a
 * node and a position in it. A name set beforehand is used up by the next lookup, which leaves the
 * position on the value found; the load_value overloads then check its kind, copy it and step past
 * it. Entering a node pushes a level and leaving it pops that level and steps past the node, so
 * the two calls must be paired. Parsing reports refusals as text, whereas the archive throws
 * std::runtime_error.
 */
#include "FileFormats/JsonArchive.h" // first: configures RapidJSON

#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <platform/JsonNumberBuilder.h>

#include <cstring>
#include <stdexcept>

namespace VAPRIX {

namespace {

//! Numbers reach the builder as their text (the parser checked the syntax);
//! NaN and Infinity literals are numbers; the parser keeps its own stack, so
//! deep nesting cannot exhaust the call stack.
constexpr unsigned kParseFlags =
    rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseNanAndInfFlag | rapidjson::kParseIterativeFlag;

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
        glacimo::platform::JsonNumberBuilder<rapidjson::Document> builder(target,
                                                                          glacimo::platform::BeyondRange::refuse);
        // The stream is bounded by the size, so the text needs no closing zero; the wrapper around
        // it skips a UTF-8 byte order mark.
        rapidjson::MemoryStream bytes(json_text.data(), json_text.size());
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> stream(bytes);
        rapidjson::Reader reader;
        result = reader.Parse<kParseFlags>(stream, builder);
        // When a handler stops the parse, the reader reports only a general termination error, so
        // the reason for a refused number is kept separately and preferred below.
        if (builder.refused_beyond_range()) {
            refusal = rapidjson::GetParseError_En(rapidjson::kParseErrorNumberTooBig);
        }
        return !result.IsError();
    };
    document.SetNull();
    // Populate takes over the built root only when generate returns true.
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
    // The name is cleared before the lookup can throw; otherwise a later read by position would
    // search for this stale key.
    next_name_ = nullptr;
    if (name != nullptr) {
        if (!node.IsObject()) {
            no_value((std::string("no member \"") + name + "\" outside an object").c_str());
        }
        const auto begin = node.MemberBegin();
        // Keys read in file order cost one comparison each. With the position at 4, a key that
        // matches member 4 needs no search; one found at member 1 moves the position to 1, and the
        // read after it tries member 2.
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
    // The enclosing position stays on the entered value until finish_node moves it on. The pointer
    // stored in the new level points into the document, so growth of the stack does not affect it.
    const rapidjson::Value& value = next_value();
    if (!value.IsObject() && !value.IsArray()) {
        no_value("a value entered is neither an object nor an array");
    }
    levels_.push_back({&value, 0});
}

void JsonArchive::finish_node()
{
    // The root level is never popped, so there is a current level for every later call.
    if (levels_.size() > 1) {
        levels_.pop_back();
    }
    ++levels_.back().index;
}

void JsonArchive::load_value(std::string& value)
{
    const rapidjson::Value& v = of_kind(next_value(), &rapidjson::Value::IsString, "a value is not a text");
    value.assign(v.GetString(), v.GetStringLength());
    // The step comes after the kind check, so a refused value stays the next one for a read by
    // position.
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
    // This inspects the current node itself, so the array must be entered first; the position does
    // not move.
    const rapidjson::Value& node = *levels_.back().node;
    if (!node.IsArray()) {
        no_value("a size is asked of a value that is not an array");
    }
    return node.Size();
}

} // namespace VAPRIX

// The catalogue's numbers read as written: every number of the shipped
// catalogue bit for bit as strtod reads its text in the "C" locale; a number
// beyond the range of a double is refused with the file, the entry and the
// field; nesting is bounded at exactly 64 levels, and brackets inside a text
// do not count.

#include "CatalogueLoader.h"
#include "CatalogueTexts.h"

#include "comshim/ServerExports.h"
#include "platform/NumberTesting.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <string>
#include <vector>

using namespace selection_server;

namespace {

using glacimo::platform::testing::bits_of;
using glacimo::platform::testing::c_strtod;
using selection_server_test::catalogue_text;

//! The texts of the numbers of the JSON text `json`, in their order: every
//! run of number characters outside texts.
std::vector<std::string> number_texts(const std::string& json)
{
    std::vector<std::string> numbers;
    bool in_text = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (in_text) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                in_text = false;
        } else if (c == '"') {
            in_text = true;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            const std::size_t end = json.find_first_not_of("+-.0123456789eE", i);
            numbers.push_back(json.substr(i, end - i));
            i = end - 1;
        }
    }
    return numbers;
}

//! The numbers of `value`, in the order of the document.
void collect_numbers(const rapidjson::Value& value, std::vector<double>& numbers)
{
    if (value.IsNumber()) {
        numbers.push_back(value.GetDouble());
    } else if (value.IsArray()) {
        for (const rapidjson::Value& element : value.GetArray())
            collect_numbers(element, numbers);
    } else if (value.IsObject()) {
        for (const auto& member : value.GetObject())
            collect_numbers(member.value, numbers);
    }
}

std::string fixture_text()
{
    return catalogue_text(comshim::FIXTURE_CATALOGUE_FILE);
}

//! `text` with its first `from` replaced by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

//! The fixture catalogue with a first member "note" holding `value`.
std::string with_note(const std::string& value)
{
    std::string text = fixture_text();
    text.insert(text.find('{') + 1, "\"note\": " + value + ",");
    return text;
}

//! The message of the refusal of `text`; empty when it is accepted.
std::string refusal_of(const std::string& text)
{
    try {
        parse_catalogue(text, "fixture.json");
    } catch (const CatalogueError& e) {
        return e.what();
    }
    return {};
}

TEST(CatalogueNumbers, EveryNumberOfTheShippedCatalogueReadsAsStrtodInTheCLocale)
{
    const std::string text = catalogue_text(comshim::CATALOGUE_FILE);
    rapidjson::Document document;
    parse_catalogue_document(text, comshim::CATALOGUE_FILE, document);
    std::vector<double> numbers;
    collect_numbers(document, numbers);
    const std::vector<std::string> written = number_texts(text);
    ASSERT_EQ(numbers.size(), written.size());
    ASSERT_GT(numbers.size(), 7000u);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (bits_of(numbers[i]) != bits_of(c_strtod(written[i])) && ++differing <= 10)
            ADD_FAILURE() << "number " << i << " written " << written[i] << " read as " << numbers[i];
    }
    EXPECT_EQ(differing, 0u) << "of " << numbers.size();
    // And the catalogue is read from them.
    EXPECT_NO_THROW(parse_catalogue(text, comshim::CATALOGUE_FILE));
}

TEST(CatalogueNumbers, ANumberBeyondTheRangeOfADoubleIsRefusedWithItsPlace)
{
    const struct {
        const char* what;
        const char* from;
        const char* to;
        const char* place;
        const char* field;
    } cases[] = {
        {"a product's number", "\"displacement_m3h\": 36", "\"displacement_m3h\": 1.8e308", "product 1001",
         "\"displacement_m3h\""},
        {"a coefficient", "\"capacity_kW\": [\n      140,", "\"capacity_kW\": [\n      -1.8e308,", "product 1001",
         "\"capacity_kW\" coefficient 1"},
        {"a range", "\"te_range_C\": [\n      -40,", "\"te_range_C\": [\n      -1000e306,", "product 1001",
         "\"te_range_C\""},
        {"a saturation point", "-56.0,", "-1.8e308,", "saturation", "a point"},
        {"a standard point", "\"te_C\": -35", "\"te_C\": 17976931348623159e292", "standard point #1", "\"te_C\""},
        {"a power supply", "\"voltage_V\": 400.0", "\"voltage_V\": 2e308", "power supply #1", "\"voltage_V\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string message = refusal_of(replaced(fixture_text(), c.from, c.to));
        for (const std::string& part : {std::string("catalogue fixture.json: "), std::string(c.place) + ": ",
                                        std::string(c.field), std::string("beyond the range of a double")})
            EXPECT_NE(message.find(part), std::string::npos) << part << " in: " << message;
    }
    // The largest double written with more digits than it needs is that double,
    // as strtod reads it.
    const Catalogue catalogue = parse_catalogue(
        replaced(fixture_text(), "\"displacement_m3h\": 36", "\"displacement_m3h\": 1.7976931348623158e308"),
        "fixture.json");
    EXPECT_EQ(catalogue.products.front().displacement_m3h, DBL_MAX);
}

//! `depth` lists, one inside the other.
std::string nested_lists(std::size_t depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}

//! `depth` objects, one inside the other.
std::string nested_objects(std::size_t depth)
{
    std::string text;
    for (std::size_t i = 0; i < depth; ++i)
        text += "{\"a\": ";
    return text + "1" + std::string(depth, '}');
}

// The catalogue itself is the first level: a note nested 63 deep makes 64.
TEST(CatalogueNesting, SixtyFourLevelsAreReadAndSixtyFiveRefusedWithTheReason)
{
    const std::string limit = "lists and objects nested deeper than 64 levels";
    for (const auto& [what, note] : {std::pair{"lists", nested_lists(63)}, std::pair{"objects", nested_objects(63)}}) {
        SCOPED_TRACE(what);
        EXPECT_EQ(refusal_of(with_note(note)), "");
    }
    for (const auto& [what, note] : {std::pair{"lists", nested_lists(64)}, std::pair{"objects", nested_objects(64)}}) {
        SCOPED_TRACE(what);
        const std::string text = with_note(note);
        // The 65th level opens at the note's 64th bracket.
        std::size_t at = text.find("\"note\": ") + std::strlen("\"note\": ");
        for (int level = 1; level < 64; ++level)
            at = text.find_first_of("[{", at + 1);
        const std::string message = refusal_of(text);
        EXPECT_NE(message.find("catalogue fixture.json: offset " + std::to_string(at) + ": " + limit),
                  std::string::npos)
            << message;
    }
}

TEST(CatalogueNesting, BracketsInsideATextDoNotNest)
{
    const std::string brackets = std::string(70, '[') + std::string(70, '{');
    const struct {
        const char* what;
        std::string note;
    } cases[] = {
        {"brackets in a text", "\"" + brackets + "\""},
        {"an escaped quote, then brackets", "\"\\\"" + brackets + "\""},
        {"escaped quotes and backslashes among brackets", "\"\\\\\\\"" + brackets + "\\\"" + brackets + "\""},
        {"a text with brackets inside 63 lists",
         std::string(63, '[') + "\"\\\"" + brackets + "\"" + std::string(63, ']')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(refusal_of(with_note(c.note)), "");
    }
}

} // namespace

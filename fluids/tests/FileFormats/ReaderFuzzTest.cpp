// Deterministic fuzzing of the record reader: random bytes, truncated and
// mutated records, values of the wrong kind in every place and deep nesting
// must end in a clean error or a (partial) record, never in a crash. Every
// record that reads is then evaluated: odd but readable equations (empty or
// ragged matrices, one-coefficient series, NaN ranges) must fail cleanly too.

#include "FileFormats/CerealJson.h" // first: configures RapidJSON

#include "FileFormats/RecordReader.h"
#include "FileWriter/FluidRecordWriter.h"
#include "FluidModels/FluidFunctions.h"
#include "tests/support/SampleRecords.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

namespace {

//! Evaluates every slot of `record`, and the cheap fluid functions built on
//! them, at ordinary and degenerate arguments. Only the absence of a crash or
//! sanitizer report counts; the results are whatever the record gives.
void evaluate_record(const VAPRIX::EquationsPtr& record)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const double arguments[][2] = {{250.0, 0.002}, {320.0, 0.05}, {0.0, 0.0}, {-5.0, -1.0}, {kNaN, kNaN}};
    for (const auto& entry : record->slot_map) {
        const VAPRIX::VaprixEquationPtr& slot = *entry.second;
        if (!slot) {
            continue;
        }
        for (const auto& a : arguments) {
            double out = 0.0;
            slot->value(a[0], out);
            slot->value(a[0], a[1], out);
        }
    }
    for (const auto& a : arguments) {
        double y = 0.0;
        double T = 0.0;
        double v = 0.0;
        VAPRIX::Phase phase = VAPRIX::unknown;
        VAPRIX::phase_Tv(record, a[0], a[1], phase);
        VAPRIX::h_Tv(record, a[0], a[1], y);
        VAPRIX::x_TP_Tv(record, a[0], a[1], y);
        VAPRIX::cp_Tv(record, a[0], a[1], y);
        VAPRIX::T_B_p(record, a[0] * 1e4, T);
        VAPRIX::Tv_V_hp(record, a[0] * 2e3, a[1] * 1e8, T, v);
    }
}

//! Reads `text`; true when it gave a record, false when it was refused. A
//! record that reads is evaluated as well.
bool try_read(const std::string& text)
{
    VAPRIX::EquationsPtr record;
    try {
        record = VAPRIX::read_fluid_record(text);
    } catch (const std::exception&) {
        return false;
    }
    if (record) {
        evaluate_record(record);
    }
    return record != nullptr;
}

std::string sample_text()
{
    static const std::string text = ORVEK::fluid_record_json(*vaprix_test::make_test_record());
    return text;
}

TEST(ReaderFuzz, RandomBytes)
{
    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 600);
    for (int k = 0; k < 300; ++k) {
        std::string text(static_cast<std::size_t>(length(random)), '\0');
        for (char& c : text) {
            c = static_cast<char>(byte(random));
        }
        EXPECT_FALSE(try_read(text));
    }
}

TEST(ReaderFuzz, TruncatedRecords)
{
    const std::string text = sample_text();
    for (std::size_t n = 0; n < text.size(); n += 37) {
        EXPECT_FALSE(try_read(text.substr(0, n))) << "prefix of " << n << " bytes";
    }
    EXPECT_TRUE(try_read(text));
}

TEST(ReaderFuzz, MutatedRecords)
{
    const std::string text = sample_text();
    const std::string alphabet = "{}[]\":,0123456789.eE+-NaIfinty \\ntrufalse";
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> position(0, text.size() - 1);
    std::uniform_int_distribution<std::size_t> symbol(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> edits(1, 8);
    int records = 0;
    for (int k = 0; k < 400; ++k) {
        std::string mutated = text;
        for (int e = edits(random); e > 0; --e) {
            mutated[position(random)] = alphabet[symbol(random)];
        }
        records += try_read(mutated) ? 1 : 0;
    }
    // Most edits keep valid JSON with a value of the wrong kind somewhere.
    EXPECT_GT(records, 0);
}

//! Replaces, one at a time, every value of the record object tree by values
//! of every other JSON kind.
void replace_each_value(rapidjson::Value& value, rapidjson::Document& document, int& reads)
{
    if (value.IsObject()) {
        for (auto& member : value.GetObject()) {
            replace_each_value(member.value, document, reads);
        }
    } else if (value.IsArray()) {
        for (auto& element : value.GetArray()) {
            replace_each_value(element, document, reads);
        }
    }
    rapidjson::Value saved;
    saved.CopyFrom(value, document.GetAllocator());
    const char* replacements[] = {
        "null",     "true", "-1",          "2147483648", "3.5",
        "\"text\"", "[]",   "[[1,2],[3]]", "{}",         "{\"rows\":1,\"cols\":1,\"data\":[[1]]}"};
    for (const char* replacement : replacements) {
        rapidjson::Document parsed;
        parsed.Parse(replacement);
        value.CopyFrom(parsed, document.GetAllocator());
        EXPECT_TRUE(try_read(ORVEK::json_text(document)));
        ++reads;
    }
    value = saved;
}

TEST(ReaderFuzz, WrongKindInEveryPlace)
{
    // A smaller record keeps this exhaustive replacement fast.
    auto record = std::make_shared<VAPRIX::Equations>();
    record->fluid = vaprix_test::test_base_fluid();
    record->set_equation("p_Tv_V", vaprix_test::test_martin_hou());
    auto small = vaprix_test::make_test_record();
    record->set_equation("h_Tv_L", small->h_Tv_L);
    record->set_equation("bnd_p_T_B", small->bnd_p_T_B);
    rapidjson::Document document = ORVEK::fluid_record_document(*record);
    int reads = 0;
    for (auto& member : document["equations"].GetObject()) {
        replace_each_value(member.value, document, reads);
    }
    EXPECT_GT(reads, 1000);
}

TEST(ReaderFuzz, DeepNestingFailsCleanly)
{
    const std::size_t depth = 200000;
    const std::string arrays = std::string(depth, '[') + std::string(depth, ']');
    EXPECT_FALSE(try_read(arrays));
    EXPECT_FALSE(try_read(std::string(depth, '[')));
    EXPECT_FALSE(try_read("{\"equations\":" + arrays + "}"));
    // Deep nesting inside a valid record object: the record reads, the
    // nested member is a value of the wrong kind.
    EXPECT_TRUE(try_read("{\"equations\":{\"author\":" + arrays + "}}"));
    std::string objects;
    for (std::size_t k = 0; k < depth / 4; ++k) {
        objects += "{\"a\":";
    }
    EXPECT_FALSE(try_read(objects));
}

} // namespace

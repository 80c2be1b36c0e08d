// The fluid record reader: round trip of a written record, the tolerant
// reading of each group, the version gate, matrices and fixed-size forms.

#include "FileFormats/CerealJson.h" // first: configures RapidJSON

#include "FileFormats/RecordReader.h"
#include "FileWriter/FluidRecordWriter.h"
#include "FluidModels/ChebyshevEquation.h"
#include "FluidModels/FixedChebyshev.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SampleRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using Document = rapidjson::Document;
using rapidjson::Value;

// The reference points into the document and holds only while that lives. The member must exist,
// since operator[] of RapidJSON does not add a missing one.
Value& record_of(Document& d)
{
    return d["equations"];
}

//! Reads the test record after `change` was applied to its written document.
VAPRIX::EquationsPtr read_changed(const std::function<void(Document&)>& change)
{
    // Every call writes a new document, so a change made in one case cannot reach the next. The
    // changed document goes through text again, so the reader is tested from the parse onwards.
    Document document = ORVEK::fluid_record_document(*vaprix_test::make_test_record());
    change(document);
    return VAPRIX::read_fluid_record(ORVEK::json_text(document));
}

//! A one-key change of the record object.
template <typename T>
std::function<void(Document&)> set_member(const char* key, T value)
{
    // The key is captured as a pointer, so it must outlive the returned function; string literals
    // do.
    return [key, value](Document& d) {
        Value& r = record_of(d);
        // AddMember appends without looking for an equal key, and a lookup finds the first match.
        // Without the removal the old value would stay in front and hide the new one.
        r.RemoveMember(key);
        r.AddMember(Value(key, d.GetAllocator()), Value(value), d.GetAllocator());
    };
}

std::function<void(Document&)> set_text(const char* key, const char* text)
{
    return [key, text](Document& d) {
        Value& r = record_of(d);
        r.RemoveMember(key);
        // Unlike a number, a text needs the allocator of the document to be copied into it, which
        // set_member does not do for its value.
        r.AddMember(Value(key, d.GetAllocator()), Value(text, d.GetAllocator()), d.GetAllocator());
    };
}

std::function<void(Document&)> remove_member(const char* key)
{
    return [key](Document& d) { record_of(d).RemoveMember(key); };
}

TEST(RecordReader, WrittenRecordReadsBackEqual)
{
    const auto original = vaprix_test::make_test_record();
    const auto read = VAPRIX::read_fluid_record(ORVEK::fluid_record_json(*original));
    EXPECT_TRUE(*read == *original);
    EXPECT_EQ(read->author, "Glacimo tests");
    EXPECT_EQ(read->dT_lim, 1.0);
    EXPECT_TRUE(read->use_twophase);
    EXPECT_EQ(read->T_range_num, 3);
    ASSERT_TRUE(read->martin_hou);
    EXPECT_TRUE(*read->martin_hou == *original->martin_hou);
    // Compares pointers: eos and martin_hou must share one object, not hold two equal ones.
    EXPECT_EQ(read->eos, read->martin_hou);
    // Untransformed 26 x 1 and 16 x 16 Chebyshev series become fixed-size forms.
    using Curve = VAPRIX::FixedChebyshev<26, 1>;
    using Surface = VAPRIX::FixedChebyshev<16, 16>;
    // The cast gives null for any other type, so this checks which class the reader chose and not
    // just the values.
    EXPECT_TRUE(std::dynamic_pointer_cast<Curve>(read->bnd_h_T_D));
    EXPECT_TRUE(std::dynamic_pointer_cast<Surface>(read->s_Tv_L));
    // A transformed one stays general.
    EXPECT_TRUE(std::dynamic_pointer_cast<VAPRIX::Chebyshev>(read->h_Tv_L));
}

TEST(RecordReader, VersionGateOfTheTwoPhaseFlag)
{
    struct Case {
        const char* version;
        bool expected;
    };
    const Case cases[] = {{"4.9", false},  {"4.9.8.9", false}, {"", false}, {"beta", false},
                          {"4.9.9", true}, {"4.10.0", true},   {"5", true}, {"4.9.9-beta", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(read_changed(set_text("gui_version", c.version))->use_twophase, c.expected);
    }
}

TEST(RecordReader, SplitVersion)
{
    EXPECT_EQ(VAPRIX::split_version("4.9.9"), (std::vector<int>{4, 9, 9}));
    EXPECT_EQ(VAPRIX::split_version("4.10"), (std::vector<int>{4, 10}));
    EXPECT_EQ(VAPRIX::split_version("4.9.9-beta"), (std::vector<int>{4, 9, 9}));
    // A minus in front of digits is taken as a sign, whereas the one in "-beta" ends the list
    // without an error.
    EXPECT_EQ(VAPRIX::split_version("4_9 -1"), (std::vector<int>{4, 9, -1}));
    EXPECT_TRUE(VAPRIX::split_version("").empty());
    EXPECT_TRUE(VAPRIX::split_version("v4").empty());
    // When one list is the beginning of the other, the shorter is less, so "4.9" is below 4.9.9.
    // Equal lists are not less, which lets 4.9.9 itself pass the gate.
    EXPECT_TRUE(VAPRIX::version_less({4, 9}, {4, 9, 9}));
    EXPECT_TRUE(VAPRIX::version_less({}, {4, 9, 9}));
    EXPECT_FALSE(VAPRIX::version_less({4, 10}, {4, 9, 9}));
    EXPECT_FALSE(VAPRIX::version_less({4, 9, 9}, {4, 9, 9}));
}

TEST(RecordReader, MissingDateEndsTheFirstGroupOnly)
{
    // The capture has to exist before the read, as the warnings are logged during it.
    vaprix_test::LogCapture log(spdlog::level::warn);
    const auto record = read_changed(remove_member("date"));
    EXPECT_EQ(record->author, "Glacimo tests");
    // The members of a group are read in order and the first failure ends the group: author comes
    // before date and keeps its value, while gui_version comes after it and stays empty although
    // the document still has it.
    EXPECT_TRUE(record->date.empty());
    EXPECT_TRUE(record->gui_version.empty());
    EXPECT_EQ(log.count("Could not load base properties for \"VAPRIX::Equations\"."), 1);
    EXPECT_EQ(record->fluid_name, "TESTFLUID") << "the second group is still read";
    EXPECT_FALSE(record->use_twophase) << "an empty version is below the gate";
}

TEST(RecordReader, BadKeyEndsTheSecondGroupWithAWarning)
{
    vaprix_test::LogCapture log(spdlog::level::warn);
    // The key is present but 3.5 is no integer, so a value of the wrong kind ends the group just
    // as a missing key does.
    const auto record = read_changed(set_member("T_range_num", 3.5));
    EXPECT_EQ(log.count("Could not load PropertyEquation objects for \"VAPRIX::Equations\"."), 1);
    EXPECT_EQ(record->T_max, vaprix_test::kTestTmax) << "read before the bad key";
    EXPECT_EQ(record->T_min_liq, 216.59);
    EXPECT_EQ(record->T_range_num, 0);
    EXPECT_FALSE(record->use_eos);
    EXPECT_EQ(record->dT_crt, 0.0) << "not read: stays at its default";
    EXPECT_TRUE(record->bnd_p_T_B) << "the slots are still read";
}

TEST(RecordReader, RecordWithoutFluidKeepsTheDefaultFluid)
{
    // Only the flag is changed and the rest of the written record stays, so the flag alone
    // decides. The fluid is then still an object and not null, with NaN as its critical
    // temperature.
    const auto record = read_changed(set_member("has_fluid", false));
    ASSERT_TRUE(record->fluid);
    EXPECT_TRUE(std::isnan(record->fluid->T_crit));
    EXPECT_TRUE(record->fluid->name.empty());
}

TEST(RecordReader, SlotKindsAndSlotErrors)
{
    vaprix_test::LogCapture log(spdlog::level::warn);
    const auto record = read_changed([](Document& d) {
        Value& r = record_of(d);
        // Two ways to an empty slot are set up: kind 4 without any data, and a slot whose data is
        // still there but whose kind is missing.
        r["bnd_p_T_D_type"].SetInt(4);
        r.RemoveMember("bnd_p_T_D");
        r.RemoveMember("bnd_p_T_B_type");
    });
    EXPECT_FALSE(record->bnd_p_T_D) << "kind 4: empty, no warning";
    EXPECT_FALSE(record->bnd_p_T_B);
    // Exactly one warning in all, and the next check ties it to bnd_p_T_B, which shows that kind 4
    // was silent.
    EXPECT_EQ(log.count("Could not load equation object"), 1) << log.text();
    EXPECT_EQ(log.count("\"bnd_p_T_B\""), 1);
    EXPECT_TRUE(record->p_Tv_L);
    EXPECT_TRUE(record->martin_hou);
}

TEST(RecordReader, MartinHouSeriesNeedsFiveValues)
{
    vaprix_test::LogCapture log(spdlog::level::warn);
    const auto record = read_changed([](Document& d) {
        Value& data = record_of(d)["p_Tv_V"]["A"]["data"];
        // Leaves four values in A. The whole equation is then refused rather than filled up, and
        // eos stays empty with it; the other slots are not affected.
        data.PopBack();
    });
    EXPECT_FALSE(record->p_Tv_V);
    EXPECT_FALSE(record->eos);
    EXPECT_EQ(log.count("Could not load equation object \"p_Tv_V\"."), 1);
    EXPECT_TRUE(record->p_Tv_L);
}

TEST(RecordReader, MartinHouAcceptsARowOfFiveAndShortHeatCapacityLists)
{
    const auto record = read_changed([](Document& d) {
        auto& a = d.GetAllocator();
        Value& eq = record_of(d)["p_Tv_V"];
        // Gives B as one row of five instead of five rows of one; both shapes must end as the same
        // five values, so B(4) is the last, 5.0.
        Value row(rapidjson::kArrayType);
        for (double v : {1.0, 2.0, 3.0, 4.0, 5.0}) {
            row.PushBack(v, a);
        }
        Value data(rapidjson::kArrayType);
        // PushBack and the assignment below move their argument in RapidJSON: row and data are
        // null afterwards and must not be used again.
        data.PushBack(row, a);
        eq["B"]["data"] = data;
        Value& hv = eq["hvT_coeffs"]["data"];
        // Keeps the first two heat capacity coefficients. Unlike the series A, this list may be
        // short: index 1 keeps its written 1.6 and index 2 reads as 0.
        while (hv.Size() > 2) {
            hv.PopBack();
        }
    });
    ASSERT_TRUE(record->martin_hou);
    EXPECT_EQ(record->martin_hou->B(4), 5.0);
    EXPECT_EQ(record->martin_hou->hvT_coeffs(1), 1.6);
    EXPECT_EQ(record->martin_hou->hvT_coeffs(2), 0.0) << "missing values are zero";
}

TEST(RecordReader, FixedSizeFormOnlyWithoutTransform)
{
    // The series has the same 16 x 16 size that gives a fixed form in the round trip test; the
    // factor 2.0 alone makes it general.
    const auto with_factor = read_changed([](Document& d) { record_of(d)["s_Tv_L"]["nrm_x"].SetDouble(2.0); });
    EXPECT_TRUE(std::dynamic_pointer_cast<VAPRIX::Chebyshev>(with_factor->s_Tv_L));
    const auto wide = read_changed([](Document& d) {
        auto& a = d.GetAllocator();
        Value& data = record_of(d)["bnd_h_T_D"]["cheb"]["coeffs"]["data"];
        for (auto& row : data.GetArray()) {
            // One more zero in each row turns 26 x 1 into 26 x 2. The added terms do not change
            // the sum, but the size no longer matches the fixed curve.
            row.PushBack(0.0, a);
        }
    });
    EXPECT_TRUE(std::dynamic_pointer_cast<VAPRIX::Chebyshev>(wide->bnd_h_T_D)) << "26 x 2 stays general";
}

TEST(RecordReader, MatrixShapeComesFromTheData)
{
    const auto record = read_changed([](Document& d) {
        auto& a = d.GetAllocator();
        Value& coeffs = record_of(d)["p_Tv_L"]["poly"]["coeffs"];
        // The stated 3 x 3 contradicts the 2 x 4 data on purpose: the data must win. Element (1,
        // 3) is 1 * 4 + 3 = 7.
        coeffs["rows"].SetInt(3);
        coeffs["cols"].SetInt(3);
        Value data(rapidjson::kArrayType);
        for (int i = 0; i < 2; ++i) {
            Value row(rapidjson::kArrayType);
            for (int j = 0; j < 4; ++j) {
                row.PushBack(static_cast<double>(i * 4 + j), a);
            }
            data.PushBack(row, a);
        }
        coeffs["data"] = data;
    });
    Eigen::MatrixXd m;
    auto p = std::dynamic_pointer_cast<VAPRIX::Polynomial>(record->p_Tv_L);
    ASSERT_TRUE(p);
    p->coefficients(m);
    EXPECT_EQ(m.rows(), 2);
    EXPECT_EQ(m.cols(), 4);
    EXPECT_EQ(m(1, 3), 7.0);

    const auto ragged =
        read_changed([](Document& d) { record_of(d)["p_Tv_L"]["poly"]["coeffs"]["data"][0].PopBack(); });
    // The matrix m still holds the 2 x 4 result from above, so a size of 0 shows that the call
    // replaced it.
    std::dynamic_pointer_cast<VAPRIX::Polynomial>(ragged->p_Tv_L)->coefficients(m);
    EXPECT_EQ(m.size(), 0) << "rows of different lengths give an empty matrix";
}

TEST(RecordReader, InfiniteRangeEndStoresNaN)
{
    const auto record = read_changed([](Document& d) {
        // One infinite end spoils the whole x range: start, end and half all become NaN, while the
        // y range keeps its values.
        record_of(d)["h_Tv_L"]["cheb"]["x_start"].SetDouble(std::numeric_limits<double>::infinity());
    });
    auto h = std::dynamic_pointer_cast<VAPRIX::Chebyshev>(record->h_Tv_L);
    ASSERT_TRUE(h);
    EXPECT_TRUE(std::isnan(h->function->x_start));
    EXPECT_TRUE(std::isnan(h->function->x_end));
    EXPECT_TRUE(std::isnan(h->function->x_half));
    EXPECT_FALSE(std::isnan(h->function->y_half));
}

TEST(RecordReader, NaNAndInfinityLiteralsAreNumbers)
{
    const std::string base = ORVEK::fluid_record_json(*vaprix_test::make_test_record());
    for (const char* literal : {"NaN", "Inf", "Infinity", "-Infinity", "-Inf"}) {
        SCOPED_TRACE(literal);
        std::string text = base;
        const std::string key = "\"T_max\":";
        // Takes the value from behind the colon to the next comma. This relies on the key being
        // written exactly so and on T_max not being the last member of its object.
        const auto at = text.find(key) + key.size();
        const auto end = text.find(',', at);
        text.replace(at, end - at, literal);
        const auto record = VAPRIX::read_fluid_record(text);
        // Any non-finite value will do, as the literals stand for different ones.
        EXPECT_FALSE(std::isfinite(record->T_max));
        EXPECT_TRUE(record->use_eos) << "the rest of the group is read";
    }
}

// Zeros written with an exponent read as zero, in a header value and in a
// coefficient, and the rest of the record is read; a number beyond the range
// of a double refuses the whole record.
TEST(RecordReader, ZerosWithAnExponentReadAsZero)
{
    // The marker is a sum of powers of two, so a double holds it exactly and it is written with
    // the same digits. That lets the text search find both places; the number must not occur
    // elsewhere in the record.
    const std::string marker = "123456.75";
    Document document = ORVEK::fluid_record_document(*vaprix_test::make_test_record());
    record_of(document)["T_max"].SetDouble(std::stod(marker));
    record_of(document)["p_Tv_L"]["poly"]["coeffs"]["data"][0][0].SetDouble(std::stod(marker));
    const std::string marked = ORVEK::json_text(document);
    const auto written_as = [&](const char* number) {
        std::string text = marked;
        // The search goes on from the start of the replacement. It ends because none of the
        // replacements contains the marker.
        for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
            text.replace(at, marker.size(), number);
        }
        return text;
    };
    for (const char* zero : {"0e-71", "0.0e-30", "-0e-25", "0e-400", "0.000000000000000000000000", "0e308"}) {
        SCOPED_TRACE(zero);
        const auto record = VAPRIX::read_fluid_record(written_as(zero));
        EXPECT_EQ(record->T_max, 0.0);
        Eigen::MatrixXd m;
        const auto p = std::dynamic_pointer_cast<VAPRIX::Polynomial>(record->p_Tv_L);
        ASSERT_TRUE(p);
        p->coefficients(m);
        ASSERT_GT(m.size(), 0);
        EXPECT_EQ(m(0, 0), 0.0);
        EXPECT_TRUE(record->use_eos) << "the rest of the group is read";
    }
    // The largest double is about 1.8e308, so 9.9e308 is too big even with an exponent that fits.
    // "0E+400" is refused as well, although its digits are zero, whereas "0e308" above reads.
    for (const char* too_big : {"0E+400", "1e309", "9.9e308"}) {
        SCOPED_TRACE(too_big);
        try {
            VAPRIX::read_fluid_record(written_as(too_big));
            // Reached only when the read did not throw. An exception of another type than
            // runtime_error is not caught here and fails the test too.
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("Number too big"), std::string::npos) << e.what();
        }
    }
}

TEST(RecordReader, DocumentsThatAreNoRecordFailAsAWhole)
{
    // Here the read throws, unlike the faults inside a record, which only cost a group or a slot.
    // Even a complete record is refused when text follows it.
    for (const char* text : {"", "not json", "[1, 2]", "{\"other\": {}}", "{\"equations\": [1]}", "{\"equations\": 3}",
                             "{\"equations\": {}} trailing"}) {
        SCOPED_TRACE(text);
        EXPECT_ANY_THROW(VAPRIX::read_fluid_record(text));
    }
    const auto empty = VAPRIX::read_fluid_record("{\"equations\": {}}");
    EXPECT_TRUE(empty->author.empty()) << "an empty record object reads with warnings only";
}

} // namespace

// Number texts read in the C convention whatever the locale: the same value
// as strtod gives in the "C" locale, bit for bit, also on a thread whose
// locale writes a decimal comma (there plain strtod reads "2.2" as 2).

#include "platform/ApplicationFolder.h"
#include "platform/NumberTesting.h"
#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <random>
#include <string>
#include <utility>
#include <vector>

using glacimo::platform::NumberRead;
using glacimo::platform::read_c_number;
using glacimo::platform::read_whole_c_number;
using glacimo::platform::testing::bits_of;
using glacimo::platform::testing::c_strtod;

#if defined(__SANITIZE_ADDRESS__)
// The C library keeps the search list of a locale it loaded from LOCPATH.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:__argz_add_sep\n";
}
#endif

namespace {

//! The German locale the build makes for the tests (a decimal comma).
constexpr const char* kCommaLocale = "de_DE.UTF-8";

//! The calling thread in `name`, loaded from the application folder's
//! locales, for the life of the object; the process's locale is untouched.
class ThreadLocale {
public:
    explicit ThreadLocale(const char* name)
    {
        // The C library reads LOCPATH when it loads a locale.
        const char* const old = std::getenv("LOCPATH");
        const std::string kept = old != nullptr ? old : "";
        ::setenv("LOCPATH", glacimo::platform::inApplicationFolder("locales").c_str(), 1);
        locale_ = ::newlocale(LC_ALL_MASK, name, locale_t{});
        if (old != nullptr)
            ::setenv("LOCPATH", kept.c_str(), 1);
        else
            ::unsetenv("LOCPATH");
        if (locale_ != locale_t{})
            previous_ = ::uselocale(locale_);
    }
    ~ThreadLocale()
    {
        if (locale_ != locale_t{}) {
            ::uselocale(previous_);
            ::freelocale(locale_);
        }
    }
    ThreadLocale(const ThreadLocale&) = delete;
    ThreadLocale& operator=(const ThreadLocale&) = delete;

    bool loaded() const { return locale_ != locale_t{}; }

private:
    locale_t locale_{};
    locale_t previous_{};
};

struct NumberCase {
    const char* text;
    NumberRead read;
    std::size_t used;
};

const NumberCase kNumberCases[] = {
    {"2.2", NumberRead::number, 3},
    {"12.6", NumberRead::number, 4},
    {"  12.6 m3/h", NumberRead::number, 6},
    {"25 - 70", NumberRead::number, 2},
    {"-0.5e-3", NumberRead::number, 7},
    {"2,2", NumberRead::number, 1},
    {"1e-400", NumberRead::number, 6},
    {"1.7976931348623158e308", NumberRead::number, 22},
    {"1.8e308", NumberRead::out_of_range, 7},
    {"-1e309", NumberRead::out_of_range, 6},
    {"nan", NumberRead::number, 3},
    {"Infinity", NumberRead::number, 8},
    {"m3/h", NumberRead::none, 0},
    {"", NumberRead::none, 0},
};

//! Every case in the thread's current locale: the reading, the count of
//! characters read and the value bit for bit as strtod in the "C" locale.
void expect_read_as_in_c_locale()
{
    for (const NumberCase& c : kNumberCases) {
        SCOPED_TRACE(c.text);
        std::size_t reference_used = 0;
        const double reference = c_strtod(c.text, &reference_used);
        double value = -7.0;
        std::size_t used = 99;
        EXPECT_EQ(read_c_number(c.text, value, used), c.read);
        EXPECT_EQ(used, c.used);
        EXPECT_EQ(used, reference_used);
        if (c.read == NumberRead::none) {
            EXPECT_EQ(value, -7.0) << "untouched";
        } else {
            EXPECT_EQ(bits_of(value), bits_of(reference)) << value << " against " << reference;
        }
    }
}

TEST(NumberText, ReadsAsStrtodInTheCLocale)
{
    expect_read_as_in_c_locale();
}

TEST(NumberText, ReadsTheSameOnAThreadWithADecimalComma)
{
    const ThreadLocale german(kCommaLocale);
    ASSERT_TRUE(german.loaded()) << "the build makes " << kCommaLocale << " in "
                                 << glacimo::platform::inApplicationFolder("locales");
    // The locale is in force: the C library's own reading stops at the point.
    ASSERT_EQ(std::strtod("2.2", nullptr), 2.0);
    expect_read_as_in_c_locale();
}

TEST(NumberText, WholeNumbersOnly)
{
    const struct {
        const char* text;
        bool whole;
    } cases[] = {{"2.2", true},  {"-0", true},       {"1e-400", true}, {" 2.2", false}, {"2.2 ", false},
                 {"2,2", false}, {"1.8e308", false}, {"", false},      {"2.2x", false}, {"25 - 70", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double value = -7.0;
        EXPECT_EQ(read_whole_c_number(c.text, value), c.whole);
        if (!c.whole) {
            EXPECT_EQ(value, -7.0) << "untouched";
        }
    }
}

// Doubles written with 17 significant digits read back bit for bit, on a
// thread with a decimal comma too.
TEST(NumberText, WrittenDoublesReadBackBitForBit)
{
    std::mt19937_64 random(54);
    std::vector<std::pair<double, std::string>> written;
    while (written.size() < 20000) {
        const std::uint64_t bits = random();
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        char text[40];
        if (std::isfinite(value) && std::snprintf(text, sizeof text, "%.17g", value) > 0)
            written.emplace_back(value, text);
    }
    const ThreadLocale german(kCommaLocale);
    ASSERT_TRUE(german.loaded());
    int differing = 0;
    for (const auto& [value, text] : written) {
        double read = 0.0;
        std::size_t used = 0;
        ASSERT_EQ(read_c_number(text, read, used), NumberRead::number) << text;
        if (bits_of(read) != bits_of(value) && ++differing < 10)
            ADD_FAILURE() << text << " read as " << read;
    }
    EXPECT_EQ(differing, 0);
}

} // namespace

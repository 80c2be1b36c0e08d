// Damaged copies of the shipped R744 fluid file through the fluid library:
// every single-bit flip either makes the load fail or leaves the answers
// within 0.5 % of the intact file's; a file without the record checksum (as
// older writers made them) still loads with the same answers; a record
// whose limits or saturation lines are inconsistent is refused; a zero
// coefficient written with an exponent reads as zero; and
// temperatures at or below 0 K answer with the out-of-range code.

#include "ShippedR744File.h"

#include "FileWriter/FluidFileWriter.h"
#include "vaprix/vaprix.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <fstream>
#include <iterator>
#include <mutex>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace glacimo::r744file::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCopy = "COPY";
//! Largest relative difference of a damaged file's answer that still counts
//! as the same answer.
constexpr double kSameAnswer = 0.005;
//! Single-bit flips tried (each a whole load of a 116 kB file, deciphered
//! and hashed); fewer under the sanitizers.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kFlips = 100;
#else
constexpr int kFlips = 300;
#endif

ORVEK::Bytes read_bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return ORVEK::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

//! 1,000 fixed states (T, v) over the fluid's range: 40 temperatures from
//! 220 K to 470 K by 25 specific volumes from 0.0009 to 0.2 m3/kg
//! (liquid, two-phase, vapour and supercritical). Units: K, m3/kg.
std::vector<std::pair<double, double>> fixed_states()
{
    std::vector<std::pair<double, double>> states;
    for (int i = 0; i < 40; ++i) {
        const double T = 220.0 + 250.0 * i / 39.0;
        for (int j = 0; j < 25; ++j) {
            states.emplace_back(T, 0.0009 * std::pow(0.2 / 0.0009, j / 24.0));
        }
    }
    return states;
}

//! The answers of a loaded copy: pressure at every fixed state (NaN where
//! the call fails).
std::vector<double> answers()
{
    std::vector<double> p;
    for (const auto& [T, v] : fixed_states()) {
        double value = 0.0;
        p.push_back(p_Tv(kCopy, T, v, &value) == 0 ? value : std::nan(""));
    }
    return p;
}

class DamagedR744 : public ShippedR744 {
protected:
    void SetUp() override
    {
        ShippedR744::SetUp();
        folder_ = fs::temp_directory_path() / ("glacimo_damaged_r744_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        ASSERT_EQ(set_fluid_path(folder_.c_str()), 0);
        shipped_ = read_bytes(shipped_r744_path());
        ASSERT_GT(shipped_.size(), 129u);
    }
    void TearDown() override
    {
        set_fluid_path(".");
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    //! Writes `bytes` as the copy's fluid file and loads it afresh.
    VAPRIX::EquationsPtr load(const ORVEK::Bytes& bytes) const
    {
        ORVEK::write_file((folder_ / (std::string(kCopy) + ".ref")).string(), bytes);
        VAPRIX::LibraryState& state = VAPRIX::library_state();
        {
            const std::lock_guard<std::recursive_mutex> lock(state.fluid_library_mutex);
            state.fluid_library.erase(kCopy);
            VAPRIX::registry_changed(state);
        }
        return VAPRIX::find_fluid(kCopy);
    }

    //! The record text of the shipped file, deciphered.
    std::string record_text() const
    {
        ORVEK::InitialisationVector iv{};
        std::copy(shipped_.begin(), shipped_.begin() + 16, iv.begin());
        const ORVEK::Bytes plain = ORVEK::ctr_transform(ORVEK::configured_fluid_file_key(), iv,
                                                        ORVEK::Bytes(shipped_.begin() + 129, shipped_.end()));
        return std::string(plain.begin(), plain.end());
    }

    //! A container of `text` as older writers made it: no record checksum.
    static ORVEK::Bytes without_checksum(const std::string& text)
    {
        ORVEK::Bytes file =
            ORVEK::make_fluid_file(ORVEK::configured_fluid_file_key(), ORVEK::make_initialisation_vector(7), text);
        std::fill(file.begin() + 17, file.begin() + 128, 0);
        return file;
    }

    fs::path folder_;
    ORVEK::Bytes shipped_;
};

TEST_F(DamagedR744, EverySingleBitFlipIsRefusedOrAnswersTheSame)
{
    ASSERT_TRUE(load(shipped_));
    const std::vector<double> intact = answers();
    std::size_t answered = 0;
    for (const double p : intact) {
        answered += std::isfinite(p) ? 1 : 0;
    }
    ASSERT_GT(answered, 900u);

    std::mt19937_64 random(34);
    std::uniform_int_distribution<std::size_t> bit(0, shipped_.size() * 8 - 1);
    int loaded = 0;
    for (int flip = 0; flip < kFlips; ++flip) {
        const std::size_t at = bit(random);
        ORVEK::Bytes damaged = shipped_;
        damaged[at / 8] = static_cast<std::uint8_t>(damaged[at / 8] ^ (1u << (at % 8)));
        SCOPED_TRACE("bit " + std::to_string(at % 8) + " of byte " + std::to_string(at / 8));
        if (!load(damaged)) {
            continue;
        }
        ++loaded;
        const std::vector<double> now = answers();
        int differing = 0;
        for (std::size_t k = 0; k < intact.size(); ++k) {
            if (std::isfinite(intact[k]) && !(std::fabs(now[k] - intact[k]) <= kSameAnswer * std::fabs(intact[k]))) {
                ++differing;
            }
        }
        EXPECT_EQ(differing, 0);
    }
    // The flips that load lie in the bytes the container ignores.
    EXPECT_LT(loaded, kFlips);
}

TEST_F(DamagedR744, FileWithoutChecksumLoadsWithTheSameAnswers)
{
    ASSERT_TRUE(load(shipped_));
    const std::vector<double> intact = answers();
    ASSERT_TRUE(load(without_checksum(record_text())));
    const std::vector<double> now = answers();
    for (std::size_t k = 0; k < intact.size(); ++k) {
        EXPECT_TRUE(now[k] == intact[k] || (std::isnan(now[k]) && std::isnan(intact[k]))) << k;
    }
}

TEST_F(DamagedR744, InconsistentRecordsAreRefused)
{
    const std::string text = record_text();
    ASSERT_TRUE(load(without_checksum(text)));
    struct Case {
        const char* name;
        const char* key;
        const char* value;
    };
    // Each replaces the number after `key` in the record text.
    const Case cases[] = {
        {"lowest temperature above the highest", "\"T_min\":", "500.0"},
        {"negative pressure limit", "\"p_max\":", "-20000000.0"},
        {"zero volume limit", "\"v_min\":", "0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string changed = text;
        const std::size_t at = changed.find(c.key);
        ASSERT_NE(at, std::string::npos);
        const std::size_t start = at + std::string(c.key).size();
        const std::size_t end = changed.find_first_of(",}", start);
        changed.replace(start, end - start, c.value);
        EXPECT_FALSE(load(without_checksum(changed)));
    }
}

//! The record text with the first (or the last) coefficient of `slot` given
//! by `change` applied to its text.
std::string with_coefficient(const std::string& text, const char* slot, bool last,
                             const std::function<std::string(const std::string&)>& change)
{
    const std::size_t at = text.find(std::string("\"") + slot + "\"");
    EXPECT_NE(at, std::string::npos) << slot;
    const std::size_t data = text.find("\"data\"", text.find("\"coeffs\"", at));
    std::size_t start = text.find_first_of("-0123456789", data);
    if (last) {
        const std::size_t end_of_data = text.find("]]", data);
        start = text.find_last_of(",[", end_of_data) + 1;
    }
    const std::size_t end = text.find_first_of(",]", start);
    std::string changed = text;
    changed.replace(start, end - start, change(text.substr(start, end - start)));
    return changed;
}

TEST_F(DamagedR744, DamagedSaturationCoefficientIsRefused)
{
    // A file without checksum whose saturation line breaks the physics: the
    // bubble pressure not positive, or the bubble enthalpy (its first
    // coefficient raised by 800 kJ/kg, one changed digit) above the dew
    // enthalpy.
    const std::string text = record_text();
    ASSERT_TRUE(load(without_checksum(text)));
    const struct {
        const char* name;
        const char* slot;
        std::function<std::string(const std::string&)> change;
    } cases[] = {
        {"bubble pressure negative", "bnd_p_T_B", [](const std::string&) { return std::string("-1e9"); }},
        {"bubble enthalpy above the dew enthalpy", "bnd_h_T_B",
         [](const std::string& number) { return fmt::format("{:.17g}", std::stod(number) + 8e5); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(load(without_checksum(with_coefficient(text, c.slot, false, c.change))));
    }
}

TEST_F(DamagedR744, ZeroCoefficientWrittenWithAnExponentReadsAsZero)
{
    // The last coefficient of the bubble enthalpy written as a zero with an
    // exponent, in a file whose checksum matches: the answers stay those of
    // the intact file within the coefficient's own size.
    const std::string text = record_text();
    ASSERT_TRUE(load(shipped_));
    const double T_K = 233.15;
    double intact_Jkg = 0.0;
    ASSERT_EQ(h_B_T(kCopy, T_K, &intact_Jkg), 0);
    for (const char* zero : {"0e-71", "0.0e-30", "-0e-25"}) {
        SCOPED_TRACE(zero);
        const std::string changed =
            with_coefficient(text, "bnd_h_T_B", true, [zero](const std::string&) { return std::string(zero); });
        ASSERT_TRUE(load(
            ORVEK::make_fluid_file(ORVEK::configured_fluid_file_key(), ORVEK::make_initialisation_vector(7), changed)));
        double h_Jkg = 0.0;
        ASSERT_EQ(h_B_T(kCopy, T_K, &h_Jkg), 0);
        EXPECT_NEAR(h_Jkg, intact_Jkg, 1e-3 * std::fabs(intact_Jkg));
    }
}

TEST_F(ShippedR744, TemperaturesAtOrBelowZeroKelvinAreOutOfRange)
{
    const unsigned short out_of_range = VAPRIX::errOutOfBounds;
    for (const double T : {0.0, -1.0, -300.0, std::nan("")}) {
        SCOPED_TRACE("T " + std::to_string(T));
        double value = 0.0;
        EXPECT_EQ(p_B_T("R744", T, &value), out_of_range);
        EXPECT_EQ(p_D_T("R744", T, &value), out_of_range);
        EXPECT_EQ(h_Tv("R744", T, 0.01, &value), out_of_range);
        EXPECT_EQ(p_Tv("R744", T, 0.01, &value), out_of_range);
        EXPECT_EQ(v_B_T("R744", T, &value), out_of_range);
    }
    double value = 0.0;
    EXPECT_EQ(p_B_T("R744", 250.0, &value), 0);
    EXPECT_EQ(h_Tv("R744", 250.0, 0.05, &value), 0);
}

} // namespace
} // namespace glacimo::r744file::test

#include "refrigerants/catalogue/FittedData.h"

#include "base/SolverErrors.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// The coefficients of the fitted-equation members are data: the table
// FittedData.txt beside this file (its head describes the lines), compiled
// into the library as text at build time and read here once, on first use.

namespace glacimo {

//! The text of FittedData.txt. Defined in the source the build generates.
extern const char* const kFittedDataText;

namespace {

//! Names of the forms as the table writes them, in the enumerations' order.
constexpr std::array<std::string_view, 15> kFormNames{"P1", "P2", "P3", "P4", "P5", "L1", "L2", "L3",
                                                      "L4", "L5", "T6", "T8", "X1", "X2", "X3"};
constexpr std::array<std::string_view, 3> kPressureFormNames{"E1", "E2", "E3"};
constexpr std::array<std::string_view, 5> kIdealGasFormNames{"G1", "G2", "G3", "G4", "G5"};

//! The words of one line of the table, read from the front.
class TTableLine {
public:
    TTableLine(std::string_view text, int number) : FText(text), FNumber(number) {}

    //! The next word; empty at the end of the line.
    std::string_view Word()
    {
        const std::size_t start = FText.find_first_not_of(" \t\r");
        if (start == std::string_view::npos) {
            FText = {};
            return {};
        }
        FText.remove_prefix(start);
        const std::size_t end = std::min(FText.find_first_of(" \t\r"), FText.size());
        const std::string_view word = FText.substr(0, end);
        FText.remove_prefix(end);
        return word;
    }

    //! The next word as a number, read in the C convention whatever the locale.
    double Number()
    {
        const std::string_view word = Word();
        double value = 0.0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (word.empty() || error != std::errc() || end != word.data() + word.size())
            Fail("a number expected, found \"" + std::string(word) + "\"");
        return value;
    }

    //! Every remaining word as a number.
    std::vector<double> Numbers()
    {
        std::vector<double> values;
        while (!AtEnd())
            values.push_back(Number());
        return values;
    }

    //! The index of the next word among `names`.
    template <std::size_t N>
    std::size_t Name(const std::array<std::string_view, N>& names)
    {
        const std::string_view word = Word();
        for (std::size_t i = 0; i < N; ++i) {
            if (names[i] == word)
                return i;
        }
        Fail("unknown form \"" + std::string(word) + "\"");
    }

    bool AtEnd() const { return FText.find_first_not_of(" \t\r") == std::string_view::npos; }

    [[noreturn]] void Fail(const std::string& what) const
    {
        throw ESolverError("FittedData: line " + std::to_string(FNumber) + ": " + what);
    }

private:
    std::string_view FText;
    int FNumber;
};

TFittedCorrelation Correlation(TTableLine& line)
{
    TFittedCorrelation c;
    c.Form = static_cast<TFittedForm>(line.Name(kFormNames));
    c.C = line.Numbers();
    return c;
}

//! Sets the field `field` of `d` from the rest of `line`.
void ReadField(std::string_view field, TTableLine& line, TFittedData& d)
{
    const struct {
        std::string_view Name;
        double TFittedData::*Field;
    } scalars[] = {{"TTriple", &TFittedData::TTriple}, {"PTriple", &TFittedData::PTriple},
                   {"Gamma", &TFittedData::Gamma},     {"Cu", &TFittedData::Cu},
                   {"Ch", &TFittedData::Ch},           {"Cs", &TFittedData::Cs}};
    const struct {
        std::string_view Name;
        std::optional<TFittedCorrelation> TFittedData::*Field;
    } optionals[] = {{"Bubble", &TFittedData::Bubble},
                     {"DewLowEnd", &TFittedData::DewLowEnd},
                     {"BubbleLowEnd", &TFittedData::BubbleLowEnd},
                     {"LiquidEnthalpy", &TFittedData::LiquidEnthalpy},
                     {"LiquidEntropy", &TFittedData::LiquidEntropy},
                     {"MuBub", &TFittedData::MuBub},
                     {"MuDew", &TFittedData::MuDew},
                     {"MuGas", &TFittedData::MuGas},
                     {"CondBub", &TFittedData::CondBub},
                     {"CondDew", &TFittedData::CondDew},
                     {"CondGas", &TFittedData::CondGas}};
    for (const auto& s : scalars) {
        if (field == s.Name) {
            d.*s.Field = line.Number();
            return;
        }
    }
    for (const auto& o : optionals) {
        if (field == o.Name) {
            d.*o.Field = Correlation(line);
            return;
        }
    }
    if (field == "Dew")
        d.Dew = Correlation(line);
    else if (field == "LiquidVolume")
        d.LiquidVolume = Correlation(line);
    else if (field == "PressureForm")
        d.PressureForm = static_cast<TFittedPressureForm>(line.Name(kPressureFormNames));
    else if (field == "IdealGasForm")
        d.IdealGasForm = static_cast<TFittedIdealGasForm>(line.Name(kIdealGasFormNames));
    else if (field == "Pressure")
        d.Pressure = line.Numbers();
    else if (field == "IdealGas")
        d.IdealGas = line.Numbers();
    else
        line.Fail("unknown field \"" + std::string(field) + "\"");
    if (!line.AtEnd() && field != "Pressure" && field != "IdealGas")
        line.Fail("text after the value");
}

//! The members of the table text, in its order.
std::vector<TFittedData> ReadTable(std::string_view text)
{
    std::vector<TFittedData> table;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        TTableLine line(text.substr(0, end), ++number);
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::string_view field = line.Word();
        if (field.empty() || field.front() == '#')
            continue;
        if (field == "member") {
            table.emplace_back();
            table.back().Index = static_cast<int>(line.Number());
            line.Word(); // the member's name, for the reader
            continue;
        }
        if (table.empty())
            line.Fail("a field before the first member");
        ReadField(field, line, table.back());
    }
    return table;
}

} // namespace

const TFittedData& FittedData(int index)
{
    // Indexed by wrapper index once, on first use.
    static const std::array<const TFittedData*, 64> byIndex = [] {
        static const std::vector<TFittedData> table = ReadTable(kFittedDataText);
        std::array<const TFittedData*, 64> map{};
        for (const TFittedData& d : table) {
            if (d.Index >= 0 && d.Index < 64)
                map[static_cast<std::size_t>(d.Index)] = &d;
        }
        return map;
    }();
    if (index < 0 || index >= 64 || byIndex[static_cast<std::size_t>(index)] == nullptr) {
        throw ESolverError("FittedData: no fitted-equation member with index " + std::to_string(index));
    }
    return *byIndex[static_cast<std::size_t>(index)];
}

} // namespace glacimo

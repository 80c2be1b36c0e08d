/*
 * Keeps the heat recovery settings and moves them between objects, their defaults and the binary
 * settings file. The nine temperatures and pressures run through one table, ValueSettings, which
 * ties each stored key to its member and its default in SI units; copying, resetting, saving and
 * loading loop over that table. The switch, the type and the month flags are handled beside it in
 * each of these methods. Months count from 1 to 12 for callers and in the keys, and MonthSlot maps
 * them to array positions.
 */
#include "base/HeatRecovery.h"

#include "base/BinaryIniFile.h"
#include "base/SettingsEnum.h"
#include "base/SolverErrors.h"

#include <type_traits>

namespace glacimo {
namespace {

// Defaults of the settings. Units: K and Pa.
constexpr double DefaultTRefrigOut = 297.15;
// The start point lies at the milder ambient temperature: from 285.15 K (12 °C) down to 268.15 K
// (-5 °C) the default pressure climbs from 6 to 9 MPa.
constexpr double DefaultTAmbStart = 285.15;
constexpr double DefaultPStart = 6e6;
constexpr double DefaultTStart = 295.15;
constexpr double DefaultTAmbMax = 268.15;
constexpr double DefaultPMax = 9e6;
constexpr double DefaultTMax = 313.15;
constexpr double DefaultPHighConst = 9e6;
constexpr double DefaultTHighConst = 313.15;

std::string MonthKey(int month)
{
    return "HR_Month_" + std::to_string(month);
}

} // namespace

TkemHeatRecovery::TkemHeatRecovery()
    : FHR_TRefrigOut(DefaultTRefrigOut),
      FHR_TAmbStart(DefaultTAmbStart),
      FHR_PStart(DefaultPStart),
      FHR_TStart(DefaultTStart),
      FHR_TAmbMax(DefaultTAmbMax),
      FHR_PMax(DefaultPMax),
      FHR_TMax(DefaultTMax),
      FHR_PHighConst(DefaultPHighConst),
      FHR_THighConst(DefaultTHighConst)
{
    // FHR_Months has no initializer in the class, so its flags are indeterminate until filled
    // here.
    FHR_Months.fill(true);
}

// Self may be const, so SaveToIni and the source side of Assign get read-only pointers from the
// same table. The pointers lead into self and are valid only while it lives.
template <class Self>
auto TkemHeatRecovery::ValueSettings(Self& self)
{
    using Value = std::conditional_t<std::is_const<Self>::value, const TkemValueWithUnit, TkemValueWithUnit>;
    struct Setting {
        const char* Key;
        Value* Object;
        double DefaultSI;
    };
    // In the order in which they are stored.
    return std::array<Setting, 9>{{
        {"HR_TRefrigOut", &self.FHR_TRefrigOut, DefaultTRefrigOut},
        {"HR_TAmbStart", &self.FHR_TAmbStart, DefaultTAmbStart},
        {"HR_PStart", &self.FHR_PStart, DefaultPStart},
        {"HR_TStart", &self.FHR_TStart, DefaultTStart},
        {"HR_TAmbMax", &self.FHR_TAmbMax, DefaultTAmbMax},
        {"HR_PMax", &self.FHR_PMax, DefaultPMax},
        {"HR_TMax", &self.FHR_TMax, DefaultTMax},
        {"HR_PHighConst", &self.FHR_PHighConst, DefaultPHighConst},
        {"HR_THighConst", &self.FHR_THighConst, DefaultTHighConst},
    }};
}

std::size_t TkemHeatRecovery::MonthSlot(int Index)
{
    // Without this check month 0 would turn into a huge unsigned index.
    if (Index < 1 || Index > 12)
        throw ESolverError("TkemHeatRecovery::HR_Month: month " + std::to_string(Index) + " outside 1 to 12");
    return static_cast<std::size_t>(Index - 1);
}

bool TkemHeatRecovery::HR_Month(int Index) const
{
    return FHR_Months[MonthSlot(Index)];
}

void TkemHeatRecovery::SetHR_Month(int Index, bool value)
{
    FHR_Months[MonthSlot(Index)] = value;
}

void TkemHeatRecovery::Assign(const TkemHeatRecovery& AHeatRecovery)
{
    FHeatRecovery = AHeatRecovery.FHeatRecovery;
    FHeatRecoveryType = AHeatRecovery.FHeatRecoveryType;
    const auto sources = ValueSettings(AHeatRecovery);
    const auto targets = ValueSettings(*this);
    // Both tables list the members in the same order, so equal indexes mean the same setting.
    for (std::size_t i = 0; i < targets.size(); ++i)
        targets[i].Object->Assign(*sources[i].Object);
    FHR_Months = AHeatRecovery.FHR_Months;
}

void TkemHeatRecovery::DefaultDLLProperties()
{
    FHeatRecovery = false;
    FHeatRecoveryType = hrAmbient;
    for (const auto& setting : ValueSettings(*this))
        setting.Object->SetSIValue(setting.DefaultSI);
    FHR_Months.fill(true);
}

void TkemHeatRecovery::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section) const
{
    AIni.WriteBool(Section, "HeatRecovery", FHeatRecovery);
    AIni.WriteInteger(Section, "HeatRecoveryType", FHeatRecoveryType);
    for (const auto& setting : ValueSettings(*this))
        setting.Object->SaveToIni(AIni, Section, setting.Key);
    for (int month = 1; month <= 12; ++month)
        AIni.WriteBool(Section, MonthKey(month), FHR_Months[MonthSlot(month)]);
}

void TkemHeatRecovery::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    FHeatRecovery = AIni.ReadBool(Section, "HeatRecovery", false);
    FHeatRecoveryType = ReadEnumSetting(AIni, Section, "HeatRecoveryType", hrAmbient, 2);
    for (const auto& setting : ValueSettings(*this))
        setting.Object->LoadFromIni(AIni, Section, setting.Key);
    // A missing month key counts as on, as in a newly created object.
    for (int month = 1; month <= 12; ++month)
        FHR_Months[MonthSlot(month)] = AIni.ReadBool(Section, MonthKey(month), true);
}

} // namespace glacimo

#include "base/HeatRecovery.h"

#include "base/BinaryIniFile.h"
#include "base/SettingsEnum.h"
#include "base/SolverErrors.h"

namespace glacimo {
namespace {

// Defaults of the settings. Units: K and Pa.
constexpr double DefaultTRefrigOut = 297.15;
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
    FHR_Months.fill(true);
}

std::size_t TkemHeatRecovery::MonthSlot(int Index)
{
    if (Index < 1 || Index > 12)
        throw ESolverError("TkemHeatRecovery::HR_Month: month " + std::to_string(Index) +
                           " outside 1 to 12");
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
    const TkemHeatRecovery& s = AHeatRecovery;
    FHeatRecovery = s.FHeatRecovery;
    FHeatRecoveryType = s.FHeatRecoveryType;
    FHR_TRefrigOut.Assign(s.FHR_TRefrigOut);
    FHR_TAmbStart.Assign(s.FHR_TAmbStart);
    FHR_PStart.Assign(s.FHR_PStart);
    FHR_TStart.Assign(s.FHR_TStart);
    FHR_TAmbMax.Assign(s.FHR_TAmbMax);
    FHR_PMax.Assign(s.FHR_PMax);
    FHR_TMax.Assign(s.FHR_TMax);
    FHR_Months = s.FHR_Months;
    FHR_PHighConst.Assign(s.FHR_PHighConst);
    FHR_THighConst.Assign(s.FHR_THighConst);
}

void TkemHeatRecovery::DefaultDLLProperties()
{
    FHeatRecovery = false;
    FHeatRecoveryType = hrAmbient;
    FHR_TRefrigOut.SetSIValue(DefaultTRefrigOut);
    FHR_TAmbStart.SetSIValue(DefaultTAmbStart);
    FHR_PStart.SetSIValue(DefaultPStart);
    FHR_TStart.SetSIValue(DefaultTStart);
    FHR_TAmbMax.SetSIValue(DefaultTAmbMax);
    FHR_PMax.SetSIValue(DefaultPMax);
    FHR_TMax.SetSIValue(DefaultTMax);
    FHR_PHighConst.SetSIValue(DefaultPHighConst);
    FHR_THighConst.SetSIValue(DefaultTHighConst);
    FHR_Months.fill(true);
}

void TkemHeatRecovery::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section) const
{
    AIni.WriteBool(Section, "HeatRecovery", FHeatRecovery);
    AIni.WriteInteger(Section, "HeatRecoveryType", FHeatRecoveryType);
    FHR_TRefrigOut.SaveToIni(AIni, Section, "HR_TRefrigOut");
    FHR_TAmbStart.SaveToIni(AIni, Section, "HR_TAmbStart");
    FHR_PStart.SaveToIni(AIni, Section, "HR_PStart");
    FHR_TStart.SaveToIni(AIni, Section, "HR_TStart");
    FHR_TAmbMax.SaveToIni(AIni, Section, "HR_TAmbMax");
    FHR_PMax.SaveToIni(AIni, Section, "HR_PMax");
    FHR_TMax.SaveToIni(AIni, Section, "HR_TMax");
    FHR_PHighConst.SaveToIni(AIni, Section, "HR_PHighConst");
    FHR_THighConst.SaveToIni(AIni, Section, "HR_THighConst");
    for (int month = 1; month <= 12; ++month)
        AIni.WriteBool(Section, MonthKey(month), FHR_Months[static_cast<std::size_t>(month - 1)]);
}

void TkemHeatRecovery::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    FHeatRecovery = AIni.ReadBool(Section, "HeatRecovery", false);
    FHeatRecoveryType = ReadEnumSetting(AIni, Section, "HeatRecoveryType", hrAmbient, 2);
    FHR_TRefrigOut.LoadFromIni(AIni, Section, "HR_TRefrigOut");
    FHR_TAmbStart.LoadFromIni(AIni, Section, "HR_TAmbStart");
    FHR_PStart.LoadFromIni(AIni, Section, "HR_PStart");
    FHR_TStart.LoadFromIni(AIni, Section, "HR_TStart");
    FHR_TAmbMax.LoadFromIni(AIni, Section, "HR_TAmbMax");
    FHR_PMax.LoadFromIni(AIni, Section, "HR_PMax");
    FHR_TMax.LoadFromIni(AIni, Section, "HR_TMax");
    FHR_PHighConst.LoadFromIni(AIni, Section, "HR_PHighConst");
    FHR_THighConst.LoadFromIni(AIni, Section, "HR_THighConst");
    for (int month = 1; month <= 12; ++month)
        FHR_Months[static_cast<std::size_t>(month - 1)] = AIni.ReadBool(Section, MonthKey(month), true);
}

} // namespace glacimo

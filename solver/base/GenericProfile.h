#pragma once
//! A time profile: how a cooling load, a heating load or a temperature varies
//! over a day, week, month or year, sampled in equal steps.
//!
//! A relative profile holds percent of the variable part of its design value
//! (`DimValue` minus the constant part), an absolute profile SI values. The
//! profile answers values by index and by time, depends linearly on the
//! ambient temperature, applies weekday rules to one-day profiles, and reads
//! and writes itself in the binary settings file and in text files.

#include "base/ProfileTypes.h"
#include "base/SpecialProfileDay.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace glacimo {

class TkemBinaryIniFile;
class TkemValueWithUnit;
struct TProfileTiming;

class TkemGenericProfile {
public:
    //! Default profile of the kind: relative, one day of 24 hourly items at
    //! 100 %, constant; ambient dependence 1 %/K from 301.15 K, limit 293.15 K.
    explicit TkemGenericProfile(TProfileKind AProfileKind);
    ~TkemGenericProfile();
    TkemGenericProfile(const TkemGenericProfile&) = delete;
    TkemGenericProfile& operator=(const TkemGenericProfile&) = delete;

    //! Copies settings, special days and item values of another profile.
    void Assign(TkemGenericProfile& AProfile);
    //! Number of items.
    std::int32_t ItemCount() const { return static_cast<std::int32_t>(FValues.size()); }

    // --- persistence ----------------------------------------------------------

    //! Reads the profile from one section. Throws EProfileError (profile
    //! unchanged) when the stored duration, interval or units are unusable.
    void LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section);
    void SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section);
    //! Reads section "Profile" of a stand-alone settings file; false (profile
    //! unchanged) when the file does not load.
    bool LoadProfile(const std::string& AFileName);
    //! Writes section "Profile" of a stand-alone settings file; false (existing
    //! file untouched) when writing the section fails.
    bool SaveProfile(const std::string& AFileName);

    //! One value per line; chooses the duration from the number of lines.
    void ImportFromTextFile(const std::string& AFileName, TDurationUnits ValidDurationUnits, bool ConstDuration,
                            TIntervalUnit AIntervalUnit, std::int32_t AInterval);
    //! Separator-delimited text with seven header rows.
    void ImportFromExcel(const std::string& AFileName);
    //! Writes the separator-delimited text; Comments (may be null) add a note
    //! to each header row.
    void ExportToExcel(const std::string& AFileName, const std::vector<std::string>* Comments);
    //! Writes one SI value per line.
    void ExportToText(const std::string& AFileName);

    // --- timing ---------------------------------------------------------------

    void SetProfileDurInt(TDurationUnit ADurationUnit, TIntervalUnit AIntervalUnit, std::int32_t ADuration,
                          std::int32_t AInterval);
    std::int32_t Duration() const { return FDuration; }
    void SetDuration(std::int32_t value);
    TDurationUnit DurationUnit() const { return FDurationUnit; }
    void SetDurationUnit(TDurationUnit value);
    std::int32_t Interval() const { return FInterval; }
    void SetInterval(std::int32_t value);
    TIntervalUnit IntervalUnit() const { return FIntervalUnit; }
    void SetIntervalUnit(TIntervalUnit value);
    //! Step of the items. Units: s (a monthly step counts 28 days).
    std::int32_t IntervalSec() const { return FIntervalSec; }
    //! Date-time pattern for showing `DateTime`, by interval and duration unit.
    std::string FormatStr() const;
    //! Rebuilds the items with their default values.
    void GenerateEmpty();

    // --- settings ---------------------------------------------------------------

    TProfileKind ProfileKind() const { return FProfileKind; }
    const std::string& NonRelativeUnit() const { return FNonRelativeUnit; }
    void SetNonRelativeUnit(const std::string& value) { FNonRelativeUnit = value; }
    bool Relative() const { return FRelative; }
    void SetRelative(bool value);
    //! Design value (SI in the kind's quantity).
    TkemValueWithUnit& DimValue() { return *FDimValue; }
    //! Constant contribution: SI in absolute profiles, percent of DimValue in relative ones.
    TkemValueWithUnit& ConstValue() { return *FConstValue; }
    //! Ambient temperature at which the profile gives its own values. Units: K.
    TkemValueWithUnit& TambAtDim() { return *FTambAtDim; }
    //! Change of the variable part per kelvin of ambient temperature. Units: %/K.
    TkemValueWithUnit& ChangeByTamb() { return *FChangeByTamb; }
    //! Ambient limit of the dependence. Units: K.
    TkemValueWithUnit& TambLimit() { return *FTambLimit; }
    std::int32_t ChangeByTambSign() const { return FChangeByTambSign; }
    void SetChangeByTambSign(std::int32_t value) { FChangeByTambSign = value; }
    bool WeekVary() const { return FWeekVary; }
    void SetWeekVary(bool value) { FWeekVary = value; }
    std::int32_t CurDayOfTheWeek() const { return FCurDayOfTheWeek; }
    void SetCurDayOfTheWeek(std::int32_t value) { FCurDayOfTheWeek = value; }
    const std::string& ProfileName() const { return FProfileName; }
    void SetProfileName(const std::string& value) { FProfileName = value; }
    bool DefaultProfile() const { return FDefault; }
    void SetDefaultProfile(bool value);
    bool ConstantProfile() const { return FConstantProfile; }
    void SetConstantProfile(bool value) { FConstantProfile = value; }
    bool BSimProfile() const { return FBSimProfile; }
    void SetBSimProfile(bool value) { FBSimProfile = value; }
    const std::string& BSimFileName() const { return FBSimFileName; }
    void SetBSimFileName(const std::string& value) { FBSimFileName = value; }
    //! Marks the profile as an external one-year hourly series (not read).
    void SetBSimProperties(bool IsRelative, double MaxVal, const std::string& AFileName);
    //! Weekday rule `day` (1 Monday .. 7 Sunday).
    TkemSISpecialProfileDay& SpecialDay(int day);

    //! Mean of the item values in SI (DimValue without items).
    double SIMean();
    //! Smallest item value in SI (DimValue without items).
    double MinSIValue();

    // --- indexed values (indices count from the evaluation start index) ------

    double SIProfileValue(std::int32_t Index) const;
    void SetSIProfileValue(std::int32_t Index, double value);
    double SIValue(std::int32_t Index);
    void SetSIValue(std::int32_t Index, double value);
    double SIValueTAmb(std::int32_t Index, double TAmbSI);
    double UnitValue(std::int32_t Index);
    void SetUnitValue(std::int32_t Index, double value);
    //! Time of item Index, running on into the following periods. Units: s.
    std::int64_t ProfileTime(std::int32_t Index) const;
    //! Date of item Index: days since 1899-12-30 with the time as fraction.
    double DateTime(std::int32_t Index) const;
    //! Profile value that gives `ASIValue` at `AIndex`.
    double ValueToProfileValue(double ASIValue, std::int32_t AIndex);

    // --- evaluation over time -------------------------------------------------

    void InitProfile(double TStartSec, std::int32_t AStartMonth);
    double GetSIProfileValue(double TimeSec);
    double GetSIValue(double TimeSec);
    double GetSIValueTAmb(double TimeSec, double TAmbSI);

private:
    //! Checks units and counts and lays out the items; throws EProfileError
    //! with the profile unchanged when they are unusable.
    void ApplyTiming(TDurationUnit ADurationUnit, TIntervalUnit AIntervalUnit, std::int32_t ADuration,
                     std::int32_t AInterval);
    void SetTiming(const TProfileTiming& timing);
    //! Reads a section into this profile (LoadFromIni reads into a fresh one).
    void ReadSection(TkemBinaryIniFile& AIni, const std::string& Section);
    //! Takes the settings, timing and items of `other` (gives it ours).
    void TakeSettings(TkemGenericProfile& other);
    void UpdateTimeBase();
    double ConstPartSI();
    double ApplySpecialDay(double t, double v);
    double ReverseSpecialDay(double t, double v);
    int WeekdayAt(double t) const;
    bool SpecialDaysActive() const;
    double ProfileToSIValue(double t, double p);
    double ProfileToSIValueTAmb(double t, double TAmb, double p);
    double ConstantResult();
    std::int64_t ItemIndexOf(std::int64_t j) const;
    //! Value and time of item `index` counted from the start index, running
    //! on into the following periods.
    double ProfileValueAt(std::int64_t index) const;
    std::int64_t ProfileTimeAt(std::int64_t index) const;
    //! Stored value of item i (100 for the default profile).
    double StoredValue(std::size_t i) const { return FDefault ? 100.0 : FValues[i].Value; }

    // evaluation state
    double FPrevTime = 0.0;
    std::int64_t FNextTime = 0;
    double FValue = 0.0;
    double FNextValue = 0.0;
    std::int64_t FNextIndex = 0;
    std::int64_t FStartTimeSec = 0;
    std::int64_t FStartIndex = 0;

    std::string FNonRelativeUnit;
    std::vector<TkemSIProfileItem> FValues;
    std::unique_ptr<TkemValueWithUnit> FDimValue;
    std::unique_ptr<TkemValueWithUnit> FConstValue;
    std::unique_ptr<TkemValueWithUnit> FTambAtDim;
    std::unique_ptr<TkemValueWithUnit> FChangeByTamb;
    std::unique_ptr<TkemValueWithUnit> FTambLimit;
    bool FWeekVary = false;
    std::array<std::unique_ptr<TkemSISpecialProfileDay>, 7> FSpecialDays;
    TIntervalUnit FIntervalUnit = TIntervalUnit::iuHour;
    std::int32_t FInterval = 1;
    TDurationUnit FDurationUnit = TDurationUnit::duDay;
    std::int32_t FDuration = 1;
    bool FRelative = true;
    std::string FProfileName;
    std::int32_t FDurationSec = 86400;
    std::int32_t FIntervalSec = 3600;
    //! Length of one period of the items: the time at which the item after
    //! the last would lie. Units: s.
    std::int64_t FPeriodSec = 86400;
    std::int32_t FDayStart = ProfileDayStart;
    std::int32_t FCurDayOfTheWeek = 0;
    bool FDefault = true;
    bool FConstantProfile = true;
    bool FBSimProfile = false;
    std::string FBSimFileName;
    std::int32_t FChangeByTambSign = 1;
    TProfileKind FProfileKind;
};

} // namespace glacimo

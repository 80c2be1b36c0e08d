// Persistence of time profiles in the binary settings file.

#include "base/GenericProfile.h"

#include "base/BinaryIniFile.h"
#include "base/LittleEndian.h"
#include "base/ProfileTiming.h"
#include "base/UnitConversions.h"
#include "base/ValueWithUnit.h"

#include <string>
#include <utility>
#include <vector>

namespace glacimo {

namespace {

//! A temperature below 100 read from a file is taken as degrees Celsius.
double TemperatureRule(double value)
{
    // 100 and above passes through as kelvin: 20 becomes 293.15, while 293.15 stays as it is.
    return value < 100.0 ? CelsiusToKelvin(value) : value;
}

//! The same rule for a value object that holds a value read from a file; an
//! unset value stays unset.
void ApplyTemperatureRule(TkemValueWithUnit& value)
{
    if (!value.IsDefault())
        value.SetSIValue(TemperatureRule(value.SIValue()));
}

const std::string SectionOfProfileFile = "Profile";

} // namespace

// The keys written here must match those in ReadSection, so a new setting needs a line in both.
// FDefault, FDurationSec, FIntervalSec, FPeriodSec and FDayStart are not written; ReadSection
// passes the stored units and counts to ApplyTiming instead.
void TkemGenericProfile::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    FDimValue->SaveToIni(AIni, Section, "DimValue");
    FConstValue->SaveToIni(AIni, Section, "ConstValue");
    FTambAtDim->SaveToIni(AIni, Section, "TambAtDim");
    FChangeByTamb->SaveToIni(AIni, Section, "ChangeByTamb");
    FTambLimit->SaveToIni(AIni, Section, "TambLimit");
    AIni.WriteInteger(Section, "ChangeByTambSign", FChangeByTambSign);
    AIni.WriteInteger(Section, "IntervalUnit", static_cast<std::int32_t>(FIntervalUnit));
    AIni.WriteInteger(Section, "Interval", FInterval);
    AIni.WriteInteger(Section, "DurationUnit", static_cast<std::int32_t>(FDurationUnit));
    AIni.WriteInteger(Section, "Duration", FDuration);
    AIni.WriteBool(Section, "Relative", FRelative);
    AIni.WriteBool(Section, "WeekVary", FWeekVary);
    AIni.WriteString(Section, "ProfileName", FProfileName);
    AIni.WriteBool(Section, "ConstantProfile", FConstantProfile);
    AIni.WriteBool(Section, "BSimProfile", FBSimProfile);
    AIni.WriteString(Section, "BSimFileName", FBSimFileName);
    for (int n = 1; n <= 7; ++n) {
        const TkemSISpecialProfileDay& day = *FSpecialDays[static_cast<std::size_t>(n - 1)];
        const std::string number = std::to_string(n);
        AIni.WriteInteger(Section, "SpecialDay_" + number, static_cast<std::int32_t>(day.SpecialDayHandling));
        AIni.WriteFloat(Section, "ConstVal_" + number, day.ConstVal().SIValue());
        AIni.WriteFloat(Section, "PlusVal_" + number, day.PlusVal().SIValue());
        AIni.WriteFloat(Section, "MultVal_" + number, day.MultVal);
    }
    // The items in their own order, whatever the evaluation's start index.
    std::vector<std::uint8_t> values(FValues.size() * 8);
    // Each item takes 8 little-endian bytes: 24 items give 192 bytes, and item 3 starts at byte
    // 24. ReadSection relies on this width to count the items.
    for (std::size_t i = 0; i < FValues.size(); ++i)
        le::PutDouble(values.data() + 8 * i, StoredValue(i));
    AIni.WriteData(Section, "Values", values.data(), values.size());
}

void TkemGenericProfile::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section)
{
    // The section is read into a fresh profile and taken over only when it
    // reads completely, so unusable timing leaves this profile as it was.
    TkemGenericProfile loaded(FProfileKind);
    // The value objects start from this profile's state, so whatever their LoadFromIni leaves
    // alone carries over instead of coming from the new object.
    loaded.FDimValue->Assign(*FDimValue);
    loaded.FConstValue->Assign(*FConstValue);
    loaded.FTambAtDim->Assign(*FTambAtDim);
    loaded.FChangeByTamb->Assign(*FChangeByTamb);
    loaded.FTambLimit->Assign(*FTambLimit);
    // The section holds no key for this flag; without the copy, TakeSettings would swap in the
    // fresh profile's flag.
    loaded.FDefault = FDefault;
    loaded.ReadSection(AIni, Section);
    TakeSettings(loaded);
}

// Fills the members one by one and can throw midway, which is why LoadFromIni runs it on a
// temporary profile.
void TkemGenericProfile::ReadSection(TkemBinaryIniFile& AIni, const std::string& Section)
{
    const bool temperature = FProfileKind == TProfileKind::pkTemperature;
    FValues.clear();
    FDimValue->LoadFromIni(AIni, Section, "DimValue");
    FConstValue->LoadFromIni(AIni, Section, "ConstValue");
    if (temperature)
        ApplyTemperatureRule(*FDimValue);
    FTambAtDim->LoadFromIni(AIni, Section, "TambAtDim");
    // An ambient temperature whatever the profile's kind, so the rule does not depend on the
    // temperature flag as it does for FDimValue.
    ApplyTemperatureRule(*FTambAtDim);
    FChangeByTamb->LoadFromIni(AIni, Section, "ChangeByTamb");
    FTambLimit->LoadFromIni(AIni, Section, "TambLimit");
    ApplyTemperatureRule(*FTambLimit);

    FChangeByTambSign = AIni.ReadInteger(Section, "ChangeByTambSign", 1);
    // Without stored keys the timing is a one-hour interval (code 2) over one year (code 6), by
    // the unit codes that ExportToExcel prints.
    const std::int32_t intervalUnit = AIni.ReadInteger(Section, "IntervalUnit", 2);
    const std::int32_t interval = AIni.ReadInteger(Section, "Interval", 1);
    const std::int32_t durationUnit = AIni.ReadInteger(Section, "DurationUnit", 6);
    const std::int32_t duration = AIni.ReadInteger(Section, "Duration", 1);
    FRelative = AIni.ReadBool(Section, "Relative", true);
    FWeekVary = AIni.ReadBool(Section, "WeekVary", false);
    FProfileName = AIni.ReadString(Section, "ProfileName", "");
    // A profile without a name counts as constant even if the stored flag says false.
    FConstantProfile = AIni.ReadBool(Section, "ConstantProfile", false) || FProfileName.empty();
    FBSimProfile = AIni.ReadBool(Section, "BSimProfile", false);
    FBSimFileName = AIni.ReadString(Section, "BSimFileName", "");
    // This has to come before the ItemCount call below, so that the items are read against the new
    // timing.
    ApplyTiming(DurationUnitFromCode(durationUnit), IntervalUnitFromCode(intervalUnit), duration, interval);

    for (int n = 1; n <= 7; ++n) {
        TkemSISpecialProfileDay& day = *FSpecialDays[static_cast<std::size_t>(n - 1)];
        const std::string number = std::to_string(n);
        const std::int32_t handling = AIni.ReadInteger(Section, "SpecialDay_" + number, 0);
        // Checked before the cast, so that no code outside 0 to 3 becomes a TSpecialDayHandling;
        // one bad day abandons the whole load.
        if (handling < 0 || handling > 3)
            throw EProfileError("TkemGenericProfile::LoadFromIni: special day handling " + std::to_string(handling) +
                                " in section " + Section);
        day.SpecialDayHandling = static_cast<TSpecialDayHandling>(handling);
        const double constVal = AIni.ReadFloat(Section, "ConstVal_" + number, 0.0);
        day.ConstVal().SetSIValue(temperature ? TemperatureRule(constVal) : constVal);
        // Taken as read even in a temperature profile: the rule would turn a 2 into 275.15.
        day.PlusVal().SetSIValue(AIni.ReadFloat(Section, "PlusVal_" + number, 0.0));
        day.MultVal = AIni.ReadFloat(Section, "MultVal_" + number, 1.0);
    }

    const std::int32_t n = ItemCount();
    // SaveToIni writes the single Values block; a section without it is read from one key per
    // item, Value_0, Value_1 and so on.
    if (AIni.ValueExists(Section, "Values")) {
        std::vector<std::uint8_t> bytes;
        AIni.ReadBinaryStream(Section, "Values", bytes);
        // A shorter value holds fewer items; those beyond keep their default.
        const std::size_t stored = bytes.size() / 8;
        // The division above drops an incomplete tail: 20 bytes count as two items. Stored items
        // beyond the timing's count are ignored.
        for (std::int32_t i = 0; i < n && static_cast<std::size_t>(i) < stored; ++i) {
            const double v = le::GetDouble(bytes.data() + 8 * static_cast<std::size_t>(i));
            SetSIProfileValue(i, temperature ? TemperatureRule(v) : v);
        }
    } else {
        for (std::int32_t i = 0; i < n; ++i) {
            // Unlike in the block, a missing item is not left at its default: it reads as 0, which
            // becomes 273.15 K in a temperature profile.
            SetSIProfileValue(i, AIni.ReadFloat(Section, "Value_" + std::to_string(i), 0.0));
            if (temperature)
                SetSIProfileValue(i, TemperatureRule(SIProfileValue(i)));
        }
    }
}

// Leaves the old settings in other, which LoadFromIni discards on return. FProfileKind is not
// swapped because LoadFromIni builds other with the same kind. A new setting must be added here
// too, or its loaded value is lost. The value objects change hands, so a reference to one taken
// before a load no longer belongs to this profile.
void TkemGenericProfile::TakeSettings(TkemGenericProfile& other)
{
    std::swap(FValues, other.FValues);
    std::swap(FDimValue, other.FDimValue);
    std::swap(FConstValue, other.FConstValue);
    std::swap(FTambAtDim, other.FTambAtDim);
    std::swap(FChangeByTamb, other.FChangeByTamb);
    std::swap(FTambLimit, other.FTambLimit);
    std::swap(FWeekVary, other.FWeekVary);
    std::swap(FSpecialDays, other.FSpecialDays);
    std::swap(FIntervalUnit, other.FIntervalUnit);
    std::swap(FInterval, other.FInterval);
    std::swap(FDurationUnit, other.FDurationUnit);
    std::swap(FDuration, other.FDuration);
    std::swap(FRelative, other.FRelative);
    std::swap(FProfileName, other.FProfileName);
    std::swap(FDurationSec, other.FDurationSec);
    std::swap(FIntervalSec, other.FIntervalSec);
    std::swap(FPeriodSec, other.FPeriodSec);
    std::swap(FDayStart, other.FDayStart);
    std::swap(FDefault, other.FDefault);
    std::swap(FConstantProfile, other.FConstantProfile);
    std::swap(FBSimProfile, other.FBSimProfile);
    std::swap(FBSimFileName, other.FBSimFileName);
    std::swap(FChangeByTambSign, other.FChangeByTambSign);
}

// Failure takes two forms: false when LoadFromFile fails, and an exception when LoadFromIni
// rejects the content.
bool TkemGenericProfile::LoadProfile(const std::string& AFileName)
{
    TkemBinaryIniFile ini(AFileName, false);
    if (!ini.LoadFromFile(AFileName))
        return false;
    LoadFromIni(ini, SectionOfProfileFile);
    return true;
}

bool TkemGenericProfile::SaveProfile(const std::string& AFileName)
{
    TkemBinaryIniFile ini(AFileName, true);
    try {
        SaveToIni(ini, SectionOfProfileFile);
    } catch (const ESolverError&) {
        // Released, the store writes only the ".part" file beside the old one.
        ini.PreventOverwrite();
        return false;
    }
    // Written here as well as on release, so that a failed write is
    // reported rather than dropped by the store's destructor.
    try {
        ini.UpdateFile();
    } catch (const ESolverError&) {
        // Keeps the destructor from replacing the old file after the failed write.
        ini.PreventOverwrite();
        return false;
    }
    return true;
}

} // namespace glacimo

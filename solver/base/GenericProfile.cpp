/*
 * Lays out the items of a time profile and turns their stored values into SI values by index or by
 * time. A value comes from ProfileValueAt or the interpolation in GetSIProfileValue, then passes
 * through ProfileToSIValue or ProfileToSIValueTAmb, which scale the variable part, apply the
 * weekday rule and add the constant part. InitProfile sets the start index that indexed reads
 * count from and loads the segment that GetSIProfileValue steps along. Run it again after changing
 * timing or items, because that segment holds copies. A new timing layout discards the item values
 * and weekday handling.
 */
#include "base/GenericProfile.h"

#include "base/ProfileTiming.h"
#include "base/ValueWithUnit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace glacimo {

namespace {

std::unique_ptr<TkemValueWithUnit> NewDimValue(TProfileKind kind)
{
    return NewProfileQuantity(kind, false, 0.0);
}

std::unique_ptr<TkemValueWithUnit> NewConstValue(TProfileKind kind)
{
    return NewProfileQuantity(kind, true, 0.0);
}

// Quotient rounded down rather than toward zero, so that items before time zero fall in the right
// period: -1 / 24 truncates to 0 with a remainder of the other sign, and becomes -1. b must not be
// 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// For positive b the result lies in 0 .. b - 1, also for negative a: FloorMod(-1, 24) = -1 + 24 =
// 23, the last item of the preceding day.
std::int64_t FloorMod(std::int64_t a, std::int64_t b)
{
    return a - FloorDiv(a, b) * b;
}

// Times beyond this are not evaluated (about 30 million years). Units: s.
constexpr double MaxEvaluationTimeSec = 1e15;

} // namespace

TkemGenericProfile::TkemGenericProfile(TProfileKind AProfileKind)
    : FDimValue(NewDimValue(AProfileKind)),
      FConstValue(NewConstValue(AProfileKind)),
      FTambAtDim(std::make_unique<TkemTemperature>(301.15)),
      FChangeByTamb(std::make_unique<TkemPctPerTemperatureDiff>(1.0)),
      FTambLimit(std::make_unique<TkemTemperature>(293.15)),
      FProfileKind(AProfileKind)
{
    // The days must exist before SetDefaultProfile, which dereferences each of them.
    for (auto& day : FSpecialDays)
        day = std::make_unique<TkemSISpecialProfileDay>(AProfileKind);
    SetDefaultProfile(true);
    FProfileName.clear();
    FChangeByTambSign = 1;
}

TkemGenericProfile::~TkemGenericProfile() = default;

// --- timing ------------------------------------------------------------------

void TkemGenericProfile::ApplyTiming(TDurationUnit ADurationUnit, TIntervalUnit AIntervalUnit, std::int32_t ADuration,
                                     std::int32_t AInterval)
{
    // The layout is worked out completely before SetTiming touches a member, so an exception for
    // unusable units or counts leaves the profile as it was.
    const TProfileTiming timing = LayoutProfileTiming(ADurationUnit, AIntervalUnit, ADuration, AInterval);
    SetTiming(timing);
}

void TkemGenericProfile::SetTiming(const TProfileTiming& timing)
{
    FDurationUnit = timing.DurationUnit;
    FIntervalUnit = timing.IntervalUnit;
    FDuration = timing.Duration;
    FInterval = timing.Interval;
    FDurationSec = timing.DurationSec;
    FIntervalSec = timing.IntervalSec;
    FPeriodSec = timing.PeriodSec;
    FDayStart = ProfileDayStart;
    // Every item starts at the full design value, as 100 % or as the SI value. Callers that change
    // FRelative or FDimValue as well must do so before the timing, or the items are filled on the
    // old basis.
    const double initial = FRelative ? 100.0 : FDimValue->SIValue();
    FValues.clear();
    FValues.reserve(timing.Times.size());
    for (const std::int32_t t : timing.Times)
        FValues.push_back(TkemSIProfileItem{t, initial});
    // Only the handling is reset here; Assign therefore copies the special days after it has
    // applied the timing.
    for (auto& day : FSpecialDays)
        day->SpecialDayHandling = TSpecialDayHandling::sdhAsProfile;
}

void TkemGenericProfile::UpdateTimeBase()
{
    ApplyTiming(FDurationUnit, FIntervalUnit, FDuration, FInterval);
}

void TkemGenericProfile::GenerateEmpty()
{
    UpdateTimeBase();
}

void TkemGenericProfile::SetProfileDurInt(TDurationUnit ADurationUnit, TIntervalUnit AIntervalUnit,
                                          std::int32_t ADuration, std::int32_t AInterval)
{
    // An unchanged timing returns early and keeps the item values; anything else rebuilds the
    // items. GenerateEmpty bypasses this test, so it resets the items even when the timing stays
    // the same.
    if (ADurationUnit == FDurationUnit && AIntervalUnit == FIntervalUnit && ADuration == FDuration &&
        AInterval == FInterval)
        return;
    ApplyTiming(ADurationUnit, AIntervalUnit, ADuration, AInterval);
}

// Like the three setters below, changes one part and keeps the other three, so each intermediate
// combination has to be usable. To change several parts together, call SetProfileDurInt once.
void TkemGenericProfile::SetDuration(std::int32_t value)
{
    SetProfileDurInt(FDurationUnit, FIntervalUnit, value, FInterval);
}

void TkemGenericProfile::SetDurationUnit(TDurationUnit value)
{
    SetProfileDurInt(value, FIntervalUnit, FDuration, FInterval);
}

void TkemGenericProfile::SetInterval(std::int32_t value)
{
    SetProfileDurInt(FDurationUnit, FIntervalUnit, FDuration, value);
}

void TkemGenericProfile::SetIntervalUnit(TIntervalUnit value)
{
    SetProfileDurInt(FDurationUnit, value, FDuration, FInterval);
}

std::string TkemGenericProfile::FormatStr() const
{
    // Rows: interval unit iuSec..iuMonth; columns: duration unit duSec..duYear.
    static const char* const Formats[6][7] = {
        {"nn:ss", "nn:ss", "nn:ss", "dddd hh:nn:ss", "", "dddd dd hh:nn:ss", "mmmm dddd dd hh:nn:ss"},
        {"", "", "hh:nn", "hh:nn", "dddd hh:nn", "dddd dd hh:nn", "dddd mmmm dd hh:nn"},
        {"", "", "", "hh:nn", "dddd hh:nn", "dddd dd hh:nn", "dddd mmmm dd hh:nn"},
        {"", "", "", "", "dddd", "dddd dd", "dddd mmmm dd"},
        {"", "", "", "", "", "dddd dd", "dddd mmmm dd"},
        {"mmmm", "mmmm", "mmmm", "mmmm", "mmmm", "mmmm", "mmmm"},
    };
    // The enumeration values index the table directly, so its rows and columns must follow the
    // order in which the units are declared.
    return Formats[static_cast<int>(FIntervalUnit)][static_cast<int>(FDurationUnit)];
}

// --- settings ------------------------------------------------------------------

void TkemGenericProfile::SetDefaultProfile(bool value)
{
    // Clearing the flag leaves items and settings alone; only setting it rebuilds the profile.
    if (!value) {
        FDefault = false;
        return;
    }
    FDefault = true;
    FProfileName.clear();
    for (auto& day : FSpecialDays)
        day->Default();
    FConstantProfile = true;
    FNonRelativeUnit.clear();
    // Has to precede ApplyTiming, which fills the items with 100 only for a relative profile.
    FRelative = true;
    FWeekVary = false;
    ApplyTiming(TDurationUnit::duDay, TIntervalUnit::iuHour, 1, 1);
    InitProfile(0, 1);
    FDefault = true;
}

void TkemGenericProfile::SetRelative(bool value)
{
    if (value == FRelative)
        return;
    // To absolute: 50 % of a DimValue of 2000 becomes 1000. DimValue itself is not changed in
    // either direction.
    if (!value) {
        const double dim = FDimValue->SIValue();
        for (auto& item : FValues)
            item.Value = item.Value * dim / 100.0;
    } else {
        // To relative: the items are scaled by their own largest value and not by DimValue, so 500
        // and 1000 become 50 and 100. For -10 and -20 the largest value is not positive, the
        // magnitude 20 is used, and they become -50 and -100.
        double m = -std::numeric_limits<double>::infinity();
        double largestMagnitude = 0.0;
        for (const auto& item : FValues) {
            m = std::fmax(m, item.Value);
            largestMagnitude = std::fmax(largestMagnitude, std::fabs(item.Value));
        }
        // Percent of the largest value; a profile without a positive value
        // takes its largest magnitude, and one of zeros stays zero.
        if (!(m > 0.0))
            m = largestMagnitude;
        for (auto& item : FValues)
            item.Value = m > 0.0 ? item.Value * 100.0 / m : 0.0;
    }
    FRelative = value;
}

TkemSISpecialProfileDay& TkemGenericProfile::SpecialDay(int day)
{
    if (day < 1 || day > 7)
        throw EProfileError("TkemGenericProfile::SpecialDay: day " + std::to_string(day));
    return *FSpecialDays[static_cast<std::size_t>(day - 1)];
}

void TkemGenericProfile::SetBSimProperties(bool IsRelative, double MaxVal, const std::string& AFileName)
{
    // MaxVal is used only for an absolute series; a relative one keeps its present DimValue.
    if (!IsRelative)
        FDimValue->SetSIValue(MaxVal);
    FConstValue->SetSIValue(0.0);
    FTambAtDim->SetSIValue(301.15);
    FChangeByTamb->SetSIValue(0.0);
    FTambLimit->SetSIValue(173.15);
    FRelative = IsRelative;
    FWeekVary = false;
    FProfileName = ProfileNameFromFile(AFileName);
    FConstantProfile = false;
    FBSimProfile = true;
    FBSimFileName = AFileName;
    // Comes after FRelative and DimValue are set, because the new items take their starting value
    // from them.
    ApplyTiming(TDurationUnit::duYear, TIntervalUnit::iuHour, 1, 1);
    // The items hold DimValue in an absolute series, which is not the
    // default profile's 100 %.
    FDefault = IsRelative && FDefault;
}

// Takes a non-const source because InitProfile is run on it, which moves its evaluation start back
// to time zero.
void TkemGenericProfile::Assign(TkemGenericProfile& AProfile)
{
    // Copying onto itself would clear the items before they could be read.
    if (&AProfile == this)
        return;
    if (AProfile.FProfileKind != FProfileKind) {
        // The values take the classes of the copied kind, so that they show
        // in its display units.
        FProfileKind = AProfile.FProfileKind;
        FDimValue = NewDimValue(FProfileKind);
        FConstValue = NewConstValue(FProfileKind);
        for (auto& day : FSpecialDays)
            day = std::make_unique<TkemSISpecialProfileDay>(FProfileKind);
    }
    FValues.clear();
    FNonRelativeUnit = AProfile.FNonRelativeUnit;
    FDimValue->Assign(*AProfile.FDimValue);
    FConstValue->Assign(*AProfile.FConstValue);
    FTambAtDim->Assign(*AProfile.FTambAtDim);
    FChangeByTamb->Assign(*AProfile.FChangeByTamb);
    FTambLimit->Assign(*AProfile.FTambLimit);
    FChangeByTambSign = AProfile.FChangeByTambSign;
    FRelative = AProfile.FRelative;
    FProfileName = AProfile.FProfileName;
    FWeekVary = AProfile.FWeekVary;
    FDefault = AProfile.FDefault;
    FConstantProfile = AProfile.FConstantProfile;
    FBSimProfile = AProfile.FBSimProfile;
    FBSimFileName = AProfile.FBSimFileName;
    // Rebuilds the items for the copied timing. It needs the copied FRelative and DimValue and
    // resets the weekday handling, hence its place between those two steps.
    ApplyTiming(AProfile.FDurationUnit, AProfile.FIntervalUnit, AProfile.FDuration, AProfile.FInterval);
    for (std::size_t d = 0; d < FSpecialDays.size(); ++d)
        FSpecialDays[d]->Assign(*AProfile.FSpecialDays[d]);
    // With the start index at 0, index i below means stored item i; a start left over from an
    // earlier evaluation would shift the copied values.
    AProfile.InitProfile(0, 1);
    const std::int32_t n = std::min(ItemCount(), AProfile.ItemCount());
    for (std::int32_t i = 0; i < n; ++i) {
        FValues[static_cast<std::size_t>(i)].Value = AProfile.SIProfileValue(i);
        FValues[static_cast<std::size_t>(i)].TimeSec = static_cast<std::int32_t>(AProfile.ProfileTime(i));
    }
}

// --- indexed values --------------------------------------------------------------

std::int64_t TkemGenericProfile::ItemIndexOf(std::int64_t j) const
{
    // The divisor is the item count, so callers must make sure that there are items.
    return FloorMod(j, static_cast<std::int64_t>(FValues.size()));
}

double TkemGenericProfile::ConstantResult()
{
    return FRelative ? 100.0 : FDimValue->SIValue();
}

// Indices count from FStartIndex and wrap round the period: with 24 items and a start index of 6,
// index 20 gives item 26 mod 24 = 2. A default profile answers 100 without looking at its items.
double TkemGenericProfile::ProfileValueAt(std::int64_t index) const
{
    if (FDefault)
        return 100.0;
    if (FValues.empty())
        return FRelative ? 100.0 : FDimValue->SIValue();
    return FValues[static_cast<std::size_t>(ItemIndexOf(index + FStartIndex))].Value;
}

std::int64_t TkemGenericProfile::ProfileTimeAt(std::int64_t index) const
{
    const std::int64_t j = index + FStartIndex;
    if (FValues.empty())
        return j * FIntervalSec;
    const auto n = static_cast<std::int64_t>(FValues.size());
    // Item time within the period plus the whole periods passed. For 24 hourly items, j = 26 gives
    // 7200 + 86400 = 93600 s and j = -1 gives 82800 - 86400 = -3600 s.
    return FValues[static_cast<std::size_t>(FloorMod(j, n))].TimeSec + FloorDiv(j, n) * FPeriodSec;
}

double TkemGenericProfile::SIProfileValue(std::int32_t Index) const
{
    return ProfileValueAt(Index);
}

void TkemGenericProfile::SetSIProfileValue(std::int32_t Index, double value)
{
    // While the flag is set, ProfileValueAt answers 100 and the new value would not show.
    FDefault = false;
    if (FValues.empty())
        return;
    FValues[static_cast<std::size_t>(ItemIndexOf(Index))].Value = value;
}

std::int64_t TkemGenericProfile::ProfileTime(std::int32_t Index) const
{
    return ProfileTimeAt(Index);
}

double TkemGenericProfile::DateTime(std::int32_t Index) const
{
    const std::int64_t t = ProfileTime(Index);
    const std::int64_t d = t / 86400; // truncated
    // Whole days and the rest are added separately: 93600 s is 1 day and 7200 s, that is FDayStart
    // + 1.0833. For a negative time both parts are zero or negative, so the sum still holds.
    return FDayStart + static_cast<double>(d) + static_cast<double>(t - 86400 * d) * 1000.0 / 86400000.0;
}

// In a relative profile the constant value is a percentage of DimValue: 20 % of 5000 gives 1000.
double TkemGenericProfile::ConstPartSI()
{
    const double c = FConstValue->SIValue();
    return FRelative ? c / 100.0 * FDimValue->SIValue() : c;
}

bool TkemGenericProfile::SpecialDaysActive() const
{
    // Weekday rules apply only when the items describe exactly one day; with any other duration
    // they are ignored.
    return FWeekVary && FDurationUnit == TDurationUnit::duDay && FDuration == 1;
}

int TkemGenericProfile::WeekdayAt(double t) const
{
    // A weekday set by the caller overrides the date. InitProfile resets it to 0, so it has to be
    // set after that call.
    if (FCurDayOfTheWeek >= 1 && FCurDayOfTheWeek <= 7)
        return FCurDayOfTheWeek;
    const double date = FDayStart + t / 86400.0;
    // Day 2 after the date origin (1 January 1900) is a Monday.
    const auto day = static_cast<std::int64_t>(std::floor(date));
    // Date 2 gives 0 + 1 = 1, Monday; date 1 gives FloorMod(-1, 7) + 1 = 7, Sunday.
    return static_cast<int>(FloorMod(day - 2, 7)) + 1;
}

// v is the variable part in SI, without the constant part, which the callers add afterwards. A
// constant rule therefore replaces only the variable part. In a relative profile the rule's
// constant and plus values are percentages: a plus value of 20 turns 100 into 120.
double TkemGenericProfile::ApplySpecialDay(double t, double v)
{
    if (!SpecialDaysActive())
        return v;
    const TkemSISpecialProfileDay& rule = *FSpecialDays[static_cast<std::size_t>(WeekdayAt(t) - 1)];
    switch (rule.SpecialDayHandling) {
    case TSpecialDayHandling::sdhAsProfile: return v;
    case TSpecialDayHandling::sdhConstant:
        return FRelative ? FDimValue->SIValue() * rule.ConstVal().SIValue() / 100.0 : rule.ConstVal().SIValue();
    case TSpecialDayHandling::sdhProfilePlus:
        return FRelative ? v * (1.0 + rule.PlusVal().SIValue() / 100.0) : v + rule.PlusVal().SIValue();
    case TSpecialDayHandling::sdhProfileMult: return v * rule.MultVal;
    }
    return v;
}

// Must see the same t as ApplySpecialDay, so that both pick the rule of the same weekday. For a
// relative plus rule of 20, 120 / 1.2 gives back 100.
double TkemGenericProfile::ReverseSpecialDay(double t, double v)
{
    if (!SpecialDaysActive())
        return v;
    const TkemSISpecialProfileDay& rule = *FSpecialDays[static_cast<std::size_t>(WeekdayAt(t) - 1)];
    switch (rule.SpecialDayHandling) {
    case TSpecialDayHandling::sdhAsProfile: return v;
    case TSpecialDayHandling::sdhConstant: return FRelative ? FDimValue->SIValue() : v - rule.ConstVal().SIValue();
    case TSpecialDayHandling::sdhProfilePlus:
        return FRelative ? v / (1.0 + rule.PlusVal().SIValue() / 100.0) : v - rule.PlusVal().SIValue();
    case TSpecialDayHandling::sdhProfileMult: return v / rule.MultVal;
    }
    return v;
}

double TkemGenericProfile::ProfileToSIValue(double t, double p)
{
    const double c = ConstPartSI();
    // The percentage applies to DimValue less the constant part, so 100 % gives DimValue again
    // when no weekday rule changes it. With DimValue 5000 and constant part 1000, 50 % gives 1000
    // + 4000 * 0.5 = 3000.
    const double q = FRelative ? (FDimValue->SIValue() - c) * p / 100.0 : p;
    return c + ApplySpecialDay(t, q);
}

double TkemGenericProfile::ProfileToSIValueTAmb(double t, double TAmb, double p)
{
    const double c = ConstPartSI();
    const double atDim = FTambAtDim->SIValue();
    const double limit = FTambLimit->SIValue();
    const double perK = FChangeByTamb->SIValue() / 100.0;
    double f = 0.0;
    // With 1 %/K, 301.15 K at design and a limit of 293.15 K, an ambient of 311.15 K gives f =
    // 1.1, while 283.15 K is held at the limit and gives 0.92. With a negative sign the load grows
    // as it gets colder: 291.15 K gives 1.1.
    if (FChangeByTambSign >= 0) {
        // The load does not fall further below the limit temperature.
        f = 1.0 + perK * (std::fmax(TAmb, limit) - atDim);
    } else {
        // The load vanishes above the limit temperature.
        f = TAmb > limit ? 0.0 : 1.0 - perK * (TAmb - atDim);
    }
    // The ambient factor scales only the variable part; the constant part is added unscaled.
    const double q = FRelative ? (FDimValue->SIValue() - c) * (f * p / 100.0) : f * p;
    return c + ApplySpecialDay(t, q);
}

double TkemGenericProfile::SIValue(std::int32_t Index)
{
    return ProfileToSIValue(static_cast<double>(ProfileTime(Index)), SIProfileValue(Index));
}

void TkemGenericProfile::SetSIValue(std::int32_t Index, double value)
{
    // The value is converted back first, so that reading it through SIValue applies the constant
    // part and the weekday rule again.
    SetSIProfileValue(Index, ValueToProfileValue(value, Index));
}

double TkemGenericProfile::SIValueTAmb(std::int32_t Index, double TAmbSI)
{
    return ProfileToSIValueTAmb(static_cast<double>(ProfileTime(Index)), TAmbSI, SIProfileValue(Index));
}

// Runs ProfileToSIValue backwards: take off the constant part, undo the weekday rule, then divide
// by the variable part. With DimValue 5000 and constant part 1000, 3000 gives 100 * 2000 / 4000 =
// 50. The ambient dependence plays no part.
double TkemGenericProfile::ValueToProfileValue(double ASIValue, std::int32_t AIndex)
{
    const double t = static_cast<double>(ProfileTime(AIndex));
    const double c = ConstPartSI();
    const double r = ReverseSpecialDay(t, ASIValue - c);
    if (!FRelative)
        return r;
    const double variable = FDimValue->SIValue() - c;
    // Without a variable part every profile value gives the same SI value.
    return variable == 0.0 ? 0.0 : 100.0 * r / variable;
}

double TkemGenericProfile::UnitValue(std::int32_t Index)
{
    // DimValue serves as the unit converter here; its own value is used only within SIValue.
    return FDimValue->FromSI(SIValue(Index));
}

void TkemGenericProfile::SetUnitValue(std::int32_t Index, double value)
{
    SetSIValue(Index, FDimValue->ToSI(value));
}

// --- statistics --------------------------------------------------------------------

double TkemGenericProfile::SIMean()
{
    if (FValues.empty())
        return FDimValue->SIValue();
    double sum = 0.0;
    for (const auto& item : FValues)
        sum += item.Value;
    const double mean = sum / static_cast<double>(FValues.size());
    // Works on the stored items alone, without constant part, weekday rules or ambient dependence:
    // items of 50 and 100 % with DimValue 2000 give 1500.
    return FRelative ? mean * FDimValue->SIValue() / 100.0 : mean;
}

double TkemGenericProfile::MinSIValue()
{
    if (FValues.empty())
        return FDimValue->SIValue();
    // Each item is scaled before the comparison, which keeps the result right for a negative
    // DimValue: 50 and 100 % of -10 are -5 and -10, and the minimum is -10.
    const double scale = FRelative ? FDimValue->SIValue() / 100.0 : 1.0;
    double smallest = std::numeric_limits<double>::infinity();
    for (const auto& item : FValues)
        smallest = std::fmin(smallest, item.Value * scale);
    return smallest;
}

// --- evaluation over time -----------------------------------------------------------

void TkemGenericProfile::InitProfile(double TStartSec, std::int32_t AStartMonth)
{
    // Derives the flag from the items again: relative, and every item at 100. Neighbouring doubles
    // near 100 are about 1.4e-14 apart, so this tolerance accepts only exactly 100.
    FDefault = FRelative;
    for (const auto& item : FValues)
        FDefault = FDefault && std::fabs(item.Value - 100.0) <= 1e-16;
    FCurDayOfTheWeek = 0;
    // Months past December start from the last one; the start lies in the first year.
    const std::int32_t startMonth = AStartMonth < 1 ? 1 : (AStartMonth > 12 ? 12 : AStartMonth);
    // The start is the sum of the months before startMonth plus TStartSec; month 3 adds the
    // seconds of months 1 and 2.
    std::int64_t start = 0;
    for (int m = 1; m < startMonth; ++m)
        start += MonthSeconds(m);
    // A start offset that is not finite or is too large is ignored, as converting it to an integer
    // might not be defined.
    if (std::isfinite(TStartSec) && std::fabs(TStartSec) <= MaxEvaluationTimeSec)
        start += static_cast<std::int64_t>(std::trunc(TStartSec));
    FStartTimeSec = start;
    FStartIndex = 0;
    if (FValues.empty()) {
        FStartIndex = FloorDiv(FStartTimeSec, FIntervalSec);
        FPrevTime = static_cast<double>(FStartTimeSec);
        return;
    }
    // The item in which the start time falls, counted over whole periods.
    const auto n = static_cast<std::int64_t>(FValues.size());
    // Rounding down keeps `within` at 0 or above for a start before time zero. With 24 hourly
    // items, -3600 s gives period -1, 82800 s within it, item 23 and start index -24 + 23 = -1.
    const std::int64_t periods = FloorDiv(FStartTimeSec, FPeriodSec);
    const std::int64_t within = FStartTimeSec - periods * FPeriodSec;
    std::int64_t index = 0;
    // Finds the last item that does not lie after the start; this relies on item times in
    // ascending order.
    while (index + 1 < n && FValues[static_cast<std::size_t>(index + 1)].TimeSec <= within)
        ++index;
    FStartIndex = periods * n + index;
    // FNextIndex counts from FStartIndex, so the first segment runs from index 0 to index 1.
    // FStartIndex must be final before the calls below, which add it.
    FNextIndex = 1;
    FNextTime = ProfileTimeAt(1);
    FPrevTime = static_cast<double>(FStartTimeSec);
    // Both end values are copies; later changes to the items reach them only when they are loaded
    // again.
    FValue = ProfileValueAt(0);
    FNextValue = ProfileValueAt(1);
}

double TkemGenericProfile::GetSIProfileValue(double TimeSec)
{
    // Constant and default profiles skip the segment search and take no notice of the item values.
    if (FConstantProfile || FDefault || FValues.empty()) {
        FPrevTime = TimeSec;
        return ConstantResult();
    }
    // A time that cannot lie on the profile's time axis gives no value.
    if (!std::isfinite(TimeSec) || std::fabs(TimeSec) > MaxEvaluationTimeSec)
        return std::numeric_limits<double>::quiet_NaN();
    // The segment only moves forward, so an earlier time starts again from time zero in January,
    // which also replaces a start chosen through InitProfile. Ascending times are the quick case.
    if (TimeSec < FPrevTime)
        InitProfile(0, 1);
    const auto n = static_cast<std::int64_t>(FValues.size());
    if (static_cast<double>(FNextTime) < TimeSec) {
        // Skip whole periods at once; values repeat every period.
        const auto periods =
            static_cast<std::int64_t>((TimeSec - static_cast<double>(FNextTime)) / static_cast<double>(FPeriodSec)) - 1;
        // One period fewer than fits is skipped, and the loop below covers the rest. With hourly
        // items over a day, a next time of 3600 and a request for 900000 s, 10.4 periods fit and 9
        // are skipped; the next time becomes 781200 s and 33 steps remain.
        if (periods > 0) {
            FNextIndex += periods * n;
            FNextTime = ProfileTimeAt(FNextIndex);
            FValue = ProfileValueAt(FNextIndex - 1);
            FNextValue = ProfileValueAt(FNextIndex);
        }
    }
    // The comparison is strict, so a time exactly on an item stays at the end of its segment,
    // where w is 1.
    while (static_cast<double>(FNextTime) < TimeSec) {
        FValue = FNextValue;
        ++FNextIndex;
        FNextValue = ProfileValueAt(FNextIndex);
        FNextTime = ProfileTimeAt(FNextIndex);
    }
    FPrevTime = TimeSec;
    const double segmentStart = static_cast<double>(ProfileTimeAt(FNextIndex - 1));
    const double segmentLength = static_cast<double>(FNextTime) - segmentStart;
    // Straight line between the segment's end points; exact at both ends.
    const double w = (TimeSec - segmentStart) / segmentLength;
    // With 40 at 3600 s and 60 at 7200 s, a time of 4500 s gives w = 0.25 and 45. After the last
    // item the line runs to the first item of the next period.
    return (1.0 - w) * FValue + w * FNextValue;
}

double TkemGenericProfile::GetSIValue(double TimeSec)
{
    return ProfileToSIValue(TimeSec, GetSIProfileValue(TimeSec));
}

// The ambient factor is applied after interpolation, to the value at TimeSec, so TAmbSI should be
// the ambient temperature at that same time.
double TkemGenericProfile::GetSIValueTAmb(double TimeSec, double TAmbSI)
{
    return ProfileToSIValueTAmb(TimeSec, TAmbSI, GetSIProfileValue(TimeSec));
}

} // namespace glacimo

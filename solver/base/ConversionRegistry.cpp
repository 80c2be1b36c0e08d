//! Process-wide conversion registry: three owned lists (families, units,
//! symbols), each behind its own multi-reader/single-writer lock.
//!
//! Registration takes the write side of the list it changes and does its own
//! lookups through the unlocked helpers below, so no thread ever takes the read
//! side of a lock whose write side it holds.

#include "base/ConversionRegistry.h"

#include "base/CheckedMath.h"
#include "base/TextCase.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <vector>

namespace glacimo {
namespace {

//! The three lists; entry 0 and spare capacity are empty.
struct TRegistry {
    std::shared_mutex FamilyLock;
    // The list owns its entries through pointers, so growing it moves only the pointers and an
    // info address already handed out stays good.
    std::vector<std::unique_ptr<TConvFamilyInfo>> Families;
    TConvFamily LastFamily = 0;

    // StoreType may take FamilyLock while holding this lock, to name the family in its error text.
    // Code that holds FamilyLock must therefore not wait for TypeLock, or two threads could block
    // each other.
    std::shared_mutex TypeLock;
    std::vector<std::unique_ptr<TConvTypeInfo>> Types;
    TConvType LastType = 0;

    std::shared_mutex UnitLock;
    // Indexed by unit number like Types, but filled in a second step under its own lock.
    std::vector<std::unique_ptr<TConvUnitInfo>> Units;
};

TRegistry& Registry()
{
    // Built on first use, which C++ makes thread-safe, so registrations made during static
    // initialisation elsewhere find a ready registry.
    static TRegistry registry;
    return registry;
}

//! "[$0000012C]": the text of a number that names nothing registered.
std::string UnknownNumberText(unsigned number)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "[$%.8X]", number);
    return buffer;
}

// Unlocked lookups; the caller holds a side of the list's lock.

const TConvFamilyInfo* FamilyAt(const TRegistry& r, TConvFamily family)
{
    // Null covers both a number past the end and an empty slot, such as entry 0 or spare capacity.
    return family < r.Families.size() ? r.Families[family].get() : nullptr;
}

const TConvTypeInfo* TypeAt(const TRegistry& r, TConvType type)
{
    return type < r.Types.size() ? r.Types[type].get() : nullptr;
}

// Scans in number order, skips empty slots and writes `family` only on a match.
bool FamilyByDescription(const TRegistry& r, const std::string& description, TConvFamily& family)
{
    for (const auto& info : r.Families) {
        if (info && SameTextIgnoringCase(info->Description(), description)) {
            family = info->ConvFamily();
            return true;
        }
    }
    return false;
}

bool TypeByDescription(const TRegistry& r, TConvFamily family, const std::string& description, TConvType& type)
{
    for (const auto& info : r.Types) {
        // The family is part of the match, so two families may each have a unit with the same
        // description.
        if (info && info->ConvFamily() == family && SameTextIgnoringCase(info->Description(), description)) {
            type = info->ConvType();
            return true;
        }
    }
    return false;
}

//! Grows a list to number + 16 entries when `number` does not fit.
template <class T>
void GrowFor(std::vector<T>& list, std::size_t number)
{
    // The empty test must come first: size() - 1 on an empty list wraps to the largest value and
    // the list would never grow. Number 1 gives 17 entries, indexes 0 to 16; number 17 then gives
    // 33.
    if (list.empty() || list.size() - 1 < number)
        list.resize(number + 16);
}

// Takes ownership of a finished info, numbers it and stores it, then stores its symbol. The
// duplicate check, numbering and storing share one write lock, so two threads cannot claim the
// same number or description.
TConvType StoreType(std::unique_ptr<TConvTypeInfo> info, const std::string& unitStr)
{
    TRegistry& r = Registry();
    TConvType type = 0;
    {
        std::unique_lock lock(r.TypeLock);
        TConvType existing = 0;
        if (TypeByDescription(r, info->ConvFamily(), info->Description(), existing)) {
            throw EConversionError("Conversion type (" + info->Description() + ") already registered in " +
                                   ConvFamilyDescription(info->ConvFamily()));
        }
        // One more than 0xFFFF would wrap to 0 in the 16-bit number, and 0 is the illegal unit.
        if (r.LastType == 0xFFFF)
            throw EConversionError("Too many conversion types");
        type = static_cast<TConvType>(r.LastType + 1);
        GrowFor(r.Types, type);
        // The number is set before the write lock is released, so readers do not see a stored unit
        // that still has number 0.
        info->SetConvType(type);
        r.Types[type] = std::move(info);
        // Advanced last: if growing the list throws, the number is not used up. `info` is empty
        // after the move, so the code below relies on `type`.
        r.LastType = type;
    }
    {
        std::unique_lock lock(r.UnitLock);
        // Grows to exactly type + 1 entries, without the spare room of GrowFor, because
        // ConvTypeUnitStr takes the list size as the end of the registered units. The size test
        // also keeps the list from shrinking when a thread with a lower number arrives later.
        if (r.Units.empty() || r.Units.size() - 1 < type)
            r.Units.resize(type + 1u);
        r.Units[type] = std::make_unique<TConvUnitInfo>(unitStr);
    }
    return type;
}

} // namespace

TConvFamilyInfo::TConvFamilyInfo(TConvFamily family, std::string description)
    : FDescription(std::move(description)),
      FConvFamily(family)
{}

TConvTypeInfo::TConvTypeInfo(TConvFamily family, std::string description)
    : FDescription(std::move(description)),
      FConvFamily(family)
{
    const TConvFamilyInfo* info = nullptr;
    // Takes the read side of FamilyLock, so a unit must not be constructed by code that holds the
    // write side.
    if (!FindConvFamilyInfo(family, info)) {
        throw EConversionError("Unknown conversion family " + UnknownNumberText(family));
    }
}

double TConvTypeInfo::ToCommon(double) const
{
    throw EAbstractError("TConvTypeInfo::ToCommon");
}

double TConvTypeInfo::FromCommon(double) const
{
    throw EAbstractError("TConvTypeInfo::FromCommon");
}

TConvTypeFactor::TConvTypeFactor(TConvFamily family, std::string description, double factor)
    : TConvTypeInfo(family, std::move(description)),
      FFactor(factor)
{
    // FromCommon divides by the factor. The text uses Description() because the `description`
    // argument has already been moved from.
    if (factor == 0.0)
        throw EMathError(Description() + " has a factor of zero");
}

double TConvTypeFactor::ToCommon(double value) const
{
    // With a factor of 1000, 2 units are 2000 common units, and FromCommon turns 2000 back into 2.
    return value * FFactor;
}
double TConvTypeFactor::FromCommon(double value) const
{
    return value / FFactor;
}

TConvTypeProcs::TConvTypeProcs(TConvFamily family, std::string description, TConversionProc toCommon,
                               TConversionProc fromCommon)
    : TConvTypeInfo(family, std::move(description)),
      FToCommonProc(toCommon),
      FFromCommonProc(fromCommon)
{
    // Checked once here so that ToCommon and FromCommon can call the pointers without testing
    // them.
    if (!toCommon || !fromCommon) {
        throw EConversionError("Conversion type (" + Description() + ") needs both conversion functions");
    }
}

double TConvTypeProcs::ToCommon(double value) const
{
    return FToCommonProc(value);
}
double TConvTypeProcs::FromCommon(double value) const
{
    return FFromCommonProc(value);
}

TConvFamily RegisterConvFamily(const std::string& description)
{
    TRegistry& r = Registry();
    // Held from the duplicate check to the update of LastFamily, so both see the same list.
    std::unique_lock lock(r.FamilyLock);
    TConvFamily existing = 0;
    if (FamilyByDescription(r, description, existing)) {
        throw EConversionError("Conversion family (" + description + ") already registered");
    }
    if (r.LastFamily == 0xFFFF)
        throw EConversionError("Too many conversion families");
    const TConvFamily family = static_cast<TConvFamily>(r.LastFamily + 1);
    GrowFor(r.Families, family);
    r.Families[family] = std::make_unique<TConvFamilyInfo>(family, description);
    r.LastFamily = family;
    return family;
}

TConvType RegisterConvType(TConvFamily family, const std::string& description, const std::string& unitStr,
                           double factor)
{
    // The info is built before StoreType takes a lock; an unknown family or a zero factor
    // therefore raises without using up a number.
    return StoreType(std::make_unique<TConvTypeFactor>(family, description, factor), unitStr);
}

TConvType RegisterConvTypeProcs(TConvFamily family, const std::string& description, TConversionProc toCommon,
                                TConversionProc fromCommon, const std::string& unitStr)
{
    return StoreType(std::make_unique<TConvTypeProcs>(family, description, toCommon, fromCommon), unitStr);
}

bool SameConvFamily(TConvType from, TConvType to, const TConvTypeInfo*& fromInfo, const TConvTypeInfo*& toInfo)
{
    // The second lookup is skipped when the first fails, which leaves `toInfo` as the caller
    // passed it. Use both infos only after a true result.
    const bool found = FindConvTypeInfo(from, fromInfo) && FindConvTypeInfo(to, toInfo);
    return found && fromInfo->ConvFamily() == toInfo->ConvFamily();
}

double ConvertValue(double value, TConvType from, TConvType to)
{
    const TConvTypeInfo* fromInfo = nullptr;
    const TConvTypeInfo* toInfo = nullptr;
    if (!SameConvFamily(from, to, fromInfo, toInfo)) {
        throw EConversionError("Incompatible conversion types [" + ConvTypeDescription(from) + ", " +
                               ConvTypeDescription(to) + "]");
    }
    // Goes through the common unit: with factors 1000 and 60, a value of 3 becomes 3000 and then
    // 50.
    return toInfo->FromCommon(fromInfo->ToCommon(value));
}

double ConvertCompound(double value, TConvType from1, TConvType from2, TConvType to1, TConvType to2)
{
    // The second unit is a divisor, so its conversion runs backwards, from `to2` to `from2`. For
    // 36 km/h into m/s, 36 km become 36000 m, and converting 36000 from seconds to hours divides
    // by 3600, giving 10.
    return ConvertValue(ConvertValue(value, from1, to1), to2, from2);
}

bool FindConvFamilyInfo(TConvFamily family, const TConvFamilyInfo*& info)
{
    TRegistry& r = Registry();
    std::shared_lock lock(r.FamilyLock);
    // Overwrites `info` even on failure, with null.
    info = FamilyAt(r, family);
    return info != nullptr;
}

bool FindConvTypeInfo(TConvType type, const TConvTypeInfo*& info)
{
    TRegistry& r = Registry();
    std::shared_lock lock(r.TypeLock);
    info = TypeAt(r, type);
    return info != nullptr;
}

bool FindConvFamilyByDescription(const std::string& description, TConvFamily& family)
{
    TRegistry& r = Registry();
    std::shared_lock lock(r.FamilyLock);
    // On false, `family` keeps the caller's value.
    return FamilyByDescription(r, description, family);
}

bool FindConvTypeByDescription(TConvFamily family, const std::string& description, TConvType& type)
{
    TRegistry& r = Registry();
    std::shared_lock lock(r.TypeLock);
    return TypeByDescription(r, family, description, type);
}

std::string ConvTypeDescription(TConvType type)
{
    // Tested first because entry 0 is empty and would otherwise be shown as an unknown number.
    if (type == 0)
        return "Illegal type";
    const TConvTypeInfo* info = nullptr;
    return FindConvTypeInfo(type, info) ? info->Description() : UnknownNumberText(type);
}

std::string ConvFamilyDescription(TConvFamily family)
{
    if (family == 0)
        return "Illegal family";
    const TConvFamilyInfo* info = nullptr;
    return FindConvFamilyInfo(family, info) ? info->Description() : UnknownNumberText(family);
}

std::string ConvTypeUnitStr(TConvType type, bool brackets)
{
    TRegistry& r = Registry();
    std::string text;
    {
        // The symbols do not change after the one-time registration; the read
        // side is cheap and keeps a lookup during a registration well-defined.
        std::shared_lock lock(r.UnitLock);
        if (type >= r.Units.size()) {
            text = "-";
        } else if (r.Units[type]) {
            text = r.Units[type]->UnitStr();
        }
    }
    // Brackets are added even to an empty symbol, giving "[]", and a number past the end gives
    // "[-]".
    return brackets ? "[" + text + "]" : text;
}

} // namespace glacimo

#pragma once
//! Process-wide registry of physical quantities (conversion families) and
//! their units (conversion types).
//!
//! Every unit belongs to one family and converts to and from the family's
//! common unit, by a constant factor or by a pair of functions; two units of
//! one family convert through the common unit. Families and units are numbered
//! from 1 in registration order (units across all families); 0 is illegal.
//! Registration and lookups are safe from any thread. Entries are never removed
//! while the library is loaded, so the info pointers handed out stay valid.

#include "base/SolverErrors.h"

#include <cstdint>
#include <string>
#include <utility>

namespace glacimo {

//! Number of a conversion family; 0 is illegal.
using TConvFamily = std::uint16_t;
//! Number of a unit; 0 is illegal.
using TConvType = std::uint16_t;
//! A conversion function of a function unit.
using TConversionProc = double (*)(double);

//! Error of the conversion registry.
class EConversionError : public ESolverError {
public:
    using ESolverError::ESolverError;
};

//! A registered family.
class TConvFamilyInfo {
public:
    TConvFamilyInfo(TConvFamily family, std::string description);
    const std::string& Description() const { return FDescription; }
    TConvFamily ConvFamily() const { return FConvFamily; }

private:
    std::string FDescription;
    TConvFamily FConvFamily;
};

//! A unit: converts to and from its family's common unit.
class TConvTypeInfo {
public:
    //! Raises EConversionError "Unknown conversion family ..." when `family` is
    //! not registered.
    TConvTypeInfo(TConvFamily family, std::string description);
    virtual ~TConvTypeInfo() = default;
    TConvTypeInfo(const TConvTypeInfo&) = delete;
    TConvTypeInfo& operator=(const TConvTypeInfo&) = delete;

    //! Value in this unit to the family's common unit. Raises EAbstractError here.
    virtual double ToCommon(double value) const;
    //! Value in the common unit to this unit. Raises EAbstractError here.
    virtual double FromCommon(double value) const;

    const std::string& Description() const { return FDescription; }
    TConvFamily ConvFamily() const { return FConvFamily; }
    //! Number given at registration; 0 before.
    TConvType ConvType() const { return FConvType; }
    void SetConvType(TConvType type) { FConvType = type; }

private:
    std::string FDescription;
    TConvFamily FConvFamily;
    TConvType FConvType = 0;
};

//! A unit of constant size: `Factor` common units.
class TConvTypeFactor : public TConvTypeInfo {
public:
    //! Raises EMathError "<description> has a factor of zero" for factor 0.
    TConvTypeFactor(TConvFamily family, std::string description, double factor);
    double ToCommon(double value) const override;
    double FromCommon(double value) const override;
    double Factor() const { return FFactor; }

private:
    double FFactor;
};

//! A unit converted by a pair of functions (temperatures, Julian dates).
class TConvTypeProcs : public TConvTypeInfo {
public:
    TConvTypeProcs(TConvFamily family, std::string description, TConversionProc toCommon, TConversionProc fromCommon);
    double ToCommon(double value) const override;
    double FromCommon(double value) const override;

private:
    TConversionProc FToCommonProc;
    TConversionProc FFromCommonProc;
};

//! Display symbol of a unit.
class TConvUnitInfo {
public:
    explicit TConvUnitInfo(std::string unitStr) : FUnitStr(std::move(unitStr)) {}
    const std::string& UnitStr() const { return FUnitStr; }

private:
    std::string FUnitStr;
};

//! Registers a family; raises EConversionError when its description (ignoring
//! case) is already registered.
TConvFamily RegisterConvFamily(const std::string& description);
//! Registers a factor unit with its display symbol.
TConvType RegisterConvType(TConvFamily family, const std::string& description, const std::string& unitStr,
                           double factor);
//! Registers a function unit with its display symbol.
TConvType RegisterConvTypeProcs(TConvFamily family, const std::string& description, TConversionProc toCommon,
                                TConversionProc fromCommon, const std::string& unitStr);

//! Converts `value` from unit `from` to unit `to` of the same family; raises
//! EConversionError "Incompatible conversion types [..., ...]" otherwise.
double ConvertValue(double value, TConvType from, TConvType to);
//! Converts a ratio unit (from1 per from2 into to1 per to2).
double ConvertCompound(double value, TConvType from1, TConvType from2, TConvType to1, TConvType to2);
//! True when both units are registered and of one family; hands out their infos.
bool SameConvFamily(TConvType from, TConvType to, const TConvTypeInfo*& fromInfo, const TConvTypeInfo*& toInfo);

bool FindConvFamilyInfo(TConvFamily family, const TConvFamilyInfo*& info);
bool FindConvTypeInfo(TConvType type, const TConvTypeInfo*& info);
//! First family whose description equals `description`, ignoring case.
bool FindConvFamilyByDescription(const std::string& description, TConvFamily& family);
//! First unit of `family` whose description equals `description`, ignoring case.
bool FindConvTypeByDescription(TConvFamily family, const std::string& description, TConvType& type);

//! "Illegal type" for 0, the description of a registered unit, else "[$0000012C]".
std::string ConvTypeDescription(TConvType type);
//! "Illegal family" for 0, the description of a registered family, else "[$...]".
std::string ConvFamilyDescription(TConvFamily family);
//! Display symbol: "-" beyond the last registered unit, "" for an empty entry;
//! with `brackets` put between "[" and "]".
std::string ConvTypeUnitStr(TConvType type, bool brackets);

} // namespace glacimo

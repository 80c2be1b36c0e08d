#pragma once
//! One field table per settings class drives its Assign, SaveToIni and
//! LoadFromIni.
//!
//! A settings class lists its stored fields once, in the order its section
//! holds them, as a static template member:
//!
//!     template <typename Walk>
//!     static void SettingsFields(Walk& walk)
//!     {
//!         walk.Bool(&TkemX::FOn, "On", false);
//!         walk.Value(&TkemX::FTSupply, "TSupply");
//!         walk.Section(&TkemX::FProfile, "_Profile");
//!     }
//!
//! and its three methods hand that table a walker: `TSaveWalk` writes every
//! field, `TLoadWalk` reads every field (a missing key gives the default
//! named in the table), `TAssignWalk` copies every field from another
//! object:
//!
//!     void TkemX::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section) const
//!     {
//!         settings_fields::TSaveWalk walk(*this, AIni, Section);
//!         SettingsFields(walk);
//!     }
//!
//! The walkers take the object as it is given (const or not), so the fields'
//! own methods are called with the constness the class has.

#include "base/BinaryIniFile.h"
#include "base/SettingsEnum.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>

namespace glacimo {

namespace settings_fields {

//! The settings object a member holds, directly or through a pointer it owns.
template <typename Member>
Member& Held(Member& member)
{
    return member;
}
template <typename Member>
Member& Held(std::unique_ptr<Member>& member)
{
    return *member;
}
template <typename Member>
Member& Held(const std::unique_ptr<Member>& member)
{
    return *member;
}

//! Key of element `Index` (from 0) of a stored array: `Prefix` and the
//! element's number counted from 1.
inline std::string ElementKey(const std::string& Prefix, std::size_t Index)
{
    return Prefix + std::to_string(Index + 1);
}

//! Writes (`Saving`) or reads every field of `Object` in `Section`. A read
//! of a missing key gives the default the table names.
template <typename Object, bool Saving>
class TIniWalk {
public:
    TIniWalk(Object& AObject, TkemBinaryIniFile& AIni, const std::string& ASection)
        : FObject(AObject),
          FIni(AIni),
          FSection(ASection)
    {}

    //! A value with a unit, stored as a float under `Key`.
    template <typename Class, typename Member>
    void Value(Member Class::*Field, const std::string& Key)
    {
        if constexpr (Saving)
            Held(FObject.*Field).SaveToIni(FIni, FSection, Key);
        else
            Held(FObject.*Field).LoadFromIni(FIni, FSection, Key);
    }
    template <typename Class>
    void Bool(bool Class::*Field, const std::string& Key, bool Default)
    {
        if constexpr (Saving)
            FIni.WriteBool(FSection, Key, FObject.*Field);
        else
            FObject.*Field = FIni.ReadBool(FSection, Key, Default);
    }
    template <typename Class>
    void Float(double Class::*Field, const std::string& Key, double Default)
    {
        if constexpr (Saving)
            FIni.WriteFloat(FSection, Key, FObject.*Field);
        else
            FObject.*Field = FIni.ReadFloat(FSection, Key, Default);
    }
    //! An enumeration, stored as its integer; a stored number outside
    //! 0 .. `Count` - 1 reads as `Default`.
    template <typename Class, typename E>
    void Enum(E Class::*Field, const std::string& Key, E Default, int Count)
    {
        if constexpr (Saving)
            FIni.WriteInteger(FSection, Key, FObject.*Field);
        else
            FObject.*Field = ReadEnumSetting(FIni, FSection, Key, Default, Count);
    }
    //! Flags stored one key each: `Prefix` and the flag's number from 1.
    template <typename Class, std::size_t N>
    void Bools(std::array<bool, N> Class::*Field, const std::string& Prefix, bool Default)
    {
        for (std::size_t i = 0; i < N; ++i) {
            if constexpr (Saving)
                FIni.WriteBool(FSection, ElementKey(Prefix, i), (FObject.*Field)[i]);
            else
                (FObject.*Field)[i] = FIni.ReadBool(FSection, ElementKey(Prefix, i), Default);
        }
    }
    //! A settings object of its own, stored in the section named by
    //! `Suffix` appended to this one's.
    template <typename Class, typename Member>
    void Section(Member Class::*Field, const std::string& Suffix)
    {
        if constexpr (Saving)
            Held(FObject.*Field).SaveToIni(FIni, FSection + Suffix);
        else
            Held(FObject.*Field).LoadFromIni(FIni, FSection + Suffix);
    }
    //! As Section, but only while `Stored` holds for the object; Assign
    //! copies it always.
    template <typename Class, typename Member, typename Condition>
    void SectionIf(Member Class::*Field, const std::string& Suffix, Condition Stored)
    {
        if (Stored(FObject))
            Section(Field, Suffix);
    }

private:
    Object& FObject;
    TkemBinaryIniFile& FIni;
    const std::string& FSection;
};

//! Writes every field of `Object` into `Section`.
template <typename Object>
class TSaveWalk : public TIniWalk<Object, true> {
public:
    TSaveWalk(Object& AObject, TkemBinaryIniFile& AIni, const std::string& ASection)
        : TIniWalk<Object, true>(AObject, AIni, ASection)
    {}
};

//! Reads every field of `Object` from `Section`.
template <typename Object>
class TLoadWalk : public TIniWalk<Object, false> {
public:
    TLoadWalk(Object& AObject, TkemBinaryIniFile& AIni, const std::string& ASection)
        : TIniWalk<Object, false>(AObject, AIni, ASection)
    {}
};

//! Copies every field of `Source` into `Target`.
template <typename Target, typename Source>
class TAssignWalk {
public:
    TAssignWalk(Target& ATarget, Source& ASource) : FTarget(ATarget), FSource(ASource) {}

    template <typename Class, typename Member>
    void Value(Member Class::*Field, const std::string&)
    {
        Held(FTarget.*Field).Assign(Held(FSource.*Field));
    }
    template <typename Class>
    void Bool(bool Class::*Field, const std::string&, bool)
    {
        FTarget.*Field = FSource.*Field;
    }
    template <typename Class>
    void Float(double Class::*Field, const std::string&, double)
    {
        FTarget.*Field = FSource.*Field;
    }
    template <typename Class, typename E>
    void Enum(E Class::*Field, const std::string&, E, int)
    {
        FTarget.*Field = FSource.*Field;
    }
    template <typename Class, std::size_t N>
    void Bools(std::array<bool, N> Class::*Field, const std::string&, bool)
    {
        FTarget.*Field = FSource.*Field;
    }
    template <typename Class, typename Member>
    void Section(Member Class::*Field, const std::string&)
    {
        Held(FTarget.*Field).Assign(Held(FSource.*Field));
    }
    template <typename Class, typename Member, typename Condition>
    void SectionIf(Member Class::*Field, const std::string& Suffix, Condition)
    {
        Section(Field, Suffix);
    }

private:
    Target& FTarget;
    Source& FSource;
};

} // namespace settings_fields

} // namespace glacimo

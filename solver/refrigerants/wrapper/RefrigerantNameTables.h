#pragma once
//! The name tables of the refrigerant wrapper: refrigerant number, aliases,
//! formula, chemical name and category of every entry it offers, in one table
//! per numbering mode.
//!
//! Each table is built once per process on first use and never changes after
//! that, so every wrapper of every thread shares it without locking.

#include "refrigerants/model/RefrigCommonTypes.h"

#include <array>
#include <string>

namespace glacimo {

//! Widths of the table texts (single-byte characters): longer texts are cut.
inline constexpr std::size_t RNumberTableWidth = 15;
inline constexpr std::size_t NameTableWidth = 40;

//! Entries of the larger (external-library) table; the built-in table uses
//! the first 63.
inline constexpr int MaxNameTableEntries = 65;
//! Entries of the built-in table.
inline constexpr int BuiltInRefrigerantCount = 63;

struct TRefrigerantNameTables {
    //! Number of entries: 63 (built-in) or 65 (external library).
    int NumRefrig = 0;
    //! Entry i (1-based) at element i - 1.
    std::array<std::string, MaxNameTableEntries> RNumbers;
    std::array<TRefrigNameAliases, BuiltInRefrigerantCount> RNumberAliases;
    std::array<std::string, MaxNameTableEntries> Formulas;
    std::array<std::string, MaxNameTableEntries> ChemicalNames;
    std::array<TCategorySet, MaxNameTableEntries> Categories;
    //! An order of the entries (built-in: entry i holds i). Read by no
    //! operation of the wrapper; kept for the external-library binding.
    std::array<int, MaxNameTableEntries> RNumbersSorted{};

    //! Refrigerant number, formula and chemical name of entry `index` joined
    //! by ", ".
    std::string FullName(int index) const;
};

//! The built-in table: the 63 refrigerants of the class table.
const TRefrigerantNameTables& BuiltInNameTables();

//! The external-library table: the 65 named fluids of its fluid list. It has
//! no aliases: the built-in aliases belong to other entries of the same index.
const TRefrigerantNameTables& RefPropNameTables();

//! `text` cut to at most `width` bytes without splitting a UTF-8 sequence.
std::string CutText(const std::string& text, std::size_t width);

} // namespace glacimo

/*
 * Builds the two name tables that the wrapper searches and lists, one from the class table and one
 * from the fluid list of the external library. Each builder fills a local table entry by entry,
 * cutting the texts to the table widths, and its accessor keeps the result in a function-local
 * static. Both tables use the same 1-based numbering, which Slot maps to array elements.
 */
#include "refrigerants/wrapper/RefrigerantNameTables.h"

#include "refrigerants/refprop/RefPropFluidList.h"
#include "refrigerants/wrapper/RefrigerantClassTable.h"

#include <cstddef>

namespace glacimo {

namespace {

// Expects an index of at least 1; 0 would wrap round to a huge unsigned value, as nothing is
// checked here.
std::size_t Slot(int index)
{
    return static_cast<std::size_t>(index - 1);
}

TRefrigerantNameTables BuildBuiltIn()
{
    TRefrigerantNameTables tables;
    tables.NumRefrig = BuiltInRefrigerantCount;
    // A class whose identity raises ends the filling; the entries not reached
    // stay empty and are never found.
    try {
        for (int i = 1; i <= BuiltInRefrigerantCount; ++i) {
            const TRefrigerantClass* refrigerantClass = RefrigerantClassOf(i);
            // NumRefrig is already set, so stopping here leaves the count at 63 with empty texts
            // in the remaining entries.
            if (refrigerantClass == nullptr) {
                break;
            }
            tables.RNumbers[Slot(i)] = CutText(refrigerantClass->RNumber(), RNumberTableWidth);
            tables.Formulas[Slot(i)] = CutText(refrigerantClass->Formula(), NameTableWidth);
            tables.ChemicalNames[Slot(i)] = CutText(refrigerantClass->ChemicalName(), NameTableWidth);
            tables.Categories[Slot(i)] = refrigerantClass->Category();
            tables.RNumberAliases[Slot(i)] = refrigerantClass->RNumberAliases();
            tables.RNumbersSorted[Slot(i)] = i;
        }
    } catch (...) {
    }
    return tables;
}

TRefrigerantNameTables BuildRefProp()
{
    TRefrigerantNameTables tables;
    tables.NumRefrig = RefPropFluidCount;
    const auto& order = RefPropFluidOrder();
    for (int i = 1; i <= RefPropFluidCount; ++i) {
        const TRefPropFluid& fluid = RefPropFluid(i);
        tables.RNumbers[Slot(i)] = CutText(fluid.RNumber, RNumberTableWidth);
        tables.Formulas[Slot(i)] = CutText(fluid.Formula, NameTableWidth);
        tables.ChemicalNames[Slot(i)] = CutText(fluid.ChemicalName, NameTableWidth);
        tables.Categories[Slot(i)] = fluid.Category;
        // Unlike the built-in table, where entry i holds i, this takes the position from the order
        // supplied with the fluid list.
        tables.RNumbersSorted[Slot(i)] = order[Slot(i)];
    }
    return tables;
}

} // namespace

std::string TRefrigerantNameTables::FullName(int index) const
{
    // Joins the texts as already cut, so the result has at most 15 + 40 + 40 bytes plus two
    // separators of 2, which is 99.
    return RNumbers[Slot(index)] + ", " + Formulas[Slot(index)] + ", " + ChemicalNames[Slot(index)];
}

const TRefrigerantNameTables& BuiltInNameTables()
{
    // Initialisation of a local static is thread-safe in C++, so concurrent first calls still
    // build the table once.
    static const TRefrigerantNameTables tables = BuildBuiltIn();
    return tables;
}

const TRefrigerantNameTables& RefPropNameTables()
{
    static const TRefrigerantNameTables tables = BuildRefProp();
    return tables;
}

std::string CutText(const std::string& text, std::size_t width)
{
    if (text.size() <= width) {
        return text;
    }
    // text[end] is the first byte dropped. With width 40 and a two-byte character at bytes 39 and
    // 40, text[40] is a continuation byte, so end moves to 39 and the whole character goes.
    std::size_t end = width;
    // Step back over continuation bytes so that no character is split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) {
        --end;
    }
    return text.substr(0, end);
}

} // namespace glacimo

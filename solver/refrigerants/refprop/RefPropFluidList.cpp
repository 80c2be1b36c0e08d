/*
 * Holds a fixed table of 65 fluids and an order in which to list them. A lookup turns an index
 * into a row with the labels, the component fluid files and their mass shares, and refuses an
 * index outside the range. The order is worked out once, by sorting the indexes on the refrigerant
 * number and then placing one blend by hand, and it hands out indexes rather than rows. Table and
 * order are built on first use and stay unchanged after that, so callers can hold the returned
 * references. A row's place in the table is its index, which ties the literal indexes in the
 * ordering code to the table.
 */
#include "refrigerants/refprop/RefPropFluidList.h"

#include <algorithm>
#include <stdexcept>

namespace glacimo {

namespace {

// Index i of the list is element i - 1. Shares are mass fractions.
const std::vector<TRefPropFluid>& Fluids() {
    // Each row keeps FluidFiles and Shares parallel: equal in length, share k belonging to file k,
    // and the shares adding up to 1. R405A, for example, has four files and 0.45 + 0.07 + 0.055 +
    // 0.425 = 1. A blend names its parts by fluid file and not by refrigerant number, so R290
    // appears as "propane", R600a as "isobutan" and R1270 as "propylen"; the spelling has to be
    // the same in the single fluid's row and in the blends. New rows go at the end, as R407F does
    // at 65, because inserting one would shift every later index.
    static const std::vector<TRefPropFluid> fluids{
        {"R717", "NH3", "Ammonia", {TCategories::Pure, TCategories::Natural},
         "R717", "NH3", {"ammonia"}, {1.0}},
        {"R600", "CH3CH2CH2CH3", "Butane", {TCategories::Pure, TCategories::Natural},
         "R600", "CH3CH2CH2CH3", {"butane"}, {1.0}},
        {"R744", "CO2", "Carbon dioxide", {TCategories::Pure, TCategories::Natural},
         "R744", "CO2", {"co2"}, {1.0}},
        {"R170", "CH3CH3", "Ethane", {TCategories::Pure, TCategories::Natural},
         "R170", "CH3CH3", {"ethane"}, {1.0}},
        {"R600a", "CH(CH3)3", "2-methyl propane (isobutane)", {TCategories::Pure, TCategories::Natural},
         "R600a", "CH(CH3)3", {"isobutan"}, {1.0}},
        {"R290", "CH3CH2CH3", "Propane", {TCategories::Pure, TCategories::Natural},
         "R290", "CH3CH2CH3", {"propane"}, {1.0}},
        {"R1270", "CH3CH=CH2", "Propene (propylene)", {TCategories::Pure, TCategories::Natural},
         "R1270", "CH3CH=CH2", {"propylen"}, {1.0}},
        {"R11", "CCl3F", "Trichlorofluoromethane", {TCategories::Pure, TCategories::Synthetic},
         "R11", "CCl3F", {"R11"}, {1.0}},
        {"R113", "CCl2FCClF2", "Trichlorotrifluoroethane", {TCategories::Pure, TCategories::Synthetic},
         "R113", "CCl2FCClF2", {"R113"}, {1.0}},
        {"R114", "CClF2CClF2", "Dichlorotetrafluoroethane", {TCategories::Pure, TCategories::Synthetic},
         "R114", "CClF2CClF2", {"R114"}, {1.0}},
        {"R115", "CClF2CF3", "Chloropentafluoroethane", {TCategories::Pure, TCategories::Synthetic},
         "R115", "CClF2CF3", {"R115"}, {1.0}},
        {"R116", "CF3CF3", "Hexafluoroethane", {TCategories::Pure, TCategories::Synthetic},
         "R116", "CF3CF3", {"R116"}, {1.0}},
        {"R12", "CCl2F2", "Dichlorodifluoromethane", {TCategories::Pure, TCategories::Synthetic},
         "R12", "CCl2F2", {"R12"}, {1.0}},
        {"R123", "CHCl2CF3", "Dichlorotrifluoroethane", {TCategories::Pure, TCategories::Synthetic},
         "R123", "CHCl2CF3", {"R123"}, {1.0}},
        {"R124", "CHClFCF3", "1-chloro-1,2,2,2-tetrafluoroethane", {TCategories::Pure, TCategories::Synthetic},
         "R124", "CHClFCF3", {"R124"}, {1.0}},
        {"R125", "CHF2CF3", "Pentafluoroethane", {TCategories::Pure, TCategories::Synthetic},
         "R125", "CHF2CF3", {"R125"}, {1.0}},
        {"R13", "CClF3", "Chlorotrifluoromethane", {TCategories::Pure, TCategories::Synthetic},
         "R13", "CClF3", {"R13"}, {1.0}},
        {"R134a", "CH2FCF3", "1,1,1,2-tetrafluoroethane", {TCategories::Pure, TCategories::Synthetic},
         "R134a", "CH2FCF3", {"R134a"}, {1.0}},
        {"R14", "CF4", "Tetrafluoromethane", {TCategories::Pure, TCategories::Synthetic},
         "R14", "CF4", {"R14"}, {1.0}},
        {"R141b", "CH3CCl2F", "1,1-dichloro-1-fluoroethane", {TCategories::Pure, TCategories::Synthetic},
         "R141b", "CH3CCl2F", {"R141b"}, {1.0}},
        {"R142b", "CH3CClF2", "1-chloro-1,1-difluoroethane", {TCategories::Pure, TCategories::Synthetic},
         "R142b", "CH3CClF2", {"R142b"}, {1.0}},
        {"R143a", "CH3CF3", "1,1,1-trifluoroethane", {TCategories::Pure, TCategories::Synthetic},
         "R143a", "CH3CF3", {"R143a"}, {1.0}},
        {"R152a", "CH3CHF2", "1,1-difluoroethane", {TCategories::Pure, TCategories::Synthetic},
         "R152a", "CH3CHF2", {"R152a"}, {1.0}},
        {"R22", "CHClF2", "Chlorodifluoromethane", {TCategories::Pure, TCategories::Synthetic},
         "R22", "CHClF2", {"R22"}, {1.0}},
        {"R227ea", "CF3-CHF-CF3", "1,1,1,2,3,3,3-heptafluoropropane", {TCategories::Pure, TCategories::Synthetic},
         "R227ea", "CF3-CHF-CF3", {"R227ea"}, {1.0}},
        {"R23", "CHF3", "Trifluoromethane", {TCategories::Pure, TCategories::Synthetic},
         "R23", "CHF3", {"R23"}, {1.0}},
        {"R236ea", "", "1,1,1,2,3,3-hexafluoropropane", {TCategories::Pure, TCategories::Synthetic},
         "R236ea", "N/A", {"R236ea"}, {1.0}},
        {"R236fa", "CF3-CH2-CF3", "1,1,1,3,3,3-hexafluoropropane", {TCategories::Pure, TCategories::Synthetic},
         "R236fa", "CF3-CH2-CF3", {"R236fa"}, {1.0}},
        {"R245ca", "", "1,1,2,2,3-pentafluoropropane", {TCategories::Pure, TCategories::Synthetic},
         "R245ca", "N/A", {"R245ca"}, {1.0}},
        {"R245fa", "", "1,1,1,3,3-pentafluoropropane", {TCategories::Pure, TCategories::Synthetic},
         "R245fa", "N/A", {"R245fa"}, {1.0}},
        {"R32", "CH2F2", "Difluoromethane", {TCategories::Pure, TCategories::Synthetic},
         "R32", "CH2F2", {"R32"}, {1.0}},
        {"R41", "CH3F", "Fluoromethane", {TCategories::Pure, TCategories::Synthetic},
         "R41", "CH3F", {"R41"}, {1.0}},
        {"Rc318", "C4F8", "Octafluorocyclobutane", {TCategories::Pure, TCategories::Synthetic},
         "RC318", "C4F8", {"Rc318"}, {1.0}},
        {"R134apro", "R134apro", "R134a/290/115 (1/3,1/3,1/3)", {TCategories::Synthetic, TCategories::Mixture, TCategories::Zeotropic},
         "R134apro", "R134apro", {"R134a", "propane", "R115"}, {1.0 / 3.0, 1.0 / 3.0, 1.0 / 3.0}},
        {"R401A", "R22/152a/124 (53/13/34)", "R401A", {TCategories::Synthetic, TCategories::Mixture, TCategories::Zeotropic},
         "R401A", "R22/152a/124 (53/13/34)", {"R22", "R152a", "R124"}, {0.53, 0.13, 0.34}},
        {"R401B", "R22/152a/124 (61/11/28)", "R401B", {TCategories::Synthetic, TCategories::Mixture, TCategories::Zeotropic},
         "R401B", "R22/152a/124 (61/11/28)", {"R22", "R152a", "R124"}, {0.61, 0.11, 0.28}},
        {"R401C", "R22/152a/124 (33/15/52)", "R401C", {TCategories::Synthetic, TCategories::Mixture, TCategories::Zeotropic},
         "R401C", "R22/152a/124 (33/15/52)", {"R22", "R152a", "R124"}, {0.33, 0.15, 0.52}},
        {"R402A", "R125/290/22 (60/2/38)", "R402A", {TCategories::Synthetic, TCategories::Mixture, TCategories::Zeotropic},
         "R402A", "R125/290/22 (60/2/38)", {"R125", "propane", "R22"}, {0.6, 0.02, 0.38}},
        {"R402B", "R125/290/22 (38/2/60)", "R402B", {TCategories::Synthetic, TCategories::Mixture, TCategories::Zeotropic},
         "R402B", "R125/290/22 (38/2/60)", {"R125", "propane", "R22"}, {0.38, 0.02, 0.6}},
        {"R404A", "R125/143a/134a (44/52/4)", "R404A", {TCategories::Synthetic, TCategories::Mixture, TCategories::Zeotropic},
         "R404A", "R125/143a/134a (44/52/4)", {"R125", "R143a", "R134a"}, {0.44, 0.52, 0.04}},
        {"R405A", "R22/152a/142b/c318 (45/7/5.5/42.5)", "R405A", {TCategories::Synthetic, TCategories::Mixture, TCategories::Zeotropic},
         "R405A", "R22/152a/142b/c318 (45/7/5.5/42.5)", {"R22", "R152a", "R142b", "Rc318"}, {0.45, 0.07, 0.055, 0.425}},
        {"R406A", "R22/600a/142b (55/4/41)", "R406A", {TCategories::Synthetic, TCategories::Mixture, TCategories::Zeotropic},
         "R406A", "R22/600a/142b (55/4/41)", {"R22", "isobutan", "R142b"}, {0.55, 0.04, 0.41}},
        {"R407A", "R32/125/134a (20/40/40)", "R407A", {TCategories::Synthetic, TCategories::Mixture, TCategories::Zeotropic},
         "R407A", "R32/125/134a (20/40/40)", {"R32", "R125", "R134a"}, {0.2, 0.4, 0.4}},
        {"R407B", "R32/125/134a (10/70/20)", "R407B", {TCategories::Synthetic, TCategories::Mixture, TCategories::Zeotropic},
         "R407B", "R32/125/134a (10/70/20)", {"R32", "R125", "R134a"}, {0.1, 0.7, 0.2}},
        {"R407C", "R32/125/134a (23/25/52)", "R407C", {TCategories::Synthetic, TCategories::Mixture, TCategories::Zeotropic},
         "R407C", "R32/125/134a (23/25/52)", {"R32", "R125", "R134a"}, {0.23, 0.25, 0.52}},
        {"R407D", "R32/125/134a (15/15/70)", "R407D", {TCategories::Synthetic, TCategories::Mixture, TCategories::Zeotropic},
         "R407D", "R32/125/134a (15/15/70)", {"R32", "R125", "R134a"}, {0.15, 0.15, 0.7}},
        {"R407E", "R32/125/134a (25/15/60)", "R407E", {TCategories::Synthetic, TCategories::Mixture, TCategories::Zeotropic},
         "R407E", "R32/125/134a (25/15/60)", {"R32", "R125", "R134a"}, {0.25, 0.15, 0.6}},
        {"R408A", "R125/143a/22 (7/46/47)", "R408A", {TCategories::Synthetic, TCategories::Mixture, TCategories::Zeotropic},
         "R408A", "R125/143a/22 (7/46/47)", {"R125", "R143a", "R22"}, {0.07, 0.46, 0.47}},
        {"R409A", "R22/124/142b (60/25/15)", "R409A", {TCategories::Synthetic, TCategories::Mixture, TCategories::Zeotropic},
         "R409A", "R22/124/142b (60/25/15)", {"R22", "R124", "R142b"}, {0.6, 0.25, 0.15}},
        {"R409B", "R22/124/142b (65/25/10)", "R409B", {TCategories::Synthetic, TCategories::Mixture, TCategories::Zeotropic},
         "R409B", "R22/124/142b (65/25/10)", {"R22", "R124", "R142b"}, {0.65, 0.25, 0.1}},
        {"R410A", "R32/125 (50/50)", "R410A", {TCategories::Synthetic, TCategories::Mixture, TCategories::Zeotropic},
         "R410A", "R32/125 (50/50)", {"R32", "R125"}, {0.5, 0.5}},
        {"R410B", "R32/125 (45/55)", "R410B", {TCategories::Synthetic, TCategories::Mixture, TCategories::Zeotropic},
         "R410B", "R32/125 (45/55)", {"R32", "R125"}, {0.45, 0.55}},
        {"R411A", "R1270/22/152a (1.5/87.5/11)", "R411A", {TCategories::Synthetic, TCategories::Mixture, TCategories::Zeotropic},
         "R411A", "R1270/22/152a (1.5/87.5/11)", {"propylen", "R22", "R152a"}, {0.015, 0.875, 0.11}},
        {"R411B", "R1270/22/152a (3/94/3)", "R411B", {TCategories::Synthetic, TCategories::Mixture, TCategories::Zeotropic},
         "R411B", "R1270/22/152a (3/94/3)", {"propylen", "R22", "R152a"}, {0.03, 0.94, 0.03}},
        {"R414B", "R22/124/600a/142b (50/39/1.5/9.5)", "R414B", {TCategories::Synthetic, TCategories::Mixture, TCategories::Zeotropic},
         "R414B", "R22/124/600a/142b (50/39/1.5/9.5)", {"R22", "R124", "isobutan", "R142b"}, {0.5, 0.39, 0.015, 0.095}},
        {"R500", "R12/152a (73.8/26.2)", "R500", {TCategories::Synthetic, TCategories::Mixture, TCategories::Azeotropic},
         "R500", "R12/152a (73.8/26.2)", {"R12", "R152a"}, {0.738, 0.262}},
        {"R501", "R22/12 (75/25)", "R501", {TCategories::Synthetic, TCategories::Mixture, TCategories::Azeotropic},
         "R501", "R22/12 (75/25)", {"R22", "R12"}, {0.75, 0.25}},
        {"R502", "R22/115 (48.8/51.2)", "R502", {TCategories::Synthetic, TCategories::Mixture, TCategories::Azeotropic},
         "R502", "R22/115 (48.8/51.2)", {"R22", "R115"}, {0.488, 0.512}},
        {"R503", "R23/13 (40.1/59.9)", "R503", {TCategories::Synthetic, TCategories::Mixture, TCategories::Azeotropic},
         "R503", "R23/13 (40.1/59.9)", {"R23", "R13"}, {0.401, 0.599}},
        {"R504", "R32/115 (48.2/51.8)", "R504", {TCategories::Synthetic, TCategories::Mixture, TCategories::Azeotropic},
         "R504", "R32/115 (48.2/51.8)", {"R32", "R115"}, {0.482, 0.518}},
        {"R507A", "R125/143a (50/50)", "R507A", {TCategories::Synthetic, TCategories::Mixture, TCategories::Azeotropic},
         "R507A", "R125/143a (50/50)", {"R125", "R143a"}, {0.5, 0.5}},
        {"R508A", "R23/116 (39/61)", "R508A", {TCategories::Synthetic, TCategories::Mixture, TCategories::Azeotropic},
         "R508A", "R23/116 (39/61)", {"R23", "R116"}, {0.39, 0.61}},
        {"R508B", "R23/116 (46/54)", "R508B", {TCategories::Synthetic, TCategories::Mixture, TCategories::Azeotropic},
         "R508B", "R23/116 (46/54)", {"R23", "R116"}, {0.46, 0.54}},
        {"R601", "(CH3)2CHCH2CH3", "Pentane", {TCategories::Pure, TCategories::Natural},
         "R601", "(CH3)2CHCH2CH3", {"pentane"}, {1.0}},
        {"R407F", "R32/125/134a (30/30/40)", "R407F", {TCategories::Synthetic, TCategories::Mixture, TCategories::Zeotropic, TCategories::CalcAsAzeotropic},
         "R407F", "R32/125/134a (30/30/40)", {"R32", "R125", "R134a"}, {0.3, 0.3, 0.4}},
    };
    // The vector is a function-local static that no code here changes, so the reference stays
    // valid after the call. Building it on the first call also lets static objects elsewhere use
    // the list during their own initialisation, whatever the order of the source files.
    return fluids;
}

// Sorts indexes instead of rows, so the table keeps the numbering that RefPropFluid depends on.
// The sort compares text and not numbers: R11 comes first, R113 to R116 come before R12, R1270
// falls between R125 and R13, and Rc318 comes last because a lower-case letter ranks after the
// digits. The result therefore starts with index 8 (R11) and ends with index 33 (Rc318).
std::array<int, RefPropFluidCount> BuildOrder() {
    std::array<int, RefPropFluidCount> order{};
    for (int i = 0; i < RefPropFluidCount; ++i) {
        // The values start at 1 while the slots start at 0, since the comparison below passes them
        // straight to RefPropFluid, which rejects 0. Sorting and rotating only move elements, so
        // each fluid stays in the order exactly once.
        order[static_cast<std::size_t>(i)] = i + 1;
    }
    // std::sort does not keep equal elements in sequence, but the refrigerant numbers in the table
    // are all different, so the outcome is fully determined. A duplicate number would leave the
    // order of its two rows open.
    std::sort(order.begin(), order.end(), [](int a, int b) {
        // Both lookups return references into the static table, so no strings are copied while
        // comparing. A prefix ranks before the longer text, which puts R41 ahead of R410A and R600
        // ahead of R600a.
        return RefPropFluid(a).RNumber < RefPropFluid(b).RNumber;
    });
    // The list has always offered R407F ahead of R407E.
    const auto e = std::find(order.begin(), order.end(), 47);
    // 47 and 65 are list indexes, the table positions of R407E and R407F, and not places in the
    // sorted array. They have to follow if rows are ever renumbered. Both searches succeed because
    // the array holds each index from 1 to 65.
    const auto f = std::find(order.begin(), order.end(), 65);
    // Plain text order puts E before F, so this holds after the sort. The test protects the
    // rotation, which needs e to come first, and leaves the array alone if F already leads.
    if (e < f) {
        // Moves the element at f to the place of e and shifts those from e up to f one place
        // later. After the sort R407E is at position 40 and R407F at 41 (0-based), so the two
        // trade places: 40 then holds 65 and 41 holds 47.
        std::rotate(e, f, f + 1);
    }
    return order;
}

} // namespace

// Checks the index first and only then reads the table, so a bad index ends in an exception and
// not in a read outside the vector. Index 1 gives R717 and index 65 gives R407F.
const TRefPropFluid& RefPropFluid(int index) {
    // The limit is the constant from the header and not the size of the vector, so the number of
    // rows and RefPropFluidCount have to be changed together.
    if (index < 1 || index > RefPropFluidCount) {
        // The upper bound is written out in this text and does not follow the constant.
        throw std::out_of_range("RefPropFluid: index " + std::to_string(index) + " outside 1..65");
    }
    return Fluids()[static_cast<std::size_t>(index - 1)];
}

const std::array<int, RefPropFluidCount>& RefPropFluidOrder() {
    // Runs BuildOrder once, on the first call, and C++ makes the initialisation of such a static
    // thread-safe. BuildOrder reaches the table through RefPropFluid and must not call this
    // function, because re-entering the initialisation of a static is undefined behaviour.
    static const std::array<int, RefPropFluidCount> order = BuildOrder();
    return order;
}

} // namespace glacimo

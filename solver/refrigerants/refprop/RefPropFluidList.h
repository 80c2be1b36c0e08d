#pragma once
//! The named fluids of the optional external property library binding: what
//! the refrigerant wrapper offers in its external-library mode, and what the
//! binding sets the library up with for each of them.

#include "refrigerants/model/RefrigCommonTypes.h"

#include <array>
#include <string>
#include <vector>

namespace glacimo {

//! One named fluid of the list.
struct TRefPropFluid {
    //! Refrigerant number as the wrapper lists it.
    std::string RNumber;
    //! Formula as the wrapper lists it (empty for three single fluids).
    std::string Formula;
    //! Chemical name (for a blend its refrigerant number).
    std::string ChemicalName;
    TCategorySet Category;
    //! Refrigerant number and formula the fluid reports itself once set up.
    std::string OwnRNumber;
    std::string OwnFormula;
    //! Component fluid files, without folder and extension.
    std::vector<std::string> FluidFiles;
    //! Mass fraction of each component, in the order of FluidFiles.
    std::vector<double> Shares;
};

//! Number of named fluids.
inline constexpr int RefPropFluidCount = 65;

//! The fluid with list index `index` (1 to 65). Throws std::out_of_range
//! outside that range.
const TRefPropFluid& RefPropFluid(int index);

//! The list's order: element k (0-based) is the list index (1-based) of the
//! k-th fluid in the character order of the refrigerant numbers, R407F placed
//! before R407E.
const std::array<int, RefPropFluidCount>& RefPropFluidOrder();

} // namespace glacimo

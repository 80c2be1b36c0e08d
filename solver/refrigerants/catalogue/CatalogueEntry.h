#pragma once
//! Identity and constants of the built-in refrigerants other than R744, one
//! entry per wrapper index: what each catalogue class answers about itself and
//! stores when it is created.

#include "refrigerants/model/RefrigCommonTypes.h"

#include <optional>
#include <string>

namespace glacimo {

struct TCatalogueEntry {
    //! Wrapper index (1 to 63, never 11).
    int Index = 0;
    std::string RNumber;
    TRefrigNameAliases RNumberAliases;
    std::string Formula;
    std::string ChemicalName;
    TCategorySet Category;
    //! Critical constants. Empty where a blend computes them from its
    //! components. Units: K, Pa, m3/kg, kg/kmol.
    std::optional<double> TCK;
    std::optional<double> PCK;
    std::optional<double> VCK;
    std::optional<double> RMOL;
    //! Validity limits. Units: K, K, Pa.
    double TMIN = 0.0;
    double TMax = 0.0;
    double PMax = 0.0;
    double GWP = 0.0;
    double GWP_20 = 0.0;
    //! Atmospheric lifetime (-1 for blends, 0 where unknown). Units: years.
    double AtmLifetimeYr = 0.0;
    TRefCompositionSet ChemicalType;
    TRefSafety SafetyLevel = TRefSafety::A1;
    //! Set where the member overrides its base's choice.
    std::optional<bool> SupportLiq;
    std::string RefTer;
    std::string RefFys;
    std::string RefGwp;
    //! Diagram start values, where the member sets them.
    std::optional<TInitDiagramVals> InitDiagramVals;
    std::optional<TInitDiagramValsTs> InitDiagramValsTs;
    std::optional<TInitDiagramValsHs> InitDiagramValsHs;
    //! Enthalpy and entropy constants of the member's caloric equations, in
    //! the units of its family's equations (J/kg, kJ/kg, Btu/lb and the
    //! matching entropy units). The cubic blends set their own after their
    //! molar mass is known.
    double HRef = 0.0;
    double SRef = 0.0;
    //! Lower limit of the family's ideal-gas integrals where the member sets
    //! it. Units: K.
    std::optional<double> TRef;
};

//! The entry of wrapper index `index`. Throws std::out_of_range for an index
//! outside 1..63 and for 11 (R744 is not a catalogue member).
const TCatalogueEntry& CatalogueEntry(int index);

} // namespace glacimo

#pragma once
//! Common frame of the catalogue classes: the class-level identity read from
//! the member's catalogue entry, and the constructor part that stores the
//! member's constants, limits, texts and diagram start values.

#include "refrigerants/catalogue/CatalogueEntry.h"
#include "refrigerants/model/RefrigerantClass.h"

#include <string>

namespace glacimo {

//! Catalogue class `TDerived` with wrapper index `Index`, built on the
//! equation-of-state base (or TRefrigerant) `TBase`.
template <class TDerived, int Index, class TBase>
class TCatalogueMember : public TRefrigerantIdentity<TDerived, TBase> {
public:
    static std::string ClassRNumber() { return CatalogueEntry(Index).RNumber; }
    static TRefrigNameAliases ClassRNumberAliases() { return CatalogueEntry(Index).RNumberAliases; }
    static std::string ClassFormula() { return CatalogueEntry(Index).Formula; }
    static std::string ClassChemicalName() { return CatalogueEntry(Index).ChemicalName; }
    static TCategorySet ClassCategory() { return CatalogueEntry(Index).Category; }

protected:
    //! Runs after the base's constructor (which set the model defaults).
    TCatalogueMember()
    {
        const TCatalogueEntry& entry = CatalogueEntry(Index);
        this->FInternalNumber = Index;
        StoreCriticalConstants(entry);
        this->FTMIN = entry.TMIN;
        this->FTMax = entry.TMax;
        this->FPMax = entry.PMax;
        this->FGWP = entry.GWP;
        this->FGWP_20 = entry.GWP_20;
        this->FAtmLifetimeYr = entry.AtmLifetimeYr;
        this->FChemicalType = entry.ChemicalType;
        this->FSafetyLevel = entry.SafetyLevel;
        if (entry.SupportLiq) {
            this->FSupportLiq = *entry.SupportLiq;
        }
        this->FHRef = entry.HRef;
        this->FSRef = entry.SRef;
        if (entry.TRef) {
            this->FTRef = *entry.TRef;
        }
        this->FRefTer = entry.RefTer;
        this->FRefFys = entry.RefFys;
        this->FRefGwp = entry.RefGwp;
        if (entry.InitDiagramVals) {
            this->FInitDiagramVals = *entry.InitDiagramVals;
        }
        if (entry.InitDiagramValsTs) {
            this->FInitDiagramValsTs = *entry.InitDiagramValsTs;
        }
        if (entry.InitDiagramValsHs) {
            this->FInitDiagramValsHs = *entry.InitDiagramValsHs;
        }
    }

    //! Stores the critical constants the entry fixes; a blend whose constants
    //! come from its components calls this again after computing them, so
    //! that its fixed values are final.
    void StoreCriticalConstants(const TCatalogueEntry& entry)
    {
        if (entry.TCK) {
            this->FTCK = *entry.TCK;
        }
        if (entry.PCK) {
            this->FPCK = *entry.PCK;
        }
        if (entry.VCK) {
            this->FVCK = *entry.VCK;
        }
        if (entry.RMOL) {
            this->FRMOL = *entry.RMOL;
        }
    }
};

} // namespace glacimo

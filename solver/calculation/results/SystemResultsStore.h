#pragma once
//! The results of one calculated operating point of a refrigeration system:
//! copies of the result levels of its medium-temperature (or single) pack and,
//! for two-stage systems, of its low-temperature pack, with their weights and
//! the system-level loads, powers and states passed along by the calculator.

#include "base/DateTimeText.h"
#include "base/PackResults.h"
#include "base/PackTypes.h"

#include <memory>

namespace glacimo {

class TkemPackResultLevels;
class TkemPumpPower;

//! Rewrites the COPs of a pack result in place, counting the low-temperature
//! condenser heat QeCondLT (W) taken up by the pack as no useful cooling and
//! the free-cooling, ground-water and evaporator powers (W) as system power.
void CalcStoreCops(TkemPackResults& Results, double QeCondLT, double WFreeCool, double WGroundWater, double WEvap);

class TkemSystemResultsStore {
public:
    //! An empty store with the four main levels and no low-temperature ones.
    explicit TkemSystemResultsStore(TDateTime ADateTime);
    //! The same, then AddResults with the arguments.
    TkemSystemResultsStore(TDateTime ADateTime, TkemPackResultLevels& PackCalc, const TkemPumpPower* AWRefPump,
                           const TkemPumpPower* AWSecPump, double AQeReqTot, double AQeReqMech, double AQeFree,
                           double AQeGround, double AQeCondLT, double AWFreeCool, double AWGroundWater, double AWEvap,
                           double AEvapCap, double ATSupply, TkemSystemState ASystemState, TkemPackState APackState);
    //! A heat-pump store: required heating AQcReqTot (W), evaporator power
    //! AWEvap (W) and load AEvapCap.
    static std::unique_ptr<TkemSystemResultsStore> CreateHP(TDateTime ADateTime, TkemPackResultLevels& PackCalc,
                                                            double AQcReqTot, double AWEvap, double AEvapCap,
                                                            double ATSupply, TkemSystemState ASystemState,
                                                            TkemPackState APackState);

    //! Takes the medium-temperature (or single) pack's levels. The COPs of
    //! the pack calculation's MinCalc, MaxCalc and WeightCalc are rewritten
    //! first (so they change in the pack calculation too). Pumps may be null.
    void AddResults(TkemPackResultLevels& PackCalc, const TkemPumpPower* AWRefPump, const TkemPumpPower* AWSecPump,
                    double AQeReqTot, double AQeReqMech, double AQeFree, double AQeGround, double AQeCondLT,
                    double AWFreeCool, double AWGroundWater, double AWEvap, double AEvapCap, double ATSupply,
                    TkemSystemState ASystemState, TkemPackState APackState);
    //! Takes the low-temperature pack's levels (creating them).
    void AddResultsLT(TkemPackResultLevels& PackCalc, const TkemPumpPower* AWRefPump, const TkemPumpPower* AWSecPump,
                      double AQeReqTotLT, double AQeReqMechLT, double AQeFreeLT, double AQeGroundLT,
                      double AWFreeCoolLT, double AWGroundwaterLT, double AWEvapLT, double AEvapCapLT,
                      TkemPackState APackStateLT);

    TDateTime DateTime() const { return FDateTime; }
    const TkemPackResults& LowestCalc() const { return *FLowestCalc; }
    const TkemPackResults& MinCalc() const { return *FMinCalc; }
    const TkemPackResults& MaxCalc() const { return *FMaxCalc; }
    const TkemPackResults& WeightCalc() const { return *FWeightCalc; }
    //! Low-temperature levels; null unless HasLT().
    const TkemPackResults* LowestCalcLT() const { return FLowestCalcLT.get(); }
    const TkemPackResults* MinCalcLT() const { return FMinCalcLT.get(); }
    const TkemPackResults* MaxCalcLT() const { return FMaxCalcLT.get(); }
    const TkemPackResults* WeightCalcLT() const { return FWeightCalcLT.get(); }
    bool HasLT() const { return FHasLT; }

    //! Powers of the refrigerant and secondary pumps. Units: W.
    double WRefPump() const { return FWRefPump; }
    double WSecPump() const { return FWSecPump; }
    double WRefPumpLT() const { return FWRefPumpLT; }
    double WSecPumpLT() const { return FWSecPumpLT; }
    //! Loads. Units: W.
    double QeReqTot() const { return FQeReqTot; }
    double QeReqTotLT() const { return FQeReqTotLT; }
    double QeReqMech() const { return FQeReqMech; }
    double QeReqMechLT() const { return FQeReqMechLT; }
    double QeFree() const { return FQeFree; }
    double QeFreeLT() const { return FQeFreeLT; }
    double QeGround() const { return FQeGround; }
    double QeGroundLT() const { return FQeGroundLT; }
    double QeCondLT() const { return FQeCondLT; }
    //! Cooling delivered by the medium-temperature pack for its own loads. Units: W.
    double QeDelMTOnly() const { return FQeDelMTOnly; }
    double QcReqTotHP() const { return FQcReqTotHP; }
    //! Powers. Units: W.
    double WFreeCool() const { return FWFreeCool; }
    double WFreeCoolLT() const { return FWFreeCoolLT; }
    double WGroundwater() const { return FWGroundwater; }
    double WGroundwaterLT() const { return FWGroundwaterLT; }
    double WEvap() const { return FWEvap; }
    double WEvapLT() const { return FWEvapLT; }
    double EvapCap() const { return FEvapCap; }
    double EvapCapLT() const { return FEvapCapLT; }
    double TSupply() const { return FTSupply; }
    TkemSystemState SystemState() const { return FSystemState; }
    TkemPackState PackState() const { return FPackState; }
    TkemPackState PackStateLT() const { return FPackStateLT; }
    double Weight() const { return FWeight; }
    //! The intermediate compressors' share of the time at the upper level.
    double ItWeight() const { return FItWeight; }
    double PropWeight() const { return FPropWeight; }
    double WeightLT() const { return FWeightLT; }
    double PropWeightLT() const { return FPropWeightLT; }
    bool Continuous() const { return FContinuous; }
    bool ContinuousLT() const { return FContinuousLT; }
    //! Pumps, free cooling, ground water and evaporators. Units: W.
    double WAdditional() const { return FWRefPump + FWSecPump + FWFreeCool + FWGroundwater + FWEvap; }
    double WAdditionalLT() const { return FWRefPumpLT + FWSecPumpLT + FWFreeCoolLT + FWGroundwaterLT + FWEvapLT; }

private:
    void CopyLevels(TkemPackResultLevels& PackCalc);

    TDateTime FDateTime;
    std::unique_ptr<TkemPackResults> FMinCalc;
    std::unique_ptr<TkemPackResults> FMaxCalc;
    std::unique_ptr<TkemPackResults> FWeightCalc;
    std::unique_ptr<TkemPackResults> FLowestCalc;
    std::unique_ptr<TkemPackResults> FMinCalcLT;
    std::unique_ptr<TkemPackResults> FMaxCalcLT;
    std::unique_ptr<TkemPackResults> FWeightCalcLT;
    std::unique_ptr<TkemPackResults> FLowestCalcLT;
    bool FHasLT = false;
    double FWRefPump = 0.0;
    double FWSecPump = 0.0;
    double FWRefPumpLT = 0.0;
    double FWSecPumpLT = 0.0;
    double FQeReqTot = 0.0;
    double FQeReqTotLT = 0.0;
    double FQeReqMech = 0.0;
    double FQeReqMechLT = 0.0;
    double FQeFree = 0.0;
    double FQeFreeLT = 0.0;
    double FQeGround = 0.0;
    double FQeGroundLT = 0.0;
    double FWFreeCool = 0.0;
    double FWFreeCoolLT = 0.0;
    double FWGroundwater = 0.0;
    double FWGroundwaterLT = 0.0;
    double FWEvap = 0.0;
    double FWEvapLT = 0.0;
    double FEvapCap = 0.0;
    double FEvapCapLT = 0.0;
    TkemSystemState FSystemState = ssOn;
    TkemPackState FPackState = psOn;
    TkemPackState FPackStateLT = psOn;
    double FQeCondLT = 0.0;
    double FWeight = 0.0;
    double FItWeight = 0.0;
    double FPropWeight = 0.0;
    double FWeightLT = 0.0;
    double FPropWeightLT = 0.0;
    bool FContinuous = false;
    bool FContinuousLT = false;
    double FQcReqTotHP = 0.0;
    double FTSupply = 0.0;
    double FQeDelMTOnly = 0.0;
};

} // namespace glacimo

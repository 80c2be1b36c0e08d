/*
 * Records the results of a system calculation under one date and time, with an optional second set
 * for the LT stage. AddResults, AddResultsLT and CreateHP first write the COP figures into the
 * caller's minimum, maximum and weighted levels and then copy the levels into objects the store
 * owns. That order matters, since a copy made earlier would lack the new figures. Pump powers come
 * last, as they depend on the capacity of the weighted level.
 */
#include "calculation/results/SystemResultsStore.h"

#include "base/PumpPower.h"
#include "calculation/pack/PackResultLevels.h"

#include <algorithm>
#include <cmath>

namespace glacimo {

// Writes COP, COPStar and COSP into Results from its capacities and powers. With Qe 100, QeCondLT
// 30 and compressor power 20, COP is 70 / 20 = 3.5; if condenser and other auxiliary powers add 5,
// COSP is 70 / 25 = 2.8.
void CalcStoreCops(TkemPackResults& Results, double QeCondLT, double WFreeCool, double WGroundWater, double WEvap)
{
    // The stage's own capacity: what it takes beyond the LT heat it lifts.
    // Without a load of its own the balance tolerance leaves a residue of
    // either sign; a COP of a capacity below zero is none, 0.
    const double QeOwn = std::max(Results.Qe - QeCondLT, 0.0);
    const double QeStarOwn = std::max(Results.QeStar - QeCondLT, 0.0);
    const double W = Results.PackPerf.WComp;
    // Without compressor power there is nothing to divide by and both COPs are set to 0. COSP is
    // still worked out below, since auxiliary power alone can give it a divisor.
    if (std::fabs(W) <= 1e-12) {
        Results.COP = 0.0;
        Results.COPStar = 0.0;
    } else {
        Results.COP = QeOwn / W;
        Results.COPStar = QeStarOwn / W;
    }
    // The condenser power is taken from Results, so it differs per level, while the other three
    // powers are the caller's and the same for each level.
    const double D = W + Results.WCondTot + WFreeCool + WGroundWater + WEvap;
    Results.COSP = std::fabs(D) <= 1e-16 ? 0.0 : QeOwn / D;
}

// The four main result objects exist from here on, because CopyLevels assigns into them without a
// check. Those of the LT stage are created by AddResultsLT.
TkemSystemResultsStore::TkemSystemResultsStore(TDateTime ADateTime)
    : FDateTime(ADateTime),
      FMinCalc(std::make_unique<TkemPackResults>()),
      FMaxCalc(std::make_unique<TkemPackResults>()),
      FWeightCalc(std::make_unique<TkemPackResults>()),
      FLowestCalc(std::make_unique<TkemPackResults>())
{}

// Delegates to the short constructor first, so the result objects exist when AddResults copies
// into them.
TkemSystemResultsStore::TkemSystemResultsStore(TDateTime ADateTime, TkemPackResultLevels& PackCalc,
                                               const TkemPumpPower* AWRefPump, const TkemPumpPower* AWSecPump,
                                               double AQeReqTot, double AQeReqMech, double AQeFree, double AQeGround,
                                               double AQeCondLT, double AWFreeCool, double AWGroundWater, double AWEvap,
                                               double AEvapCap, double ATSupply, TkemSystemState ASystemState,
                                               TkemPackState APackState)
    : TkemSystemResultsStore(ADateTime)
{
    AddResults(PackCalc, AWRefPump, AWSecPump, AQeReqTot, AQeReqMech, AQeFree, AQeGround, AQeCondLT, AWFreeCool,
               AWGroundWater, AWEvap, AEvapCap, ATSupply, ASystemState, APackState);
}

// Heat-pump counterpart of AddResults: it stores a required condenser heat in place of the
// evaporator requirements, and works out no pump powers.
std::unique_ptr<TkemSystemResultsStore>
TkemSystemResultsStore::CreateHP(TDateTime ADateTime, TkemPackResultLevels& PackCalc, double AQcReqTot, double AWEvap,
                                 double AEvapCap, double ATSupply, TkemSystemState ASystemState,
                                 TkemPackState APackState)
{
    auto store = std::make_unique<TkemSystemResultsStore>(ADateTime);
    store->FQcReqTotHP = AQcReqTot;
    store->FWEvap = AWEvap;
    store->FEvapCap = AEvapCap;
    store->FTSupply = ATSupply;
    store->FSystemState = ASystemState;
    store->FPackState = APackState;
    // There is no LT heat, free cooling or ground water here, so three arguments are 0 and the
    // COPs use the full Qe. The caller's levels are changed as well, not only the copies.
    for (TkemPackResults* r : {&PackCalc.MinCalc(), &PackCalc.MaxCalc(), &PackCalc.WeightCalc()})
        CalcStoreCops(*r, 0.0, 0.0, 0.0, AWEvap);
    store->CopyLevels(PackCalc);
    return store;
}

// Copies what PackCalc holds at this moment, so the COPs must have been written before. The lowest
// level is copied with the COP values it came with, as the callers do not recalculate it.
void TkemSystemResultsStore::CopyLevels(TkemPackResultLevels& PackCalc)
{
    FLowestCalc->Assign(PackCalc.LowestCalc());
    FMinCalc->Assign(PackCalc.MinCalc());
    FMaxCalc->Assign(PackCalc.MaxCalc());
    FWeightCalc->Assign(PackCalc.WeightCalc());
    FWeight = PackCalc.Weight();
    FItWeight = PackCalc.ItWeight();
    FPropWeight = PackCalc.PropWeight();
    FContinuous = PackCalc.Continuous();
}

// Can be called again on the same store: the levels are assigned over the earlier ones.
void TkemSystemResultsStore::AddResults(TkemPackResultLevels& PackCalc, const TkemPumpPower* AWRefPump,
                                        const TkemPumpPower* AWSecPump, double AQeReqTot, double AQeReqMech,
                                        double AQeFree, double AQeGround, double AQeCondLT, double AWFreeCool,
                                        double AWGroundWater, double AWEvap, double AEvapCap, double ATSupply,
                                        TkemSystemState ASystemState, TkemPackState APackState)
{
    FQeReqTot = AQeReqTot;
    FQeReqMech = AQeReqMech;
    FQeCondLT = AQeCondLT;
    FQeFree = AQeFree;
    FQeGround = AQeGround;
    FWFreeCool = AWFreeCool;
    FWGroundwater = AWGroundWater;
    FWEvap = AWEvap;
    FEvapCap = AEvapCap;
    FTSupply = ATSupply;
    FSystemState = ASystemState;
    FPackState = APackState;
    // The LT condenser heat is taken off each level's capacity, so the COPs count only the cooling
    // of this stage itself.
    for (TkemPackResults* r : {&PackCalc.MinCalc(), &PackCalc.MaxCalc(), &PackCalc.WeightCalc()})
        CalcStoreCops(*r, AQeCondLT, AWFreeCool, AWGroundWater, AWEvap);
    CopyLevels(PackCalc);
    // The pumps are rated on this stage's own share of the weighted capacity: with Qe 100 and 30
    // from the LT condenser, both get 70.
    FQeDelMTOnly = PackCalc.WeightCalc().Qe - FQeCondLT;
    // A null pump means there is none to account for; its power field is then left as it was.
    if (AWRefPump)
        FWRefPump = AWRefPump->WPumpSI(FQeDelMTOnly);
    if (AWSecPump)
        FWSecPump = AWSecPump->WPumpSI(FQeDelMTOnly);
}

// Adds the LT stage to a store whose main results are handled separately by AddResults; neither
// call touches the level results of the other.
void TkemSystemResultsStore::AddResultsLT(TkemPackResultLevels& PackCalc, const TkemPumpPower* AWRefPump,
                                          const TkemPumpPower* AWSecPump, double AQeReqTotLT, double AQeReqMechLT,
                                          double AQeFreeLT, double AQeGroundLT, double AWFreeCoolLT,
                                          double AWGroundwaterLT, double AWEvapLT, double AEvapCapLT,
                                          TkemPackState APackStateLT)
{
    FHasLT = true;
    // Made anew on each call, so references to LT results of an earlier call must not be kept
    // across this one.
    FLowestCalcLT = std::make_unique<TkemPackResults>();
    FMinCalcLT = std::make_unique<TkemPackResults>();
    FMaxCalcLT = std::make_unique<TkemPackResults>();
    FWeightCalcLT = std::make_unique<TkemPackResults>();
    FQeReqTotLT = AQeReqTotLT;
    FQeReqMechLT = AQeReqMechLT;
    FQeFreeLT = AQeFreeLT;
    FQeGroundLT = AQeGroundLT;
    FWFreeCoolLT = AWFreeCoolLT;
    FWGroundwaterLT = AWGroundwaterLT;
    FWEvapLT = AWEvapLT;
    FEvapCapLT = AEvapCapLT;
    FPackStateLT = APackStateLT;
    // The LT stage lifts no heat from a stage below it, so nothing is deducted and its whole Qe
    // counts in the COPs.
    for (TkemPackResults* r : {&PackCalc.MinCalc(), &PackCalc.MaxCalc(), &PackCalc.WeightCalc()})
        CalcStoreCops(*r, 0.0, AWFreeCoolLT, AWGroundwaterLT, AWEvapLT);
    FLowestCalcLT->Assign(PackCalc.LowestCalc());
    FMinCalcLT->Assign(PackCalc.MinCalc());
    FMaxCalcLT->Assign(PackCalc.MaxCalc());
    FWeightCalcLT->Assign(PackCalc.WeightCalc());
    FWeightLT = PackCalc.Weight();
    FPropWeightLT = PackCalc.PropWeight();
    FContinuousLT = PackCalc.Continuous();
    // For the same reason the LT pumps are rated on the full weighted capacity, unlike those in
    // AddResults.
    const double QeLT = PackCalc.WeightCalc().Qe;
    if (AWRefPump)
        FWRefPumpLT = AWRefPump->WPumpSI(QeLT);
    if (AWSecPump)
        FWSecPumpLT = AWSecPump->WPumpSI(QeLT);
}

} // namespace glacimo

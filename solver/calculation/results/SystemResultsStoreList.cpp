/*
 * Turns a sequence of hourly operating points into monthly and yearly energies. Add and AddHP
 * first let Append take ownership of the store, then flatten its weighted results into a
 * StageHour, which shared helpers add to the sums. The same helpers serve both stages: pointers to
 * members in MTYearSums and LTYearSums choose the stage's yearly fields, and the plant's totals
 * are raised alongside. Monthly values go to the slot of FCurMonth, which only IncMonth moves, so
 * a month's hours must be added before it is closed.
 */
#include "calculation/results/SystemResultsStoreList.h"

#include "base/PackTypes.h"
#include "base/SolverErrors.h"

#include <string>

namespace glacimo {
namespace {

//! One hour of a power (W) as energy. Units: J.
constexpr double SecondsPerHour = 3600.0;

//! A delivered capacity below this counts as a failed hour. Units: W.
constexpr double NegativeDeliveryLimit = -0.001;

//! The yearly sums one stage adds to, beside the plant's totals.
struct StageYearSums {
    double TkemYearSums::*QeReqTot;
    double TkemYearSums::*QeReqMech;
    double TkemYearSums::*QeReqFree;
    double TkemYearSums::*QeReqGround;
    double TkemYearSums::*QeDelTot;
    double TkemYearSums::*QeDelMech;
    double TkemYearSums::*QeDelFree;
    double TkemYearSums::*QeDelGround;
    double TkemYearSums::*HR;
    double TkemYearSums::*Free;
    double TkemYearSums::*Ground;
    double TkemYearSums::*Evap;
    double TkemYearSums::*Mech;
    double TkemYearSums::*Add;
};

// Filled by position in the order StageYearSums declares. As all entries have the same type, a
// swapped pair would still compile and book energy under the wrong heading.
constexpr StageYearSums MTYearSums{
    &TkemYearSums::EYearQeReqTotMT,    &TkemYearSums::EYearQeReqMechMT,   &TkemYearSums::EYearQeReqFreeMT,
    &TkemYearSums::EYearQeReqGroundMT, &TkemYearSums::EYearQeDelTotMT,    &TkemYearSums::EYearQeDelMechMT,
    &TkemYearSums::EYearQeDelFreeMT,   &TkemYearSums::EYearQeDelGroundMT, &TkemYearSums::EYearHRMT,
    &TkemYearSums::EYearFreeMT,        &TkemYearSums::EYearGroundMT,      &TkemYearSums::EYearEvapMT,
    &TkemYearSums::EYearMechMT,        &TkemYearSums::EYearAddMT};

constexpr StageYearSums LTYearSums{
    &TkemYearSums::EYearQeReqTotLT,    &TkemYearSums::EYearQeReqMechLT,   &TkemYearSums::EYearQeReqFreeLT,
    &TkemYearSums::EYearQeReqGroundLT, &TkemYearSums::EYearQeDelTotLT,    &TkemYearSums::EYearQeDelMechLT,
    &TkemYearSums::EYearQeDelFreeLT,   &TkemYearSums::EYearQeDelGroundLT, &TkemYearSums::EYearHRLT,
    &TkemYearSums::EYearFreeLT,        &TkemYearSums::EYearGroundLT,      &TkemYearSums::EYearEvapLT,
    &TkemYearSums::EYearMechLT,        &TkemYearSums::EYearAddLT};

//! Adds one hour's energy to a stage's sum and to the plant's. Units: J.
void AddToStageAndPlant(TkemYearSums& y, double TkemYearSums::*Stage, double TkemYearSums::*Plant, double E)
{
    // Raising both sums in one call keeps the plant's figure equal to the sum of its stages for
    // every quantity booked this way.
    y.*Stage += E;
    y.*Plant += E;
}

//! One stage's powers of one hour, as they enter the sums. Units: W.
struct StageHour {
    double QeReqTot, QeReqMech, QeFree, QeGround, QeMech;
    double QHeatRecovery, WComp, WCondFan, WCondPump, WRefPump, WSecPump, WFreeCool, WGroundwater, WEvap;
};

//! Required and delivered cooling of one hour; returns the delivered total. Units: J.
double AddCapacityHour(TkemYearSums& y, const StageYearSums& stage, const StageHour& q)
{
    const double h = SecondsPerHour;
    AddToStageAndPlant(y, stage.QeReqTot, &TkemYearSums::EYearQeReqTot, q.QeReqTot * h);
    AddToStageAndPlant(y, stage.QeReqMech, &TkemYearSums::EYearQeReqMech, q.QeReqMech * h);
    AddToStageAndPlant(y, stage.QeReqFree, &TkemYearSums::EYearQeReqFree, q.QeFree * h);
    AddToStageAndPlant(y, stage.QeReqGround, &TkemYearSums::EYearQeReqGround, q.QeGround * h);
    // Free and ground cooling count as delivered exactly as required, so only the mechanical part
    // can differ between the required and delivered sums.
    const double delTot = (q.QeMech + q.QeFree + q.QeGround) * h;
    AddToStageAndPlant(y, stage.QeDelTot, &TkemYearSums::EYearQeDelTot, delTot);
    AddToStageAndPlant(y, stage.QeDelMech, &TkemYearSums::EYearQeDelMech, q.QeMech * h);
    AddToStageAndPlant(y, stage.QeDelFree, &TkemYearSums::EYearQeDelFree, q.QeFree * h);
    AddToStageAndPlant(y, stage.QeDelGround, &TkemYearSums::EYearQeDelGround, q.QeGround * h);
    return delTot;
}

//! Energies of one hour other than the compressors'; compEnergy (J) joins
//! the mechanical sum.
void AddEnergyHour(TkemYearSums& y, const StageYearSums& stage, const StageHour& q, double compEnergy)
{
    const double h = SecondsPerHour;
    AddToStageAndPlant(y, stage.HR, &TkemYearSums::EYearHR, q.QHeatRecovery * h);
    AddToStageAndPlant(y, stage.Free, &TkemYearSums::EYearFree, q.WFreeCool * h);
    AddToStageAndPlant(y, stage.Ground, &TkemYearSums::EYearGround, q.WGroundwater * h);
    AddToStageAndPlant(y, stage.Evap, &TkemYearSums::EYearEvap, q.WEvap * h);
    // This part enters both the mechanical and the additional sum, so those two overlap and must
    // not be added together. With 10 kW of compressors, 2 kW of fans and pumps and 1 kW of free
    // cooling, the hour gives 12 kWh mechanical and 3 kWh additional; the total is compressors
    // plus additional, 13 kWh.
    const double pumpsAndCondenser = (q.WCondFan + q.WCondPump + q.WRefPump + q.WSecPump) * h;
    AddToStageAndPlant(y, stage.Mech, &TkemYearSums::EYearMech, compEnergy + pumpsAndCondenser);
    const double add = pumpsAndCondenser + (q.WFreeCool + q.WGroundwater + q.WEvap) * h;
    AddToStageAndPlant(y, stage.Add, &TkemYearSums::EYearAdd, add);
}

//! The month's energies of one stage's hour (compressors included).
void AddMonthHour(TkemMonthResult& m, int Month, const StageHour& q)
{
    const double h = SecondsPerHour;
    m.EMonthComp[Month] += q.WComp * h;
    m.EMonthCondFan[Month] += q.WCondFan * h;
    m.EMonthCondPump[Month] += q.WCondPump * h;
    m.EMonthRefPump[Month] += q.WRefPump * h;
    m.EMonthSecPump[Month] += q.WSecPump * h;
    m.EHeatRecov[Month] += q.QHeatRecovery * h;
    m.EQMonthFreeCool[Month] += q.QeFree * h;
    m.EQMonthGround[Month] += q.QeGround * h;
    m.EWMonthFreeCool[Month] += q.WFreeCool * h;
    m.EWMonthGroundwater[Month] += q.WGroundwater * h;
    m.EWMonthEvap[Month] += q.WEvap * h;
}

StageHour MTHour(const TkemSystemResultsStore& S)
{
    const TkemPackResults& W = S.WeightCalc();
    // The values are matched to StageHour by position, so a field added or moved there must be
    // added or moved here and in LTHour.
    return {S.QeReqTot(), S.QeReqMech(), S.QeFree(),   S.QeGround(), W.Qe,          W.QHeatRecovery,  W.PackPerf.WComp,
            W.WCondFan,   W.WCondPump,   S.WRefPump(), S.WSecPump(), S.WFreeCool(), S.WGroundwater(), S.WEvap()};
}

StageHour LTHour(const TkemSystemResultsStore& S)
{
    // Needs a store with low-temperature levels, as the pointer is null otherwise; Add checks
    // HasLT before it gets here.
    const TkemPackResults& W = *S.WeightCalcLT();
    return {S.QeReqTotLT(),  S.QeReqMechLT(),  S.QeFreeLT(),       S.QeGroundLT(), W.Qe,
            W.QHeatRecovery, W.PackPerf.WComp, W.WCondFan,         W.WCondPump,    S.WRefPumpLT(),
            S.WSecPumpLT(),  S.WFreeCoolLT(),  S.WGroundwaterLT(), S.WEvapLT()};
}

} // namespace

double& TkemMonthArray::operator[](int Month)
{
    if (Month < 1 || Month > 12)
        throw ESolverError("TkemMonthArray: month " + std::to_string(Month) + " outside 1 to 12");
    return FValues[static_cast<std::size_t>(Month - 1)];
}

double TkemMonthArray::operator[](int Month) const
{
    // Casting const away lets both operators share one range check. The value is only read and
    // returned as a copy, so the array stays unchanged.
    return const_cast<TkemMonthArray&>(*this)[Month];
}

TkemSystemResultsStoreList::TkemSystemResultsStoreList(int FirstMonth)
    : FFirstMonth(FirstMonth),
      FLastMonth(FirstMonth),
      FCurMonth(FirstMonth)
{
    if (FirstMonth < 1 || FirstMonth > 12)
        throw ESolverError("TkemSystemResultsStoreList: first month " + std::to_string(FirstMonth) +
                           " outside 1 to 12");
}

const TkemSystemResultsStore& TkemSystemResultsStoreList::Items(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw ESolverError("TkemSystemResultsStoreList::Items: index " + std::to_string(Index) +
                           " outside the list of " + std::to_string(Count()));
    return *FItems[static_cast<std::size_t>(Index)];
}

bool TkemSystemResultsStoreList::HasLT() const
{
    // The first store stands for the whole list here, whereas Add asks each store itself.
    return !FItems.empty() && FItems.front()->HasLT();
}

int TkemSystemResultsStoreList::Append(std::unique_ptr<TkemSystemResultsStore> AResultStore)
{
    if (!AResultStore)
        throw ESolverError("TkemSystemResultsStoreList::Add: no results store");
    FItems.push_back(std::move(AResultStore));
    ++FMeanTAmbCnt;
    // Sums the temperatures of the month; IncMonth divides by the count. Hours that are scheduled
    // off or failed take part too, because Append runs before those checks.
    FMonthResult.TAmb[FCurMonth] += FItems.back()->WeightCalc().TAmbCalc;
    return Count() - 1;
}

void TkemSystemResultsStoreList::AddMTEnergies(const TkemSystemResultsStore& S)
{
    const StageHour q = MTHour(S);
    const double h = SecondsPerHour;
    AddMonthHour(FMonthResult, FCurMonth, q);
    // The second compressor group is kept apart from EMonthComp and EYearCompMT, but is included
    // in the plant's EYearComp and in the mechanical sum.
    const double compPc = S.WeightCalc().PackPerfIt.WComp * h;
    FMonthResult.EMonthComp_pc[FCurMonth] += compPc;

    TkemYearSums& y = FYear;
    const double comp = q.WComp * h;
    y.EYearCompMT += comp;
    y.EYearCompMT_pc += compPc;
    y.EYearComp += comp + compPc;
    AddEnergyHour(y, MTYearSums, q, comp + compPc);
    // Recomputed from the running sums rather than increased, so it has to follow AddEnergyHour,
    // which raises EYearAddMT.
    y.EYearTotMT = y.EYearCompMT + y.EYearCompMT_pc + y.EYearAddMT;
}

void TkemSystemResultsStoreList::AddLT(const TkemSystemResultsStore& S, bool MTCounted)
{
    const StageHour q = LTHour(S);
    const double h = SecondsPerHour;
    AddMonthHour(FMonthResultLT, FCurMonth, q);

    TkemYearSums& y = FYear;
    // All the low stage delivers is useful cooling, so its delivered total goes into the plant's
    // useful sum undiminished.
    y.EYearQeDelUsefull += AddCapacityHour(y, LTYearSums, q);
    const double comp = q.WComp * h;
    AddToStageAndPlant(y, &TkemYearSums::EYearCompLT, &TkemYearSums::EYearComp, comp);
    AddEnergyHour(y, LTYearSums, q, comp);
    y.EYearTotLT = y.EYearCompLT + y.EYearAddLT;
    if (!WithinOnePercent(q.QeReqMech, q.QeMech)) {
        ++y.HYearDQLT;
        // An hour in which both stages miss their load raises HYearDQMT and HYearDQLT by one each,
        // but HYearDQ only once.
        if (!MTCounted)
            ++y.HYearDQ;
    }
}

int TkemSystemResultsStoreList::Add(std::unique_ptr<TkemSystemResultsStore> AResultStore)
{
    const int index = Append(std::move(AResultStore));
    const TkemSystemResultsStore& S = *FItems.back();
    // A scheduled-off hour stays in the list and in the mean temperature, but adds no energy and
    // no unmet hour.
    if (S.SystemState() == ssScheduledOff)
        return index;
    const TkemPackResults& W = S.WeightCalc();
    TkemYearSums& y = FYear;
    // A failed hour is counted as unmet for each stage present and once for the plant, and none of
    // its energies are added, not even those of the low stage. The small negative limit lets a
    // result just below zero pass.
    if (W.Qe < NegativeDeliveryLimit) {
        ++y.HYearDQMT;
        if (S.HasLT())
            ++y.HYearDQLT;
        ++y.HYearDQ;
        return index;
    }
    bool mtCounted = false;
    if (S.PackState() != psNoLoad) {
        AddCapacityHour(y, MTYearSums, MTHour(S));
        // The low stage's condenser heat is load on this pack but not cooling for the user. With
        // 50 kW here, 12 kW of it condenser heat, and 10 kW at the low stage, the useful sum gets
        // 38 + 10 = 48 kW, while the delivered total gets 60 kW.
        const double useful = (W.Qe - S.QeCondLT() + S.QeFree() + S.QeGround()) * SecondsPerHour;
        AddToStageAndPlant(y, &TkemYearSums::EYearQeDelUsefullMT, &TkemYearSums::EYearQeDelUsefull, useful);
        AddMTEnergies(S);
        if (!WithinOnePercent(S.QeReqMech(), W.Qe)) {
            ++y.HYearDQMT;
            ++y.HYearDQ;
            mtCounted = true;
        }
    }
    // Checked apart from the pack state above, so the low stage is still counted in an hour when
    // the other has no load.
    if (S.HasLT() && S.PackStateLT() != psNoLoad)
        AddLT(S, mtCounted);
    y.EYearTot = y.EYearComp + y.EYearAdd;
    return index;
}

int TkemSystemResultsStoreList::AddHP(std::unique_ptr<TkemSystemResultsStore> AResultStore)
{
    const int index = Append(std::move(AResultStore));
    const TkemSystemResultsStore& S = *FItems.back();
    if (S.SystemState() == ssScheduledOff)
        return index;
    const TkemPackResults& W = S.WeightCalc();
    TkemYearSums& y = FYear;
    // The heat pump is judged by its heating capacity Qc instead of Qe, and the cooling sums stay
    // untouched.
    if (W.Qc < NegativeDeliveryLimit) {
        ++y.HYearDQMT;
        ++y.HYearDQ;
        return index;
    }
    if (S.PackState() != psNoLoad) {
        y.EYearQcReqTotHP += S.QcReqTotHP() * SecondsPerHour;
        y.EYearQcDelTotHP += W.Qc * SecondsPerHour;
        AddMTEnergies(S);
        if (!WithinOnePercent(S.QcReqTotHP(), W.Qc)) {
            ++y.HYearDQMT;
            ++y.HYearDQ;
        }
    }
    y.EYearTot = y.EYearComp + y.EYearAdd;
    return index;
}

// The five balance values replace those stored before, but the pump and fan energies are added to
// the sums, so a second call would count them twice. Raising the additional sums along with the
// totals matters because a later hour recomputes the totals from them and would otherwise drop the
// balance.
void TkemSystemResultsStoreList::AddBalance(double EBalance, double EPumpBalance, double EFanBalance, double VGround,
                                            double VBalance)
{
    TkemYearSums& y = FYear;
    y.EYearBalance = EBalance;
    y.EYearPumpBalance = EPumpBalance;
    y.EYearFanBalance = EFanBalance;
    y.VYearGround = VGround;
    y.VYearBalance = VBalance;
    const double e = EPumpBalance + EFanBalance;
    y.EYearTotMT += e;
    y.EYearTot += e;
    y.EYearAddMT += e;
    y.EYearAdd += e;
}

void TkemSystemResultsStoreList::IncMonth()
{
    // A month without hours keeps a mean of 0 rather than dividing by zero.
    if (FMeanTAmbCnt > 0)
        FMonthResult.TAmb[FCurMonth] /= FMeanTAmbCnt;
    // Called before the month advances, so the receiver finds the closed month in CurMonth, with
    // its mean temperature already formed.
    if (FOnMonthReady)
        FOnMonthReady(*this);
    FCurMonth = FCurMonth == 12 ? 1 : FCurMonth + 1;
    // Not wrapped, unlike FCurMonth: starting at 11, three calls leave FCurMonth at 2 and
    // FLastMonth at 14, so LastMonth() gives 13.
    ++FLastMonth;
    FMeanTAmbCnt = 0;
}

} // namespace glacimo

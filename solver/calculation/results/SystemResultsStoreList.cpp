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

} // namespace

double& TkemMonthArray::operator[](int Month)
{
    if (Month < 1 || Month > 12)
        throw ESolverError("TkemMonthArray: month " + std::to_string(Month) + " outside 1 to 12");
    return FValues[static_cast<std::size_t>(Month - 1)];
}

double TkemMonthArray::operator[](int Month) const
{
    return const_cast<TkemMonthArray&>(*this)[Month];
}

TkemSystemResultsStoreList::TkemSystemResultsStoreList(int FirstMonth)
    : FFirstMonth(FirstMonth), FLastMonth(FirstMonth), FCurMonth(FirstMonth)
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
    return !FItems.empty() && FItems.front()->HasLT();
}

int TkemSystemResultsStoreList::Append(std::unique_ptr<TkemSystemResultsStore> AResultStore)
{
    if (!AResultStore)
        throw ESolverError("TkemSystemResultsStoreList::Add: no results store");
    FItems.push_back(std::move(AResultStore));
    ++FMeanTAmbCnt;
    FMonthResult.TAmb[FCurMonth] += FItems.back()->WeightCalc().TAmbCalc;
    return Count() - 1;
}

void TkemSystemResultsStoreList::AddMTEnergies(const TkemSystemResultsStore& S)
{
    const TkemPackResults& W = S.WeightCalc();
    const double h = SecondsPerHour;
    TkemMonthResult& m = FMonthResult;
    const int c = FCurMonth;
    m.EMonthComp[c] += W.PackPerf.WComp * h;
    m.EMonthComp_pc[c] += W.PackPerfIt.WComp * h;
    m.EMonthCondFan[c] += W.WCondFan * h;
    m.EMonthCondPump[c] += W.WCondPump * h;
    m.EMonthRefPump[c] += S.WRefPump() * h;
    m.EMonthSecPump[c] += S.WSecPump() * h;
    m.EHeatRecov[c] += W.QHeatRecovery * h;
    m.EQMonthFreeCool[c] += S.QeFree() * h;
    m.EQMonthGround[c] += S.QeGround() * h;
    m.EWMonthFreeCool[c] += S.WFreeCool() * h;
    m.EWMonthGroundwater[c] += S.WGroundwater() * h;
    m.EWMonthEvap[c] += S.WEvap() * h;

    TkemYearSums& y = FYear;
    const double comp = W.PackPerf.WComp * h;
    const double compPc = W.PackPerfIt.WComp * h;
    y.EYearCompMT += comp;
    y.EYearCompMT_pc += compPc;
    y.EYearComp += comp + compPc;
    y.EYearHRMT += W.QHeatRecovery * h;
    y.EYearHR += W.QHeatRecovery * h;
    y.EYearFreeMT += S.WFreeCool() * h;
    y.EYearFree += S.WFreeCool() * h;
    y.EYearGroundMT += S.WGroundwater() * h;
    y.EYearGround += S.WGroundwater() * h;
    y.EYearEvapMT += S.WEvap() * h;
    y.EYearEvap += S.WEvap() * h;
    const double pumpsAndCondenser = (W.WCondFan + W.WCondPump + S.WRefPump() + S.WSecPump()) * h;
    const double mech = comp + compPc + pumpsAndCondenser;
    y.EYearMechMT += mech;
    y.EYearMech += mech;
    const double add = pumpsAndCondenser + (S.WFreeCool() + S.WGroundwater() + S.WEvap()) * h;
    y.EYearAddMT += add;
    y.EYearAdd += add;
    y.EYearTotMT = y.EYearCompMT + y.EYearCompMT_pc + y.EYearAddMT;
}

void TkemSystemResultsStoreList::AddLT(const TkemSystemResultsStore& S, bool MTCounted)
{
    const TkemPackResults& W = *S.WeightCalcLT();
    const double h = SecondsPerHour;
    TkemMonthResult& m = FMonthResultLT;
    const int c = FCurMonth;
    m.EMonthComp[c] += W.PackPerf.WComp * h;
    m.EMonthCondFan[c] += W.WCondFan * h;
    m.EMonthCondPump[c] += W.WCondPump * h;
    m.EMonthRefPump[c] += S.WRefPumpLT() * h;
    m.EMonthSecPump[c] += S.WSecPumpLT() * h;
    m.EHeatRecov[c] += W.QHeatRecovery * h;
    m.EQMonthFreeCool[c] += S.QeFreeLT() * h;
    m.EQMonthGround[c] += S.QeGroundLT() * h;
    m.EWMonthFreeCool[c] += S.WFreeCoolLT() * h;
    m.EWMonthGroundwater[c] += S.WGroundwaterLT() * h;
    m.EWMonthEvap[c] += S.WEvapLT() * h;

    TkemYearSums& y = FYear;
    y.EYearQeReqTotLT += S.QeReqTotLT() * h;
    y.EYearQeReqTot += S.QeReqTotLT() * h;
    y.EYearQeReqMechLT += S.QeReqMechLT() * h;
    y.EYearQeReqMech += S.QeReqMechLT() * h;
    y.EYearQeReqFreeLT += S.QeFreeLT() * h;
    y.EYearQeReqFree += S.QeFreeLT() * h;
    y.EYearQeReqGroundLT += S.QeGroundLT() * h;
    y.EYearQeReqGround += S.QeGroundLT() * h;
    const double delTot = (W.Qe + S.QeFreeLT() + S.QeGroundLT()) * h;
    y.EYearQeDelTotLT += delTot;
    y.EYearQeDelTot += delTot;
    y.EYearQeDelMechLT += W.Qe * h;
    y.EYearQeDelMech += W.Qe * h;
    y.EYearQeDelFreeLT += S.QeFreeLT() * h;
    y.EYearQeDelFree += S.QeFreeLT() * h;
    y.EYearQeDelGroundLT += S.QeGroundLT() * h;
    y.EYearQeDelGround += S.QeGroundLT() * h;
    y.EYearQeDelUsefull += delTot;
    const double comp = W.PackPerf.WComp * h;
    y.EYearCompLT += comp;
    y.EYearComp += comp;
    y.EYearHRLT += W.QHeatRecovery * h;
    y.EYearHR += W.QHeatRecovery * h;
    y.EYearFreeLT += S.WFreeCoolLT() * h;
    y.EYearFree += S.WFreeCoolLT() * h;
    y.EYearGroundLT += S.WGroundwaterLT() * h;
    y.EYearGround += S.WGroundwaterLT() * h;
    y.EYearEvapLT += S.WEvapLT() * h;
    y.EYearEvap += S.WEvapLT() * h;
    const double pumpsAndCondenser = (W.WCondFan + W.WCondPump + S.WRefPumpLT() + S.WSecPumpLT()) * h;
    y.EYearMechLT += comp + pumpsAndCondenser;
    y.EYearMech += comp + pumpsAndCondenser;
    const double add = pumpsAndCondenser + (S.WFreeCoolLT() + S.WGroundwaterLT() + S.WEvapLT()) * h;
    y.EYearAddLT += add;
    y.EYearAdd += add;
    y.EYearTotLT = y.EYearCompLT + y.EYearAddLT;
    if (!WithinOnePercent(S.QeReqMechLT(), W.Qe)) {
        ++y.HYearDQLT;
        if (!MTCounted)
            ++y.HYearDQ;
    }
}

int TkemSystemResultsStoreList::Add(std::unique_ptr<TkemSystemResultsStore> AResultStore)
{
    const int index = Append(std::move(AResultStore));
    const TkemSystemResultsStore& S = *FItems.back();
    if (S.SystemState() == ssScheduledOff)
        return index;
    const TkemPackResults& W = S.WeightCalc();
    TkemYearSums& y = FYear;
    if (W.Qe < NegativeDeliveryLimit) {
        ++y.HYearDQMT;
        if (S.HasLT())
            ++y.HYearDQLT;
        ++y.HYearDQ;
        return index;
    }
    bool mtCounted = false;
    if (S.PackState() != psNoLoad) {
        const double h = SecondsPerHour;
        y.EYearQeReqTotMT += S.QeReqTot() * h;
        y.EYearQeReqTot += S.QeReqTot() * h;
        y.EYearQeReqMechMT += S.QeReqMech() * h;
        y.EYearQeReqMech += S.QeReqMech() * h;
        y.EYearQeReqFreeMT += S.QeFree() * h;
        y.EYearQeReqFree += S.QeFree() * h;
        y.EYearQeReqGroundMT += S.QeGround() * h;
        y.EYearQeReqGround += S.QeGround() * h;
        const double delTot = (W.Qe + S.QeFree() + S.QeGround()) * h;
        y.EYearQeDelTotMT += delTot;
        y.EYearQeDelTot += delTot;
        y.EYearQeDelMechMT += W.Qe * h;
        y.EYearQeDelMech += W.Qe * h;
        y.EYearQeDelFreeMT += S.QeFree() * h;
        y.EYearQeDelFree += S.QeFree() * h;
        y.EYearQeDelGroundMT += S.QeGround() * h;
        y.EYearQeDelGround += S.QeGround() * h;
        const double useful = (W.Qe - S.QeCondLT() + S.QeFree() + S.QeGround()) * h;
        y.EYearQeDelUsefullMT += useful;
        y.EYearQeDelUsefull += useful;
        AddMTEnergies(S);
        if (!WithinOnePercent(S.QeReqMech(), W.Qe)) {
            ++y.HYearDQMT;
            ++y.HYearDQ;
            mtCounted = true;
        }
    }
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
    if (FOnMonthReady)
        FOnMonthReady(*this);
    FCurMonth = FCurMonth == 12 ? 1 : FCurMonth + 1;
    ++FLastMonth;
    FMeanTAmbCnt = 0;
}

} // namespace glacimo

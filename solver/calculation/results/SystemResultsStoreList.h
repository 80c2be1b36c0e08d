#pragma once
//! Monthly and yearly energies from a sequence of hourly operating points:
//! every store added stands for one hour, so its powers (W) count as energies
//! (J) by a factor of 3600.

#include "calculation/results/SystemResultsStore.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace glacimo {

//! One value per month, indexed by month 1 to 12.
class TkemMonthArray {
public:
    //! Month 1 to 12; raises ESolverError for any other.
    double& operator[](int Month);
    double operator[](int Month) const;

private:
    std::array<double, 12> FValues{};
};

//! Monthly energies of one stage. Units: J (TAmb: K).
struct TkemMonthResult {
    //! Mean ambient temperature of the month. Units: K.
    TkemMonthArray TAmb;
    TkemMonthArray EMonthComp;
    //! Parallel or intermediate compressors.
    TkemMonthArray EMonthComp_pc;
    TkemMonthArray EMonthCondFan;
    TkemMonthArray EMonthCondPump;
    TkemMonthArray EMonthRefPump;
    TkemMonthArray EMonthSecPump;
    TkemMonthArray EHeatRecov;
    TkemMonthArray EQMonthFreeCool;
    TkemMonthArray EQMonthGround;
    TkemMonthArray EWMonthFreeCool;
    TkemMonthArray EWMonthGroundwater;
    TkemMonthArray EWMonthEvap;
};

//! Yearly sums. Units: J, volumes m³, hours as counts. The plain names are
//! the totals of both stages, those ending in LT or MT one stage's share.
struct TkemYearSums {
    double EYearQeReqTot = 0, EYearQeReqMech = 0, EYearQeReqFree = 0, EYearQeReqGround = 0;
    double EYearQeReqTotLT = 0, EYearQeReqMechLT = 0, EYearQeReqFreeLT = 0, EYearQeReqGroundLT = 0;
    double EYearQeReqTotMT = 0, EYearQeReqMechMT = 0, EYearQeReqFreeMT = 0, EYearQeReqGroundMT = 0;
    double EYearQeDelTot = 0, EYearQeDelMech = 0, EYearQeDelFree = 0, EYearQeDelGround = 0;
    double EYearQeDelTotLT = 0, EYearQeDelMechLT = 0, EYearQeDelFreeLT = 0, EYearQeDelGroundLT = 0;
    double EYearQeDelTotMT = 0, EYearQeDelMechMT = 0, EYearQeDelFreeMT = 0, EYearQeDelGroundMT = 0;
    //! Delivered cooling less the low stage's heat taken up by the MT pack.
    double EYearQeDelUsefullMT = 0, EYearQeDelUsefull = 0;
    double EYearCompLT = 0, EYearCompMT = 0, EYearComp = 0, EYearCompMT_pc = 0;
    double EYearAddLT = 0, EYearAddMT = 0, EYearAdd = 0;
    double EYearHRLT = 0, EYearHRMT = 0, EYearHR = 0;
    double EYearMechLT = 0, EYearMechMT = 0, EYearMech = 0;
    double EYearFreeLT = 0, EYearFreeMT = 0, EYearFree = 0;
    double EYearGroundLT = 0, EYearGroundMT = 0, EYearGround = 0;
    double EYearBalance = 0, EYearPumpBalance = 0, EYearFanBalance = 0;
    double VYearGround = 0, VYearBalance = 0;
    double EYearEvapLT = 0, EYearEvapMT = 0, EYearEvap = 0;
    double EYearTotLT = 0, EYearTotMT = 0, EYearTot = 0;
    //! Hours in which the load was not met.
    int HYearDQLT = 0, HYearDQMT = 0, HYearDQ = 0;
    double EYearQcReqTotHP = 0, EYearQcDelTotHP = 0;
};

class TkemSystemResultsStoreList {
public:
    using TMonthReady = std::function<void(const TkemSystemResultsStoreList& Sender)>;

    //! An empty list whose first month is FirstMonth (1 to 12).
    explicit TkemSystemResultsStoreList(int FirstMonth);

    //! Appends an hour of a refrigeration system and adds it up; returns its index.
    int Add(std::unique_ptr<TkemSystemResultsStore> AResultStore);
    //! The same for a heat pump (its heating capacity).
    int AddHP(std::unique_ptr<TkemSystemResultsStore> AResultStore);
    //! Stores the yearly ground-water balance; its pump and fan energies count
    //! as additional energy of the medium-temperature stage.
    void AddBalance(double EBalance, double EPumpBalance, double EFanBalance, double VGround, double VBalance);
    //! Closes the current month: its mean ambient temperature (kept at 0 for
    //! a month without hours), OnMonthReady, then the next month (12 → 1).
    void IncMonth();

    int Count() const { return static_cast<int>(FItems.size()); }
    const TkemSystemResultsStore& Items(int Index) const;
    int CurMonth() const { return FCurMonth; }
    int FirstMonth() const { return FFirstMonth; }
    int LastMonth() const { return FLastMonth - 1; }
    //! Whether the first store has low-temperature results (false when empty).
    bool HasLT() const;
    const TkemMonthResult& MonthResult() const { return FMonthResult; }
    const TkemMonthResult& MonthResultLT() const { return FMonthResultLT; }
    const TkemYearSums& Year() const { return FYear; }
    void SetOnMonthReady(TMonthReady value) { FOnMonthReady = std::move(value); }

private:
    int Append(std::unique_ptr<TkemSystemResultsStore> AResultStore);
    //! Monthly and yearly sums of the medium-temperature stage common to the
    //! refrigeration and the heat-pump hour.
    void AddMTEnergies(const TkemSystemResultsStore& S);
    void AddLT(const TkemSystemResultsStore& S, bool MTCounted);

    std::vector<std::unique_ptr<TkemSystemResultsStore>> FItems;
    int FMeanTAmbCnt = 0;
    int FFirstMonth;
    int FLastMonth;
    int FCurMonth;
    TkemMonthResult FMonthResult;
    TkemMonthResult FMonthResultLT;
    TkemYearSums FYear;
    TMonthReady FOnMonthReady;
};

} // namespace glacimo

//! Compressor ratings of the selection-server client: by temperatures, by
//! gas-cooler pressure, by suction and discharge pressure, and the maximum
//! injection pressure of a vapour-injection compressor.

#include "components/selection/DunmereQuarryLibContainer.h"

#include "quarry/QuarryDispatchIds.h"
#include "components/selection/QuarryRatingSession.h"
#include "components/selection/QuarryRatingUnits.h"

#include <cmath>

namespace glacimo {

using namespace quarry;

namespace {

//! Capacity setting that counts as full load for the rating cache. Units: %.
constexpr double FullLoadPercent = 100.0;
// A capacity of 100.005 % still counts as full load; 99.98 % does not and is rated by the server
// each time.
constexpr double FullLoadTolerancePercent = 0.01;

//! The five results shared by the compressor ratings, scaled by the capacity
//! fraction `f` of a product rated at full capacity.
void ReadCompressorResults(const QuarryResults& results, double f, double& W, double& Qc, double& ICur, double& VDisp,
                           double& mDotSuc)
{
    // With f = 0.5, 8 kW becomes 4000 W and 36 m3/h becomes 0.005 m3/s. Products that the server
    // has already rated at part load must come with f = 1, or the reduction would count twice.
    W = results.Value(compresults::Power_kW) * f * WattPerKilowatt;
    Qc = results.Value(compresults::HeatRejection_kW) * f * WattPerKilowatt;
    ICur = results.Value(compresults::Current_A) * f;
    mDotSuc = results.Value(compresults::SuctionMassFlow_gs) * f / GramPerKilogram;
    VDisp = results.Value(compresults::Displacement_m3h) * f / SecondsPerHour;
}

} // namespace

TQuarryStatus DunmereQuarryLibContainer::GetPinjMax(std::int32_t ProdId, double& Speed, double PsucPa, double PdiscPa,
                                                    double& PinjMaxPa)
{
    // Held for the whole rating, because select, write conditions and read results work on one
    // shared server object. QuarryApi takes the lock again further down.
    const std::lock_guard<std::recursive_mutex> lock(FSynchronizer);
    const TDunmereCompressorOrCondUnit* const product = FindProduct(ProdId);
    if (product == nullptr) {
        return QuarryStatusProductNotCached;
    }
    if (product->IsCondensingUnit) {
        return 0;
    }
    const QuarryRatingSession session(QuarryApi(), *product);
    session.Select();
    // The product is selected before its flag is read, and the flag then decides whether the
    // server rates with a given injection pressure or as a plain compressor.
    const comshim::DispId mode =
        session.ProductFlag(product::VapourInjection) ? server::ModeInjectionGiven : server::ModeCompressor;
    session.PutCondition(conditions::RatingMode, session.ServerValue(mode));
    // With both flags false the operating point is defined by the two pressures, not by
    // temperatures.
    session.PutCondition(conditions::SuctionByTemperature, false);
    session.PutCondition(conditions::DischargeByTemperature, false);
    session.PutCondition(conditions::SuctionPressure_bar, PaToBar(PsucPa));
    session.PutCondition(conditions::DischargePressure_bar, PaToBar(PdiscPa));
    session.PutCondition(conditions::Speed_Hz, Speed);
    // The limit is a property of the selected product under the conditions just written, not a
    // rating result, so it is read last. It is written to the output whatever the status says, so
    // callers must look at the status too.
    PinjMaxPa = BarToPa(session.ProductValue(compressor::MaxInjectionPressure));
    return session.ReadStatus();
}

TQuarryStatus DunmereQuarryLibContainer::CalcCompressor(std::int32_t ProdId, double TeK, double TcK, double DTsh,
                                                        double DTsc, double Cap, double& W, double& Qc, double& ICur,
                                                        double& SpeedCur, double& VDisp, double& mDotSuc)
{
    const std::lock_guard<std::recursive_mutex> lock(FSynchronizer);
    const TDunmereCompressorOrCondUnit* const product = FindProduct(ProdId);
    if (product == nullptr) {
        return QuarryStatusProductNotCached;
    }
    const QuarryRatingSession session(QuarryApi(), *product);
    session.Select();
    session.PutCondition(conditions::RatingMode, session.ServerValue(server::ModeCompressor));
    session.PutCondition(conditions::DischargeByTemperature, true);
    session.PutCondition(conditions::CondensingTemperature_C, KelvinToCelsius(TcK));
    session.WriteSuctionByTemperature(TeK, DTsh, DTsc);

    // A product without capacity control is rated at full load and its results are scaled, so Cap
    // = 75 gives f = 0.75. In the other two cases the server receives Cap itself and f stays 1.
    double f = 1.0;
    // Load is tested before speed, so a product with both flags takes Cap as a percentage here.
    if (session.ProductFlag(product::VariableLoad)) {
        session.WriteCapacityStep(Cap);
    } else if (session.ProductFlag(product::VariableSpeed)) {
        session.WriteSpeed(SpeedCur, Cap);
    } else {
        f = Cap / 100.0;
    }

    // Both speed corrections test the first status, whether or not it was rated.
    const TQuarryStatus first = session.ReadStatus();
    if (StatusIn(first, {-23, -18, -1}) && session.ProductFlag(product::VariableSpeed)) {
        session.MoveSpeedToHighestAccepted(SpeedCur);
    }
    // Status -18 is in both lists. SpeedCur as it stands after the first search then decides
    // whether the second one runs as well.
    if (StatusIn(first, {-22, -18}) && session.ProductFlag(product::VariableSpeed) && SpeedCur < SpeedSearchPivotHz) {
        session.MoveSpeedToLowestAccepted(SpeedCur);
    }

    const TQuarryStatus status = session.ReadStatus();
    // Without valid results the five outputs keep the caller's values, and only the status tells.
    if (session.ResultsValid()) {
        ReadCompressorResults(session.CurrentResults(), f, W, Qc, ICur, VDisp, mDotSuc);
    }
    return status;
}

TQuarryStatus DunmereQuarryLibContainer::CalcCompressor(std::int32_t ProdId, double TeK, double PgcPa, double T3K,
                                                        double& DTsh, double DTsc, double Cap, bool Subcritical,
                                                        double& W, double& Qc, double& ICur, double& SpeedCur,
                                                        double& VDisp, double& mDotSuc, double& mDotInj,
                                                        double& TintermK, double& PintermPa)
{
    const std::lock_guard<std::recursive_mutex> lock(FSynchronizer);
    const TDunmereCompressorOrCondUnit* const product = FindProduct(ProdId);
    // A condensing unit is refused with the same status as an unknown id, before the cache or the
    // server is asked.
    if (product == nullptr || product->IsCondensingUnit) {
        return QuarryStatusProductNotCached;
    }

    // Decided from the cached record alone, so a hit needs no call to the server. Part-load
    // ratings are neither looked up nor stored.
    const bool cached = product->IsEvi && std::fabs(Cap - FullLoadPercent) <= FullLoadTolerancePercent;
    // Built from the superheat as requested, before the corrections below can change DTsh. A later
    // call with the same request therefore finds the rating again.
    const TDunmereEviRatingPoint point{ProdId, TeK, PgcPa, T3K, DTsh, DTsc, Cap, Subcritical};
    if (cached) {
        if (const auto rating = FEviCompressorRatingCache.Find(point)) {
            W = rating->W;
            Qc = rating->Qc;
            ICur = rating->ICur;
            SpeedCur = rating->Speed;
            VDisp = rating->VDisp;
            mDotSuc = rating->mDotSuc;
            mDotInj = rating->mDotInj;
            // DTsh is an output too: a point requested at 2 K but rated at 5 K comes back with 5
            // K, the superheat that belongs to the other values.
            DTsh = rating->DTsh;
            TintermK = rating->TintermK;
            PintermPa = rating->PintermPa;
            // The kept rating has no status field, so a hit answers 0, whatever status the server
            // gave with the first rating.
            return 0;
        }
    }

    const QuarryRatingSession session(QuarryApi(), *product);
    session.Select();
    session.PutCondition(conditions::RatingMode, session.ServerValue(server::ModeCompressor));
    session.PutCondition(conditions::GasCoolerOutletTemperature_C, KelvinToCelsius(T3K));
    session.PutCondition(conditions::DischargePressure_bar, PaToBar(PgcPa));
    // Transcritical: the discharge is given by pressure; the condensing
    // temperature written is a neutral placeholder the server does not use.
    session.PutCondition(conditions::CondensingTemperature_C, Subcritical ? KelvinToCelsius(T3K) : 25.0);
    session.PutCondition(conditions::DischargeByTemperature, Subcritical);
    session.WriteSuctionByTemperature(TeK, DTsh, DTsc);

    double f = 1.0;
    // Speed is tested before load here, so a product with both flags takes Cap as a speed in Hz.
    if (product->IsVariableSpeed) {
        session.WriteSpeed(SpeedCur, Cap);
    } else if (product->IsVariableLoad) {
        session.WriteCapacityStep(Cap);
    } else {
        f = Cap / 100.0;
    }

    TQuarryStatus status = session.ReadStatus();
    // Corrections run only when the server gave no results: superheat first, then speed, then
    // superheat once more. Conditions that were accepted stay exactly as requested.
    if (!session.ResultsValid()) {
        session.RaiseSuperheatWhileTooLow(DTsh, status);
        if (status == -16) {
            session.MoveSuperheatToHighestAccepted(DTsh);
        }
        const bool variableSpeed = session.ProductFlag(product::VariableSpeed);
        // For -18 and -1 the side of the pivot speed picks the direction: above it the highest
        // accepted speed is sought, below it the lowest, and exactly at it neither. Both tests use
        // the status from before any move to the highest superheat.
        if (StatusIn(status, {-23, -18, -1}) && variableSpeed && SpeedCur > SpeedSearchPivotHz) {
            session.MoveSpeedToHighestAccepted(SpeedCur);
        }
        if (StatusIn(status, {-22, -18, -1}) && variableSpeed && SpeedCur < SpeedSearchPivotHz) {
            session.MoveSpeedToLowestAccepted(SpeedCur);
        }
        // Read anew, because a changed speed may have changed which superheats the server accepts.
        if (session.ReadStatus() == -16) {
            session.MoveSuperheatToHighestAccepted(DTsh);
        }
    }

    status = session.ReadStatus();
    // The results stay unwritten and nothing is cached, so the next call asks the server again.
    // DTsh and SpeedCur may already hold corrected values.
    if (!session.ResultsValid()) {
        return status;
    }
    // Every value below from the one rating at the conditions now in force.
    const QuarryResults results = session.CurrentResults();
    ReadCompressorResults(results, f, W, Qc, ICur, VDisp, mDotSuc);
    if (session.ProductFlag(product::VapourInjection)) {
        mDotInj = results.Value(compresults::InjectionMassFlow_gs) * f / GramPerKilogram;
        TintermK = CelsiusToKelvin(results.Value(compresults::IntermediateTemperature_C));
        PintermPa = BarToPa(results.Value(compresults::IntermediatePressure_bar));
    } else {
        // Zeros replace whatever an earlier rating left in the caller's variables; 0 K and 0 Pa
        // mean that there is no intermediate state.
        mDotInj = 0.0;
        TintermK = 0.0;
        PintermPa = 0.0;
    }
    if (cached) {
        // The values must follow the field order of TDunmereEviCompressorRating. All ten are
        // doubles, so the compiler would accept two of them swapped.
        FEviCompressorRatingCache.Store(point,
                                        {W, Qc, ICur, SpeedCur, VDisp, mDotSuc, mDotInj, DTsh, TintermK, PintermPa});
    }
    return status;
}

TQuarryStatus DunmereQuarryLibContainer::CalcCompressor(std::int32_t ProdId, double PsucPa, double PdiscPa, double T3K,
                                                        double& PinjPa, double DTshInj, double Cap, bool Subcritical,
                                                        double& DTsh, double& W, double& ICur, double& SpeedCur,
                                                        double& VDisp, double& mDotSuc, double& mDotInj)
{
    const std::lock_guard<std::recursive_mutex> lock(FSynchronizer);
    const TDunmereCompressorOrCondUnit* const product = FindProduct(ProdId);
    if (product == nullptr) {
        return QuarryStatusProductNotCached;
    }
    // A negative superheat is raised to 0 K in the caller's variable as well.
    if (DTsh < 0.0) {
        DTsh = 0.0;
    }
    const QuarryRatingSession session(QuarryApi(), *product);
    session.Select();
    const bool injection = session.ProductFlag(product::VapourInjection);
    session.PutCondition(conditions::RatingMode,
                         session.ServerValue(injection ? server::ModeInjectionGiven : server::ModeCompressor));
    // Injection conditions go only to products rated in the mode with given injection; for others
    // PinjPa and DTshInj have no effect.
    if (injection) {
        session.PutCondition(conditions::InjectionFlag2C, false);
        session.PutCondition(conditions::InjectionPressure_bar, PaToBar(PinjPa));
        session.PutCondition(conditions::InjectionSuperheat_K, DTshInj);
    }
    session.PutCondition(conditions::SuctionByTemperature, false);
    session.PutCondition(conditions::SuctionPressure_bar, PaToBar(PsucPa));
    session.PutCondition(conditions::Flag10, false);
    // The same superheat goes into both conditions, so the two must be kept equal.
    session.PutCondition(conditions::SecondSuperheat_K, DTsh);
    session.PutCondition(conditions::SuctionSuperheat_K, DTsh);
    session.PutCondition(conditions::DischargePressure_bar, PaToBar(PdiscPa));
    session.PutCondition(conditions::GasCoolerOutletTemperature_C, KelvinToCelsius(T3K));
    session.PutCondition(conditions::CondensingTemperature_C, KelvinToCelsius(T3K));
    // Chooses which of the values above defines the discharge: the condensing temperature from T3K
    // when subcritical, otherwise PdiscPa.
    session.PutCondition(conditions::DischargeByTemperature, Subcritical);

    const double f = session.WriteCapacityLoadFirst(Cap, SpeedCur);

    TQuarryStatus status = session.ReadStatus();
    if (!session.ResultsValid()) {
        session.RaiseSuperheatWhileTooLow(DTsh, status);
        const bool variableSpeed = session.ProductFlag(product::VariableSpeed);
        if (StatusIn(status, {-23, -18, -1}) && variableSpeed && SpeedCur > SpeedSearchPivotHz) {
            session.MoveSpeedToHighestAccepted(SpeedCur);
        }
        // Unlike in the rating by gas-cooler pressure, status -1 leads only to the search for the
        // highest speed, not for the lowest.
        if (StatusIn(status, {-22, -18}) && variableSpeed && SpeedCur < SpeedSearchPivotHz) {
            session.MoveSpeedToLowestAccepted(SpeedCur);
        }
        // Read after the speed searches, so the tests for -16, 18 and 19 see the status at the
        // corrected speed.
        status = session.ReadStatus();
        if (status == -16) {
            session.MoveSuperheatToHighestAccepted(DTsh);
        }
    }
    // The injection pressure is corrected whatever the results: statuses 18 and
    // 19 come with a rating made at the pressures alone.
    if (status == 18 || status == 19) {
        const auto fault = status == 18 ? TInjectionPressureFault::TooHigh : TInjectionPressureFault::TooLow;
        // The search answers in bar. The pressure found goes back to the caller in Pa, so 45 bar
        // becomes 4500000 Pa, and is written to the server again so that the final rating is made
        // at it.
        PinjPa = BarToPa(session.FindInjectionPressure(fault));
        session.PutCondition(conditions::InjectionPressure_bar, PaToBar(PinjPa));
    }

    // The status and results must both be read after the last correction, so that they describe
    // the conditions handed back in DTsh, SpeedCur and PinjPa.
    status = session.ReadStatus();
    const QuarryResults results = session.CurrentResults();
    // ReadCompressorResults does not fit here, as it also writes a heat rejection, for which this
    // rating has no output. The scaling by f and the unit conversions are the same and must be
    // kept in step with it.
    W = results.Value(compresults::Power_kW) * f * WattPerKilowatt;
    ICur = results.Value(compresults::Current_A) * f;
    mDotSuc = results.Value(compresults::SuctionMassFlow_gs) * f / GramPerKilogram;
    mDotInj = results.Value(compresults::InjectionMassFlow_gs) * f / GramPerKilogram;
    VDisp = results.Value(compresults::Displacement_m3h) * f / SecondsPerHour;
    return status;
}

} // namespace glacimo

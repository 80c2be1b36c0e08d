//! Condensing-unit rating of the selection-server client.

#include "components/selection/DunmereQuarryLibContainer.h"

#include "quarry/QuarryDispatchIds.h"
#include "components/selection/QuarryRatingSession.h"
#include "components/selection/QuarryRatingUnits.h"

namespace glacimo {

using namespace quarry;

namespace {

//! At or below this "condensing temperature" none is given: the unit chooses
//! its discharge pressure from the ambient. Units: K.
constexpr double NoCondensingTemperatureK = 200.0;
//! Intermediate pressure written when the caller gives no injection pressure
//! above 1 bar. Units: bar.
constexpr double DefaultIntermediatePressureBar = 57.0;
//! Offset below the highest accepted superheat at the first correction, so that
//! the rating lies inside the accepted range. Units: K.
constexpr double SuperheatMarginK = 0.01;

} // namespace

TQuarryStatus DunmereQuarryLibContainer::CalcCondUnit(std::int32_t ProdId, double TeK, double TcK, double PinjPa,
                                                      double TambK, double /*DTsc*/, double Cap, double TandemCap,
                                                      double& DTsh, double& WComp, double& Qe, double& ICur,
                                                      double& SpeedCur, double& WFan, double& SpeedFan, double& mDotSuc,
                                                      double& mDotInj, double& mDotLiq, double& TinjK, double& Pinj,
                                                      double& Pdisc, double& TdiscK, double& T3_cat)
{
    const std::lock_guard<std::recursive_mutex> lock(FSynchronizer);
    const TDunmereCompressorOrCondUnit* const product = FindProduct(ProdId);
    if (product == nullptr) {
        return QuarryStatusProductNotCached;
    }
    if (DTsh < 0.0) {
        DTsh = 0.0;
    }
    Qe = 0.0;
    TinjK = 0.0;
    TdiscK = 0.0;
    T3_cat = 0.0;

    const bool condensingGiven = TcK > NoCondensingTemperatureK;
    const QuarryRatingSession session(QuarryApi(), *product);
    session.Select();
    session.PutCondition(conditions::RatingMode, session.ServerValue(server::ModeCondUnit));
    session.PutCondition(conditions::SuctionByTemperature, true);
    session.PutCondition(conditions::EvaporatingTemperature_C, KelvinToCelsius(TeK));
    session.PutCondition(conditions::AmbientTemperature_C, KelvinToCelsius(TambK));
    session.PutCondition(conditions::DischargeByTemperature, true);
    if (condensingGiven) {
        session.PutCondition(conditions::CondensingTemperature_C, KelvinToCelsius(TcK));
        session.PutCondition(conditions::IntermediatePressure_bar,
                             PinjPa > PaPerBar ? PaToBar(PinjPa - 10.0) : DefaultIntermediatePressureBar);
    }
    session.PutCondition(conditions::Flag10, false);
    session.PutCondition(conditions::SecondSuperheat_K, DTsh);
    session.PutCondition(conditions::SuctionSuperheat_K, DTsh);

    const double f = session.WriteCapacityLoadFirst(Cap, SpeedCur);
    session.PutCondition(conditions::TandemOperation, product->IsTandemCompressor && TandemCap != 0.0);

    TQuarryStatus status = session.ReadStatus();
    if (!session.ResultsValid()) {
        session.RaiseSuperheatWhileTooLow(DTsh, status);
        if (status == -16) {
            session.MoveSuperheatToHighestAccepted(DTsh, SuperheatMarginK);
            status = session.ReadStatus();
        }
        const bool variableSpeed = session.ProductFlag(product::VariableSpeed);
        if (StatusIn(status, {-23, -18, -1}) && variableSpeed && SpeedCur > SpeedSearchPivotHz) {
            session.MoveSpeedToHighestAccepted(SpeedCur);
        }
        if (StatusIn(status, {-22, -18, -1}) && variableSpeed && SpeedCur < SpeedSearchPivotHz) {
            session.MoveSpeedToLowestAccepted(SpeedCur);
        }
        status = session.ReadStatus();
        if (status == -16) {
            session.MoveSuperheatToHighestAccepted(DTsh);
        }
        if (status == -6) {
            session.MoveSuperheatToLowestAccepted(DTsh);
        }
    }

    status = session.ReadStatus();
    if (!session.ResultsValid()) {
        return status;
    }
    // Every value below from the one rating at the conditions now in force.
    const QuarryResults results = session.CurrentResults();
    // Only the extensive results (powers, capacity, current, mass flows) scale
    // with the capacity fraction; temperatures, pressures and the fan speed are
    // the unit's own at its operating point.
    WFan = results.Value(curesults::FanPower_W) * f;
    WComp = results.Value(curesults::TotalPower_kW) * f * WattPerKilowatt - WFan;
    Qe = results.Value(curesults::Capacity_kW) * f * WattPerKilowatt;
    ICur = results.Value(curesults::Current_A) * f;
    SpeedFan = results.ValueI4(curesults::FanSpeed);
    mDotLiq = results.Value(curesults::LiquidMassFlow_gs) * f / GramPerKilogram;
    TdiscK = CelsiusToKelvin(results.Value(curesults::DischargeTemperature_C));
    const double flow_gs = results.Value(curesults::MassFlow_gs);
    const double liquid_gs = results.Value(curesults::LiquidMassFlow_gs);
    const double third_gs = results.Value(curesults::ThirdMassFlow_gs);
    if (product->IsEvi) {
        mDotInj = results.Value(curesults::InjectionMassFlow_gs) * f / GramPerKilogram;
        Pinj = BarToPa(results.Value(curesults::InjectionPressure_bar));
        TinjK = CelsiusToKelvin(results.Value(curesults::InjectionTemperature_C));
        mDotSuc = (flow_gs + liquid_gs + third_gs) * f / GramPerKilogram;
    } else {
        mDotInj = 0.0;
        Pinj = PinjPa;
        TinjK = 0.0;
        mDotSuc = (flow_gs - liquid_gs + third_gs) * f / GramPerKilogram;
    }
    if (condensingGiven) {
        Pdisc = -1.0;
        T3_cat = CelsiusToKelvin(results.Value(curesults::CondenserOutletTemperature_C));
    } else {
        Pdisc = BarToPa(results.Value(curesults::DischargePressure_bar));
        T3_cat = CelsiusToKelvin(results.Value(curesults::OutletTemperature_C));
    }
    return status;
}

} // namespace glacimo

/*
 * Drives one rating of one product through automation calls: conditions are written to the server,
 * then its status or results are read back at them. Select has to come first, because status,
 * flags and results are read from whatever product the selector holds as current. The operating
 * point lives on the server, so even const methods change it, while callers carry DTsh, SpeedCur
 * and the status along by reference. The Find methods can leave a trial value in force; the Move
 * methods wrap them and write the final one.
 */
#include "components/selection/QuarryRatingSession.h"

#include "quarry/QuarryDispatchIds.h"
#include "components/selection/QuarryRatingUnits.h"

#include <comshim/Com.h>

#include <utility>

namespace glacimo::quarry {

namespace {

constexpr double SuperheatStepK = 0.5;
constexpr double SuperheatLimitK = 30.0;
constexpr double SecondsPerMinute = 60.0;

} // namespace

// The selector is fetched through the member server_, since the parameter has already been moved
// from; this relies on server_ being declared before selector_. The product is held by reference,
// so the record must outlive the session.
QuarryRatingSession::QuarryRatingSession(comshim::DispatchPtr server, const TDunmereCompressorOrCondUnit& product)
    : server_(std::move(server)),
      selector_(comshim::get_object(server_, server::Selector)),
      product_(product)
{}

void QuarryRatingSession::Select() const
{
    // Product, Results, ReadStatus and ResultsValid branch on the same flag, so they read the kind
    // of object that is selected here.
    const comshim::DispId select = product_.IsCondensingUnit ? selector::SelectCondUnit : selector::SelectCompressor;
    comshim::invoke(selector_, select, comshim::InvokeKind::Method, {product_.ProdId});
}

std::int32_t QuarryRatingSession::ServerValue(comshim::DispId id) const
{
    return comshim::get_property(server_, id).as_i4();
}

comshim::DispatchPtr QuarryRatingSession::Product() const
{
    return comshim::get_object(selector_,
                               product_.IsCondensingUnit ? selector::CurrentCondUnit : selector::CurrentCompressor);
}

comshim::DispatchPtr QuarryRatingSession::Conditions() const
{
    return comshim::get_object(selector_, selector::OperatingConditions);
}

comshim::DispatchPtr QuarryRatingSession::Results() const
{
    return comshim::get_object(Product(), product_.IsCondensingUnit ? condunit::Results : compressor::Results);
}

bool QuarryRatingSession::ProductFlag(comshim::DispId id) const
{
    return comshim::get_property(Product(), id).as_bool();
}

double QuarryRatingSession::ProductValue(comshim::DispId id) const
{
    return comshim::get_property(Product(), id).as_r8();
}

TQuarryStatus QuarryRatingSession::ReadStatus() const
{
    const comshim::DispId id = product_.IsCondensingUnit ? condunit::Status : compressor::Status;
    return NarrowQuarryStatus(comshim::get_property(Product(), id).as_i4());
}

bool QuarryRatingSession::ResultsValid() const
{
    return ProductFlag(product_.IsCondensingUnit ? condunit::ResultsValid : compressor::ResultsValid);
}

QuarryResults::QuarryResults(comshim::DispatchPtr results) : results_(std::move(results))
{}

double QuarryResults::Value(comshim::DispId id) const
{
    return comshim::get_property(results_, id).as_r8();
}

std::int32_t QuarryResults::ValueI4(comshim::DispId id) const
{
    return comshim::get_property(results_, id).as_i4();
}

QuarryResults QuarryRatingSession::CurrentResults() const
{
    return QuarryResults(Results());
}

void QuarryRatingSession::PutCondition(comshim::DispId id, double value) const
{
    comshim::put_property(Conditions(), id, comshim::Variant(value));
}

void QuarryRatingSession::PutCondition(comshim::DispId id, bool value) const
{
    comshim::put_property(Conditions(), id, comshim::Variant(value));
}

void QuarryRatingSession::PutCondition(comshim::DispId id, std::int32_t value) const
{
    comshim::put_property(Conditions(), id, comshim::Variant(value));
}

double QuarryRatingSession::Condition(comshim::DispId id) const
{
    return comshim::get_property(Conditions(), id).as_r8();
}

TQuarryStatus QuarryRatingSession::ProbeSuperheat(double superheatK) const
{
    PutCondition(conditions::SuctionSuperheat_K, superheatK);
    return ReadStatus();
}

// DTsh and status leave together, matching the last value written. From 29.8 K one more step
// writes 30.3 K and ends the loop, so the result can pass the limit by less than one step. The
// status may still be -6 on return.
void QuarryRatingSession::RaiseSuperheatWhileTooLow(double& DTsh, TQuarryStatus& status) const
{
    // The step count bound only matters for an absurd start far below zero; from
    // any sensible superheat the 30 K limit ends the loop first.
    for (int step = 0; status == -6 && DTsh < SuperheatLimitK && step < MaxSearchProbes; ++step) {
        DTsh += SuperheatStepK;
        status = ProbeSuperheat(DTsh);
    }
}

void QuarryRatingSession::WriteSuctionByTemperature(double TeK, double DTsh, double DTsc) const
{
    PutCondition(conditions::SuctionByTemperature, true);
    PutCondition(conditions::EvaporatingTemperature_C, KelvinToCelsius(TeK));
    PutCondition(conditions::Flag10, false);
    // Both superheat conditions start equal. Later probes and the Move methods change only
    // SuctionSuperheat_K, so this one keeps the value given here.
    PutCondition(conditions::SecondSuperheat_K, DTsh);
    PutCondition(conditions::SuctionSuperheat_K, DTsh);
    PutCondition(conditions::Flag18, false);
    PutCondition(conditions::Subcooling_K, DTsc);
}

void QuarryRatingSession::WriteCapacityStep(double Cap) const
{
    // The helper returns a 32-bit integer, which selects the integer overload of PutCondition;
    // passing Cap itself would send a floating-point variant.
    PutCondition(conditions::CapacityStep_percent, CapacityStepPercent(Cap));
}

void QuarryRatingSession::WriteSpeed(double& SpeedCur, double speedHz) const
{
    SpeedCur = speedHz;
    PutCondition(conditions::Speed_Hz, speedHz);
}

// Cap is a percentage for variable-load and fixed products but a frequency in Hz for
// variable-speed ones. A fixed product gets nothing written: Cap 75 returns 0.75 for scaling its
// results. SpeedCur changes only in the speed case.
double QuarryRatingSession::WriteCapacityLoadFirst(double Cap, double& SpeedCur) const
{
    if (product_.IsVariableLoad) {
        WriteCapacityStep(Cap);
    } else if (ProductFlag(product::VariableSpeed)) {
        WriteSpeed(SpeedCur, Cap);
    } else {
        return Cap / 100.0;
    }
    return 1.0;
}

void QuarryRatingSession::MoveSpeedToHighestAccepted(double& SpeedCur) const
{
    // The search may end on a refused probe, so the speed it returns is written again to bring the
    // server and SpeedCur into agreement.
    WriteSpeed(SpeedCur, FindMaxSpeed());
}

void QuarryRatingSession::MoveSpeedToLowestAccepted(double& SpeedCur) const
{
    WriteSpeed(SpeedCur, FindMinSpeed());
}

void QuarryRatingSession::MoveSuperheatToHighestAccepted(double& DTsh, double marginK) const
{
    DTsh = FindMaxSuperheat();
    // DTsh keeps the limit itself while the server gets the reduced value: a limit of 12 K with a
    // 1 K margin leaves DTsh at 12 and writes 11.
    PutCondition(conditions::SuctionSuperheat_K, DTsh - marginK);
}

void QuarryRatingSession::MoveSuperheatToLowestAccepted(double& DTsh) const
{
    DTsh = FindMinSuperheat();
    PutCondition(conditions::SuctionSuperheat_K, DTsh);
}

TQuarryProbe QuarryRatingSession::SpeedProbe() const
{
    return [this](double speedHz) {
        PutCondition(conditions::Speed_Hz, speedHz);
        return ReadStatus();
    };
}

// This is also what a speed search returns when no probe passes, because the bisection starts with
// it as the accepted end.
double QuarryRatingSession::MainsHz() const
{
    return product_.PowerSupply.Frequency == f60 ? 60.0 : 50.0;
}

double QuarryRatingSession::SpeedBoundHz(comshim::DispId rangeEnd, double recordHz) const
{
    if (product_.IsCondensingUnit) {
        return recordHz;
    }
    const comshim::DispatchPtr range = comshim::get_object(Product(), compressor::SpeedRange);
    const double bound = comshim::get_property(range, rangeEnd).as_r8();
    // A bound of zero counts as not given, so the cached record's figure is used instead.
    if (bound == 0.0) {
        return recordHz;
    }
    const std::int32_t unit = comshim::get_property(range, speedrange::UnitCode).as_i4();
    // The unit code is compared with the server's own value for Hz; any other unit is taken as
    // revolutions per minute, so 5400 becomes 90 Hz.
    return unit == ServerValue(server::SpeedUnitHz) ? bound : bound / SecondsPerMinute;
}

double QuarryRatingSession::FindMaxSpeed() const
{
    // The quarry:: prefix is needed: without it the name would resolve to this member function,
    // which hides the free search.
    return quarry::FindMaxSpeed(SpeedProbe(), MainsHz(), SpeedBoundHz(speedrange::Maximum, product_.MaxSpeedHz));
}

double QuarryRatingSession::FindMinSpeed() const
{
    return quarry::FindMinSpeed(SpeedProbe(), MainsHz(), SpeedBoundHz(speedrange::Minimum, product_.MinSpeedHz));
}

double QuarryRatingSession::FindMaxSuperheat() const
{
    // The search starts from the superheat in force on the server, not from the caller's DTsh, so
    // the condition must be written beforehand.
    return quarry::FindMaxSuperheat([this](double k) { return ProbeSuperheat(k); },
                                    Condition(conditions::SuctionSuperheat_K));
}

double QuarryRatingSession::FindMinSuperheat() const
{
    return quarry::FindMinSuperheat([this](double k) { return ProbeSuperheat(k); },
                                    Condition(conditions::SuctionSuperheat_K));
}

// Only returns the pressure; no Move method writes it, so that is left to the caller. With suction
// at 3 bar the bracket is 4 to 70 bar, and a current injection pressure of 2 bar lies outside it,
// so probing starts at 37 bar.
double QuarryRatingSession::FindInjectionPressure(TInjectionPressureFault fault) const
{
    const auto probe = [this](double injectionBar) {
        PutCondition(conditions::InjectionPressure_bar, injectionBar);
        return ReadStatus();
    };
    return quarry::FindInjectionPressure(probe, fault, Condition(conditions::SuctionPressure_bar),
                                         Condition(conditions::InjectionPressure_bar));
}

} // namespace glacimo::quarry

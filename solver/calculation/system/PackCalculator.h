#pragma once
//! Base of the system calculators: the pack system they work on and the
//! working values (loads, powers, temperatures) they fill for the store.

#include "base/CompressorTypes.h"

#include <functional>

namespace glacimo {

class TkemCompressorPackModel;
class TkemPackResults;
class TkemPackSystem;
class TkemSuctionSide;

//! Called by a system calculator after each pack calculation with the pack's
//! weighted result, the pack, its suction side, its warnings, its mechanical
//! capacity (W) and whether it is the LT pack. It may raise to stop the
//! calculation (cancellation).
using THandleCondUnitWarnings =
    std::function<void(const TkemPackResults& WeightCalc, TkemCompressorPackModel& APack, TkemSuctionSide& SucSide,
                       TWarnings Warnings, double QeMech, bool IsLt)>;

class TorvekPackCalculator {
public:
    //! Keeps ASystem (not owned; it must outlive the calculator).
    explicit TorvekPackCalculator(TkemPackSystem& ASystem) : FSystem(&ASystem) {}
    virtual ~TorvekPackCalculator() = default;
    TorvekPackCalculator(const TorvekPackCalculator&) = delete;
    TorvekPackCalculator& operator=(const TorvekPackCalculator&) = delete;

    TkemPackSystem& System() const { return *FSystem; }

protected:
    TkemPackSystem* FSystem;
    // Loads and powers. Units: W.
    double FQeRequiredLT = 0.0;
    double FQeRequiredMT = 0.0;
    double FQeMechMT = 0.0;
    double FQeMechLT = 0.0;
    double FQeGroundMT = 0.0;
    double FQeGroundLT = 0.0;
    double FQeFreeMT = 0.0;
    double FQeFreeLT = 0.0;
    double FWFreeCoolLT = 0.0;
    double FWFreeCoolMT = 0.0;
    double FWGroundwaterLT = 0.0;
    double FWGroundwaterMT = 0.0;
    //! End temperature of heat recovery. Units: K.
    double FTEndHR = 0.0;
    double FWEvapLT = 0.0;
    double FWEvapMT = 0.0;
    double FEvapCapLT = 0.0;
    double FEvapCapMT = 0.0;
    //! Supply temperature. Units: K.
    double FTSupply = 0.0;
    double FQcRequired = 0.0;
    double FWCond = 0.0;
};

} // namespace glacimo

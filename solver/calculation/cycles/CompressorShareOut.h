#pragma once
//! Meeting a required suction volume flow with a list of compressors: the
//! compressors are switched on in list order at full capacity and one of
//! them modulates for the rest (the first one when it runs at variable speed,
//! else the last one switched on, by its capacity steps).
//!
//! The list, the rating and the speed search are parameters, so the booster's
//! parallel compressors and the two-stage cycle's low-stage and intermediate
//! compressors share one routine. Volume flows in m3/s; capacity entries in
//! percent, or the speed for a continuously controlled compressor.

#include "base/CompressorTypes.h"

#include <functional>
#include <limits>
#include <vector>

namespace glacimo {

class TkemCompressorModel;
class TkemCompressorPackModel;

//! Rates one compressor of the list at a capacity; the rating's own
//! conditions (and any value it passes by reference from one rating to the
//! next, such as a superheat) live in the caller's closure.
using TShareOutRating = std::function<void(TkemCompressorModel& Comp, double Cap)>;

//! Search for the speed of the modulated variable-speed compressor.
enum class TShareOutSearch : unsigned char {
    Secant, //!< secant iteration within the speed range
    Brent   //!< Brent's method on the speed range as bracket
};

//! What a step of the list does where it would move more than requested.
enum class TShareOutExcess : unsigned char {
    //! It runs (its compressors then run part of the time): the request must
    //! be met, as an air-conditioning load.
    RunPartTime,
    //! A step past the first whose least volume flow exceeds the request
    //! stays off: the step before it runs at full capacity, and the rest goes
    //! elsewhere, as flash gas through the bypass valve. (Whether the first
    //! step runs at all is the caller's to decide.)
    LeaveRest
};

//! The least- and full-speed ratings of the modulated compressor 0 at the
//! rating conditions of a caller that shares out again and again at the same
//! conditions (a balance's iterations), so they are rated once. The caller
//! must not rate compressor 0 elsewhere while it keeps the memo.
struct TShareOutMemo {
    bool Known = false;
    //! Volume flows at the least and at the full capacity. Units: m3/s.
    double Vmin = 0.0;
    double Vfull = 0.0;
    //! Capacity entries (speed reached) at the least and full capacity.
    double CapMin = 0.0;
    double CapFull = 0.0;
    //! Swept volume flow at the full capacity. Units: m3/s.
    double VDispFull = 0.0;
    //! Capacity whose rating compressor 0 holds; NaN when not known.
    double RatedCap = std::numeric_limits<double>::quiet_NaN();
};

//! The models of the main or the intermediate list of a pack, in list order.
std::vector<TkemCompressorModel*> ShareOutList(const TkemCompressorPackModel& pack, bool intermediate);

//! Volume flow of a compressor at its last rating, EtaVol x VDisp; 0 for a
//! rating that gave no swept volume (a failed rating leaves -300 in both).
double RatedSuctionVolume(const TkemCompressorModel& Comp);

//! Shares VRest out over List, writing entry k of Caps for compressor k
//! (Caps grows to the list's length when shorter). Relies on every
//! compressor's last rating being at its highest capacity, and on a variable-
//! speed compressor standing first. On return VRest holds what the
//! compressors do not take: 0 when they cover it, positive when they cannot,
//! negative when the least capacity of the modulated compressor delivers more.
//! Compressor 0 is left holding the rating of its capacity entry. A memo,
//! when given, saves the least- and full-speed ratings of repeated calls, and
//! makes each call's result depend on its VRest alone: compressor 0 meets
//! VRest to a relative 1e-9, whatever rating an earlier call left it with.
//! Excess tells what a step does that moves more than VRest.
void ShareOutSuctionVolume(const std::vector<TkemCompressorModel*>& List, TkemCapCombination& Caps, double& VRest,
                           const TShareOutRating& Rate, TShareOutSearch Search, TShareOutMemo* Memo = nullptr,
                           TShareOutExcess Excess = TShareOutExcess::RunPartTime);

} // namespace glacimo

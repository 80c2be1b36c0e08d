#pragma once
//! One rating of one cached product on the selection server: typed access to
//! the selector's objects, the status and the results, and the searches for an
//! accepted operating point bound to this product.
//!
//! The selector is fetched once per rating; the objects below it (operating
//! conditions, current product, results, speed range) are fetched again for
//! every access, so each access reflects the server's state at that moment;
//! CurrentResults fetches the results once for several reads.

#include "components/selection/DunmereProductRecords.h"
#include "components/selection/QuarrySearches.h"
#include "components/selection/QuarryStatus.h"

#include <comshim/Dispatch.h>

namespace glacimo::quarry {

//! The results of one rating at the conditions in force when they were
//! fetched: several values read from them belong to that one rating.
class QuarryResults {
public:
    explicit QuarryResults(comshim::DispatchPtr results);
    //! An R8 value, in the server's unit.
    double Value(comshim::DispId id) const;
    //! An I4 value.
    std::int32_t ValueI4(comshim::DispId id) const;

private:
    comshim::DispatchPtr results_;
};

class QuarryRatingSession {
public:
    //! Fetches the selector of `server` for a rating of `product`.
    QuarryRatingSession(comshim::DispatchPtr server, const TDunmereCompressorOrCondUnit& product);

    //! Makes the product current on the server (compressor or condensing unit).
    void Select() const;

    //! An I4 property of the server object (kinds, modes, unit codes).
    std::int32_t ServerValue(comshim::DispId id) const;

    //! A BOOL property of the current product.
    bool ProductFlag(comshim::DispId id) const;
    //! An R8 property of the current product.
    double ProductValue(comshim::DispId id) const;
    //! The current product's status at the conditions in force (one fresh read).
    TQuarryStatus ReadStatus() const;
    //! Whether the current product's results at the conditions in force are valid.
    bool ResultsValid() const;
    //! The current product's results at the conditions in force, fetched
    //! once for reading several values (the server rates once for them).
    QuarryResults CurrentResults() const;

    void PutCondition(comshim::DispId id, double value) const;
    void PutCondition(comshim::DispId id, bool value) const;
    void PutCondition(comshim::DispId id, std::int32_t value) const;
    //! An R8 operating condition, in the server's unit.
    double Condition(comshim::DispId id) const;

    //! Writes `superheatK` as the adjusted superheat and returns the status at it.
    TQuarryStatus ProbeSuperheat(double superheatK) const;

    //! While the status is -6 and the superheat below 30 K: raise the superheat
    //! by 0.5 K, write it and read the status. Units: K.
    void RaiseSuperheatWhileTooLow(double& DTsh, TQuarryStatus& status) const;

    //! Writes the suction side by evaporating temperature, the superheat (both
    //! superheat conditions) and the subcooling, in this order: 0x60020004,
    //! 0x60020000, 0x60020010, 0x6002000C, 0x6002000E, 0x60020018, 0x60020014.
    //! Units: K.
    void WriteSuctionByTemperature(double TeK, double DTsh, double DTsc) const;

    //! Capacity setting of a variable-load product: the whole percentage of `Cap`.
    void WriteCapacityStep(double Cap) const;
    //! Speed setting: SpeedCur := speedHz, written to the server. Units: Hz.
    void WriteSpeed(double& SpeedCur, double speedHz) const;
    //! Capacity setting tested in the order variable load (the cached record),
    //! then variable speed (the server's flag). Returns the fraction by which the
    //! results of a product rated at full capacity are scaled: 1, or Cap / 100.
    double WriteCapacityLoadFirst(double Cap, double& SpeedCur) const;

    //! SpeedCur := the highest accepted speed, written. Units: Hz.
    void MoveSpeedToHighestAccepted(double& SpeedCur) const;
    //! SpeedCur := the lowest accepted speed, written. Units: Hz.
    void MoveSpeedToLowestAccepted(double& SpeedCur) const;
    //! DTsh := the highest accepted superheat; DTsh - `marginK` is written. Units: K.
    void MoveSuperheatToHighestAccepted(double& DTsh, double marginK = 0.0) const;
    //! DTsh := the lowest accepted superheat, written. Units: K.
    void MoveSuperheatToLowestAccepted(double& DTsh) const;

    //! The searches of QuarrySearches.h with this product's bounds and probes.
    double FindMaxSpeed() const;
    double FindMinSpeed() const;
    double FindMaxSuperheat() const;
    double FindMinSuperheat() const;
    double FindInjectionPressure(TInjectionPressureFault fault) const;

private:
    comshim::DispatchPtr Product() const;
    comshim::DispatchPtr Conditions() const;
    comshim::DispatchPtr Results() const;
    TQuarryProbe SpeedProbe() const;
    //! Frequency at which the server is assumed to accept a product. Units: Hz.
    double MainsHz() const;
    //! One end of the speed range for the speed searches. Units: Hz.
    double SpeedBoundHz(comshim::DispId rangeEnd, double recordHz) const;

    comshim::DispatchPtr server_;
    comshim::DispatchPtr selector_;
    const TDunmereCompressorOrCondUnit& product_;
};

} // namespace glacimo::quarry

#pragma once
//! Consistency of the heat reclaim of one result level: the set temperature
//! between the discharge and the gas-cooler outlet, one mass flow through the
//! reclaim exchanger, and enough capacity.

#include "foundation/solver/SolverRecords.h"

#include <QtCore/QVector>

namespace glacimo::desktop {

//! The form's heat-reclaim settings as they apply to one job.
struct HeatReclaimSettings {
    //! Whether heat reclaim takes part in the job.
    bool active = false;
    //! Set temperature of the reclaimed heat. Units: K.
    double Tset_K = kNoValue;
    //! Whether a least capacity is asked for.
    bool minimumActive = false;
    //! Least capacity. Units: W.
    double minimum_W = kNoValue;
};

//! What is inconsistent, with the two values the message names.
struct HeatReclaimFinding {
    enum Kind {
        SetAboveDischarge,    //!< first: Tset (K), second: T4 (K)
        SetBelowGasCoolerOut, //!< first: Tset (K), second: T6 (K)
        MassFlowMismatch,     //!< first: m4, second: m5 (kg/s)
        CapacityTooLow,       //!< first: capacity, second: least capacity (W)
    };
    Kind kind;
    double first;
    double second;
};

//! Checks the heat reclaim between the mixed discharge, the gas-cooler inlet
//! and the gas-cooler outlet. `capacity_W` is the discharge flow times the
//! enthalpy drop from the discharge to the gas-cooler inlet when the reclaim is
//! active and the points are available, else NaN. False when the points are missing or a finding was made; an inactive
//! reclaim is true with no findings.
bool evaluateHeatReclaim(const CSolverCyclePoints& points, const HeatReclaimSettings& settings, double& capacity_W,
                         QVector<HeatReclaimFinding>& findings);

} // namespace glacimo::desktop

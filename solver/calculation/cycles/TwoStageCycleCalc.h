#pragma once
//! What the two-stage transcritical cycles share: an MT and an LT pack
//! result, the 37 state points of the whole system, their copy into the
//! results of both packs, and the discharge limit of the MT compressors.
//!
//! Units: SI (K, Pa, J/kg, kg/s, W).

#include "base/PackResults.h"
#include "base/SolverErrors.h"
#include "calculation/cycles/OrvekCycleCalc.h"
#include "calculation/cycles/PropertyMemo.h"
#include "calculation/cycles/TwoStageStates.h"

namespace glacimo {

class TkemCompressorPackModel;
class TRefrigerantWrapper;

//! Even saturated suction gas leaves the hottest MT compressor above the
//! highest discharge temperature: the compressors take no liquid, and no
//! cooling of their suction brings them to it.
class EDischargeAboveLimit : public ESolverError {
public:
    EDischargeAboveLimit() : ESolverError("Discharge above its limit at a saturated suction") {}
};

class TwoStageCycleCalc : public OrvekCycleCalc {
public:
    //! Base results, then every state point unset.
    void ClearResults() override;

    //! The MT (LT) result with the 37 state points of the whole system.
    void StoreResults(TkemPackResults& PackResults) const override;
    void StoreResultsLT(TkemPackResults& PackResults) const;

    //! MT capacity and gas-cooler heat; LT capacity and heat rejection. Units: W.
    double Qe() const override { return Mts.Qe; }
    double Qc() const override { return Mts.Qc; }
    double QeLt() const { return Lts.Qe; }
    double QcLt() const { return Lts.Qc; }

    const TkemPackResults& MtResults() const { return Mts; }
    const TkemPackResults& LtResults() const { return Lts; }
    //! The state points of the last evaluation.
    const two_stage::TPointSet& Points() const { return FPoints; }

protected:
    //! Per-compressor fan speeds a result carries.
    enum class TFanSpeeds { None, PerModel, PerUnit };

    TwoStageCycleCalc(TkemCompressorPackModel& APackModel, TFanSpeeds mtFans);

    //! Sets the LT pack (not owned), a fresh LT result sized to it, and clears
    //! the results. Raises EInvalidStage for an LT pack with vapour-injection
    //! compressors: neither two-stage cycle has an LT injection pressure, flow
    //! or temperature.
    void SetLtPack(TkemCompressorPackModel& APackModelLT, TFanSpeeds ltFans, const char* cycleName);

    const TRefrigerantWrapper& Refrig() const;

    //! MT discharge (points 1) for suction at TSucK, lowered to the highest
    //! discharge temperature `Mts.TDiscMax` of the hottest compressor by
    //! cooling the suction gas, down to saturated gas. Returns the suction
    //! enthalpy of the discharge computed (hSuc when no limit applies).
    //! Raises EDischargeAboveLimit where even saturated gas discharges above
    //! the limit, and "Suction temperature not found, iteration halted" where
    //! the correction does not settle.
    double LimitDischarge(const two_stage::TInjectionState& inj, double TSucK, double hSuc);

    //! MT capacity (the MT evaporators plus the LT heat rejected into the MT
    //! suction, less it when the MT evaporators carry a flow below nil: a
    //! small flow that carries a small load is their own),
    //! gas-cooler heat, shell heat, and heat recovery from point 3 down
    //! to `Mts.TEndHrK` (point 4, `Mts.QHeatRecovery`). Needs `Lts.Qc`.
    void MtCapacitiesAndHeatRecovery();

    TkemCompressorPackModel* FPackModelLT = nullptr;
    TkemPackResults Mts;
    TkemPackResults Lts;
    two_stage::TPointSet FPoints;
    //! Saturation states, fixed-temperature and isentropic states: the
    //! pressures and temperatures repeat from pass to pass and from point to
    //! point of a pack's searches, whose refrigerant keeps its settings.
    TPropertyMemo FMemo;
    //! Ends of the packs' last isentropes, the starts of their next ones.
    two_stage::TIsentropeStarts FMtIsentropes;
    two_stage::TIsentropeStarts FLtIsentropes;
    //! Volume of each point's last temperature inversion, the start of its
    //! next one; 0 before the first. Units: m3/kg.
    two_stage::TPoints FVolumes{};
};

} // namespace glacimo

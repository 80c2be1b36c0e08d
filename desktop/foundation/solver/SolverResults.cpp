// Reading results and state points back from the solver, and cutting the state
// points into the lines of the pressure-enthalpy diagram.
#include "foundation/solver/SolverWrapper.h"

#include <array>
#include <string>
#include <vector>

namespace glacimo::desktop {

namespace {

//! Warning bits taken over into a stage record; the solver's bits 13 and above
//! are moved between stages inside the solver and never reach a caller.
constexpr unsigned kWarningBitCount = CSOLVER_WARNING_BIT_COUNT;

//! Values asked for per state point call; the solver writes at most 50.
constexpr int kStatePointBufferLength = 100;

// Each level is read in this order, so when several stages fail, the one latest in this list
// decides the status that is returned.
constexpr std::array<CSolverStage, 3> kStages = {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT, CSOLVER_STAGE_IT};

// All four must succeed for a level to count as good, even temperature, whose values are later
// dropped.
constexpr std::array<CSolverPropId, 4> kStatePointProperties = {CSOLVER_PROP_ENTHALPY, CSOLVER_PROP_PRESSURE,
                                                                CSOLVER_PROP_TEMPERATURE, CSOLVER_PROP_MASS_FLOW};

//! The nine cycle parts and the state points each line joins, the same for
//! every system configuration.
struct CyclePart {
    int number;
    // The order is the drawing order, and a point may appear twice where a line has to run back
    // over itself.
    std::vector<CSolverPoint> statePoints;
};

// Hands out one shared table, built on the first call and read-only afterwards, so the reference
// stays valid for the rest of the run.
const std::array<CyclePart, 9>& cycle_parts()
{
    static const std::array<CyclePart, 9> parts = {{
        {1,
         {CSOLVER_POINT_SUCTION, CSOLVER_POINT_DISCHARGE, CSOLVER_POINT_DISCHARGE_LINE, CSOLVER_POINT_GAS_COOLER_IN,
          CSOLVER_POINT_GAS_COOLER_OUT, CSOLVER_POINT_HP_VALVE_IN, CSOLVER_POINT_RECEIVER_IN,
          CSOLVER_POINT_RECEIVER_LIQUID, CSOLVER_POINT_LIQUID_LINE, CSOLVER_POINT_MT_EVAP_IN, CSOLVER_POINT_MT_EVAP_OUT,
          CSOLVER_POINT_MT_SUCTION_LINE}},
        {2,
         {CSOLVER_POINT_SUCTION, CSOLVER_POINT_DISCHARGE, CSOLVER_POINT_DISCHARGE_LINE, CSOLVER_POINT_GAS_COOLER_IN,
          CSOLVER_POINT_GAS_COOLER_OUT, CSOLVER_POINT_HP_VALVE_IN, CSOLVER_POINT_RECEIVER_IN,
          CSOLVER_POINT_RECEIVER_VAPOUR, CSOLVER_POINT_BYPASS_OUT}},
        {3,
         {CSOLVER_POINT_AC_EVAP_OUT, CSOLVER_POINT_IT_SUCTION, CSOLVER_POINT_IT_DISCHARGE, CSOLVER_POINT_HP_VALVE_IN,
          CSOLVER_POINT_RECEIVER_IN, CSOLVER_POINT_RECEIVER_LIQUID, CSOLVER_POINT_LIQUID_LINE,
          CSOLVER_POINT_AC_EVAP_IN}},
        {4,
         {CSOLVER_POINT_IT_SUCTION, CSOLVER_POINT_IT_DISCHARGE, CSOLVER_POINT_HP_VALVE_IN, CSOLVER_POINT_RECEIVER_IN,
          CSOLVER_POINT_RECEIVER_VAPOUR}},
        {5,
         {CSOLVER_POINT_ECON_INJ_OUT, CSOLVER_POINT_INJECTION_LINE, CSOLVER_POINT_DISCHARGE,
          CSOLVER_POINT_DISCHARGE_LINE, CSOLVER_POINT_GAS_COOLER_OUT, CSOLVER_POINT_ECON_INJ_IN}},
        {6,
         {CSOLVER_POINT_FLASH_INJECTION, CSOLVER_POINT_DISCHARGE, CSOLVER_POINT_DISCHARGE_LINE,
          CSOLVER_POINT_HP_VALVE_IN, CSOLVER_POINT_RECEIVER_IN}},
        {7,
         {CSOLVER_POINT_RECEIVER_IN, CSOLVER_POINT_RECEIVER_VAPOUR, CSOLVER_POINT_BYPASS_OUT,
          CSOLVER_POINT_RECEIVER_VAPOUR}},
        {8,
         {CSOLVER_POINT_LIQUID_LINE, CSOLVER_POINT_LIQUID_INJECTION, CSOLVER_POINT_SUCTION,
          CSOLVER_POINT_LIQUID_INJECTION}},
        {9,
         {CSOLVER_POINT_LT_EVAP_OUT, CSOLVER_POINT_LT_SUCTION, CSOLVER_POINT_LT_DISCHARGE,
          CSOLVER_POINT_LT_DISCHARGE_LINE, CSOLVER_POINT_LT_TO_MT_SUCTION, CSOLVER_POINT_SUCTION,
          CSOLVER_POINT_DISCHARGE_LINE, CSOLVER_POINT_HP_VALVE_IN, CSOLVER_POINT_RECEIVER_IN, CSOLVER_POINT_LT_LIQUID,
          CSOLVER_POINT_LT_EVAP_IN}},
    }};
    return parts;
}

//! The point list of one level built from the arrays that were delivered.
QVector<CSolverStatePoint> build_points(const QMap<CSolverPropId, QVector<double>>& arrays)
{
    // Stays empty when no array was delivered. A quantity missing from the map leaves its field
    // NaN in every point, while the other fields are still filled.
    QVector<CSolverStatePoint> points;
    bool first = true;
    for (auto it = arrays.cbegin(); it != arrays.cend(); ++it) {
        const QVector<double>& values = it.value();
        if (first) {
            // The first array sets the number of points. `GetStatePoints` passes whole buffers, so
            // that is 100 entries, and those past the solver's last written value stay NaN.
            points = QVector<CSolverStatePoint>(values.size());
            first = false;
        }
        // Entry n of every array must describe the same point n. Arrays of different length cannot
        // be matched up, so the whole list is given up rather than partly filled.
        if (values.size() != points.size()) {
            return {};
        }
        // Pointing at the member to fill lets one copy loop serve all quantities; null means there
        // is nothing to copy.
        double CSolverStatePoint::*field = nullptr;
        switch (it.key()) {
        case CSOLVER_PROP_ENTHALPY: field = &CSolverStatePoint::h; break;
        case CSOLVER_PROP_PRESSURE: field = &CSolverStatePoint::p; break;
        case CSOLVER_PROP_MASS_FLOW: field = &CSolverStatePoint::mDot; break;
        case CSOLVER_PROP_TEMPERATURE: break; // fetched, but no field holds it
        }
        if (field != nullptr) {
            for (int i = 0; i < values.size(); ++i) {
                points[i].*field = values[i];
            }
        }
    }
    return points;
}

} // namespace

// Reads three levels times three stages, nine calls in all, and carries on after a failure so that
// the remaining records are still filled. The return value is the last failure met, or success;
// each record keeps its own status.
CSolverStatus CSolverWrapper::GetResults(int32_t projectId, CSolverCycleOutputsPartLoads& outputs) const
{
    // Checked before the clear, so without the export the caller's earlier results stay as they
    // were.
    if (exports_.GetResults == nullptr) {
        return CSOLVER_UNEXPECTED_ERROR;
    }
    outputs.clear();
    CSolverStatus overall = CSOLVER_SUCCESS;
    for (int level = 0; level < kResultLevelCount; ++level) {
        for (const CSolverStage stage : kStages) {
            // A new record for each call keeps values of one stage from showing up in the next:
            // whatever the solver does not write stays NaN.
            CSolverStageOutputs record;
            int32_t warnings = 0;
            // The three compressor lists share a single length argument, so they must be equally
            // long. The solver writes straight into the lists, which therefore need their full
            // size before the call.
            const int32_t result = exports_.GetResults(
                projectId, stage, level, &record.Qe, &record.QComp, &record.WComp, &record.WFan, &record.Current,
                &record.COP, &record.f_Q, &record.PackCompCap, &record.runTime, &record.Tamb, &record.QeMin, &warnings,
                record.CompSpeed.size(), record.CompStatus.data(), record.CompSpeed.data(), record.CompCap.data(),
                record.FanSpeed.size(), record.FanSpeed.data());
            record.status = solver_status_from_result(result);
            // A system without an IT stage answers 6 for stage 3: stored, but
            // no failure of the read.
            const bool missingItStage = stage == CSOLVER_STAGE_IT && record.status == CSOLVER_INVALID_STAGE;
            if (record.status != CSOLVER_SUCCESS && !missingItStage) {
                overall = record.status;
            }
            // Tested as unsigned bits. A value of 5 (binary 101) sets warnings 0 and 2 to true and
            // the others to false; every bit gets an entry, so a filled record never has gaps.
            const auto bits = static_cast<uint32_t>(warnings);
            for (unsigned k = 0; k < kWarningBitCount; ++k) {
                record.Warnings[k] = (bits & (1u << k)) != 0;
            }
            // Stored whatever the status, so callers must look at `status` before using the
            // values.
            outputs[level][stage] = record;
        }
    }
    return overall;
}

CSolverStatus CSolverWrapper::GetStatePoints(int32_t projectId, CSolverCyclePointsPartLoads& points) const
{
    if (exports_.GetStatePoints == nullptr) {
        return CSOLVER_UNEXPECTED_ERROR;
    }
    CSolverStatus overall = CSOLVER_SUCCESS;
    for (int level = 0; level < kResultLevelCount; ++level) {
        CSolverCyclePoints& entry = points[level];
        // Drops points left from an earlier calculation, as the caller's map is not cleared as a
        // whole.
        entry = CSolverCyclePoints{};
        QMap<CSolverPropId, QVector<double>> kept;
        for (const CSolverPropId property : kStatePointProperties) {
            // Filled with NaN beforehand so that entries the solver leaves alone can be told from
            // real values.
            QVector<double> buffer(kStatePointBufferLength, kNoValue);
            const CSolverStatus status = solver_status_from_result(
                exports_.GetStatePoints(projectId, property, level, kStatePointBufferLength, buffer.data()));
            // The buffer of a failed quantity is discarded. If only pressure fails, enthalpy and
            // mass flow are still delivered and `p` stays NaN, but the level is marked as failed.
            if (status != CSOLVER_SUCCESS) {
                overall = status;
                continue;
            }
            kept.insert(property, buffer);
        }
        // A failure at an earlier level is reported by the later ones as well.
        entry.status = overall;
        entry.points = build_points(kept);
    }
    return overall;
}

// Turns the point list of one level into nine closed lines, keyed by part number. Points of a
// failed level are refused, and `parts` is then left untouched.
bool CSolverWrapper::cycle_part_point_indices(const CSolverCyclePoints& points, CSolverCyclePartPoints& parts)
{
    if (points.status != CSOLVER_SUCCESS) {
        return false;
    }
    parts.clear();
    for (const CyclePart& part : cycle_parts()) {
        CSolverCyclePoints line;
        line.status = CSOLVER_SUCCESS;
        for (const CSolverPoint point : part.statePoints) {
            // The enum value is itself the position in the list, with no offset.
            const int index = point;
            if (index < 0 || index >= points.points.size()) {
                // Drawn without the missing point; the caller may read why.
                errorText_ = "Index out of bounds: " + std::to_string(index);
                continue;
            }
            line.points.append(points.points[index]);
        }
        // Repeating the first point closes the line: the five points of part 4 become six entries.
        // Part 7 lists the receiver vapour point on both sides of the bypass outlet, so closing it
        // retraces the same path instead of cutting across. A single point has nothing to close.
        if (line.points.size() >= 2) {
            line.points.append(line.points.front());
        }
        // Inserted even when points were skipped, so a line can be short or empty and its size has
        // to be checked before drawing.
        parts.insert(part.number, line);
    }
    return !parts.isEmpty();
}

} // namespace glacimo::desktop

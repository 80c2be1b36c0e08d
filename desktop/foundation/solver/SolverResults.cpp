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
constexpr unsigned kWarningBitCount = 13;

//! Values asked for per state point call; the solver writes at most 50.
constexpr int kStatePointBufferLength = 100;

constexpr std::array<CSolverStage, 3> kStages = {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT,
                                                 CSOLVER_STAGE_IT};

constexpr std::array<CSolverStatePointProperty, 4> kStatePointProperties = {
    STATE_POINT_ENTHALPY, STATE_POINT_PRESSURE, STATE_POINT_TEMPERATURE, STATE_POINT_MASS_FLOW};

//! The nine cycle parts and their state point numbers (1-based positions in a
//! level's point list), the same for every system configuration.
struct CyclePart {
    int number;
    std::vector<int> statePoints;
};

const std::array<CyclePart, 9>& cycle_parts() {
    static const std::array<CyclePart, 9> parts = {{
        {1, {1, 2, 3, 5, 6, 7, 8, 9, 12, 13, 14, 15}},
        {2, {1, 2, 3, 5, 6, 7, 8, 10, 11}},
        {3, {22, 23, 24, 7, 8, 9, 12, 21}},
        {4, {23, 24, 7, 8, 10}},
        {5, {18, 19, 2, 3, 6, 17}},
        {6, {20, 2, 3, 7, 8}},
        {7, {8, 10, 11, 10}},
        {8, {12, 16, 1, 16}},
        {9, {27, 28, 29, 30, 31, 1, 3, 7, 8, 25, 26}},
    }};
    return parts;
}

//! The point list of one level built from the arrays that were delivered.
QVector<CSolverStatePoint> build_points(
    const QMap<CSolverStatePointProperty, QVector<double>>& arrays) {
    QVector<CSolverStatePoint> points;
    bool first = true;
    for (auto it = arrays.cbegin(); it != arrays.cend(); ++it) {
        const QVector<double>& values = it.value();
        if (first) {
            points = QVector<CSolverStatePoint>(values.size());
            first = false;
        }
        if (values.size() != points.size()) {
            return {};
        }
        double CSolverStatePoint::*field = nullptr;
        switch (it.key()) {
        case STATE_POINT_ENTHALPY: field = &CSolverStatePoint::h; break;
        case STATE_POINT_PRESSURE: field = &CSolverStatePoint::p; break;
        case STATE_POINT_MASS_FLOW: field = &CSolverStatePoint::mDot; break;
        case STATE_POINT_TEMPERATURE: break; // fetched, but no field holds it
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

CSolverStatus CSolverWrapper::GetResults(int32_t projectId,
                                         CSolverCycleOutputsPartLoads& outputs) const {
    if (exports_.GetResults == nullptr) {
        return CSOLVER_UNEXPECTED_ERROR;
    }
    outputs.clear();
    CSolverStatus overall = CSOLVER_SUCCESS;
    for (int level = 0; level < kResultLevelCount; ++level) {
        for (const CSolverStage stage : kStages) {
            CSolverStageOutputs record;
            int32_t warnings = 0;
            const int32_t result = exports_.GetResults(
                projectId, stage, level, &record.Qe, &record.QComp, &record.WComp, &record.WFan, &record.Current,
                &record.COP, &record.f_Q, &record.PackCompCap, &record.runTime, &record.Tamb, &record.QeMin, &warnings,
                record.CompSpeed.size(), record.CompStatus.data(), record.CompSpeed.data(), record.CompCap.data(),
                record.FanSpeed.size(), record.FanSpeed.data());
            record.status = solver_status_from_result(result);
            // A system without an IT stage answers 6 for stage 3: stored, but
            // no failure of the read.
            const bool missingItStage =
                stage == CSOLVER_STAGE_IT && record.status == CSOLVER_INVALID_STAGE;
            if (record.status != CSOLVER_SUCCESS && !missingItStage) {
                overall = record.status;
            }
            const auto bits = static_cast<uint32_t>(warnings);
            for (unsigned k = 0; k < kWarningBitCount; ++k) {
                record.Warnings[k] = (bits & (1u << k)) != 0;
            }
            outputs[level][stage] = record;
        }
    }
    return overall;
}

CSolverStatus CSolverWrapper::GetStatePoints(int32_t projectId,
                                             CSolverCyclePointsPartLoads& points) const {
    if (exports_.GetStatePoints == nullptr) {
        return CSOLVER_UNEXPECTED_ERROR;
    }
    CSolverStatus overall = CSOLVER_SUCCESS;
    for (int level = 0; level < kResultLevelCount; ++level) {
        CSolverCyclePoints& entry = points[level];
        entry = CSolverCyclePoints{};
        QMap<CSolverStatePointProperty, QVector<double>> kept;
        for (const CSolverStatePointProperty property : kStatePointProperties) {
            QVector<double> buffer(kStatePointBufferLength, kNoValue);
            const CSolverStatus status = solver_status_from_result(
                exports_.GetStatePoints(projectId, property, level, kStatePointBufferLength, buffer.data()));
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

bool CSolverWrapper::cycle_part_point_indices(const CSolverCyclePoints& points,
                                              CSolverCyclePartPoints& parts) {
    if (points.status != CSOLVER_SUCCESS) {
        return false;
    }
    parts.clear();
    for (const CyclePart& part : cycle_parts()) {
        CSolverCyclePoints line;
        line.status = CSOLVER_SUCCESS;
        for (const int number : part.statePoints) {
            const int index = number - 1;
            if (index < 0 || index >= points.points.size()) {
                // Drawn without the missing point; the caller may read why.
                errorText_ = "Index out of bounds: " + std::to_string(index);
                continue;
            }
            line.points.append(points.points[index]);
        }
        if (line.points.size() >= 2) {
            line.points.append(line.points.front());
        }
        parts.insert(part.number, line);
    }
    return !parts.isEmpty();
}

} // namespace glacimo::desktop

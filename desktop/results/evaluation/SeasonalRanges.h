#pragma once
//! Hour-weighted ranges over series of seasonal rows.

#include "foundation/solver/SolverRecords.h"

#include <QtCore/QVector>

namespace glacimo::desktop {

//! Lowest, highest and hour-weighted mean value, and the covered time (s).
struct SeasonalRange {
    double min = kNoValue;
    double max = kNoValue;
    double mean = kNoValue;
    double total_s = kNoValue;
};

//! Walks parallel series of hours (`weights`) and values: finite values only
//! count, each weighted with its hours. With `reset` the outputs start afresh,
//! else the walk continues the given sums (the mean still unnormalised).
//! False, outputs NaN, when nothing counted; false without normalising when
//! the series' shapes differ.
bool data_range(const QVector<QVector<double>>& weights, const QVector<QVector<double>>& values, double& min,
                double& max, double& mean, double& total, bool reset);

//! As `data_range` over the mass flow (kg/s) of one state point of each row's
//! points; a row whose point cannot be evaluated does not count.
bool state_point_range(const QVector<QVector<double>>& weights, const QVector<QVector<CSolverCyclePoints>>& points,
                       CSolverPoint point, double& min, double& max, double& mean, double& total, bool reset);

//! `data_range` with reset into a range record.
SeasonalRange dataRange(const QVector<QVector<double>>& weights, const QVector<QVector<double>>& values);

} // namespace glacimo::desktop

#pragma once
//! What the result pages ask of the rest of the main window: which loads and
//! features the form has, which elements the system drawing shows, and the
//! compressor tables of the stages. The main window connects these to the
//! system drawing's controller and the compressor tables; until it does, every
//! test is false, no element is listed and no unit is selected.

#include "foundation/names/SvgElementId.h"
#include "results/evaluation/CycleResults.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <functional>

namespace glacimo::desktop {

//! The compressor table of one stage as the result pages use it.
struct CompressorTablePort {
    //! Selected units: first the variable-speed, then the fixed-speed count.
    std::function<QVector<int>()> selectedUnitCounts;
    //! Selected products; with counts one "%L1x&nbsp;%2" entry per product,
    //! plain one model name per selected unit.
    std::function<QStringList(bool withCounts)> selectedProductList;
    //! Blanks the table's result columns.
    std::function<void()> resetResults;
    //! Capacities (W) and volume flows (m³/s, -1 when unknown) of the stage's design point.
    std::function<void(double)> setDeliveredCapacity;
    std::function<void(double)> setAvailableCapacity;
    std::function<void(double)> setActualVolumeFlow;
    std::function<void(double)> setMaximumVolumeFlow;
    //! Heat the stage's evaporators took up (W, 0 when none; -1 unknown).
    std::function<void(double)> setEvaporatorCapacity;
    //! Refreshes the result labels with checks; false when a check fails.
    std::function<bool()> updateLabels;
};

struct ResultHooks {
    std::function<bool()> hasAcLoad;
    std::function<bool()> hasParallelCompression;
    std::function<bool()> hasLtLoad;
    std::function<bool()> hasMtLoad;
    std::function<bool()> isTavrinQviSystem;
    //! Drawing elements of the form's options, in drawing order.
    std::function<QVector<SvgElementId>()> getOptionIds;
    //! Drawing elements switched on by results, in drawing order.
    std::function<QVector<SvgElementId>(QSharedPointer<ProjectResultMap>)> getResultIds;
    //! Draws the design cycle into the pressure-enthalpy diagram, or clears it.
    std::function<void(const CSolverCyclePoints&)> updateDiagramPoints;
    std::function<void()> clearDiagramPoints;
    //! Told when the processing of a batch starts (true) and ends (false):
    //! the messages in between are the processing's own.
    std::function<void(bool)> processing;
    //! Compressor table per stage (1 LT, 2 MT, 3 IT); a missing stage has no table.
    QMap<CSolverStage, CompressorTablePort> compressorTables;
};

} // namespace glacimo::desktop

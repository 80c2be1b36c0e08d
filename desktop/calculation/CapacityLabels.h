#pragma once
// Texts of the lines above a stage's compressor table, without the widgets
// that show them: the summary of the selected units, the figures of demand
// and delivery, and the check of the stage's capacity against its demand.

#include "foundation/units/UnitTypes.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

//! A stage's demand, rated values and results, and the limits of the ratio
//! of capacity to demand. A value counts only when finite and positive; -1.0
//! marks one not set.
struct CapacityFigures {
    double volumeFlowDemand_m3s = -1.0;
    double actualVolumeFlow_m3s = -1.0;
    double maximumVolumeFlow_m3s = -1.0;
    double ratedVolumeFlow_m3s = -1.0;
    double capacityDemand_W = -1.0;
    double deliveredCapacity_W = -1.0;
    double availableCapacity_W = -1.0;
    double ratedCapacity_W = -1.0;
    double lowWarningRatio = -1.0;
    double lowErrorRatio = -1.0;
    double highWarningRatio = -1.0;
    double highErrorRatio = -1.0;
    //! The load the user asked of the stage's evaporators (the MT stage's
    //! own load, without the LT heat its compressors also carry). Units: W.
    double specifiedLoad_W = -1.0;
    //! The heat the stage's evaporators took up in the result, 0 for
    //! evaporators that got nothing. Units: W; -1.0 (or NaN) when unknown.
    double evaporatorCapacity_W = -1.0;
};

//! Share of its load below which a stage's evaporators count as short of it:
//! the solver meets a load within 1 %.
inline constexpr double kLoadMetShare = 0.99;

//! The summary line and its style class ("none", "warning" when one unit is
//! left free, "error" when none is).
struct SelectionSummary {
    QString text;
    QString validation;
};

//! Outcome of the capacity check: passed, or the message to show (none when
//! the figures are too few to judge).
struct CapacityCheck {
    bool passed = false;
    QtMsgType level = QtInfoMsg;
    QString message;
};

class CapacityLabels {
    Q_DECLARE_TR_FUNCTIONS(CompressorTableWidget)

public:
    //! A value counts only when finite and positive.
    static bool isSet(double value);
    //! Summary of the selected units; `anySelected` false gives the "none selected" line.
    static SelectionSummary selectionSummary(bool anySelected, int variableUnits, int fixedUnits, int maxVariableUnits,
                                             int maxUnits);
    //! Demand and delivery in the unit system: by volume flow when a volume
    //! flow demand is set, else by capacity when a capacity demand is.
    static QString figuresLine(const CapacityFigures& figures, ORVEK::Units::unit_systems unitSystem);
    //! The ratio of available to delivered capacity (or volume flow) against
    //! the four limits; at its maximum the stage is judged against the
    //! demand itself. A stage whose evaporators fall short of the load asked
    //! of them is judged by the share of that load they took up, the share
    //! the result pages show, and never told of a surplus.
    static CapacityCheck check(const CapacityFigures& figures, ORVEK::Units::unit_systems unitSystem);
};

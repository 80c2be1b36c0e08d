#pragma once
// Translated display texts of the program's enumerations (translation
// context "QObject"): job types, system configurations, drawing elements,
// solver statuses and warnings, unit systems.

#include "foundation/names/CalcTypes.h"
#include "foundation/names/SvgElementId.h"
#include "foundation/units/UnitTypes.h"

#include <glacimo/GlacimoCycleSolver.h>

#include <QString>

//! "design conditions", "climate data bin 3 conditions (nighttime)", ...
QString calcTypeText(WENLO::calc_types type);
//! Two HTML paragraphs describing a system configuration.
QString systemDescriptionHtml(CSolverCycle cycle);
//! Description of a drawing element (longer than the name for a few elements).
QString diagramElementText(SvgElementId id);
//! Short name of a drawing element ("scroll compressor MT1").
QString diagramElementName(SvgElementId id);
//! Text of a solver status.
QString solverErrorText(CSolverStatus status);
//! Text of a solver warning bit.
QString solverWarningText(unsigned int bit);
//! Name of a system configuration ("Standard Booster").
QString systemTypeName(CSolverCycle cycle);
//! The first element (0 to 49) whose short name equals or occurs in `text`; 0 when none.
SvgElementId diagramElementByName(const QString& text);
//! Name of a unit system ("Metric units").
QString unitSystemName(ORVEK::Units::unit_systems system);

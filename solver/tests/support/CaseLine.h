#pragma once
//! Case lines: one calculation point of a plant written on one line, as the
//! tests name their rows and as a developer hands a point to the case probe.
//!
//!   <configuration> [<field>=<value> ...] [MT=<id>,<id>] [LT=<id>] [IT=<id>,...]
//!
//! The configuration is 1 to 5; each field is a field of the calculation
//! input record by its name, in SI units (K, Pa, W, Hz); MT, LT and IT list
//! the compressor products of a stage. Fields and stages the line does not
//! name keep the configuration's design point (ExamplePoints.h).

#include "ExamplePoints.h"

#include <string>
#include <vector>

namespace glacimo::example {

//! The point of a case line. Throws std::invalid_argument naming what it
//! cannot read (an unknown field, a value that is not a number, a
//! configuration outside 1 to 5).
ExamplePoint ParseCaseLine(const std::string& Line);

//! The case line of a point: its configuration, every field that differs
//! from the design point's (all of them with AllFields), and its stages.
//! Values are written with the digits that read back the same double.
std::string FormatCaseLine(const ExamplePoint& Point, bool AllFields = false);

//! Names of the 32 numbers of the input record, in the record's order, and
//! "CU_FixedSpeedMt" last.
const std::vector<std::string>& InputFieldNames();

//! The field of the record by its name; nullptr for an unknown name (and for
//! the byte CU_FixedSpeedMt, which is not a double).
double* InputField(CSolverCycleInputs& In, const std::string& Name);
const double* InputField(const CSolverCycleInputs& In, const std::string& Name);

} // namespace glacimo::example

#pragma once
//! Stored results of the solver library: every configuration's design point
//! and the standard booster's seasonal year, calculated through the exports
//! and named value by value, so that a change of the numerics can be checked
//! against the results of the head it started from.

#include "glacimo/client/SolverFunctions.h"

#include <cstdint>
#include <string>
#include <vector>

namespace glacimo::test {

//! One value read back from the exports, named by where it came from.
struct GoldenValue {
    std::string Name;
    double Value;
};

//! Every configuration's design point (1 to 5) and the 26 jobs of the
//! standard booster's year (ambient -20 to 40 °C in 5 K steps, design and
//! 60 % loads), each calculated through F and read back at every level,
//! stage and state-point quantity.
std::vector<GoldenValue> CalculateGoldenValues(const client::SolverFunctions& F);

//! Every value of the point project Id calculated last (Calculate returned
//! CalculateStatus), read back through F at every level, stage and
//! state-point quantity, named as the stored results name them.
std::vector<GoldenValue> ReadPointValues(const client::SolverFunctions& F, std::int32_t Id,
                                         std::int32_t CalculateStatus);

//! True for a value that is a status, a warning mask or a compressor status:
//! compared exactly, never within a tolerance.
bool IsGoldenCode(const std::string& Name);

//! Actual is Expected's value: a code exactly, any other value within
//! round-off (the same build of the same code gives the same values, and a
//! change that moves a result moves it by far more).
bool SameGoldenValue(const GoldenValue& Expected, const GoldenValue& Actual);

//! Writes one "name<TAB>value" line per value, round-trip exact; false when
//! the file cannot be written.
bool WriteGoldenFile(const std::string& Path, const std::vector<GoldenValue>& Values);
//! Reads a file written by WriteGoldenFile; empty when it cannot be read.
std::vector<GoldenValue> ReadGoldenFile(const std::string& Path);

} // namespace glacimo::test

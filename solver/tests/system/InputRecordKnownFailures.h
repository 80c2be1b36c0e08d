#pragma once
//! The checks of the record sweep's default run that drawn plants fail on
//! the code as it stands, each by configuration, plant number and check
//! (its name as the sweep's tallies print it; a check of the weighted level
//! lists the same check at the bracket levels as well). The default run
//! fails on a failure not listed here and on a listed one that no longer
//! occurs.

#include <cstdint>
#include <vector>

namespace glacimo::test::input_record {

struct KnownFailure {
    std::int32_t cycle;
    std::uint32_t plant;
    const char* check;
};

const std::vector<KnownFailure>& KnownFailures();

//! The checks that the seen plants' rows of the sweep (by row name) fail on
//! the code as it stands; the rows' run fails on a failure not listed here
//! and on a listed one that no longer occurs.
struct KnownRowFailure {
    const char* row;
    const char* check;
};

const std::vector<KnownRowFailure>& KnownRowFailures();

} // namespace glacimo::test::input_record

#include "InputRecordKnownFailures.h"

namespace glacimo::test::input_record {

const std::vector<KnownFailure>& KnownFailures()
{
    // clang-format off
    static const std::vector<KnownFailure> failures = {
        // One small MT compressor behind a large LT load (17.6 kW) with a
        // low flash tank: its MT stage is held 11 % short at 1.5 °C, both
        // stages warning wCapTooLow, and meets its load at 3 °C.
        {2, 47, "7 MT stage not short where a warmer point meets its load"},
    };
    // clang-format on
    return failures;
}

} // namespace glacimo::test::input_record

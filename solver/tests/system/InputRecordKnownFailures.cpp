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
        // Short at a cold ambient, met at a warmer one: subcoolings of 94 to
        // 150 K take the gas cooler's outlet below what the fluid allows
        // while it condenses (every stage 0 W, wCapTooLow; the window names
        // the subcooling in its Messages).
        {1, 61, "7 AC stage not short where a warmer point meets its load"},
        {1, 65, "7 AC stage not short where a warmer point meets its load"},
        {3, 64, "7 AC stage not short where a warmer point meets its load"},
        {1, 61, "7 LT stage not short where a warmer point meets its load"},
        {1, 65, "7 LT stage not short where a warmer point meets its load"},
        {3, 57, "7 LT stage not short where a warmer point meets its load"},
        {3, 64, "7 LT stage not short where a warmer point meets its load"},
        {4, 14, "7 LT stage not short where a warmer point meets its load"},
        {4, 52, "7 LT stage not short where a warmer point meets its load"},
        {1, 35, "outside: 7 LT stage not short where a warmer point meets its load"},
        {1, 61, "7 MT stage not short where a warmer point meets its load"},
        {1, 65, "7 MT stage not short where a warmer point meets its load"},
        {2, 60, "7 MT stage not short where a warmer point meets its load"},
        {3, 57, "7 MT stage not short where a warmer point meets its load"},
        {3, 64, "7 MT stage not short where a warmer point meets its load"},
        {4, 14, "7 MT stage not short where a warmer point meets its load"},
        {4, 52, "7 MT stage not short where a warmer point meets its load"},
        {1, 35, "outside: 7 MT stage not short where a warmer point meets its load"},
    };
    // clang-format on
    return failures;
}

} // namespace glacimo::test::input_record

#include "InputRecordKnownFailures.h"

namespace glacimo::test::input_record {

const std::vector<KnownFailure>& KnownFailures()
{
    // clang-format off
    static const std::vector<KnownFailure> failures = {
        // A flash tank set high against a cold ambient: the high-pressure valve
        // raises the pressure from the gas cooler's to the receiver's.
        {1, 0, "1 receiver not above the gas cooler"},
        {1, 44, "1 receiver not above the gas cooler"},
        {1, 50, "1 receiver not above the gas cooler"},
        {1, 57, "1 receiver not above the gas cooler"},
        {1, 69, "1 receiver not above the gas cooler"},
        {1, 74, "1 receiver not above the gas cooler"},
        {1, 77, "1 receiver not above the gas cooler"},
        {2, 76, "1 receiver not above the gas cooler"},
        {1, 59, "exports' T_tc_min: 1 receiver not above the gas cooler"},
        {2, 34, "exports' T_tc_min: 1 receiver not above the gas cooler"},
        {2, 2, "outside: 1 receiver not above the gas cooler"},
        {1, 0, "1 receiver not above the gas cooler [brackets]"},
        {1, 44, "1 receiver not above the gas cooler [brackets]"},
        {1, 50, "1 receiver not above the gas cooler [brackets]"},
        {1, 57, "1 receiver not above the gas cooler [brackets]"},
        {1, 69, "1 receiver not above the gas cooler [brackets]"},
        {1, 74, "1 receiver not above the gas cooler [brackets]"},
        {1, 77, "1 receiver not above the gas cooler [brackets]"},
        {2, 76, "1 receiver not above the gas cooler [brackets]"},
        {1, 59, "exports' T_tc_min: 1 receiver not above the gas cooler [brackets]"},
        {2, 34, "exports' T_tc_min: 1 receiver not above the gas cooler [brackets]"},
        {2, 2, "outside: 1 receiver not above the gas cooler [brackets]"},
        // An MT pack that cannot carry the LT heat: the MT evaporators run
        // backwards while the LT stage reports its load.
        {5, 64, "3 MT evaporators carry no negative flow [brackets]"},
        {5, 79, "3 MT evaporators carry no negative flow [brackets]"},
        // Short at a cold ambient, met at a warmer one: subcoolings of 94 to
        // 150 K (every stage 0 W, wCapTooLow), one small MT compressor
        // behind a large LT load at a fixed 75.9 bar, and the condensing
        // units' LT stage at a fixed gas-cooler pressure.
        {1, 61, "7 AC stage not short where a warmer point meets its load"},
        {1, 65, "7 AC stage not short where a warmer point meets its load"},
        {3, 64, "7 AC stage not short where a warmer point meets its load"},
        {1, 61, "7 LT stage not short where a warmer point meets its load"},
        {1, 65, "7 LT stage not short where a warmer point meets its load"},
        {3, 57, "7 LT stage not short where a warmer point meets its load"},
        {3, 64, "7 LT stage not short where a warmer point meets its load"},
        {4, 14, "7 LT stage not short where a warmer point meets its load"},
        {4, 52, "7 LT stage not short where a warmer point meets its load"},
        {5, 8, "exports' PgcFixed: 7 LT stage not short where a warmer point meets its load"},
        {5, 18, "exports' PgcFixed: 7 LT stage not short where a warmer point meets its load"},
        {5, 42, "exports' PgcFixed: 7 LT stage not short where a warmer point meets its load"},
        {5, 66, "exports' PgcFixed: 7 LT stage not short where a warmer point meets its load"},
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

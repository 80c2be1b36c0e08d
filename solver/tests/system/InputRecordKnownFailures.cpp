#include "InputRecordKnownFailures.h"

namespace glacimo::test::input_record {

const std::vector<KnownFailure>& KnownFailures()
{
    // clang-format off
    // Each row: the plant's failing points, how it was drawn beside its
    // fields (where it was), and its first failing point.
    static const std::vector<KnownFailure> failures = {
        // A small MT load (or none): the whole plant stands where it runs
        // without its MT or LT load or at another ambient.
        {1, 73, "15 plant not standing where it runs at another ambient"}, // 3 points (small MT load): stands at 27.0 °C, runs at 0.2 °C
        {1, 73, "15 plant not standing where it runs with a smaller or larger LT load"}, // 3 points (small MT load): stands at 27.0 °C, runs with LT load 0 W
        {3, 15, "15 plant not standing where it runs with a smaller or larger LT load"}, // 2 points (small MT load): stands at -19.6 °C, runs with LT load 0 W
        {3, 15, "15 plant not standing where it runs with a smaller or larger MT load"}, // 2 points (small MT load): stands at -19.6 °C, runs with MT load 0 W
        {4, 12, "15 plant not standing where it runs at another ambient"}, // 9 points (small MT load): stands at 36.1 °C, runs at 30.0 °C
        {4, 12, "15 plant not standing where it runs with a smaller or larger LT load"}, // 9 points (small MT load): stands at 36.1 °C, runs with LT load 0 W
        {4, 12, "15 plant not standing where it runs with a smaller or larger MT load"}, // 9 points (small MT load): stands at 36.1 °C, runs with MT load 0 W
        {4, 48, "15 plant not standing where it runs with a smaller or larger LT load"}, // 30 points (small MT load): stands at 9.6 °C, runs with LT load 0 W
        {4, 48, "15 plant not standing where it runs with a smaller or larger MT load"}, // 30 points (small MT load): stands at 9.6 °C, runs with MT load 0 W
        {5, 50, "15 plant not standing where it runs with a smaller or larger LT load"}, // 48 points (small MT load): stands at -15.1 °C, runs with LT load 0 W
        {5, 50, "15 plant not standing where it runs with a smaller or larger MT load"}, // 48 points (small MT load): stands at -15.1 °C, runs with MT load 0 W
        // Plants that stand in warm air or at a large LT load where they run
        // elsewhere (heat recovery in cold air among their draws).
        {3, 55, "15 plant not standing where it runs at another ambient"}, // 3 points (heat recovery in cold air): stands at 44.3 °C, runs at 39.3 °C
        {3, 55, "15 plant not standing where it runs with a smaller or larger LT load"}, // 3 points (heat recovery in cold air): stands at 44.3 °C, runs with LT load 0 W
        {4, 56, "15 plant not standing where it runs with a smaller or larger LT load"}, // 12 points: stands at 34.0 °C, runs with LT load 0 W
        // A stage's load that the MT pack cannot carry beside its own (an AC
        // load, or the LT load): the whole plant stands where it runs without
        // that load or at another ambient.
        {1, 7, "15 plant not standing where it runs at another ambient"}, // 6 points: stands at 35.0 °C, runs at 24.3 °C
        {1, 7, "15 plant not standing where it runs with a smaller or larger AC load"}, // 6 points: stands at 35.0 °C, runs with AC load 0 W
        {1, 9, "15 plant not standing where it runs at another ambient"}, // 6 points (AC on a small MT pack): stands at 37.1 °C, runs at 29.2 °C
        {1, 9, "15 plant not standing where it runs with a smaller or larger AC load"}, // 6 points (AC on a small MT pack): stands at 37.1 °C, runs with AC load 0 W
        {1, 15, "15 plant not standing where it runs at another ambient"}, // 3 points: stands at 39.4 °C, runs at 32.0 °C
        {1, 15, "15 plant not standing where it runs with a smaller or larger AC load"}, // 3 points: stands at 39.4 °C, runs with AC load 0 W
        {1, 20, "exports' T_tc_min: 15 plant not standing where it runs at another ambient"}, // 9 points: stands at 31.5 °C, runs at 21.2 °C
        {1, 20, "exports' T_tc_min: 15 plant not standing where it runs with a smaller or larger AC load"}, // 6 points: stands at 31.5 °C, runs with AC load 0 W
        {1, 54, "15 plant not standing where it runs at another ambient"}, // 6 points (subcooling over its range): stands at 36.1 °C, runs at 26.1 °C
        {1, 54, "15 plant not standing where it runs with a smaller or larger AC load"}, // 6 points (subcooling over its range): stands at 36.1 °C, runs with AC load 0 W
        {1, 55, "15 plant not standing where it runs at another ambient"}, // 18 points (subcooling over its range): stands at 37.0 °C, runs at 28.0 °C
        {1, 55, "15 plant not standing where it runs with a smaller or larger AC load"}, // 18 points (subcooling over its range): stands at 37.0 °C, runs with AC load 0 W
        {1, 56, "15 plant not standing where it runs at another ambient"}, // 30 points (AC on a small MT pack): stands at 14.9 °C, runs at 4.7 °C
        {1, 56, "15 plant not standing where it runs with a smaller or larger AC load"}, // 30 points (AC on a small MT pack): stands at 14.9 °C, runs with AC load 0 W
        {1, 58, "15 plant not standing where it runs at another ambient"}, // 12 points (AC on a small MT pack): stands at 35.0 °C, runs at 28.2 °C
        {1, 58, "15 plant not standing where it runs with a smaller or larger AC load"}, // 12 points (AC on a small MT pack): stands at 35.0 °C, runs with AC load 0 W
        {2, 11, "15 plant not standing where it runs at another ambient"}, // 12 points (equal trigger points): stands at 12.0 °C, runs at -5.2 °C
        {2, 11, "15 plant not standing where it runs with a smaller or larger LT load"}, // 12 points (equal trigger points): stands at 12.0 °C, runs with LT load 0 W
        {3, 31, "15 plant not standing where it runs at another ambient"}, // 9 points (small MT load): stands at 38.0 °C, runs at 20.6 °C
        {3, 31, "15 plant not standing where it runs with a smaller or larger AC load"}, // 9 points (small MT load): stands at 38.0 °C, runs with AC load 0 W
        {3, 31, "15 plant not standing where it runs with a smaller or larger LT load"}, // 9 points (small MT load): stands at 38.0 °C, runs with LT load 0 W
        {3, 31, "15 plant not standing where it runs with a smaller or larger MT load"}, // 9 points (small MT load): stands at 38.0 °C, runs with MT load 0 W
        {3, 70, "15 plant not standing where it runs at another ambient"}, // 3 points (AC on a small MT pack): stands at 43.4 °C, runs at 43.3 °C
        {3, 70, "15 plant not standing where it runs with a smaller or larger AC load"}, // 3 points (AC on a small MT pack): stands at 43.4 °C, runs with AC load 0 W
        {3, 70, "15 plant not standing where it runs with a smaller or larger LT load"}, // 3 points (AC on a small MT pack): stands at 43.4 °C, runs with LT load 0 W
        {3, 70, "15 plant not standing where it runs with a smaller or larger MT load"}, // 2 points (AC on a small MT pack): stands at 43.7 °C, runs with MT load 0 W
        {4, 35, "15 plant not standing where it runs at another ambient"}, // 3 points (equal trigger points): stands at 45.0 °C, runs at 30.4 °C
        {4, 35, "15 plant not standing where it runs with a smaller or larger LT load"}, // 3 points (equal trigger points): stands at 45.0 °C, runs with LT load 0 W
        // Configuration 3 standing at 43 to 44 °C, between neighbours or at
        // other ambients that run.
        {3, 77, "15 plant not standing where it runs at another ambient"}, // 3 points: stands at 43.8 °C, runs at 34.8 °C
        {3, 77, "15 plant not standing where it runs with a smaller or larger LT load"}, // 3 points: stands at 43.8 °C, runs with LT load 0 W
        // Plants that stand where they run at another ambient or with a
        // smaller load on one stage, now that the gas cooler's outlet is held
        // at the air (an AC load on a small MT pack, receivers near their
        // approach's limit), no stage naming why.
        {1, 64, "15 plant not standing where it runs at another ambient"}, // 5 points (subcooling over its range): stands at 32.100 °C
        {1, 64, "15 plant not standing where it runs with a smaller or larger AC load"}, // 5 points (subcooling over its range): stands at 32.100 °C
        {1, 64, "15 plant not standing where it runs with a smaller or larger LT load"}, // 1 points (subcooling over its range): stands at 32.100 °C
        {1, 67, "15 plant not standing where it runs at another ambient"}, // 3 points (AC on a small MT pack): stands at 39.999 °C
        {1, 67, "15 plant not standing where it runs with a smaller or larger AC load"}, // 3 points (AC on a small MT pack): stands at 39.999 °C
        {2, 15, "15 plant not standing where it runs at another ambient"}, // 3 points: stands at 16.999 °C
        {2, 15, "15 plant not standing where it runs with a smaller or larger LT load"}, // 3 points: stands at 16.999 °C
        {4, 14, "15 plant not standing where it runs at another ambient"}, // 3 points: stands at 42.999 °C
        {3, 60, "15 plant not standing where it runs at another ambient"}, // 11 points (AC on a small MT pack): stands at -1.600 °C
        {3, 60, "15 plant not standing where it runs with a smaller or larger AC load"}, // 11 points (AC on a small MT pack): stands at -1.600 °C
        {3, 60, "15 plant not standing where it runs with a smaller or larger LT load"}, // 2 points (AC on a small MT pack): stands at -1.600 °C
        {3, 60, "15 plant not standing where it runs with a smaller or larger MT load"}, // 2 points (AC on a small MT pack): stands at -1.600 °C
        {4, 56, "15 plant not standing where it runs at another ambient"}, // 12 points: stands at 33.999 °C
    };
    // clang-format on
    return failures;
}

const std::vector<KnownRowFailure>& KnownRowFailures()
{
    // clang-format off
    static const std::vector<KnownRowFailure> failures = {
        // A small MT load stops the whole plant where no MT load or a larger
        // one runs; the boosters miss it without a word.
        {"smallMtLoad_economiser", "15 plant not standing where it runs with a smaller or larger LT load"},
        {"smallMtLoad_economiser", "15 plant not standing where it runs with a smaller or larger MT load"},
        {"smallMtLoad_flashTank", "15 plant not standing where it runs with a smaller or larger LT load"},
        {"smallMtLoad_flashTank", "15 plant not standing where it runs with a smaller or larger MT load"},
        {"smallMtLoad_condensingUnits", "15 plant not standing where it runs with a smaller or larger LT load"},
        {"smallMtLoad_condensingUnits", "15 plant not standing where it runs with a smaller or larger MT load"},
        {"smallMtLoad_economiserAc", "15 plant not standing where it runs with a smaller or larger MT load"},
        {"smallMtLoad_booster", "2 MT stage meets its load or says why"},
        {"smallMtLoad_parallel", "2 MT stage meets its load or says why"},
        // An AC stage on a small MT pack: the whole plant stands from
        // 24.5 °C on, where it runs without its AC load and at 15 °C.
        {"acOnSmallMtPack_booster", "15 plant not standing where it runs at another ambient"},
        {"acOnSmallMtPack_booster", "15 plant not standing where it runs with a smaller or larger AC load"},
    };
    // clang-format on
    return failures;
}

} // namespace glacimo::test::input_record

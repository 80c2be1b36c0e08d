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
        // Plants that stand in warm air or at a large LT load where they run
        // elsewhere (heat recovery in cold air among their draws).
        {3, 55, "15 plant not standing where it runs at another ambient"}, // 3 points (heat recovery in cold air): stands at 44.3 °C, runs at 39.3 °C
        {3, 55, "15 plant not standing where it runs with a smaller or larger LT load"}, // 3 points (heat recovery in cold air): stands at 44.3 °C, runs with LT load 0 W
        {4, 56, "15 plant not standing where it runs with a smaller or larger LT load"}, // 12 points: stands at 34.0 °C, runs with LT load 0 W
        // A stage's load that the MT pack cannot carry beside its own (an AC
        // load, or the LT load): the whole plant stands where it runs without
        // that load or at another ambient.
        {1, 20, "exports' T_tc_min: 15 plant not standing where it runs at another ambient"}, // 9 points: stands at 31.5 °C, runs at 21.2 °C
        {2, 11, "15 plant not standing where it runs at another ambient"}, // 12 points (equal trigger points): stands at 12.0 °C, runs at -5.2 °C
        {2, 11, "15 plant not standing where it runs with a smaller or larger LT load"}, // 12 points (equal trigger points): stands at 12.0 °C, runs with LT load 0 W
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
        {2, 15, "15 plant not standing where it runs at another ambient"}, // 3 points: stands at 16.999 °C
        {2, 15, "15 plant not standing where it runs with a smaller or larger LT load"}, // 3 points: stands at 16.999 °C
        {4, 14, "15 plant not standing where it runs at another ambient"}, // 3 points: stands at 42.999 °C
        {3, 60, "15 plant not standing where it runs at another ambient"}, // 11 points (AC on a small MT pack): stands at -1.600 °C
        {3, 60, "15 plant not standing where it runs with a smaller or larger AC load"}, // 11 points (AC on a small MT pack): stands at -1.600 °C
        {3, 60, "15 plant not standing where it runs with a smaller or larger LT load"}, // 2 points (AC on a small MT pack): stands at -1.600 °C
        {3, 60, "15 plant not standing where it runs with a smaller or larger MT load"}, // 2 points (AC on a small MT pack): stands at -1.600 °C
        {4, 56, "15 plant not standing where it runs at another ambient"}, // 12 points: stands at 33.999 °C
        // Plants that stand, or an LT stage short, where a neighbour point,
        // load or ambient runs, after the small-MT-load, AC-stage and flash-tank
        // mends: each still to be mended.
        {4, 56, "15 plant not standing where it runs with a smaller or larger MT load"}, // 12 points: stands at 33.999 °C; runs with MT load 0 W at 44589.3 W (LT 16892.5 W for 18890 W (-10.5742 %), warnings wCapT
        {3, 15, "15 plant not standing where it runs at another ambient"}, // 3 points (small MT load): stands at -9.001 °C; runs at -19.500 °C at 3723.83 W
        {5, 50, "7 LT stage not short where a warmer point meets its load"}, // 2 points (small MT load): LT 13929.3 W for 17170 W (-18.8743 %), warnings wCapTooLow at 37.200 °C, meets it at 37.400 °C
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
        // An AC stage on a small MT pack: the whole plant stands from
        // 24.5 °C on, where it runs without its AC load and at 15 °C.
    };
    // clang-format on
    return failures;
}

} // namespace glacimo::test::input_record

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
        // A stage's load that the MT pack cannot carry beside its own (an AC
        // load, or the LT load): the whole plant stands where it runs without
        // that load or at another ambient.
        {1, 20, "exports' T_tc_min: 15 plant not standing where it runs at another ambient"}, // 9 points: stands at 31.5 °C, runs at 21.2 °C
        {2, 11, "15 plant not standing where it runs at another ambient"}, // 12 points (equal trigger points): stands at 12.0 °C, runs at -5.2 °C
        {2, 11, "15 plant not standing where it runs with a smaller or larger LT load"}, // 12 points (equal trigger points): stands at 12.0 °C, runs with LT load 0 W
        // Plants that stand where they run at another ambient or with a
        // smaller load on one stage, now that the gas cooler's outlet is held
        // at the air (an AC load on a small MT pack, receivers near their
        // approach's limit), no stage naming why.
        {4, 14, "15 plant not standing where it runs at another ambient"}, // 3 points: stands at 42.999 °C
        // Plants that stand, or an LT stage short, where a neighbour point,
        // load or ambient runs, after the small-MT-load, AC-stage and flash-tank
        // mends: each still to be mended.
        {3, 15, "15 plant not standing where it runs at another ambient"}, // 3 points (small MT load): stands at -9.001 °C; runs at -19.500 °C at 3723.83 W
        // A booster at a fixed pressure below the air's condensing pressure,
        // at the ambient where its MT pack's own liquid vanishes: the MT
        // cycle flips between a solution that carries the LT stage held to
        // about 400 W and one without liquid, a few mK apart.
        {1, 61, "6 no failure between neighbours that solve (±10 mK)"}, // 1 point: fails at 28.822 °C (no MT operating point, MT warnings wCapTooLow), solves at 28.812 °C and 28.832 °C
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

#!/bin/sh
# Fails when a source file of the desktop reads or writes a state point by a
# literal number instead of its name (CSolverPoint of the solver's C header):
# a list of points given with a digit, a point read by number, an entry of a
# level's point list taken by number, a test's point set by number. The
# forms are the extended regular expressions of StatePointNumberPatterns.txt.
#
#   sh CheckNamedStatePoints.sh <desktop folder>

set -u
folder=${1:?usage: CheckNamedStatePoints.sh <desktop folder>}
patterns="$(dirname "$0")/StatePointNumberPatterns.txt"

# Every form must still be caught, so that a broken pattern cannot pass
# silently.
missed=$(grep -v -E -f "$patterns" <<'SAMPLES'
    extractStatePoints(points, {6, 8, 10}, sp, 1);
    const double p6 = statePoint(sp, 6).p;
    out = massFlow(sp, 26);
    EXPECT_EQ(level.points[25].h, level.points[12].h);
    const CSolverStatePoint &point = points.points[c.number - 1];
    b.pT(7, 90 * kBar, kC0 + 35, 0.3).ph(8, 40 * kBar, b.h(7), 0.3);
    const double w = flashGasFactor(m(10), m(8));
    pT(1, 28 * kBar, kC0, 0.33);
SAMPLES
)
if [ -n "$missed" ]; then
    printf 'The check no longer catches:\n%s\n' "$missed"
    exit 1
fi

found=$(find "$folder" \( -name '*.cpp' -o -name '*.h' \) -print | sort | xargs grep -n -H -E -f "$patterns")
if [ -n "$found" ]; then
    printf 'State points by number instead of by name:\n%s\n' "$found"
    exit 1
fi
echo "every state point in $folder is named"

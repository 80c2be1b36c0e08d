/*
 * Solves a small dense linear system in two steps. LUDecompose overwrites the matrix with both
 * triangular factors and records its row swaps; LUBackSubstitute then applies those swaps to a
 * right-hand side and substitutes forwards and backwards. One decomposition can serve several
 * right-hand sides, but after a false return there are no factors to use.
 */
#include "refrigerants/bases/LinearEquationsSolver.h"

#include <cmath>

namespace glacimo {

bool LUDecompose(TMatrix& a, int n, TPermutation& index, double& parity)
{
    constexpr double kTiny = 1e-20;
    TVector12 scale{};
    parity = 1.0;
    for (int i = 0; i < n; ++i) {
        double big = 0.0;
        for (int j = 0; j < n; ++j) {
            big = std::fmax(big, std::fabs(a[i][j]));
        }
        if (big == 0.0) {
            return false;
        }
        // Pivots are compared relative to their row's largest entry: 5 in a row peaking at 100
        // counts 0.05 and loses to 1 in a row peaking at 2, which counts 0.5.
        scale[i] = 1.0 / big;
    }
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < j; ++i) {
            double sum = a[i][j];
            for (int k = 0; k < i; ++k) {
                sum -= a[i][k] * a[k][j];
            }
            a[i][j] = sum;
        }
        double big = 0.0;
        int imax = j;
        for (int i = j; i < n; ++i) {
            double sum = a[i][j];
            for (int k = 0; k < j; ++k) {
                sum -= a[i][k] * a[k][j];
            }
            a[i][j] = sum;
            const double scaled = scale[i] * std::fabs(sum);
            // The first row wins a tie.
            if (scaled > big) {
                big = scaled;
                imax = i;
            }
        }
        if (j != imax) {
            // The whole row moves, so multipliers already stored left of column j stay with their
            // equation.
            std::swap(a[imax], a[j]);
            parity = -parity;
            scale[imax] = scale[j];
        }
        index[j] = imax;
        if (a[j][j] == 0.0) {
            a[j][j] = kTiny;
        }
        if (j != n - 1) {
            const double inverse = 1.0 / a[j][j];
            for (int i = j + 1; i < n; ++i) {
                a[i][j] *= inverse;
            }
        }
    }
    return true;
}

void LUBackSubstitute(const TMatrix& a, int n, const TPermutation& index, TVector12& b)
{
    int first = -1;
    for (int i = 0; i < n; ++i) {
        // Replays the recorded swaps in order during forward substitution; the unit diagonal of L
        // needs no division.
        const int ip = index[i];
        double sum = b[ip];
        b[ip] = b[i];
        if (first >= 0) {
            for (int j = first; j < i; ++j) {
                sum -= a[i][j] * b[j];
            }
        } else if (sum != 0.0) {
            // Leading zeros of b are skipped.
            first = i;
        }
        b[i] = sum;
    }
    for (int i = n - 1; i >= 0; --i) {
        double sum = b[i];
        for (int j = i + 1; j < n; ++j) {
            sum -= a[i][j] * b[j];
        }
        b[i] = sum / a[i][i];
    }
}

} // namespace glacimo

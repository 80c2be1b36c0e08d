#pragma once
//! LU solution of the small linear systems of the phase-equilibrium Newton
//! iterations (at most 12 unknowns).

#include <array>

namespace glacimo {

using TMatrix = std::array<std::array<double, 12>, 12>;
using TVector12 = std::array<double, 12>;
using TPermutation = std::array<int, 12>;

//! LU decomposition in place of the leading n x n block of `a` (Crout's
//! method with implicit row scaling and partial pivoting). Returns false when
//! a row is all zeros (singular system). A zero pivot is replaced by 1e-20.
bool LUDecompose(TMatrix& a, int n, TPermutation& index, double& parity);

//! Solves L U x = b in place of `b` with a decomposition of LUDecompose.
void LUBackSubstitute(const TMatrix& a, int n, const TPermutation& index, TVector12& b);

} // namespace glacimo

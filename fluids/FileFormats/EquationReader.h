#pragma once
//! Reading the objects inside a fluid record: matrices, fluids and the
//! equation object of one slot.

#include "FileFormats/JsonArchive.h"
#include "FluidModels/BaseFluid.h"
#include "FluidModels/VaprixEquation.h"

#include <Eigen/Dense>

#include <string>
#include <utility>

namespace VAPRIX {

//! Reads a matrix object ("rows", "cols" required but unused; "data" an array
//! of rows). The shape comes from "data" alone; no rows, an empty first row
//! or rows of different lengths give an empty matrix.
void load_matrix(JsonArchive& archive, Eigen::MatrixXd& matrix);

//! Reads the fluid object at the current node into `fluid`.
void load_base_fluid(JsonArchive& archive, BaseFluid& fluid);

//! Reads "<name>_type" and then the equation object "<name>" of that kind
//! (0 polynomial, 1 Chebyshev, 2 Martin-Hou). An untransformed Chebyshev of
//! 26 x 1, 11 x 11, 16 x 16 or 21 x 21 coefficients is returned in its
//! fixed-size form. Any other kind: empty equation and false. Throws for a
//! missing key or a value of the wrong kind.
std::pair<VaprixEquationPtr, bool> load_equation_slot(JsonArchive& archive, const std::string& name);

} // namespace VAPRIX

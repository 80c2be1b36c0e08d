#pragma once
//! Names of the equation slots of a fluid record, and their construction from
//! numeric property and region codes.

#include <array>
#include <string>

namespace VAPRIX {

//! Number of equation slots of a fluid record.
inline constexpr std::size_t kSlotCount = 44;

//! The 44 slot names in record order: vapour, liquid and two-phase surfaces of
//! (T, v), then the boundary lines of T (B bubble, D dew, C critical isochore).
extern const std::array<const char*, kSlotCount> kSlotNames;

//! Token of a property code: 0 "NA", 1 "T", 2 "p", 3 "v", 4 "h", 5 "s",
//! 6 "cp", 7 "visc", 8 "cond", 9 "snds", 10 "surf", 11 "bnds", 12 "err",
//! 13 "x", 14 "err"; any other code "NULL".
std::string property_token(int code);

//! out token, "_", the tokens of in1 and in2, then the region suffix
//! (1 "_L", 2 "_TP", 3 "_V", 4 "_C", else none); e.g. (3, 4, 1, 3) "h_Tv_V".
std::string make_equation_name(int region, int out, int in1, int in2);

//! "bnd_", out token, "_", in token, then the line suffix (1 "_B", 3 "_D",
//! 4 "_C", else none); e.g. (1, 2, 1) "bnd_p_T_B".
std::string make_boundary_name(int line, int out, int in);

} // namespace VAPRIX

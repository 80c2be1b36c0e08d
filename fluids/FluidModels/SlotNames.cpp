/*
 * Holds the fixed table of slot names and builds names of the same pattern from numeric codes.
 * Both builders get their tokens from property_token and then append a suffix chosen by region or
 * line. An unknown code does not fail: it gives the token "NULL" or leaves the suffix out.
 */
#include "FluidModels/SlotNames.h"

namespace VAPRIX {

// The position is the slot index, so a new name must go in at its record position and kSlotCount
// must grow with it; too few entries would leave null pointers at the end.
const std::array<const char*, kSlotCount> kSlotNames = {
    "p_Tv_V",       "h_Tv_V",       "s_Tv_V",       "visc_Tv_V",    "cond_Tv_V",    "snds_Tv_V",    "surf_Tv_V",
    "p_Tv_L",       "h_Tv_L",       "s_Tv_L",       "visc_Tv_L",    "cond_Tv_L",    "snds_Tv_L",    "surf_Tv_L",
    "p_Tv_TP",      "h_Tv_TP",      "s_Tv_TP",      "x_Tv_TP",      "bnd_p_T_B",    "bnd_p_T_D",    "bnd_p_T_C",
    "bnd_v_T_B",    "bnd_v_T_D",    "bnd_h_T_B",    "bnd_h_T_D",    "bnd_h_T_C",    "bnd_s_T_B",    "bnd_s_T_D",
    "bnd_s_T_C",    "bnd_visc_T_B", "bnd_visc_T_D", "bnd_visc_T_C", "bnd_cond_T_B", "bnd_cond_T_D", "bnd_cond_T_C",
    "bnd_snds_T_B", "bnd_snds_T_D", "bnd_snds_T_C", "bnd_surf_T_B", "bnd_surf_T_D", "bnd_surf_T_C", "bnd_cp_T_B",
    "bnd_cp_T_D",   "bnd_cp_T_C",
};

std::string property_token(int code)
{
    static const std::array<const char*, 15> tokens = {"NA",   "T",    "p",    "v",    "h",   "s", "cp", "visc",
                                                       "cond", "snds", "surf", "bnds", "err", "x", "err"};
    // Tested before the cast, since a negative code would turn into a huge index. Code 14 gives
    // "err", code 15 gives "NULL".
    if (code < 0 || code >= static_cast<int>(tokens.size())) {
        return "NULL";
    }
    return tokens[static_cast<std::size_t>(code)];
}

std::string make_equation_name(int region, int out, int in1, int in2)
{
    std::string name = property_token(out) + "_" + property_token(in1) + property_token(in2);
    switch (region) {
    case 1: return name + "_L";
    case 2: return name + "_TP";
    case 3: return name + "_V";
    case 4: return name + "_C";
    default: return name;
    }
}

std::string make_boundary_name(int line, int out, int in)
{
    std::string name = "bnd_" + property_token(out) + "_" + property_token(in);
    switch (line) {
    case 1: return name + "_B";
    case 3: return name + "_D";
    case 4: return name + "_C";
    default: return name;
    }
}

} // namespace VAPRIX

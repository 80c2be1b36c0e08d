/*
 * Keeps a fluid record's named equation slots and its equation of state consistent with each
 * other. The constructor ties each slot name to the address of a member, and from then on
 * clearing, lookup, storing and comparison all go through that map. Storing an equation drops the
 * inversion aids and may replace the equation of state, so aids have to be built after the last
 * equation is in. Lookup can answer with a related slot's equation, and comparison sees the record
 * through that same lookup.
 */
#include "FluidModels/Equations.h"

#include "FluidModels/ChebyshevEquation.h"
#include "FluidModels/ChebyshevEquationOfState.h"
#include "FluidModels/IsClose.h"
#include "FluidModels/SlotNames.h"

namespace VAPRIX {

Equations::Equations()
{
    // Paired with kSlotNames purely by position: two entries swapped here would still compile but
    // file equations under each other's names.
    VaprixEquationPtr* const slots[kSlotCount] = {
        &p_Tv_V,       &h_Tv_V,       &s_Tv_V,       &visc_Tv_V,    &cond_Tv_V,    &snds_Tv_V,    &surf_Tv_V,
        &p_Tv_L,       &h_Tv_L,       &s_Tv_L,       &visc_Tv_L,    &cond_Tv_L,    &snds_Tv_L,    &surf_Tv_L,
        &p_Tv_TP,      &h_Tv_TP,      &s_Tv_TP,      &x_Tv_TP,      &bnd_p_T_B,    &bnd_p_T_D,    &bnd_p_T_C,
        &bnd_v_T_B,    &bnd_v_T_D,    &bnd_h_T_B,    &bnd_h_T_D,    &bnd_h_T_C,    &bnd_s_T_B,    &bnd_s_T_D,
        &bnd_s_T_C,    &bnd_visc_T_B, &bnd_visc_T_D, &bnd_visc_T_C, &bnd_cond_T_B, &bnd_cond_T_D, &bnd_cond_T_C,
        &bnd_snds_T_B, &bnd_snds_T_D, &bnd_snds_T_C, &bnd_surf_T_B, &bnd_surf_T_D, &bnd_surf_T_C, &bnd_cp_T_B,
        &bnd_cp_T_D,   &bnd_cp_T_C,
    };
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        // The map holds addresses of this object's own members, so a copied map would still point
        // into the source record.
        slot_map.emplace(kSlotNames[i], slots[i]);
    }
    clear();
}

void Equations::clear()
{
    // A new object rather than a reset of the old one: whoever still shares the previous fluid
    // keeps its data unchanged.
    fluid = std::make_shared<BaseFluid>();
    for (auto& entry : slot_map) {
        entry.second->reset();
    }
    eos.reset();
    martin_hou.reset();
    inversion_aids.reset();
    for (std::string* text : {&author, &date, &gui_version, &fluid_name, &data_source_eos, &data_version_eos,
                              &data_source_transport, &data_version_transport, &description}) {
        text->clear();
    }
    // Infinity stands for a limit not yet set; `fill_start_tables`, for one, builds nothing while
    // p_min or p_max is not finite.
    constexpr double inf = std::numeric_limits<double>::infinity();
    T_max = T_min = p_max = p_min = v_max = v_min = inf;
    T_dew_min = T_dew_max_p_max = T_min_liq = inf;
    T_range_num = 0;
    p_range_num = 0;
    use_transcritical = use_eos = use_transport = use_liquid = use_twophase = false;
}

VaprixEquationPtr Equations::get(const std::string& name) const
{
    std::string slot_name = name;
    if (name == "v_Tv_V") {
        slot_name = "p_Tv_V";
    } else if (name == "v_Tv_L") {
        slot_name = "p_Tv_L";
    } else if (name == "v_Tv_TP") {
        slot_name = "p_Tv_TP";
    }
    const auto found = slot_map.find(slot_name);
    // An unknown name and an empty slot without a fallback both give an empty pointer, so callers
    // cannot tell them apart.
    if (found == slot_map.end()) {
        return nullptr;
    }
    if (*found->second) {
        return *found->second;
    }
    // Enthalpy and entropy of a region without their own equation fall back
    // to the region's pressure equation (the equation of state or the liquid
    // pressure surface), so that its kind can be reported.
    if ((name == "h_Tv_V" || name == "s_Tv_V") && p_Tv_V) {
        return p_Tv_V;
    }
    if ((name == "h_Tv_L" || name == "s_Tv_L") && p_Tv_L) {
        return p_Tv_L;
    }
    return nullptr;
}

bool Equations::set_equation(std::string name, const VaprixEquationPtr& equation)
{
    if (!equation) {
        return false;
    }
    // Aids built from the previous equations no longer describe the record.
    inversion_aids.reset();
    // The caller's name is overridden here, before the lookup, so a Martin-Hou equation is stored
    // even when it arrives under an unknown name.
    if (equation->type() == MARTIN_HOU_EOS) {
        name = "p_Tv_V";
        martin_hou = std::dynamic_pointer_cast<MartinHouEquation>(equation);
        eos = martin_hou;
    }
    const auto found = slot_map.find(name);
    if (found == slot_map.end()) {
        return false;
    }
    *found->second = equation;
    // Runs after the slot is written, so the rebuild reads the new equation. Surfaces may arrive
    // in any order: with p, then h, then s, three objects are built in turn, and the last one
    // receives all three. A slot still empty is passed on as a null pointer.
    if (equation->type() == CHEBYSHEV_EQUATION && (name == "p_Tv_V" || name == "h_Tv_V" || name == "s_Tv_V")) {
        auto chebyshev_eos = std::make_shared<ChebyshevEquationOfState>();
        chebyshev_eos->dT = kEosTemperatureStep;
        chebyshev_eos->dv = kEosRelativeVolumeStep;
        chebyshev_eos->clear();
        chebyshev_eos->set_fluid(fluid);
        chebyshev_eos->set_p_equation(std::dynamic_pointer_cast<Chebyshev>(p_Tv_V));
        chebyshev_eos->set_h_equation(std::dynamic_pointer_cast<Chebyshev>(h_Tv_V));
        chebyshev_eos->set_s_equation(std::dynamic_pointer_cast<Chebyshev>(s_Tv_V));
        eos = chebyshev_eos;
        martin_hou.reset();
    }
    return true;
}

// `eos`, `martin_hou` and `inversion_aids` take no part in the comparison.
bool Equations::operator==(const Equations& other) const
{
    if (author != other.author || date != other.date || gui_version != other.gui_version) {
        return false;
    }
    // A record without a fluid equals nothing, not even itself.
    if (!fluid || !other.fluid || *fluid != *other.fluid) {
        return false;
    }
    if (fluid_name != other.fluid_name || data_source_eos != other.data_source_eos ||
        data_version_eos != other.data_version_eos || data_source_transport != other.data_source_transport ||
        data_version_transport != other.data_version_transport || description != other.description) {
        return false;
    }
    // Both arrays must list the limits in the same order, since they are compared index by index.
    const double limits[] = {T_max, T_min, p_max, p_min, v_max, v_min, T_dew_min, T_dew_max_p_max, T_min_liq};
    const double other_limits[] = {other.T_max, other.T_min,     other.p_max,           other.p_min,    other.v_max,
                                   other.v_min, other.T_dew_min, other.T_dew_max_p_max, other.T_min_liq};
    for (std::size_t i = 0; i < std::size(limits); ++i) {
        if (!is_close(limits[i], other_limits[i], kDoubleEpsilon)) {
            return false;
        }
    }
    if (T_range_num != other.T_range_num || p_range_num != other.p_range_num ||
        use_transcritical != other.use_transcritical || use_eos != other.use_eos ||
        use_transport != other.use_transport || use_liquid != other.use_liquid || use_twophase != other.use_twophase) {
        return false;
    }
    if (!is_close(dT_sat, other.dT_sat, kDoubleEpsilon) || !is_close(dT_crt, other.dT_crt, kDoubleEpsilon) ||
        !is_close(dT_lim, other.dT_lim, kDoubleEpsilon)) {
        return false;
    }
    if (slot_map.size() != other.slot_map.size()) {
        return false;
    }
    for (const auto& entry : slot_map) {
        // Going through `get` applies the fallbacks: an empty h_Tv_V is compared as the p_Tv_V
        // equation, so it matches a record whose h_Tv_V holds an equal equation.
        const VaprixEquationPtr mine = get(entry.first);
        const VaprixEquationPtr theirs = other.get(entry.first);
        // Two empty results count as equal and are skipped before the dereference below; one empty
        // result alone makes the records differ.
        if (!mine || !theirs) {
            if (mine || theirs) {
                return false;
            }
            continue;
        }
        // Compares the equations themselves, not the pointers, so separately loaded records can be
        // equal.
        if (*mine != *theirs) {
            return false;
        }
    }
    return true;
}

bool Equations::operator!=(const Equations& other) const
{
    // Uses the virtual operator==, so a derived record that overrides it gets a matching
    // operator!=.
    return !(*this == other);
}

} // namespace VAPRIX

#pragma once
//! One fluid of the library: identity, texts, limits, flags and 44 named
//! equation slots, filled once from a fluid file and then only read.

#include "FluidModels/BaseFluid.h"
#include "FluidModels/EquationOfState.h"
#include "FluidModels/MartinHouEquation.h"
#include "FluidModels/VaprixEquation.h"

#include <limits>
#include <map>
#include <string>

namespace VAPRIX {

struct InversionAids;

//! A fluid record. Region slots (`*_Tv_*`) are evaluated with (T in K,
//! v in m3/kg), boundary slots (`bnd_*`) with T in K. The record refers to its
//! own slots through `slot_map` and is therefore never copied; it is shared
//! through a pointer and not changed once registered.
struct Equations {
    Equations();
    Equations(const Equations&) = delete;
    Equations& operator=(const Equations&) = delete;
    virtual ~Equations() = default;

    //! Resets everything except `dT_sat`, `dT_crt` and `dT_lim`.
    void clear();

    //! The equation of slot `name`, or empty. "v_Tv_V/L/TP" name the pressure
    //! slots; an empty h_Tv_V or s_Tv_V yields the p_Tv_V equation, an empty
    //! h_Tv_L or s_Tv_L the p_Tv_L equation.
    VaprixEquationPtr get(const std::string& name) const;

    //! Stores a loaded equation in its slot and keeps `eos` and `martin_hou`
    //! up to date: a Martin-Hou equation always lands in p_Tv_V and becomes
    //! the equation of state; a Chebyshev surface in p_Tv_V, h_Tv_V or s_Tv_V
    //! rebuilds a Chebyshev equation of state from those three slots. False
    //! for an empty equation or an unknown slot name.
    bool set_equation(std::string name, const VaprixEquationPtr& equation);

    virtual bool operator==(const Equations& other) const;
    virtual bool operator!=(const Equations& other) const;

    BaseFluidPtr fluid;
    std::map<std::string, VaprixEquationPtr*> slot_map;
    EquationOfStatePtr eos;
    MartinHouEquationPtr martin_hou;
    //! Analytic-derivative forms and start tables of the fast inversions,
    //! built once when the fluid is loaded (`prepare_inversion_aids`); empty
    //! for a record assembled otherwise, whose inversions then search as the
    //! equations alone allow.
    std::shared_ptr<const InversionAids> inversion_aids;

    VaprixEquationPtr p_Tv_V, h_Tv_V, s_Tv_V, visc_Tv_V, cond_Tv_V, snds_Tv_V, surf_Tv_V;
    VaprixEquationPtr p_Tv_L, h_Tv_L, s_Tv_L, visc_Tv_L, cond_Tv_L, snds_Tv_L, surf_Tv_L;
    VaprixEquationPtr p_Tv_TP, h_Tv_TP, s_Tv_TP, x_Tv_TP;
    VaprixEquationPtr bnd_p_T_B, bnd_p_T_D, bnd_p_T_C;
    VaprixEquationPtr bnd_v_T_B, bnd_v_T_D;
    VaprixEquationPtr bnd_h_T_B, bnd_h_T_D, bnd_h_T_C;
    VaprixEquationPtr bnd_s_T_B, bnd_s_T_D, bnd_s_T_C;
    VaprixEquationPtr bnd_visc_T_B, bnd_visc_T_D, bnd_visc_T_C;
    VaprixEquationPtr bnd_cond_T_B, bnd_cond_T_D, bnd_cond_T_C;
    VaprixEquationPtr bnd_snds_T_B, bnd_snds_T_D, bnd_snds_T_C;
    VaprixEquationPtr bnd_surf_T_B, bnd_surf_T_D, bnd_surf_T_C;
    VaprixEquationPtr bnd_cp_T_B, bnd_cp_T_D, bnd_cp_T_C;

    std::string author;
    std::string date;
    //! Version of the program that wrote the file, dotted numbers.
    std::string gui_version;
    std::string fluid_name;
    std::string data_source_eos;
    std::string data_version_eos;
    std::string data_source_transport;
    std::string data_version_transport;
    std::string description;

    //! Temperature limits. Units: K.
    double T_max = std::numeric_limits<double>::infinity();
    double T_min = std::numeric_limits<double>::infinity();
    //! Pressure limits. Units: Pa.
    double p_max = std::numeric_limits<double>::infinity();
    double p_min = std::numeric_limits<double>::infinity();
    //! Specific-volume limits. Units: m3/kg.
    double v_max = std::numeric_limits<double>::infinity();
    double v_min = std::numeric_limits<double>::infinity();
    //! Lowest dew-line temperature. Units: K.
    double T_dew_min = std::numeric_limits<double>::infinity();
    //! Units: K.
    double T_dew_max_p_max = std::numeric_limits<double>::infinity();
    //! Lowest liquid temperature. Units: K.
    double T_min_liq = std::numeric_limits<double>::infinity();

    int T_range_num = 0;
    int p_range_num = 0;

    bool use_transcritical = false;
    bool use_eos = false;
    bool use_transport = false;
    bool use_liquid = false;
    bool use_twophase = false;

    //! Temperature differences; 0 until a fluid file sets them. Units: K.
    double dT_sat = 0.0;
    double dT_crt = 0.0;
    double dT_lim = 0.0;
};

using EquationsPtr = std::shared_ptr<Equations>;

} // namespace VAPRIX

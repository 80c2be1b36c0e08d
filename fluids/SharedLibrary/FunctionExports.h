#pragma once
//! Exports that hand the named fluid's record to one fluid function. Each
//! helper is a whole export body: pointer checks in the order its family
//! prescribes, the look-up, the one call, the result mapping.

#include "FluidModels/Equations.h"
#include "vaprix/Enumerations.h"

namespace VAPRIX {

//! A fluid function of two inputs and one output, e.g. cp_L_Tv or v_L_Tp.
using TwoInputFunction = ErrCodes (*)(const EquationsPtr&, double, double, double&);
//! A fluid function of one input and one output, e.g. T_B_p.
using OneInputFunction = ErrCodes (*)(const EquationsPtr&, double, double&);
//! A fluid function of two inputs giving temperature and specific volume.
using StateFunction = ErrCodes (*)(const EquationsPtr&, double, double, double&, double&);
//! A phase function of two inputs.
using PhaseFunction = ErrCodes (*)(const EquationsPtr&, double, double, Phase&);

//! Output checked first: a null `out` gives 1 without looking the fluid up
//! (so an unloaded fluid stays unloaded); an unknown fluid gives 1. The first
//! input `a` is a temperature (the (T, v) functions): one that is not above
//! 0 K gives `errOutOfBounds`.
unsigned short output_first_export(const char* fluid, double a, double b, double* out, TwoInputFunction function);

//! Fluid looked up first (loading it on first use); then a null `out` or an
//! unknown fluid gives 1.
unsigned short lookup_first_export(const char* fluid, double a, double b, double* out, TwoInputFunction function);
unsigned short lookup_first_export(const char* fluid, double a, double* out, OneInputFunction function);
unsigned short lookup_first_export(const char* fluid, double a, double b, double* T, double* v, StateFunction function);

//! Fluid looked up first; a null `phase` or an unknown fluid gives 1 with
//! `*phase` unwritten. Otherwise the phase the function left (0 when it set
//! none) is written, also when it failed, and its code returned.
unsigned short phase_export(const char* fluid, double a, double b, short* phase, PhaseFunction function);

} // namespace VAPRIX

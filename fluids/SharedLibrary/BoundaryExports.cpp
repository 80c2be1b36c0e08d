// Properties on the bubble line, the dew line and the critical isochore read
// directly from the record's boundary equations.

#include "vaprix/BoundaryExports.h"

#include "SharedLibrary/SlotExports.h"

using VAPRIX::Equations;

extern "C" {

// The slot is passed as a pointer to a member of Equations, so the lookup and evaluation are left
// to the shared helper and its code is returned unchanged. All wrappers here have the same
// parameter types, so the compiler cannot notice a wrong slot.
unsigned short p_B_T(const char* fluid, double T, double* p)
{
    return VAPRIX::boundary_slot_export(fluid, T, p, &Equations::bnd_p_T_B);
}

// Kept apart from the bubble pressure because a zeotropic blend has two different pressures at one
// temperature; for a pure fluid they coincide.
unsigned short p_D_T(const char* fluid, double T, double* p)
{
    return VAPRIX::boundary_slot_export(fluid, T, p, &Equations::bnd_p_T_D);
}

unsigned short p_C_T(const char* fluid, double T, double* p)
{
    return VAPRIX::boundary_slot_export(fluid, T, p, &Equations::bnd_p_T_C);
}

// The same slot gives cv_B_T, ka_B_T and sn_B_T the volume at which they evaluate the liquid
// function.
unsigned short v_B_T(const char* fluid, double T, double* v)
{
    return VAPRIX::boundary_slot_export(fluid, T, v, &Equations::bnd_v_T_B);
}

// Feeds the dew-line exports cv_D_T, ka_D_T and sn_D_T in the same way. There is no critical
// counterpart, since the volume is constant along an isochore.
unsigned short v_D_T(const char* fluid, double T, double* v)
{
    return VAPRIX::boundary_slot_export(fluid, T, v, &Equations::bnd_v_T_D);
}

// DREL_h_L forwards here, so a change of slot also changes that function.
unsigned short h_B_T(const char* fluid, double T, double* h)
{
    return VAPRIX::boundary_slot_export(fluid, T, h, &Equations::bnd_h_T_B);
}

unsigned short h_D_T(const char* fluid, double T, double* h)
{
    return VAPRIX::boundary_slot_export(fluid, T, h, &Equations::bnd_h_T_D);
}

unsigned short h_C_T(const char* fluid, double T, double* h)
{
    return VAPRIX::boundary_slot_export(fluid, T, h, &Equations::bnd_h_T_C);
}

unsigned short s_B_T(const char* fluid, double T, double* s)
{
    return VAPRIX::boundary_slot_export(fluid, T, s, &Equations::bnd_s_T_B);
}

unsigned short s_D_T(const char* fluid, double T, double* s)
{
    return VAPRIX::boundary_slot_export(fluid, T, s, &Equations::bnd_s_T_D);
}

// Unlike the bubble and dew entropies, this one is followed at constant volume, not along a
// saturation line.
unsigned short s_C_T(const char* fluid, double T, double* s)
{
    return VAPRIX::boundary_slot_export(fluid, T, s, &Equations::bnd_s_T_C);
}

// Also reached through DREL_Visc_L.
unsigned short visc_B_T(const char* fluid, double T, double* visc)
{
    return VAPRIX::boundary_slot_export(fluid, T, visc, &Equations::bnd_visc_T_B);
}

unsigned short visc_D_T(const char* fluid, double T, double* visc)
{
    return VAPRIX::boundary_slot_export(fluid, T, visc, &Equations::bnd_visc_T_D);
}

unsigned short visc_C_T(const char* fluid, double T, double* visc)
{
    return VAPRIX::boundary_slot_export(fluid, T, visc, &Equations::bnd_visc_T_C);
}

unsigned short cond_B_T(const char* fluid, double T, double* cond)
{
    return VAPRIX::boundary_slot_export(fluid, T, cond, &Equations::bnd_cond_T_B);
}

unsigned short cond_D_T(const char* fluid, double T, double* cond)
{
    return VAPRIX::boundary_slot_export(fluid, T, cond, &Equations::bnd_cond_T_D);
}

unsigned short cond_C_T(const char* fluid, double T, double* cond)
{
    return VAPRIX::boundary_slot_export(fluid, T, cond, &Equations::bnd_cond_T_C);
}

unsigned short surf_B_T(const char* fluid, double T, double* surf)
{
    return VAPRIX::boundary_slot_export(fluid, T, surf, &Equations::bnd_surf_T_B);
}

unsigned short surf_D_T(const char* fluid, double T, double* surf)
{
    return VAPRIX::boundary_slot_export(fluid, T, surf, &Equations::bnd_surf_T_D);
}

unsigned short surf_C_T(const char* fluid, double T, double* surf)
{
    return VAPRIX::boundary_slot_export(fluid, T, surf, &Equations::bnd_surf_T_C);
}

// Read from a stored line equation, whereas cv_B_T is computed from the liquid function at the
// bubble volume.
unsigned short cp_B_T(const char* fluid, double T, double* cp)
{
    return VAPRIX::boundary_slot_export(fluid, T, cp, &Equations::bnd_cp_T_B);
}

unsigned short cp_D_T(const char* fluid, double T, double* cp)
{
    return VAPRIX::boundary_slot_export(fluid, T, cp, &Equations::bnd_cp_T_D);
}

unsigned short cp_C_T(const char* fluid, double T, double* cp)
{
    return VAPRIX::boundary_slot_export(fluid, T, cp, &Equations::bnd_cp_T_C);
}

} // extern "C"

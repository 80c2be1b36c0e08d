#pragma once
//! Builds the R744 fluid record: limits, texts and the fitted Chebyshev
//! equations of every slot the solver's model can fill.

#include "R744Reference.h"

#include "FluidModels/Equations.h"

#include <string>

namespace glacimo::r744file {

//! Series lengths of the fits. Lines of temperature whose length is 26 load
//! as the library's fixed-size form; the saturated volumes, enthalpies and
//! entropies end at the critical point in a cusp and need longer series.
struct FitSettings {
    int saturation_pressure_terms = 26;
    int bubble_volume_terms = 120;
    int dew_volume_terms = 80;
    int bubble_caloric_terms = 120;
    int dew_caloric_terms = 80;
    int isochore_terms = 26;
    int transport_line_terms = 26;
    //! Liquid surfaces of (T, v): terms in T and in v.
    int liquid_T_terms = 21;
    int liquid_v_terms = 21;
    //! Vapour surfaces of (T, ln v): terms in T and in ln v.
    int vapour_T_terms = 16;
    int vapour_v_terms = 21;
    //! Vapour transport surfaces of (T, ln v); the model's gas viscosity and
    //! conductivity jump at the critical temperature, so more terms in T
    //! narrow the band the jump disturbs.
    int transport_T_terms = 41;
    int transport_v_terms = 16;
};

//! Limits of the record (the region the file answers for).
struct RecordLimits {
    //! Lowest temperature, the triple point of the model. Units: K.
    double T_min;
    //! Highest temperature, above compressor discharge temperatures. Units: K.
    double T_max;
    //! Lowest pressure, the saturation pressure at T_min. Units: Pa.
    double p_min;
    //! Highest pressure. Units: Pa.
    double p_max;
    //! Smallest volume, the liquid at T_min and p_max. Units: m3/kg.
    double v_min;
    //! Largest volume, above the vapour at p_min and T_max. Units: m3/kg.
    double v_max;
};

//! Texts of the record that are not derived from the model.
struct RecordTexts {
    std::string date;
    std::string gui_version;
};

//! The limits of the R744 record for `reference`.
RecordLimits r744_limits(const R744Reference& reference);

//! The complete record: base fluid, texts, limits, flags, boundary lines,
//! liquid surfaces, vapour equation of state (Chebyshev surfaces in T and
//! ln v) and transport equations.
VAPRIX::EquationsPtr build_r744_record(const R744Reference& reference, const FitSettings& settings,
                                       const RecordTexts& texts);

} // namespace glacimo::r744file

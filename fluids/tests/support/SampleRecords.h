#pragma once
// An analytic test fluid as an in-memory record, with the closed forms its
// equations stand for, so that a record written to a file, read back and
// evaluated can be checked against the formulas.

#include "FluidModels/ChebyshevEquation.h"
#include "FluidModels/Equations.h"
#include "FluidModels/MartinHouEquation.h"
#include "FluidModels/PolynomialEquation.h"

#include <cmath>
#include <memory>

namespace vaprix_test {

//! Temperature range of the test curves and surfaces. Units: K.
inline constexpr double kTestTmin = 220.0;
inline constexpr double kTestTmax = 400.0;
//! Specific-volume range of the test surfaces. Units: m3/kg.
inline constexpr double kTestVmin = 0.001;
inline constexpr double kTestVmax = 0.2;

//! Test saturation pressure p(T) = 1e5 + 2e3 (T - 200) + 50 (T - 200)^2 + 1e8 / T^2,
//! written as a power series with lowest exponent -2. Units: Pa.
inline double test_saturation_pressure(double T)
{
    const double u = T - 200.0;
    return 1e5 + 2e3 * u + 50.0 * u * u + 1e8 / (T * T);
}

//! Test liquid pressure p(T, v) = 3e5 T - 2e3 T / v + 7 / v^2. Units: Pa.
inline double test_liquid_pressure(double T, double v)
{
    return 3e5 * T - 2e3 * T / v + 7.0 / (v * v);
}

//! Test dew enthalpy: a 26-term Chebyshev curve with c_k = 1000 / (k + 1)^2
//! on [kTestTmin, kTestTmax]. Units: J/kg.
inline double test_dew_enthalpy(double T)
{
    const double t = (T - kTestTmin - 0.5 * (kTestTmax - kTestTmin)) / (0.5 * (kTestTmax - kTestTmin));
    const double a = std::acos(t);
    double sum = 0.0;
    for (int k = 0; k < 26; ++k) {
        sum += 1000.0 / ((k + 1.0) * (k + 1.0)) * std::cos(k * a);
    }
    return sum;
}

//! Test liquid enthalpy: Chebyshev surface in (T, ln v) with C(1,0) = 2e5,
//! C(0,1) = 1e4, C(0,0) = 3e5 and a logarithm on v. Units: J/kg.
inline double test_liquid_enthalpy(double T, double v)
{
    const double tx = (T - 310.0) / 90.0;
    const double ln_lo = std::log(kTestVmin);
    const double ln_hi = std::log(kTestVmax);
    const double ty = (std::log(v) - 0.5 * (ln_lo + ln_hi)) / (0.5 * (ln_hi - ln_lo));
    return 3e5 + 2e5 * tx + 1e4 * ty;
}

inline std::shared_ptr<VAPRIX::BaseFluid> test_base_fluid()
{
    auto fluid = std::make_shared<VAPRIX::BaseFluid>();
    fluid->name = "TESTFLUID";
    fluid->components = {"TESTFLUID"};
    fluid->mass_fractions = {1.0};
    fluid->molar_mass = 0.04401;
    fluid->p_crit = 7.3834e6;
    fluid->T_crit = 304.21;
    fluid->v_crit = 0.002155172;
    return fluid;
}

//! The test Martin-Hou equation (illustrative coefficients).
inline std::shared_ptr<VAPRIX::MartinHouEquation> test_martin_hou()
{
    auto e = std::make_shared<VAPRIX::MartinHouEquation>();
    e->set_fluid(test_base_fluid());
    e->data_source = "analytic test";
    e->b = 4.0e-4;
    e->K = 5.475;
    e->alpha = 0.0;
    e->cdot = 0.0;
    e->A << -20.0, 0.01, -1.0e-5, 2.0e-9, 0.0;
    e->B << 0.012, -4.0e-6, 3.0e-9, -1.0e-12, 0.0;
    e->C << -150.0, 0.05, -3.0e-5, 4.0e-9, 0.0;
    e->hvT_coeffs << 450.0, 1.6, -1.2e-3, 3.0e-7, 0.0, 0.0, 0.0, 0.0, 0.0;
    e->href = 1000.0;
    e->sref = 10.0;
    e->T_min = kTestTmin;
    e->T_max = kTestTmax;
    return e;
}

//! The analytic test fluid: texts, limits, flags, saturation pressure
//! (polynomial) on bubble and dew line, dew enthalpy (26-term Chebyshev,
//! fixed-size form after reading), liquid pressure (polynomial surface),
//! liquid enthalpy (Chebyshev surface with a logarithm on v), 16 x 16
//! liquid entropy (fixed-size form after reading), Martin-Hou vapour.
inline std::shared_ptr<VAPRIX::Equations> make_test_record()
{
    auto record = std::make_shared<VAPRIX::Equations>();
    record->fluid = test_base_fluid();
    record->author = "Glacimo tests";
    record->date = "2026-12-14";
    record->gui_version = "5.2.3";
    record->fluid_name = "TESTFLUID";
    record->data_source_eos = "closed forms";
    record->data_version_eos = "1";
    record->data_source_transport = "none";
    record->data_version_transport = "0";
    record->description = "Analytic test fluid";
    record->T_max = kTestTmax;
    record->T_min = kTestTmin;
    record->p_max = 2e7;
    record->p_min = 5e5;
    record->v_max = kTestVmax;
    record->v_min = kTestVmin;
    record->T_dew_min = 216.59;
    record->T_dew_max_p_max = 300.0;
    record->T_min_liq = 216.59;
    record->T_range_num = 3;
    record->p_range_num = 2;
    record->use_transcritical = true;
    record->use_eos = true;
    record->use_liquid = true;
    record->use_twophase = true;
    record->dT_sat = 0.1;
    record->dT_crt = 0.5;
    record->dT_lim = 1.0;

    // p(T) = 1e8 T^-2 + 0 T^-1 + (1e5 - 4e5 + 2e6) + (2e3 - 2e4) T + 50 T^2.
    auto saturation = std::make_shared<VAPRIX::Polynomial>();
    ORVEK::Polynomial<double> series;
    series.x_low = -2;
    series.coeffs.resize(5, 1);
    series.coeffs << 1e8, 0.0, 1e5 - 4e5 + 2e6, 2e3 - 2e4, 50.0;
    saturation->setPoly(series);
    saturation->set_fluid(test_base_fluid());
    record->set_equation("bnd_p_T_B", saturation);
    auto dew = std::make_shared<VAPRIX::Polynomial>();
    dew->setPoly(series);
    record->set_equation("bnd_p_T_D", dew);

    auto dew_enthalpy = std::make_shared<VAPRIX::Chebyshev>();
    ORVEK::Chebyshev curve;
    curve.coeffs.resize(26, 1);
    for (int k = 0; k < 26; ++k) {
        curve.coeffs(k, 0) = 1000.0 / ((k + 1.0) * (k + 1.0));
    }
    curve.set_x_range(kTestTmin, kTestTmax);
    dew_enthalpy->setCheb(curve);
    record->set_equation("bnd_h_T_D", dew_enthalpy);

    // p(T, v) = 3e5 T - 2e3 T / v + 7 / v^2: x_low 0, y_low -2, rows T^0, T^1.
    auto liquid_p = std::make_shared<VAPRIX::Polynomial>();
    ORVEK::Polynomial<double> surface;
    surface.y_low = -2;
    surface.coeffs.resize(2, 3);
    surface.coeffs << 7.0, 0.0, 0.0, 0.0, -2e3, 3e5;
    liquid_p->setPoly(surface);
    record->set_equation("p_Tv_L", liquid_p);

    auto liquid_h = std::make_shared<VAPRIX::Chebyshev>();
    ORVEK::Chebyshev h_series;
    h_series.coeffs = Eigen::MatrixXd::Zero(2, 2);
    h_series.coeffs(0, 0) = 3e5;
    h_series.coeffs(1, 0) = 2e5;
    h_series.coeffs(0, 1) = 1e4;
    h_series.set_x_range(kTestTmin, kTestTmax);
    h_series.set_y_range(std::log(kTestVmin), std::log(kTestVmax));
    liquid_h->setCheb(h_series);
    liquid_h->log_y = true;
    record->set_equation("h_Tv_L", liquid_h);

    auto liquid_s = std::make_shared<VAPRIX::Chebyshev>();
    ORVEK::Chebyshev s_series;
    s_series.coeffs = Eigen::MatrixXd::Zero(16, 16);
    s_series.coeffs(0, 0) = 1200.0;
    s_series.coeffs(1, 1) = 300.0;
    s_series.set_x_range(kTestTmin, kTestTmax);
    s_series.set_y_range(kTestVmin, kTestVmax);
    liquid_s->setCheb(s_series);
    record->set_equation("s_Tv_L", liquid_s);

    record->set_equation("p_Tv_V", test_martin_hou());
    return record;
}

} // namespace vaprix_test

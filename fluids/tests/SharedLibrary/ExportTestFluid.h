#pragma once
// The analytic test fluid completed with simple line and transport equations,
// so that every family of exports has the equations it needs; written as a
// fluid file into a fresh fluid folder per test.

#include "tests/SharedLibrary/FluidFolderFixture.h"

#include "FluidModels/PolynomialEquation.h"

#include <memory>

namespace vaprix_test {

//! Curve value + slope (T - 250 K) as a power series of T.
inline VAPRIX::VaprixEquationPtr linear_curve(double value_at_250, double slope)
{
    auto equation = std::make_shared<VAPRIX::Polynomial>();
    ORVEK::Polynomial<double> series;
    series.coeffs.resize(2, 1);
    series.coeffs << value_at_250 - 250.0 * slope, slope;
    equation->setPoly(series);
    return equation;
}

//! Surface value + slope (T - 250 K), independent of v.
inline VAPRIX::VaprixEquationPtr linear_surface(double value_at_250, double slope)
{
    auto equation = std::make_shared<VAPRIX::Polynomial>();
    ORVEK::Polynomial<double> series;
    series.coeffs = Eigen::MatrixXd::Zero(2, 2);
    series.coeffs(0, 0) = value_at_250 - 250.0 * slope;
    series.coeffs(1, 0) = slope;
    equation->setPoly(series);
    return equation;
}

//! Bubble- and dew-line volume of the completed fluid. Units: m3/kg.
inline double export_test_bubble_volume(double T)
{
    return 0.01 + 1e-6 * (T - 250.0);
}
inline double export_test_dew_volume(double T)
{
    return 0.1 - 2e-4 * (T - 250.0);
}

//! The analytic test fluid with bubble and dew volumes, linear bubble and dew
//! enthalpies,
//! entropies on both lines, the critical isochore, bubble-line transport
//! properties and vapour transport surfaces.
inline std::shared_ptr<VAPRIX::Equations> make_export_test_record()
{
    auto record = make_test_record();
    const double Tc = record->fluid->T_crit;
    record->set_equation("bnd_v_T_B", linear_curve(0.01, 1e-6));
    record->set_equation("bnd_v_T_D", linear_curve(0.1, -2e-4));
    // Dew enthalpy and entropy a little below the equation of state's values at
    // the dew volume, bubble values well below: enthalpy and entropy then order
    // vapour, two-phase and bubble states as in a real fluid.
    record->set_equation("bnd_h_T_B", linear_curve(5e4, 1000.0));
    record->set_equation("bnd_h_T_D", linear_curve(1.56e5, 800.0));
    record->set_equation("bnd_s_T_B", linear_curve(1000.0, 4.0));
    record->set_equation("bnd_s_T_D", linear_curve(1370.0, 1.8));
    record->set_equation("bnd_p_T_C", linear_curve(record->fluid->p_crit + 1e5 * (250.0 - Tc), 1e5));
    record->set_equation("bnd_h_T_C", linear_curve(3e5 + 1000.0 * (250.0 - Tc), 1000.0));
    record->set_equation("bnd_s_T_C", linear_curve(1500.0 + 3.0 * (250.0 - Tc), 3.0));
    record->set_equation("bnd_cp_T_B", linear_curve(2000.0, 10.0));
    record->set_equation("bnd_visc_T_B", linear_curve(1e-4, -1e-6));
    record->set_equation("bnd_cond_T_B", linear_curve(0.1, -2e-4));
    record->set_equation("bnd_surf_T_B", linear_curve(0.01, -1e-4));
    record->set_equation("visc_Tv_V", linear_surface(1.5e-5, 5e-8));
    record->set_equation("cond_Tv_V", linear_surface(0.015, 1e-4));
    return record;
}

//! A fluid folder holding the completed test fluid as "TESTFLUID.ref".
class ExportTest : public FluidFolderTest {
protected:
    void SetUp() override
    {
        FluidFolderTest::SetUp();
        write_fluid_json("TESTFLUID.ref", ORVEK::fluid_record_json(*make_export_test_record()));
    }
};

} // namespace vaprix_test

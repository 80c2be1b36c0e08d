#pragma once
//! The Martin-Hou equation of state with an ideal-gas heat-capacity
//! polynomial.

#include "FluidModels/EquationOfState.h"

#include <Eigen/Dense>

#include <vector>

namespace VAPRIX {

//! Martin-Hou equation of state (kind MARTIN_HOU_EOS):
//! p = R T / (v - b) + sum_{i=0..3} (A_i + B_i T + C_i exp(-K T / T_c)) / (v - b)^(i+2),
//! with R = 8.314459848 / molar mass (J/(kg K)) and T_c from the fluid, and
//! cp0(T) = c_0 + c_1 T + .. + c_4 T^4 + c_5 / T + .. + c_8 / T^4 (J/(kg K)).
//! The fifth element of A, B and C, `alpha` and `cdot` are stored only.
class MartinHouEquation : public EquationOfState {
public:
    using Series = Eigen::Matrix<double, 5, 1>;
    using HeatCapacityCoefficients = Eigen::Matrix<double, 9, 1>;
    using PropertyEquation::operator==;
    using PropertyEquation::operator!=;

    MartinHouEquation();

    //! `pressure` (x, y).
    ErrCodes value(double x, double y, double& out) const override;
    std::string description() const override;
    EquationType type() const override;
    //! Clears the property part and the fluid, sets A, B, C, b, K, alpha and
    //! cdot to NaN and href, sref to 0; keeps hvT_coeffs and the steps.
    void clear() override;

    //! b, K, A_0, B_0, C_0, .., A_3, B_3, C_3.
    Eigen::MatrixXd p_coefficients() const override;
    //! The nine cp0 coefficients.
    Eigen::MatrixXd h_coefficients() const override;
    bool has_p_equation() const override;
    bool has_h_equation() const override;
    //! Fails (1, p untouched) without a fluid, for T <= 0 or v <= 0.
    ErrCodes pressure(const double& T, const double& v, double& p) const override;
    //! Fails (1) like `pressure`; includes `href`.
    ErrCodes enthalpy(const double& T, const double& v, double& h) const override;
    //! Fails (1) like `pressure`; includes `sref`.
    ErrCodes entropy(const double& T, const double& v, double& s) const override;

    virtual bool operator==(const MartinHouEquation& other) const;
    virtual bool operator!=(const MartinHouEquation& other) const;

    //! Pressure at pairs (T_k, v_k) without checks; 1 without a fluid or for
    //! arrays of different lengths (output emptied).
    ErrCodes pressure_array(const std::vector<double>& T, const std::vector<double>& v, std::vector<double>& p) const;

    Series A;
    Series B;
    Series C;
    //! Co-volume. Units: m3/kg.
    double b;
    //! Exponent factor of the temperature functions. Units: 1.
    double K;
    double alpha;
    double cdot;
    //! Exponent of the first power term of the enthalpy and entropy integrals.
    int first_exponent = 2;
    HeatCapacityCoefficients hvT_coeffs;
    //! Enthalpy offset. Units: J/kg.
    double href = 0.0;
    //! Entropy offset. Units: J/(kg K).
    double sref = 0.0;

private:
    //! Integral of cp0 over T. Units: J/kg.
    double ideal_gas_enthalpy(double T) const;
    //! Integral of cp0 / T over T. Units: J/(kg K).
    double ideal_gas_entropy(double T) const;
    //! Sums over i of A_i I_i, B_i I_i and C_i I_i with
    //! I_i = 1 / ((first_exponent + i - 1) d^(i+1)), d = v - b.
    struct VolumeIntegrals {
        double A;
        double B;
        double C;
    };
    VolumeIntegrals volume_integrals(double d) const;
    bool can_evaluate(double T, double v) const;
    //! The pressure sum without checks. Units: Pa.
    double pressure_formula(double T, double v, double R, double Tc) const;
};

using MartinHouEquationPtr = std::shared_ptr<MartinHouEquation>;

} // namespace VAPRIX

#pragma once
// A thermodynamically consistent model fluid for the fluid-function tests:
// one Martin-Hou equation of state with a van der Waals loop (critical point
// at T_c, p_c by construction) gives the vapour, the liquid surfaces, the
// critical isochore and, by the Maxwell construction, the saturation lines.
// The saturation pressure is a fitted 26-term Chebyshev curve in T (the
// library's fixed-size form); the saturated volumes, enthalpies and entropies
// are 26-term Chebyshev series in tau = sqrt(1 - T / T_c), in which they are
// smooth up to the critical point.

#include "FluidModels/ChebyshevEquation.h"
#include "FluidModels/Equations.h"
#include "FluidModels/FixedChebyshev.h"
#include "FluidModels/MartinHouEquation.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>

namespace vaprix_test {

//! A boundary curve given by a function of T. Units: those of the function.
class FunctionCurve final : public VAPRIX::VaprixEquation {
public:
    explicit FunctionCurve(std::function<double(double)> f) : f_(std::move(f)) {}
    VAPRIX::ErrCodes value(double x, double& out) const override
    {
        out = f_(x);
        return VAPRIX::noError;
    }
    VAPRIX::EquationType type() const override { return VAPRIX::CHEBYSHEV_EQUATION; }

private:
    std::function<double(double)> f_;
};

//! A region surface given by a function of (T, v).
class FunctionSurface final : public VAPRIX::VaprixEquation {
public:
    explicit FunctionSurface(std::function<double(double, double)> f) : f_(std::move(f)) {}
    VAPRIX::ErrCodes value(double x, double y, double& out) const override
    {
        out = f_(x, y);
        return VAPRIX::noError;
    }
    VAPRIX::EquationType type() const override { return VAPRIX::CHEBYSHEV_EQUATION; }

private:
    std::function<double(double, double)> f_;
};

//! Saturated state of the model fluid at one temperature.
struct SaturatedState {
    double p;   //!< Pa
    double v_B; //!< m3/kg
    double v_D; //!< m3/kg
    double h_B; //!< J/kg
    double h_D; //!< J/kg
    double s_B; //!< J/(kg K)
    double s_D; //!< J/(kg K)
};

class ModelFluid {
public:
    static constexpr double kMolarMass = 0.04401;
    static constexpr double kTc = 304.21;
    static constexpr double kPc = 7.3834e6;
    static constexpr double kTdewMin = 0.7 * kTc;
    static constexpr double kTmax = 450.0;
    static constexpr double kVmin = 0.001;

    //! The one shared model (the saturation fits are made once).
    static const ModelFluid& get()
    {
        static const ModelFluid model;
        return model;
    }

    double R() const { return R_; }
    double b() const { return b_; }
    double v_crit() const { return v_c_; }

    double pressure(double T, double v) const { return eval(&VAPRIX::EquationOfState::pressure, T, v); }
    double enthalpy(double T, double v) const { return eval(&VAPRIX::EquationOfState::enthalpy, T, v); }
    double entropy(double T, double v) const { return eval(&VAPRIX::EquationOfState::entropy, T, v); }

    //! Exact saturated state by the Maxwell construction (slow). T < T_c.
    SaturatedState saturation(double T) const
    {
        const double A0 = eos_->A(0);
        const double A1 = eos_->A(1);
        const double disc = 4.0 * A0 * A0 - 12.0 * R_ * T * A1;
        const double d1 = (-2.0 * A0 - std::sqrt(disc)) / (2.0 * R_ * T);
        const double d2 = (-2.0 * A0 + std::sqrt(disc)) / (2.0 * R_ * T);
        double p_lo = std::fmax(pressure(T, d1 + b_), 1.0);
        double p_hi = pressure(T, d2 + b_);
        double v_L = 0.0;
        double v_V = 0.0;
        for (int i = 0; i < 100; ++i) {
            const double p = 0.5 * (p_lo + p_hi);
            v_L = root(T, p, b_ * (1.0 + 1e-12), d1 + b_);
            v_V = root(T, p, d2 + b_, 1e3);
            const double dg = (enthalpy(T, v_V) - T * entropy(T, v_V)) - (enthalpy(T, v_L) - T * entropy(T, v_L));
            (dg > 0.0 ? p_hi : p_lo) = p;
        }
        const double p = 0.5 * (p_lo + p_hi);
        return {p, v_L, v_V, enthalpy(T, v_L), enthalpy(T, v_V), entropy(T, v_L), entropy(T, v_V)};
    }

    //! Saturation pressure as the record's curve gives it. Units: Pa.
    double p_sat(double T) const { return (*p_sat_)(T); }

    //! A fresh record of the model fluid; with `two_phase_surfaces` also the
    //! four two-phase slots (the lever rule written as surfaces).
    std::shared_ptr<VAPRIX::Equations> record(bool two_phase_surfaces = false) const
    {
        auto rec = std::make_shared<VAPRIX::Equations>();
        rec->fluid = base_;
        rec->fluid_name = "MODELFLUID";
        rec->T_max = kTmax;
        rec->T_min = kTdewMin;
        rec->p_max = 3e7;
        rec->p_min = 1e5;
        rec->v_max = 10.0;
        rec->v_min = kVmin;
        rec->T_dew_min = kTdewMin;
        rec->T_min_liq = kTdewMin;
        rec->dT_crt = 0.5;
        rec->set_equation("p_Tv_V", eos_);
        const auto eos = eos_;
        const double vc = v_c_;
        rec->p_Tv_L =
            surface([eos](double T, double v) { return value(*eos, &VAPRIX::EquationOfState::pressure, T, v); });
        rec->h_Tv_L =
            surface([eos](double T, double v) { return value(*eos, &VAPRIX::EquationOfState::enthalpy, T, v); });
        rec->s_Tv_L =
            surface([eos](double T, double v) { return value(*eos, &VAPRIX::EquationOfState::entropy, T, v); });
        rec->bnd_p_T_C = curve([eos, vc](double T) { return value(*eos, &VAPRIX::EquationOfState::pressure, T, vc); });
        rec->bnd_h_T_C = curve([eos, vc](double T) { return value(*eos, &VAPRIX::EquationOfState::enthalpy, T, vc); });
        rec->bnd_s_T_C = curve([eos, vc](double T) { return value(*eos, &VAPRIX::EquationOfState::entropy, T, vc); });
        rec->bnd_p_T_B = p_sat_;
        rec->bnd_p_T_D = p_sat_;
        rec->bnd_v_T_B = tau_curve(0);
        rec->bnd_v_T_D = tau_curve(1);
        rec->bnd_h_T_B = tau_curve(2);
        rec->bnd_h_T_D = tau_curve(3);
        rec->bnd_s_T_B = tau_curve(4);
        rec->bnd_s_T_D = tau_curve(5);
        // Transport properties: distinct simple forms per region so that a
        // test can tell which slot answered.
        rec->cond_Tv_L = surface([](double T, double v) { return 0.1 + 1e-4 * T - v; });
        rec->cond_Tv_V = surface([](double T, double v) { return 0.01 + 1e-5 * T + v; });
        rec->visc_Tv_L = surface([](double T, double) { return 1e-4 - 1e-7 * T; });
        rec->visc_Tv_V = surface([](double T, double) { return 1e-5 + 1e-8 * T; });
        rec->surf_Tv_L = surface([](double T, double) { return 0.005 * (1.0 - T / kTc); });
        if (two_phase_surfaces) {
            const auto vB = rec->bnd_v_T_B;
            const auto vD = rec->bnd_v_T_D;
            const auto quality = [vB, vD](double T, double v) {
                double v_B = 0.0;
                double v_D = 0.0;
                vB->value(T, v_B);
                vD->value(T, v_D);
                return (v - v_B) / (v_D - v_B);
            };
            rec->x_Tv_TP = surface(quality);
            const auto p_curve = p_sat_;
            rec->p_Tv_TP = surface([p_curve](double T, double) { return (*p_curve)(T); });
            const auto lever = [quality](VAPRIX::VaprixEquationPtr B, VAPRIX::VaprixEquationPtr D) {
                return surface([quality, B, D](double T, double v) {
                    double yB = 0.0;
                    double yD = 0.0;
                    B->value(T, yB);
                    D->value(T, yD);
                    return yB + quality(T, v) * (yD - yB);
                });
            };
            rec->h_Tv_TP = lever(rec->bnd_h_T_B, rec->bnd_h_T_D);
            rec->s_Tv_TP = lever(rec->bnd_s_T_B, rec->bnd_s_T_D);
        }
        return rec;
    }

    //! The model's equation of state (Martin-Hou).
    std::shared_ptr<VAPRIX::MartinHouEquation> eos() const { return eos_; }
    std::shared_ptr<VAPRIX::BaseFluid> base() const { return base_; }

private:
    static constexpr int kTerms = 26;
    //! Lower end of the fitted saturation range. Units: K.
    static constexpr double kFitTmin = 0.68 * kTc;

    using Property = VAPRIX::ErrCodes (VAPRIX::EquationOfState::*)(const double&, const double&, double&) const;

    static double value(const VAPRIX::EquationOfState& eos, Property property, double T, double v)
    {
        double out = std::nan("");
        (eos.*property)(T, v, out);
        return out;
    }
    double eval(Property property, double T, double v) const { return value(*eos_, property, T, v); }

    static std::shared_ptr<FunctionSurface> surface(std::function<double(double, double)> f)
    {
        return std::make_shared<FunctionSurface>(std::move(f));
    }
    static std::shared_ptr<FunctionCurve> curve(std::function<double(double)> f)
    {
        return std::make_shared<FunctionCurve>(std::move(f));
    }

    //! Liquid or vapour branch root of p(T, v) = p on [lo, hi] where p falls with v.
    double root(double T, double p, double lo, double hi) const
    {
        for (int i = 0; i < 100; ++i) {
            const double m = 0.5 * (lo + hi);
            (pressure(T, m) > p ? lo : hi) = m;
        }
        return 0.5 * (lo + hi);
    }

    static double chebyshev_sum(const std::array<double, kTerms>& c, double t)
    {
        double t_prev = 1.0;
        double t_curr = t;
        double sum = c[0] + c[1] * t;
        for (int k = 2; k < kTerms; ++k) {
            const double t_next = 2.0 * t * t_curr - t_prev;
            sum += c[static_cast<std::size_t>(k)] * t_next;
            t_prev = t_curr;
            t_curr = t_next;
        }
        return sum;
    }

    //! Chebyshev coefficients of samples at the nodes cos(pi (j + 1/2) / N).
    static std::array<double, kTerms> coefficients(const std::array<double, kTerms>& samples)
    {
        std::array<double, kTerms> c{};
        for (int k = 0; k < kTerms; ++k) {
            double sum = 0.0;
            for (int j = 0; j < kTerms; ++j) {
                sum += samples[static_cast<std::size_t>(j)] * std::cos(M_PI * k * (j + 0.5) / kTerms);
            }
            c[static_cast<std::size_t>(k)] = (k == 0 ? 1.0 : 2.0) * sum / kTerms;
        }
        return c;
    }

    std::shared_ptr<FunctionCurve> tau_curve(int which) const
    {
        const std::array<double, kTerms> c = tau_coefficients_[static_cast<std::size_t>(which)];
        const double tau_max = tau_max_;
        return curve([c, tau_max](double T) {
            const double tau = std::sqrt(std::fmax(0.0, 1.0 - T / kTc));
            return chebyshev_sum(c, 2.0 * tau / tau_max - 1.0);
        });
    }

    ModelFluid()
    {
        R_ = VAPRIX::kUniversalGasConstant / kMolarMass;
        const double d_c = R_ * kTc / (3.0 * kPc);
        b_ = 0.1 * d_c;
        v_c_ = b_ + d_c;
        base_ = std::make_shared<VAPRIX::BaseFluid>();
        base_->name = "MODELFLUID";
        base_->molar_mass = kMolarMass;
        base_->T_crit = kTc;
        base_->p_crit = kPc;
        base_->v_crit = v_c_;

        eos_ = std::make_shared<VAPRIX::MartinHouEquation>();
        eos_->set_fluid(base_);
        // Critical point where dp/dv and d2p/dv2 vanish: A_0 = -R T_c d_c,
        // A_1 = R T_c d_c^2 / 3, so p_c = R T_c / (3 d_c).
        eos_->A << -R_ * kTc * d_c, R_ * kTc * d_c * d_c / 3.0, 0.0, 0.0, 0.0;
        eos_->B.setZero();
        eos_->C.setZero();
        eos_->b = b_;
        eos_->K = 1.0;
        eos_->alpha = 0.0;
        eos_->cdot = 0.0;
        eos_->hvT_coeffs << 600.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0;
        eos_->href = 2e5;
        eos_->sref = 1000.0;
        eos_->T_min = kFitTmin;
        eos_->T_max = kTmax;

        // Saturation pressure, fitted in T on [kFitTmin, T_c].
        std::array<double, kTerms> p_samples{};
        for (int j = 0; j < kTerms; ++j) {
            const double t = std::cos(M_PI * (j + 0.5) / kTerms);
            const double T = kFitTmin + (t + 1.0) * 0.5 * (kTc - kFitTmin);
            p_samples[static_cast<std::size_t>(j)] = saturation(T).p;
        }
        const std::array<double, kTerms> pc = coefficients(p_samples);
        ORVEK::Chebyshev series;
        series.coeffs.resize(kTerms, 1);
        for (int k = 0; k < kTerms; ++k) {
            series.coeffs(k, 0) = pc[static_cast<std::size_t>(k)];
        }
        series.set_x_range(kFitTmin, kTc);
        p_sat_ = VAPRIX::FixedChebyshev26x1::from(series);

        // Volumes, enthalpies and entropies, fitted in tau.
        tau_max_ = std::sqrt(1.0 - kFitTmin / kTc);
        std::array<std::array<double, kTerms>, 6> samples{};
        for (int j = 0; j < kTerms; ++j) {
            const double t = std::cos(M_PI * (j + 0.5) / kTerms);
            const double tau = (t + 1.0) * 0.5 * tau_max_;
            const SaturatedState s = saturation(kTc * (1.0 - tau * tau));
            const std::size_t jj = static_cast<std::size_t>(j);
            samples[0][jj] = s.v_B;
            samples[1][jj] = s.v_D;
            samples[2][jj] = s.h_B;
            samples[3][jj] = s.h_D;
            samples[4][jj] = s.s_B;
            samples[5][jj] = s.s_D;
        }
        for (std::size_t q = 0; q < 6; ++q) {
            tau_coefficients_[q] = coefficients(samples[q]);
        }
    }

    double R_ = 0.0;
    double b_ = 0.0;
    double v_c_ = 0.0;
    double tau_max_ = 0.0;
    std::shared_ptr<VAPRIX::BaseFluid> base_;
    std::shared_ptr<VAPRIX::MartinHouEquation> eos_;
    std::shared_ptr<VAPRIX::FixedChebyshev26x1> p_sat_;
    std::array<std::array<double, kTerms>, 6> tau_coefficients_{};
};

} // namespace vaprix_test

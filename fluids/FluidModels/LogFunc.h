#pragma once
//! Logarithm and normalisation transforms around a numeric series.

#include "FluidModels/Logger.h"
#include "FluidModels/OrvekChebyshev.h"
#include "FluidModels/OrvekPolynomial.h"
#include "vaprix/Enumerations.h"

#include <Eigen/Dense>

#include <memory>
#include <string>
#include <vector>

namespace VAPRIX {

//! Smallest argument passed to a logarithm transform; smaller ones are
//! clamped to it. Units: 1.
inline constexpr double kSmallestLogInput = 2.220446049250313e-14;

//! True when `f` is finite and neither close to 0 nor close to 1: only then
//! does a normalisation factor change a value.
bool is_normalisation_factor(double f);

//! Wraps an inner series F (`ORVEK::Polynomial<double>` or `ORVEK::Chebyshev`)
//! and maps arguments and result through optional logarithms (`log_x`, ...)
//! and normalisation factors (`nrm_x`, ...). For one variable x is the
//! argument and y the result; for two, x and y are the arguments and z the
//! result. With a log flag, a negative scalar argument is evaluated at its
//! magnitude and flips the sign of the result.
template <typename F>
class LogFunc {
public:
    LogFunc();
    virtual ~LogFunc() = default;

    virtual bool coefficients(Eigen::MatrixXd& out) const;
    virtual bool set_coefficient_rows(const std::vector<std::vector<double>>& rows);
    virtual bool set_coefficient_list(const std::vector<double>& list);
    virtual bool setCoefficients(const Eigen::MatrixXd& coefficients);
    virtual bool operator==(const LogFunc& other) const;
    virtual bool operator!=(const LogFunc& other) const;
    virtual ErrCodes value(const std::vector<double>& xs, const std::vector<double>& ys,
                           std::vector<double>& out) const;
    virtual ErrCodes value(double x, double y, double& out) const;
    virtual ErrCodes value(const std::vector<double>& xs, std::vector<double>& out) const;
    virtual ErrCodes value(double x, double& out) const;
    //! Not provided by the transform: raises `NotImplementedError`.
    virtual ErrCodes derivative(double x, double& out) const;
    //! Not provided by the transform: raises `NotImplementedError`.
    virtual ErrCodes integral(double x, double& out) const;
    //! The transforms of the axes, e.g. "normalized x, y and ln(z)".
    virtual std::string description() const;

    std::shared_ptr<F> function;
    bool log_x = false;
    bool log_y = false;
    bool log_z = false;
    double nrm_x = 1.0;
    double nrm_y = 1.0;
    double nrm_z = 1.0;
    Logger logger;

protected:
    //! Input transform of one scalar argument; flips `sign` for a negative
    //! argument under a logarithm.
    static double transform_input(double a, bool log_flag, double factor, double& sign);
    //! Input transform of a vector (no mirroring, no clamping).
    std::vector<double> transform_inputs(const std::vector<double>& a, bool log_flag, double factor) const;
    static double transform_output(double r, bool log_flag, double factor);
};

extern template class LogFunc<ORVEK::Polynomial<double>>;
extern template class LogFunc<ORVEK::Chebyshev>;

} // namespace VAPRIX

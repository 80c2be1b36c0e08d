#pragma once
//! Gas transport properties of catalogue members below the critical
//! temperature: a straight line through the dilute-gas value at 100000 Pa and
//! the saturated-vapour value at the dew pressure, continued on both sides.

#include "refrigerants/model/Refrigerant.h"

namespace glacimo {

enum class TGasTransportLine {
    //! Straight in pressure.
    LinearInP,
    //! Straight in the logarithm of pressure.
    LinearInLnP,
};

//! Value at P (Pa) on the line through (100000 Pa, X0) and (Ps, Xs). Raises
//! EMathError when Ps is 100000 Pa (no line) or a pressure is not positive
//! on the logarithmic line.
double GasTransportOnLine(double X0, double Xs, double P, double Ps, TGasTransportLine line);

//! Gas transport property of `model` at T (K) and P (Pa): the dilute-gas
//! value X0 at or above the critical temperature, else the value on the line
//! towards the saturated-vapour value Xs at the dew pressure.
double GasTransportValue(const TRefrigerant& model, double T, double P, double X0, double Xs, TGasTransportLine line);

} // namespace glacimo

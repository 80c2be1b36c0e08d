#pragma once
//! Conditions of a standard booster system for the pack balance tests: the
//! MT pack's gas-cooler control and the LT pack's operating point.

#include "calculation/pack/TranscriticalPackCalculation.h"
#include "components/discharge_side/DischargeSide.h"

namespace glacimo::test {

//! MT evaporating temperature and the LT pack's. Units: °C.
inline constexpr double TeMT = -10.0;
inline constexpr double TeLT = -35.0;

//! The MT balance at the ambient TAmb (°C) for the load QeCst (W): the
//! optimum-COP law 2.6 bar/K through 73.77 bar at 29 °C, subcritical up to
//! 20 °C, transcritical from 27 °C; receiver at 0 °C.
inline TTransBalanceArgs BoosterMtArgs(const TkemDischargeSide& side, double TAmb, double QeCst)
{
    TTransBalanceArgs a;
    a.DiscSide = &side;
    a.Te = TeMT;
    a.DTsh = 10.0;
    a.DTshNonUse = 0.0;
    a.TeAC = 5.0;
    a.DTshIT = 5.0;
    a.DTshNonUseIT = 5.0;
    a.TInterm = 0.0;
    a.EtaT = 0.0;
    a.QeCst = QeCst;
    a.hDiscLT = 460e3;
    a.hLtEvOut = 435e3;
    a.PgcFixed = 0.0;
    a.CondAmb = InitDischargeSideAmb(TAmb);
    a.T_tc_min = 27.0;
    a.T_sc_max = 20.0;
    a.T_sc_min = 10.0;
    a.DT_cond_sc = 8.0;
    a.DT_sc = 2.0;
    a.DTgco_trans = 3.0;
    a.PMaxReceiver = 45.0;
    a.PMaxGasCooler = 120.0;
    a.TDiscMax = 150.0;
    a.CalcGasCooler = true;
    a.polyParams = {73.77 - 2.6 * 29.0, 2.6, 0, 0, 0, 0, 0};
    return a;
}

} // namespace glacimo::test

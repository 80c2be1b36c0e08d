#pragma once
//! The calculator of the transcritical booster systems (with or without
//! parallel compression): the LT pack discharging into the MT pack's suction,
//! LT first, then the MT pack with the LT pack's heat added to its load.
//! Also the base of the injection and condensing-unit calculators.
//!
//! Temperatures handed in are in °C; stored values stay in K and Pa.

#include "base/PackInputs.h"
#include "calculation/system/CondUnitSystem.h"

namespace glacimo {

class TkemSystemResultsStore;

class TCondUnitSystemTwoStageTrans : public TCondUnitSystem {
public:
    //! LT and MT pack calculations on the system's packs; the LT pack is
    //! marked a booster and its condensing temperature held constant.
    TCondUnitSystemTwoStageTrans(TkemPackSystem& ASystem, TIntermediateLoad IntermLoad);
    ~TCondUnitSystemTwoStageTrans() override;

    virtual void InitCalc();
    //! Gas-cooler control values, pressure limits and the intermediate
    //! temperature from the MT sides (SI), and the control polynomial.
    void InitFixedPropertiesTrans(TkemSuctionSide& SucSide, TkemDischargeSide& DiscSide,
                                  const TTransPolyParams& TransPolyParams);

    //! One operating point of the system. AmbC, TeLT, TeMT, TeAC in °C;
    //! PgcPa in Pa; loads in W (below -0.1 with a fixed pressure: full
    //! capacity). Fills ResStore unless a pack calculation or the callback raises.
    void Calculate(const TkemDischargeSideAmb& AmbC, double TeLT, double TeMT, double TeAC, double PgcPa,
                   double QeReqLT, double QeReqMT, double QeReqAC, bool CalcGasCooler, bool HrActive, bool GwCoolingOn,
                   bool ScComLiqLine, TkemSystemState SystemState, const THandleCondUnitWarnings& HandleWarnings,
                   TkemSystemResultsStore& ResStore);

    TkemCompressorPackCalculation& PackCalcLT() const { return *FPackCalcLT; }
    TkemCompressorPackCalculationTrans& PackCalcMT() const { return *FPackCalcMT; }
    TIntermediateLoad IntermediateLoad() const { return FIntermediateLoad; }

protected:
    //! One transcritical MT pack calculation. Temperatures in °C, PgcBar in
    //! bar, loads in W (QeReqMT below -0.1: no load given). With an LT pack
    //! calculation its condenser heat joins the load.
    TWarnings CalculateTranscritical(TkemCompressorPackCalculation* PackCalcLT,
                                     TkemCompressorPackCalculationTrans& PackCalcMT, TkemSuctionSide& SucSide,
                                     TkemSuctionSide& SucSideIT, TkemDischargeSide& DiscSide, double Te, double TeAC,
                                     double PgcBar, bool CalcGasCooler, bool Flooded, bool HrActive,
                                     const TkemDischargeSideAmb& AmbC, double QeReqAC, double QeReqMT,
                                     TIntermediateLoad IntermLoad);
    //! The MT pack calculation's loads for GetPackState.
    TPackStateLoads LoadsMT();
    TPackStateLoads LoadsLT();
    //! The LT pack of a two-stage system, as in the booster: runs when it has
    //! a load (or full capacity); the callback follows its calculation.
    //! The LT stage fed with liquid saturated at TLiquidK (K), or at the
    //! receiver temperature.
    TkemPackState CalculateLtStage(const TkemDischargeSideAmb& AmbC, double TeLT, double TeMT, double QeReqLT,
                                   bool FullCompCap, double TLiquidK, const THandleCondUnitWarnings& HandleWarnings);
    TkemPackState CalculateLtStage(const TkemDischargeSideAmb& AmbC, double TeLT, double TeMT, double QeReqLT,
                                   bool FullCompCap, const THandleCondUnitWarnings& HandleWarnings)
    {
        return CalculateLtStage(AmbC, TeLT, TeMT, QeReqLT, FullCompCap, TInterm, HandleWarnings);
    }
    //! The LT evaporators' share (1) of the liquid line's flow as the loads
    //! (W) give it before the cycle is found: each evaporator's flow carries
    //! its load from the receiver's saturated liquid. 1 without an LT load.
    //! Temperatures in °C.
    double EstimatedLtLiquidShare(double TeLT, double TeMT, double TeAC, double QeReqLT, double QeReqMT,
                                  double QeReqAC);
    //! Adds wCapTooLow and clears the levels when the flow ratio of state
    //! point Point to point 0 is below Limit while point 0 carries flow;
    //! true then.
    static bool CheckFlowRatio(TkemBasicCompressorPackCalculation& Calc, int Point, double Limit, double TAmbK,
                               TWarnings& Warnings);

    std::unique_ptr<TkemCompressorPackCalculation> FPackCalcLT;
    std::unique_ptr<TkemCompressorPackCalculationTrans> FPackCalcMT;
    TIntermediateLoad FIntermediateLoad;
    TkemPumpPower* RefPumpPowMT = nullptr;
    TkemPumpPower* SecPumpPowMT = nullptr;
    TkemPumpPower* RefPumpPowLT = nullptr;
    TkemPumpPower* SecPumpPowLT = nullptr;
    bool FloodedMT = false;
    bool FloodedLT = false;
    //! Intermediate temperature. Units: K.
    double TInterm = 0.0;
    //! Gas-cooler control temperatures and differences. Units: K.
    double T_tc_min = 0.0, T_sc_max = 0.0, T_sc_min = 0.0;
    double DT_cond_sc = 0.0, DT_sc = 0.0, DTgco_trans = 0.0;
    double TC_factor_1 = 0.0, TC_factor_2 = 0.0;
    TTransPolyParams PolyParams{};
    //! Pressure limits. Units: Pa.
    double PMaxGasCooler = 0.0, PMaxReceiver = 0.0;
    //! Highest discharge temperature. Units: K.
    double TDiscMax = 0.0;
};

} // namespace glacimo

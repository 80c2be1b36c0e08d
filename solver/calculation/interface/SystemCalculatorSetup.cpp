/*
 * Turns the caller's input record into a calculator that is ready to run, then runs it for one
 * operating point. CreateSystemCalculator picks the calculator class from the pack system's
 * configuration, initialises it and writes the record's settings into the pack system, which
 * serves as shared state. RunSystemCalculator follows the family pointers stored in the result to
 * reach the matching Calculate call. It passes on temperatures, loads and the fixed pressure but
 * does not write superheats or gas-cooler limits again, so a change to those needs a new setup.
 */
#include "calculation/interface/SystemCalculatorSetup.h"

#include "base/SuctionSide.h"
#include "base/UnitConversions.h"
#include "calculation/SolverInterfaceErrors.h"
#include "calculation/interface/CycleSolverProject.h"
#include "calculation/packsystem/PackSystem.h"
#include "calculation/results/SystemResultsStore.h"
#include "calculation/system/CondUnitSystemTwoStage.h"
#include "calculation/system/InjectionSystem.h"
#include "components/condenser/BasicCondenser.h"
#include "components/condenser/Condenser.h"
#include "components/discharge_side/DischargeSide.h"
#include "components/gascooler_control/PressureRequest.h"
#include "components/pack/CompressorPackModel.h"

#include <algorithm>
#include <cmath>

namespace glacimo {

namespace {

// The total is the sum of both parts: 8 K useful and 2 K non-useful store a total of 10 K with 2 K
// of it non-useful. The evaporating temperature is marked as known because the record supplies it
// to the run.
void SetSuperheats(TkemSuctionSide& Side, double DTshUseful, double DTshNonUseful)
{
    Side.DTshTot().SetSIValue(DTshUseful + DTshNonUseful);
    Side.DTshNonUse().SetSIValue(DTshNonUseful);
    Side.SetTeKnown(true);
}

//! The inputs of the record written into the MT gas-cooler control and the
//! suction and discharge sides of the booster and injection systems.
void ApplyGasCoolerInputs(TkemPackSystem& System, const CSolverCycleInputs& In)
{
    TkemDischargeSide& discMT = System.Properties().DischargeSide();
    TkemGasCoolerCtrl& gc = discMT.GasCoolerCtrl();
    gc.TC_factor_1().SetSIValue(0.0);
    gc.TC_factor_2().SetSIValue(0.0);
    gc.TcMin().SetSIValue(In.T_sc_min);
    gc.T_sc_max().SetSIValue(In.T_sc_max);
    // The trigger is computed from both T_tc_min and T_sc_max, so changing either record value can
    // move it.
    gc.T_tc_min().SetSIValue(TransTriggerWithBand(In.T_tc_min, In.T_sc_max));
    gc.DTsc().SetSIValue(In.DTsc);
    gc.TcTAmbBeta().SetSIValue(In.DT_amb_sc);
    gc.DTgco_trans().SetSIValue(In.DT_amb_tc);
    gc.PMaxGasCooler().SetSIValue(In.PMaxGasCooler);
    gc.TDiscMax().SetSIValue(In.TDiscMax);
    discMT.DtEcon().SetSIValue(In.DTpinchEcon);
    System.LTProperties().DischargeSide().DtDesup().SetSIValue(In.DTltDesupMax);
    TkemSuctionSide& sucMT = System.Properties().SuctionSide();
    sucMT.DTshEviTot().SetSIValue(In.DTshEvi);
    sucMT.PIntermediate().SetSIValue(In.Tinterm);
    sucMT.PMaxReceiver().SetSIValue(In.PMaxReceiver);
    TkemSuctionSide& sucLT = System.LTProperties().SuctionSide();
    sucLT.EtaT().SetSIValue(In.EtaSubcooler);
    sucLT.DTshIhx().SetSIValue(In.DTshSubcooler);
    // ACProperties holds the IT stage. It gets the same intermediate and receiver values as the MT
    // suction side above, and the two pairs have to be kept equal.
    TkemSuctionSide& sucIT = System.ACProperties().SuctionSide();
    sucIT.PIntermediate().SetSIValue(In.Tinterm);
    sucIT.PMaxReceiver().SetSIValue(In.PMaxReceiver);
}

} // namespace

// Defined here because the header only forward-declares the calculator classes, and destroying the
// unique_ptr needs the complete type. A move copies the raw family pointers, which stay valid
// since the heap object does not move, but the moved-from object must not be run afterwards.
TSystemCalculator::TSystemCalculator() = default;
TSystemCalculator::~TSystemCalculator() = default;
TSystemCalculator::TSystemCalculator(TSystemCalculator&&) noexcept = default;
TSystemCalculator& TSystemCalculator::operator=(TSystemCalculator&&) noexcept = default;

TSystemCalculator CreateSystemCalculator(TkemPackSystem& PackSystem, TIntermediateLoad IntermLoad,
                                         const CSolverCycleInputs& In)
{
    TSystemCalculator C;
    TTransPolyParams PolyParams = DefaultPolyParams;
    const TkemSystemType Type = PackSystem.SystemType();
    // Tested before the type branches, because the system type alone does not tell a condensing
    // unit from a pack. A unit is accepted with this single type only.
    if (PackSystem.CondUnit()) {
        if (Type != stTwoStageTransInjectFlash)
            throw EInvalidSystemType::Unsupported();
        // The raw pointer is taken before the move, which leaves cu null. It does not own the
        // object and keeps the derived type that Calculator no longer shows.
        auto cu = std::make_unique<TVantorCondUnitSystemTwoStage>(PackSystem, IntermLoad);
        C.CondUnit = cu.get();
        C.Calculator = std::move(cu);
    } else if (Type == stTwoStageTrans || Type == stTwoStageTransParallel) {
        C.Calculator = std::make_unique<TCondUnitSystemTwoStageTrans>(PackSystem, IntermLoad);
    } else if (IsInjectionSystemType(Type)) {
        const bool econ = Type == stTwoStageTransInjectEcon || Type == stTwoStageTransParallelInjectEcon;
        auto inj = std::make_unique<TCoolingSystemTwoStageTransEvi>(
            PackSystem, IntermLoad, econ ? TVapourInjection::Econ : TVapourInjection::Flash);
        C.Injection = inj.get();
        C.Calculator = std::move(inj);
        // Only an injection system whose PgcFixed selects a law other than OptimumCop leaves the
        // default polynomial parameters.
        if (GasCoolerLawOf(In.PgcFixed, TCalculatorFamily::Injection) != TGasCoolerLaw::OptimumCop)
            PolyParams = InjectionPolyParams;
    } else {
        throw EInvalidSystemType::Unsupported();
    }
    // Every family is initialised here, while the gas-cooler check, the gas-cooler inputs and
    // InitFixedPropertiesTrans below are skipped for the condensing unit.
    C.Calculator->InitCalc();

    TkemPackProperties& mt = PackSystem.Properties();
    if (!C.CondUnit) {
        // The standard condenser is set up first so that QcNom describes it when tested. A value
        // of 0.4 W raises the error, 1.0 W passes.
        mt.Pack().StandardCondenser(0.0);
        if (mt.Pack().Condenser().Condenser().QcNom() < 1.0)
            throw EGasCoolerCapTooLow();
        // The record's values must be in place before InitFixedPropertiesTrans, which is handed
        // the two sides written here.
        ApplyGasCoolerInputs(PackSystem, In);
        C.Calculator->InitFixedPropertiesTrans(mt.SuctionSide(), mt.DischargeSide(), PolyParams);
    }
    SetSuperheats(PackSystem.LTProperties().SuctionSide(), In.DTshLT, In.DTshLT_add);
    SetSuperheats(mt.SuctionSide(), In.DTshMT, In.DTshMT_add);
    SetSuperheats(PackSystem.ACProperties().SuctionSide(), In.DTshIT, In.DTshIT_add);
    // The MT side also takes the IT stage's non-useful superheat, so DTshIT_add reaches two
    // suction sides.
    mt.SuctionSide().DTshNonUsePc().SetSIValue(In.DTshIT_add);
    TkemHeatRecovery& hr = mt.DischargeSide().HeatRecovery();
    hr.HR_TRefrigOut().SetSIValue(In.TMtHrOut);
    hr.HR_PHighConst().SetSIValue(0.0);
    // The outlet temperature doubles as the switch: 0 leaves heat recovery off, 303.15 K turns it
    // on. The resulting flag is kept in HrActiveMt for the run.
    hr.SetHeatRecovery(hr.HR_TRefrigOut().SIValue() > 100.0);
    hr.SetHeatRecoveryType(hrConstant);
    C.HrActiveMt = hr.HeatRecovery();
    return C;
}

void RunSystemCalculator(TSystemCalculator& C, const CSolverCycleInputs& In, double QeReqIT,
                         TkemSystemState SystemState, const THandleCondUnitWarnings& HandleWarnings,
                         TkemSystemResultsStore& ResStore)
{
    // Calculator is set for every family, so the family pointers have to be tested first. The
    // condensing unit takes neither TeAC nor QeReqIT; both are ignored on this path.
    if (C.CondUnit) {
        C.CondUnit->Calculate(InitDischargeSideAmbK(In.Tamb), In.TeLT, In.TeMT, In.QeReqLT, In.QeReqMT,
                              In.CU_VarSpeedLt, In.CU_VarSpeedMt, In.CU_FixedSpeedMt != 0, C.HrActiveMt, In.PgcFixed,
                              SystemState, HandleWarnings, ResStore);
    } else if (C.Injection) {
        // Unlike the booster below, the injection system receives the record's kelvin unconverted.
        C.Injection->Calculate(InitDischargeSideAmbK(In.Tamb), In.TeLT, In.TeMT, In.TeAC, In.PgcFixed, In.QeReqLT,
                               In.QeReqMT, QeReqIT, false, false, C.HrActiveMt, SystemState, HandleWarnings, ResStore);
    } else {
        // The booster works in °C: the record's kelvin converted on the way in.
        const TkemDischargeSideAmb amb_C = InCelsius(InitDischargeSideAmbK(In.Tamb));
        // An evaporating temperature of 263.15 K goes in as -10 °C, while loads and PgcFixed pass
        // unchanged.
        C.Calculator->Calculate(amb_C, KelvinToCelsius(In.TeLT), KelvinToCelsius(In.TeMT), KelvinToCelsius(In.TeAC),
                                In.PgcFixed, In.QeReqLT, In.QeReqMT, QeReqIT, false, C.HrActiveMt, false, true,
                                SystemState, HandleWarnings, ResStore);
    }
}

} // namespace glacimo

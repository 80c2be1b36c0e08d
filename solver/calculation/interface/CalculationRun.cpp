// The calculation run of one project: a fresh pack system, the system
// calculator of the project's configuration, and the results store handed
// to the project when the run completes.

#include "calculation/interface/CycleSolverApi.h"

#include "base/StandardComponentDefaults.h"
#include "base/SuctionSide.h"
#include "base/ThreadUnitSelection.h"
#include "calculation/SolverInterfaceErrors.h"
#include "calculation/cycles/CycleNumerics.h"
#include "calculation/packsystem/PackSystem.h"
#include "calculation/results/SystemResultsStore.h"
#include "calculation/system/CondUnitSystemTwoStage.h"
#include "calculation/system/InjectionSystem.h"
#include "components/condenser/BasicCondenser.h"
#include "components/condenser/Condenser.h"
#include "components/discharge_side/DischargeSide.h"
#include "components/pack/CompressorPackModel.h"

#include <comshim/Com.h>

#include <cmath>

namespace glacimo {

namespace {

using cycle::T0C;

//! The gas-cooler control polynomial of every system type.
constexpr TTransPolyParams DefaultPolyParams = {29.0, -1.5115, 0.0, 0.1528, 0.0, 0.0, -0.0017};
//! The injection systems' high-pressure law (Pa from K), unless the caller
//! asks for the general law with PgcFixed = -2.
constexpr TTransPolyParams InjectionPolyParams = {-63034089.5, 233330.0, 0, 0, 0, 0, 0};
//! The PgcFixed value that keeps the general optimum-COP law for injection systems.
constexpr double PgcOptimumCopMarker = -2.0;

//! Ends the COM initialisation of this call and releases the thread's
//! component-default texts, also after a failure.
class TRunScope {
public:
    TRunScope() : FComInitialised(comshim::succeeded(comshim::co_initialize_ex(comshim::COINIT_MULTITHREADED))) {}
    ~TRunScope()
    {
        ClearStandardComponentDefaults();
        if (FComInitialised)
            comshim::co_uninitialize();
    }
    TRunScope(const TRunScope&) = delete;
    TRunScope& operator=(const TRunScope&) = delete;

private:
    bool FComInitialised;
};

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
    gc.T_tc_min().SetSIValue(In.T_tc_min);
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
    TkemSuctionSide& sucIT = System.ACProperties().SuctionSide();
    sucIT.PIntermediate().SetSIValue(In.Tinterm);
    sucIT.PMaxReceiver().SetSIValue(In.PMaxReceiver);
}

} // namespace

void DunmereCycleSolverApi::Calculate(std::int32_t projId, const CSolverCycleInputs& CalcInputs)
{
    // The run collects its own warning sets and publishes them with its
    // store, so that a store never carries another run's warnings.
    TStageWarnings RunWarnings;
    const THandleCondUnitWarnings HandleWarnings = [this, projId, &RunWarnings](
                                                       const TkemPackResults&, TkemCompressorPackModel& APack,
                                                       TkemSuctionSide&, TWarnings Warnings, double, bool) {
        const TProjectLock locked = GetProjectAndLock(projId);
        RunWarnings.handleCalcWarnings(APack, Warnings);
        if (!locked.Project().FContinueCalc)
            throw ECalculationCancelled();
    };
    auto Store = std::make_unique<TkemSystemResultsStore>(0.0);

    InitThreadUnits();
    ResetStandardComponentDefaults();
    const CSolverCycleInputs In = CalcInputs;
    TTransPolyParams PolyParams = DefaultPolyParams;
    const TRunScope scope;

    TIntermediateLoad IntermLoad = TIntermediateLoad::None;
    TkemPackSystem PackSystem;
    double QeReqIT = In.QeReqIT;
    {
        const TProjectLock locked = GetProjectAndLock(projId);
        TCycleSolverProject& project = locked.Project();
        project.FContinueCalc = true;
        project.FHasLtLoad = In.QeReqLT > 0.0;
        project.FResults.reset();
        project.Warnings = TStageWarnings();
        if (IsParallelSystemType(project.CycleType))
            IntermLoad = TIntermediateLoad::Parallel;
        else if (In.QeReqIT > 0.01)
            IntermLoad = TIntermediateLoad::AC;
        if (In.TeLT > In.TeMT)
            throw EPressureLevelError();
        project.ConfigPackSystem(*FQuarryLibContainer, PackSystem);
        if (IntermLoad == TIntermediateLoad::Parallel) {
            // QeReqIT carries the share of the flash gas the parallel
            // compressors leave to the bypass valve: 1 - that share, 0 to 1.
            PackSystem.Properties().Pack().SetMinFlashBypassCap(1.0 - In.QeReqIT);
            PackSystem.Properties().Pack().SetMinParallelCap(100.0);
            QeReqIT = 0.0;
        }
    }
    const double TeLTC = In.TeLT - T0C;
    const double TeMTC = In.TeMT - T0C;
    const double TeACC = In.TeAC - T0C;
    const double TambC = In.Tamb - T0C;
    const TkemDischargeSideAmb AmbK = InitDischargeSideAmb(In.Tamb);

    const TkemSystemType Type = PackSystem.SystemType();
    std::unique_ptr<TCondUnitSystemTwoStageTrans> Calculator;
    TCoolingSystemTwoStageTransEvi* Injection = nullptr;
    TVantorCondUnitSystemTwoStage* CondUnit = nullptr;
    if (PackSystem.CondUnit()) {
        if (Type != stTwoStageTransInjectFlash)
            throw EInvalidSystemType::Unsupported();
        auto cu = std::make_unique<TVantorCondUnitSystemTwoStage>(PackSystem, IntermLoad);
        CondUnit = cu.get();
        Calculator = std::move(cu);
    } else if (Type == stTwoStageTrans || Type == stTwoStageTransParallel) {
        Calculator = std::make_unique<TCondUnitSystemTwoStageTrans>(PackSystem, IntermLoad);
    } else if (IsInjectionSystemType(Type)) {
        const bool econ = Type == stTwoStageTransInjectEcon || Type == stTwoStageTransParallelInjectEcon;
        auto inj = std::make_unique<TCoolingSystemTwoStageTransEvi>(
            PackSystem, IntermLoad, econ ? TVapourInjection::Econ : TVapourInjection::Flash);
        Injection = inj.get();
        Calculator = std::move(inj);
        if (std::abs(In.PgcFixed - PgcOptimumCopMarker) > 1e-12 * std::abs(PgcOptimumCopMarker))
            PolyParams = InjectionPolyParams;
    } else {
        throw EInvalidSystemType::Unsupported();
    }
    Calculator->InitCalc();

    TkemPackProperties& mt = PackSystem.Properties();
    if (!CondUnit) {
        mt.Pack().StandardCondenser(0.0);
        if (mt.Pack().Condenser().Condenser().QcNom() < 1.0)
            throw EGasCoolerCapTooLow();
        ApplyGasCoolerInputs(PackSystem, In);
        Calculator->InitFixedPropertiesTrans(mt.SuctionSide(), mt.DischargeSide(), PolyParams);
    }
    SetSuperheats(PackSystem.LTProperties().SuctionSide(), In.DTshLT, In.DTshLT_add);
    SetSuperheats(mt.SuctionSide(), In.DTshMT, In.DTshMT_add);
    SetSuperheats(PackSystem.ACProperties().SuctionSide(), In.DTshIT, In.DTshIT_add);
    mt.SuctionSide().DTshNonUsePc().SetSIValue(In.DTshIT_add);
    TkemHeatRecovery& hr = mt.DischargeSide().HeatRecovery();
    hr.HR_TRefrigOut().SetSIValue(In.TMtHrOut);
    hr.HR_PHighConst().SetSIValue(0.0);
    hr.SetHeatRecovery(hr.HR_TRefrigOut().SIValue() > 100.0);
    hr.SetHeatRecoveryType(hrConstant);
    const bool HrActiveMt = hr.HeatRecovery();

    if (CondUnit) {
        CondUnit->Calculate(AmbK, In.TeLT, In.TeMT, In.QeReqLT, In.QeReqMT, In.CU_VarSpeedLt, In.CU_VarSpeedMt,
                            In.CU_FixedSpeedMt != 0, HrActiveMt, In.PgcFixed, ssOn, HandleWarnings, *Store);
    } else if (Injection) {
        Injection->Calculate(AmbK, In.TeLT, In.TeMT, In.TeAC, In.PgcFixed, In.QeReqLT, In.QeReqMT, QeReqIT, false,
                             false, HrActiveMt, ssOn, HandleWarnings, *Store);
    } else {
        Calculator->Calculate(InitDischargeSideAmb(TambC), TeLTC, TeMTC, TeACC, In.PgcFixed, In.QeReqLT, In.QeReqMT,
                              QeReqIT, false, HrActiveMt, false, true, ssOn, HandleWarnings, *Store);
    }

    const TProjectLock locked = GetProjectAndLock(projId);
    locked.Project().FResults = std::move(Store);
    locked.Project().Warnings = RunWarnings;
}

} // namespace glacimo

#include "calculation/interface/CycleSolverProject.h"

#include "base/SuctionSide.h"
#include "calculation/SolverInterfaceErrors.h"
#include "calculation/packsystem/PackSystem.h"
#include "calculation/results/SystemResultsStore.h"
#include "components/compressor/CompressorModel.h"
#include "components/compressor/ManufacturerList.h"
#include "components/compressor/TestCondition.h"
#include "components/discharge_side/DischargeSide.h"
#include "components/pack/CompressorPackModel.h"

#include <algorithm>
#include <vector>

namespace glacimo {

namespace {

//! Manufacturer name under which the catalogue holds the server's products.
const char* const QuarryManufacturer = "QuarryLib";

//! Moves bit From of an MT set to bit To of Target.
void MoveWarning(TWarnings& MT, TWarning From, TWarnings& Target, TWarning To)
{
    if (MT.Contains(From)) {
        MT.Exclude(From);
        Target.Include(To);
    }
}

} // namespace

void TStageWarnings::handleCalcWarnings(const TkemCompressorPackModel& APack, TWarnings AWarnings)
{
    if (APack.Booster()) {
        LTWarnings = AWarnings;
        return;
    }
    MTWarnings = AWarnings;
    MoveWarning(MTWarnings, wParallelCap, ITWarnings, wCapTooLow);
    MoveWarning(MTWarnings, wParallelOutOfenvelope, ITWarnings, wOutOfEnvelope);
    MoveWarning(MTWarnings, wItPackOnOff, ITWarnings, wPackOnOff);
    MoveWarning(MTWarnings, wLtResultsAccuracy, LTWarnings, wResultsAccuracy);
    MoveWarning(MTWarnings, wItResultsAccuracy, ITWarnings, wResultsAccuracy);
    MoveWarning(MTWarnings, wLtFixedCapNotRespected, LTWarnings, wFixedCapNotRespected);
    MoveWarning(MTWarnings, wLtCapTooLow, LTWarnings, wCapTooLow);
    MoveWarning(MTWarnings, wLtTDiscTooHigh, LTWarnings, wTDiscTooHigh);
}

bool IsParallelSystemType(TkemSystemType Type)
{
    return Type == stOneStageTransParallel || Type == stTwoStageTransParallel ||
           Type == stTwoStageTransParallelInjectEcon || Type == stTwoStageTransParallelInjectFlash;
}

bool IsInjectionSystemType(TkemSystemType Type)
{
    return Type == stTwoStageTransInjectEcon || Type == stTwoStageTransInjectFlash ||
           Type == stTwoStageTransParallelInjectEcon || Type == stTwoStageTransParallelInjectFlash;
}

TCycleSolverProject::TCycleSolverProject() = default;
TCycleSolverProject::~TCycleSolverProject() = default;

template <typename AddFn>
void TCycleSolverProject::FillPack(const TCompressorKeyList& Keys, const TkemManufacturerList& ManList, AddFn Add,
                                   std::size_t MinCount, const std::shared_ptr<TRatingStateMemo>& States)
{
    if (Keys.size() < MinCount)
        throw ECompressorPackEmpty();
    // A tandem unit holds two compressor units, which the pack lays out
    // after the units of the models before it: it joins its stage last,
    // whatever the order the ids were added in (two tandem units in one
    // stage are refused by the pack).
    std::vector<std::unique_ptr<TkemCompressorModel>> models;
    for (const std::int32_t id : Keys) {
        const TkemCompressorPolynomial* poly = ManList.FindCompPolyID(QuarryManufacturer, id);
        if (!poly)
            throw ECompressorNotFound(id);
        auto model = std::make_unique<TkemCompressorModel>();
        model->SetCompressorPoly(*poly);
        // A fresh model serves one calculation: the ratings it remembers
        // belong to that operating point's balances alone.
        model->CompressorPoly().SetRatingMemo(true);
        model->CompressorPoly().SetRatingStates(States);
        if (poly->ContinuousStep() || poly->IgnoreFrequency())
            model->SetBuildInCapacityControlled(true);
        models.push_back(std::move(model));
    }
    std::stable_partition(models.begin(), models.end(),
                          [](const auto& m) { return !m->CompressorPoly().IsTandemCompressor(); });
    for (auto& model : models)
        Add(std::move(model));
}

void TCycleSolverProject::ConfigPackSystem(DunmereQuarryLibContainer& AQuarryLibContainer,
                                           TkemPackSystem& PackSystem) const
{
    TkemManufacturerList ManList;
    ManList.LoadFromQuarryDatabase(&AQuarryLibContainer);
    ConfigPackSystem(ManList, PackSystem);
}

void TCycleSolverProject::ConfigPackSystem(const TkemManufacturerList& ManList, TkemPackSystem& PackSystem) const
{
    PackSystem.SetSystemType(CycleType);
    PackSystem.SetCondUnit(FCondensingUnit);
    TkemPackProperties& lt = PackSystem.LTProperties();
    TkemPackProperties& mt = PackSystem.Properties();
    lt.SuctionSide().DefaultDLLProperties();
    lt.Pack().DesignCondition() = DefaultTestConditionBoosterLT();
    mt.SuctionSide().DefaultDLLProperties();
    mt.Pack().DesignCondition() = DefaultTestConditionTranscritical();
    {
        // The compressors of all packs rate at suction and discharge states
        // that repeat from compressor to compressor and pass to pass.
        const auto states = std::make_shared<TRatingStateMemo>();
        TkemCompressorPackModel& ltPack = lt.Pack();
        TkemCompressorPackModel& mtPack = mt.Pack();
        FillPack(
            PackLT, ManList, [&](std::unique_ptr<TkemCompressorModel> m) { ltPack.AddCompressor(std::move(m)); },
            FHasLtLoad ? 1 : 0, states);
        FillPack(
            PackMT, ManList, [&](std::unique_ptr<TkemCompressorModel> m) { mtPack.AddCompressor(std::move(m)); }, 1,
            states);
        FillPack(
            PackIT, ManList,
            [&](std::unique_ptr<TkemCompressorModel> m) { mtPack.AddParallelCompressor(std::move(m)); },
            IsParallelSystemType(PackSystem.SystemType()) ? 1 : 0, states);
    }
    mt.DischargeSide().DefaultDLLProperties();
}

} // namespace glacimo

/*
 * Connects a pack's capacity combinations and its cycle solver to the bracketing of the result
 * levels. InitCalc has to run first, since it fills the combination list that both bracket methods
 * count and index. They wrap the descendant's cycle in a runner, which the base class uses to rate
 * combinations by index.
 */
#include "calculation/pack/BasicPackCalculation.h"

#include "calculation/CalculationCancel.h"
#include "calculation/cycles/OrvekCycleCalcDelegate.h"
#include "components/pack/CompressorPackModel.h"

namespace glacimo {

TkemBasicCompressorPackCalculation::TkemBasicCompressorPackCalculation(TkemCompressorPackModel& APack)
    : TkemPackResultLevels(APack.NCompressors(), APack.NCompressors_it()),
      FPack(&APack),
      FCycleCalc(std::make_unique<OrvekCycleCalcDelegate>(APack))
{}

TkemBasicCompressorPackCalculation::~TkemBasicCompressorPackCalculation() = default;

void TkemBasicCompressorPackCalculation::InitCalc(TkemCombinationType CombinationType)
{
    // Has to precede CreateCombination, because FirstMinCapacity and CoveredAtMinimumSpeed take
    // compressor 0 as the speed-controlled one.
    FPack->PutDriveInFront();
    OrvekCycleCalcDelegate& cycles = *FCycleCalc;
    FPackComb.CreateCombination(
        *FPack,
        [&cycles](const TkemCapCombination& Cap) {
            TCombinationDesignRating r;
            // Only Qe comes back through the argument; the other ratings are read from the solver
            // before the next combination is run.
            cycles.CapacityAtDesign(Cap, r.Qe);
            r.Qc = cycles.Qc();
            r.mDotDisc = cycles.mDotDisc();
            r.mDotInj = cycles.mDotInj();
            return r;
        },
        CombinationType);
    SetBracket(0, 1);
    InitResults(0.0);
}

TCombinationRunner TkemBasicCompressorPackCalculation::Runner(const TCombinationCalc& Calc)
{
    // Calc is captured by reference, so the runner must not outlive the bracket call. Cancellation
    // is checked before each run, and StoreResults picks up what Calc just left in the solver.
    return [this, &Calc](int Index, TkemPackResults& Result) {
        ThrowIfCancelled();
        Calc(TkemCapCombinations{FPackComb.Items(Index).CapComb}, true, false);
        FCycleCalc->StoreResults(Result);
    };
}

void TkemBasicCompressorPackCalculation::BracketCapacity(double QeLower, double QeUpper, const TCombinationCalc& Calc)
{
    TkemPackResultLevels::BracketCapacity(QeLower, QeUpper, FPackComb.Count(), Runner(Calc));
}

void TkemBasicCompressorPackCalculation::BracketCondenserCapacity(double QcRequired, const TCombinationCalc& Calc)
{
    TkemPackResultLevels::BracketCondenserCapacity(QcRequired, FPackComb.Count(), Runner(Calc));
}

const TRefrigerantWrapper* TkemBasicCompressorPackCalculation::Refrigerant() const
{
    return &FPack->Refrig();
}

double TkemBasicCompressorPackCalculation::FirstMinCapacity() const
{
    return FPack->GetCompressor(0).MinCapacity();
}

} // namespace glacimo

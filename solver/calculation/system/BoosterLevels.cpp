#include "calculation/system/BoosterLevels.h"

#include "base/PackResults.h"
#include "base/UnitConversions.h"
#include "calculation/cycles/StatePoints.h"
#include "calculation/pack/PackResultLevels.h"

#include <algorithm>

namespace glacimo {

namespace {

namespace lt = state_points::single_stage;
namespace mt = state_points::booster;

double Ratio(double a, double b)
{
    return b > 0.0 ? a / b : 0.0;
}

} // namespace

void LtOnLiquidOf(TkemPackResults& Lt, const TkemPackResults& Mt)
{
    const double m = Lt.mDot[lt::EvapIn];
    const double hLiquid = Mt.H[mt::LtLiquid];
    // What the LT suction gas takes the liquid line gives up before the LT
    // evaporators: their inlet is that liquid, and their capacity, the
    // suction's and the heat handed to the MT pack follow from it.
    const double dQ = m * (Lt.H[lt::LiquidAfterHx] - hLiquid);
    Lt.H[lt::LiquidAfterHx] = Lt.H[lt::LiquidLine] = Lt.H[lt::EvapIn] = hLiquid;
    Lt.T[lt::LiquidAfterHx] = Mt.T[mt::LtLiquid];
    Lt.TLiquid = KelvinToCelsius(Mt.T[mt::LtLiquid]);
    Lt.Qe = m * (Lt.H[lt::EvapOut] - hLiquid);
    Lt.QeStar = m * (Lt.H[lt::Suction] - hLiquid);
    Lt.Qc += dQ;
    const double W = Lt.PackPerf.WComp;
    Lt.COP = Ratio(Lt.Qe, W);
    Lt.COPStar = Ratio(Lt.QeStar, W);
}

void PairLtLevelsWithMt(TkemPackResultLevels& Lt, const TkemPackResultLevels& Mt, double TAmbK)
{
    const TkemPackResults weighted = Lt.WeightCalc();
    const std::pair<TkemPackResults*, const TkemPackResults*> levels[] = {
        {&Lt.WeightCalc(), &Mt.WeightCalc()}, {&Lt.MaxCalc(), &Mt.MaxCalc()}, {&Lt.MinCalc(), &Mt.MinCalc()}};
    for (const auto& [ltLevel, mtLevel] : levels) {
        if (mtLevel->mDot[mt::LtLiquid] > 0.0) {
            ltLevel->Assign(weighted);
            LtOnLiquidOf(*ltLevel, *mtLevel);
        } else {
            ltLevel->ZeroEnergy(TAmbK);
            std::fill(ltLevel->CompCap.begin(), ltLevel->CompCap.end(), 0.0);
            std::fill(ltLevel->CompSpeed.begin(), ltLevel->CompSpeed.end(), 0.0);
        }
    }
    Lt.SetWeights(1.0, 1.0, 1.0, 1.0);
}

} // namespace glacimo

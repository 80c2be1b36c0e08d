/*
 * Answers rating questions for one compressor stage by passing product ids and kinds to the
 * selection client and folding the replies into totals, a pressure band or a yes/no. The stage
 * number picks the client call in rate(), on which the capacity figures and the stage check for
 * condensing units rest. Nothing is cached, so each answer costs fresh client calls, made under
 * the caller's lock.
 */
#include "calculation/StageRating.h"

#include "foundation/selection/QuarryLibWrapper.h"

#include <cmath>
#include <limits>

using QuarryLib::Product;

namespace {

//! Capacities and displacements at or below this count as none.
constexpr double TINY = 1e-10;
constexpr int STAGE_LT = 1;
constexpr int STAGE_MT = 2;
constexpr int STAGE_IT = 3;
constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

bool StageRating::PressureBand::bounded() const
{
    return std::isfinite(upper_Pa) && std::isfinite(lower_Pa);
}

StageRating::StageRating(QuarryLib::Wrapper& client, int stage) : client_(client), stage_(stage)
{}

bool StageRating::rate(const Product& product, double& capacity_W, QuarryLib::OperatingConditions& conditions) const
{
    // A negative id marks no product and is turned away before the client is asked.
    if (product.productId < 0)
        return false;
    switch (stage_) {
    case STAGE_LT: return client_.getRatedCapacityLt(product.productId, product.kind, capacity_W, conditions);
    case STAGE_MT: return client_.getRatedCapacityMt(product.productId, product.kind, capacity_W, conditions);
    case STAGE_IT: return client_.getRatedCapacityIt(product.productId, product.kind, capacity_W, conditions);
    default: return false;
    }
}

double StageRating::ratedCapacity_W(const Product& product) const
{
    double capacity_W = -1.0;
    QuarryLib::OperatingConditions conditions;
    // The value is used only on success, so whatever a failed call left in it is dropped.
    return rate(product, capacity_W, conditions) ? capacity_W : -1.0;
}

double StageRating::totalRatedCapacity_W(const QVector<Product>& products) const
{
    double total_W = 0.0;
    for (const Product& product : products) {
        const double capacity_W = ratedCapacity_W(product);
        // Skips the -1.0 marker: 5000, -1 and 3000 W add up to 8000 W, not 7999.
        if (capacity_W >= 0.0)
            total_W += capacity_W;
    }
    return total_W;
}

double StageRating::totalDisplacement_m3s(const QVector<Product>& products) const
{
    double total_m3s = 0.0;
    for (const Product& product : products) {
        double displacement_m3s = 0.0;
        if (client_.getDisplacement(product.productId, product.kind, displacement_m3s))
            total_m3s += displacement_m3s;
    }
    return total_m3s;
}

StageRating::PressureBand StageRating::envelopeBand(const QVector<Product>& products, double evaporating_K) const
{
    // Starts inside out so that the first finite limits replace both ends; ranges 10 to 40 and 15
    // to 30 narrow to 15 to 30. Without a usable envelope the ends stay infinite and bounded() is
    // false.
    PressureBand band{kInf, -kInf};
    for (const Product& product : products) {
        // Comparisons with NaN are false, so a limit left unset does not move the band.
        double upper = std::numeric_limits<double>::quiet_NaN();
        double lower = std::numeric_limits<double>::quiet_NaN();
        bool pressureAxis = false;
        // Only envelopes over the discharge pressure answer in Pa.
        if (!client_.envelopeRange(product.productId, product.kind, evaporating_K, upper, lower, &pressureAxis) ||
            !pressureAxis)
            continue;
        if (upper < band.upper_Pa)
            band.upper_Pa = upper;
        if (lower > band.lower_Pa)
            band.lower_Pa = lower;
    }
    return band;
}

bool StageRating::belongsToStage(const Product& product) const
{
    if (!product.condensingUnit)
        return true;
    const bool transcritical = client_.isTranscritical(product.productId, product.kind);
    // LT refuses transcritical units, every other stage refuses subcritical ones.
    if (stage_ == STAGE_LT ? transcritical : !transcritical)
        return false;
    // Also catches the -1.0 of a unit without a rating.
    if (ratedCapacity_W(product) <= TINY)
        return false;
    // Only kind 0 needs a displacement, read here from the record rather than the client.
    return product.kind != 0 || product.displacement_m3s > TINY;
}

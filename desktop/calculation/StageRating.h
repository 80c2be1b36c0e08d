#pragma once
// Rating arithmetic of one stage's compressor selection: each product's
// capacity at the stage's rating point, the totals of a selection, the
// pressure band the selection's envelopes share, and which catalogue products
// belong to the stage. Asks the selection client it is given, nothing else;
// the caller serialises the client's calls.

#include "foundation/selection/ProductRecords.h"
#include "foundation/selection/SelectionRecords.h"

#include <QtCore/QVector>

namespace QuarryLib {
class Wrapper;
}

class StageRating {
public:
    //! Pressure range shared by envelopes, Pa: the lowest upper and the
    //! highest lower limit; infinite ends when no envelope bounds them.
    struct PressureBand {
        double upper_Pa;
        double lower_Pa;
        //! True when both ends are finite.
        bool bounded() const;
    };

    //! stage: the CSolverStage (1 LT, 2 MT, 3 IT) whose rating point counts;
    //! any other stage has none. The client must outlive the rating.
    StageRating(QuarryLib::Wrapper& client, int stage);

    //! Rates the product at the stage's rating point: its capacity (W) and
    //! the conditions of that point; false when it has no rating there.
    bool rate(const QuarryLib::Product& product, double& capacity_W, QuarryLib::OperatingConditions& conditions) const;
    //! Rated capacity at the stage's rating point, W; -1.0 when there is none.
    double ratedCapacity_W(const QuarryLib::Product& product) const;
    //! Sum of the products' rated capacities, W; a product without a rating adds nothing.
    double totalRatedCapacity_W(const QVector<QuarryLib::Product>& products) const;
    //! Sum of the products' displacements at 50 Hz as the server states them,
    //! m3/s; a product without one adds nothing.
    double totalDisplacement_m3s(const QVector<QuarryLib::Product>& products) const;
    //! The band every product's envelope covers at an evaporating temperature
    //! (K). Envelopes over another ordinate than the discharge pressure (K)
    //! are left out.
    PressureBand envelopeBand(const QVector<QuarryLib::Product>& products, double evaporating_K) const;
    //! Whether a catalogue product belongs in this stage's table: every
    //! compressor does; a condensing unit when its side matches the stage
    //! (subcritical for LT, transcritical otherwise), it has a rating there,
    //! and, for a compressor kind, a displacement.
    bool belongsToStage(const QuarryLib::Product& product) const;

private:
    QuarryLib::Wrapper& client_;
    int stage_;
};

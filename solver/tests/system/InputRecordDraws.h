#pragma once
//! Plants drawn with every field of the calculation input record set as a
//! user sets it in the window: each field within the range its input field
//! lets through (a realistic band on most plants; on a share of them, the
//! field's whole window range, but for the evaporating temperatures, whose
//! range is wider than any plant runs), the control law of the gas cooler's
//! high pressure as its radio buttons choose it, the limits of pressure as
//! gauge values less their safety margins, the flash-tank pressure from its
//! least value up to what its limit lets through, condensing-unit speeds in
//! 1/min; compressor sets of one to three per stage (alike, unlike, fixed
//! with variable speed) and loads of 30 to 100 % of what they carry, and a
//! third of the boosters with one small MT compressor behind a large LT
//! load; and each plant's series of ambients on a 0.1 K grid (one run of it
//! cold), between it and at round values, with close neighbours. A share of
//! the plants has one field just outside its window range; another share
//! takes values only other callers of the exports send (a fixed gas-cooler
//! pressure for the condensing units, a transcritical trigger close to the
//! critical temperature). Over the whole ranges, a share of the plants is
//! besides drawn where loads, heat recovery, the subcooling or the control
//! law's trigger points meet (TStress): an MT load of 0 to a few percent of
//! the LT load, an AC load on one small MT compressor, heat recovery against
//! air down to -30 °C, the subcooling over its whole range against cold and
//! warm air, equal trigger points.

#include "ExamplePoints.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace glacimo::test::input_record {

//! How a field of the record is drawn.
enum class TDraw {
    Grid,      //!< uniform on its grid between its draw bounds
    OffOrGrid, //!< 0 (the window's "off") on half of the plants, else on its grid
    Plant,     //!< set by the plant's drawing from other choices (see DrawPlant)
    Band,      //!< Grid, but never over the window's whole range (wider than any plant runs)
    FlashTank, //!< on its band, or from the least pressure up to what the limit lets through (DrawPlant)
};

//! Where the fields of a plant drawn over the whole ranges are besides set
//! to meet one another (from a generator of their own, so that the plant's
//! other fields are those it has without it).
enum class TStress {
    None,
    SmallMtLoad,      //!< an MT load of 0 to 5 % of the LT load
    AcOnSmallMtPack,  //!< configurations 1 and 3: an AC load on an IT set beside one small MT compressor
    ColdHeatRecovery, //!< configurations 3 and 4: heat recovery under each law and at a fixed pressure, air
                      //!< down to -30 °C
    WholeSubcooling,  //!< the subcooling over the whole range of its field, against cold and warm air
    EqualTriggers,    //!< the transcritical trigger at the subcritical one, under each law that takes them
};

//! The name of a stress as the sweep's listing prints it.
const char* StressName(TStress Stress);

//! What a plant's fields are drawn from.
enum class TScope {
    Bands,       //!< each field in its realistic band, every ambient from -10 °C on
    WholeRanges, //!< besides, fields over their whole window ranges, small MT packs behind large
                 //!< LT loads, cold ambients and values only other callers of the exports send
};

//! One field of the record: the range its window field lets through, the
//! range the sweep draws from, and how. Values in SI (K, Pa, W, Hz).
struct FieldRange {
    const char* name;
    double windowLo; //!< least value the window sends; NaN where a least value has a meaning of its own
    double windowHi;
    double drawLo;
    double drawHi;
    double grid; //!< step of the draw, and how far outside the window range a value just outside lies
    TDraw how;
};

//! The table of the 32 numbers of the record.
const std::vector<FieldRange>& FieldRanges();

//! Draws of a generator whose sequence the standard fixes (the standard's
//! distributions are not fixed across libraries).
class Draws {
public:
    explicit Draws(std::uint32_t Start) : gen_(Start) {}
    //! Uniform in [Lo, Hi].
    double Uniform(double Lo, double Hi);
    //! Uniform among 0 to N - 1.
    std::size_t Index(std::size_t N);
    //! True with the probability P.
    bool Chance(double P) { return Uniform(0.0, 1.0) < P; }
    //! Uniform among Lo, Lo + Step, ... up to Hi.
    double OnGrid(double Lo, double Hi, double Step);

private:
    std::mt19937 gen_;
};

//! A drawn plant: its point at the first ambient of its series, the ambients
//! (K, rising) it is calculated at, the field set just outside its window
//! range (empty for a plant within the ranges), the field set to a value
//! the window never sends but the exports take (empty for none), and where
//! its fields are set to meet one another.
struct DrawnPlant {
    example::ExamplePoint point;
    std::vector<double> ambients_K;
    std::string outsideField;
    std::string exportsField;
    TStress stress = TStress::None;
};

//! Plant number Index of configuration Cycle (1 to 5), drawn from the fixed
//! start value within Scope: the same plant whatever else is drawn before or
//! after it.
DrawnPlant DrawPlant(std::int32_t Cycle, std::uint32_t Index, TScope Scope = TScope::Bands);

} // namespace glacimo::test::input_record

#pragma once
//! Plants drawn with every field of the calculation input record set as a
//! user sets it in the window: each field within the range its input field
//! lets through (a narrower, realistic band where the window's range is wider
//! than any plant runs), the control law of the gas cooler's high pressure as
//! its radio buttons choose it, the limits of pressure as gauge values less
//! their safety margins, condensing-unit speeds in 1/min; compressor sets of
//! one to three per stage (alike, unlike, fixed with variable speed) and loads
//! of 30 to 100 % of what they carry; and each plant's series of ambients on a
//! 0.1 K grid, between it and at round values, with close neighbours. A share
//! of the plants has one field just outside its window range.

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
//! (K, rising) it is calculated at, and the field set just outside its window
//! range (empty for a plant within the ranges).
struct DrawnPlant {
    example::ExamplePoint point;
    std::vector<double> ambients_K;
    std::string outsideField;
};

//! Plant number Index of configuration Cycle (1 to 5), drawn from the fixed
//! start value: the same plant whatever else is drawn before or after it.
DrawnPlant DrawPlant(std::int32_t Cycle, std::uint32_t Index);

} // namespace glacimo::test::input_record

#pragma once
//! The runs of a transcritical pack's speed search, by the step its parallel
//! compressors ran at, that bracket a switch of that step.

#include <vector>

namespace glacimo {

//! Per step of the parallel compressors (0 off, else how many of them run,
//! as the flash gas decides), the speeds of the speed compressor at which a
//! speed search met the pack short of its load and beyond it. Within a step
//! the capacity rises with the speed, and it jumps up where a further
//! parallel compressor switches on: a switch the load falls into lies above
//! every speed met short of the load at the lower step and below every speed
//! met beyond it at a higher step. The highest of the first and the lowest of
//! the second bracket it closest, with no run of the search between them.
//! Speeds in the unit of the speed compressor's capacity entry (% or Hz).
struct TParallelStepRuns {
    //! Per step: the highest speed met with the pack short of the load, and
    //! the lowest met with the load exceeded; negative until met.
    std::vector<double> ShortAt;
    std::vector<double> OverAt;

    //! Records the speed C of a run at Step with the residual R (positive
    //! where the pack falls short of the load).
    void Record(double C, int Step, double R);
    //! The highest speed met with the parallel compressors off and the pack
    //! short of the load, and the lowest met with them running and the load
    //! exceeded; negative until met.
    double SpeedOff() const;
    double SpeedOn() const;
    //! The lowest speed met beyond the load at a step above Step, and in At
    //! that step; the highest met short of it at a step below Step. Negative
    //! where none was met.
    double OverAbove(int Step, int& At) const;
    double ShortBelow(int Step, int& At) const;
};

} // namespace glacimo

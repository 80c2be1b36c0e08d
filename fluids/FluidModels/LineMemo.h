#pragma once
//! Boundary-line values kept for the length of one two-phase solve: its
//! residuals evaluate the same lines at the same temperature several times
//! per Newton step (both residuals at each point, and the volume probe at the
//! current temperature), so each line is evaluated once per temperature.

#include "FluidModels/FluidEvaluation.h"

#include <array>
#include <cstddef>

namespace VAPRIX {

class LineMemo {
public:
    //! `fluid_eval::curve`(equation, T, out), answered from the kept values
    //! when this equation was evaluated at exactly this T before.
    ErrCodes curve(const VaprixEquation& equation, double T, double& out)
    {
        for (std::size_t k = 0; k < used_; ++k) {
            const Entry& entry = entries_[k];
            if (entry.equation == &equation && entry.T == T) {
                out = entry.value;
                return entry.result;
            }
        }
        double value = 0.0;
        const ErrCodes result = fluid_eval::curve(equation, T, value);
        entries_[next_] = Entry{&equation, T, value, result};
        next_ = (next_ + 1) % entries_.size();
        used_ = used_ < entries_.size() ? used_ + 1 : used_;
        out = value;
        return result;
    }

private:
    struct Entry {
        const VaprixEquation* equation = nullptr;
        double T = 0.0;
        double value = 0.0;
        ErrCodes result = noError;
    };
    //! Six lines (v, p and h or s on both sides) at the last few temperatures.
    std::array<Entry, 24> entries_{};
    std::size_t next_ = 0;
    std::size_t used_ = 0;
};

} // namespace VAPRIX

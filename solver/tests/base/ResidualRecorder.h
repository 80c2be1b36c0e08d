#pragma once
// A residual wrapper that records every point at which a root finder
// evaluates it, to check evaluation counts and the points chosen.

#include "base/RootFinders.h"

#include <functional>
#include <vector>

namespace glacimo::test {

struct ResidualRecorder {
    std::vector<double> points;
    T1DResEq Wrap(std::function<double(double)> f)
    {
        return [this, f](double x) {
            points.push_back(x);
            return f(x);
        };
    }
};

} // namespace glacimo::test

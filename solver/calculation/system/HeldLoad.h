#pragma once
//! A stage held to what the pack that carries its gas takes: the highest load
//! at which the pack still serves what it must serve first.

#include <functional>

namespace glacimo {

//! What the pack gives beyond what it must serve first with the stage at a
//! load (W); it falls as that load rises. Units: W. The stages' results stay
//! those of the last call.
using TMarginAtLoad = std::function<double(double Load_W)>;

//! From a stage at Load_W (W) that leaves the margin below nil: the highest
//! load between 0 and Load_W at which Margin is not below nil, found within
//! Tolerance_W (W). Margin is left at the load returned; below nil (Margin
//! left at no load) where even no load leaves the margin below nil.
double HighestLoadWithMargin(double Load_W, const TMarginAtLoad& Margin, double Tolerance_W);

} // namespace glacimo

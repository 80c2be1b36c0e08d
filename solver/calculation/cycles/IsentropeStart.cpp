#include "calculation/cycles/IsentropeStart.h"

#include "calculation/cycles/CycleNumerics.h"

namespace glacimo {

void TIsentropeStart::EndState(const TRefrigerantWrapper& Refrig, double s, double P, double& T, double& V)
{
    const bool guessed = FT_K > 0.0 && FV_m3kg > 0.0;
    Refrig.TVSP(s, P, T, V, Vapour, guessed ? FT_K : NoGuess, guessed ? FV_m3kg : NoGuess);
    if (guessed && !(T > 0.0 && V > 0.0)) {
        // The previous end lay too far off: search from the iteration's own start.
        Refrig.TVSP(s, P, T, V, Vapour, NoGuess, NoGuess);
    }
    const bool found = T > 0.0 && V > 0.0;
    FT_K = found ? T : 0.0;
    FV_m3kg = found ? V : 0.0;
}

} // namespace glacimo

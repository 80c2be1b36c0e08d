#include "refrigerants/bases/Mixture.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace glacimo {

void TMixture::SetComponents(std::initializer_list<TComponent> components) {
    FConcentrations.fill(0.0);
    std::size_t i = 0;
    for (const TComponent& component : components) {
        if (i == FConcentrations.size()) {
            break;
        }
        FConcentrations[i] = component.MoleFraction;
        Tc[i] = component.Tc;
        Pc[i] = component.Pc;
        Vc[i] = component.Vc;
        RMolVek[i] = component.RMol;
        ++i;
    }
    FNumComponents = static_cast<std::int32_t>(i);
    FVapourComposition = FConcentrations;
    FLiquidComposition = FConcentrations;
}

void TMixture::CalculateConsts() {
    const std::size_t n = static_cast<std::size_t>(
        std::clamp(FNumComponents, 0, static_cast<int>(FConcentrations.size())));
    double rmol = 0.0;
    double tck = 0.0;
    double pck = 0.0;
    double vck = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = FConcentrations[i];
        rmol += x * RMolVek[i];
        tck += x * Tc[i];
        pck += x * Pc[i];
        vck += x * Vc[i];
    }
    FRMOL = rmol;
    FTCK = tck;
    FPCK = pck;
    FVCK = vck;
}

} // namespace glacimo

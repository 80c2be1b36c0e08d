/*
 * Maps the compressor models of a pack's main and intermediate lists to unit indices and rejects
 * lists where that mapping would break. Both public walks go through the same list check, which
 * throws before a caller acts on a bad layout. The pack is read afresh on each call and nothing is
 * kept here.
 */
#include "calculation/cycles/PackUnits.h"

#include "base/SolverErrors.h"
#include "components/pack/CompressorPackModel.h"

#include <string>

namespace glacimo {

int ModelCount(const TkemCompressorPackModel& pack, bool intermediate)
{
    return intermediate ? pack.NCompModels_it() : pack.NCompModels();
}

TkemCompressorModel& ModelAt(const TkemCompressorPackModel& pack, bool intermediate, int i)
{
    return intermediate ? pack.GetCompressor_it(i) : pack.GetCompressor(i);
}

namespace {

void CheckList(const TkemCompressorPackModel& pack, bool intermediate, const char* operation)
{
    const int n = ModelCount(pack, intermediate);
    // The last model is left out because it may be tandem, so a list of none or one passes
    // unchecked.
    for (int i = 0; i + 1 < n; ++i) {
        if (ModelAt(pack, intermediate, i).CompressorPoly().IsTandemCompressor())
            throw ESolverError(std::string(operation) + ": tandem compressor \"" +
                               ModelAt(pack, intermediate, i).CompressorPoly().Name() + "\" at position " +
                               std::to_string(i + 1) + " of " + std::to_string(n) + " in the " +
                               (intermediate ? "intermediate" : "main") +
                               " list; a tandem compressor must be the last of its list");
    }
}

} // namespace

void CheckTandemLayout(const TkemCompressorPackModel& pack, const char* operation)
{
    CheckList(pack, false, operation);
    CheckList(pack, true, operation);
}

void ForEachUnitOfModels(const TkemCompressorPackModel& pack, bool intermediate,
                         const std::function<void(const TkemCompressorModel& model, std::size_t unit)>& visit)
{
    // Checking first means visit is never called for a list that then fails.
    CheckList(pack, intermediate, "compressor units of the pack");
    const int n = ModelCount(pack, intermediate);
    for (int i = 0; i < n; ++i) {
        const TkemCompressorModel& comp = ModelAt(pack, intermediate, i);
        const auto unit = static_cast<std::size_t>(i);
        visit(comp, unit);
        // The second unit takes the next index, free because no model follows: single, single,
        // tandem gives units 0, 1, 2 and 3.
        if (comp.CompressorPoly().IsTandemCompressor())
            visit(comp, unit + 1);
    }
}

} // namespace glacimo

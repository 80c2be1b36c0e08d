#pragma once
//! Layout of a pack's compressor models into compressor units: a tandem model
//! holds two units, every other model one. The capacity arrays of the cycles
//! are indexed by unit, the compressor lists by model; the two indices agree
//! because a tandem model may only be the last (or only) model of its list.

#include <cstddef>
#include <functional>

namespace glacimo {

class TkemCompressorModel;
class TkemCompressorPackModel;

//! Number of models in the main list, or in the intermediate list.
int ModelCount(const TkemCompressorPackModel& pack, bool intermediate);
//! Model i of the main or the intermediate list.
TkemCompressorModel& ModelAt(const TkemCompressorPackModel& pack, bool intermediate, int i);

//! Raises ESolverError naming `operation` when a tandem model of either list
//! stands anywhere but last.
void CheckTandemLayout(const TkemCompressorPackModel& pack, const char* operation);

//! Calls visit(model, unit) for every unit of every model of the list, in
//! list order; a tandem model is visited once per unit. Raises ESolverError
//! for a tandem model that is not last.
void ForEachUnitOfModels(const TkemCompressorPackModel& pack, bool intermediate,
                         const std::function<void(const TkemCompressorModel& model, std::size_t unit)>& visit);

} // namespace glacimo

#pragma once
//! A solver project: the system configuration chosen at creation, the
//! selection-server product ids of each stage, the cancel flag, and the
//! warning sets and results of its last calculation.

#include "base/CompressorTypes.h"
#include "base/PackTypes.h"
#include "calculation/CalculationCancel.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace glacimo {

class DunmereQuarryLibContainer;
class TkemCompressorModel;
class TkemCompressorPackModel;
class TkemManufacturerList;
class TkemPackSystem;
class TRatingStateMemo;
class TkemSystemResultsStore;

//! Product ids of one stage, in the order added.
using TCompressorKeyList = std::vector<std::int32_t>;

//! The warning sets of one calculation, per stage.
struct TStageWarnings {
    TWarnings LTWarnings;
    TWarnings MTWarnings;
    TWarnings ITWarnings;

    //! Files the warning set of one pack calculation: an LT (booster) pack's
    //! replaces the LT set; an MT pack's replaces the MT set, with the bits
    //! that belong to the IT and LT stages moved there.
    void handleCalcWarnings(const TkemCompressorPackModel& APack, TWarnings Warnings);
};

class TCycleSolverProject {
public:
    TCycleSolverProject();
    ~TCycleSolverProject();
    TCycleSolverProject(const TCycleSolverProject&) = delete;
    TCycleSolverProject& operator=(const TCycleSolverProject&) = delete;

    //! Fills a fresh pack system for one calculation: configuration, side
    //! defaults, design conditions and the compressors of every stage from
    //! the selection server's catalogue. Raises ECompressorPackEmpty for a
    //! stage with too few ids, ECompressorNotFound for an unknown id.
    void ConfigPackSystem(DunmereQuarryLibContainer& AQuarryLibContainer, TkemPackSystem& PackSystem) const;
    //! The same from a catalogue already read from the server (ManList holds
    //! the server's products under their manufacturer).
    void ConfigPackSystem(const TkemManufacturerList& ManList, TkemPackSystem& PackSystem) const;

    //! Turns the ids Keys into compressor models handed to Add, rating with
    //! the refrigerant states `States` they share.
    template <typename AddFn>
    static void FillPack(const TCompressorKeyList& Keys, const TkemManufacturerList& ManList, AddFn Add,
                         std::size_t MinCount, const std::shared_ptr<TRatingStateMemo>& States);

    //! Set by CancelCalculation; cleared when a run takes the project.
    TCancelRequest FCancelRequest = std::make_shared<std::atomic<bool>>(false);
    bool FHasLtLoad = false;
    bool FCondensingUnit = false;
    TkemSystemType CycleType = stTwoStageTrans;
    TCompressorKeyList PackLT;
    TCompressorKeyList PackMT;
    TCompressorKeyList PackIT;
    TStageWarnings Warnings;
    std::unique_ptr<TkemSystemResultsStore> FResults;
};

//! True for the system types whose IT stage holds parallel compressors.
bool IsParallelSystemType(TkemSystemType Type);
//! True for the system types with vapour injection into the MT compressors.
bool IsInjectionSystemType(TkemSystemType Type);

} // namespace glacimo

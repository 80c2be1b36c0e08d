/*
 * Holds the compressors of a pack in two lists, main and parallel (`_it`), together with the
 * dimensioning settings, the condenser and the calculated results. Each list owns its compressors
 * and has a capacity array beside it, FCap or FCap_it, whose length follows the list when entries
 * are copied, cleared, added or deleted. The first main compressor speaks for the pack: it
 * supplies the refrigerant, the test condition and the transcritical flag. The queries on step
 * counts and capacity control work these out from the lists at each call.
 */
#include "components/pack/CompressorPackModel.h"

#include "base/SolverErrors.h"
#include "base/StandardComponentDefaults.h"

#include <string>

namespace glacimo {
namespace {

//! Creation defaults of automatic dimensioning. Units: W, %, K, Pa.
constexpr double DefaultAutoTeDim = 280.15;
// In bar and °C, this and the next four values are 95 bar, 40 °C, 28 °C, −7 °C and 40 °C.
constexpr double DefaultAutoPcDim = 9.5e6;
constexpr double DefaultAutoTcDim = 313.15;
constexpr double DefaultAutoTAmbCondDim = 301.15;
constexpr double DefaultAutoTeDimHP = 266.15;
constexpr double DefaultAutoTcDimHP = 313.15;
constexpr double DefaultPct = 100.0;
const char* const DefaultAutoRefrig = "R134a";

} // namespace

TkemCompressorPackModel::TkemCompressorPackModel()
    : FRefrig(std::make_unique<TRefrigerantWrapper>()),
      FDesignCondition(DefaultTestCondition()),
      FAutoQeDim(0.0),
      FAutoQePct(DefaultPct),
      FAutoTeDim(DefaultAutoTeDim),
      FAutoPcDim(DefaultAutoPcDim),
      FAutoTcDim(DefaultAutoTcDim),
      FAutoTAmbCondDim(DefaultAutoTAmbCondDim),
      FAutoRefrig(DefaultAutoRefrig),
      FAutoTeDimHP(DefaultAutoTeDimHP),
      FAutoQcPctHP(DefaultPct),
      FAutoRefrigHP(DefaultAutoRefrig),
      FAutoQcDimHP(0.0),
      FAutoTcDimHP(DefaultAutoTcDimHP),
      FAutoTAmbEvapDimHP(StandardComponentDefaults().HpTambAtDim),
      FDesignCondition_it(DefaultTestConditionParallel()),
      FCondenser(std::make_unique<TkemCondenser>())
{
    // Gives an empty pack a refrigerant. Once a main compressor is added, UpdateRefrigerant
    // replaces it with that of the first one. FAutoRefrig and FAutoRefrigHP are separate settings
    // and do not follow.
    FRefrig->SetRNumber(StandardComponentDefaults().PackRefrigerant);
}

TkemCompressorPackModel::~TkemCompressorPackModel() = default;

// ---- copying and clearing ------------------------------------------------------

void TkemCompressorPackModel::Assign(const TkemCompressorPackModel& APackModel)
{
    // The loops below append, so without this the copies would join the old compressors. It also
    // drops this pack's load errors; those of the source are not copied.
    Clear();
    for (const auto& comp : APackModel.FCompressors) {
        // New objects are filled instead of sharing pointers, because each pack owns and frees its
        // own compressors.
        auto copy = std::make_unique<TkemCompressorModel>();
        copy->Assign(*comp);
        FCompressors.push_back(std::move(copy));
    }
    // The source's capacities are not taken over: three copied compressors give three zeros.
    FCap.assign(FCompressors.size(), 0.0);
    for (const auto& comp : APackModel.FCompressors_it) {
        auto copy = std::make_unique<TkemCompressorModel>();
        copy->Assign(*comp);
        FCompressors_it.push_back(std::move(copy));
    }
    FCap_it.assign(FCompressors_it.size(), 0.0);
    FDesignCondition = APackModel.FDesignCondition;
    FDesignCondition_it = APackModel.FDesignCondition_it;
    // Matters when the source has no main compressors. Otherwise UpdateRefrigerant at the end sets
    // the number from the first copied compressor.
    SetRNumber(APackModel.RNumber());
    FPackName = APackModel.FPackName;
    FPackID = APackModel.FPackID;
    FModified = APackModel.FModified;
    FHotgasByPass = APackModel.FHotgasByPass;
    FHotgasByPassMinCap = APackModel.FHotgasByPassMinCap;
    // The condenser object made in the constructor stays and is refilled, so references to it
    // remain valid.
    FCondenser->Assign(*APackModel.FCondenser);
    FAutoQeDim.Assign(APackModel.FAutoQeDim);
    FAutoQePct.Assign(APackModel.FAutoQePct);
    FAutoTeDim.Assign(APackModel.FAutoTeDim);
    FAutoPcDim.Assign(APackModel.FAutoPcDim);
    FAutoTcDim.Assign(APackModel.FAutoTcDim);
    FAutoTAmbCondDim.Assign(APackModel.FAutoTAmbCondDim);
    FAutoTeDimHP.Assign(APackModel.FAutoTeDimHP);
    FAutoQcPctHP.Assign(APackModel.FAutoQcPctHP);
    FAutoQcDimHP.Assign(APackModel.FAutoQcDimHP);
    FAutoTcDimHP.Assign(APackModel.FAutoTcDimHP);
    FAutoTAmbEvapDimHP.Assign(APackModel.FAutoTAmbEvapDimHP);
    FAutoCompType = APackModel.FAutoCompType;
    FAutoSpeedComp = APackModel.FAutoSpeedComp;
    FAutoRefrig = APackModel.FAutoRefrig;
    FAutoTransCritical = APackModel.FAutoTransCritical;
    FAutoCompTypeHP = APackModel.FAutoCompTypeHP;
    FAutoSpeedCompHP = APackModel.FAutoSpeedCompHP;
    FAutoRefrigHP = APackModel.FAutoRefrigHP;
    FAutoHP = APackModel.FAutoHP;
    FMinParallelCap = APackModel.FMinParallelCap;
    FMinFlashBypassCap = APackModel.FMinFlashBypassCap;
    UpdateRefrigerant();
}

// Empties lists, load errors and results, but keeps the settings, the pack name and the
// refrigerant number.
void TkemCompressorPackModel::Clear()
{
    ClearMain();
    ClearParallel();
    FLoadErrors.clear();
    ClearResults();
}

void TkemCompressorPackModel::ClearMain()
{
    FCompressors.clear();
    FCap.clear();
}

void TkemCompressorPackModel::ClearParallel()
{
    FCompressors_it.clear();
    FCap_it.clear();
}

void TkemCompressorPackModel::ClearResults()
{
    FEtaIs = 0.0;
    FEtaVol = 0.0;
    FVDisp = 0.0;
    FVSuc = 0.0;
    FTDisc = 0.0;
    FmDotComp = 0.0;
    FWComp = 0.0;
    FQe = 0.0;
    FQeStar = 0.0;
    FQc = 0.0;
    FQComp = 0.0;
    FQDesup = 0.0;
    FCOP = 0.0;
    FCOSP = 0.0;
    FCOPStar = 0.0;
    FICur = 0.0;
    FPackCompCap = 0.0;
    Fx_10 = 0.0;
    FQHeatRecovery = 0.0;
    // The condenser keeps results of its own, which would otherwise outlive those of the pack.
    FCondenser->ClearResults();
}

// ---- compressor lists ------------------------------------------------------------

void TkemCompressorPackModel::CheckIndex(const TCompressorList& List, int Index, const char* Operation)
{
    // Valid indices run from 0 to size − 1: with three entries, 2 passes while 3 and −1 throw.
    if (Index < 0 || Index >= static_cast<int>(List.size()))
        throw ESolverError(std::string("TkemCompressorPackModel::") + Operation + ": list index " +
                           std::to_string(Index) + " out of bounds (" + std::to_string(List.size()) + ")");
}

// Takes ownership of the compressor, which must not be null because later loops dereference the
// entries untested. The new entry goes to the end with capacity 0, so its refrigerant counts just
// when the list was empty before.
void TkemCompressorPackModel::AddCompressor(std::unique_ptr<TkemCompressorModel> AComp)
{
    FCompressors.push_back(std::move(AComp));
    FCap.resize(FCompressors.size(), 0.0);
    UpdateRefrigerant();
}

// The refrigerant is left alone, since it follows the main list.
void TkemCompressorPackModel::AddParallelCompressor(std::unique_ptr<TkemCompressorModel> AComp)
{
    FCompressors_it.push_back(std::move(AComp));
    FCap_it.resize(FCompressors_it.size(), 0.0);
}

void TkemCompressorPackModel::DeleteCompressor(int Index)
{
    // Has to come before erase, which is undefined for a position outside the list.
    CheckIndex(FCompressors, Index, "DeleteCompressor");
    FCompressors.erase(FCompressors.begin() + Index);
    FCap.resize(FCompressors.size(), 0.0);
    // If entry 0 was deleted, the next compressor now sets the refrigerant. After the last one is
    // gone, the old number stays.
    UpdateRefrigerant();
}

void TkemCompressorPackModel::DeleteParallelCompressor(int Index)
{
    CheckIndex(FCompressors_it, Index, "DeleteParallelCompressor");
    FCompressors_it.erase(FCompressors_it.begin() + Index);
    FCap_it.resize(FCompressors_it.size(), 0.0);
}

// The reference stays valid while other entries are added, as the list stores pointers. It dangles
// once this entry is deleted, cleared or replaced by PutDriveInFront.
TkemCompressorModel& TkemCompressorPackModel::GetCompressor(int Index) const
{
    CheckIndex(FCompressors, Index, "GetCompressor");
    return *FCompressors[static_cast<std::size_t>(Index)];
}

TkemCompressorModel& TkemCompressorPackModel::GetCompressor_it(int Index) const
{
    CheckIndex(FCompressors_it, Index, "GetCompressor_it");
    return *FCompressors_it[static_cast<std::size_t>(Index)];
}

// A tandem is one entry but counts as two: one tandem and two single compressors give 4, while the
// valid indices are 0 to 2. The result is therefore no limit for an index loop.
int TkemCompressorPackModel::CountCompressors(const TCompressorList& List)
{
    int count = 0;
    for (const auto& comp : List)
        count += comp->CompressorPoly().IsTandemCompressor() ? 2 : 1;
    return count;
}

int TkemCompressorPackModel::NCompressors() const
{
    return CountCompressors(FCompressors);
}

int TkemCompressorPackModel::NCompressors_it() const
{
    return CountCompressors(FCompressors_it);
}

// Covers the main list. A built-in controlled compressor with 4 steps beside two plain ones gives
// 4 + 1 + 1 = 6.
int TkemCompressorPackModel::NumSteps() const
{
    int steps = 0;
    for (const auto& comp : FCompressors)
        steps += comp->BuildInCapacityControlled() ? comp->CompressorPoly().CapacitySteps() : 1;
    return steps;
}

bool TkemCompressorPackModel::GetOutsideEnvelope(int Index) const
{
    return GetCompressor(Index).CompressorPoly().OutsideEnvelope();
}

TOutsideEnvelopeTeTc TkemCompressorPackModel::GetOutsideEnvelopeTeTc(int Index) const
{
    return GetCompressor(Index).CompressorPoly().OutsideEnvelopeTeTc();
}

// ---- derived properties --------------------------------------------------------------

bool TkemCompressorPackModel::Transcritical() const
{
    // The empty test guards front(), which is undefined on an empty list; an empty pack is thus
    // not transcritical.
    return !FCompressors.empty() && FCompressors.front()->CompressorPoly().Transcritical();
}

bool TkemCompressorPackModel::VapourInjection() const
{
    // One injecting compressor anywhere in the main list is enough, unlike Transcritical, which
    // asks just the first.
    for (const auto& comp : FCompressors)
        if (comp->CompressorPoly().VapourInjection())
            return true;
    return false;
}

bool TkemCompressorPackModel::CondensingUnit() const
{
    for (const auto& comp : FCompressors)
        if (comp->CompressorPoly().IsCondensingUnit())
            return true;
    return false;
}

TTestCondition TkemCompressorPackModel::TestCondition() const
{
    // An empty pack reports the same default that the constructor gives FDesignCondition.
    if (FCompressors.empty())
        return DefaultTestCondition();
    return FCompressors.front()->CompressorPoly().TestCondition();
}

void TkemCompressorPackModel::UpdateRefrigerant()
{
    // With no main compressor the number set last is kept.
    if (!FCompressors.empty())
        SetRNumber(FCompressors.front()->CompressorPoly().RNumber());
}

void TkemCompressorPackModel::SetCheckEnvelope(bool value)
{
    FCheckEnvelope = value;
    for (const auto& comp : FCompressors)
        comp->CompressorPoly().SetCheckEnvelope(value);
    for (const auto& comp : FCompressors_it)
        comp->CompressorPoly().SetCheckEnvelope(value);
}

// ---- capacity control ------------------------------------------------------------------

bool TkemCompressorPackModel::HasContinuous(TkemCompressorModel*& ContComp, int& Idx, bool IT) const
{
    // Reset first, so that a caller never reads old values after a false result.
    ContComp = nullptr;
    Idx = -1;
    // Hot-gas bypass counts as continuous control for either list but names no compressor: the
    // result is true with ContComp null and Idx −1. Callers must test these before use.
    if (FHotgasByPass)
        return true;
    const TCompressorList& list = IT ? FCompressors_it : FCompressors;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The search stops at the first match, so the lowest index wins when several compressors
        // qualify.
        if (list[i]->ContinuousOrSpeed()) {
            ContComp = list[i].get();
            Idx = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

bool TkemCompressorPackModel::HasContinuous(bool IT) const
{
    TkemCompressorModel* contComp = nullptr;
    int idx = -1;
    return HasContinuous(contComp, idx, IT);
}

bool TkemCompressorPackModel::SameCompressors() const
{
    if (FCompressors.empty())
        return true;
    const TkemCompressorModel& first = *FCompressors.front();
    // A tandem in front gives false even when it is the only entry. Otherwise each further
    // compressor is compared with the first until one differs.
    bool same = !first.CompressorPoly().IsTandemCompressor();
    for (std::size_t i = 1; same && i < FCompressors.size(); ++i)
        same = first.SameCompressor(*FCompressors[i]);
    return same;
}

void TkemCompressorPackModel::MoveDriveToFront(TCompressorList& List, int Idx)
{
    // A copy goes to the front and the original is freed; the capacity
    // arrays keep their length and contents.
    auto copy = std::make_unique<TkemCompressorModel>();
    // The copy has to be filled before erase, which frees the object it reads from.
    copy->Assign(*List[static_cast<std::size_t>(Idx)]);
    // The other entries keep their order: with Idx 2, the list a, b, c, d becomes c, a, b, d.
    List.erase(List.begin() + Idx);
    List.insert(List.begin(), std::move(copy));
}

void TkemCompressorPackModel::PutDriveInFront()
{
    for (const bool it : {false, true}) {
        TkemCompressorModel* contComp = nullptr;
        int idx = -1;
        // The test idx > 0 skips a drive that is already in front and the −1 that hot-gas bypass
        // returns. After the move contComp points to a freed object and must not be used.
        if (HasContinuous(contComp, idx, it) && idx > 0)
            MoveDriveToFront(it ? FCompressors_it : FCompressors, idx);
    }
}

} // namespace glacimo

/*
 * Keeps compressor models grouped by manufacturer and finds them by name or number. The outer list
 * pairs each manufacturer name with a shared inner list, and the inner list owns its models;
 * lookups return plain pointers that stay usable only while the model remains in its list. Loading
 * from the selection server empties the outer list and rebuilds it as a single group, while
 * AddCompressor files one model under its own manufacturer. Text searches ignore case and report a
 * miss as -1 or null, whereas an index out of range throws ESolverError. Deleting shifts later
 * positions, so indices must not be kept across it.
 */
#include "components/compressor/ManufacturerList.h"

#include "base/SolverErrors.h"
#include "components/selection/DunmereQuarryLibContainer.h"
#include "refrigerants/wrapper/WrapperText.h"

#include <algorithm>

namespace glacimo {

namespace {

//! Manufacturer key of every product of the selection server.
const char* const QuarryManufacturer = "QuarryLib";

} // namespace

// ---- TkemCompressorPolynomialList

std::size_t TkemCompressorPolynomialList::Slot(int Index, const char* operation) const
{
    // The negative test comes first, because a negative index cast to std::size_t would turn into
    // a huge number. A list of 3 accepts 0 to 2.
    if (Index < 0 || static_cast<std::size_t>(Index) >= FItems.size()) {
        throw ESolverError(std::string("TkemCompressorPolynomialList::") + operation + ": index " +
                           std::to_string(Index) + " outside the list of " + std::to_string(FItems.size()));
    }
    return static_cast<std::size_t>(Index);
}

int TkemCompressorPolynomialList::Add(TItem ACompPoly)
{
    FItems.push_back(std::move(ACompPoly));
    return Count() - 1;
}

void TkemCompressorPolynomialList::Insert(int Index, TItem ACompPoly)
{
    // Index equal to Count() is allowed and appends, which is why Slot, with its stricter limit,
    // is not used here.
    if (Index < 0 || Index > Count()) {
        throw ESolverError("TkemCompressorPolynomialList::Insert: index " + std::to_string(Index) +
                           " outside the list of " + std::to_string(FItems.size()));
    }
    FItems.insert(FItems.begin() + Index, std::move(ACompPoly));
}

// Compares addresses, not contents: an equal copy of a model is not found.
int TkemCompressorPolynomialList::IndexOf(const TkemCompressorPolynomial* ACompPoly) const
{
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        if (FItems[i].get() == ACompPoly)
            return static_cast<int>(i);
    }
    return -1;
}

// Erasing destroys the model, so ACompPoly must not be dereferenced afterwards. Returns the
// position it had, or -1. Use Extract to keep the model alive.
int TkemCompressorPolynomialList::Remove(const TkemCompressorPolynomial* ACompPoly)
{
    const int index = IndexOf(ACompPoly);
    if (index >= 0) {
        FItems.erase(FItems.begin() + index);
    }
    return index;
}

TkemCompressorPolynomialList::TItem TkemCompressorPolynomialList::Extract(const TkemCompressorPolynomial* ACompPoly)
{
    const int index = IndexOf(ACompPoly);
    if (index < 0) {
        return nullptr;
    }
    // Ownership must leave the slot before the erase, which would otherwise destroy the model.
    TItem item = std::move(FItems[index]);
    FItems.erase(FItems.begin() + index);
    return item;
}

void TkemCompressorPolynomialList::Delete(int Index)
{
    FItems.erase(FItems.begin() + Slot(Index, "Delete"));
}

TkemCompressorPolynomial* TkemCompressorPolynomialList::First() const
{
    return GetItem(0);
}

TkemCompressorPolynomial* TkemCompressorPolynomialList::Last() const
{
    // On an empty list this asks for index -1, which Slot rejects with an ESolverError; First
    // fails the same way with index 0.
    return GetItem(Count() - 1);
}

TkemCompressorPolynomial* TkemCompressorPolynomialList::GetItem(int Index) const
{
    return FItems[Slot(Index, "GetItem")].get();
}

void TkemCompressorPolynomialList::SetItem(int Index, TItem ACompPoly)
{
    // The model that held this slot is released, so plain pointers to it become stale.
    FItems[Slot(Index, "SetItem")] = std::move(ACompPoly);
}

// With duplicate IDs the first one wins. Each entry visited is dereferenced, so the list must not
// contain null items.
int TkemCompressorPolynomialList::IndexOfNameID(const std::string& ANameID) const
{
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        if (SameTextIgnoringCase(FItems[i]->IDName(), ANameID))
            return static_cast<int>(i);
    }
    return -1;
}

int TkemCompressorPolynomialList::IndexOfName(const std::string& AName) const
{
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        if (SameTextIgnoringCase(FItems[i]->Name(), AName))
            return static_cast<int>(i);
    }
    return -1;
}

int TkemCompressorPolynomialList::IndexOfCompId(std::int32_t ACompId) const
{
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        if (FItems[i]->CompId() == ACompId)
            return static_cast<int>(i);
    }
    return -1;
}

void TkemCompressorPolynomialList::SetAllToMaster()
{
    for (const TItem& item : FItems)
        item->SetUserComp(false);
}

// ---- TkemManufacturerList

TkemManufacturerList::~TkemManufacturerList()
{
    Clear();
    // Only the pointer is dropped; the container is not deleted here and must be released by its
    // owner.
    FQuarryLibContainer = nullptr;
}

std::size_t TkemManufacturerList::Slot(int Index, const char* operation) const
{
    if (Index < 0 || static_cast<std::size_t>(Index) >= FEntries.size()) {
        throw ESolverError(std::string("TkemManufacturerList::") + operation + ": index " + std::to_string(Index) +
                           " outside the list of " + std::to_string(FEntries.size()));
    }
    return static_cast<std::size_t>(Index);
}

const std::string& TkemManufacturerList::Strings(int Index) const
{
    return FEntries[Slot(Index, "Strings")].first;
}

int TkemManufacturerList::IndexOf(const std::string& S) const
{
    for (std::size_t i = 0; i < FEntries.size(); ++i) {
        if (SameTextIgnoringCase(FEntries[i].first, S))
            return static_cast<int>(i);
    }
    return -1;
}

// Does not look for an existing S. After adding a name twice, IndexOf finds only the earlier
// entry.
int TkemManufacturerList::AddObject(const std::string& S, TList AObject)
{
    FEntries.emplace_back(S, std::move(AObject));
    return Count() - 1;
}

// Can return null when an entry was stored without a list, hence the null checks in the searches.
TkemCompressorPolynomialList* TkemManufacturerList::GetCompressors(int Index) const
{
    return FEntries[Slot(Index, "GetCompressors")].second.get();
}

void TkemManufacturerList::SetCompressors(int Index, TList Value)
{
    FEntries[Slot(Index, "SetCompressors")].second = std::move(Value);
}

void TkemManufacturerList::Clear()
{
    // The lists are shared: a list that another holder still uses (a
    // catalogue that does not own its lists) lives on with that holder.
    FRefrigList.clear();
    FEntries.clear();
}

void TkemManufacturerList::Delete(int Index)
{
    FEntries.erase(FEntries.begin() + Slot(Index, "Delete"));
}

void TkemManufacturerList::AddRefrigerant(const std::string& RNumber)
{
    // The list stays sorted and free of duplicates, both ignoring case. With "R134a" and "R410A"
    // present, "r410a" lands on the existing entry and is not inserted.
    const auto at = std::lower_bound(FRefrigList.begin(), FRefrigList.end(), RNumber, LessIgnoringCase);
    if (at == FRefrigList.end() || !SameTextIgnoringCase(*at, RNumber)) {
        FRefrigList.insert(at, RNumber);
    }
}

void TkemManufacturerList::AddCompressor(std::unique_ptr<TkemCompressorPolynomial> NewPoly)
{
    const int index = IndexOf(NewPoly->Manufacturer());
    if (index >= 0) {
        GetCompressors(index)->Add(std::move(NewPoly));
        return;
    }
    auto list = std::make_shared<TkemCompressorPolynomialList>();
    // The name has to be copied before the next line moves NewPoly away and leaves it null.
    const std::string manufacturer = NewPoly->Manufacturer();
    list->Add(std::move(NewPoly));
    AddObject(manufacturer, std::move(list));
}

int TkemManufacturerList::LoadFromQuarryDatabase(DunmereQuarryLibContainer* AQuarryLibContainer)
{
    // The first container given is kept: later calls reload from it and ignore their argument.
    if (!FQuarryLibContainer) {
        FQuarryLibContainer = AQuarryLibContainer;
    }
    // Clearing before the checks means that a load returning 1, for no container or no products,
    // leaves the list empty instead of showing old models.
    Clear();
    if (!FQuarryLibContainer) {
        return 1;
    }
    FQuarryLibContainer->LoadCompressors();
    auto list = std::make_shared<TkemCompressorPolynomialList>();
    for (const auto& entry : FQuarryLibContainer->Compressors()) {
        auto poly = std::make_unique<TkemCompressorPolynomial>();
        poly->Load(FQuarryLibContainer, entry.second, QuarryManufacturer);
        // Must be read before the model is moved into the list below.
        AddRefrigerant(poly->RNumber());
        list->Add(std::move(poly));
    }
    if (list->Count() == 0) {
        return 1;
    }
    AddObject(QuarryManufacturer, std::move(list));
    return 0;
}

TkemCompressorPolynomial* TkemManufacturerList::FindCompPolyID(const std::string& Manufac,
                                                               const std::string& ModelID) const
{
    int listIdx = -1;
    int compIdx = -1;
    return FindCompPolyID(Manufac, ModelID, listIdx, compIdx);
}

TkemCompressorPolynomial* TkemManufacturerList::FindCompPolyID(const std::string& Manufac, const std::string& ModelID,
                                                               int& ListIdx, int& CompIdx) const
{
    // ListIdx is written in every case, but CompIdx keeps the caller's value when the manufacturer
    // is unknown. Callers therefore start it at -1.
    ListIdx = IndexOf(Manufac);
    if (ListIdx < 0) {
        return nullptr;
    }
    const TkemCompressorPolynomialList* list = GetCompressors(ListIdx);
    CompIdx = list ? list->IndexOfNameID(ModelID) : -1;
    return CompIdx >= 0 ? list->GetItem(CompIdx) : nullptr;
}

TkemCompressorPolynomial* TkemManufacturerList::FindCompPolyID(const std::string& Manufac, std::int32_t CompId) const
{
    const int listIdx = IndexOf(Manufac);
    if (listIdx < 0) {
        return nullptr;
    }
    const TkemCompressorPolynomialList* list = GetCompressors(listIdx);
    const int compIdx = list ? list->IndexOfCompId(CompId) : -1;
    return compIdx >= 0 ? list->GetItem(compIdx) : nullptr;
}

bool TkemManufacturerList::DeleteCompressor(const std::string& ManStr, const std::string& IDStr)
{
    // Inner lists can be shared with other holders, who would lose the model too, so only an
    // owning catalogue may delete.
    if (!FOwnsCompressors) {
        return false;
    }
    int listIdx = -1;
    int compIdx = -1;
    if (!FindCompPolyID(ManStr, IDStr, listIdx, compIdx)) {
        return false;
    }
    TkemCompressorPolynomialList* list = GetCompressors(listIdx);
    list->Delete(compIdx);
    if (list->Count() == 0) {
        // A manufacturer disappears with its last model. `list` may be destroyed by this call and
        // must not be used after it.
        Delete(listIdx);
    }
    return true;
}

// True as soon as one model is not a user compressor; a missing or empty list gives false.
bool TkemManufacturerList::MasterAmong(int Idx) const
{
    const TkemCompressorPolynomialList* list = GetCompressors(Idx);
    if (!list)
        return false;
    for (int i = 0; i < list->Count(); ++i) {
        if (!list->GetItem(i)->UserComp())
            return true;
    }
    return false;
}

void TkemManufacturerList::SetAllToMaster()
{
    // The flags change in the shared lists themselves, so other holders of these lists see the
    // change as well.
    for (const auto& entry : FEntries) {
        if (entry.second)
            entry.second->SetAllToMaster();
    }
}

} // namespace glacimo

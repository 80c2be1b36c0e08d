// Name lists of the refrigerant wrapper: all entries, entries by category,
// and the filter of refrigerant numbers.

#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include "refrigerants/wrapper/WrapperText.h"

#include <algorithm>

namespace glacimo {

namespace {

// Produces the wrapper's name lists from the tables behind FTables. A kind value picks the text,
// EntryText reads one entry, and EntryTexts and ListByCategory walk the entries from 1 to
// NumRefrig, so unsorted results keep table order. The list overloads append to the caller's list
// and leave its contents in place, while the buffer overloads join the same texts with CommaText
// and pass them to CopyToBuffer. FilterRNumbers works the other way round, from names given by the
// caller back to table entries.
constexpr int kNumberKind = 1;
constexpr int kFormulaKind = 2;
constexpr int kChemicalNameKind = 3;
// No case in EntryText names this kind; it is served by the default branch, as any value other
// than 1 to 3 would be.
constexpr int kFullNameKind = 4;

} // namespace

// The index counts from 1 and is not checked, so callers must keep it within 1 to NumRefrig. An
// index of 0 would wrap to a huge slot in the unsigned cast.
std::string TRefrigerantWrapper::EntryText(int index, int kind) const
{
    const std::size_t slot = static_cast<std::size_t>(index - 1);
    switch (kind) {
    case kNumberKind: return FTables->RNumbers[slot];
    case kFormulaKind: return FTables->Formulas[slot];
    case kChemicalNameKind: return FTables->ChemicalNames[slot];
    // FullName takes the 1-based index, not the slot.
    default: return FTables->FullName(index);
    }
}

TRefrigerantWrapper::TStringList TRefrigerantWrapper::EntryTexts(int kind) const
{
    TStringList texts;
    texts.reserve(static_cast<std::size_t>(FTables->NumRefrig));
    for (int i = 1; i <= FTables->NumRefrig; ++i) {
        texts.push_back(EntryText(i, kind));
    }
    return texts;
}

namespace {

// The items must not be the list itself, since a vector insert may not take its range from the
// vector being changed.
void Append(TRefrigerantWrapper::TStringList& list, const TRefrigerantWrapper::TStringList& items)
{
    list.insert(list.end(), items.begin(), items.end());
}

} // namespace

int TRefrigerantWrapper::GetRNumbers(TStringList& StrList) const
{
    Append(StrList, EntryTexts(kNumberKind));
    // Counts the whole list, not just the additions: 3 strings already present plus 10 table
    // entries return 13.
    return static_cast<int>(StrList.size());
}

// The three lists below report -1 whatever they added, as callers have always
// seen them do.
int TRefrigerantWrapper::GetFormulas(TStringList& StrList) const
{
    Append(StrList, EntryTexts(kFormulaKind));
    return -1;
}

int TRefrigerantWrapper::GetChemicalNames(TStringList& StrList) const
{
    Append(StrList, EntryTexts(kChemicalNameKind));
    return -1;
}

int TRefrigerantWrapper::GetFullNames(TStringList& StrList) const
{
    Append(StrList, EntryTexts(kFullNameKind));
    return -1;
}

TRefrigerantWrapper::TStringList TRefrigerantWrapper::FullNamesSorted() const
{
    TStringList names = EntryTexts(kFullNameKind);
    // The stable sort keeps names that differ only in case in table order.
    std::stable_sort(names.begin(), names.end(), LessIgnoringCase);
    return names;
}

int TRefrigerantWrapper::GetFullNamesSorted(TStringList& StrList) const
{
    const TStringList sorted = FullNamesSorted();
    Append(StrList, sorted);
    // The result is the length of the joined text of the sorted names, not a number of entries,
    // and it ignores what StrList held before.
    return static_cast<int>(CommaText(sorted).size());
}

int TRefrigerantWrapper::GetRNumbers(char* buffer, std::size_t capacity) const
{
    return CopyToBuffer(CommaText(EntryTexts(kNumberKind)), buffer, capacity);
}

int TRefrigerantWrapper::GetFormulas(char* buffer, std::size_t capacity) const
{
    return CopyToBuffer(CommaText(EntryTexts(kFormulaKind)), buffer, capacity);
}

int TRefrigerantWrapper::GetChemicalNames(char* buffer, std::size_t capacity) const
{
    return CopyToBuffer(CommaText(EntryTexts(kChemicalNameKind)), buffer, capacity);
}

int TRefrigerantWrapper::GetFullNames(char* buffer, std::size_t capacity) const
{
    return CopyToBuffer(CommaText(EntryTexts(kFullNameKind)), buffer, capacity);
}

int TRefrigerantWrapper::GetFullNamesSorted(char* buffer, std::size_t capacity) const
{
    return CopyToBuffer(CommaText(FullNamesSorted()), buffer, capacity);
}

// Returns 1-based entry numbers, ready for EntryText. With BAnd, one set must contain the other,
// in either direction; without it, one shared category is enough. Searching for {A, B} with BAnd
// takes entries {A} and {A, B, C} but not {A, C}; without BAnd all three are taken.
std::vector<int> TRefrigerantWrapper::ListByCategory(TCategorySet SearchCat, bool BAnd) const
{
    std::vector<int> taken;
    for (int i = 1; i <= FTables->NumRefrig; ++i) {
        const TCategorySet category = FTables->Categories[static_cast<std::size_t>(i - 1)];
        const bool take =
            BAnd ? (SearchCat.IsSubsetOf(category) || category.IsSubsetOf(SearchCat)) : category.Intersects(SearchCat);
        if (take) {
            taken.push_back(i);
        }
    }
    return taken;
}

void TRefrigerantWrapper::AddByCategory(TStringList& StrList, TCategorySet SearchCat, bool BAnd, int kind) const
{
    for (const int i : ListByCategory(SearchCat, BAnd)) {
        StrList.push_back(EntryText(i, kind));
    }
}

void TRefrigerantWrapper::GetRNumbersByCategory(TStringList& StrList, TCategorySet SearchCat, bool BAnd) const
{
    AddByCategory(StrList, SearchCat, BAnd, kNumberKind);
}

void TRefrigerantWrapper::GetFormulasByCategory(TStringList& StrList, TCategorySet SearchCat, bool BAnd) const
{
    AddByCategory(StrList, SearchCat, BAnd, kFormulaKind);
}

void TRefrigerantWrapper::GetChemicalNamesByCategory(TStringList& StrList, TCategorySet SearchCat, bool BAnd) const
{
    AddByCategory(StrList, SearchCat, BAnd, kChemicalNameKind);
}

void TRefrigerantWrapper::GetFullNamesByCategory(TStringList& StrList, TCategorySet SearchCat, bool BAnd) const
{
    AddByCategory(StrList, SearchCat, BAnd, kFullNameKind);
}

// Names that match no entry are dropped, and the others come back in the table's spelling, so two
// inputs that lead to the same number give one result.
TRefrigerantWrapper::TStringList TRefrigerantWrapper::FilterRNumbers(const TStringList& RNumberList) const
{
    TStringList found;
    for (const std::string& name : RNumberList) {
        const int index = FindRefrigerant(name, kNumberKind);
        // Zero means no match and has to be skipped here, because EntryText would turn it into an
        // invalid slot.
        if (index == 0) {
            continue;
        }
        std::string number = EntryText(index, kNumberKind);
        // A linear search is needed because the list is not sorted until the loop ends.
        if (std::find(found.begin(), found.end(), number) == found.end()) {
            found.push_back(std::move(number));
        }
    }
    // Every table number carries digits, so the order is a strict weak order
    // on what can stand in the list.
    std::stable_sort(found.begin(), found.end(), RefrigerantNumberLess);
    return found;
}

} // namespace glacimo

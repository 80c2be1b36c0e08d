#pragma once
//! Items and sections of the binary settings store: typed byte values under
//! case-insensitive names that keep their insertion order.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace glacimo {

//! Type tag of a stored item, written to the file as one byte.
enum class TItemType : std::uint8_t {
    itString = 0,
    itInteger = 1,
    itBoolean = 2,
    itBinary = 3,
    itDate = 4,
    itTime = 5,
    itDateTime = 6,
    itExtended = 7,
    itDouble = 8,
    itSingle = 9,
    itStrList = 10,
    itFont = 11,
};

//! Highest type code a file may carry.
inline constexpr std::uint8_t MaxItemTypeCode = 11;

//! One typed value: a type tag and an owned byte buffer.
class TItem {
public:
    TItem() = default;
    TItem(TItemType type, std::uint32_t size) : FItemType(type) { SetSize(size); }

    TItemType ItemType() const { return FItemType; }
    void SetItemType(TItemType type) { FItemType = type; }

    //! Byte count of the value.
    std::uint32_t Size() const { return static_cast<std::uint32_t>(FValue.size()); }
    //! Replaces the buffer by one of `size` bytes (zeroed).
    void SetSize(std::uint32_t size) { FValue.assign(size, 0); }

    std::uint8_t* Data() { return FValue.data(); }
    const std::uint8_t* Data() const { return FValue.data(); }

    //! Set while the store is in text mode when the item was given by a Write
    //! (not copied from the text file), so that a later Read returns it.
    bool WrittenInTextMode = false;

private:
    TItemType FItemType = TItemType::itBinary;
    std::vector<std::uint8_t> FValue;
};

//! Folds a-z to A-Z; names of sections and items are matched this way.
std::string FoldName(const std::string& name);

//! Names matched without regard to letter case, in insertion order, each with
//! an owned object. When a name occurs twice (only a loaded file can do that)
//! the first occurrence is found.
template <class T>
class TNamedList {
public:
    //! Number of entries.
    int Count() const { return static_cast<int>(FEntries.size()); }
    //! Index of the first entry with this name, or -1.
    int IndexOf(const std::string& name) const
    {
        const auto it = FIndex.find(FoldName(name));
        return it == FIndex.end() ? -1 : static_cast<int>(it->second);
    }
    const std::string& Name(int index) const { return FEntries[static_cast<std::size_t>(index)].first; }
    T& Object(int index) { return *FEntries[static_cast<std::size_t>(index)].second; }
    const T& Object(int index) const { return *FEntries[static_cast<std::size_t>(index)].second; }

    //! Appends a new entry and returns its object.
    T& Append(const std::string& name, std::unique_ptr<T> object)
    {
        FIndex.emplace(FoldName(name), FEntries.size());
        FEntries.emplace_back(name, std::move(object));
        return *FEntries.back().second;
    }
    //! Removes the entry at `index`; later entries move down by one.
    void Delete(int index)
    {
        FEntries.erase(FEntries.begin() + index);
        Reindex();
    }
    void Clear()
    {
        FEntries.clear();
        FIndex.clear();
    }

private:
    void Reindex()
    {
        FIndex.clear();
        for (std::size_t i = 0; i < FEntries.size(); ++i)
            FIndex.emplace(FoldName(FEntries[i].first), i);
    }

    std::vector<std::pair<std::string, std::unique_ptr<T>>> FEntries;
    std::unordered_map<std::string, std::size_t> FIndex;
};

//! One section: named items in insertion order.
class TSection {
public:
    TNamedList<TItem> FItems;
};

} // namespace glacimo

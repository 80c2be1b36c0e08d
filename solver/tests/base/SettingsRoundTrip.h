#pragma once
//! Test helpers for settings objects: the stored keys and raw values of a
//! store, and a trip of a store through the binary file format.

#include "base/BinaryIniFile.h"

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace glacimo {
namespace testing_records {

//! Section → (key, type code, raw value bytes) in store order.
using StoreContent = std::map<std::string, std::vector<std::pair<std::string, std::vector<std::uint8_t>>>>;

inline StoreContent ContentOf(TkemBinaryIniFile& ini)
{
    StoreContent content;
    std::vector<std::string> sections;
    ini.ReadSections(sections);
    for (const std::string& section : sections) {
        std::vector<std::string> keys;
        ini.ReadSection(section, keys);
        auto& items = content[section];
        for (const std::string& key : keys) {
            std::vector<std::uint8_t> bytes;
            ini.ReadBinaryStream(section, key, bytes);
            TItemType type = TItemType::itBinary;
            ini.ItemTypeOf(section, key, type);
            bytes.insert(bytes.begin(), static_cast<std::uint8_t>(type));
            items.emplace_back(key, std::move(bytes));
        }
    }
    return content;
}

//! The entries in which two contents differ, one line each ("" when equal),
//! so that a failure names the keys rather than dumping both stores.
inline std::string DiffOf(const StoreContent& actual, const StoreContent& expected)
{
    std::ostringstream diff;
    for (const auto& [section, items] : expected) {
        const auto found = actual.find(section);
        if (found == actual.end()) {
            diff << "missing section [" << section << "]\n";
            continue;
        }
        const auto& actualItems = found->second;
        if (actualItems.size() != items.size())
            diff << "[" << section << "] holds " << actualItems.size() << " keys, expected " << items.size() << "\n";
        for (std::size_t i = 0; i < items.size() && i < actualItems.size(); ++i) {
            if (actualItems[i].first != items[i].first)
                diff << "[" << section << "] key " << i << " is " << actualItems[i].first << ", expected "
                     << items[i].first << "\n";
            else if (actualItems[i].second != items[i].second)
                diff << "[" << section << "] " << items[i].first << " differs\n";
        }
    }
    for (const auto& entry : actual)
        if (expected.find(entry.first) == expected.end())
            diff << "extra section [" << entry.first << "]\n";
    return diff.str();
}

//! Writes `source` in the binary format and reads it into `target`.
inline bool ThroughFileFormat(TkemBinaryIniFile& source, TkemBinaryIniFile& target)
{
    std::stringstream stream;
    source.SaveToStream(stream);
    stream.seekg(0);
    return target.LoadFromStream(stream);
}

//! Keys of one section, in order.
inline std::vector<std::string> KeysOf(TkemBinaryIniFile& ini, const std::string& section)
{
    std::vector<std::string> keys;
    ini.ReadSection(section, keys);
    return keys;
}

} // namespace testing_records
} // namespace glacimo

/*
 * Makes the climate data compiled into the program readable by path. A tree of directories and
 * entries is built once, together with a flat index from full path to entry. Lookups normalise the
 * path and search only the index; reading a file copies its bytes out.
 */
#include "foundation/embedded/EmbeddedFileSystem.h"

#include <cstddef>
#include <utility>

namespace glacimo::embedded {
// Generated at build time from desktop/resources/dayNight_20200409.csv.
extern const unsigned char climate_csv[];
extern const std::size_t climate_csv_size;
} // namespace glacimo::embedded

namespace {

// The index and the entries point into the tree itself, so it must not be copied or moved once
// built.
struct EmbeddedTree {
    EmbeddedDirectory root;
    EmbeddedEntry root_entry;
    EmbeddedIndex index;

    EmbeddedTree()
    {
        root_entry.directory = &root;
        index[""] = &root_entry;

        EmbeddedDirectory& resources = root.directories.emplace_back();
        // Map nodes keep their address when entries are added, so the index can point at them.
        EmbeddedEntry& resources_entry = root.entries["resources"];
        resources_entry.directory = &resources;
        index["resources"] = &resources_entry;

        const auto* data = reinterpret_cast<const char*>(glacimo::embedded::climate_csv);
        resources.files.push_back({data, data + glacimo::embedded::climate_csv_size});
        const EmbeddedFile& climate_file = resources.files.back();
        EmbeddedEntry& climate_entry = resources.entries["dayNight_20200409.csv"];
        climate_entry.file = &climate_file;
        climate_entry.is_file = true;
        index["resources/dayNight_20200409.csv"] = &climate_entry;
    }
};

} // namespace

const EmbeddedIndex& embedded_filesystem()
{
    static const EmbeddedTree tree;
    return tree.index;
}

std::string normalize_embedded_path(std::string path)
{
    while (!path.empty() && path.front() == '/')
        path.erase(0, 1);
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    // Removes one slash per round: "a///b" becomes "a//b", then "a/b".
    for (auto pos = path.find("//"); pos != std::string::npos; pos = path.find("//"))
        path.erase(pos, 1);
    return path;
}

const EmbeddedEntry* find_embedded_entry(const std::string& path)
{
    const EmbeddedIndex& index = embedded_filesystem();
    const auto it = index.find(normalize_embedded_path(path));
    return it == index.end() ? nullptr : it->second;
}

bool embedded_file_contents(const std::string& path, std::string& contents)
{
    try {
        const EmbeddedEntry* entry = find_embedded_entry(path);
        // A directory is found too but has no bytes, so it counts as a failure.
        if (entry == nullptr || !entry->is_file || entry->file == nullptr)
            return false;
        // The copy is made aside first, so a failed allocation leaves the caller's string
        // unchanged.
        std::string bytes(entry->file->begin, entry->file->end);
        contents = std::move(bytes);
        return true;
    } catch (...) {
        // Allocation failures and the like: the file counts as unreadable.
        return false;
    }
}

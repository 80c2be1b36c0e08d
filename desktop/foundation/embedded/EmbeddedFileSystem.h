#pragma once
// A small read-only file system of data files compiled into the program,
// with slash-separated paths. It holds "resources/dayNight_20200409.csv".

#include <list>
#include <map>
#include <string>

//! A file's bytes in the program's read-only data: [begin, end).
struct EmbeddedFile {
    const char* begin = nullptr;
    const char* end = nullptr;
};

struct EmbeddedDirectory;

//! A file or a directory.
struct EmbeddedEntry {
    const EmbeddedFile* file = nullptr;
    const EmbeddedDirectory* directory = nullptr;
    bool is_file = false;
};

struct EmbeddedDirectory {
    // Lists keep the addresses of files and subdirectories fixed while entries are added.
    std::list<EmbeddedFile> files;
    std::list<EmbeddedDirectory> directories;
    //! Entries by name (one path component).
    std::map<std::string, EmbeddedEntry> entries;
};

//! Every entry by its full normalised path; "" is the root.
using EmbeddedIndex = std::map<std::string, const EmbeddedEntry*>;

//! The index, built on the first call (thread-safe), read-only afterwards.
const EmbeddedIndex& embedded_filesystem();

//! Drops leading and trailing slashes and collapses runs of slashes; nothing else.
std::string normalize_embedded_path(std::string path);

//! The entry at `path` (normalised first), or null.
const EmbeddedEntry* find_embedded_entry(const std::string& path);

//! Copies the bytes of the file at `path` into `contents`; false (and
//! `contents` unchanged) when the path names no file.
bool embedded_file_contents(const std::string& path, std::string& contents);

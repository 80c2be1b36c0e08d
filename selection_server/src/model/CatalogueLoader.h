#pragma once
//! Reads and checks a catalogue file (JSON; the format is described in the
//! README beside the product catalogue).

#include "Catalogue.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace selection_server {

class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

//! Parses `json_text` into `document`, the first step of parse_catalogue:
//! nesting deeper than a catalogue's refused before the parse, every number
//! converted from its text as strtod converts it in the "C" locale, whatever
//! the process's locale (a number beyond the range of a double is kept as an
//! infinity, for the entry that holds it to refuse). Raises CatalogueError
//! naming `source`, the offset and the reason when the text is no JSON or
//! nests too deep.
void parse_catalogue_document(const std::string& json_text, const std::string& source, rapidjson::Document& document);

//! Parses `json_text`; raises CatalogueError naming `source` and the entry at
//! fault when the text is not a valid catalogue or breaks one of its rules
//! (unique product ids >= 1, power-supply ids 1..N, family ids >= 1 of an
//! existing family, names of at most 40 characters, category 10, envelopes of
//! 3..50 points, ten coefficients per polynomial, numbers within the range of
//! a double, ...).
Catalogue parse_catalogue(const std::string& json_text, const std::string& source);

//! The largest catalogue file that is read: the full catalogue is a few
//! hundred kilobytes. Units: bytes.
inline constexpr std::uint64_t kMaxCatalogueFileBytes = 64 * 1024 * 1024;

//! Reads and parses the file at `path`; raises CatalogueError, before
//! anything is read, when it is no regular file (a pipe, device or folder)
//! or holds more than kMaxCatalogueFileBytes.
Catalogue load_catalogue(const std::string& path);

} // namespace selection_server

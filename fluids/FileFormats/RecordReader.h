#pragma once
//! Reading a fluid record from the JSON text of a deciphered fluid file.

#include "FileFormats/JsonArchive.h"
#include "FluidModels/Equations.h"

#include <string>
#include <vector>

namespace VAPRIX {

//! Fills `record` from the record object at the archive's current node, in
//! three groups: the first three texts; the fluid, texts, limits, counts,
//! flags and temperature differences; then the 44 equation slots. A missing
//! key or a value of the wrong kind ends its group (or slot) with a warning
//! and reading goes on with the next; nothing is raised for those.
void load(JsonArchive& archive, Equations& record);

//! The integers of a dotted version text: "4.9.9-beta" gives (4, 9, 9),
//! "4.10" (4, 10), an empty text or one starting with a letter ().
std::vector<int> split_version(const std::string& version);

//! Lexicographic order of version lists; a proper prefix is smaller.
bool version_less(const std::vector<int>& a, const std::vector<int>& b);

//! Parses `json_text` and reads its member "equations" into a new record.
//! Throws std::runtime_error when the text is not JSON (or holds a number
//! beyond the range of a double), has no object "equations", or that object
//! cannot be entered.
EquationsPtr read_fluid_record(const std::string& json_text);

} // namespace VAPRIX

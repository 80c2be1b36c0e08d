#pragma once
//! The R744 fluid file: the record's JSON text, the record as the library
//! reads it back, and the enciphered container.

#include "R744RecordBuilder.h"

#include "FluidModels/Equations.h"

#include <cstdint>
#include <string>

namespace glacimo::r744file {

struct R744FluidFile {
    //! The record text, {"equations": {...}}.
    std::string json;
    //! The record read back from `json` by the library's record reader.
    VAPRIX::EquationsPtr read_back;
};

//! Builds the record, writes its text and reads it back. Throws
//! std::runtime_error when the read-back record differs from the built one
//! (a key of the wrong type drops the rest of its group silently).
R744FluidFile make_r744_fluid_file(const R744Reference& reference, const FitSettings& settings,
                                   const RecordTexts& texts);

//! Origin of the initialisation vector: the FNV-1a digest of the record text,
//! so that the same record always gives the same file and a changed record a
//! different vector.
std::uint64_t initialisation_vector_origin(const std::string& json);

//! Enciphers the record text with the configured key into the container and
//! writes it to `path`.
void write_r744_fluid_file(const std::string& path, const R744FluidFile& file);

} // namespace glacimo::r744file

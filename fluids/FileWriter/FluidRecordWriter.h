#pragma once
//! Writing a fluid record as the JSON document that the record reader reads:
//! {"equations": {...}} with the three header groups and, per slot N, the kind
//! "N_type" (0 polynomial, 1 Chebyshev, 2 Martin-Hou; 4 for an empty slot)
//! and the equation object "N". Fixed-size Chebyshev forms are written as
//! plain Chebyshev objects (no transform), which the reader turns back into
//! their fixed-size form.
//!
//! Include "FileFormats/CerealJson.h" before this header (it configures
//! RapidJSON for NaN and Infinity literals).

#include "FileFormats/CerealJson.h"
#include "FluidModels/Equations.h"

#include <rapidjson/document.h>

#include <string>

namespace ORVEK {

//! The record as a JSON document; the caller may change it before writing.
//! Throws std::invalid_argument for an equation kind that cannot be written.
rapidjson::Document fluid_record_document(const VAPRIX::Equations& record);

//! Compact JSON text of `document`; numbers round-trip exactly, non-finite
//! numbers are written as NaN, Infinity and -Infinity.
std::string json_text(const rapidjson::Value& document);

//! `json_text` (`fluid_record_document` (record)).
std::string fluid_record_json(const VAPRIX::Equations& record);

} // namespace ORVEK

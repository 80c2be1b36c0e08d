#pragma once
//! Technical data of a selection-server product: parsing of the server's texts
//! and their transfer into the product record.

#include <string>
#include <utility>

namespace glacimo {

struct TDunmereCompressorOrCondUnit;

//! A decimal number with '.' as separator, whatever the locale; blanks around it
//! are ignored. Raises EQuarryConversionError (naming `key`) for anything else.
double ParseQuarryNumber(const std::string& text, const std::string& key);

//! A range "a-b" or "a - b": two numbers joined by a hyphen. Raises
//! EQuarryConversionError (naming `key`) when either side is not a number.
std::pair<double, double> ParseQuarryRange(const std::string& text, const std::string& key);

//! Stores one technical-data entry (`key`, `value` text) in the record, using the
//! keys of a compressor or of a condensing unit as `record.IsCondensingUnit`
//! says. Unknown keys are ignored. Units: current A, displacement m3/s, speed Hz.
void ApplyQuarryTechData(TDunmereCompressorOrCondUnit& record, const std::string& key, const std::string& value);

} // namespace glacimo

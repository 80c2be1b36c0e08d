#pragma once
//! The standard families and units of the conversion registry: 25 families,
//! 374 units, registered once per process.

#include "base/ConversionRegistry.h"

#include <string>

namespace glacimo {

//! Registers the standard families and units, exactly once per process. A
//! thread that calls this while another thread is registering waits until the
//! registration has finished, so every caller sees all units on return.
void RegisterStandardUnits();

//! Number of the standard unit `unit` of the standard family `family`
//! (descriptions compared ignoring case); registers the standard units first.
//! Raises EConversionError when there is no such unit.
TConvType StandardConvType(const std::string& family, const std::string& unit);

//! Number of standard families and units.
inline constexpr int StandardFamilyCount = 25;
inline constexpr int StandardUnitCount = 374;

} // namespace glacimo

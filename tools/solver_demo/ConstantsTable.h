#pragma once
namespace glacimo::demo {
//! Prints the 24 calculation constants with their defaults.
void PrintConstantsTable();
} // namespace glacimo::demo

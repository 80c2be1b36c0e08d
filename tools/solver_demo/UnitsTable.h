#pragma once
namespace glacimo::demo {
//! Prints the solver's quantities in SI, in the thread's display units and in
//! US customary units.
void PrintUnitsTable();
} // namespace glacimo::demo

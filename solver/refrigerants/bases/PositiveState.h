#pragma once
//! Domain check of the density-form equations of state.

namespace glacimo {

//! Raises EMathError naming `owner` and `operation` unless T and V are
//! positive and finite (the equations have no value elsewhere).
void CheckPositiveState(double T, double V, const char* owner, const char* operation);

} // namespace glacimo

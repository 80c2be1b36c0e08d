/*
 * Declares refrigerants that differ only in a type and an index and need no code of their own.
 * Each class hands itself, its index and TFittedEquations to TCatalogueMember, whose constructor
 * copies the constants of that index's catalogue entry into the object. The class-level identity
 * functions read the same entry, so an object and its class agree as long as the index is right.
 */
#pragma once
//! The built-in refrigerants other than R744, one class per wrapper index.
//! Each answers its identity at class level and stores its constants when
//! created; the equations come with each family. The fitted-equation members
//! below take their correlations from their data (FittedData.h).

#include "refrigerants/bases/EquationOfStateBases.h"
#include "refrigerants/bases/Mixture.h"
#include "refrigerants/catalogue/CatalogueMember.h"
#include "refrigerants/catalogue/FittedEquations.h"
#include "refrigerants/catalogue/MartinHouMembers.h"
#include "refrigerants/catalogue/MartinHouUKMembers.h"
#include "refrigerants/catalogue/MixtureMembers.h"
#include "refrigerants/catalogue/OwnEquationMembers.h"
#include "refrigerants/catalogue/ReynoldsMembers.h"
#include "refrigerants/model/ReynoldsEquationPTV3.h"

namespace glacimo {

// The index alone picks the data: 3 makes the constructor read CatalogueEntry(3) and store 3 as
// FInternalNumber. Reusing an index would compile and give two classes the same identity.
class TRefrigR502 final : public TCatalogueMember<TRefrigR502, 3, TFittedEquations> {};
class TRefrigR600 final : public TCatalogueMember<TRefrigR600, 8, TFittedEquations> {};
class TRefrigR404A final : public TCatalogueMember<TRefrigR404A, 17, TFittedEquations> {};
class TRefrigR407A final : public TCatalogueMember<TRefrigR407A, 18, TFittedEquations> {};
class TRefrigR407C final : public TCatalogueMember<TRefrigR407C, 20, TFittedEquations> {};
class TRefrigR507A final : public TCatalogueMember<TRefrigR507A, 36, TFittedEquations> {};
class TRefrigR601 final : public TCatalogueMember<TRefrigR601, 48, TFittedEquations> {};
class TRefrigR407F final : public TCatalogueMember<TRefrigR407F, 49, TFittedEquations> {};
class TRefrigR1234yf final : public TCatalogueMember<TRefrigR1234yf, 51, TFittedEquations> {};
class TRefrigR454B final : public TCatalogueMember<TRefrigR454B, 52, TFittedEquations> {};
class TRefrigR1234zee final : public TCatalogueMember<TRefrigR1234zee, 53, TFittedEquations> {};
class TRefrigR448A final : public TCatalogueMember<TRefrigR448A, 54, TFittedEquations> {};
class TRefrigR449A final : public TCatalogueMember<TRefrigR449A, 55, TFittedEquations> {};
class TRefrigR513A final : public TCatalogueMember<TRefrigR513A, 56, TFittedEquations> {};
// The index is unrelated to the refrigerant's number: R32 has 57, not 32.
class TRefrigR32 final : public TCatalogueMember<TRefrigR32, 57, TFittedEquations> {};
class TRefrigR450A final : public TCatalogueMember<TRefrigR450A, 58, TFittedEquations> {};
class TRefrigR1233zde final : public TCatalogueMember<TRefrigR1233zde, 59, TFittedEquations> {};
class TRefrigR452B final : public TCatalogueMember<TRefrigR452B, 60, TFittedEquations> {};
class TRefrigR454C final : public TCatalogueMember<TRefrigR454C, 61, TFittedEquations> {};
class TRefrigR455A final : public TCatalogueMember<TRefrigR455A, 62, TFittedEquations> {};
// 63 is the highest index the tables take; CatalogueEntry and FittedData both throw for 64, so
// going further means enlarging them first.
class TRefrigR515B final : public TCatalogueMember<TRefrigR515B, 63, TFittedEquations> {};

} // namespace glacimo

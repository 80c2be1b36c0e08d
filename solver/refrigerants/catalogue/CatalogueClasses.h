#pragma once
//! The built-in refrigerants other than R744, one class per wrapper index.
//! Each answers its identity at class level and stores its constants when
//! created; the equations come with each family. Where a family's equations
//! are not built (the fitted-equation members below), every property raises
//! EAbstractError, which the wrapper reports as NotDefValue.

#include "refrigerants/bases/EquationOfStateBases.h"
#include "refrigerants/bases/Mixture.h"
#include "refrigerants/catalogue/CatalogueMember.h"
#include "refrigerants/catalogue/MartinHouMembers.h"
#include "refrigerants/catalogue/MartinHouUKMembers.h"
#include "refrigerants/catalogue/MixtureMembers.h"
#include "refrigerants/catalogue/OwnEquationMembers.h"
#include "refrigerants/catalogue/ReynoldsMembers.h"
#include "refrigerants/model/ReynoldsEquationPTV3.h"

namespace glacimo {

class TRefrigR502 final : public TCatalogueMember<TRefrigR502, 3, TRefrigerant> {};
class TRefrigR600 final : public TCatalogueMember<TRefrigR600, 8, TRefrigerant> {};
class TRefrigR404A final : public TCatalogueMember<TRefrigR404A, 17, TRefrigerant> {};
class TRefrigR407A final : public TCatalogueMember<TRefrigR407A, 18, TRefrigerant> {};
class TRefrigR407C final : public TCatalogueMember<TRefrigR407C, 20, TRefrigerant> {};
class TRefrigR507A final : public TCatalogueMember<TRefrigR507A, 36, TRefrigerant> {};
class TRefrigR601 final : public TCatalogueMember<TRefrigR601, 48, TRefrigerant> {};
class TRefrigR407F final : public TCatalogueMember<TRefrigR407F, 49, TRefrigerant> {};
class TRefrigR1234yf final : public TCatalogueMember<TRefrigR1234yf, 51, TRefrigerant> {};
class TRefrigR454B final : public TCatalogueMember<TRefrigR454B, 52, TRefrigerant> {};
class TRefrigR1234zee final : public TCatalogueMember<TRefrigR1234zee, 53, TRefrigerant> {};
class TRefrigR448A final : public TCatalogueMember<TRefrigR448A, 54, TRefrigerant> {};
class TRefrigR449A final : public TCatalogueMember<TRefrigR449A, 55, TRefrigerant> {};
class TRefrigR513A final : public TCatalogueMember<TRefrigR513A, 56, TRefrigerant> {};
class TRefrigR32 final : public TCatalogueMember<TRefrigR32, 57, TRefrigerant> {};
class TRefrigR450A final : public TCatalogueMember<TRefrigR450A, 58, TRefrigerant> {};
class TRefrigR1233zde final : public TCatalogueMember<TRefrigR1233zde, 59, TRefrigerant> {};
class TRefrigR452B final : public TCatalogueMember<TRefrigR452B, 60, TRefrigerant> {};
class TRefrigR454C final : public TCatalogueMember<TRefrigR454C, 61, TRefrigerant> {};
class TRefrigR455A final : public TCatalogueMember<TRefrigR455A, 62, TRefrigerant> {};
class TRefrigR515B final : public TCatalogueMember<TRefrigR515B, 63, TRefrigerant> {};

} // namespace glacimo

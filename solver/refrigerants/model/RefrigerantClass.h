#pragma once
//! Class references of refrigerant models.
//!
//! A TRefrigerantClass is what the wrapper keeps per entry of its class table:
//! the class-level identity of a refrigerant class, readable without creating a
//! model, and its factory. TRefrigerantIdentity gives a concrete class the
//! instance view of its own class-level identity, so that each class writes its
//! identity once, as static functions.

#include "refrigerants/model/Refrigerant.h"

#include <memory>
#include <string>

namespace glacimo {

//! Class reference of a refrigerant class: its class-level operations and its
//! virtual constructor.
struct TRefrigerantClass {
    std::string (*RNumber)();
    TRefrigNameAliases (*RNumberAliases)();
    std::string (*Formula)();
    std::string (*ChemicalName)();
    TCategorySet (*Category)();
    //! Creates a model of the class with its defaults and constants.
    std::unique_ptr<TRefrigerant> (*Create)();
};

//! Class reference of refrigerant class `T` (default-constructible, deriving
//! from TRefrigerant, with the static Class... identity functions).
template <class T>
TRefrigerantClass RefrigerantClass()
{
    return TRefrigerantClass{
        &T::ClassRNumber,  &T::ClassRNumberAliases,
        &T::ClassFormula,  &T::ClassChemicalName,
        &T::ClassCategory, []() -> std::unique_ptr<TRefrigerant> { return std::make_unique<T>(); },
    };
}

//! Base of a concrete refrigerant class `TDerived` built on `TBase`: answers
//! the instance identity operations from TDerived's static Class... functions.
//!
//!     class TRefrigR12 : public TRefrigerantIdentity<TRefrigR12, TMartinHouUK> {
//!     public:
//!         static std::string ClassRNumber() { return "R12"; }
//!         ...
//!     };
template <class TDerived, class TBase>
class TRefrigerantIdentity : public TBase {
public:
    std::string RNumber() const override { return TDerived::ClassRNumber(); }
    TRefrigNameAliases RNumberAliases() const override { return TDerived::ClassRNumberAliases(); }
    std::string Formula() const override { return TDerived::ClassFormula(); }
    std::string ChemicalName() const override { return TDerived::ClassChemicalName(); }
    TCategorySet Category() const override { return TDerived::ClassCategory(); }
};

} // namespace glacimo

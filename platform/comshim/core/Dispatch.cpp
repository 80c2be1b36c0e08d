/*
 * Carries a member call across the error-code boundary and lets the called member write to its
 * caller's variables. A server's call() reports trouble by throwing, and DispatchObject::invoke
 * turns that into an HRESULT plus a text, from which comshim::invoke builds a ComError again on
 * the caller's side. Output arguments hold a pointer to the caller's Variant, so that Variant must
 * outlive the Arg.
 */
#include "comshim/Dispatch.h"

#include "comshim/ComError.h"

#include <cstdio>
#include <exception>
#include <new>

namespace comshim {

Arg Arg::by_ref(Variant& target) noexcept
{
    Arg arg;
    arg.target_ = &target;
    return arg;
}

void Arg::set(Variant value)
{
    if (target_ == nullptr) {
        throw ComError(DISP_E_TYPEMISMATCH, "Type mismatch: an output argument was passed by value.");
    }
    // An empty target takes a value of any type; a filled one keeps its type and nothing is
    // converted, so an I4 target refuses an I2 value.
    if (!target_->is_empty() && target_->type() != value.type()) {
        throw ComError(DISP_E_TYPEMISMATCH, std::string("Type mismatch: output argument of type ") +
                                                type_name(target_->type()) + " cannot take " + type_name(value.type()) +
                                                ".");
    }
    *target_ = std::move(value);
}

SafeArrayR8& Arg::array()
{
    if (target_ == nullptr) {
        throw ComError(DISP_E_TYPEMISMATCH, "Type mismatch: an array argument was passed by value.");
    }
    return target_->as_array();
}

bool Dispatch::supports(const Guid& iid) const noexcept
{
    return iid == IID_IUnknown || iid == IID_IDispatch;
}

HRESULT DispatchObject::invoke(DispId id, InvokeKind kind, ArgList& args, Variant& result, std::string& error) noexcept
{
    // The function is noexcept, so an escaping exception would end the process. ComError and
    // bad_alloc derive from std::exception and must be caught before it, or their own codes would
    // be lost. Where error is left untouched, an empty text later makes ComError fall back to the
    // standard description.
    try {
        result = call(id, kind, args);
        return S_OK;
    } catch (const ComError& e) {
        error = e.message();
        return e.hresult();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (const std::exception& e) {
        error = e.what();
        return DISP_E_EXCEPTION;
    } catch (...) {
        return DISP_E_EXCEPTION;
    }
}

void DispatchObject::require_arg_count(const ArgList& args, std::size_t count)
{
    if (args.size() != count) {
        throw ComError(DISP_E_BADPARAMCOUNT, "Invalid number of parameters: " + std::to_string(args.size()) +
                                                 " given, " + std::to_string(count) + " expected.");
    }
}

void DispatchObject::member_not_found(DispId id, InvokeKind kind)
{
    const char* how = kind == InvokeKind::Method        ? "method"
                      : kind == InvokeKind::PropertyGet ? "property get"
                                                        : "property put";
    char text[80];
    // The longest text, with "property get", has 44 characters and fits. Id 3 called as a method
    // gives "Member not found: 0x00000003 (method)."
    std::snprintf(text, sizeof text, "Member not found: 0x%08X (%s).", static_cast<unsigned>(id), how);
    throw ComError(DISP_E_MEMBERNOTFOUND, text);
}

} // namespace comshim

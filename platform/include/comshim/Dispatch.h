#pragma once
//! Automation objects: late-bound calls by dispatch identifier, their
//! arguments (by value or by reference) and class factories.

#include "comshim/Guid.h"
#include "comshim/HResult.h"
#include "comshim/Variant.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace comshim {

//! A member's number. Numbers count per interface from 0x60020000, so a number
//! names a member only together with the object it is sent to.
using DispId = std::int32_t;

//! How a member is called.
enum class InvokeKind : std::uint16_t {
    Method = 1,      //!< DISPATCH_METHOD
    PropertyGet = 2, //!< DISPATCH_PROPERTYGET
    PropertyPut = 4, //!< DISPATCH_PROPERTYPUT
};

//! One argument of a call, in the natural order (first argument first).
//!
//! By value: the callee sees a copy. By reference (`byref`): the callee reads
//! the caller's variable and may write it back. A by-reference argument is
//! typed by the value it holds when the call is made, and the callee may write
//! only that type (writing another raises DISP_E_TYPEMISMATCH); an Empty
//! by-reference argument accepts whatever the callee writes.
class Arg {
public:
    //! By value.
    Arg(Variant value) : own_(std::move(value)) {}
    template <typename T, typename = std::enable_if_t<std::is_constructible_v<Variant, T&&> &&
                                                      !std::is_same_v<std::decay_t<T>, Variant> &&
                                                      !std::is_same_v<std::decay_t<T>, Arg>>>
    Arg(T&& value) : own_(Variant(std::forward<T>(value)))
    {}

    //! By reference to the caller's `target`.
    static Arg by_ref(Variant& target) noexcept;

    bool is_by_ref() const noexcept { return target_ != nullptr; }
    //! The value passed in (for a by-reference argument: the caller's variable).
    const Variant& value() const noexcept { return target_ != nullptr ? *target_ : own_; }
    //! Writes a by-reference argument back. Raises ComError(DISP_E_TYPEMISMATCH)
    //! for a by-value argument or a value of another type than the argument's.
    void set(Variant value);
    //! Direct access to a by-reference array argument (to fill it in place).
    //! Raises ComError(DISP_E_TYPEMISMATCH) unless by reference and ArrayR8.
    SafeArrayR8& array();

private:
    Arg() = default;
    Variant own_;
    Variant* target_ = nullptr;
};

//! Shorthand for `Arg::by_ref(target)`.
inline Arg byref(Variant& target) noexcept
{
    return Arg::by_ref(target);
}

using ArgList = std::vector<Arg>;

//! An automation object. Implementations answer late-bound calls; failures
//! come back as result codes (never as exceptions), because the object may live
//! in another module than its caller.
class Dispatch : public std::enable_shared_from_this<Dispatch> {
public:
    virtual ~Dispatch() = default;

    //! True when the object answers to interface `iid`. Every object answers to
    //! IID_IUnknown and IID_IDispatch.
    virtual bool supports(const Guid& iid) const noexcept;

    //! One late-bound call. `args` in natural order; for PropertyPut the one
    //! argument is the new value. On success the member's value is in `result`
    //! (Empty for methods and puts). On failure returns the code and may set
    //! `error` to the server's error text.
    virtual HRESULT invoke(DispId id, InvokeKind kind, ArgList& args, Variant& result, std::string& error) noexcept = 0;
};

//! Base for implementations: `call` may raise ComError (or any exception,
//! reported as DISP_E_EXCEPTION); `invoke` turns it into a result code.
class DispatchObject : public Dispatch {
public:
    HRESULT invoke(DispId id, InvokeKind kind, ArgList& args, Variant& result, std::string& error) noexcept final;

protected:
    virtual Variant call(DispId id, InvokeKind kind, ArgList& args) = 0;

    //! Raises ComError(DISP_E_BADPARAMCOUNT) unless `args` has `count` entries.
    static void require_arg_count(const ArgList& args, std::size_t count);
    //! Raises ComError(DISP_E_MEMBERNOTFOUND) naming `id` and `kind`.
    [[noreturn]] static void member_not_found(DispId id, InvokeKind kind);
};

//! Makes objects of one class.
class ClassFactory {
public:
    virtual ~ClassFactory() = default;
    //! A new object answering to `iid` in `out`; E_NOINTERFACE if the class
    //! does not implement `iid`. On another failure returns its code and may
    //! set `error` to the server's text of why it cannot make the object, as
    //! a failed call does (Dispatch::invoke). Never throws.
    virtual HRESULT create_instance(const Guid& iid, DispatchPtr& out, std::string& error) noexcept = 0;
    //! The same for a caller that keeps only the code.
    HRESULT create_instance(const Guid& iid, DispatchPtr& out) noexcept
    {
        std::string error;
        return create_instance(iid, out, error);
    }
};
using ClassFactoryPtr = std::shared_ptr<ClassFactory>;

} // namespace comshim

#pragma once
//! The server's automation objects: the server object, its selector, the
//! current compressor and condensing unit, the operating conditions, and the
//! results and speed-range objects they hand out.

#include "RatingModel.h"
#include "Session.h"

#include "comshim/Dispatch.h"

#include <memory>
#include <optional>

namespace selection_server {

//! The operating conditions of one session (interface IApiOpConditions).
class ConditionsObject : public comshim::DispatchObject {
public:
    explicit ConditionsObject(std::shared_ptr<Session> session) : session_(std::move(session)) {}
    bool supports(const comshim::Guid& iid) const noexcept override;

protected:
    comshim::Variant call(comshim::DispId id, comshim::InvokeKind kind, comshim::ArgList& args) override;

private:
    std::shared_ptr<Session> session_;
};

//! The current compressor or condensing unit of one session. Reading a
//! status, validity or results rates the product at the conditions in force.
class ProductObject : public comshim::DispatchObject {
public:
    ProductObject(std::shared_ptr<Session> session, int kind) : session_(std::move(session)), kind_(kind) {}
    bool supports(const comshim::Guid& iid) const noexcept override;

protected:
    comshim::Variant call(comshim::DispId id, comshim::InvokeKind kind, comshim::ArgList& args) override;

private:
    //! The current product; raises ComError(E_FAIL) when none is selected. Caller holds the lock.
    const Product& current() const;

    std::shared_ptr<Session> session_;
    int kind_;
};

//! A snapshot of one rating: the results object of a compressor or a unit.
class ResultsObject : public comshim::DispatchObject {
public:
    ResultsObject(const Rating& rating, int kind) : rating_(rating), kind_(kind) {}

protected:
    comshim::Variant call(comshim::DispId id, comshim::InvokeKind kind, comshim::ArgList& args) override;

private:
    const Rating rating_;
    const int kind_;
};

//! A compressor's drive speed range.
class SpeedRangeObject : public comshim::DispatchObject {
public:
    SpeedRangeObject(double min, double max, int unit) : min_(min), max_(max), unit_(unit) {}

protected:
    comshim::Variant call(comshim::DispId id, comshim::InvokeKind kind, comshim::ArgList& args) override;

private:
    const double min_;
    const double max_;
    const int unit_;
};

//! The selector: product selection, catalogue lists and the sub-objects.
class SelectorObject : public comshim::DispatchObject {
public:
    explicit SelectorObject(std::shared_ptr<Session> session);

protected:
    comshim::Variant call(comshim::DispId id, comshim::InvokeKind kind, comshim::ArgList& args) override;

private:
    std::shared_ptr<Session> session_;
    const comshim::DispatchPtr compressor_;
    const comshim::DispatchPtr unit_;
    const comshim::DispatchPtr conditions_;
};

//! The server object (interface IQuarryAPI): constants and the selector.
class ServerObject : public comshim::DispatchObject {
public:
    explicit ServerObject(CataloguePtr catalogue);
    bool supports(const comshim::Guid& iid) const noexcept override;

protected:
    comshim::Variant call(comshim::DispId id, comshim::InvokeKind kind, comshim::ArgList& args) override;

private:
    const CataloguePtr catalogue_;
    const comshim::DispatchPtr selector_;
};

//! One step of a list of `count` entries. The status passed in is the
//! position of the next entry (0 at the start): returns it and writes back
//! position + 1 (>= 1); at the end writes -1 and returns nullopt.
std::optional<std::size_t> list_step(comshim::Arg& status, std::size_t count);
//! Reads argument `index` as a 32-bit integer (by value or by reference).
std::int32_t int_arg(const comshim::ArgList& args, std::size_t index);
//! Raises DISP_E_MEMBERNOTFOUND unless `kind` is a property get with no arguments.
void require_get(comshim::DispId id, comshim::InvokeKind kind, const comshim::ArgList& args);

} // namespace selection_server

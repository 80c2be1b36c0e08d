/*
 * Implements the top-level server object and the argument helpers the other objects share.
 * Construction creates one session and a selector on it, so everything reached through one server
 * object works on the same selection and conditions. The server's own members are read-only
 * constants and catalogue versions, which is why ServerObject::call takes no lock. The helpers
 * check property reads, convert integers and advance the list positions that callers keep between
 * calls.
 */
#include "ServerObjects.h"

#include "DispIds.h"

#include "comshim/ComError.h"

namespace selection_server {

using comshim::ArgList;
using comshim::DispId;
using comshim::InvokeKind;
using comshim::Variant;

std::optional<std::size_t> list_step(comshim::Arg& status, std::size_t count)
{
    const std::int32_t position = status.value().as_i4();
    // The test for negative values also catches the -1 of a finished list, so calling again stays
    // at the end. With two entries, a status of 0 becomes 1, then 2, then -1.
    if (position < 0 || static_cast<std::size_t>(position) >= count) {
        status.set(Variant(std::int32_t{-1}));
        return std::nullopt;
    }
    status.set(Variant(position + 1));
    return static_cast<std::size_t>(position);
}

std::int32_t int_arg(const ArgList& args, std::size_t index)
{
    return args.at(index).value().as_i4();
}

// The kind of call is tested before the arguments, so an attempt to write a property is reported
// as a missing member, whatever arguments came with it.
void require_get(DispId id, InvokeKind kind, const ArgList& args)
{
    if (kind != InvokeKind::PropertyGet) {
        throw comshim::ComError(comshim::DISP_E_MEMBERNOTFOUND,
                                "Member not found: " + std::to_string(id - dispid::kBase) +
                                    " is a read-only property.");
    }
    if (!args.empty()) {
        throw comshim::ComError(comshim::DISP_E_BADPARAMCOUNT, "A property read takes no arguments.");
    }
}

// The session is given the member catalogue_, since the parameter is already moved from;
// catalogue_ must stay declared before selector_.
ServerObject::ServerObject(CataloguePtr catalogue)
    : catalogue_(std::move(catalogue)),
      selector_(std::make_shared<SelectorObject>(std::make_shared<Session>(catalogue_)))
{}

bool ServerObject::supports(const comshim::Guid& iid) const noexcept
{
    return iid == comshim::IID_IQuarryAPI || Dispatch::supports(iid);
}

Variant ServerObject::call(DispId id, InvokeKind kind, ArgList& args)
{
    const bool isGet = kind == InvokeKind::PropertyGet && args.empty();
    // Any other kind of call on these ids, or a read with arguments, falls through to the switch
    // and ends in its default branch.
    if (isGet && id >= dispid::SERVER_PRODUCT_TYPE_FIRST && id < dispid::SERVER_PRODUCT_TYPE_FIRST + 8) {
        // Offset 0x1A, for example, is 2 past the first id and gives 100 + 1 + 2 = 103, the id of
        // type 3.
        return Variant(static_cast<std::int32_t>(PRODUCT_TYPE_ID_BASE + 1 + (id - dispid::SERVER_PRODUCT_TYPE_FIRST)));
    }
    switch (id) {
    case dispid::SERVER_COMPRESSOR_KIND: require_get(id, kind, args); return Variant(std::int32_t{KIND_COMPRESSOR});
    case dispid::SERVER_UNIT_KIND: require_get(id, kind, args); return Variant(std::int32_t{KIND_CONDENSING_UNIT});
    case dispid::SERVER_PREPARE_ARGUMENT: require_get(id, kind, args); return Variant(std::int32_t{PREPARE_ARGUMENT});
    case dispid::SERVER_POINT_LT: require_get(id, kind, args); return Variant(std::int32_t{RATING_POINT_LT});
    case dispid::SERVER_POINT_MT: require_get(id, kind, args); return Variant(std::int32_t{RATING_POINT_MT});
    case dispid::SERVER_POINT_IT: require_get(id, kind, args); return Variant(std::int32_t{RATING_POINT_IT});
    case dispid::SERVER_MODE_COMPRESSOR: require_get(id, kind, args); return Variant(std::int32_t{MODE_COMPRESSOR});
    case dispid::SERVER_MODE_UNIT: require_get(id, kind, args); return Variant(std::int32_t{MODE_CONDENSING_UNIT});
    case dispid::SERVER_MODE_INJECTION:
        require_get(id, kind, args);
        return Variant(std::int32_t{MODE_INJECTION_PRESSURE_GIVEN});
    case dispid::SERVER_SPEED_UNIT_HZ: require_get(id, kind, args); return Variant(std::int32_t{SPEED_UNIT_HZ});
    // The versions come from the catalogue this object was made with, even if the server has since
    // been given another one.
    case dispid::SERVER_DATA_VERSION: require_get(id, kind, args); return Variant(catalogue_->data_version);
    case dispid::SERVER_SCHEMA_VERSION: require_get(id, kind, args); return Variant(catalogue_->schema_version);
    case dispid::SERVER_LIBRARY_VERSION: require_get(id, kind, args); return Variant(catalogue_->library_version);
    // The same selector is returned each time, so a selection made through one reference is
    // visible through the next.
    case dispid::SERVER_SELECTOR: require_get(id, kind, args); return Variant(selector_);
    default: member_not_found(id, kind);
    }
}

} // namespace selection_server

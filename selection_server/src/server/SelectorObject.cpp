/*
 * Serves the selector: it hands out the sub-objects, changes the session's selection and
 * conditions, and lists catalogue entries. SelectorObject::call treats the property ids first,
 * then insists on a method call for the rest. The selector and its three sub-objects share one
 * session, so a product selected here is what the product objects rate next. Only the steps that
 * change the session take its mutex; the lists read the immutable catalogue. A list call filters
 * the entries with allOf and then picks one with listStep, using the position in the caller's
 * status argument.
 */
#include "ServerObjects.h"

#include "DispIds.h"

#include "comshim/ComError.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace selection_server {

using comshim::ArgList;
using comshim::DispId;
using comshim::InvokeKind;
using comshim::Variant;

namespace {

//! One list step over `entries` (see list_step): the entry, or null at the end.
template <typename Entry>
const Entry* listStep(comshim::Arg& status, const std::vector<const Entry*>& entries)
{
    const auto position = list_step(status, entries.size());
    return position ? entries[*position] : nullptr;
}

// Keeps the catalogue's order and returns pointers to its entries, so `items` must outlive the
// result. The list is rebuilt on each call, and positions count only the entries kept: for
// families of kinds 1, 2, 1 filtered by kind 1, status 0 gives the first, status 1 the third, and
// status 2 ends the list. A caller must therefore repeat the same filter values until the end.
template <typename Entry>
std::vector<const Entry*> allOf(const std::vector<Entry>& items, const std::function<bool(const Entry&)>& keep)
{
    std::vector<const Entry*> out;
    for (const Entry& item : items) {
        if (keep(item))
            out.push_back(&item);
    }
    return out;
}

// Runs after the property ids have been handled, so an id the selector does not know also gets
// this message when it is read as a property.
void requireMethod(DispId id, InvokeKind kind)
{
    if (kind != InvokeKind::Method) {
        throw comshim::ComError(comshim::DISP_E_MEMBERNOTFOUND,
                                "Member not found: " + std::to_string(id - dispid::kBase) + " is a method.");
    }
}

} // namespace

// The sub-objects are built from the member session_, because the parameter has already been moved
// from. This relies on session_ being declared before them in the class.
SelectorObject::SelectorObject(std::shared_ptr<Session> session)
    : session_(std::move(session)),
      compressor_(std::make_shared<ProductObject>(session_, KIND_COMPRESSOR)),
      unit_(std::make_shared<ProductObject>(session_, KIND_CONDENSING_UNIT)),
      conditions_(std::make_shared<ConditionsObject>(session_))
{}

Variant SelectorObject::call(DispId id, InvokeKind kind, ArgList& args)
{
    // Needs no lock: the session's catalogue pointer is constant.
    const Catalogue& catalogue = *session_->catalogue;
    switch (id) {
    // The same sub-object is returned on each read and can be fetched before anything is selected;
    // it follows later selections.
    case dispid::SEL_COMPRESSOR: require_get(id, kind, args); return Variant(compressor_);
    case dispid::SEL_UNIT: require_get(id, kind, args); return Variant(unit_);
    case dispid::SEL_CONDITIONS: require_get(id, kind, args); return Variant(conditions_);
    case dispid::SEL_LANGUAGE: require_get(id, kind, args); return Variant(catalogue.language);
    default: break;
    }
    requireMethod(id, kind);
    switch (id) {
    case dispid::SEL_PREPARE: {
        require_arg_count(args, 1);
        int_arg(args, 0); // the value has no meaning here, but must be a number
        std::lock_guard<std::mutex> lock(session_->mutex);
        // Replaces the whole set of conditions but leaves the selected compressor and unit in
        // place.
        session_->conditions = neutral_conditions(catalogue);
        return {};
    }
    case dispid::SEL_SELECT_COMPRESSOR:
    case dispid::SEL_SELECT_UNIT: {
        require_arg_count(args, 1);
        const int productId = int_arg(args, 0);
        const int wanted = id == dispid::SEL_SELECT_COMPRESSOR ? KIND_COMPRESSOR : KIND_CONDENSING_UNIT;
        const Product* product = catalogue.product(productId);
        // An id of the other kind is refused like an unknown one, so the session's compressor
        // pointer cannot end up on a unit. The error leaves the earlier selection in force.
        if (product == nullptr || product->kind != wanted) {
            throw comshim::ComError(comshim::E_INVALIDARG,
                                    std::string("No ") +
                                        (wanted == KIND_COMPRESSOR ? "compressor" : "condensing unit") + " with id " +
                                        std::to_string(productId) + ".");
        }
        std::lock_guard<std::mutex> lock(session_->mutex);
        (wanted == KIND_COMPRESSOR ? session_->compressor : session_->unit) = product;
        return {};
    }
    case dispid::SEL_LIST_CATEGORIES: {
        // (status, out id, out name, out flag)
        require_arg_count(args, 4);
        // At the end of the list only the status changes, to -1; the outputs keep their previous
        // values. The other lists here behave the same way.
        if (const Category* c =
                listStep(args[0], allOf<Category>(catalogue.categories, [](const Category&) { return true; }))) {
            args[1].set(Variant(c->id));
            args[2].set(Variant(c->name));
            args[3].set(Variant(c->flag));
        }
        return {};
    }
    case dispid::SEL_LIST_POWER_SUPPLIES: {
        // (status, out id, out name, out frequency, out phases, out voltage)
        require_arg_count(args, 6);
        if (const PowerSupply* p = listStep(
                args[0], allOf<PowerSupply>(catalogue.power_supplies, [](const PowerSupply&) { return true; }))) {
            args[1].set(Variant(p->id));
            args[2].set(Variant(p->name));
            args[3].set(Variant(p->frequency_Hz));
            args[4].set(Variant(p->phases));
            args[5].set(Variant(p->voltage_V));
        }
        return {};
    }
    case dispid::SEL_LIST_FAMILIES: {
        // (kind, status, out id, out name)
        require_arg_count(args, 4);
        // In this list the kind comes first and the status is args[1], not args[0].
        const int familyKind = int_arg(args, 0);
        if (const Family* f =
                listStep(args[1], allOf<Family>(catalogue.families, [familyKind](const Family& candidate) {
                             return candidate.kind == familyKind;
                         }))) {
            args[2].set(Variant(f->id));
            args[3].set(Variant(f->name));
        }
        return {};
    }
    case dispid::SEL_LIST_PRODUCTS:
    case dispid::SEL_LIST_PRODUCTS_OF_TYPE: {
        // (status, category, power supply, family[, product type id], out id, out kind, out name);
        // family 0 stands for every family.
        const bool byType = id == dispid::SEL_LIST_PRODUCTS_OF_TYPE;
        require_arg_count(args, byType ? 8 : 7);
        const int category = int_arg(args, 1);
        const int supply = int_arg(args, 2);
        const int family = int_arg(args, 3);
        // Turns the reported id back into the type number stored with the product: 103 becomes 3.
        const int typeTag = byType ? int_arg(args, 4) - PRODUCT_TYPE_ID_BASE : 0;
        // The outputs follow the inputs directly: positions 4 to 6 of seven arguments, or 5 to 7
        // of eight when a type is given.
        const std::size_t out = byType ? 5 : 4;
        const auto keep = [&](const Product& p) {
            const bool typeMatches =
                !byType || std::find(p.product_types.begin(), p.product_types.end(), typeTag) != p.product_types.end();
            return p.category_id == category && p.power_supply_id == supply && (family == 0 || p.family_id == family) &&
                   typeMatches;
        };
        if (const Product* p = listStep(args[0], allOf<Product>(catalogue.products, keep))) {
            args[out].set(Variant(p->id));
            args[out + 1].set(Variant(p->kind));
            args[out + 2].set(Variant(p->name));
        }
        return {};
    }
    default: member_not_found(id, kind);
    }
}

} // namespace selection_server

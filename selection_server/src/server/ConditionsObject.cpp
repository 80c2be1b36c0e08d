/*
 * Gives clients access by dispatch id to the operating conditions held in the session. A call
 * either replaces the whole set with a standard point of the catalogue or reads or writes one
 * field. For a single field, the id is looked up in a table of member pointers, and the type of
 * the pointer found decides the conversion to or from a Variant. The conditions are read and
 * changed under the session's mutex.
 */
#include "ServerObjects.h"

#include "DispIds.h"

#include "comshim/ComError.h"

#include <variant>

namespace selection_server {

using comshim::ArgList;
using comshim::DispId;
using comshim::InvokeKind;
using comshim::Variant;

namespace {

using Field = std::variant<double OperatingConditions::*, bool OperatingConditions::*, int OperatingConditions::*>;

struct Property {
    int offset; //!< dispatch id - 0x60020000
    Field field;
};

// Every property can be read and written: the desktop program reads all of
// them after loading standard conditions and writes them all back.
const Property kProperties[] = {
    {0x00, &OperatingConditions::te_C},
    {0x02, &OperatingConditions::suction_bar},
    {0x04, &OperatingConditions::suction_by_temperature},
    {0x06, &OperatingConditions::tc_C},
    {0x08, &OperatingConditions::discharge_bar},
    {0x0A, &OperatingConditions::discharge_by_temperature},
    {0x0C, &OperatingConditions::temperature_a},
    {0x0E, &OperatingConditions::superheat_K},
    {0x10, &OperatingConditions::flag_10},
    {0x12, &OperatingConditions::temperature_b},
    {0x14, &OperatingConditions::subcooling_K},
    {0x16, &OperatingConditions::gas_cooler_outlet_C},
    {0x18, &OperatingConditions::flag_18},
    {0x1A, &OperatingConditions::ambient_C},
    {0x1C, &OperatingConditions::flag_1c},
    {0x1E, &OperatingConditions::speed_Hz},
    {0x20, &OperatingConditions::capacity_step_pct},
    {0x22, &OperatingConditions::flag_22},
    {0x24, &OperatingConditions::rating_mode},
    {0x26, &OperatingConditions::injection_superheat_K},
    {0x2A, &OperatingConditions::injection_bar},
    {0x2C, &OperatingConditions::flag_2c},
    {0x30, &OperatingConditions::tandem},
    {0x32, &OperatingConditions::liquid_bar},
};

// Linear search by exact id: offset 0x0E finds superheat_K, while a gap in the table such as 0x28
// gives nullptr.
const Property* findProperty(DispId id)
{
    for (const Property& p : kProperties) {
        if (dispid::kBase + p.offset == id)
            return &p;
    }
    return nullptr;
}

} // namespace

bool ConditionsObject::supports(const comshim::Guid& iid) const noexcept
{
    return iid == comshim::IID_IApiOpConditions || Dispatch::supports(iid);
}

Variant ConditionsObject::call(DispId id, InvokeKind kind, ArgList& args)
{
    if (id == dispid::COND_LOAD_STANDARD && kind == InvokeKind::Method) {
        require_arg_count(args, 2);
        const int productKind = int_arg(args, 0);
        const int ratingPoint = int_arg(args, 1);
        // Looked up before the lock is taken and anything is stored, so an unknown point raises
        // E_INVALIDARG and leaves the session's conditions as they were.
        const auto standard = standard_conditions(*session_->catalogue, productKind, ratingPoint);
        if (!standard) {
            throw comshim::ComError(comshim::E_INVALIDARG, "No standard conditions for kind " +
                                                               std::to_string(productKind) + " at rating point " +
                                                               std::to_string(ratingPoint) + ".");
        }
        std::lock_guard<std::mutex> lock(session_->mutex);
        // Replaces every field, so a speed, tandem setting or flag written earlier goes back to
        // its default; clients must write their own values after this call.
        session_->conditions = *standard;
        return {};
    }
    const Property* property = findProperty(id);
    if (property == nullptr || kind == InvokeKind::Method) {
        // Must not return: property may be null here and is dereferenced below.
        member_not_found(id, kind);
    }
    std::lock_guard<std::mutex> lock(session_->mutex);
    OperatingConditions& c = session_->conditions;
    if (kind == InvokeKind::PropertyGet) {
        require_get(id, kind, args);
        return std::visit([&c](auto member) { return Variant(c.*member); }, property->field);
    }
    // Every kind other than a get or a method is handled as a write and needs exactly one
    // argument, the new value.
    require_arg_count(args, 1);
    const Variant& value = args[0].value();
    std::visit(
        [&c, &value](auto member) {
            using T = std::decay_t<decltype(c.*member)>;
            // The conversion follows the field's type, not the type the client sent, and runs
            // before the assignment, so a conversion that throws leaves the field unchanged.
            if constexpr (std::is_same_v<T, double>) {
                c.*member = value.as_r8();
            } else if constexpr (std::is_same_v<T, bool>) {
                c.*member = value.as_bool();
            } else {
                c.*member = value.as_i4();
            }
        },
        property->field);
    return {};
}

} // namespace selection_server

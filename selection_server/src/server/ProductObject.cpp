/*
 * Answers automation calls on the selected compressor or condensing unit and on the results and
 * speed-range objects obtained from it. ProductObject::call picks the id table for its kind,
 * passes the test hold if the read needs a rating, then locks the session and looks up the current
 * product. Status, validity and results each run a new rating from the catalogue, the product and
 * the session's conditions. Technical data and envelopes are read one entry per call, with the
 * position kept in the caller's status argument. Results and speed ranges are handed out as
 * separate objects that no longer depend on the session.
 */
#include "RatingHold.h"
#include "ServerObjects.h"

#include "DispIds.h"

#include "comshim/ComError.h"

#include <algorithm>

namespace selection_server {

using comshim::ArgList;
using comshim::DispId;
using comshim::InvokeKind;
using comshim::Variant;

namespace {

bool isPressureEnvelope(int type)
{
    // envelopeStep reports the outcome as the pressure-axis flag. A type number not listed here is
    // reported as false.
    return type == 15 || type == 16 || type == 19 || type == 20;
}

//! One step of the technical-data list: (status, out key, out number, out text, out value).
void techDataStep(const Product& product, ArgList& args)
{
    // The status argument is overwritten here, before the outputs are filled. With three entries,
    // a status of 2 yields the third entry and becomes 3; the next call finds no entry and sets it
    // to -1.
    const auto position = list_step(args[0], product.tech_data.size());
    if (!position) {
        args[1].set(Variant(std::string())); // no key: nothing to take at the end
        return;
    }
    const TechDataEntry& entry = product.tech_data[*position];
    args[1].set(Variant(entry.key));
    args[2].set(Variant(entry.number));
    args[3].set(Variant(entry.text));
    args[4].set(Variant(entry.value));
}

//! One step of the envelope list: (status, out type, out pressure-axis flag,
//! out temperature, out point count, in-out array of at least count x 2).
//! Point i goes to (i, 1) = Te °C and (i, 0) = ordinate.
void envelopeStep(const Product& product, ArgList& args)
{
    // The array is checked before the status moves on, so that a refused call
    // leaves the caller's position as it was.
    const std::int32_t position = args[0].value().as_i4();
    const bool inList = position >= 0 && static_cast<std::size_t>(position) < product.envelopes.size();
    if (!inList) {
        // Called only to write -1 into the status; the other output arguments keep what the caller
        // had in them.
        list_step(args[0], product.envelopes.size());
        return;
    }
    const Envelope& envelope = product.envelopes[static_cast<std::size_t>(position)];
    comshim::SafeArrayR8& points = args[5].array();
    // A larger array is accepted, and its surplus rows are left untouched. On refusal no output
    // has been written, so the caller can repeat the call with the same status and a bigger array.
    if (points.rows() < envelope.points.size() || points.cols() < 2) {
        throw comshim::ComError(comshim::DISP_E_BADINDEX, "The envelope array holds " + std::to_string(points.rows()) +
                                                              " points; " + std::to_string(envelope.points.size()) +
                                                              " are needed.");
    }
    for (std::size_t i = 0; i < envelope.points.size(); ++i) {
        // The pair is stored in reverse column order: a point (-10, 45) puts -10 in column 1 and
        // 45 in column 0.
        points.at(i, 1) = envelope.points[i].first;
        points.at(i, 0) = envelope.points[i].second;
    }
    // The position is known to be in the list, so this only advances the status, for instance from
    // 2 to 3.
    list_step(args[0], product.envelopes.size());
    args[1].set(Variant(envelope.type));
    args[2].set(Variant(isPressureEnvelope(envelope.type)));
    args[3].set(Variant(0.0));
    args[4].set(Variant(static_cast<std::int32_t>(envelope.points.size())));
}

// Narrows a status to 16 bits by saturation. A plain cast would typically turn 40000 into -25536,
// changing its sign; here it becomes 32767.
std::int16_t statusI2(int status)
{
    return static_cast<std::int16_t>(std::clamp(status, -32768, 32767));
}

} // namespace

// Of the two product interfaces, the object itself adds only the one for its kind; whatever else
// is accepted is up to the base class.
bool ProductObject::supports(const comshim::Guid& iid) const noexcept
{
    return iid == (kind_ == KIND_COMPRESSOR ? comshim::IID_ICompressor : comshim::IID_ICondensingUnit) ||
           Dispatch::supports(iid);
}

// The selector replaces these pointers under the session's mutex, which is why the caller must
// hold it while reading them. The returned reference points into the catalogue, not into the
// session.
const Product& ProductObject::current() const
{
    const Product* product = kind_ == KIND_COMPRESSOR ? session_->compressor : session_->unit;
    if (product == nullptr) {
        throw comshim::ComError(comshim::E_FAIL, kind_ == KIND_COMPRESSOR ? "No compressor is selected."
                                                                          : "No condensing unit is selected.");
    }
    return *product;
}

namespace {

//! Where the members common to compressors and units sit on each.
struct RatingMembers {
    DispId status;
    DispId valid;
    DispId results;
    DispId tech_data;
    DispId envelopes;
};
// The values are matched to the fields by position, and since they share one type, a swapped pair
// would compile and send calls to the wrong member.
constexpr RatingMembers kCompressorMembers{dispid::COMP_STATUS, dispid::COMP_VALID, dispid::COMP_RESULTS,
                                           dispid::COMP_TECH_DATA, dispid::COMP_ENVELOPES};
constexpr RatingMembers kUnitMembers{dispid::UNIT_STATUS, dispid::UNIT_VALID, dispid::UNIT_RESULTS,
                                     dispid::UNIT_TECH_DATA, dispid::UNIT_ENVELOPES};

} // namespace

Variant ProductObject::call(DispId id, InvokeKind kind, ArgList& args)
{
    const RatingMembers& rated = kind_ == KIND_COMPRESSOR ? kCompressorMembers : kUnitMembers;
    // Waiting happens before the session is locked; otherwise a held rating would also block
    // selections and other calls that need the same mutex. Methods skip the hold because they only
    // read catalogue lists.
    if (kind != InvokeKind::Method && (id == rated.status || id == rated.valid || id == rated.results)) {
        wait_if_held(); // a test may hold a rating (outside the session's lock)
    }
    // Held until the method returns, so the product and the conditions used in one rating cannot
    // change halfway.
    std::lock_guard<std::mutex> lock(session_->mutex);
    // Runs before the id is examined, so with nothing selected even an unknown member fails with
    // E_FAIL.
    const Product& product = current();
    const Catalogue& catalogue = *session_->catalogue;
    const bool compressor = kind_ == KIND_COMPRESSOR;
    const RatingMembers& members = compressor ? kCompressorMembers : kUnitMembers;

    if (kind == InvokeKind::Method) {
        if (id == members.tech_data) {
            // The count is checked first because techDataStep indexes up to args[4] without a test
            // of its own.
            require_arg_count(args, 5);
            techDataStep(product, args);
            return {};
        }
        if (id == members.envelopes) {
            require_arg_count(args, 6);
            envelopeStep(product, args);
            return {};
        }
        member_not_found(id, kind);
    }
    require_get(id, kind, args);
    // Status, validity and results rate the product at the conditions in force now.
    if (id == members.status)
        return Variant(statusI2(rate(catalogue, product, session_->conditions).status));
    // Each of these reads rates again, so status and validity read one after the other may differ
    // if the conditions changed in between. Values that must belong together should come from one
    // results object.
    if (id == members.valid)
        return Variant(rate(catalogue, product, session_->conditions).valid());
    if (id == members.results) {
        // The results object copies the rating, so later changes to the conditions or the
        // selection do not alter it.
        return Variant(comshim::DispatchPtr(
            std::make_shared<ResultsObject>(rate(catalogue, product, session_->conditions), kind_)));
    }
    switch (id) {
    case dispid::PROD_NAME: return Variant(product.name);
    case dispid::PROD_FAMILY: return Variant(product.family_id);
    case dispid::PROD_INJECTION: return Variant(product.vapour_injection);
    case dispid::PROD_TRANSCRITICAL: return Variant(product.transcritical);
    case dispid::PROD_VARIABLE_SPEED: return Variant(product.variable_speed);
    case dispid::PROD_VARIABLE_LOAD: return Variant(product.variable_load);
    default: break;
    }
    if (compressor && id == dispid::COMP_SPEED_RANGE) {
        // A fixed-speed compressor has no drive range: it reports 0 - 0.
        const auto range = product.variable_speed ? product.speed_range : std::make_pair(0.0, 0.0);
        // The unit is passed on even for a fixed-speed compressor, whose limits are both 0.
        return Variant(comshim::DispatchPtr(
            std::make_shared<SpeedRangeObject>(range.first, range.second, product.speed_range_unit)));
    }
    // Offset 0x14 is not a unit member; without the kind test a condensing unit would answer it
    // too. The value depends on the catalogue and the conditions, not on which compressor is
    // selected.
    if (compressor && id == dispid::COMP_MAX_INJECTION) {
        return Variant(max_injection_pressure_bar(catalogue, session_->conditions));
    }
    if (!compressor && id == dispid::UNIT_TANDEM)
        return Variant(product.tandem);
    member_not_found(id, kind);
}

// Reads only the constant copy of the rating, so it needs no session lock. Offsets shared by both
// kinds come first, and for some of them the kind decides which field is returned: offset 0x01 is
// total_power_kW for a unit but power_kW for a compressor.
Variant ResultsObject::call(DispId id, InvokeKind kind, ArgList& args)
{
    require_get(id, kind, args);
    const Rating& r = rating_;
    const bool unit = kind_ == KIND_CONDENSING_UNIT;
    switch (id - dispid::kBase) {
    case 0x00: return Variant(r.capacity_kW);
    case 0x01: return Variant(unit ? r.total_power_kW : r.power_kW);
    case 0x02: return Variant(r.current_A);
    case 0x03: return Variant(unit ? r.unit_flow_gs : r.mass_flow_gs);
    case 0x04: return Variant(unit ? r.capacity_kW : r.heat_rejection_kW);
    case 0x09: return Variant(r.injection_flow_gs);
    case 0x0A: return Variant(r.intermediate_C);
    case 0x0B: return Variant(r.intermediate_bar);
    default: break;
    }
    // On a unit this offset falls through to the member-not-found error.
    if (!unit && id - dispid::kBase == 0x06)
        return Variant(r.displacement_m3h);
    if (unit) {
        switch (id - dispid::kBase) {
        case 0x0E: return Variant(r.discharge_C);
        case 0x0F: return Variant(r.liquid_flow_gs);
        case 0x10: return Variant(r.gas_cooler_outlet_C);
        case 0x11: return Variant(r.discharge_bar);
        case 0x12: return Variant(r.fan_power_W);
        // The cast cuts off a fraction instead of rounding: 899.7 would be reported as 899.
        case 0x13: return Variant(static_cast<std::int32_t>(r.fan_speed_rpm));
        case 0x15: return Variant(r.condenser_outlet_C);
        case 0x16: return Variant(r.third_flow_gs);
        default: break;
        }
    }
    member_not_found(id, kind);
}

// The limits were fixed when the object was made, so selecting another compressor does not change
// a range already handed out.
Variant SpeedRangeObject::call(DispId id, InvokeKind kind, ArgList& args)
{
    require_get(id, kind, args);
    switch (id) {
    case dispid::RANGE_MIN: return Variant(min_);
    case dispid::RANGE_MAX: return Variant(max_);
    case dispid::RANGE_UNIT: return Variant(static_cast<std::int32_t>(unit_));
    default: member_not_found(id, kind);
    }
}

} // namespace selection_server

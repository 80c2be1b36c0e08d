/*
 * Imitates the automation server with a small tree of objects that hold no data of their own: all
 * of them share one FakeQuarryState, which the test fills and inspects. Each call passes through
 * FakeObject::call(), which counts it, runs the test's hook and hands it to the Answer() of the
 * object. The server object leads to the selector, which lists supplies, products and variants and
 * records the selected variant id. Product, result and speed range objects then look up that
 * selection at the moment they are called, so a new selection also changes what existing objects
 * answer.
 */
#include "FakeQuarryServer.h"

#include <comshim/ComError.h>
#include <comshim/Guid.h>
#include <comshim/Variant.h>

namespace glacimo::test {

using comshim::ArgList;
using comshim::ComError;
using comshim::DispatchPtr;
using comshim::InvokeKind;
using comshim::Variant;

// Gives the value written last for this condition, or 0.0 if it was never written, which a caller
// cannot tell from a written zero.
double FakeQuarryState::Condition(DispId id) const
{
    const auto found = conditions.find(id);
    return found == conditions.end() ? 0.0 : found->second.as_r8();
}

// Returns the full history of one condition in the order of writing, repeats included, where
// Condition() knows only the latest value.
std::vector<double> FakeQuarryState::WritesTo(DispId id) const
{
    std::vector<double> values;
    for (const auto& [written, value] : conditionWrites) {
        if (written == id) {
            values.push_back(value.as_r8());
        }
    }
    return values;
}

// Searches by id on each call, so changes to the variants take effect at once. With duplicate ids
// the first entry wins. The pointer refers into the vector and is lost when the vector grows or is
// replaced.
const FakeVariant* FakeQuarryState::Selected() const
{
    for (const FakeVariant& variant : variants) {
        if (variant.id == selected) {
            return &variant;
        }
    }
    return nullptr;
}

// Gives tests write access to an entry, so they can spoil or repair it between two loads. Returns
// null for an unknown id.
FakeVariant* FakeQuarryState::Find(std::int32_t id)
{
    for (FakeVariant& variant : variants) {
        if (variant.id == id) {
            return &variant;
        }
    }
    return nullptr;
}

// A variant may bring its own status function, which receives the whole state and can therefore
// depend on the conditions written. Without a selection or without such a function the status is
// 0.
int FakeQuarryState::SelectedStatus() const
{
    const FakeVariant* const variant = Selected();
    return variant != nullptr && variant->status ? variant->status(*this) : 0;
}

namespace {

//! Base of the fake objects: counts the call, runs the test's hook, answers.
class FakeObject : public comshim::DispatchObject {
public:
    // The letter tells the test's hook which kind of object is being called, because the same
    // member id has different meanings on different objects.
    FakeObject(std::shared_ptr<FakeQuarryState> state, char letter) : state_(std::move(state)), letter_(letter) {}

protected:
    Variant call(DispId id, InvokeKind kind, ArgList& args) final
    {
        // Counted before the hook runs, so a call that the hook makes fail by throwing is
        // included.
        ++state_->calls;
        if (state_->beforeCall) {
            state_->beforeCall(letter_, id);
        }
        return Answer(id, kind, args);
    }
    virtual Variant Answer(DispId id, InvokeKind kind, ArgList& args) = 0;

    // Raises an automation error when nothing is selected, so that product data read before a
    // selection fail in the test and do not look like empty values.
    const FakeVariant& Current() const
    {
        const FakeVariant* const variant = state_->Selected();
        if (variant == nullptr) {
            throw ComError(comshim::E_FAIL, "no product selected");
        }
        return *variant;
    }

    std::shared_ptr<FakeQuarryState> state_;
    char letter_;
};

class FakeConditions final : public FakeObject {
public:
    explicit FakeConditions(std::shared_ptr<FakeQuarryState> state) : FakeObject(std::move(state), 'o') {}

private:
    Variant Answer(DispId id, InvokeKind kind, ArgList& args) override
    {
        if (kind == InvokeKind::PropertyPut) {
            // Stored twice: the map keeps the latest value for reading back, the list keeps each
            // write for WritesTo().
            state_->conditions[id] = args.at(0).value();
            state_->conditionWrites.emplace_back(id, args.at(0).value());
            return {};
        }
        const auto found = state_->conditions.find(id);
        return found == state_->conditions.end() ? Variant(0.0) : found->second;
    }
};

class FakeResults final : public FakeObject {
public:
    explicit FakeResults(std::shared_ptr<FakeQuarryState> state) : FakeObject(std::move(state), 'r') {}

private:
    Variant Answer(DispId id, InvokeKind, ArgList&) override
    {
        // Results are taken from the variant selected now, not from the one selected when this
        // object was handed out. An id without an entry reads as 0.0.
        const auto& results = Current().results;
        const auto found = results.find(id);
        const double value = found == results.end() ? 0.0 : found->second;
        // The condensing unit's fan speed is an integer.
        if (Current().kind == FakeCondUnitKind && id == 0x60020013) {
            // The cast drops the fraction: a stored 899.6 is answered as 899.
            return static_cast<std::int32_t>(value);
        }
        return value;
    }
};

class FakeSpeedRange final : public FakeObject {
public:
    explicit FakeSpeedRange(std::shared_ptr<FakeQuarryState> state) : FakeObject(std::move(state), 'g') {}

private:
    Variant Answer(DispId id, InvokeKind, ArgList&) override
    {
        switch (id) {
        case 0x60020000: return Current().rangeMin;
        case 0x60020001: return Current().rangeMax;
        case 0x60020002: return Current().rangeUnit;
        default: member_not_found(id, InvokeKind::PropertyGet);
        }
    }
};

//! The current compressor or condensing unit; both answer the shared members.
class FakeProduct final : public FakeObject {
public:
    FakeProduct(std::shared_ptr<FakeQuarryState> state, bool condUnit)
        : FakeObject(std::move(state), condUnit ? 'u' : 'c'),
          condUnit_(condUnit)
    {}

private:
    Variant Answer(DispId id, InvokeKind kind, ArgList& args) override
    {
        const FakeVariant& v = Current();
        // Evaluated on each product call, even when only the name is read, so a variant's status
        // function runs more often than the status is asked for.
        const int status = state_->SelectedStatus();
        switch (id) {
        case 0x60020001: return v.name;
        case 0x60020005: return v.evi;
        case 0x60020006: return v.transcritical;
        case 0x60020007: return v.variableSpeed;
        case 0x60020008: return v.variableLoad;
        default: break;
        }
        // The kinds must be separated before the second lookup, since they use the same ids
        // differently: 0x6002000C is the status of a condensing unit but the speed range of a
        // compressor, and 0x6002000D is the success flag of the one and the technical data of the
        // other.
        if (condUnit_) {
            switch (id) {
            // Narrowed to 16 bits, so a test's status has to lie between -32768 and 32767. The
            // success flag next to it is true for zero and positive values.
            case 0x6002000C: return static_cast<std::int16_t>(status);
            case 0x6002000D: return status >= 0;
            case 0x6002000E: return DispatchPtr(std::make_shared<FakeResults>(state_));
            case 0x60020010: return TechDataStep(v, args);
            case 0x60020016: return v.tandem;
            default: member_not_found(id, kind);
            }
        }
        switch (id) {
        case 0x60020009: return static_cast<std::int16_t>(status);
        case 0x6002000A: return status >= 0;
        case 0x6002000B: return DispatchPtr(std::make_shared<FakeResults>(state_));
        case 0x6002000C: return DispatchPtr(std::make_shared<FakeSpeedRange>(state_));
        case 0x6002000D: return TechDataStep(v, args);
        case 0x60020014: return v.maxInjectionBar;
        default: member_not_found(id, kind);
        }
    }

    // Hands out one entry per call and keeps the position in the caller's first argument. With two
    // entries the cursor goes 0, 1, 2, -1: the 2 still comes with the second entry, and only the
    // following call reports the end. Entries come in the order of the vector, which decides which
    // of two competing keys is read last.
    static Variant TechDataStep(const FakeVariant& v, ArgList& args)
    {
        require_arg_count(args, 5);
        const std::int32_t cursor = args[0].value().as_i4();
        // The negative case is tested first, because the cast would turn -1 into a huge index.
        if (cursor < 0 || static_cast<std::size_t>(cursor) >= v.techData.size()) {
            args[0].set(std::int32_t{-1});
            return {};
        }
        args[0].set(cursor + 1);
        args[1].set(v.techData[static_cast<std::size_t>(cursor)].first);
        args[4].set(v.techData[static_cast<std::size_t>(cursor)].second);
        return {};
    }

    bool condUnit_;
};

class FakeSelector final : public FakeObject {
public:
    // The state is copied and not moved into the base, as it is still needed for the conditions
    // object in the next initialiser.
    explicit FakeSelector(std::shared_ptr<FakeQuarryState> state)
        : FakeObject(state, 's'),
          conditions_(std::make_shared<FakeConditions>(state))
    {}

private:
    Variant Answer(DispId id, InvokeKind kind, ArgList& args) override
    {
        // Property reads and method calls have separate lists, so a member called in the wrong way
        // is reported as not found.
        if (kind == InvokeKind::PropertyGet) {
            switch (id) {
            case 0x60020000: return DispatchPtr(std::make_shared<FakeProduct>(state_, false));
            case 0x60020001: return DispatchPtr(std::make_shared<FakeProduct>(state_, true));
            case 0x60020002: return DispatchPtr(conditions_);
            default: member_not_found(id, kind);
            }
        }
        switch (id) {
        // Each value is appended, which lets a test see both what was passed and how often the
        // server was initialised.
        case 0x60020006: state_->initialisations.push_back(args.at(0).value().as_i4()); return {};
        case 0x60020007:
        case 0x60020009: {
            const std::int32_t wanted = id == 0x60020007 ? FakeCompressorKind : FakeCondUnitKind;
            // The id must exist and be of the kind that the called member selects: asking for a
            // condensing unit's id as a compressor fails. On failure the earlier selection stays
            // in place.
            const FakeVariant* const v = state_->Find(args.at(0).value().as_i4());
            if (v == nullptr || v->kind != wanted) {
                throw ComError(comshim::E_INVALIDARG, "unknown product");
            }
            state_->selected = v->id;
            return {};
        }
        case 0x6002000C: return PowerSupplyStep(args);
        case 0x6002000D: return ProductStep(args);
        case 0x6002000F: return VariantStep(args);
        default: member_not_found(id, kind);
        }
    }

    // The list steps keep their position in the status; at the end they leave
    // the other outputs as they were, as a server may.
    Variant PowerSupplyStep(ArgList& args)
    {
        // The caller must test the cursor before using the rest, since at the end the other
        // arguments still hold the previous supply. The second argument is the one-based index
        // that variants carry as supplyIndex.
        require_arg_count(args, 6);
        const std::int32_t k = args[0].value().as_i4();
        if (k < 0 || static_cast<std::size_t>(k) >= state_->supplies.size()) {
            args[0].set(std::int32_t{-1});
            return {};
        }
        const FakeSupply& s = state_->supplies[static_cast<std::size_t>(k)];
        args[0].set(k + 1);
        args[1].set(k + 1);
        args[2].set(std::string("Supply ") + std::to_string(k + 1));
        args[3].set(s.frequency);
        args[4].set(s.phases);
        args[5].set(s.voltage);
        return {};
    }

    Variant ProductStep(ArgList& args)
    {
        require_arg_count(args, 4);
        const std::int32_t kind = args[0].value().as_i4();
        std::int32_t k = args[1].value().as_i4();
        // The cursor is a position in the whole list, not among the matches. With kinds
        // compressor, compressor, condensing unit, a search for condensing units from 0 skips two
        // entries and returns cursor 3; the next call finds nothing and returns -1. A negative
        // cursor ends at once.
        for (; k >= 0 && static_cast<std::size_t>(k) < state_->listed.size(); ++k) {
            const FakeListedProduct& p = state_->listed[static_cast<std::size_t>(k)];
            if (p.kind == kind) {
                args[1].set(k + 1);
                args[2].set(p.id);
                args[3].set(p.name);
                return {};
            }
        }
        args[1].set(std::int32_t{-1});
        return {};
    }

    Variant VariantStep(ArgList& args)
    {
        require_arg_count(args, 7);
        std::int32_t k = args[0].value().as_i4();
        const std::int32_t supply = args[2].value().as_i4();
        const std::int32_t product = args[3].value().as_i4();
        for (; k >= 0 && static_cast<std::size_t>(k) < state_->variants.size(); ++k) {
            const FakeVariant& v = state_->variants[static_cast<std::size_t>(k)];
            // Product and supply must both match, so a product sold for two supplies yields one
            // variant id for each. The second argument is neither read nor written.
            if (v.productId == product && v.supplyIndex == supply) {
                args[0].set(k + 1);
                args[4].set(v.id);
                args[5].set(v.kind);
                args[6].set(v.name);
                return {};
            }
        }
        args[0].set(std::int32_t{-1});
        return {};
    }

    std::shared_ptr<FakeConditions> conditions_;
};

class FakeServer final : public FakeObject {
public:
    explicit FakeServer(std::shared_ptr<FakeQuarryState> state)
        : FakeObject(state, 'a'),
          selector_(std::make_shared<FakeSelector>(state))
    {}

    // Claims the server interface in addition to those of the base; the container refuses an
    // object that does not.
    bool supports(const comshim::Guid& iid) const noexcept override
    {
        return iid == comshim::IID_IQuarryAPI || Dispatch::supports(iid);
    }

private:
    Variant Answer(DispId id, InvokeKind kind, ArgList&) override
    {
        switch (id) {
        case 0x60020004: return FakeCompressorKind;
        case 0x60020005: return FakeCondUnitKind;
        case 0x6002000C: return FakeInitialisationValue;
        case 0x60020015: return FakeModeCompressor;
        case 0x60020016: return FakeModeCondUnit;
        case 0x60020017: return FakeModeInjectionGiven;
        case 0x60020020: return FakeSpeedUnitHz;
        // The same selector is returned each time, and with it the same conditions object, while
        // product objects are created anew for each request.
        case 0x60020027: return DispatchPtr(selector_);
        default: member_not_found(id, kind);
        }
    }

    std::shared_ptr<FakeSelector> selector_;
};

} // namespace

DunmereQuarryLibContainer::TServerFactory FakeServerFactory(std::shared_ptr<FakeQuarryState> state)
{
    // The lambda holds its own share of the state, so the state outlives the call, and a server
    // created later continues with the same catalogue, selection and counters.
    return [state]() -> DispatchPtr { return std::make_shared<FakeServer>(state); };
}

} // namespace glacimo::test

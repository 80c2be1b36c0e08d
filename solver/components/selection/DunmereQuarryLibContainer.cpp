/*
 * Connects to the selection server and fills the caches of power supplies and product records from
 * it. QuarryApi creates, casts and initialises the server object on first use. LoadCompressors
 * reads the power supplies first, because the variant search runs over them and copies them into
 * the records; it then walks the compressor and condensing-unit lists and passes each listed
 * product to BuildQuarryProduct. QuarryApi and LoadCompressors take the same lock, while the
 * private helpers take none and rely on their caller to hold it.
 */
#include "components/selection/DunmereQuarryLibContainer.h"

#include "quarry/QuarryDispatchIds.h"
#include "components/selection/QuarryErrors.h"
#include "components/selection/QuarryTechData.h"

#include <comshim/Com.h>

#include <string>
#include <utility>

namespace glacimo {

using namespace quarry;
using comshim::Arg;
using comshim::byref;
using comshim::InvokeKind;
using comshim::Variant;

namespace {

//! Creates the selection server through the automation layer's registry: the
//! class id of the programmatic identifier, or the compiled-in class id when
//! the identifier is not registered.
comshim::DispatchPtr CreateRegisteredServer()
{
    comshim::Guid clsid;
    if (comshim::failed(comshim::clsid_from_progid(comshim::QUARRY_PROGID, clsid))) {
        clsid = comshim::CLSID_QuarryApiAlt;
    }
    comshim::DispatchPtr unknown;
    std::string reason;
    // The server may run in this process or in one of its own. Only IUnknown is asked for here;
    // QuarryApi does the cast to IQuarryAPI, so an object of the wrong kind raises the cast error
    // and not a creation error.
    const comshim::HRESULT created = comshim::co_create_instance(
        clsid, comshim::CLSCTX_INPROC_SERVER | comshim::CLSCTX_LOCAL_SERVER, comshim::IID_IUnknown, unknown, reason);
    if (comshim::failed(created)) {
        throw comshim::ComError(created, reason);
    }
    return unknown;
}

std::int32_t GetI4(const comshim::DispatchPtr& object, comshim::DispId id)
{
    return comshim::get_property(object, id).as_i4();
}

bool GetBool(const comshim::DispatchPtr& object, comshim::DispId id)
{
    return comshim::get_property(object, id).as_bool();
}

} // namespace

DunmereQuarryLibContainer::DunmereQuarryLibContainer() : DunmereQuarryLibContainer(CreateRegisteredServer)
{}

DunmereQuarryLibContainer::DunmereQuarryLibContainer(TServerFactory serverFactory)
    : FServerFactory(std::move(serverFactory))
{}

DunmereQuarryLibContainer::~DunmereQuarryLibContainer() = default;

comshim::DispatchPtr DunmereQuarryLibContainer::QuarryApi()
{
    // LoadCompressors and the ratings call this with the lock already held, so the mutex must stay
    // recursive.
    const std::lock_guard<std::recursive_mutex> lock(FSynchronizer);
    if (FQuarryApi) {
        return FQuarryApi;
    }
    const comshim::DispatchPtr created = FServerFactory();
    comshim::DispatchPtr api;
    // The null test comes first, so an empty result from the factory is never queried and ends in
    // the same cast error.
    if (!created || comshim::failed(comshim::query_interface(created, comshim::IID_IQuarryAPI, api))) {
        throw EQuarryInterfaceCastError(
            "DunmereQuarryLibContainer.QuarryApi: the server object does not support IQuarryAPI");
    }
    // The server supplies the value that its own selector expects back in Initialise.
    const std::int32_t initialisation = GetI4(api, server::InitialisationValue);
    comshim::invoke(comshim::get_object(api, server::Selector), selector::Initialise, InvokeKind::Method,
                    {initialisation});
    // Kept only once initialised, so that a failed initialisation is tried
    // again with a fresh object by the next use.
    FQuarryApi = std::move(api);
    return FQuarryApi;
}

void DunmereQuarryLibContainer::LoadCompressors()
{
    const std::lock_guard<std::recursive_mutex> lock(FSynchronizer);
    if (FCompressorsLoaded) {
        return;
    }
    const comshim::DispatchPtr api = QuarryApi();
    const comshim::DispatchPtr sel = comshim::get_object(api, server::Selector);
    LoadPowerSupplies(sel);
    // A load that raised may have left records behind; without this the retry would stop at them
    // as duplicates. The loaded flag is set only after both lists are read, so a failure leaves it
    // false.
    FCompressors.clear();
    const std::int32_t compressorKind = GetI4(api, server::CompressorKind);
    const std::int32_t condUnitKind = GetI4(api, server::CondUnitKind);
    for (const std::int32_t kind : {compressorKind, condUnitKind}) {
        // Status and product id carry the position in the list from step to step, so they start at
        // 0 again for each kind. A positive status brings a product, 0 is passed over and a
        // negative one ends the list: 1, 0, 1, -1 gives two products.
        Variant status{std::int32_t{0}};
        Variant productId{std::int32_t{0}};
        do {
            Variant name{std::string()};
            comshim::invoke(sel, selector::ProductStep, InvokeKind::Method,
                            {kind, byref(status), byref(productId), byref(name)});
            if (status.as_i4() > 0) {
                BuildQuarryProduct(sel, productId.as_i4(), name.as_bstr(), compressorKind, condUnitKind);
            }
        } while (status.as_i4() >= 0);
    }
    FCompressorsLoaded = true;
}

void DunmereQuarryLibContainer::LoadPowerSupplies(const comshim::DispatchPtr& sel)
{
    FPowerSupplies.clear();
    Variant status{std::int32_t{0}};
    Variant index{std::int32_t{0}};
    Variant name{std::string()};
    Variant frequency{std::int32_t{0}};
    Variant phases{std::int32_t{0}};
    Variant voltage{0.0};
    do {
        comshim::invoke(sel, selector::PowerSupplyStep, InvokeKind::Method,
                        {byref(status), byref(index), byref(name), byref(frequency), byref(phases), byref(voltage)});
        const std::int32_t position = index.as_i4();
        if (position > 0) {
            // Indices are expected to rise, since resize would also cut the list back to a smaller
            // one. A skipped index leaves a default supply: 1 followed by 3 gives three entries,
            // the middle one with 0 phases.
            FPowerSupplies.resize(static_cast<std::size_t>(position));
            TDunmerePowerSupply& supply = FPowerSupplies[static_cast<std::size_t>(position) - 1];
            // Every frequency other than 60 is taken as 50 Hz.
            supply.Frequency = frequency.as_i4() == 60 ? f60 : f50;
            supply.Phases = phases.as_i4();
            supply.nominalVoltage = voltage.as_r8();
        }
    } while (status.as_i4() >= 0);
}

void DunmereQuarryLibContainer::BuildQuarryProduct(const comshim::DispatchPtr& sel, std::int32_t productId,
                                                   const std::string& familyName, std::int32_t compressorKind,
                                                   std::int32_t condUnitKind)
{
    for (std::size_t i = 0; i < FPowerSupplies.size(); ++i) {
        // Turns the position back into the server's 1-based index.
        const std::int32_t supplyIndex = static_cast<std::int32_t>(i) + 1;
        Variant status{std::int32_t{0}};
        Variant variantId{std::int32_t{0}};
        Variant variantKind{std::int32_t{0}};
        Variant variantName{std::string()};
        do {
            comshim::invoke(sel, selector::VariantStep, InvokeKind::Method,
                            {byref(status), selector::VariantCategory, supplyIndex, productId, byref(variantId),
                             byref(variantKind), byref(variantName)});
            // A negative status ends the list and carries no variant, whatever
            // the id variable still holds from the step before.
            const std::int32_t id = variantId.as_i4();
            // In a do-while loop, continue jumps to the condition: a negative status leaves the
            // loop, while an id of 0 or less only skips this step.
            if (status.as_i4() < 0 || id <= 0) {
                continue;
            }
            const std::int32_t kind = variantKind.as_i4();
            TDunmereCompressorOrCondUnit record;
            if (kind == compressorKind) {
                record.IsCondensingUnit = false;
            } else if (kind == condUnitKind) {
                record.IsCondensingUnit = true;
            } else {
                continue;
            }
            // The product object is read from the selector's current selection, so the variant
            // must be selected before it is fetched.
            comshim::invoke(sel, record.IsCondensingUnit ? selector::SelectCondUnit : selector::SelectCompressor,
                            InvokeKind::Method, {id});
            const comshim::DispatchPtr product = comshim::get_object(
                sel, record.IsCondensingUnit ? selector::CurrentCondUnit : selector::CurrentCompressor);

            record.PowerSupply = FPowerSupplies[i];
            record.ProdId = id;
            record.Name = DunmereFixedName(comshim::get_property(product, product::Name).as_bstr());
            record.RefrigName = "R744";
            record.FamName = DunmereFixedName(familyName);
            record.IsEvi = GetBool(product, product::VapourInjection);
            record.IsTranscritical = GetBool(product, product::Transcritical);
            record.IsVariableLoad = GetBool(product, product::VariableLoad);
            record.IsVariableSpeed = GetBool(product, product::VariableSpeed);
            if (record.IsCondensingUnit) {
                // Read for condensing units only, as the id belongs to their interface;
                // compressors keep false.
                record.IsTandemCompressor = GetBool(product, condunit::Tandem);
            }

            const comshim::DispId techDataStep =
                record.IsCondensingUnit ? condunit::TechDataStep : compressor::TechDataStep;
            Variant cursor{std::int32_t{0}};
            Variant key{std::string()};
            Variant number{std::int32_t{0}};
            Variant text{std::string()};
            Variant value{std::string()};
            do {
                comshim::invoke(product, techDataStep, InvokeKind::Method,
                                {byref(cursor), byref(key), byref(number), byref(text), byref(value)});
                // The step that returns a negative cursor ends the table, and its key and value
                // are not applied.
                if (cursor.as_i4() >= 0) {
                    ApplyQuarryTechData(record, key.as_bstr(), value.as_bstr());
                }
            } while (cursor.as_i4() >= 0);

            // An id must be unique across both kinds and all power supplies, because ratings find
            // their product by id alone. On a repeat, emplace keeps the first record and reports
            // false.
            if (!FCompressors.emplace(id, record).second) {
                throw EQuarryDuplicateProduct("DunmereQuarryLibContainer.LoadCompressors: product id " +
                                              std::to_string(id) + " listed twice");
            }
        } while (status.as_i4() >= 0);
    }
}

const TDunmereCompressorOrCondUnit* DunmereQuarryLibContainer::FindProduct(std::int32_t ProdId) const
{
    // The pointer refers into the map itself. It stays valid after a completed load, since the map
    // is not changed from then on.
    const auto found = FCompressors.find(ProdId);
    return found == FCompressors.end() ? nullptr : &found->second;
}

} // namespace glacimo

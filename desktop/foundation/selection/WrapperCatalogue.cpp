// Catalogue queries of the selection client: versions, product types,
// categories, power supplies, families, products and product flags.

#include "quarry/QuarryDispatchIds.h"
#include "foundation/selection/QuarryLibWrapper.h"
#include "foundation/selection/WrapperSupport.h"

#include <platform/NumberText.h>

#include <cmath>
#include <set>

namespace QuarryLib {

using comshim::Arg;
using comshim::InvokeKind;
using comshim::Variant;
namespace quarry = glacimo::quarry;
using detail::guarded;
using detail::KIND_COMPRESSOR;
using detail::KIND_CONDENSING_UNIT;
using detail::SOME_TEXT;

namespace detail {

// Reads one number from a server text and rejects infinities and NaN. The output is written only
// on success, so callers preset it to NaN and can tell an unread value from a real one. The
// consumed length in `used` is not examined here.
bool read_number(const std::string& text, double& value)
{
    // The server writes its numbers with a decimal point; the process's
    // locale, which the toolkit takes from the user's environment, may use a
    // comma, so the text is read in the C convention.
    double read = 0.0;
    std::size_t used = 0;
    if (glacimo::platform::read_c_number(text, read, used) != glacimo::platform::NumberRead::number ||
        !std::isfinite(read))
        return false;
    value = read;
    return true;
}

} // namespace detail

namespace {

//! Family names of the server carry these variant endings.
const std::vector<std::string> VARIANT_SUFFIXES = {" Standard", " Var. Speed"};
const std::vector<std::string> INVERTER_SUFFIXES = {" [INV]"};

//! For each suffix in order: a name holding it is cut at its last occurrence.
std::string strip_suffixes(std::string name, const std::vector<std::string>& suffixes)
{
    for (const std::string& suffix : suffixes) {
        const std::size_t at = name.rfind(suffix);
        // Erasing from the suffix to the end also drops whatever follows it: "A Standard B"
        // becomes "A". The search then goes on with the shortened name, so "A Var. Speed Standard"
        // loses both endings and becomes "A".
        if (at != std::string::npos)
            name.erase(at);
    }
    return name;
}

} // namespace

// Returns false for an empty language text too, although the output has then already been
// overwritten with it.
bool Wrapper::getLanguage(std::string& language)
{
    if (!isValid())
        return false;
    return guarded(false, [&] {
        std::string read = get(selector(), quarry::selector::Language).as_bstr();
        language = read;
        return !read.empty();
    });
}

// The server's product types sit at consecutive dispatch ids, so type 3 is read from
// ProductTypeFirst + 2. A type outside 1 to 8 gives id -1 without asking the server; a client that
// is not valid leaves the id untouched.
bool Wrapper::productTypeId(const int type, int& id)
{
    if (!isValid())
        return false;
    if (type < 1 || type > 8) {
        id = -1;
        return false;
    }
    return guarded(false, [&] {
        const std::lock_guard<std::recursive_mutex> guard(lock_);
        id = get(server_, quarry::server::ProductTypeFirst + (type - 1)).as_i4();
        return true;
    });
}

// Has neither a validity check nor an error guard of its own, so an error from the read passes to
// the caller. Call it from inside a guarded block after isValid(). The lock is recursive, so the
// caller may already hold it.
int Wrapper::serverInt(comshim::DispId id)
{
    const std::lock_guard<std::recursive_mutex> guard(lock_);
    return get(server_, id).as_i4();
}

bool Wrapper::listCategories(std::vector<CategoryEntry>& categories)
{
    if (!isValid())
        return false;
    return guarded(false, [&] {
        const std::lock_guard<std::recursive_mutex> guard(lock_);
        // Rows are gathered in a local list and moved out only when there is at least one, so a
        // failed or empty listing leaves the caller's list as it was.
        std::vector<CategoryEntry> read;
        const comshim::DispatchPtr sel = selector();
        // These variants are passed by reference to the step call and read again by the row
        // callback, so they have to outlive the whole listing. The callback copies their contents
        // into the list before the next step overwrites them.
        Variant status(std::int32_t{0});
        Variant id(std::int32_t{0});
        Variant name(SOME_TEXT);
        Variant flag(false);
        detail::read_list(
            status,
            [&] {
                call(sel, quarry::selector::CategoryStep, InvokeKind::Method,
                     {comshim::byref(status), comshim::byref(id), comshim::byref(name), comshim::byref(flag)});
            },
            [&] {
                read.push_back({id.as_i4(), name.as_bstr(), flag.as_bool()});
            });
        if (read.empty())
            return false;
        categories = std::move(read);
        return true;
    });
}

// Works as listCategories does, with three more columns per row. The order of the by-reference
// arguments is the server's, and the row callback puts them in the member order of PowerSupply:
// id, name, frequency, phases, voltage.
bool Wrapper::listPowerSupplies(std::vector<PowerSupply>& supplies)
{
    if (!isValid())
        return false;
    return guarded(false, [&] {
        const std::lock_guard<std::recursive_mutex> guard(lock_);
        std::vector<PowerSupply> read;
        const comshim::DispatchPtr sel = selector();
        Variant status(std::int32_t{0});
        Variant id(std::int32_t{0});
        Variant name(SOME_TEXT);
        Variant frequency(std::int32_t{0});
        Variant phases(std::int32_t{0});
        Variant voltage(0.0);
        detail::read_list(
            status,
            [&] {
                call(sel, quarry::selector::PowerSupplyStep, InvokeKind::Method,
                     {comshim::byref(status), comshim::byref(id), comshim::byref(name), comshim::byref(frequency),
                      comshim::byref(phases), comshim::byref(voltage)});
            },
            [&] {
                read.push_back({id.as_i4(), name.as_bstr(), frequency.as_i4(), phases.as_i4(), voltage.as_r8()});
            });
        if (read.empty())
            return false;
        supplies = std::move(read);
        return true;
    });
}

// Reads the whole list from the server on each call and searches it. False means either that the
// listing failed or that no supply has this id; the output is unchanged in both cases.
bool Wrapper::getPowerSupply(int id, PowerSupply& supply)
{
    std::vector<PowerSupply> supplies;
    if (!listPowerSupplies(supplies))
        return false;
    for (const PowerSupply& entry : supplies) {
        if (entry.id == id) {
            supply = entry;
            return true;
        }
    }
    return false;
}

bool Wrapper::listFamilies(std::vector<FamilyEntry>& families, std::vector<int> kinds)
{
    if (!isValid())
        return false;
    return guarded(false, [&] {
        const std::lock_guard<std::recursive_mutex> guard(lock_);
        // No kinds given means both compressors and condensing units. The kind numbers are asked
        // from the server, and the parameter is taken by value so that it can be filled in here.
        if (kinds.empty())
            kinds = {serverInt(quarry::server::CompressorKind), serverInt(quarry::server::CondUnitKind)};
        std::vector<FamilyEntry> read;
        const comshim::DispatchPtr sel = selector();
        for (const int kind : kinds) {
            // Declared inside the loop so that each kind starts its listing with status 0 instead
            // of the status the previous kind ended with.
            Variant status(std::int32_t{0});
            Variant id(std::int32_t{0});
            Variant name(SOME_TEXT);
            detail::read_list(
                status,
                [&] {
                    call(sel, quarry::selector::ProductStep, InvokeKind::Method,
                         {Arg(std::int32_t{kind}), comshim::byref(status), comshim::byref(id), comshim::byref(name)});
                },
                [&] {
                    read.push_back({kind, id.as_i4(), name.as_bstr()});
                });
        }
        // Unlike the category and supply listings, this replaces the caller's list even when
        // nothing was found.
        families = std::move(read);
        return !families.empty();
    });
}

bool Wrapper::getFamilyName(std::string& name, const int familyId)
{
    name.clear();
    std::vector<FamilyEntry> families;
    // The result need not be checked: if the listing fails the local list stays empty, the loop
    // finds nothing and the cleared name makes the method return false. The search covers both
    // kinds and takes the first family with the id.
    listFamilies(families, {});
    for (const FamilyEntry& family : families) {
        if (family.id == familyId) {
            name = family.name;
            break;
        }
    }
    return !name.empty();
}

// Finds the families that differ only in their variant ending. With families "A Standard", "A Var.
// Speed" and "B Standard", asking for the first gives the base name "A" and the ids of the first
// two.
bool Wrapper::getFamilyVariants(std::vector<int>& familyIds, std::string& baseName, const int familyId)
{
    // The base names compare the server's English texts.
    std::string language;
    getLanguage(language);
    setLanguage("en");
    std::vector<FamilyEntry> families;
    listFamilies(families, {});
    // The language is a setting of the server, not of this call, so it is set back before the
    // first return below; later listings would otherwise come in English.
    setLanguage(language);

    for (const FamilyEntry& family : families) {
        if (family.id == familyId) {
            baseName = strip_suffixes(family.name, VARIANT_SUFFIXES);
            break;
        }
    }
    if (baseName.empty())
        return false;
    familyIds.clear();
    // The requested family is put first, and the loop skips its id so that it does not appear
    // twice.
    familyIds.push_back(familyId);
    for (const FamilyEntry& family : families) {
        if (family.id != familyId && strip_suffixes(family.name, VARIANT_SUFFIXES) == baseName)
            familyIds.push_back(family.id);
    }
    return true;
}

// Cuts the name from the first occurrence of the suffix to its end, so "A [INV] 50" becomes "A". A
// name without the suffix is copied unchanged, and the result is true either way.
bool Wrapper::stripInverterSuffix(std::string& stripped, const std::string& name)
{
    stripped = name;
    for (const std::string& suffix : INVERTER_SUFFIXES) {
        const std::size_t at = stripped.find(suffix);
        if (at != std::string::npos)
            stripped.erase(at);
    }
    return true;
}

// Lists the products of each combination of the given filters, then adds pressure limits and
// displacement. An empty filter for categories, supplies or families means all of them, empty
// kinds mean compressors only, and empty product types mean no filtering by type. When the result
// is false the product list is empty.
bool Wrapper::listProducts(std::vector<Product>& products, std::vector<int> categories, std::vector<int> powerSupplies,
                           std::vector<int> families, std::vector<int> kinds, std::vector<int> productTypes)
{
    products.clear();
    if (!isValid())
        return false;
    const bool listed = guarded(false, [&] {
        if (categories.empty()) {
            std::vector<CategoryEntry> all;
            if (!listCategories(all))
                return false;
            for (const CategoryEntry& entry : all)
                categories.push_back(entry.id);
        }
        if (powerSupplies.empty()) {
            std::vector<PowerSupply> all;
            if (!listPowerSupplies(all))
                return false;
            for (const PowerSupply& entry : all)
                powerSupplies.push_back(entry.id);
        }
        // The kinds have to be settled before the families, because the default family list is
        // read for exactly these kinds.
        if (kinds.empty())
            kinds.push_back(serverInt(quarry::server::CompressorKind));
        if (families.empty()) {
            std::vector<FamilyEntry> all;
            if (!listFamilies(all, kinds))
                return false;
            for (const FamilyEntry& entry : all)
                families.push_back(entry.id);
        }

        const std::lock_guard<std::recursive_mutex> guard(lock_);
        const comshim::DispatchPtr sel = selector();
        // Condensing units are listed without product types.
        const bool byType = !productTypes.empty() && kinds.front() != KIND_CONDENSING_UNIT;
        // Runs one complete listing for one combination. A null product type selects the call
        // without a type argument; otherwise the type is passed and the other server method is
        // used.
        const auto listStep = [&](int category, int supply, int family, const int* productType) {
            Variant status(std::int32_t{0});
            Variant id(std::int32_t{0});
            Variant kind(std::int32_t{0});
            Variant name(SOME_TEXT);
            const auto step = [&] {
                // The arguments are positional: the product type belongs after the family and
                // before the three outputs. The list is built anew for each step because it is
                // moved into the call.
                comshim::ArgList args{comshim::byref(status), Arg(std::int32_t{category}), Arg(std::int32_t{supply}),
                                      Arg(std::int32_t{family})};
                if (productType != nullptr)
                    args.emplace_back(std::int32_t{*productType});
                args.push_back(comshim::byref(id));
                args.push_back(comshim::byref(kind));
                args.push_back(comshim::byref(name));
                call(sel, productType != nullptr ? quarry::selector::VariantOfTypeStep : quarry::selector::VariantStep,
                     InvokeKind::Method, std::move(args));
            };
            detail::read_list(status, step, [&] {
                Product product;
                // Category, supply and family are the ones asked for, while id, kind and name come
                // from the server's row. The condensing-unit flag follows the returned kind, not
                // the requested one.
                product.categoryId = category;
                product.powerSupplyId = supply;
                product.familyId = family;
                product.productId = id.as_i4();
                product.kind = kind.as_i4();
                product.condensingUnit = product.kind == KIND_CONDENSING_UNIT;
                product.modelName = name.as_bstr();
                products.push_back(std::move(product));
            });
        };
        // Each combination is a separate listing: 2 categories, 3 supplies and 4 families make 24,
        // or 48 with 2 product types. A product returned for several combinations is entered once
        // for each, since nothing here merges them.
        for (const int category : categories) {
            for (const int supply : powerSupplies) {
                for (const int family : families) {
                    if (!byType) {
                        listStep(category, supply, family, nullptr);
                        continue;
                    }
                    for (const int productType : productTypes) {
                        // A product type the server refuses at once is skipped.
                        const std::size_t before = products.size();
                        try {
                            listStep(category, supply, family, &productType);
                        } catch (const comshim::ComError&) {
                            // A refusal is ignored only if this type has added no rows. An error
                            // after some rows would leave a partial list, so it is thrown on and
                            // fails the whole listing.
                            if (products.size() != before)
                                throw;
                        }
                    }
                }
            }
        }
        return true;
    });
    if (!listed) {
        // Drops the rows of combinations that were read before the failure.
        products.clear();
        return false;
    }

    // Runs after the listing because reading these values selects each product on the server in
    // turn. A failure here does not remove the product: its value stays NaN and a message is kept,
    // a later message replacing an earlier one.
    for (Product& product : products) {
        if (!getPressureLimits(product.productId, product.kind, product.lowSidePressureLimit_Pa,
                               product.highSidePressureLimit_Pa)) {
            const std::lock_guard<std::recursive_mutex> guard(lock_);
            error_text_ = "Could not set pressure limits for " + std::to_string(product.productId) + ".";
        }
        if (!getDisplacement(product.productId, product.kind, product.displacement_m3s)) {
            const std::lock_guard<std::recursive_mutex> guard(lock_);
            error_text_ = "Could not set displacement for " + std::to_string(product.productId) + ".";
        }
    }
    return !products.empty();
}

// Makes the product the server's current one, which the technical data, envelope and rating
// methods then read. The selection is shared state, so it has to precede those reads, and a later
// selection replaces it.
bool Wrapper::selectProduct(int productId, int kind)
{
    if (!isValid())
        return false;
    return guarded(false, [&] {
        const std::lock_guard<std::recursive_mutex> guard(lock_);
        call(selector(),
             kind == KIND_CONDENSING_UNIT ? quarry::selector::SelectCondUnit : quarry::selector::SelectCompressor,
             InvokeKind::Method, {Arg(std::int32_t{productId})});
        return true;
    });
}

bool Wrapper::isVariableSpeed(const int productId, const int kind)
{
    if (!isValid())
        return false;
    // Anything but a compressor counts as variable speed without a query. Whether a condensing
    // unit really has a speed range shows only in its technical data, which rateProduct checks
    // separately.
    if (kind != KIND_COMPRESSOR)
        return true;
    return guarded(false, [&] {
        const std::lock_guard<std::recursive_mutex> guard(lock_);
        const comshim::DispatchPtr sel = selector();
        call(sel, quarry::selector::SelectCompressor, InvokeKind::Method, {Arg(std::int32_t{productId})});
        return get(getObject(sel, quarry::selector::CurrentCompressor), quarry::product::VariableSpeed).as_bool();
    });
}

bool Wrapper::isTranscritical(const int productId, const int kind)
{
    if (!isValid())
        return false;
    return guarded(false, [&] {
        // One lock spans the selection and the read, so no other thread using this lock can change
        // the current product in between.
        const std::lock_guard<std::recursive_mutex> guard(lock_);
        const comshim::DispatchPtr sel = selector();
        const bool compressor = kind == KIND_COMPRESSOR;
        call(sel, compressor ? quarry::selector::SelectCompressor : quarry::selector::SelectCondUnit,
             InvokeKind::Method, {Arg(std::int32_t{productId})});
        return get(getObject(sel, compressor ? quarry::selector::CurrentCompressor : quarry::selector::CurrentCondUnit),
                   quarry::product::Transcritical)
            .as_bool();
    });
}

bool Wrapper::isTandem(const int productId, const int kind)
{
    // A compressor is answered with false at once; the tandem property is read from condensing
    // units only.
    if (!isValid() || kind == KIND_COMPRESSOR)
        return false;
    return guarded(false, [&] {
        const std::lock_guard<std::recursive_mutex> guard(lock_);
        const comshim::DispatchPtr sel = selector();
        call(sel, quarry::selector::SelectCondUnit, InvokeKind::Method, {Arg(std::int32_t{productId})});
        return get(getObject(sel, quarry::selector::CurrentCondUnit), quarry::condunit::Tandem).as_bool();
    });
}

bool Wrapper::getProductTechnology(std::string& technology, const int productId, const int kind)
{
    technology.clear();
    if (!isValid())
        return false;
    return guarded(false, [&] {
        const std::lock_guard<std::recursive_mutex> guard(lock_);
        const comshim::DispatchPtr sel = selector();
        const bool compressor = kind == KIND_COMPRESSOR;
        call(sel, compressor ? quarry::selector::SelectCompressor : quarry::selector::SelectCondUnit,
             InvokeKind::Method, {Arg(std::int32_t{productId})});
        const int family =
            get(getObject(sel, compressor ? quarry::selector::CurrentCompressor : quarry::selector::CurrentCondUnit),
                quarry::product::Family)
                .as_i4();
        // The product gives only a family id, so the families are listed again to find its name.
        // The lock held here is recursive, which lets that nested listing take it again.
        return getFamilyName(technology, family);
    });
}

bool Wrapper::isTolvexFamily(const std::string& text)
{
    return text.find("Tolvex") != std::string::npos;
}

// Matches the word anywhere in the text and with this capitalisation only: "scroll" does not
// count.
bool Wrapper::isScrollFamily(const std::string& text)
{
    return text.find("Scroll") != std::string::npos;
}

} // namespace QuarryLib

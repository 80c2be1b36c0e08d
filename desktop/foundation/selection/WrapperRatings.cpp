// Ratings, limits and technical data of the selection client. The server
// speaks °C, bar, kW, Hz and rpm; everything handed out here is SI.

#include "quarry/QuarryDispatchIds.h"
#include "foundation/selection/QuarryLibWrapper.h"
#include "foundation/selection/WrapperSupport.h"
#include "glacimo/Units.h"

#include <cmath>
#include <limits>
#include <variant>

namespace QuarryLib {

using comshim::Arg;
using comshim::InvokeKind;
using comshim::Variant;
namespace quarry = glacimo::quarry;
using detail::guarded;
using detail::KIND_COMPRESSOR;
using detail::KIND_CONDENSING_UNIT;
using detail::read_number;
using detail::SOME_TEXT;

namespace {

// Marks a value that could not be read. It compares unequal to everything, itself included, so
// test with std::isfinite and not with ==.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Technical-data labels the client reads.
constexpr int LABEL_LOW_SIDE_LIMIT = 0;
constexpr int LABEL_HIGH_SIDE_LIMIT = 1;
constexpr int LABEL_DISPLACEMENT = 2;
// Read for compressors, as a text such as "30 - 75" in Hz.
constexpr int LABEL_FREQUENCY_RANGE = 3;
// Read for condensing units, in rpm. Its absence tells rateProduct that the unit has no drive.
constexpr int LABEL_SPEED_RANGE = 4;

// How a field of the operating conditions travels to and from the server.
enum class Conversion { Temperature, Pressure, Unchanged, Percent };

// Ties a server property to a member of OperatingConditions and its conversion. Reading and
// writing walk the same table, so a field added there travels both ways with matching units.
struct DoubleField {
    comshim::DispId id;
    double OperatingConditions::*field;
    Conversion conversion;
};

struct BoolField {
    comshim::DispId id;
    bool OperatingConditions::*field;
};

namespace condition_ids = quarry::conditions;

// The flags need no conversion. Note that `subcritical` travels as the server's
// DischargeByTemperature: true means that the high side is given by the condensing temperature.
const BoolField BOOL_FIELDS[] = {
    {condition_ids::SuctionByTemperature, &OperatingConditions::suctionByTemperature},
    {condition_ids::DischargeByTemperature, &OperatingConditions::subcritical},
    {condition_ids::Flag10, &OperatingConditions::flag10},
    {condition_ids::Flag18, &OperatingConditions::flag18},
    {condition_ids::Flag1C, &OperatingConditions::flag1C},
    {condition_ids::Flag22, &OperatingConditions::flag22},
    {condition_ids::TandemOperation, &OperatingConditions::tandemOperation},
};

// Superheat and subcooling are temperature differences, equal in K and °C, so they go unchanged;
// shifting them by 273.15 would falsify them. The second superheat is the exception and is shifted
// both ways: 283.15 here is 10 on the server.
const DoubleField DOUBLE_FIELDS[] = {
    {condition_ids::EvaporatingTemperature_C, &OperatingConditions::evaporatingTemperature, Conversion::Temperature},
    {condition_ids::SuctionPressure_bar, &OperatingConditions::suctionPressure, Conversion::Pressure},
    {condition_ids::CondensingTemperature_C, &OperatingConditions::condensingTemperature, Conversion::Temperature},
    {condition_ids::DischargePressure_bar, &OperatingConditions::dischargePressure, Conversion::Pressure},
    {condition_ids::SecondSuperheat_K, &OperatingConditions::secondSuperheat, Conversion::Temperature},
    {condition_ids::SuctionSuperheat_K, &OperatingConditions::suctionSuperheat, Conversion::Unchanged},
    {condition_ids::SecondEvaporatingTemperature_C, &OperatingConditions::secondEvaporatingTemperature,
     Conversion::Temperature},
    {condition_ids::Subcooling_K, &OperatingConditions::subcooling, Conversion::Unchanged},
    {condition_ids::GasCoolerOutletTemperature_C, &OperatingConditions::gasCoolerTemperature, Conversion::Temperature},
    {condition_ids::AmbientTemperature_C, &OperatingConditions::ambientTemperature, Conversion::Temperature},
    {condition_ids::Speed_Hz, &OperatingConditions::speed, Conversion::Unchanged},
    {condition_ids::CapacityStep_percent, &OperatingConditions::capacityStep, Conversion::Percent},
    {condition_ids::IntermediatePressure_bar, &OperatingConditions::liquidPressure, Conversion::Pressure},
};

// Percent goes out as a 32-bit integer and the other conversions as a double. from_server reads
// the same types back, so the two functions must be changed together.
Variant to_server(double value, Conversion conversion)
{
    switch (conversion) {
    case Conversion::Temperature: return Variant(glacimo::KelvinToCelsius(value));
    case Conversion::Pressure: return Variant(glacimo::PaToBar(value));
    case Conversion::Percent: {
        // Truncated to whole percent; a value that fits no integer goes as 0.
        const double percent = value * 100.0;
        // Converting a double outside the integer's range, or NaN, is undefined in C++, so the
        // check comes before the cast. A capacity step of 0.755 gives 75.5 and is sent as 75; an
        // unset one is NaN and is sent as 0.
        const bool fits = std::isfinite(percent) && percent > -2147483648.0 && percent < 2147483648.0;
        return Variant(static_cast<std::int32_t>(fits ? percent : 0.0));
    }
    case Conversion::Unchanged: break;
    }
    return Variant(value);
}

double from_server(const Variant& value, Conversion conversion)
{
    switch (conversion) {
    case Conversion::Temperature: return glacimo::CelsiusToKelvin(value.as_r8());
    case Conversion::Pressure: return glacimo::BarToPa(value.as_r8());
    // Dividing by 100.0 keeps the fraction: 75 becomes 0.75. A step of 0.755 that was sent as 75
    // therefore comes back as 0.75.
    case Conversion::Percent: return value.as_i4() / 100.0;
    case Conversion::Unchanged: break;
    }
    return value.as_r8();
}

//! Splits at every " - "; the text after the last separator is the last part.
std::vector<std::string> split_range(const std::string& text)
{
    // The blanks are part of the separator, so a minus sign does not split: "-10 - 50" gives "-10"
    // and "50", while "30-75" stays one part. Text without a separator, even empty text, gives
    // exactly one part.
    static const std::string separator = " - ";
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

} // namespace

// Selects the product and reads its whole technical data into a map keyed by the server's label
// text. The map is cleared only after the selection succeeded, so callers that ignore the result
// pass in a fresh one.
bool Wrapper::getTechData(int productId, int kind, std::map<std::string, TechDataLabel>& techData)
{
    if (!selectProduct(productId, kind))
        return false;
    return guarded(false, [&] {
        const std::lock_guard<std::recursive_mutex> guard(lock_);
        techData.clear();
        const bool compressor = kind == KIND_COMPRESSOR;
        const comshim::DispatchPtr product =
            getObject(selector(), compressor ? quarry::selector::CurrentCompressor : quarry::selector::CurrentCondUnit);
        Variant status(std::int32_t{0});
        Variant key(SOME_TEXT);
        Variant number(std::int32_t{0});
        Variant text(SOME_TEXT);
        Variant value(SOME_TEXT);
        const auto step = [&] {
            call(product, compressor ? quarry::compressor::TechDataStep : quarry::condunit::TechDataStep,
                 InvokeKind::Method,
                 {comshim::byref(status), comshim::byref(key), comshim::byref(number), comshim::byref(text),
                  comshim::byref(value)});
        };
        detail::read_list(status, step, [&] {
            TechDataLabel entry;
            entry.key = key.as_bstr();
            entry.value = number.as_i4();
            entry.caption = text.as_bstr();
            entry.extra = value.as_bstr();
            // If a key is repeated, the later row replaces the earlier one.
            techData[entry.key] = entry;
        });
        return !techData.empty();
    });
}

// Looks up in two stages: the label index gives the server's key text, and that key gives the row
// in the product's data. A failed reading needs no check of its own, since the key is then not
// found in the empty map. The entry is unchanged on false.
bool Wrapper::getTechDataEntry(int productId, int kind, int labelIndex, TechDataLabel& entry)
{
    std::map<std::string, TechDataLabel> techData;
    getTechData(productId, kind, techData);
    const TechDataLabelTable& labels = TechDataLabelMap();
    const auto label = labels.find(labelIndex);
    if (label == labels.end())
        return false;
    const auto found = techData.find(label->second.key);
    if (found == techData.end())
        return false;
    entry = found->second;
    return true;
}

// Reads the technical data once and takes both limits from it. Each limit is set on its own, so on
// false one of them can still hold a value while the other is NaN.
bool Wrapper::getPressureLimits(int productId, int kind, double& low_Pa, double& high_Pa)
{
    low_Pa = NaN;
    high_Pa = NaN;
    std::map<std::string, TechDataLabel> techData;
    getTechData(productId, kind, techData);
    const TechDataLabelTable& labels = TechDataLabelMap();
    const auto limit = [&](int labelIndex) {
        // at() throws for an index the label table lacks, so both limit labels must stay in that
        // table. A missing row or an unreadable number gives NaN instead; a text of "25" gives
        // 2500000 Pa.
        const auto found = techData.find(labels.at(labelIndex).key);
        double bar = NaN;
        if (found == techData.end() || !read_number(found->second.extra, bar))
            return NaN;
        return glacimo::BarToPa(bar);
    };
    low_Pa = limit(LABEL_LOW_SIDE_LIMIT);
    high_Pa = limit(LABEL_HIGH_SIDE_LIMIT);
    // A limit of zero or below also makes the result false, although the number stays in the
    // output.
    return std::isfinite(low_Pa) && low_Pa > 0.0 && std::isfinite(high_Pa) && high_Pa > 0.0;
}

bool Wrapper::getDisplacement(int productId, int kind, double& displacement_m3s)
{
    displacement_m3s = NaN;
    if (kind != KIND_COMPRESSOR)
        return false;
    TechDataLabel entry;
    if (!getTechDataEntry(productId, kind, LABEL_DISPLACEMENT, entry))
        return false;
    double m3h = NaN;
    if (!read_number(entry.extra, m3h))
        return false;
    // From m³/h to m³/s: 36 becomes 0.01.
    displacement_m3s = m3h / 3600.0;
    return true;
}

bool Wrapper::getSpeedRange(int productId, int kind, double& min_Hz, double& max_Hz)
{
    min_Hz = NaN;
    max_Hz = NaN;
    // This also selects the product when it is a compressor, and a fixed-speed compressor ends
    // here with both limits NaN.
    if (!isVariableSpeed(productId, kind))
        return false;
    TechDataLabel entry;
    if (!getTechDataEntry(productId, kind, kind == KIND_COMPRESSOR ? LABEL_FREQUENCY_RANGE : LABEL_SPEED_RANGE, entry))
        return false;
    const std::vector<std::string> parts = split_range(entry.extra);
    // A single value is not a range. Parts beyond the second are ignored.
    if (parts.size() < 2)
        return false;
    double low = NaN;
    double high = NaN;
    if (!read_number(parts[0], low) || !read_number(parts[1], high))
        return false;
    // A condensing unit gives its drive speed in rpm.
    const double divisor = kind == KIND_CONDENSING_UNIT ? 60.0 : 1.0;
    // A unit's "900 - 4200" rpm becomes 15 and 70 Hz; a compressor's values are divided by 1. Both
    // outputs are set only after both parts were read, so a failure leaves both NaN.
    min_Hz = low / divisor;
    max_Hz = high / divisor;
    return true;
}

bool Wrapper::getOperatingConditions(OperatingConditions& conditions)
{
    if (!isValid())
        return false;
    return guarded(false, [&] {
        const std::lock_guard<std::recursive_mutex> guard(lock_);
        const comshim::DispatchPtr object = getObject(selector(), quarry::selector::OperatingConditions);
        // Read into a local first, so an error halfway through the fields leaves the caller's
        // conditions complete and unchanged.
        OperatingConditions read;
        for (const BoolField& f : BOOL_FIELDS)
            read.*f.field = get(object, f.id).as_bool();
        for (const DoubleField& f : DOUBLE_FIELDS)
            read.*f.field = from_server(get(object, f.id), f.conversion);
        conditions = read;
        return true;
    });
}

bool Wrapper::setOperatingConditions(const OperatingConditions& conditions)
{
    if (!isValid())
        return false;
    return guarded(false, [&] {
        const std::lock_guard<std::recursive_mutex> guard(lock_);
        const comshim::DispatchPtr sel = selector();
        // The selector is initialised before its conditions object is fetched and filled, as in
        // loadStandardConditions. After that each field of both tables is written, whether or not
        // the caller has set it.
        call(sel, quarry::selector::Initialise, InvokeKind::Method,
             {Arg(std::int32_t{serverInt(quarry::server::InitialisationValue)})});
        const comshim::DispatchPtr object = getObject(sel, quarry::selector::OperatingConditions);
        for (const BoolField& f : BOOL_FIELDS)
            put(object, f.id, Variant(conditions.*f.field));
        for (const DoubleField& f : DOUBLE_FIELDS)
            put(object, f.id, to_server(conditions.*f.field, f.conversion));
        return true;
    });
}

bool Wrapper::loadStandardConditions(int kind, int ratingPoint, OperatingConditions& conditions)
{
    if (!isValid())
        return false;
    const bool loaded = guarded(false, [&] {
        const std::lock_guard<std::recursive_mutex> guard(lock_);
        const comshim::DispatchPtr sel = selector();
        call(sel, quarry::selector::Initialise, InvokeKind::Method,
             {Arg(std::int32_t{serverInt(quarry::server::InitialisationValue)})});
        // The server fills its own conditions object for this kind and rating point. The values
        // reach the caller only through the getOperatingConditions call at the end, which converts
        // them to SI.
        call(getObject(sel, quarry::selector::OperatingConditions), quarry::conditions::LoadStandard,
             InvokeKind::Method, {Arg(std::int32_t{kind}), Arg(std::int32_t{ratingPoint})});
        return true;
    });
    return loaded && getOperatingConditions(conditions);
}

// Tests one speed by setting it on the server and reading the capacity, and leaves that speed in
// force. The caller must have selected the product and set the conditions, hold the lock and
// handle errors, as none of this is done here.
bool Wrapper::yieldsCapacityAt(int kind, double speed_Hz)
{
    const comshim::DispatchPtr sel = selector();
    put(getObject(sel, quarry::selector::OperatingConditions), quarry::conditions::Speed_Hz, Variant(speed_Hz));
    const bool unit = kind == KIND_CONDENSING_UNIT;
    const comshim::DispatchPtr product =
        getObject(sel, unit ? quarry::selector::CurrentCondUnit : quarry::selector::CurrentCompressor);
    const double capacity_kW = get(getObject(product, unit ? quarry::condunit::Results : quarry::compressor::Results),
                                   quarry::results::Capacity_kW)
                                   .as_r8();
    // The tiny threshold in W treats zero and negative capacity as none. NaN fails the comparison
    // as well.
    return capacity_kW * 1000.0 > 1e-20;
}

bool Wrapper::findUsableSpeedRange(int productId, int kind, const OperatingConditions& conditions, double& min_Hz,
                                   double& max_Hz)
{
    min_Hz = NaN;
    max_Hz = NaN;
    // The checks run left to right: the conditions are set only once the product is selected and
    // known to be variable speed. The probes below change nothing but the speed.
    if (!isValid() || !selectProduct(productId, kind) || !isVariableSpeed(productId, kind) ||
        !setOperatingConditions(conditions))
        return false;
    double low = NaN;
    double high = NaN;
    if (!getSpeedRange(productId, kind, low, high))
        return false;
    return guarded(false, [&] {
        const std::lock_guard<std::recursive_mutex> guard(lock_);
        // Bisection to 1 Hz: the band of capacity lies inside the drive range.
        if (!yieldsCapacityAt(kind, high)) {
            // Here b is a speed without capacity, and a moves only to speeds that gave some. With
            // a range of 30 to 90 Hz and capacity up to 70, the probes 60, 75, 67.5, 71.25, 69.375
            // and 70.3125 leave a at 69.375, which becomes the upper limit.
            double a = low;
            double b = high;
            while (b - a > 1.0) {
                const double m = (a + b) / 2.0;
                (yieldsCapacityAt(kind, m) ? a : b) = m;
            }
            high = a;
        }
        if (!yieldsCapacityAt(kind, low)) {
            // The mirror image, searching only up to the upper limit found above: b is now the end
            // that gives capacity. From 30 to 70 Hz with capacity from 42 upwards, the probes 50,
            // 40, 45, 42.5, 41.25 and 41.875 leave b at 42.5.
            double a = low;
            double b = high;
            while (b - a > 1.0) {
                const double m = (a + b) / 2.0;
                (yieldsCapacityAt(kind, m) ? b : a) = m;
            }
            low = b;
        }
        // The last probe may have been a speed without capacity, so the server is left at the
        // middle of the band found: 56.25 Hz for 42.5 to 70.
        put(getObject(selector(), quarry::selector::OperatingConditions), quarry::conditions::Speed_Hz,
            Variant((low + high) / 2.0));
        min_Hz = low;
        max_Hz = high;
        return true;
    });
}

// Selects the product, loads the standard conditions, replaces the speed by the highest usable one
// where there is a range, writes the conditions and reads the result. The conditions are filled
// along the way, so they may have changed even when the result is false.
bool Wrapper::rateProduct(int productId, int kind, int ratingPoint, double& capacity_W, OperatingConditions& conditions)
{
    if (!isValid() || !selectProduct(productId, kind) || !loadStandardConditions(kind, ratingPoint, conditions))
        return false;
    // A condensing unit counts as variable speed, but a unit without a drive
    // speed range in its technical data runs at its mains frequency: it is
    // rated at the standard conditions as they are, where a search would fail.
    TechDataLabel speedRange;
    const bool hasSpeedRange =
        kind == KIND_COMPRESSOR || getTechDataEntry(productId, kind, LABEL_SPEED_RANGE, speedRange);
    // A fixed-speed compressor or a unit without a speed range skips the search and keeps the
    // speed of the standard conditions.
    if (hasSpeedRange && isVariableSpeed(productId, kind)) {
        double min_Hz = NaN;
        double max_Hz = NaN;
        if (!findUsableSpeedRange(productId, kind, conditions, min_Hz, max_Hz))
            return false;
        // The speed also goes back to the caller, so the conditions handed out are those the
        // capacity belongs to.
        conditions.speed = max_Hz;
    }
    // Needed even though the search has already set these conditions, because it left the server
    // at the middle speed rather than at the maximum chosen here.
    if (!setOperatingConditions(conditions))
        return false;
    // The server rates the product at the conditions in force when the
    // result is read, so the result comes after the conditions.
    return guarded(false, [&] {
        const std::lock_guard<std::recursive_mutex> guard(lock_);
        const comshim::DispatchPtr sel = selector();
        if (kind == KIND_CONDENSING_UNIT) {
            const comshim::DispatchPtr unit = getObject(sel, quarry::selector::CurrentCondUnit);
            const comshim::DispatchPtr result = getObject(unit, quarry::condunit::Results);
            capacity_W = get(result, quarry::results::Capacity_kW).as_r8() * 1000.0;
            // At this rating point the caller gets the discharge pressure from the unit's results
            // in place of the one loaded; at others the loaded value stays.
            if (ratingPoint == 2)
                conditions.dischargePressure =
                    glacimo::BarToPa(get(result, quarry::curesults::DischargePressure_bar).as_r8());
            // A negative status means that the rating failed. The capacity has been written by
            // then, so it counts only when the result is true.
            return get(unit, quarry::condunit::Status).as_i4() >= 0;
        }
        const comshim::DispatchPtr compressor = getObject(sel, quarry::selector::CurrentCompressor);
        capacity_W =
            get(getObject(compressor, quarry::compressor::Results), quarry::results::Capacity_kW).as_r8() * 1000.0;
        return get(compressor, quarry::compressor::Status).as_i4() >= 0;
    });
}

bool Wrapper::getRatedCapacity(int productId, int kind, int ratingPoint, double& capacity_W,
                               OperatingConditions& conditions)
{
    // Held from the lookup to the store, so a second thread asking for the same rating waits and
    // then finds it in the cache.
    const std::lock_guard<std::recursive_mutex> guard(lock_);
    const auto point = rating_cache_.find(ratingPoint);
    if (point != rating_cache_.end()) {
        const auto entry = point->second.find(productId);
        if (entry != point->second.end()) {
            capacity_W = entry->second.capacity_W;
            conditions = entry->second.conditions;
            return true;
        }
    }
    if (rateProduct(productId, kind, ratingPoint, capacity_W, conditions)) {
        // Only successful ratings are stored, with the conditions they were made at, so a product
        // that failed is rated again on the next request.
        rating_cache_[ratingPoint][productId] = RatingEntry{ratingPoint, conditions, capacity_W};
        return true;
    }
    if (point != rating_cache_.end())
        point->second.erase(productId);
    return false;
}

bool Wrapper::ratedCapacityAt(comshim::DispId ratingPointId, int productId, int kind, double& capacity_W,
                              OperatingConditions& conditions)
{
    if (!isValid())
        return false;
    int ratingPoint = -1;
    if (!guarded(false, [&] {
            // The dispatch id names a server property, and its value is the rating point number.
            // That number, not the dispatch id, is what the rating and its cache work with.
            ratingPoint = serverInt(ratingPointId);
            return true;
        }))
        return false;
    return getRatedCapacity(productId, kind, ratingPoint, capacity_W, conditions);
}

// This method and the two after it differ only in the server property that supplies the rating
// point; they share the cache and the failure rules of getRatedCapacity.
bool Wrapper::getRatedCapacityLt(int productId, int kind, double& capacity_W, OperatingConditions& conditions)
{
    return ratedCapacityAt(quarry::server::RatingPointLT, productId, kind, capacity_W, conditions);
}

bool Wrapper::getRatedCapacityMt(int productId, int kind, double& capacity_W, OperatingConditions& conditions)
{
    return ratedCapacityAt(quarry::server::RatingPointMT, productId, kind, capacity_W, conditions);
}

bool Wrapper::getRatedCapacityIt(int productId, int kind, double& capacity_W, OperatingConditions& conditions)
{
    return ratedCapacityAt(quarry::server::RatingPointIT, productId, kind, capacity_W, conditions);
}

} // namespace QuarryLib

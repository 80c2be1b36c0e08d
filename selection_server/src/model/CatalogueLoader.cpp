/*
 * Turns the text of a catalogue file into a Catalogue, or throws a CatalogueError that names the
 * source and the place of the first problem found. The text passes a nesting scan, then the JSON
 * parse into a document, then typed reading of each section, where value ranges and
 * cross-references are checked. Sections are read in a fixed order, since products are checked
 * against the power supplies and families already stored. Nothing half-read reaches the caller:
 * the catalogue is returned only once every section has passed.
 */
#include "CatalogueLoader.h"

#include <platform/JsonNumberBuilder.h>
#include <platform/RegularFile.h>
#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cmath>
#include <set>
#include <vector>

namespace selection_server {

namespace {

using Value = rapidjson::Value;

//! Longest name the clients keep (the solver cuts at 40 characters).
constexpr std::size_t kMaxNameLength = 40;
constexpr std::size_t kMaxEnvelopePoints = 50;
//! Category that holds every usable product; both clients ask for it.
constexpr int kUsableCategory = 10;
//! Deepest nesting of lists and objects that is read: a catalogue nests five
//! deep; a text nested far deeper is no catalogue, and refusing it early
//! keeps a small file from taking memory by the gigabyte.
constexpr unsigned kMaxNestingDepth = 64;
//! Numbers reach the document as their text, converted exactly by the
//! builder; the parser keeps its own stack, so nesting cannot exhaust the
//! call stack.
constexpr unsigned kParseFlags = rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseIterativeFlag;

//! Offset of the first list or object nested deeper than kMaxNestingDepth
//! in `text` (brackets inside texts do not count), or npos.
std::size_t too_deep_at(const std::string& text)
{
    // Counts the brackets open at this point. Sixty-four open at once pass; the opening bracket
    // that makes it 65 has its index returned. Whether brackets match in kind is left to the
    // parser.
    unsigned depth = 0;
    bool in_text = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_text) {
            if (c == '\\') {
                // Steps over the escaped character, so that \" does not end the text. In "a\"["
                // the bracket therefore still counts as text and adds no depth.
                ++i;
            } else if (c == '"') {
                in_text = false;
            }
        } else if (c == '"') {
            in_text = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNestingDepth) {
                return i;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The depth > 0 test above keeps a stray closing bracket from wrapping the unsigned
            // counter; the parser refuses such a text later.
            --depth;
        }
    }
    return std::string::npos;
}

// Typed access to the parsed document. Each getter checks presence and type before it reads, and
// reports a mismatch through fail() with the caller's `where`. The references it returns point
// into the document, so they must not outlive it.
class Reader {
public:
    explicit Reader(std::string source) : source_(std::move(source)) {}

    // Since this never returns, callers may use a value right after the check that guards it,
    // without an else branch.
    [[noreturn]] void fail(const std::string& where, const std::string& what) const
    {
        throw CatalogueError("catalogue " + source_ + ": " + where + ": " + what);
    }

    const Value& member(const Value& object, const char* name, const std::string& where) const
    {
        // FindMember may be called only on an object, so this test has to come first. It also
        // catches a list entry or a top level of the wrong type.
        if (!object.IsObject())
            fail(where, "not an object");
        const auto it = object.FindMember(name);
        if (it == object.MemberEnd())
            fail(where, std::string("missing \"") + name + "\"");
        return it->value;
    }
    // False for a value that is not an object, so an optional getter then gives its fallback. A
    // member set to null does count as present, and the typed getters refuse it.
    bool has(const Value& object, const char* name) const { return object.IsObject() && object.HasMember(name); }

    //! The number `v`; refuses one beyond the range of a double (the parse
    //! keeps it as an infinity), naming `what` holds it.
    double finite(const Value& v, const std::string& what, const std::string& where) const
    {
        // The caller must have checked IsNumber(). GetDouble() also converts numbers stored as
        // integers, so 5 and 5.0 both serve where a double is wanted.
        const double value = v.GetDouble();
        if (!std::isfinite(value))
            fail(where, what + " is a number beyond the range of a double");
        return value;
    }
    double number(const Value& object, const char* name, const std::string& where) const
    {
        const Value& v = member(object, name, where);
        if (!v.IsNumber())
            fail(where, std::string("\"") + name + "\" is not a number");
        return finite(v, std::string("\"") + name + "\"", where);
    }
    double number_or(const Value& object, const char* name, double fallback, const std::string& where) const
    {
        // The fallback stands in for an absent member only; one that is present with the wrong
        // type is refused, so a mistyped value does not silently become the default.
        return has(object, name) ? number(object, name, where) : fallback;
    }
    int integer(const Value& object, const char* name, const std::string& where) const
    {
        const Value& v = member(object, name, where);
        // IsInt() is false for a whole number that does not fit an int, so such a value is refused
        // here rather than cut down.
        if (!v.IsInt())
            fail(where, std::string("\"") + name + "\" is not an integer");
        return v.GetInt();
    }
    int integer_or(const Value& object, const char* name, int fallback, const std::string& where) const
    {
        return has(object, name) ? integer(object, name, where) : fallback;
    }
    bool boolean_or(const Value& object, const char* name, bool fallback, const std::string& where) const
    {
        if (!has(object, name))
            return fallback;
        const Value& v = member(object, name, where);
        if (!v.IsBool())
            fail(where, std::string("\"") + name + "\" is not true or false");
        return v.GetBool();
    }
    std::string text(const Value& object, const char* name, const std::string& where) const
    {
        const Value& v = member(object, name, where);
        if (!v.IsString())
            fail(where, std::string("\"") + name + "\" is not a text");
        // The length is passed along because a JSON text may hold a null character, at which a
        // plain C string would end.
        return std::string(v.GetString(), v.GetStringLength());
    }
    const Value& array(const Value& object, const char* name, const std::string& where) const
    {
        const Value& v = member(object, name, where);
        if (!v.IsArray())
            fail(where, std::string("\"") + name + "\" is not a list");
        return v;
    }
    std::pair<double, double> range(const Value& object, const char* name, const std::string& where) const
    {
        const Value& v = array(object, name, where);
        const std::string what = std::string("\"") + name + "\"";
        // The tests run left to right, so the elements are touched only once the size is known to
        // be 2, and converted only once both are numbers. Equal ends are allowed: [5, 5] passes,
        // [5, 4] is refused.
        if (v.Size() != 2 || !v[0].IsNumber() || !v[1].IsNumber() ||
            !(finite(v[0], what, where) <= finite(v[1], what, where))) {
            fail(where, what + " is not a range [low, high]");
        }
        return {v[0].GetDouble(), v[1].GetDouble()};
    }
    // Checks only the form of a pair. Any ordering between points is the caller's business, as in
    // the saturation table.
    std::pair<double, double> point(const Value& v, const std::string& where) const
    {
        if (!v.IsArray() || v.Size() != 2 || !v[0].IsNumber() || !v[1].IsNumber()) {
            fail(where, "a point is not [x, y]");
        }
        return {finite(v[0], "a point", where), finite(v[1], "a point", where)};
    }
    Polynomial10 polynomial(const Value& object, const char* name, const std::string& where) const
    {
        const Value& v = array(object, name, where);
        if (v.Size() != 10)
            fail(where, std::string("\"") + name + "\" needs 10 coefficients");
        Polynomial10 p;
        for (rapidjson::SizeType i = 0; i < 10; ++i) {
            if (!v[i].IsNumber())
                fail(where, std::string("\"") + name + "\" has a coefficient that is not a number");
            // The message counts coefficients from 1, so a bad c[0] is reported as coefficient 1.
            p.c[i] = finite(v[i], std::string("\"") + name + "\" coefficient " + std::to_string(i + 1), where);
        }
        return p;
    }

private:
    std::string source_;
};

void checkName(const Reader& r, const std::string& name, const std::string& where)
{
    // size() counts bytes, so a letter that takes two bytes in UTF-8 uses two of the 40.
    if (name.empty() || name.size() > kMaxNameLength) {
        r.fail(where, "name \"" + name + "\" must have 1 to 40 characters");
    }
}

MapAxis parseAxis(const Reader& r, const std::string& axis, const std::string& where)
{
    if (axis == "Tc")
        return MapAxis::CondensingTemperature;
    if (axis == "p")
        return MapAxis::DischargePressure;
    if (axis == "Tamb")
        return MapAxis::AmbientTemperature;
    // No return follows because fail() throws. The comparisons above are exact, so "tc" or "P"
    // ends up here too.
    r.fail(where, "map axis \"" + axis + "\" is not Tc, p or Tamb");
}

RatingMap parseMap(const Reader& r, const Value& v, const std::string& where)
{
    RatingMap m;
    m.axis = parseAxis(r, r.text(v, "axis", where), where);
    m.te_range_C = r.range(v, "te_range_C", where);
    m.d_range = r.range(v, "d_range", where);
    m.capacity_kW = r.polynomial(v, "capacity_kW", where);
    m.power_kW = r.polynomial(v, "power_kW", where);
    m.mass_flow_gs = r.polynomial(v, "mass_flow_gs", where);
    // An absent polynomial leaves the optional empty. Whether that is acceptable depends on the
    // product, so parseProduct decides it.
    if (r.has(v, "injection_flow_gs")) {
        m.injection_flow_gs = r.polynomial(v, "injection_flow_gs", where);
    }
    return m;
}

Envelope parseEnvelope(const Reader& r, const Value& v, const std::string& where)
{
    Envelope e;
    e.type = r.integer(v, "type", where);
    const Value& points = r.array(v, "points", where);
    // Three points are the fewest that enclose an area. The count is checked before any point is
    // read, so an oversized list is refused without being copied.
    if (points.Size() < 3 || points.Size() > kMaxEnvelopePoints) {
        r.fail(where, "an envelope needs 3 to 50 points");
    }
    for (const Value& p : points.GetArray()) {
        e.points.push_back(r.point(p, where));
    }
    return e;
}

RefusalStatuses parseStatuses(const Reader& r, const Value& product, const std::string& where)
{
    RefusalStatuses s;
    if (!r.has(product, "statuses"))
        return s;
    const Value& v = r.member(product, "statuses", where);
    // Each code is passed as its own fallback, so an object that gives only some codes keeps the
    // defaults for the rest. With just "speed_too_low": -30, speed_too_high stays -23 and
    // outside_envelope stays -15.
    s.speed_too_high = r.integer_or(v, "speed_too_high", s.speed_too_high, where);
    s.speed_too_low = r.integer_or(v, "speed_too_low", s.speed_too_low, where);
    s.superheat_too_low = r.integer_or(v, "superheat_too_low", s.superheat_too_low, where);
    s.superheat_too_high = r.integer_or(v, "superheat_too_high", s.superheat_too_high, where);
    s.outside_envelope = r.integer_or(v, "outside_envelope", s.outside_envelope, where);
    // Read back as a signed byte, -15 (0xF1) is still -15, but -129 would leave 0x7F and become
    // 127. Zero and positive codes are refused as well, so a refusal is always negative.
    for (int code :
         {s.speed_too_high, s.speed_too_low, s.superheat_too_low, s.superheat_too_high, s.outside_envelope}) {
        // The solver keeps the low byte of a status: codes must survive that.
        if (code >= 0 || code < -128)
            r.fail(where, "a refusal status must lie in -128..-1");
    }
    return s;
}

// Reads one product and checks it against `catalogue`, whose power supplies and families must
// already be filled in. `index` serves only to name the product in messages until its id is known.
Product parseProduct(const Reader& r, const Value& v, const Catalogue& catalogue, std::size_t index)
{
    std::string where = "product #" + std::to_string(index + 1);
    Product p;
    p.id = r.integer(v, "id", where);
    where = "product " + std::to_string(p.id);
    if (p.id < 1)
        r.fail(where, "product ids start at 1");
    p.kind = r.integer(v, "kind", where);
    if (p.kind != KIND_COMPRESSOR && p.kind != KIND_CONDENSING_UNIT)
        r.fail(where, "kind must be 0 or 1");
    p.family_id = r.integer(v, "family", where);
    p.power_supply_id = r.integer(v, "power_supply", where);
    p.category_id = r.integer_or(v, "category", kUsableCategory, where);
    p.name = r.text(v, "name", where);
    checkName(r, p.name, where);
    for (const Value& t : r.array(v, "types", where).GetArray()) {
        if (!t.IsInt() || t.GetInt() < 1 || t.GetInt() > 8)
            r.fail(where, "product types are 1..8");
        p.product_types.push_back(t.GetInt());
    }
    p.transcritical = r.boolean_or(v, "transcritical", false, where);
    p.variable_speed = r.boolean_or(v, "variable_speed", false, where);
    p.variable_load = r.boolean_or(v, "variable_load", false, where);
    p.vapour_injection = r.boolean_or(v, "vapour_injection", false, where);
    p.tandem = r.boolean_or(v, "tandem", false, where);
    p.displacement_m3h = r.number_or(v, "displacement_m3h", 0.0, where);

    // Looked up before the speeds are read, because the supply's frequency is the default nominal
    // speed further down.
    const PowerSupply* supply = catalogue.power_supply(p.power_supply_id);
    if (supply == nullptr)
        r.fail(where, "unknown power supply " + std::to_string(p.power_supply_id));
    bool familyFound = false;
    // A family must match the product's kind as well as exist: a compressor cannot belong to a
    // family of condensing units.
    for (const Family& f : catalogue.families) {
        if (f.id == p.family_id) {
            familyFound = true;
            if (f.kind != p.kind)
                r.fail(where, "family " + std::to_string(f.id) + " is of another kind");
        }
    }
    if (!familyFound)
        r.fail(where, "unknown family " + std::to_string(p.family_id));

    // On a 60 Hz supply the nominal speed defaults to 60, while the reference speed of the maps
    // below stays at 50 unless the file gives it.
    p.nominal_speed_Hz = r.number_or(v, "nominal_speed_Hz", supply->frequency_Hz, where);
    p.reference_speed_Hz = r.number_or(v, "reference_speed_Hz", 50.0, where);
    p.reference_superheat_K = r.number_or(v, "reference_superheat_K", 10.0, where);
    if (p.variable_speed) {
        // Required once variable_speed is set. A fixed-speed product never has this member read,
        // so its speed_range stays at zero.
        p.speed_range = r.range(v, "speed_range", where);
        const std::string unit = r.has(v, "speed_range_unit") ? r.text(v, "speed_range_unit", where) : "Hz";
        if (unit != "Hz" && unit != "rpm")
            r.fail(where, "speed_range_unit must be Hz or rpm");
        p.speed_range_unit = unit == "Hz" ? 1 : 2;
        // speed_range keeps the file's unit, while usable_speed_Hz is always in Hz. A range of
        // [1500, 3600] rpm is stored as it stands with unit code 2 and gives usable speeds of 25
        // to 60 Hz.
        const double toHz = unit == "Hz" ? 1.0 : 1.0 / 60.0;
        // A usable range given in the file is taken as Hz whatever speed_range_unit says, so the
        // factor applies only to the derived one.
        p.usable_speed_Hz = r.has(v, "usable_speed_Hz")
                                ? r.range(v, "usable_speed_Hz", where)
                                : std::make_pair(p.speed_range.first * toHz, p.speed_range.second * toHz);
    } else {
        // A fixed-speed product gets a range of one speed, so code that tests against
        // usable_speed_Hz needs no separate case for it.
        p.usable_speed_Hz = {p.nominal_speed_Hz, p.nominal_speed_Hz};
    }
    if (r.has(v, "superheat_K"))
        p.superheat_K = r.range(v, "superheat_K", where);
    p.fan_power_W = r.number_or(v, "fan_power_W", 0.0, where);
    p.fan_speed_rpm = r.integer_or(v, "fan_speed_rpm", 0, where);
    p.statuses = parseStatuses(r, v, where);

    for (const Value& m : r.array(v, "maps", where).GetArray()) {
        p.maps.push_back(parseMap(r, m, where));
        // Tested map by map, so a single map without injection flow refuses the product even if
        // the others have it. Without vapour_injection, a polynomial that is given is still kept.
        if (p.vapour_injection && !p.maps.back().injection_flow_gs) {
            r.fail(where, "a vapour-injection product needs injection_flow_gs in every map");
        }
    }
    if (p.maps.empty())
        r.fail(where, "no rating map");
    // The checks need all maps loaded, since they ask which axes are present. A compressor may
    // have both Tc and p maps. A condensing unit may carry a p map too, but not as its only one.
    if (p.kind == KIND_COMPRESSOR) {
        if (!p.map(MapAxis::CondensingTemperature) && !p.map(MapAxis::DischargePressure)) {
            r.fail(where, "a compressor needs a Tc or p rating map");
        }
        if (p.map(MapAxis::AmbientTemperature))
            r.fail(where, "a compressor has no ambient rating map");
    } else if (!p.map(MapAxis::CondensingTemperature) && !p.map(MapAxis::AmbientTemperature)) {
        r.fail(where, "a condensing unit needs a Tc or Tamb rating map");
    }
    for (const Value& e : r.array(v, "envelopes", where).GetArray()) {
        p.envelopes.push_back(parseEnvelope(r, e, where));
    }
    if (p.envelopes.empty())
        r.fail(where, "no envelope");
    // The list itself must be present but may be empty, unlike maps and envelopes, which need at
    // least one entry.
    for (const Value& t : r.array(v, "tech_data", where).GetArray()) {
        TechDataEntry entry;
        entry.key = r.text(t, "key", where);
        entry.number = r.integer(t, "number", where);
        entry.text = r.text(t, "text", where);
        entry.value = r.text(t, "value", where);
        p.tech_data.push_back(std::move(entry));
    }
    return p;
}

// Both tc_C and discharge_bar are required whichever of them discharge_by_temperature selects, and
// the member defaults of StandardPoint do not stand in for a missing number.
StandardPoint parseStandardPoint(const Reader& r, const Value& v, std::size_t index)
{
    const std::string where = "standard point #" + std::to_string(index + 1);
    StandardPoint s;
    s.kind = r.integer(v, "kind", where);
    s.rating_point = r.integer(v, "rating_point", where);
    s.te_C = r.number(v, "te_C", where);
    s.discharge_by_temperature = r.boolean_or(v, "discharge_by_temperature", false, where);
    s.tc_C = r.number(v, "tc_C", where);
    s.discharge_bar = r.number(v, "discharge_bar", where);
    s.gas_cooler_outlet_C = r.number(v, "gas_cooler_outlet_C", where);
    s.superheat_K = r.number(v, "superheat_K", where);
    s.subcooling_K = r.number(v, "subcooling_K", where);
    s.ambient_C = r.number(v, "ambient_C", where);
    return s;
}

} // namespace

// Fills `document` with the parsed tree or throws. It checks syntax and nesting only; what the
// members mean is checked by parse_catalogue.
void parse_catalogue_document(const std::string& json_text, const std::string& source, rapidjson::Document& document)
{
    const Reader r(source);
    // Runs before the parser so that nothing is built for a text that is nested too deep. The
    // offset in the message counts bytes from 0.
    if (const std::size_t at = too_deep_at(json_text); at != std::string::npos) {
        r.fail("offset " + std::to_string(at),
               "lists and objects nested deeper than " + std::to_string(kMaxNestingDepth) + " levels");
    }
    // Kept outside the lambda because Populate does not hand back the outcome of its generator;
    // the error code and offset would otherwise be lost.
    rapidjson::ParseResult result;
    const auto generate = [&](rapidjson::Document& target) {
        // Infinities are kept here so that the refusal can come from Reader::finite, which knows
        // the member's name. The parse alone could give no more than an offset.
        glacimo::platform::JsonNumberBuilder<rapidjson::Document> builder(
            target, glacimo::platform::BeyondRange::keep_infinity);
        // The stream is bounded by the given size and needs no terminating null. The encoded
        // wrapper around it skips a UTF-8 byte order mark at the start of the text.
        rapidjson::MemoryStream bytes(json_text.data(), json_text.size());
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> text(bytes);
        rapidjson::Reader reader;
        result = reader.Parse<kParseFlags>(text, builder);
        return !result.IsError();
    };
    // Populate takes over the built root only when the generator returns true. After a failed
    // parse the document holds no catalogue, so the error test must follow at once.
    document.Populate(generate);
    if (result.IsError()) {
        r.fail("offset " + std::to_string(result.Offset()), rapidjson::GetParseError_En(result.Code()));
    }
}

// Texts are copied out of `doc` into the catalogue, so the result stays valid after the document
// is destroyed on return.
Catalogue parse_catalogue(const std::string& json_text, const std::string& source)
{
    const Reader r(source);
    rapidjson::Document doc;
    parse_catalogue_document(json_text, source, doc);
    Catalogue c;
    // The first access to the root: a text that is valid JSON but not an object, such as a bare
    // list, is refused here as "top level: not an object".
    const Value& versions = r.member(doc, "versions", "top level");
    c.data_version = r.integer(versions, "data", "versions");
    c.schema_version = r.integer(versions, "schema", "versions");
    c.library_version = r.integer(versions, "library", "versions");
    if (r.has(doc, "language"))
        c.language = r.text(doc, "language", "top level");

    bool usableCategory = false;
    for (const Value& v : r.array(doc, "categories", "top level").GetArray()) {
        Category cat{r.integer(v, "id", "categories"), r.text(v, "name", "categories"),
                     r.boolean_or(v, "flag", false, "categories")};
        // Noted while reading, as the category may stand anywhere in the list; its absence is
        // known only after the loop.
        usableCategory = usableCategory || cat.id == kUsableCategory;
        c.categories.push_back(std::move(cat));
    }
    if (!usableCategory)
        r.fail("categories", "category 10 is missing");

    for (const Value& v : r.array(doc, "power_supplies", "top level").GetArray()) {
        PowerSupply ps;
        const std::string where = "power supply #" + std::to_string(c.power_supplies.size() + 1);
        // The expected id is the number of supplies stored so far plus one: the first must be 1,
        // the next 2. This also rules out duplicates and gaps without a set of seen ids.
        ps.id = r.integer(v, "id", where);
        // The solver addresses power supplies by their 1-based position.
        if (ps.id != static_cast<int>(c.power_supplies.size()) + 1)
            r.fail(where, "ids must run 1..N in order");
        ps.name = r.text(v, "name", where);
        ps.frequency_Hz = r.integer(v, "frequency_Hz", where);
        ps.phases = r.integer(v, "phases", where);
        ps.voltage_V = r.number(v, "voltage_V", where);
        if (ps.phases < 1 || !(ps.voltage_V > 0.0))
            r.fail(where, "phases and voltage must be positive");
        c.power_supplies.push_back(std::move(ps));
    }
    if (c.power_supplies.empty())
        r.fail("power_supplies", "none given");

    std::set<int> familyIds;
    // Family ids may come in any order and with gaps, so a set is needed to find repeats:
    // insert().second is false when the id is already there.
    for (const Value& v : r.array(doc, "families", "top level").GetArray()) {
        Family f{r.integer(v, "id", "families"), r.integer(v, "kind", "families"), r.text(v, "name", "families")};
        const std::string where = "family " + std::to_string(f.id);
        // 0 stands for "all families" in the program's menus.
        if (f.id < 1 || !familyIds.insert(f.id).second)
            r.fail(where, "family ids must be unique and >= 1");
        if (f.kind != KIND_COMPRESSOR && f.kind != KIND_CONDENSING_UNIT)
            r.fail(where, "kind must be 0 or 1");
        checkName(r, f.name, where);
        c.families.push_back(std::move(f));
    }

    std::vector<std::pair<double, double>> saturation;
    for (const Value& v : r.array(doc, "saturation", "top level").GetArray()) {
        saturation.push_back(r.point(v, "saturation"));
        const std::size_t n = saturation.size();
        // Each point is compared with the one before it, right after it is stored. Pressures must
        // be positive because the curve takes their logarithms, and the rise must be strict
        // because it divides by the differences. After (0, 35) and (5, 40), the point (5, 42) is
        // refused since its temperature does not rise.
        if (saturation[n - 1].second <= 0.0 || (n > 1 && !(saturation[n - 1].first > saturation[n - 2].first &&
                                                           saturation[n - 1].second > saturation[n - 2].second))) {
            r.fail("saturation", "temperatures and pressures must rise");
        }
    }
    if (saturation.size() < 2)
        r.fail("saturation", "needs at least two points");
    // The constructor checks nothing itself, so the tests above must come before it.
    c.saturation = SaturationCurve(std::move(saturation));

    const Value& points = r.array(doc, "standard_points", "top level");
    for (rapidjson::SizeType i = 0; i < points.Size(); ++i) {
        c.standard_points.push_back(parseStandardPoint(r, points[i], i));
    }

    std::set<int> productIds;
    const Value& products = r.array(doc, "products", "top level");
    for (rapidjson::SizeType i = 0; i < products.Size(); ++i) {
        // Passes the catalogue built so far, which is why this section comes after power supplies
        // and families.
        Product p = parseProduct(r, products[i], c, i);
        if (!productIds.insert(p.id).second) {
            r.fail("product " + std::to_string(p.id), "the id is used twice (ids are unique across power supplies)");
        }
        c.products.push_back(std::move(p));
    }
    return c;
}

// Reads the whole file into memory and parses it. The path doubles as the source name, so file
// errors and content errors start with the same words.
Catalogue load_catalogue(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    const glacimo::platform::FileCheck check =
        glacimo::platform::read_regular_file(path, kMaxCatalogueFileBytes, bytes);
    // A file that cannot be opened gets its own wording; other problems are described by the check
    // itself, which is given the size limit for its text.
    if (check.problem == glacimo::platform::FileProblem::cannot_open) {
        throw CatalogueError("catalogue " + path + ": cannot be read");
    }
    if (check.problem != glacimo::platform::FileProblem::none) {
        throw CatalogueError("catalogue " + path + ": " + check.text(kMaxCatalogueFileBytes));
    }
    return parse_catalogue(std::string(bytes.begin(), bytes.end()), path);
}

} // namespace selection_server

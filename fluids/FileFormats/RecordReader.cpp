/*
 * Turns the JSON text of a fluid record into an Equations object. read_fluid_record parses the
 * text, checks its outline, enters the member "equations" and passes the archive to load, which
 * fills the record group by group. Failures in the outline are thrown, while those inside a group
 * or slot are logged and leave the record partly filled. The program version read with the first
 * texts decides how the second group is read, so that order matters.
 */
#include "FileFormats/CerealJson.h" // first: configures RapidJSON

#include "FileFormats/RecordReader.h"

#include "FileFormats/EquationReader.h"
#include "FluidModels/Logger.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace VAPRIX {

namespace {

//! Files written by programs older than this version carry no valid
//! "use_twophase" flag.
const std::vector<int> kTwophaseFlagVersion = {4, 9, 9};

// The version comes last, so a failure at either earlier key also leaves it unread, and load then
// works with the value that clear() left.
void load_texts(JsonArchive& archive, Equations& record)
{
    read_value(archive, "author", record.author);
    read_value(archive, "date", record.date);
    read_value(archive, "gui_version", record.gui_version);
}

void load_header(JsonArchive& archive, Equations& record, const std::vector<int>& version)
{
    auto fluid = std::make_shared<BaseFluid>();
    bool has_fluid = false;
    read_value(archive, "has_fluid", has_fluid);
    if (has_fluid) {
        {
            // The inner scope leaves the "fluid" node before the next key is read, because the
            // keys that follow belong to the enclosing object.
            JsonNode node(archive, "fluid");
            load_base_fluid(archive, *fluid);
        }
        // The fluid is attached only once it has loaded completely; if loading throws, the record
        // does not receive a half-filled one.
        record.fluid = fluid;
    }
    read_value(archive, "fluid_name", record.fluid_name);
    read_value(archive, "data_source_eos", record.data_source_eos);
    read_value(archive, "data_version_eos", record.data_version_eos);
    read_value(archive, "data_source_transport", record.data_source_transport);
    read_value(archive, "data_version_transport", record.data_version_transport);
    read_value(archive, "description", record.description);
    read_value(archive, "T_max", record.T_max);
    read_value(archive, "T_min", record.T_min);
    read_value(archive, "p_max", record.p_max);
    read_value(archive, "p_min", record.p_min);
    read_value(archive, "v_max", record.v_max);
    read_value(archive, "v_min", record.v_min);
    read_value(archive, "T_dew_min", record.T_dew_min);
    read_value(archive, "T_dew_max_p_max", record.T_dew_max_p_max);
    read_value(archive, "T_min_liq", record.T_min_liq);
    read_value(archive, "T_range_num", record.T_range_num);
    read_value(archive, "p_range_num", record.p_range_num);
    read_value(archive, "use_transcritical", record.use_transcritical);
    read_value(archive, "use_eos", record.use_eos);
    read_value(archive, "use_transport", record.use_transport);
    read_value(archive, "use_liquid", record.use_liquid);
    // Version (4, 9, 8) sets the flag to false without looking at the key, while (4, 10) reads it.
    // An empty version list also counts as older.
    if (version_less(version, kTwophaseFlagVersion)) {
        record.use_twophase = false;
    } else {
        read_value(archive, "use_twophase", record.use_twophase);
    }
    read_value(archive, "dT_sat", record.dT_sat);
    read_value(archive, "dT_crt", record.dT_crt);
    read_value(archive, "dT_lim", record.dT_lim);
}

} // namespace

std::vector<int> split_version(const std::string& version)
{
    // The added dot puts one character before each number, so every pass takes a separator and
    // then an integer. For "4.9.9-beta" the fourth pass takes "-", fails on "b" and ends with (4,
    // 9, 9). The separator may be any character, and a number too large for int ends the list as
    // well.
    std::istringstream in("." + version);
    std::vector<int> numbers;
    char separator = 0;
    while (in.get(separator)) {
        int number = 0;
        if (!(in >> number)) {
            break;
        }
        numbers.push_back(number);
    }
    return numbers;
}

bool version_less(const std::vector<int>& a, const std::vector<int>& b)
{
    // Comparing numbers puts (4, 10) after (4, 9, 9), where comparing the texts would put it
    // before; (4, 9) is less than (4, 9, 9).
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

void load(JsonArchive& archive, Equations& record)
{
    const Logger& logger = ensure_library_logger();
    // Clearing comes first because a group that fails leaves its remaining fields untouched.
    record.clear();
    try {
        load_texts(archive, record);
    } catch (const std::exception&) {
        VAPRIX_LOG_WARN(logger, "Could not load base properties for \"{}\".", "VAPRIX::Equations");
    }
    const std::vector<int> version = split_version(record.gui_version);
    try {
        load_header(archive, record, version);
    } catch (const std::exception&) {
        VAPRIX_LOG_WARN(logger, "Could not load PropertyEquation objects for \"{}\".", "VAPRIX::Equations");
    }
    // Copy the names first: storing an equation never changes the map, but
    // the loop must not depend on that.
    std::vector<std::string> names;
    names.reserve(record.slot_map.size());
    for (const auto& entry : record.slot_map) {
        names.push_back(entry.first);
    }
    for (const std::string& name : names) {
        // Each slot has its own try block, so an unreadable equation costs only that slot.
        try {
            const auto loaded = load_equation_slot(archive, name);
            record.set_equation(name, loaded.first);
        } catch (const std::exception&) {
            VAPRIX_LOG_WARN(logger, "Could not load equation object \"{}\".", name);
        }
    }
}

EquationsPtr read_fluid_record(const std::string& json_text)
{
    // The archive accepts any document; check the outline first so that a
    // text that is not a fluid record fails as a whole.
    rapidjson::Document document;
    if (const std::string refusal = parse_json(json_text, document); !refusal.empty()) {
        throw std::runtime_error("fluid record is not valid JSON: " + refusal);
    }
    // FindMember may only be called on an object, so this test has to come before the search.
    if (!document.IsObject()) {
        throw std::runtime_error("fluid record: the document is not an object");
    }
    const auto member = document.FindMember("equations");
    // JsonNode would also enter an array; every named read in it would then fail with a mere
    // warning and the caller would get an unfilled record.
    if (member == document.MemberEnd() || !member->value.IsObject()) {
        throw std::runtime_error("fluid record: no object \"equations\"");
    }
    JsonArchive archive(document);
    auto record = std::make_shared<Equations>();
    // Declared after the archive, the node is destroyed before it, as its destructor still calls
    // the archive.
    JsonNode node(archive, "equations");
    load(archive, *record);
    return record;
}

} // namespace VAPRIX

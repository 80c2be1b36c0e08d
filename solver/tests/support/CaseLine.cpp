/*
 * Turns a calculation point into one line of text and back. Both directions start from the design
 * point of the configuration: parsing overwrites what the line names, formatting writes the
 * numbers that differ from it. One table ties each field name to its place in the input record and
 * serves the parser, the formatter and the lookups by name, so a field added there reaches them
 * all. The fixed-speed flag is no double and is handled beside the table at each of these places.
 */
#include "CaseLine.h"

#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace glacimo::example {

namespace {

// A name and a pointer to member, which is applied to whichever record is at hand. The member type
// admits doubles only.
struct FieldEntry {
    const char* Name;
    double CSolverCycleInputs::*Member;
};

// The order here is the order in which FormatCaseLine writes the fields and InputFieldNames lists
// them.
constexpr FieldEntry Fields[] = {
    {"TeLT", &CSolverCycleInputs::TeLT},
    {"TeMT", &CSolverCycleInputs::TeMT},
    {"TeAC", &CSolverCycleInputs::TeAC},
    {"Tinterm", &CSolverCycleInputs::Tinterm},
    {"Tamb", &CSolverCycleInputs::Tamb},
    {"QeReqLT", &CSolverCycleInputs::QeReqLT},
    {"QeReqMT", &CSolverCycleInputs::QeReqMT},
    {"QeReqIT", &CSolverCycleInputs::QeReqIT},
    {"DTshLT", &CSolverCycleInputs::DTshLT},
    {"DTshLT_add", &CSolverCycleInputs::DTshLT_add},
    {"DTshMT", &CSolverCycleInputs::DTshMT},
    {"DTshMT_add", &CSolverCycleInputs::DTshMT_add},
    {"DTshIT", &CSolverCycleInputs::DTshIT},
    {"DTshIT_add", &CSolverCycleInputs::DTshIT_add},
    {"PMaxReceiver", &CSolverCycleInputs::PMaxReceiver},
    {"PMaxGasCooler", &CSolverCycleInputs::PMaxGasCooler},
    {"PgcFixed", &CSolverCycleInputs::PgcFixed},
    {"T_sc_min", &CSolverCycleInputs::T_sc_min},
    {"T_sc_max", &CSolverCycleInputs::T_sc_max},
    {"T_tc_min", &CSolverCycleInputs::T_tc_min},
    {"DTsc", &CSolverCycleInputs::DTsc},
    {"DT_amb_sc", &CSolverCycleInputs::DT_amb_sc},
    {"DT_amb_tc", &CSolverCycleInputs::DT_amb_tc},
    {"DTltDesupMax", &CSolverCycleInputs::DTltDesupMax},
    {"TMtHrOut", &CSolverCycleInputs::TMtHrOut},
    {"EtaSubcooler", &CSolverCycleInputs::EtaSubcooler},
    {"DTshSubcooler", &CSolverCycleInputs::DTshSubcooler},
    {"DTpinchEcon", &CSolverCycleInputs::DTpinchEcon},
    {"DTshEvi", &CSolverCycleInputs::DTshEvi},
    {"TDiscMax", &CSolverCycleInputs::TDiscMax},
    {"CU_VarSpeedLt", &CSolverCycleInputs::CU_VarSpeedLt},
    {"CU_VarSpeedMt", &CSolverCycleInputs::CU_VarSpeedMt},
};

constexpr const char* FixedSpeedName = "CU_FixedSpeedMt";

// Exact, case-sensitive match; nullptr tells the caller that the name is not in the table.
const FieldEntry* FindField(const std::string& Name)
{
    for (const FieldEntry& f : Fields)
        if (Name == f.Name)
            return &f;
    return nullptr;
}

double ReadNumber(const std::string& Text, const std::string& Field)
{
    // The C locale's reading whatever the process's locale: std::istringstream
    // with the classic locale.
    std::istringstream in(Text);
    in.imbue(std::locale::classic());
    double v = 0.0;
    in >> v;
    // The whole text has to be consumed: "5K" reads as 5 but leaves the stream short of its end,
    // so it goes on to strtod, which stops at the K as well, and is refused.
    if (in.fail() || !in.eof()) {
        // The stream reads neither "inf" nor "nan": strtod in the C locale does.
        char* end = nullptr;
        v = std::strtod(Text.c_str(), &end);
        // The test for empty text is needed because end then equals the end of the text, and
        // "TeLT=" would pass as 0.
        if (Text.empty() || end != Text.c_str() + Text.size())
            throw std::invalid_argument("case line: " + Field + "=" + Text + " is not a number");
    }
    return v;
}

// Splits at commas. Empty text gives an empty list, so "LT=" clears the stage's products, while an
// empty item between commas, as in "1,,2", throws.
std::vector<std::int32_t> ReadIds(const std::string& Text, const std::string& Stage)
{
    std::vector<std::int32_t> ids;
    std::istringstream in(Text);
    std::string item;
    while (std::getline(in, item, ',')) {
        char* end = nullptr;
        const long id = std::strtol(item.c_str(), &end, 10);
        if (item.empty() || end != item.c_str() + item.size())
            throw std::invalid_argument("case line: " + Stage + "=" + Text + " is not a list of product ids");
        ids.push_back(static_cast<std::int32_t>(id));
    }
    return ids;
}

// Tries ever more digits until the text reads back as the same double: 263.15 is done at 6 digits,
// while 0.1 + 0.2 needs all 17 that a double can require.
std::string Shortest(double v)
{
    for (int digits = 6; digits <= 17; ++digits) {
        std::ostringstream s;
        s.imbue(std::locale::classic());
        s << std::setprecision(digits) << v;
        if (std::strtod(s.str().c_str(), nullptr) == v)
            return s.str();
    }
    // NaN ends up here, as it compares unequal even to itself and no pass of the loop can return
    // it.
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s << std::setprecision(17) << v;
    return s.str();
}

// Written without spaces, since ParseCaseLine splits the line at white space; the ids 3 and 7 give
// "3,7".
std::string IdList(const std::vector<std::int32_t>& Ids)
{
    std::string s;
    for (const std::int32_t id : Ids)
        s += (s.empty() ? "" : ",") + std::to_string(id);
    return s;
}

} // namespace

ExamplePoint ParseCaseLine(const std::string& Line)
{
    std::istringstream in(Line);
    std::string word;
    // The size check refuses "12", which would otherwise pass as configuration 1.
    if (!(in >> word) || word.size() != 1 || word[0] < '1' || word[0] > '5')
        throw std::invalid_argument("case line: \"" + Line + "\" does not start with a configuration 1 to 5");
    // The words that follow are applied to this point in turn, so the last one wins when a field
    // is named twice.
    ExamplePoint p = DesignPoint(word[0] - '0');
    std::vector<StageProducts> stages = p.Stages;
    while (in >> word) {
        const std::size_t eq = word.find('=');
        if (eq == std::string::npos || eq == 0)
            throw std::invalid_argument("case line: \"" + word + "\" is not <field>=<value>");
        const std::string name = word.substr(0, eq);
        const std::string value = word.substr(eq + 1);
        // 0 marks a name that is no stage, which relies on the stage constants being non-zero.
        const std::int32_t stage = name == "LT"   ? CSOLVER_STAGE_LT
                                   : name == "MT" ? CSOLVER_STAGE_MT
                                   : name == "IT" ? CSOLVER_STAGE_IT
                                                  : 0;
        if (stage != 0) {
            bool found = false;
            for (StageProducts& s : stages) {
                if (s.Stage == stage) {
                    // Replaces the design point's products instead of adding to them: after "MT=1
                    // MT=2" only 2 is left.
                    s.Products = ReadIds(value, name);
                    found = true;
                }
            }
            if (!found)
                stages.push_back({stage, ReadIds(value, name)});
        } else if (name == FixedSpeedName) {
            // Any non-zero number sets the flag to 1, so 0.5 counts as on.
            p.Inputs.CU_FixedSpeedMt = ReadNumber(value, name) != 0.0 ? 1 : 0;
        } else if (const FieldEntry* f = FindField(name)) {
            p.Inputs.*(f->Member) = ReadNumber(value, name);
        } else {
            throw std::invalid_argument("case line: no input field is called \"" + name + "\"");
        }
    }
    p.Stages = stages;
    return p;
}

std::string FormatCaseLine(const ExamplePoint& Point, bool AllFields)
{
    const ExamplePoint design = DesignPoint(Point.Cycle);
    std::string s = std::to_string(Point.Cycle);
    for (const FieldEntry& f : Fields) {
        const double v = Point.Inputs.*(f.Member);
        const double d = design.Inputs.*(f.Member);
        // Compares the bits, not the values: a NaN equal in bits to the design's counts as
        // unchanged, and -0.0 against 0.0 is written out.
        if (AllFields || std::memcmp(&v, &d, sizeof v) != 0)
            s += std::string(" ") + f.Name + "=" + Shortest(v);
    }
    if (AllFields || Point.Inputs.CU_FixedSpeedMt != design.Inputs.CU_FixedSpeedMt)
        s += std::string(" ") + FixedSpeedName + "=" + std::to_string(Point.Inputs.CU_FixedSpeedMt);
    // Stages come out as MT, LT, IT whatever their order in the point, so equal points give equal
    // lines. They are written even where they match the design point.
    for (const std::int32_t stage : {CSOLVER_STAGE_MT, CSOLVER_STAGE_LT, CSOLVER_STAGE_IT}) {
        for (const StageProducts& st : Point.Stages) {
            if (st.Stage == stage && !st.Products.empty())
                s += std::string(stage == CSOLVER_STAGE_MT   ? " MT="
                                 : stage == CSOLVER_STAGE_LT ? " LT="
                                                             : " IT=") +
                     IdList(st.Products);
        }
    }
    return s;
}

const std::vector<std::string>& InputFieldNames()
{
    // Built once, on the first call; the reference returned stays valid until the program ends.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const FieldEntry& f : Fields)
            n.emplace_back(f.Name);
        n.emplace_back(FixedSpeedName);
        return n;
    }();
    return names;
}

// The pointer leads into In itself: writing through it changes the record, and it is valid only as
// long as the record lives.
double* InputField(CSolverCycleInputs& In, const std::string& Name)
{
    const FieldEntry* f = FindField(Name);
    return f != nullptr ? &(In.*(f->Member)) : nullptr;
}

const double* InputField(const CSolverCycleInputs& In, const std::string& Name)
{
    const FieldEntry* f = FindField(Name);
    return f != nullptr ? &(In.*(f->Member)) : nullptr;
}

} // namespace glacimo::example

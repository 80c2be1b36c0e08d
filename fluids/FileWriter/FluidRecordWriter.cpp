/*
 * Turns a fluid record into a RapidJSON document holding a single "equations" object, and that
 * document into text. The header fields come first, then each entry of the slot map, where the
 * dynamic type of the equation selects the layout of its object. Nested values are built
 * separately and moved into their parent, which works because they all use the allocator of the
 * one document. Building and printing are separate steps, so a caller can edit the document in
 * between.
 */
#include "FileFormats/CerealJson.h" // first: configures RapidJSON

#include "FileWriter/FluidRecordWriter.h"

#include "FluidModels/ChebyshevEquation.h"
#include "FluidModels/FixedChebyshev.h"
#include "FluidModels/MartinHouEquation.h"
#include "FluidModels/PolynomialEquation.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <stdexcept>

namespace ORVEK {

namespace {

using Value = rapidjson::Value;
using Allocator = rapidjson::Document::AllocatorType;

//! Builds members of one JSON object.
class ObjectBuilder {
public:
    // The object must start as kObjectType, since AddMember requires an object and a default Value
    // is null.
    explicit ObjectBuilder(Allocator& allocator) : allocator_(allocator), object_(rapidjson::kObjectType) {}

    // The other overloads end here. AddMember moves the value and leaves the local one null, so
    // nothing is copied deeply. The key is copied into the allocator, so callers may pass the
    // characters of a temporary string. Repeated keys are not detected; a second add appends a
    // second member.
    ObjectBuilder& add(const char* key, Value value)
    {
        object_.AddMember(Value(key, allocator_), value, allocator_);
        return *this;
    }
    ObjectBuilder& add(const char* key, const std::string& text)
    {
        // Passing the allocator makes RapidJSON copy the characters, so the document does not
        // depend on the lifetime of the record. The explicit size keeps text with embedded null
        // characters whole.
        return add(key, Value(text.c_str(), static_cast<rapidjson::SizeType>(text.size()), allocator_));
    }
    // Without this overload a char pointer would convert to bool, which overload resolution
    // prefers to std::string, and the text would be written as true.
    ObjectBuilder& add(const char* key, const char* text) { return add(key, std::string(text)); }
    ObjectBuilder& add(const char* key, double number) { return add(key, Value(number)); }
    ObjectBuilder& add(const char* key, int number) { return add(key, Value(number)); }
    ObjectBuilder& add(const char* key, bool flag) { return add(key, Value(flag)); }
    // Call this last: the move leaves a null value in the builder, and members can no longer be
    // added to it.
    Value take() { return std::move(object_); }
    Allocator& allocator() { return allocator_; }

private:
    // Held by reference, so the document that owns the allocator must outlive the builder and the
    // values taken from it.
    Allocator& allocator_;
    Value object_;
};

// Writes one inner array per matrix row, whatever the storage order of Eigen. A 2 x 3 matrix gives
// rows 2, cols 3 and data with two arrays of three numbers. An empty matrix gives an empty data
// array, and its shape is still recorded.
Value matrix_value(const Eigen::MatrixXd& m, Allocator& allocator)
{
    Value data(rapidjson::kArrayType);
    for (Eigen::Index i = 0; i < m.rows(); ++i) {
        Value row(rapidjson::kArrayType);
        for (Eigen::Index j = 0; j < m.cols(); ++j) {
            row.PushBack(Value(m(i, j)), allocator);
        }
        // PushBack moves the row out and leaves it null, which is why each pass declares a new
        // one.
        data.PushBack(row, allocator);
    }
    ObjectBuilder object(allocator);
    object.add("rows", static_cast<int>(m.rows())).add("cols", static_cast<int>(m.cols())).add("data", std::move(data));
    return object.take();
}

// Used both for the fluid of the record and for the fluid of an equation, so the two have the same
// members. Components and mass fractions are written as independent lists, paired only by
// position.
Value fluid_value(const VAPRIX::BaseFluid& fluid, Allocator& allocator)
{
    Value components(rapidjson::kArrayType);
    for (const std::string& component : fluid.components) {
        components.PushBack(Value(component.c_str(), allocator), allocator);
    }
    Value fractions(rapidjson::kArrayType);
    for (double fraction : fluid.mass_fractions) {
        fractions.PushBack(Value(fraction), allocator);
    }
    ObjectBuilder object(allocator);
    object.add("name", fluid.name)
        .add("components", std::move(components))
        .add("mass_fractions", std::move(fractions))
        .add("molar_mass", fluid.molar_mass)
        .add("p_crit", fluid.p_crit)
        .add("T_crit", fluid.T_crit)
        .add("v_crit", fluid.v_crit);
    return object.take();
}

// A null equation stands for a form without a property part of its own. The fields of a default
// polynomial are then written, so the object still has the full set of members.
void add_property_part(ObjectBuilder& object, const VAPRIX::PropertyEquation* equation)
{
    static const VAPRIX::Polynomial defaults;
    const VAPRIX::PropertyEquation& e = equation != nullptr ? *equation : defaults;
    object.add("data_source", e.data_source)
        .add("data_version", e.data_version)
        .add("reference", e.reference)
        .add("description", e.description_text)
        .add("p_min", e.p_min)
        .add("p_max", e.p_max)
        .add("T_min", e.T_min)
        .add("T_max", e.T_max)
        .add("v_min", e.v_min)
        .add("v_max", e.v_max)
        .add("has_fluid", static_cast<bool>(e.fluid));
    // The nested object is present only when has_fluid is true, so the flag has to be read first.
    if (e.fluid) {
        object.add("fluid", fluid_value(*e.fluid, object.allocator()));
    }
}

template <typename F>
void add_transform(ObjectBuilder& object, const VAPRIX::LogFunc<F>& equation)
{
    object.add("log_x", equation.log_x)
        .add("log_y", equation.log_y)
        .add("log_z", equation.log_z)
        .add("nrm_x", equation.nrm_x)
        .add("nrm_y", equation.nrm_y)
        .add("nrm_z", equation.nrm_z);
}

// Writes the same six keys as add_transform, for forms that carry no transform: no logarithms and
// normalisation values of 1.
void add_identity_transform(ObjectBuilder& object)
{
    object.add("log_x", false).add("log_y", false).add("log_z", false);
    object.add("nrm_x", 1.0).add("nrm_y", 1.0).add("nrm_z", 1.0);
}

Value chebyshev_inner(const Eigen::MatrixXd& coeffs, double x_start, double x_end, double y_start, double y_end,
                      Allocator& allocator)
{
    ObjectBuilder cheb(allocator);
    cheb.add("x_start", x_start)
        .add("x_end", x_end)
        .add("y_start", y_start)
        .add("y_end", y_end)
        .add("coeffs", matrix_value(coeffs, allocator));
    return cheb.take();
}

// Tests for one fixed size. On a mismatch it returns false before touching the object, so several
// sizes can be tried in turn on the same builder.
template <int N, int M>
bool add_fixed(ObjectBuilder& object, const VAPRIX::VaprixEquation& equation)
{
    const auto* fixed = dynamic_cast<const VAPRIX::FixedChebyshev<N, M>*>(&equation);
    if (fixed == nullptr) {
        return false;
    }
    add_property_part(object, nullptr);
    add_identity_transform(object);
    // Copies the coefficients into a dynamically sized matrix, so one chebyshev_inner serves every
    // size.
    const Eigen::MatrixXd coeffs = fixed->coefficients;
    object.add("cheb",
               chebyshev_inner(coeffs, fixed->x_start, fixed->x_end, fixed->y_start, fixed->y_end, object.allocator()));
    return true;
}

// A series of five becomes a 5 x 1 matrix: rows 5, cols 1 and data with five arrays of one number
// each.
Value series_value(const Eigen::Matrix<double, 5, 1>& series, Allocator& allocator)
{
    return matrix_value(Eigen::MatrixXd(series), allocator);
}

//! The equation object and its kind number.
std::pair<Value, int> equation_value(const VAPRIX::VaprixEquation& equation, Allocator& allocator)
{
    ObjectBuilder object(allocator);
    if (const auto* polynomial = dynamic_cast<const VAPRIX::Polynomial*>(&equation)) {
        add_property_part(object, polynomial);
        add_transform(object, *polynomial);
        // An equation without an inner function is written with a default one, so "poly" is
        // present in every polynomial object.
        const ORVEK::Polynomial<double> inner =
            polynomial->function ? *polynomial->function : ORVEK::Polynomial<double>();
        ObjectBuilder poly(allocator);
        poly.add("x_low", inner.x_low).add("y_low", inner.y_low).add("coeffs", matrix_value(inner.coeffs, allocator));
        object.add("poly", poly.take());
        return {object.take(), VAPRIX::POLYNOMIAL_EQUATION};
    }
    if (const auto* chebyshev = dynamic_cast<const VAPRIX::Chebyshev*>(&equation)) {
        add_property_part(object, chebyshev);
        add_transform(object, *chebyshev);
        const ORVEK::Chebyshev inner = chebyshev->function ? *chebyshev->function : ORVEK::Chebyshev();
        object.add("cheb",
                   chebyshev_inner(inner.coeffs, inner.x_start, inner.x_end, inner.y_start, inner.y_end, allocator));
        return {object.take(), VAPRIX::CHEBYSHEV_EQUATION};
    }
    // The || stops at the first size that matches, so the members are added once. A further fixed
    // size needs its own call here; otherwise it falls through to the throw below.
    if (add_fixed<26, 1>(object, equation) || add_fixed<11, 11>(object, equation) ||
        add_fixed<16, 16>(object, equation) || add_fixed<21, 21>(object, equation)) {
        return {object.take(), VAPRIX::CHEBYSHEV_EQUATION};
    }
    if (const auto* martin_hou = dynamic_cast<const VAPRIX::MartinHouEquation*>(&equation)) {
        add_property_part(object, martin_hou);
        object.add("A", series_value(martin_hou->A, allocator))
            .add("B", series_value(martin_hou->B, allocator))
            .add("C", series_value(martin_hou->C, allocator))
            .add("b", martin_hou->b)
            .add("K", martin_hou->K)
            .add("alpha", martin_hou->alpha)
            .add("cdot", martin_hou->cdot)
            .add("href", martin_hou->href)
            .add("sref", martin_hou->sref)
            .add("hvT_coeffs", matrix_value(Eigen::MatrixXd(martin_hou->hvT_coeffs), allocator));
        return {object.take(), VAPRIX::MARTIN_HOU_EOS};
    }
    // Reached by a ChebyshevEquationOfState, for example, as it derives from none of the types
    // tested above. The exception abandons the whole document, not just this slot.
    throw std::invalid_argument("fluid record writer: equation kind \"" + equation.description() +
                                "\" cannot be written");
}

} // namespace

rapidjson::Document fluid_record_document(const VAPRIX::Equations& record)
{
    rapidjson::Document document(rapidjson::kObjectType);
    Allocator& allocator = document.GetAllocator();
    ObjectBuilder object(allocator);
    object.add("author", record.author)
        .add("date", record.date)
        .add("gui_version", record.gui_version)
        .add("has_fluid", static_cast<bool>(record.fluid));
    if (record.fluid) {
        object.add("fluid", fluid_value(*record.fluid, allocator));
    }
    object.add("fluid_name", record.fluid_name)
        .add("data_source_eos", record.data_source_eos)
        .add("data_version_eos", record.data_version_eos)
        .add("data_source_transport", record.data_source_transport)
        .add("data_version_transport", record.data_version_transport)
        .add("description", record.description)
        .add("T_max", record.T_max)
        .add("T_min", record.T_min)
        .add("p_max", record.p_max)
        .add("p_min", record.p_min)
        .add("v_max", record.v_max)
        .add("v_min", record.v_min)
        .add("T_dew_min", record.T_dew_min)
        .add("T_dew_max_p_max", record.T_dew_max_p_max)
        .add("T_min_liq", record.T_min_liq)
        .add("T_range_num", record.T_range_num)
        .add("p_range_num", record.p_range_num)
        .add("use_transcritical", record.use_transcritical)
        .add("use_eos", record.use_eos)
        .add("use_transport", record.use_transport)
        .add("use_liquid", record.use_liquid)
        .add("use_twophase", record.use_twophase)
        .add("dT_sat", record.dT_sat)
        .add("dT_crt", record.dT_crt)
        .add("dT_lim", record.dT_lim);
    // A slot named p_Tv_V yields "p_Tv_V_type" and, if it is filled, "p_Tv_V" with the equation
    // object.
    for (const auto& entry : record.slot_map) {
        const std::string type_key = entry.first + "_type";
        // The map holds pointers to the equation pointers of the slots. The outer one is
        // dereferenced untested and must be valid even for an empty slot; only the inner one may
        // be null.
        const VAPRIX::VaprixEquationPtr& equation = *entry.second;
        if (!equation) {
            object.add(type_key.c_str(), static_cast<int>(VAPRIX::UNKNOWN_EQUATION_TYPE));
            continue;
        }
        auto written = equation_value(*equation, allocator);
        object.add(type_key.c_str(), written.second);
        object.add(entry.first.c_str(), std::move(written.first));
    }
    // The members were gathered in a separate object and are moved in at the end. Their memory
    // belongs to the allocator of the document, which goes to the caller with it.
    document.AddMember("equations", object.take(), allocator);
    return document;
}

// The flag is needed because the writer otherwise rejects NaN and infinity, Accept returns false
// and the function throws. Such numbers are ordinary here: the critical constants of a fluid are
// NaN until they are set.
std::string json_text(const rapidjson::Value& document)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>, rapidjson::CrtAllocator,
                      rapidjson::kWriteNanAndInfFlag>
        writer(buffer);
    if (!document.Accept(writer)) {
        throw std::runtime_error("fluid record writer: cannot write the JSON text");
    }
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::string fluid_record_json(const VAPRIX::Equations& record)
{
    return json_text(fluid_record_document(record));
}

} // namespace ORVEK

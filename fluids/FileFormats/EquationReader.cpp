/*
 * Builds the equation object of one slot from a JSON record. The slot's type number selects one of
 * three loaders; each reads the shared property part first and then its own coefficients, which
 * pass through load_matrix. All functions advance the same archive, and each JsonNode sits in a
 * block of its own so that its lifetime ends before the next sibling key is read. Objects are
 * filled completely before they are handed on, and errors leave as exceptions.
 */
#include "FileFormats/CerealJson.h" // first: configures RapidJSON

#include "FileFormats/EquationReader.h"

#include "FluidModels/ChebyshevEquation.h"
#include "FluidModels/FixedChebyshev.h"
#include "FluidModels/IsClose.h"
#include "FluidModels/MartinHouEquation.h"
#include "FluidModels/PolynomialEquation.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace VAPRIX {

namespace {

//! Number of coefficients of each Martin-Hou series.
constexpr Eigen::Index kSeriesLength = 5;
//! Number of ideal-gas heat-capacity coefficients.
constexpr Eigen::Index kHeatCapacityLength = 9;

// Works on the array that the caller has already entered; its size is taken first, so an empty
// array gives an empty vector.
std::vector<double> read_number_array(JsonArchive& archive)
{
    std::vector<double> values(archive.load_size());
    for (double& value : values) {
        archive.load_value(value);
    }
    return values;
}

void load_property_part(JsonArchive& archive, PropertyEquation& equation)
{
    read_value(archive, "data_source", equation.data_source);
    read_value(archive, "data_version", equation.data_version);
    read_value(archive, "reference", equation.reference);
    read_value(archive, "description", equation.description_text);
    read_value(archive, "p_min", equation.p_min);
    read_value(archive, "p_max", equation.p_max);
    read_value(archive, "T_min", equation.T_min);
    read_value(archive, "T_max", equation.T_max);
    read_value(archive, "v_min", equation.v_min);
    read_value(archive, "v_max", equation.v_max);
    bool has_fluid = false;
    read_value(archive, "has_fluid", has_fluid);
    // The "fluid" object is looked for only when the flag is set; a record without one leaves the
    // equation's fluid untouched.
    if (has_fluid) {
        auto fluid = std::make_shared<BaseFluid>();
        {
            JsonNode node(archive, "fluid");
            load_base_fluid(archive, *fluid);
        }
        // Set only after the whole object was read, so an exception on the way cannot leave the
        // equation with a half-filled fluid.
        equation.set_fluid(fluid);
    }
}

// Shared by the polynomial and the Chebyshev loader; the Martin-Hou loader reads no such settings.
template <typename F>
void load_transform(JsonArchive& archive, LogFunc<F>& equation)
{
    read_value(archive, "log_x", equation.log_x);
    read_value(archive, "log_y", equation.log_y);
    read_value(archive, "log_z", equation.log_z);
    read_value(archive, "nrm_x", equation.nrm_x);
    read_value(archive, "nrm_y", equation.nrm_y);
    read_value(archive, "nrm_z", equation.nrm_z);
}

VaprixEquationPtr load_polynomial(JsonArchive& archive)
{
    auto equation = std::make_shared<Polynomial>();
    load_property_part(archive, *equation);
    load_transform(archive, *equation);
    ORVEK::Polynomial<double> inner;
    {
        JsonNode node(archive, "poly");
        read_value(archive, "x_low", inner.x_low);
        read_value(archive, "y_low", inner.y_low);
        Eigen::MatrixXd coefficients;
        {
            JsonNode coeffs(archive, "coeffs");
            load_matrix(archive, coefficients);
        }
        inner.setCoefficients(coefficients);
    }
    equation->setPoly(inner);
    return equation;
}

//! The fixed-size form of an untransformed Chebyshev equation of one of the
//! four fixed shapes, else empty.
VaprixEquationPtr fixed_size_form(const Chebyshev& equation)
{
    // The fixed-size form is built from the series alone, so a logarithm or a factor other than 1
    // would be lost in it. Such equations keep the general form; the factors are compared within a
    // tolerance.
    const bool untransformed =
        !equation.log_x && !equation.log_y && !equation.log_z && is_close(equation.nrm_x, 1.0, kDoubleEpsilon) &&
        is_close(equation.nrm_y, 1.0, kDoubleEpsilon) && is_close(equation.nrm_z, 1.0, kDoubleEpsilon);
    if (!untransformed || !equation.function) {
        return nullptr;
    }
    const ORVEK::Chebyshev& series = *equation.function;
    // A series of another shape, say 12 x 12, falls through all four attempts, and load_chebyshev
    // then returns the general equation.
    if (auto fixed = FixedChebyshev<26, 1>::from(series)) {
        return fixed;
    }
    if (auto fixed = FixedChebyshev<11, 11>::from(series)) {
        return fixed;
    }
    if (auto fixed = FixedChebyshev<16, 16>::from(series)) {
        return fixed;
    }
    if (auto fixed = FixedChebyshev<21, 21>::from(series)) {
        return fixed;
    }
    return nullptr;
}

VaprixEquationPtr load_chebyshev(JsonArchive& archive)
{
    auto equation = std::make_shared<Chebyshev>();
    load_property_part(archive, *equation);
    load_transform(archive, *equation);
    ORVEK::Chebyshev inner;
    {
        JsonNode node(archive, "cheb");
        double x_start = 0.0;
        double x_end = 0.0;
        double y_start = 0.0;
        double y_end = 0.0;
        read_value(archive, "x_start", x_start);
        read_value(archive, "x_end", x_end);
        read_value(archive, "y_start", y_start);
        read_value(archive, "y_end", y_end);
        // Both ends of a range are set in one call, which is why they are read into locals first.
        inner.set_x_range(x_start, x_end);
        inner.set_y_range(y_start, y_end);
        Eigen::MatrixXd coefficients;
        {
            JsonNode coeffs(archive, "coeffs");
            load_matrix(archive, coefficients);
        }
        inner.setCoefficients(coefficients);
    }
    equation->setCheb(inner);
    // fixed_size_form reads the series through the equation, so this has to follow setCheb.
    if (VaprixEquationPtr fixed = fixed_size_form(*equation)) {
        return fixed;
    }
    return equation;
}

//! Reads the five-value series `key`; fewer values are an error of the slot.
MartinHouEquation::Series load_series(JsonArchive& archive, const char* key)
{
    Eigen::MatrixXd m;
    {
        JsonNode node(archive, key);
        load_matrix(archive, m);
    }
    // Rows of unequal length also end here, because load_matrix turns them into an empty matrix of
    // size 0.
    if (m.size() < kSeriesLength) {
        throw std::runtime_error(std::string("Martin-Hou series \"") + key + "\" holds fewer than five values");
    }
    MartinHouEquation::Series series;
    for (Eigen::Index i = 0; i < kSeriesLength; ++i) {
        // Eigen stores a matrix column by column, so a single row and a single column of five both
        // arrive in their written order. With several rows the columns are followed: rows 1 2 3
        // and 4 5 6 give 1, 4, 2, 5, 3. Values after the fifth are ignored.
        series(i) = m.data()[i];
    }
    return series;
}

VaprixEquationPtr load_martin_hou(JsonArchive& archive)
{
    auto equation = std::make_shared<MartinHouEquation>();
    load_property_part(archive, *equation);
    // Keys are case-sensitive: "B" is a five-value series, "b" further down a single number.
    equation->A = load_series(archive, "A");
    equation->B = load_series(archive, "B");
    equation->C = load_series(archive, "C");
    read_value(archive, "b", equation->b);
    read_value(archive, "K", equation->K);
    read_value(archive, "alpha", equation->alpha);
    read_value(archive, "cdot", equation->cdot);
    read_value(archive, "href", equation->href);
    read_value(archive, "sref", equation->sref);
    Eigen::MatrixXd m;
    {
        JsonNode node(archive, "hvT_coeffs");
        load_matrix(archive, m);
    }
    // Coefficients that the record does not supply must read as zero, since the loop below writes
    // only those present.
    equation->hvT_coeffs.setZero();
    // Takes the first column only: a 4 x 1 matrix fills four values and leaves five at zero, 12 x
    // 1 is cut to nine, and a single row of nine supplies just one. An empty matrix supplies none.
    const Eigen::Index count = m.cols() > 0 ? std::min(m.rows(), kHeatCapacityLength) : 0;
    for (Eigen::Index i = 0; i < count; ++i) {
        equation->hvT_coeffs(i) = m(i, 0);
    }
    return equation;
}

} // namespace

void load_matrix(JsonArchive& archive, Eigen::MatrixXd& matrix)
{
    int unused_rows = 0;
    int unused_cols = 0;
    read_value(archive, "rows", unused_rows);
    read_value(archive, "cols", unused_cols);
    std::vector<std::vector<double>> rows;
    {
        JsonNode data(archive, "data");
        const std::size_t count = archive.load_size();
        for (std::size_t i = 0; i < count; ++i) {
            // Array elements have no key, so a null name stands for the next element.
            JsonNode row(archive, nullptr);
            rows.push_back(read_number_array(archive));
        }
    }
    // Emptied before the checks, so that the early returns below leave an empty matrix and not the
    // caller's former content.
    matrix.resize(0, 0);
    if (rows.empty() || rows.front().empty()) {
        return;
    }
    const std::size_t cols = rows.front().size();
    // Each row is checked before anything is copied, because the copy indexes every row up to the
    // length of the first. Rows of 3, 3 and 2 values therefore give no matrix at all.
    for (const auto& row : rows) {
        if (row.size() != cols) {
            return;
        }
    }
    matrix.resize(static_cast<Eigen::Index>(rows.size()), static_cast<Eigen::Index>(cols));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < cols; ++j) {
            matrix(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(j)) = rows[i][j];
        }
    }
}

void load_base_fluid(JsonArchive& archive, BaseFluid& fluid)
{
    read_value(archive, "name", fluid.name);
    {
        JsonNode node(archive, "components");
        // Drops former entries and creates one empty string for each name, which the loop then
        // fills in place.
        fluid.components.assign(archive.load_size(), std::string());
        for (std::string& component : fluid.components) {
            archive.load_value(component);
        }
    }
    {
        JsonNode node(archive, "mass_fractions");
        fluid.mass_fractions = read_number_array(archive);
    }
    read_value(archive, "molar_mass", fluid.molar_mass);
    read_value(archive, "p_crit", fluid.p_crit);
    read_value(archive, "T_crit", fluid.T_crit);
    read_value(archive, "v_crit", fluid.v_crit);
}

std::pair<VaprixEquationPtr, bool> load_equation_slot(JsonArchive& archive, const std::string& name)
{
    int kind = UNKNOWN_EQUATION_TYPE;
    read_value(archive, (name + "_type").c_str(), kind);
    // Decided before the object is entered, so a slot of another kind needs no equation object in
    // the record. For the name "visc" the keys are "visc_type" and then "visc".
    if (kind != POLYNOMIAL_EQUATION && kind != CHEBYSHEV_EQUATION && kind != MARTIN_HOU_EOS) {
        return {nullptr, false};
    }
    JsonNode node(archive, name.c_str());
    switch (kind) {
    case POLYNOMIAL_EQUATION: return {load_polynomial(archive), true};
    case CHEBYSHEV_EQUATION: return {load_chebyshev(archive), true};
    // Only Martin-Hou can get here because of the check above. A new kind needs both an entry in
    // that check and a case of its own, or it would be read as Martin-Hou.
    default: return {load_martin_hou(archive), true};
    }
}

} // namespace VAPRIX

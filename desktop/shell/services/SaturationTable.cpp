/*
 * Fills a table widget with the boiling and dew line properties of R744 over temperature, in the
 * unit system asked for. One column list drives both the headers and the cells, so the two cannot
 * drift apart. The rows come from a temperature grid that ends at the critical temperature; each
 * property is computed in SI from the row's kelvin value and converted only when its cell is
 * written. Nothing is kept between calls, so a change of unit system needs a new update.
 */
#include "shell/services/SaturationTable.h"

#include "foundation/fluid/FluidHelpers.h"
#include "foundation/units/Quantity.h"
#include "foundation/units/QuantityText.h"
#include "vaprix/vaprix.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtGui/QTextDocument>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableWidget>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using ORVEK::Units::quantity_types;

//! The fluid the table shows.
const char* const kFluid = "R744";

using boundary_function = unsigned short (*)(const char*, double, double*);

struct saturation_column {
    const char* html_name;
    quantity_types quantity;
    //! Null for the temperature column, which shows the row's temperature.
    boundary_function function;
    //! The function gives the specific volume; the column shows its reciprocal.
    bool reciprocal;
};

// The order here is the column order on screen. Header text, unit and cell value of a column come
// from the same entry.
const saturation_column kColumns[] = {
    {"<html><i>T</i></html>", ORVEK::Units::TEMPERATURE, nullptr, false},
    {"<html><i>p</i></html>", ORVEK::Units::PRESSURE, p_D_T, false},
    {"<html><i>&rho;</i>, bub</html>", ORVEK::Units::DENSITY, v_B_T, true},
    {"<html><i>&rho;</i>, dew</html>", ORVEK::Units::DENSITY, v_D_T, true},
    {"<html><i>h</i>, bub</html>", ORVEK::Units::SPECIFIC_ENTHALPY, h_B_T, false},
    {"<html><i>h</i>, dew</html>", ORVEK::Units::SPECIFIC_ENTHALPY, h_D_T, false},
    {"<html><i>s</i>, bub</html>", ORVEK::Units::SPECIFIC_ENTROPY, s_B_T, false},
    {"<html><i>s</i>, dew</html>", ORVEK::Units::SPECIFIC_ENTROPY, s_D_T, false},
};
constexpr int kColumnCount = static_cast<int>(sizeof(kColumns) / sizeof(kColumns[0]));

//! The row temperatures in K: the display grid from the start to the end,
//! then the critical temperature itself.
std::vector<double> row_temperatures(ORVEK::Units::unit_systems system, double TMin_K, double TCrit_K)
{
    double start_K = TMin_K;
    double end_K = TCrit_K;
    double step_K = 1.0;
    ORVEK::Units::round_range(system, ORVEK::Units::TEMPERATURE, start_K, end_K, step_K);
    std::vector<double> temperatures;
    // A step that is not positive would never reach the end, so the grid is then left out and the
    // critical temperature is the only row.
    if (step_K > 0.0 && std::isfinite(start_K) && std::isfinite(end_K)) {
        // Counted from the start, so that the steps do not add up rounding errors.
        for (long k = 0;; ++k) {
            const double T_K = start_K + static_cast<double>(k) * step_K;
            temperatures.push_back(T_K);
            // Tested after the push, so the last grid value is the first one at or above the end.
            if (!(T_K < end_K))
                break;
        }
    }
    // With a start of 220, an end of 305, a step of 5 and a critical temperature of 304.1, the
    // grid runs to 305; that value is dropped and the rows end with 300 and 304.1.
    if (!temperatures.empty() && temperatures.back() > TCrit_K)
        temperatures.pop_back();
    temperatures.push_back(TCrit_K);
    return temperatures;
}

void set_cell(QTableWidget* table, int row, int column, double value_si, const ORVEK::Units::Quantity& quantity)
{
    // The L in the placeholder applies the default locale's number format; the value has six
    // significant digits.
    auto* item =
        new QTableWidgetItem(QStringLiteral("%L1").arg(quantity.from_si(value_si), 0, 'g', 6, QLatin1Char(' ')));
    item->setFlags(item->flags() & ~Qt::ItemIsEditable & ~Qt::ItemIsSelectable);
    // The table takes ownership of the item.
    table->setItem(row, column, item);
}

} // namespace

QString header_text_plain(const QString& html_name, ORVEK::Units::unit_systems system, quantity_types id)
{
    const QString name = html_name.isEmpty() ? ORVEK::Units::quantity_label(system, id) : html_name;
    const QString html =
        QCoreApplication::translate("UnitSystem", "%1 [%2]", "Default symbol and unit format in property table")
            .arg(name, ORVEK::Units::unit_text(system, id));
    // Header items show plain text, so the document resolves tags and entities: "<i>&rho;</i>,
    // bub" with the unit text kg/m³ becomes "ρ, bub [kg/m³]".
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// Returns false only for a null table. Missing fluid limits still return true, with headers but no
// rows, and are reported through the log and `warn`, which may be empty.
bool update_saturation_table(QTableWidget* table, ORVEK::Units::unit_systems system,
                             const std::function<void(const QString&)>& warn)
{
    if (table == nullptr)
        return false;
    table->clearContents();
    table->verticalHeader()->hide();

    QStringList headers;
    for (const saturation_column& column : kColumns)
        headers.append(header_text_plain(QString::fromUtf8(column.html_name), system, column.quantity));
    // The column count has to come first, because labels are set only for columns that exist.
    table->setColumnCount(kColumnCount);
    table->setHorizontalHeaderLabels(headers);

    double pCrit = 0, TCrit = 0, vCrit = 0, pMin = 0, pMax = 0, TMin = 0, TMax = 0, TMinDew = 0;
    if (!glacimo::desktop::fluid_limits(kFluid, pCrit, TCrit, vCrit, pMin, pMax, TMin, TMax, TMinDew) ||
        !std::isfinite(TCrit) || !std::isfinite(TMin) || TMin >= TCrit) {
        // Without the fluid's limits there is no range to tabulate.
        table->setRowCount(0);
        const QString message = QCoreApplication::translate(
            "QMainWindowUtilities",
            "The saturation table of R744 cannot be shown: the fluid properties are not available.");
        qWarning().noquote().nospace() << message;
        if (warn)
            warn(message);
        return true;
    }

    const std::vector<double> temperatures = row_temperatures(system, TMin, TCrit);
    table->setRowCount(static_cast<int>(temperatures.size()));
    for (int column = 0; column < kColumnCount; ++column) {
        const saturation_column& column_def = kColumns[column];
        // One converter serves the whole column, which is why the outer loop runs over columns.
        const auto quantity = ORVEK::Units::make_quantity(system, column_def.quantity);
        for (int row = 0; row < static_cast<int>(temperatures.size()); ++row) {
            const double T_K = temperatures[static_cast<std::size_t>(row)];
            // Reset for each cell, so a property call that writes nothing gives NaN and not the
            // previous row's value.
            double value = std::numeric_limits<double>::quiet_NaN();
            if (column_def.function == nullptr)
                value = T_K;
            else
                column_def.function(kFluid, T_K, &value);
            // Inverted while still in SI, since the converter expects a density: 0.001 m³/kg
            // becomes 1000 kg/m³.
            if (column_def.reciprocal)
                value = 1.0 / value;
            set_cell(table, row, column, value, *quantity);
        }
    }
    return true;
}

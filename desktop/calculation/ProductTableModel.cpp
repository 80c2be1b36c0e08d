/*
 * Holds the compressor rows of one stage and answers the view's questions about them, each row
 * pairing a variable-speed and a fixed-speed variant with the units chosen of each. Texts,
 * tooltips and colours are worked out on request from the stored pairs, the stage, the unit system
 * and the two pressure limits, so a change of those only has to be signalled. Ratings come from
 * the shared selection library through StageRating, under one global mutex. Units of a product
 * that the pressure limits rule out stay stored, but the selection queries built on
 * selectedVariableUnits and selectedFixedUnits treat them as none.
 */
#include "calculation/ProductTableModel.h"

#include "calculation/ProductTableHtml.h"
#include "calculation/StageRating.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/selection/QuarryLibWrapper.h"
#include "foundation/units/QuantityText.h"

#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QFont>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <mutex>

using QuarryLib::Product;
using QuarryLib::ProductPair;
namespace Units = ORVEK::Units;

namespace {

// Values at or below this count as not set, which covers both 0.0 and the -1.0 that the rating
// methods return on failure.
constexpr double TINY = 1e-10;

//! How far a system pressure may lie above a product's allowable pressure
//! and still count as at it. Units: Pa. A limit shown in psi to two
//! decimals stands for a pressure within 0.005 psi of it (34.5 Pa): 50 bar
//! entered, or stored in a project, in imperial units reads back as 725.19
//! psig, 11 Pa above the 50 bar a compressor is rated for, and would refuse
//! every compressor of that rating.
constexpr double kLimitReadingTolerance_Pa = 0.005 * 6894.757;
constexpr int ERROR_COLOUR = 24;

// Returns a copy of the shared pointer, so the library object lives at least as long as the
// caller's local variable. The pointer may be null, and callers test it before use.
std::shared_ptr<QuarryLib::Wrapper> client()
{
    return QuarryLib::selection_client;
}

//! Two values of the variants, variable speed first: "a / b" when both are
//! set and differ, else the one set, else "N/A".
QString two_value_text(const QVector<double>& values, const std::function<QString(double)>& text)
{
    // Two equal values collapse into one text: 10000 and 12000 give both, 10000 and 10000 give the
    // value once. A row with a single variant has one entry here and falls through to the next
    // test.
    if (values.size() == 2 && values[0] > TINY && values[1] > TINY && std::abs(values[0] - values[1]) > TINY)
        return QStringLiteral("%1 / %2").arg(text(values[0]), text(values[1]));
    if (!values.isEmpty() && values[0] > TINY)
        return text(values[0]);
    return ProductTableModel::tr("N/A");
}

} // namespace

ProductTableModel::ProductTableModel(QObject* parent) : QAbstractTableModel(parent)
{}

int ProductTableModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : rows_.size();
}

int ProductTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 6;
}

// The unit system and quantity are kept as plain int in the model's interface and cast to the unit
// enums only here. The value must be in SI units, whatever system is displayed.
QString ProductTableModel::valueText(int quantity, double value_si) const
{
    return Units::value_with_unit_text(static_cast<Units::unit_systems>(unitSystem_),
                                       static_cast<Units::quantity_types>(quantity), value_si, -2, 'g');
}

// Tests run from the general to the particular, and only the first failure is reported: first that
// the system's own limits are set, then that the product exists, then its suction and discharge
// limits. A system limit of zero or less therefore refuses every product. The message is written
// only on failure, so a caller's text stays as it was when the product passes.
bool ProductTableModel::checkPressureLimits(const Product& product, QString* message) const
{
    QString text;
    bool passed = false;
    // NaN limits pass the first two steps and every comparison below.
    if (suctionPressureLimit_Pa_ <= 0.0) {
        text = tr("Suction pressure limit has not been initialized properly.");
    } else if (dischargePressureLimit_Pa_ <= 0.0) {
        text = tr("Discharge pressure limit has not been initialized properly.");
    } else if (!product.isValid()) {
        text = tr("Compressor object is not valid.");
    } else if (std::isfinite(product.lowSidePressureLimit_Pa) &&
               suctionPressureLimit_Pa_ > product.lowSidePressureLimit_Pa + kLimitReadingTolerance_Pa) {
        text = tr("Maximum allowable suction pressure too high, %L1 < %L2.")
                   .arg(valueText(Units::PRESSURE, product.lowSidePressureLimit_Pa),
                        valueText(Units::PRESSURE, suctionPressureLimit_Pa_));
    } else if (std::isfinite(product.highSidePressureLimit_Pa) &&
               dischargePressureLimit_Pa_ > product.highSidePressureLimit_Pa + kLimitReadingTolerance_Pa) {
        text = tr("Maximum allowable discharge pressure too high, %L1 < %L2.")
                   .arg(valueText(Units::PRESSURE, product.highSidePressureLimit_Pa),
                        valueText(Units::PRESSURE, dischargePressureLimit_Pa_));
    } else {
        passed = true;
    }
    if (!passed && message != nullptr)
        *message = text;
    return passed;
}

// An empty variant slot and a product outside the pressure limits are treated alike: neither can
// contribute units.
bool ProductTableModel::usable(const Product& product) const
{
    return product.isValid() && checkPressureLimits(product, nullptr);
}

// Stored units are masked, not cleared, when the product is ruled out, so the earlier choice
// counts again as soon as the limits allow it.
int ProductTableModel::selectedVariableUnits(const ProductPair& pair) const
{
    return pair.variableSpeedUnits > 0 && usable(pair.variableSpeed) ? pair.variableSpeedUnits : 0;
}

int ProductTableModel::selectedFixedUnits(const ProductPair& pair) const
{
    return pair.fixedSpeedUnits > 0 && usable(pair.fixedSpeed) ? pair.fixedSpeedUnits : 0;
}

// Locks the selection library for one rating and returns W, or -1.0 when there is none. The mutex
// is a plain std::mutex, so this must not be called by code that already holds it; such code needs
// ratedCapacityUnlocked.
double ProductTableModel::ratedCapacity(Product product, QString* conditions) const
{
    if (product.productId < 0)
        return -1.0;
    const std::lock_guard<std::mutex> guard(QuarryLib::selection_call_mutex);
    return ratedCapacityUnlocked(product, conditions);
}

// The caller must hold selection_call_mutex. The conditions text is written only after a
// successful rating, so on -1.0 it keeps its former content.
double ProductTableModel::ratedCapacityUnlocked(const Product& product, QString* conditions) const
{
    const auto wrapper = client();
    if (product.productId < 0 || !wrapper)
        return -1.0;
    double capacity_W = -1.0;
    QuarryLib::OperatingConditions point;
    // One call yields both the capacity and the operating point it was rated at, so the text below
    // describes the very conditions behind the number.
    if (!StageRating(*wrapper, stage_).rate(product, capacity_W, point))
        return -1.0;
    if (conditions == nullptr)
        return capacity_W;
    const auto field = [this](const QString& name, int quantity, double value) {
        return QStringLiteral("%1=%2").arg(name, valueText(quantity, value));
    };
    QString text = tr("Operating conditions: ") + field(tr("T_evap"), Units::TEMPERATURE, point.evaporatingTemperature);
    // A subcritical point is described by condensing temperature and liquid pressure. Otherwise
    // the gas cooler temperature takes their place, and the discharge pressure follows in both
    // cases.
    if (point.subcritical) {
        text += QStringLiteral(", ") + field(tr("T_cond"), Units::TEMPERATURE, point.condensingTemperature);
        text += QStringLiteral(", ") + field(tr("p_liq"), Units::PRESSURE, point.liquidPressure);
    } else {
        text += QStringLiteral(", ") + field(tr("T_gc"), Units::TEMPERATURE, point.gasCoolerTemperature);
    }
    text += QStringLiteral(", ") + field(tr("p_disc"), Units::PRESSURE, point.dischargePressure);
    // The speed is listed for variable-speed products only. This asks the library again, still
    // under the caller's lock.
    if (wrapper->isVariableSpeed(product.productId, product.kind))
        text += QStringLiteral(", ") + valueText(Units::ROTATIONAL_SPEED, point.speed);
    *conditions = text;
    return capacity_W;
}

// Reads the stored displacement without asking the library, so no lock is needed. An invalid
// product gives -1.0 and an emptied note.
double ProductTableModel::ratedDisplacement(const Product& product, QString* note) const
{
    if (!product.isValid()) {
        if (note != nullptr)
            note->clear();
        return -1.0;
    }
    if (note != nullptr)
        *note = tr("Displacement with a 50Hz power supply.");
    return product.displacement_m3s;
}

QString ProductTableModel::powerSupplyText(const ProductPair& pair) const
{
    const auto wrapper = client();
    if (!wrapper)
        return QString();
    // Held across both lookups and until return, so nothing in this loop may call ratedCapacity,
    // which takes the same mutex.
    const std::lock_guard<std::mutex> guard(QuarryLib::selection_call_mutex);
    // The fixed-speed variant is asked first; the variable-speed one supplies the name only if the
    // first is absent or its supply cannot be read. With neither, the cell stays empty.
    for (const Product* product : {&pair.fixedSpeed, &pair.variableSpeed}) {
        QuarryLib::PowerSupply supply;
        if (product->isValid() && wrapper->getPowerSupply(product->powerSupplyId, supply))
            return QString::fromStdString(supply.name);
    }
    return QString();
}

QString ProductTableModel::displacementText(const ProductPair& pair) const
{
    // Absent variants add no entry, so the list holds zero to two values, and a lone fixed-speed
    // value stands first.
    QVector<double> values;
    for (const Product* product : {&pair.variableSpeed, &pair.fixedSpeed}) {
        if (product->isValid())
            values.append(ratedDisplacement(*product, nullptr));
    }
    return two_value_text(values, [this](double v) { return valueText(Units::VOLUME_FLOW_RATE, v); });
}

QString ProductTableModel::capacityText(const ProductPair& pair) const
{
    // Each ratedCapacity call locks the library for itself, so no lock may be held around this
    // loop. A variant that cannot be rated still adds its -1.0.
    QVector<double> values;
    for (const Product* product : {&pair.variableSpeed, &pair.fixedSpeed}) {
        if (product->isValid())
            values.append(ratedCapacity(*product, nullptr));
    }
    return two_value_text(values, [this](double v) { return valueText(Units::THERMAL_POWER, v); });
}

// Text of a count cell: units, then the rated capacity of the product in brackets, as in "3 (12
// kW)". The capacity is that of one unit and is not multiplied by the count. A variant that does
// not exist leaves the cell empty.
QString ProductTableModel::countText(const Product& product, int units) const
{
    if (!product.isValid())
        return QString();
    // A product outside the limits is not counted, but units already chosen
    // of it still show their number, so that they can be set back to none.
    if (!checkPressureLimits(product, nullptr))
        return units > 0 ? QStringLiteral("%L1 (%2)").arg(units).arg(tr("N/A")) : tr("N/A");
    const double capacity_W = ratedCapacity(product, nullptr);
    // A failed rating (-1.0) and a capacity of practically zero both read as not available, while
    // the count is still shown.
    const QString capacity = capacity_W < TINY ? tr("N/A") : valueText(Units::THERMAL_POWER, capacity_W);
    return QStringLiteral("%L1 (%2)").arg(units).arg(capacity);
}

// Nothing is cached: each request for a capacity or count text rates the products anew through the
// library. Callers must therefore not hold the selection mutex.
QVariant ProductTableModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index) || index.row() >= rows_.size())
        return QVariant();
    const ProductPair& pair = rows_[index.row()];
    const int column = index.column();
    // For columns other than the two counts this names the fixed-speed variant, but it is used
    // only where the column is a count column.
    const Product& countProduct = column == VARIABLE_SPEED ? pair.variableSpeed : pair.fixedSpeed;

    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (column) {
        case MODEL: return QString::fromStdString(pair.modelName());
        case POWER_SUPPLY: return powerSupplyText(pair);
        case DISPLACEMENT: return displacementText(pair);
        case CAPACITY: return capacityText(pair);
        case VARIABLE_SPEED: return countText(pair.variableSpeed, pair.variableSpeedUnits);
        case FIXED_SPEED: return countText(pair.fixedSpeed, pair.fixedSpeedUnits);
        default: return QVariant();
        }
    case Qt::ToolTipRole:
    case Qt::StatusTipRole:
        switch (column) {
        case DISPLACEMENT:
            return pair.variableSpeed.isValid() || pair.fixedSpeed.isValid()
                       ? tr("Displacement with a 50Hz power supply.")
                       : QString();
        // The text is overwritten by each variant that can be rated, so with both rated the
        // fixed-speed conditions are shown, and with one rated, those of that one.
        case CAPACITY: {
            QString text;
            for (const Product* product : {&pair.variableSpeed, &pair.fixedSpeed}) {
                QString conditions;
                if (product->isValid() && ratedCapacity(*product, &conditions) >= 0.0)
                    text = conditions;
            }
            return text;
        }
        case VARIABLE_SPEED:
        case FIXED_SPEED: {
            QString text;
            // A ruled-out product explains its refusal. One that passes leaves the text empty
            // here, and the rating then fills in its operating conditions.
            if (countProduct.isValid() && !checkPressureLimits(countProduct, &text))
                return text;
            ratedCapacity(countProduct, &text);
            return text;
        }
        default: return QVariant();
        }
    case Qt::FontRole: {
        QFont font;
        // Weighs the stored counts without the pressure limits, so a row with units of a ruled-out
        // product stays bold. The column plays no part, so the whole row changes together.
        const bool selected = (pair.variableSpeed.isValid() && pair.variableSpeedUnits > 0) ||
                              (pair.fixedSpeed.isValid() && pair.fixedSpeedUnits > 0);
        if (selected)
            font.setWeight(QFont::Bold);
        return font;
    }
    case Qt::ForegroundRole:
        // The validity test comes first because an absent variant also fails the limit check, and
        // its empty cell is not to be marked as an error.
        if ((column == VARIABLE_SPEED || column == FIXED_SPEED) && countProduct.isValid() &&
            !checkPressureLimits(countProduct, nullptr)) {
            QColor colour;
            color_by_name(ERROR_COLOUR, &colour);
            return QBrush(colour);
        }
        return QVariant();
    // Gives plain numbers in SI units for the numeric columns, so they can be compared without
    // parsing the displayed texts.
    case Qt::UserRole:
        switch (column) {
        case MODEL:
        case POWER_SUPPLY: return data(index, Qt::DisplayRole).toString();
        case DISPLACEMENT:
        case CAPACITY: {
            // A row with two variants stands for the larger one: 8000 W and 12000 W give 12000.
            // Starting from 0.0 means that a failed rating of -1.0 counts as zero.
            double largest = 0.0;
            for (const Product* product : {&pair.variableSpeed, &pair.fixedSpeed}) {
                if (!product->isValid())
                    continue;
                const double value =
                    column == DISPLACEMENT ? ratedDisplacement(*product, nullptr) : ratedCapacity(*product, nullptr);
                largest = std::max(largest, value);
            }
            return largest;
        }
        case VARIABLE_SPEED:
        case FIXED_SPEED:
            // An absent variant fails this check as well, so it gets the same -1 as a product
            // outside the limits.
            if (checkPressureLimits(countProduct, nullptr))
                return ratedCapacity(countProduct, nullptr);
            return -1;
        default: return QVariant();
        }
    default: return QVariant();
    }
}

bool ProductTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    settle_events();
    if (role != Qt::EditRole || !checkIndex(index) || index.row() >= rows_.size())
        return false;
    const int column = index.column();
    if (column != VARIABLE_SPEED && column != FIXED_SPEED)
        return false;
    // Input that is not a whole number is taken as zero units, so clearing the editor removes the
    // selection instead of being rejected.
    bool converted = false;
    int count = value.toInt(&converted);
    if (!converted)
        count = 0;
    ProductPair& pair = rows_[index.row()];
    int& stored = column == VARIABLE_SPEED ? pair.variableSpeedUnits : pair.fixedSpeedUnits;
    // Writing the same count again returns false and emits nothing, which spares the listeners of
    // productCountChanged a needless update. False here does not mean that the cell refused the
    // value.
    if (stored == count)
        return false;
    stored = count;
    // More than the edited cell is signalled because the bold font of the row depends on its
    // counts. The count is stored before either signal, so listeners already read the new
    // selection.
    emit dataChanged(this->index(index.row(), MODEL), this->index(index.row(), FIXED_SPEED));
    emit productCountChanged();
    return true;
}

QVariant ProductTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case MODEL: return tr("Model");
    case POWER_SUPPLY: return tr("Power Supply");
    case DISPLACEMENT: return tr("Rated Displacement");
    case CAPACITY: return tr("Rated Capacity");
    case VARIABLE_SPEED: return tr("Variable Speed");
    case FIXED_SPEED: return tr("Fixed Speed");
    default: return QVariant();
    }
}

// New rows hold empty pairs, to be filled through setRow. A count of zero or less succeeds without
// touching the table.
bool ProductTableModel::insertRows(int row, int count, const QModelIndex& parent)
{
    settle_events();
    if (count <= 0)
        return true;
    // The last row is inclusive: inserting 3 rows at 5 announces 5 to 7. Qt requires rows_ to
    // change only between the begin and end calls, or views and proxies lose track of their
    // indexes.
    beginInsertRows(QModelIndex(), row, row + count - 1);
    rows_.insert(row, count, ProductPair());
    endInsertRows();
    Q_UNUSED(parent);
    return true;
}

bool ProductTableModel::removeRows(int row, int count, const QModelIndex& parent)
{
    settle_events();
    if (count <= 0)
        return true;
    // Rows outside the table are never removed, whatever the caller asked.
    if (row < 0 || row + count > rows_.size())
        return false;
    // Reached only with a checked range, since Qt has to be told the exact inclusive span before
    // the rows go.
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    rows_.remove(row, count);
    endRemoveRows();
    Q_UNUSED(parent);
    return true;
}

Qt::ItemFlags ProductTableModel::flags(const QModelIndex& index) const
{
    if (!checkIndex(index) || index.row() >= rows_.size())
        return Qt::ItemIsEnabled;
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    const int column = index.column();
    if (column == VARIABLE_SPEED || column == FIXED_SPEED) {
        const ProductPair& pair = rows_[index.row()];
        const bool variable = column == VARIABLE_SPEED;
        // Units chosen before a limit ruled their product out can always be
        // set back to none; no further unit of it can be added (the editor's
        // maximum is its count).
        const int units = variable ? pair.variableSpeedUnits : pair.fixedSpeedUnits;
        // A cell that is neither chosen nor usable is disabled as well as read-only, so an absent
        // variant cannot be entered.
        if (units > 0 || usable(variable ? pair.variableSpeed : pair.fixedSpeed))
            result |= Qt::ItemIsEditable;
        else
            result &= ~Qt::ItemIsEnabled;
    }
    return result;
}

// Stores the pair without emitting dataChanged, so a caller that replaces a row already on display
// has to see to the refresh itself. A row outside the table is refused.
bool ProductTableModel::setRow(int row, const ProductPair& pair)
{
    if (row < 0 || row >= rows_.size())
        return false;
    rows_[row] = pair;
    return true;
}

// A row outside the table yields an empty pair, so callers need no range check of their own, but
// cannot tell it from a row not yet filled.
ProductPair ProductTableModel::pairAt(int row) const
{
    return row >= 0 && row < rows_.size() ? rows_[row] : ProductPair();
}

void ProductTableModel::emitColumnsChanged(int first, int last)
{
    // With no rows the last index would be row -1, so nothing is signalled.
    if (!rows_.isEmpty())
        emit dataChanged(index(0, first), index(rows_.size() - 1, last));
}

bool ProductTableModel::setStage(const int& stage)
{
    if (stage != stage_) {
        stage_ = stage;
        emitColumnsChanged(DISPLACEMENT, DISPLACEMENT);
    }
    return true;
}

bool ProductTableModel::setUnitSystem(const int& unitSystem)
{
    // Stored values are in SI units and do not change; only their texts do, so signalling the
    // columns is enough.
    if (unitSystem != unitSystem_) {
        unitSystem_ = unitSystem;
        // Displacement, capacity and the counts' rated capacities.
        emitColumnsChanged(DISPLACEMENT, FIXED_SPEED);
    }
    return true;
}

// The texts are formatted whenever data is asked, so announcing the columns makes views fetch them
// in the current language. No stored value changes.
void ProductTableModel::relocalise()
{
    emitColumnsChanged(DISPLACEMENT, FIXED_SPEED);
}

// A null argument leaves that limit as it was, so one side can be set alone; with both null
// nothing happens and the result is false. Chosen units are not altered, although products may now
// drop out of the selection or return to it.
bool ProductTableModel::setPressureLimits(const double* suction_Pa, const double* discharge_Pa)
{
    if (suction_Pa == nullptr && discharge_Pa == nullptr)
        return false;
    if (suction_Pa != nullptr)
        suctionPressureLimit_Pa_ = *suction_Pa;
    if (discharge_Pa != nullptr)
        dischargePressureLimit_Pa_ = *discharge_Pa;
    emitColumnsChanged(CAPACITY, VARIABLE_SPEED);
    return true;
}

// Replaces the whole selection: an id that occurs n times gives n units, and a product whose id is
// missing is set to none. The pressure limits are not consulted.
bool ProductTableModel::setProductIds(QVector<long> ids)
{
    std::map<long, int> occurrences;
    for (const long id : ids)
        ++occurrences[id];
    settle_events();
    const auto count_of = [&occurrences](const Product& product) {
        const auto found = occurrences.find(product.productId);
        return found == occurrences.end() ? 0 : found->second;
    };
    // Counting what the rows took up reveals ids without a product. For ids 5, 5, 7 with only
    // product 5 in the table, 2 of 3 are assigned and the result is false, yet the two units stay
    // selected.
    int assigned = 0;
    for (ProductPair& pair : rows_) {
        pair.fixedSpeedUnits = count_of(pair.fixedSpeed);
        pair.variableSpeedUnits = count_of(pair.variableSpeed);
        assigned += pair.fixedSpeedUnits + pair.variableSpeedUnits;
    }
    emit productCountChanged();
    emitColumnsChanged(CAPACITY, VARIABLE_SPEED);
    return assigned == ids.size();
}

// Lists one id per selected unit, variable-speed units first, leaving out products beyond the
// pressure limits. False means that the list is empty or that no output was given.
bool ProductTableModel::getProductIds(QVector<long>* out) const
{
    if (out == nullptr)
        return false;
    out->clear();
    QVector<long> variable;
    QVector<long> fixed;
    for (const ProductPair& pair : rows_) {
        for (int i = 0; i < selectedVariableUnits(pair); ++i)
            variable.append(pair.variableSpeed.productId);
        for (int i = 0; i < selectedFixedUnits(pair); ++i)
            fixed.append(pair.fixedSpeed.productId);
    }
    // Sorting within each group makes the list independent of the row order, so equal selections
    // give equal lists.
    std::sort(variable.begin(), variable.end());
    std::sort(fixed.begin(), fixed.end());
    *out = variable + fixed;
    return !out->isEmpty();
}

// A product appears once per unit, so the totals and the envelope taken from this list need no
// separate counts. Here the fixed-speed units of a row come before its variable-speed ones, unlike
// in getProductIds.
QVector<Product> ProductTableModel::selectedProducts() const
{
    QVector<Product> products;
    for (const ProductPair& pair : rows_) {
        for (int i = 0; i < selectedFixedUnits(pair); ++i)
            products.append(pair.fixedSpeed);
        for (int i = 0; i < selectedVariableUnits(pair); ++i)
            products.append(pair.variableSpeed);
    }
    return products;
}

// The counts cover usable products only, and the two maxima are handed out as stored, not derived
// from the rows. Each output may be null, and the result tells whether at least one unit is
// selected.
bool ProductTableModel::selectedUnitCounts(int* variableUnits, int* fixedUnits, int* maxVariableUnits,
                                           int* maxUnits) const
{
    int variable = 0;
    int fixed = 0;
    for (const ProductPair& pair : rows_) {
        variable += selectedVariableUnits(pair);
        fixed += selectedFixedUnits(pair);
    }
    if (variableUnits != nullptr)
        *variableUnits = variable;
    if (fixedUnits != nullptr)
        *fixedUnits = fixed;
    if (maxVariableUnits != nullptr)
        *maxVariableUnits = maxVariableSpeedUnits_;
    if (maxUnits != nullptr)
        *maxUnits = maxUnits_;
    return variable + fixed > 0;
}

bool ProductTableModel::selectedProductList(QVector<QString>* out, bool withCounts) const
{
    if (out == nullptr)
        return false;
    out->clear();
    QVector<QString> variable;
    QVector<QString> fixed;
    // Adds either one entry with the count, such as "2x" and the name, or the bare name once per
    // unit. Names are escaped here because the entries contain HTML, as the non-breaking space
    // shows.
    const auto add = [withCounts](QVector<QString>& list, const Product& product, int units) {
        if (units <= 0)
            return;
        const QString name = QString::fromStdString(product.modelName).toHtmlEscaped();
        if (withCounts) {
            list.append(tr("%L1x&nbsp;%2", "overview compressor list").arg(units).arg(name));
        } else {
            for (int i = 0; i < units; ++i)
                list.append(name);
        }
    };
    for (const ProductPair& pair : rows_) {
        add(variable, pair.variableSpeed, selectedVariableUnits(pair));
        add(fixed, pair.fixedSpeed, selectedFixedUnits(pair));
    }
    // The groups are sorted apart and then joined, so variable-speed entries stay in front
    // whatever their names.
    std::sort(variable.begin(), variable.end());
    std::sort(fixed.begin(), fixed.end());
    *out = variable + fixed;
    return !out->isEmpty();
}

bool ProductTableModel::productsTableHtml(QString* html, int* rowCount, int* columnCount) const
{
    QStringList header;
    for (const int column : {MODEL, POWER_SUPPLY, DISPLACEMENT, CAPACITY})
        header << headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    header << tr("Amount");

    // Variable-speed variants first; each shows its own side of the capacity cell.
    QVector<QStringList> rows;
    // Running the rows twice, once per variant, puts all variable-speed entries ahead of the
    // fixed-speed ones while keeping the table's row order within each.
    for (const bool variable : {true, false}) {
        for (int row = 0; row < rows_.size(); ++row) {
            const ProductPair& pair = rows_[row];
            const int units = variable ? pair.variableSpeedUnits : pair.fixedSpeedUnits;
            if (units <= 0)
                continue;
            const Product& product = variable ? pair.variableSpeed : pair.fixedSpeed;
            // The cell reads "a / b" with the variable-speed value first when the two differ.
            // Without the separator the split yields a single part, which is both first and last,
            // so either variant shows it.
            const QStringList capacities =
                data(index(row, CAPACITY), Qt::DisplayRole).toString().split(QStringLiteral(" / "));
            rows.append({QString::fromStdString(product.modelName),
                         data(index(row, POWER_SUPPLY), Qt::DisplayRole).toString(),
                         data(index(row, DISPLACEMENT), Qt::DisplayRole).toString(),
                         variable ? capacities.first() : capacities.last(), QStringLiteral("%1").arg(units)});
        }
    }
    if (html != nullptr)
        *html = product_table_html(header, rows);
    // The header counts as a row: two selected variants give 3.
    if (rowCount != nullptr)
        *rowCount = 1 + rows.size();
    if (columnCount != nullptr)
        *columnCount = header.size();
    return true;
}

// Takes the lowest limit of each side separately, so the two may come from different products:
// limits of 30 and 100 bar beside 50 and 80 bar give 30 and 80. With selectedOnly the stored
// counts decide, so units ruled out by the current system limits still take part.
bool ProductTableModel::pressureLimits(double* suction_Pa, double* discharge_Pa, bool selectedOnly) const
{
    double suction = std::numeric_limits<double>::infinity();
    double discharge = std::numeric_limits<double>::infinity();
    // A product without a limit (NaN) is skipped, so the result does not
    // depend on the order of the rows; so is the empty slot of a model that
    // lacks a variant, whose -1.0 marks "no limit read".
    const auto take = [&](const Product& product, int units) {
        if ((selectedOnly && units <= 0) || !product.isValid())
            return;
        if (!std::isnan(product.lowSidePressureLimit_Pa))
            suction = std::min(product.lowSidePressureLimit_Pa, suction);
        if (!std::isnan(product.highSidePressureLimit_Pa))
            discharge = std::min(product.highSidePressureLimit_Pa, discharge);
    };
    for (const ProductPair& pair : rows_) {
        take(pair.fixedSpeed, pair.fixedSpeedUnits);
        take(pair.variableSpeed, pair.variableSpeedUnits);
    }
    // The outputs are written even on failure. A side for which no product had a limit is then
    // infinite, and the result is false.
    if (suction_Pa != nullptr)
        *suction_Pa = suction;
    if (discharge_Pa != nullptr)
        *discharge_Pa = discharge;
    return std::isfinite(suction) && std::isfinite(discharge);
}

bool ProductTableModel::envelopePressureLimits(double abscissa_K, double* upper_Pa, double* lower_Pa) const
{
    // Starts as an unlimited band, which is what the outputs carry when the library is not
    // available.
    StageRating::PressureBand band{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    const auto wrapper = client();
    if (wrapper) {
        // The selection is gathered before locking, so the mutex covers only the work of
        // StageRating.
        const QVector<Product> products = selectedProducts();
        const std::lock_guard<std::mutex> guard(QuarryLib::selection_call_mutex);
        band = StageRating(*wrapper, stage_).envelopeBand(products, abscissa_K);
    }
    if (upper_Pa != nullptr)
        *upper_Pa = band.upper_Pa;
    if (lower_Pa != nullptr)
        *lower_Pa = band.lower_Pa;
    return band.bounded();
}

bool ProductTableModel::totalRatedCapacity(double* total_W) const
{
    // Without the library the total stays 0.0, which is still written to the output, and the
    // result is false.
    double total = 0.0;
    const auto wrapper = client();
    if (wrapper) {
        const QVector<Product> products = selectedProducts();
        const std::lock_guard<std::mutex> guard(QuarryLib::selection_call_mutex);
        total = StageRating(*wrapper, stage_).totalRatedCapacity_W(products);
    }
    if (total_W != nullptr)
        *total_W = total;
    return total > TINY;
}

bool ProductTableModel::totalDisplacement(double* total_m3s) const
{
    double total = 0.0;
    const auto wrapper = client();
    if (wrapper) {
        // Uses the same filtered selection as the rated capacity, so both totals refer to the same
        // units.
        const QVector<Product> products = selectedProducts();
        const std::lock_guard<std::mutex> guard(QuarryLib::selection_call_mutex);
        total = StageRating(*wrapper, stage_).totalDisplacement_m3s(products);
    }
    if (total_m3s != nullptr)
        *total_m3s = total;
    return total > TINY;
}

// StageRating decides whether a product belongs to the current stage, so the answer can change
// after setStage. Without the library the stage cannot be consulted, and everything but condensing
// units is accepted.
bool ProductTableModel::acceptProduct(const Product& product) const
{
    const auto wrapper = client();
    if (!wrapper)
        return !product.condensingUnit;
    const std::lock_guard<std::mutex> guard(QuarryLib::selection_call_mutex);
    return StageRating(*wrapper, stage_).belongsToStage(product);
}

/*
 * Brings together a stage's compressor table, the texts above it and the figures they are drawn
 * from. The model holds the products and counts, a proxy sorts them for the view, and a delegate
 * edits the two count columns; a change of count leaves the widget as compressorSelectionChanged.
 * Setters store demand, results and limits in figures_, and updateLabels turns these into texts
 * and, on request, into a checked verdict sent out as a message. Figures stay in W and m3/s, with
 * -1.0 for one not set. Results should be complete before a setter is asked to check them.
 */
#include "calculation/CompressorTableWidget.h"

#include "calculation/CompressorFamilyLoading.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/selection/QuarryLibWrapper.h"
#include "glacimo/Units.h"

#include <QtCore/QDebug>
#include <QtCore/QEvent>
#include <QtCore/QMetaType>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>

using QuarryLib::Product;
using QuarryLib::ProductPair;
namespace Units = ORVEK::Units;

namespace {

// The same threshold as in CapacityLabels::isSet, so the marker -1.0 and a plain 0 both count as
// no value.
constexpr double TINY = 1e-10;
//! Evaporating temperature at which the envelopes are fetched ahead. Units: K.
constexpr double ENVELOPE_PREFETCH_TE_K = glacimo::CelsiusToKelvin(0.0);

} // namespace

//! The widget's form: the four text lines, the table and the empty-table note.
struct CompressorTableWidget::Form {
    QGridLayout* gridLayout = nullptr;
    QLabel* label_headline = nullptr;
    QLabel* label_summary = nullptr;
    QLabel* label_subhead = nullptr;
    QLabel* label_status = nullptr;
    CompressorTableView* tableView = nullptr;
    QLabel* label_empty = nullptr;

    // Builds a grid of two text rows with two columns, then the table and the empty-table note,
    // each across both columns. The table and the note take turns: the code that fills or empties
    // the model shows one and hides the other. The widget is the parent of everything made here
    // and deletes it.
    void build(QWidget* widget)
    {
        widget->setObjectName(QStringLiteral("CompressorTableWidget"));
        widget->resize(686, 440);
        widget->setWindowTitle(CompressorTableWidget::tr("Form"));
        gridLayout = new QGridLayout(widget);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));

        label_headline = new QLabel(QStringLiteral("Headline"), widget);
        label_headline->setObjectName(QStringLiteral("label_headline"));
        // A dynamic property that a style sheet can select on, as with the "class" of the other
        // labels.
        label_headline->setProperty("class", QStringLiteral("headline_1"));
        gridLayout->addWidget(label_headline, 0, 0);

        label_summary = new QLabel(QStringLiteral("Summary"), widget);
        label_summary->setObjectName(QStringLiteral("label_summary"));
        label_summary->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gridLayout->addWidget(label_summary, 0, 1);

        label_subhead = new QLabel(QStringLiteral("TextLabel"), widget);
        label_subhead->setObjectName(QStringLiteral("label_subhead"));
        label_subhead->setProperty("class", QStringLiteral("headline_3"));
        gridLayout->addWidget(label_subhead, 1, 0);

        label_status = new QLabel(
            QStringLiteral("Tabulated values for displacement and capacity are calculated at rating conditions."),
            widget);
        label_status->setObjectName(QStringLiteral("label_status"));
        label_status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gridLayout->addWidget(label_status, 1, 1);

        tableView = new CompressorTableView(widget);
        tableView->setObjectName(QStringLiteral("tableView"));
        // Every way of starting an edit is allowed; which cells accept one is up to the model's
        // flags.
        tableView->setEditTriggers(QAbstractItemView::AllEditTriggers);
        tableView->setAlternatingRowColors(true);
        tableView->setSelectionMode(QAbstractItemView::NoSelection);
        tableView->verticalHeader()->setVisible(false);
        gridLayout->addWidget(tableView, 2, 0, 1, 2);

        label_empty =
            new QLabel(CompressorTableWidget::tr("No compressors available, please select a family."), widget);
        label_empty->setObjectName(QStringLiteral("label_empty"));
        label_empty->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        label_empty->setFrameShape(QFrame::StyledPanel);
        label_empty->setFrameShadow(QFrame::Sunken);
        label_empty->setAlignment(Qt::AlignCenter);
        label_empty->setProperty("class", QStringLiteral("warning"));
        gridLayout->addWidget(label_empty, 3, 0, 1, 2);

        // Every text line wraps its words where the page is narrower than
        // its text: the figures after a calculation and a longer language
        // would otherwise make the page wider than the window has room for.
        for (QLabel* label : {label_headline, label_summary, label_subhead, label_status, label_empty})
            label->setWordWrap(true);
    }
};

CompressorTableWidget::CompressorTableWidget(QWidget* parent) : QWidget(parent), form_(std::make_unique<Form>())
{
    form_->build(this);
    // Matches slots to children by object name, so it can only run once build() has created and
    // named them.
    QMetaObject::connectSlotsByName(this);

    connect(&model_, &ProductTableModel::productCountChanged, this, &CompressorTableWidget::anyCellChanged);
    connect(this, &CompressorTableWidget::updateCompressorCapacities, this,
            &CompressorTableWidget::onUpdateCompressorCapacities);

    // Sorts by the values the model gives under UserRole rather than by displayed text, where "10"
    // would come before "9".
    proxy_.setSortRole(Qt::UserRole);
    proxy_.setSourceModel(&model_);
    // The delegate must know both models before the view asks it for editors, since it recognises
    // the count columns through them.
    delegate_.setModels(&model_, &proxy_);
    CompressorTableView* view = form_->tableView;
    view->setModel(&proxy_);
    view->setSortingEnabled(true);
    // The column is hidden in the view only; it remains in the model, and the column numbers do
    // not shift.
    view->setColumnHidden(ProductTableModel::CAPACITY, true);
    view->setItemDelegateForColumn(ProductTableModel::VARIABLE_SPEED, &delegate_);
    view->setItemDelegateForColumn(ProductTableModel::FIXED_SPEED, &delegate_);
    // Closes the loop of an edit: a count written to the model comes back through the proxy and
    // refreshes the ranges of all open editors.
    connect(&proxy_, &QSortFilterProxyModel::dataChanged, view, &CompressorTableView::updateCustomCells);

    // Makes the type known by name, which a queued signal needs to carry it as an argument.
    qRegisterMetaType<QuarryLib::ProductPair>("QuarryLib::ProductPair");

    // An empty table until a family is loaded.
    view->hide();
    form_->label_empty->show();
}

// The model, proxy and delegate are members and are destroyed before the base class deletes the
// child widgets. Without the steps below, the view would outlive the objects it points to.
CompressorTableWidget::~CompressorTableWidget()
{
    // The view lets go of the delegate and the proxy before they go.
    form_->tableView->setItemDelegateForColumn(ProductTableModel::VARIABLE_SPEED, nullptr);
    form_->tableView->setItemDelegateForColumn(ProductTableModel::FIXED_SPEED, nullptr);
    form_->tableView->setModel(nullptr);
}

CompressorTableView* CompressorTableWidget::tableView() const
{
    return form_->tableView;
}

void CompressorTableWidget::resetModel()
{
    // An empty model is left alone, as a removal of 0 rows is not a valid range.
    if (model_.rowCount() > 0)
        model_.removeRows(0, model_.rowCount());
    settle_events();
    form_->label_empty->show();
    form_->tableView->hide();
}

// Clears the counts through setData, the way the editors write them, and leaves the products in
// the table.
void CompressorTableWidget::resetCount()
{
    for (int row = 0; row < model_.rowCount(); ++row) {
        model_.setData(model_.index(row, ProductTableModel::VARIABLE_SPEED), 0, Qt::EditRole);
        model_.setData(model_.index(row, ProductTableModel::FIXED_SPEED), 0, Qt::EditRole);
    }
}

void CompressorTableWidget::resetVdot()
{
    figures_.actualVolumeFlow_m3s = -1.0;
    figures_.maximumVolumeFlow_m3s = -1.0;
    // No check is made here: with demand and rating set but the results just cleared, it would
    // report that no capacity is delivered.
    updateLabels(false);
}

void CompressorTableWidget::resetQdot()
{
    figures_.deliveredCapacity_W = -1.0;
    figures_.availableCapacity_W = -1.0;
    // The evaporators' heat belongs to the same result as the capacities. Left behind, it would
    // let the next check judge the new figures by an old share of the load.
    figures_.evaporatorCapacity_W = -1.0;
    updateLabels(false);
}

// Clears only what a calculation produced; demand, specified load, rated values and limits stay
// for the next one.
void CompressorTableWidget::resetResults()
{
    resetVdot();
    resetQdot();
}

void CompressorTableWidget::setHeadline(QString _text)
{
    form_->label_headline->setText(_text);
}

void CompressorTableWidget::setSubheadline(QString _text)
{
    form_->label_subhead->setText(_text);
}

void CompressorTableWidget::setLabel(QLabel* label, const QString& text, const QMap<std::string, QString>& props)
{
    label->clear();
    // Only the given properties change. A text set without any keeps the style class of the call
    // before.
    for (auto it = props.cbegin(); it != props.cend(); ++it)
        label->setProperty(it.key().c_str(), it.value());
    label->setText(text);
    // A style sheet's property rules are evaluated when a widget is polished, so a changed
    // property shows only after the style has been taken off and put on again.
    label->style()->unpolish(label);
    label->style()->polish(label);
    label->update();
}

void CompressorTableWidget::setSummary(QString _text, QMap<std::string, QString> props)
{
    setLabel(form_->label_summary, _text, props);
}

void CompressorTableWidget::setSummary(QString _text)
{
    setSummary(_text, {});
}

void CompressorTableWidget::setStatus(QString _text, QMap<std::string, QString> props)
{
    setLabel(form_->label_status, _text, props);
}

void CompressorTableWidget::setStatus(QString _text)
{
    setStatus(_text, {});
}

bool CompressorTableWidget::updateLabels()
{
    return updateLabels(true);
}

// Refreshes the summary and the figures line, and checks the capacity only on request. Without a
// check the result is true and says nothing about the figures. With one, false can also mean that
// there were too few figures to judge, in which case no message is sent.
bool CompressorTableWidget::updateLabels(bool checkValues)
{
    int variable = 0;
    int fixed = 0;
    int maxVariable = 1;
    int maxUnits = 10;
    const bool any = selectedUnitCounts(variable, fixed, maxVariable, maxUnits);
    const SelectionSummary summary = CapacityLabels::selectionSummary(any, variable, fixed, maxVariable, maxUnits);
    setSummary(summary.text);
    setSummary(summary.text, {{"validation", summary.validation}});
    form_->label_subhead->setText(CapacityLabels::figuresLine(figures_, unitSystem_));

    if (!checkValues)
        return true;
    const CapacityCheck check = CapacityLabels::check(figures_, unitSystem_);
    // The message goes out as a signal together with the label it concerns, so the receiver
    // decides how to show it.
    if (!check.message.isEmpty())
        emit compressorSelectionMessage(WENLO::CYCLE_CALCULATION, check.level, check.message, form_->label_subhead);
    return check.passed;
}

// Keeps a permanent editor on each editable count cell and removes it from the others. It has to
// run after anything that adds rows or changes which cells can be edited, such as a family load or
// new pressure limits; running it again changes nothing for cells already in the right state.
void CompressorTableWidget::updateCellWidgets()
{
    CompressorTableView* view = form_->tableView;
    const int columns[] = {ProductTableModel::VARIABLE_SPEED, ProductTableModel::FIXED_SPEED};
    for (int row = 0; row < model_.rowCount(); ++row) {
        for (const int column : columns) {
            const QModelIndex source = model_.index(row, column);
            // The view works with proxy indexes, while flags and columns are read from the source
            // model.
            const QModelIndex cell = proxy_.mapFromSource(source);
            const Qt::ItemFlags flags = model_.flags(source);
            const bool editable = flags.testFlag(Qt::ItemIsEditable) && flags.testFlag(Qt::ItemIsEnabled);
            if (editable && !view->isPersistentEditorOpen(cell))
                view->openPersistentEditor(cell);
            else if (!editable && view->isPersistentEditorOpen(cell))
                view->closePersistentEditor(cell);
        }
    }
    settle_events();
    for (int row = 0; row < model_.rowCount(); ++row) {
        for (const int column : columns) {
            const QModelIndex cell = proxy_.mapFromSource(model_.index(row, column));
            // indexWidget returns null for a cell without an editor, and the cast then skips it.
            if (auto* spinBox = qobject_cast<UnitCountSpinBox*>(view->indexWidget(cell)))
                spinBox->deselect();
        }
    }
    // The editors take the room of their cells.
    view->fitColumns();
}

void CompressorTableWidget::addEntry(ProductPair compressor)
{
    // A row is a duplicate only when both ids agree. Two rows may share the id of an empty slot,
    // so a single match must not be enough.
    for (const ProductPair& row : model_.rows()) {
        if (row.fixedSpeed.productId == compressor.fixedSpeed.productId &&
            row.variableSpeed.productId == compressor.variableSpeed.productId) {
            qDebug().noquote() << tr("Duplicate entry: The name \"%1\" (%L2) already exists.")
                                      .arg(QString::fromStdString(compressor.fixedSpeed.modelName))
                                      .arg(compressor.fixedSpeed.productId);
            return;
        }
    }
    // New rows go in at the top, so the model holds them in reverse order of their arrival; the
    // order on screen comes from the proxy.
    model_.insertRows(0, 1);
    model_.setRow(0, compressor);
}

void CompressorTableWidget::anyCellChanged()
{
    settle_events();
    emit compressorSelectionChanged();
}

// Asks the model for each product's rated capacity under a progress dialog. The null pointer means
// the value itself is not wanted here.
void CompressorTableWidget::onUpdateCompressorCapacities()
{
    compressor_family::progress_pass(this, model_, tr("Updating compressor capacities ..."),
                                     [this](const Product& product) { model_.ratedCapacity(product, nullptr); });
}

void CompressorTableWidget::onUpdateCompressorEnvelopes()
{
    // Without a selection client there is nothing to ask, and the table stays usable without the
    // envelopes.
    const auto wrapper = QuarryLib::selection_client;
    if (!wrapper)
        return;
    compressor_family::progress_pass(
        this, model_, tr("Updating compressor envelopes ..."), [&wrapper](const Product& product) {
            // The limits are dropped after each call; the pass is made only to fetch them ahead.
            // Capturing the client by reference is sound because progress_pass returns only when
            // the last visit is over.
            double upper = 0.0;
            double lower = 0.0;
            wrapper->envelopeRange(product.productId, product.kind, ENVELOPE_PREFETCH_TE_K, upper, lower);
        });
}

// Replaces the table's content by a family. The order matters: sorting is off while rows go in,
// ratings are fetched before the totals are formed, and the editors open last, on the final rows.
// False means that there is no client or that the catalogue lists nothing; the old rows are gone
// by then and the note is showing.
bool CompressorTableWidget::loadFamily(int familyId, int kind, long productType)
{
    CompressorTableView* view = form_->tableView;
    // With sorting active, each inserted row could be moved at once and the table sorted again for
    // every product.
    view->setSortingEnabled(false);
    proxy_.setDynamicSortFilter(false);
    if (model_.rowCount() > 0)
        model_.removeRows(0, model_.rowCount());
    settle_events();
    form_->label_empty->show();
    view->hide();

    const auto wrapper = QuarryLib::selection_client;
    if (!wrapper)
        return false;

    // The model decides which products belong in the table, so its own settings have to be in
    // place before the load.
    const auto accept = [this](const Product& product) { return model_.acceptProduct(product); };
    const std::optional<QVector<ProductPair>> pairs =
        compressor_family::load_pairs(*wrapper, familyId, kind, productType, accept);
    if (!pairs)
        return false;
    for (const ProductPair& pair : *pairs) {
        settle_events();
        // Holds back this widget's own signals, so that listeners are not told of a changed
        // selection once per row. The earlier state is put back instead of false, in case a caller
        // had already blocked them.
        const bool blocked = blockSignals(true);
        addEntry(pair);
        blockSignals(blocked);
    }

    // The table can be empty here although products were listed, when the model accepted none of
    // them. The note then stays visible and the load still counts as done.
    const bool filled = model_.rowCount() > 0;
    view->setVisible(filled);
    form_->label_empty->setVisible(!filled);
    view->sortByColumn(ProductTableModel::DISPLACEMENT, Qt::AscendingOrder);
    proxy_.setDynamicSortFilter(true);
    view->setSortingEnabled(true);

    onUpdateCompressorCapacities();
    onUpdateCompressorEnvelopes();

    // The last results were calculated for compressors that are no longer in the table.
    resetResults();

    double total = 0.0;
    // A total that cannot be formed is stored as -1.0, so the figures line leaves it out.
    figures_.ratedVolumeFlow_m3s = model_.totalDisplacement(&total) ? total : -1.0;
    updateLabels(false);
    figures_.ratedCapacity_W = model_.totalRatedCapacity(&total) ? total : -1.0;
    updateLabels(false);

    // Comes after the table has been filled, shown and sorted, since the editors are attached to
    // cells of the view.
    updateCellWidgets();
    return true;
}

bool CompressorTableWidget::setStage(CSolverStage stage)
{
    // The model changes before the signal goes out, so listeners that read the widget back find
    // the new stage.
    model_.setStage(static_cast<int>(stage));
    stage_ = stage;
    settle_events();
    emit compressorSelectionChanged();
    return true;
}

void CompressorTableWidget::changeEvent(QEvent* event)
{
    // The model has texts of its own to renew on a change of language; the event still goes on to
    // the base class.
    if (event->type() == QEvent::LanguageChange)
        model_.relocalise();
    QWidget::changeEvent(event);
}

bool CompressorTableWidget::setUnitSystem(Units::unit_systems unitSystem)
{
    // The stored figures need no conversion, since they are turned into the chosen units only when
    // a text is made. The labels are not rewritten here but at the next updateLabels.
    model_.setUnitSystem(static_cast<int>(unitSystem));
    unitSystem_ = unitSystem;
    settle_events();
    emit compressorSelectionChanged();
    return true;
}

// Stores the demand and rewrites the labels even without a check. The return value does not carry
// the outcome of the check, which is reported through the message signal.
bool CompressorTableWidget::setCapacityDemand(double capacity_W, bool check)
{
    figures_.capacityDemand_W = capacity_W;
    updateLabels(check);
    return true;
}

// Only stores the load: no label is rewritten and nothing is checked. It takes effect at the next
// check, so it belongs before the setter that asks for one.
bool CompressorTableWidget::setSpecifiedLoad(double load_W)
{
    figures_.specifiedLoad_W = load_W;
    return true;
}

// Like the specified load, this waits for the next check. A value of 0 is a real result,
// evaporators without any heat, whereas -1.0 or NaN means unknown.
bool CompressorTableWidget::setEvaporatorCapacity(double capacity_W)
{
    figures_.evaporatorCapacity_W = capacity_W;
    return true;
}

// A volume flow demand takes precedence over a capacity demand in both the figures line and the
// check. To be judged by capacity, a stage needs this one at -1.0.
bool CompressorTableWidget::setVolumeFlowDemand(double volumeFlow_m3s, bool check)
{
    figures_.volumeFlowDemand_m3s = volumeFlow_m3s;
    updateLabels(check);
    return true;
}

namespace {

//! Stores a result; the check runs only for a value that counts.
template <typename Widget>
bool store_result(Widget& widget, double& field, double value, bool check)
{
    field = value;
    // When no check runs, the value is kept but the labels stay as they are until something else
    // updates them.
    if (check && value > TINY)
        widget.updateLabels(true);
    return true;
}

} // namespace

// When results are set one by one, the check belongs with the last of them. If demand and rating
// are known and this value arrives with a check while the available capacity is still -1.0, the
// check reports that no capacity is delivered.
bool CompressorTableWidget::setDeliveredCapacity(double capacity_W, bool check)
{
    return store_result(*this, figures_.deliveredCapacity_W, capacity_W, check);
}

bool CompressorTableWidget::setAvailableCapacity(double capacity_W, bool check)
{
    return store_result(*this, figures_.availableCapacity_W, capacity_W, check);
}

bool CompressorTableWidget::setActualVolumeFlow(double volumeFlow_m3s, bool check)
{
    return store_result(*this, figures_.actualVolumeFlow_m3s, volumeFlow_m3s, check);
}

bool CompressorTableWidget::setMaximumVolumeFlow(double volumeFlow_m3s, bool check)
{
    return store_result(*this, figures_.maximumVolumeFlow_m3s, volumeFlow_m3s, check);
}

// The limits are plain ratios, 0.95 standing for 95 % of the demand. None of the four limit
// setters runs a check, as a check judges nothing until all of them are set.
bool CompressorTableWidget::setCapacityLowWarningLimit(double ratio)
{
    figures_.lowWarningRatio = ratio;
    updateLabels(false);
    return true;
}

bool CompressorTableWidget::setCapacityLowErrorLimit(double ratio)
{
    figures_.lowErrorRatio = ratio;
    updateLabels(false);
    return true;
}

bool CompressorTableWidget::setCapacityHighWarningLimit(double ratio)
{
    figures_.highWarningRatio = ratio;
    updateLabels(false);
    return true;
}

// With a warning limit of 1.3 and an error limit of 1.5, a ratio of 1.4 gives a warning and 1.6 an
// error.
bool CompressorTableWidget::setCapacityHighErrorLimit(double ratio)
{
    figures_.highErrorRatio = ratio;
    updateLabels(false);
    return true;
}

// Forms the rated total anew for the kind of demand in use and leaves the other rated figure as it
// was. False means the model could not give the total, and the figure is then marked as not set.
// The demand therefore has to be set before this is called.
bool CompressorTableWidget::updateRatedValues()
{
    double total = 0.0;
    bool result = true;
    if (estimatedVolumeFlowDemand() > TINY) {
        result = model_.totalDisplacement(&total);
        figures_.ratedVolumeFlow_m3s = result ? total : -1.0;
    } else {
        result = model_.totalRatedCapacity(&total);
        figures_.ratedCapacity_W = result ? total : -1.0;
    }
    updateLabels(false);
    return result;
}

// Reduces every unusable value, such as NaN or 0, to -1.0, so that callers need only a plain
// comparison.
double CompressorTableWidget::estimatedVolumeFlowDemand() const
{
    return CapacityLabels::isSet(figures_.volumeFlowDemand_m3s) ? figures_.volumeFlowDemand_m3s : -1.0;
}

bool CompressorTableWidget::getProductIds(QVector<long>& ids) const
{
    return model_.getProductIds(&ids);
}

bool CompressorTableWidget::getSelectedProductIds(std::vector<long>& ids) const
{
    QVector<long> list;
    const bool result = model_.getProductIds(&list);
    // The caller's list is replaced, not extended, even when the model returns false.
    ids.assign(list.begin(), list.end());
    return result;
}

// Stored ids can bring more units than the limits leave room for. The count editors keep such a
// number and do not cut it down.
bool CompressorTableWidget::setProductIds(const QVector<long>& ids)
{
    return model_.setProductIds(ids);
}

bool CompressorTableWidget::setSelectedProductIds(const std::vector<long>& ids)
{
    return model_.setProductIds(QVector<long>(ids.begin(), ids.end()));
}

// The result tells whether any unit is selected; updateLabels uses it to choose between the
// summary and the line for an empty selection.
bool CompressorTableWidget::selectedUnitCounts(int& variableUnits, int& fixedUnits, int& maxVariableUnits,
                                               int& maxUnits) const
{
    return model_.selectedUnitCounts(&variableUnits, &fixedUnits, &maxVariableUnits, &maxUnits);
}

bool CompressorTableWidget::selectedProductList(QVector<QString>& list, bool withCounts) const
{
    return model_.selectedProductList(&list, withCounts);
}

bool CompressorTableWidget::productsTableHtml(QString& html, int& rowCount, int& columnCount) const
{
    return model_.productsTableHtml(&html, &rowCount, &columnCount);
}

bool CompressorTableWidget::pressureLimits(double& suction_Pa, double& discharge_Pa, bool selectedOnly) const
{
    return model_.pressureLimits(&suction_Pa, &discharge_Pa, selectedOnly);
}

bool CompressorTableWidget::setPressureLimits(double suction_Pa, double discharge_Pa)
{
    // When the model refuses the limits, the editors are left untouched. Otherwise they are opened
    // and closed anew, because limits can rule products in or out and so change which counts may
    // be edited.
    if (!model_.setPressureLimits(&suction_Pa, &discharge_Pa))
        return false;
    updateCellWidgets();
    return true;
}

bool CompressorTableWidget::envelopePressureLimits(double evaporatingTemperature_K, double& upper_Pa,
                                                   double& lower_Pa) const
{
    return model_.envelopePressureLimits(evaporatingTemperature_K, &upper_Pa, &lower_Pa);
}

// Returns a copy in the model's row order, which differs from the sorted order on screen. Later
// changes to the table do not reach it.
QVector<ProductPair> CompressorTableWidget::productPairs() const
{
    return model_.rows();
}

/*
 * Shows the unit counts of a compressor table as spin boxes and keeps their ranges in step with
 * the whole stage. A changed count is committed by the delegate through the view into the model;
 * the model's data change then comes back to the view, which refreshes every open editor. The
 * delegate takes indexes of the source model and of the proxy alike, but needs both set through
 * setModels before it recognises a count column.
 */
#include "calculation/CompressorTableView.h"

#include "calculation/ProductTableModel.h"
#include "foundation/gui/TableColumnFit.h"

#include <QtCore/QAbstractProxyModel>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>

#include <algorithm>

CompressorTableView::CompressorTableView(QWidget* parent) : QTableView(parent), columns_(new TableColumnFit(this))
{}

void CompressorTableView::setModel(QAbstractItemModel* model)
{
    // The base class takes the model first, so that the view already shows it when the column
    // fitting starts to watch it.
    QTableView::setModel(model);
    columns_->watchModel(model);
}

void CompressorTableView::updateCustomCells(const QModelIndex& start, const QModelIndex& end)
{
    Q_UNUSED(start);
    Q_UNUSED(end);
    // All open editors are refreshed, not just those in the changed range, because a count in one
    // row changes the room left, and so the maximum, in the other rows.
    updateEditorData();
    // An editor's text and font follow its count.
    columns_->fit();
}

void CompressorTableView::fitColumns()
{
    columns_->fit();
}

void UnitCountSpinBox::deselect()
{
    // The line edit is an internal child of the spin box and is therefore looked up by type.
    if (auto* edit = findChild<QLineEdit*>(QString(), Qt::FindChildrenRecursively))
        edit->deselect();
}

void UnitCountSpinBox::wheelEvent(QWheelEvent* event)
{
    // An ignored event travels on to the parent, so the table scrolls under the pointer.
    if (hasFocus())
        QSpinBox::wheelEvent(event);
    else
        event->ignore();
}

void CompressorSpinBoxDelegate::setModels(ProductTableModel* source, QAbstractProxyModel* proxy)
{
    source_ = source;
    proxy_ = proxy;
}

// Brings an index to the source model, so that the column tests hold whichever model the caller's
// index belongs to. Until setModels has run, the result is invalid and no column counts as a count
// column.
QModelIndex CompressorSpinBoxDelegate::sourceIndex(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() == nullptr)
        return QModelIndex();
    if (source_ != nullptr && index.model() == source_)
        return index;
    if (proxy_ != nullptr && index.model() == proxy_) {
        const QModelIndex mapped = proxy_->mapToSource(index);
        if (mapped.model() == source_)
            return mapped;
    }
    return QModelIndex();
}

bool CompressorSpinBoxDelegate::isCountColumn(const QModelIndex& index) const
{
    return isVariableSpeedColumn(index) || isFixedSpeedColumn(index);
}

bool CompressorSpinBoxDelegate::isVariableSpeedColumn(const QModelIndex& index) const
{
    const QModelIndex source = sourceIndex(index);
    return source.isValid() && source.column() == ProductTableModel::VARIABLE_SPEED;
}

bool CompressorSpinBoxDelegate::isFixedSpeedColumn(const QModelIndex& index) const
{
    const QModelIndex source = sourceIndex(index);
    return source.isValid() && source.column() == ProductTableModel::FIXED_SPEED;
}

void CompressorSpinBoxDelegate::splitCountText(const QString& text, int& value, QString& suffix)
{
    // Empty parts are kept so that repeated spaces survive in the suffix. "3 x 20" gives 3 and " x
    // 20"; "-" gives 0 and "-"; a lone "5" has no second part and gives 0 and "5".
    const QStringList parts = text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    bool isNumber = false;
    const int number = parts.isEmpty() ? 0 : parts.first().toInt(&isNumber, 10);
    if (parts.size() >= 2 && isNumber && number >= 0) {
        value = number;
        suffix = QLatin1Char(' ') + parts.mid(1).join(QLatin1Char(' '));
    } else {
        value = 0;
        suffix = text;
    }
}

void CompressorSpinBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
}

QWidget* CompressorSpinBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                 const QModelIndex& index) const
{
    if (!isCountColumn(index) || index.model() == nullptr)
        return QStyledItemDelegate::createEditor(parent, option, index);
    int value = 0;
    QString suffix;
    splitCountText(index.model()->data(index, Qt::EditRole).toString(), value, suffix);

    auto* editor = new UnitCountSpinBox(parent);
    editor->setFocusPolicy(Qt::StrongFocus);
    // The range follows in setEditorData; until then any count is allowed.
    editor->setMaximum(1000);
    // Set before the signals are connected, so that the starting value is not committed back to
    // the model.
    editor->setValue(value);
    editor->setSuffix(suffix);
    editor->deselect();
    // Queued, because a spin box selects its text while it steps; a direct call would come before
    // that selection.
    connect(editor, QOverload<int>::of(&QSpinBox::valueChanged), editor, &UnitCountSpinBox::deselect,
            Qt::QueuedConnection);
    // Also queued, so the commit and the refresh it sets off run after the spin box has finished
    // handling its own change.
    connect(editor, QOverload<int>::of(&QSpinBox::valueChanged), this, &CompressorSpinBoxDelegate::spinBoxValueChanged,
            Qt::QueuedConnection);
    return editor;
}

void CompressorSpinBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (!isCountColumn(index)) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const QModelIndex source = sourceIndex(index);
    if (source_ == nullptr || !source.isValid())
        return;
    const Qt::ItemFlags flags = source_->flags(source);
    // An editor may still be open on a cell that has just stopped being editable; it is greyed out
    // here until it is closed.
    editor->setEnabled(flags.testFlag(Qt::ItemIsEditable) && flags.testFlag(Qt::ItemIsEnabled));

    auto* spinBox = qobject_cast<UnitCountSpinBox*>(editor);
    if (spinBox == nullptr)
        return;
    const QuarryLib::ProductPair pair = source_->pairAt(source.row());
    // These starting values stand in for whatever selectedUnitCounts does not fill.
    int variable = 0;
    int fixed = 0;
    int maxVariable = 1;
    int maxUnits = 10;
    source_->selectedUnitCounts(&variable, &fixed, &maxVariable, &maxUnits);
    int value = 0;
    int maximum = 100;
    if (source.column() == ProductTableModel::VARIABLE_SPEED) {
        value = pair.variableSpeedUnits;
        // The row's own units must not use up its own room. With limits of 3 variable-speed and 6
        // total units, and 2 variable-speed (1 of them here) and 3 fixed-speed units selected,
        // others is 1 and the maximum min(3 - 1, 6 - 1 - 3) = 2.
        const int others = variable - value;
        maximum = std::min(maxVariable - others, maxUnits - others - fixed);
        // Units of a product the limits rule out are not among the
        // selected ones: they can only be taken away.
        if (value > 0 && !source_->usable(pair.variableSpeed))
            maximum = value;
    } else if (source.column() == ProductTableModel::FIXED_SPEED) {
        value = pair.fixedSpeedUnits;
        // Only the total limit applies to fixed speed. With 6 units allowed, 3 fixed-speed units
        // (2 of them here) and 2 variable-speed ones, the maximum is 6 - 1 - 2 = 3.
        const int others = fixed - value;
        maximum = maxUnits - others - variable;
        if (value > 0 && !source_->usable(pair.fixedSpeed))
            maximum = value;
    }
    // A count above the room left (set from stored ids) is kept rather than
    // clamped, which would write the clamped count back to the model.
    // The rated capacity beside the count follows the unit system.
    int shown = 0;
    QString suffix;
    splitCountText(index.model()->data(index, Qt::EditRole).toString(), shown, suffix);
    spinBox->setSuffix(suffix);
    spinBox->setMinimum(0);
    // The range goes in before the value, since a spin box clamps a value to the range it has at
    // that moment.
    spinBox->setMaximum(std::max(maximum, value));
    spinBox->setValue(value);
    spinBox->deselect();
    QFont font = spinBox->font();
    font.setWeight(value > 0 ? QFont::Bold : QFont::Normal);
    spinBox->setFont(font);
    spinBox->update();
}

void CompressorSpinBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (isCountColumn(index)) {
        if (auto* spinBox = qobject_cast<QSpinBox*>(editor)) {
            // Takes in text that has been typed but not yet turned into a value; otherwise the old
            // count would be stored.
            spinBox->interpretText();
            model->setData(index, spinBox->value(), Qt::EditRole);
        }
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

void CompressorSpinBoxDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                     const QModelIndex& index) const
{
    Q_UNUSED(index);
    editor->setGeometry(option.rect);
}

void CompressorSpinBoxDelegate::spinBoxValueChanged()
{
    // sender() is the editor whose value changed, as only editors are connected to this slot. The
    // view answers the signal by calling setModelData for that editor's cell.
    emit commitData(qobject_cast<QWidget*>(sender()));
}

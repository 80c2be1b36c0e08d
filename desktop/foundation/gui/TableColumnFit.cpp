#include "foundation/gui/TableColumnFit.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QEvent>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QAbstractItemDelegate>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyleOptionViewItem>
#include <QtWidgets/QTableView>

#include <algorithm>
#include <vector>

namespace {

//! The cell options of `view` as far as a cell's width depends on them:
//! the view's font and icon size, and whether its cells wrap their text.
QStyleOptionViewItem cell_options(const QTableView& view)
{
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.font = view.font();
    const int icon_px = view.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &view);
    option.decorationSize = view.iconSize().isValid() ? view.iconSize() : QSize(icon_px, icon_px);
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.features = view.wordWrap() ? QStyleOptionViewItem::WrapText : QStyleOptionViewItem::None;
    return option;
}

} // namespace

TableColumnFit::TableColumnFit(QTableView* view) : QObject(view->viewport()), view_(view), port_(view->viewport())
{
    // A child of the viewport, the view's first child: it goes before the
    // view's model does, which announces that it is emptied as it goes.
    // The columns take the widths given here; a header that stretched them
    // or fitted them to their contents would undo them.
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    port_->installEventFilter(this);
    connect(view_->horizontalHeader(), &QHeaderView::sectionCountChanged, this, &TableColumnFit::fitSoon);
    watchModel(view_->model());
}

void TableColumnFit::watchModel(QAbstractItemModel* model)
{
    for (const QMetaObject::Connection& connection : modelConnections_)
        disconnect(connection);
    modelConnections_.clear();
    if (model != nullptr) {
        // What a cell or a header shows decides the width its column needs.
        modelConnections_ = {
            connect(model, &QAbstractItemModel::rowsInserted, this, &TableColumnFit::fitSoon),
            connect(model, &QAbstractItemModel::rowsRemoved, this, &TableColumnFit::fitSoon),
            connect(model, &QAbstractItemModel::columnsInserted, this, &TableColumnFit::fitSoon),
            connect(model, &QAbstractItemModel::columnsRemoved, this, &TableColumnFit::fitSoon),
            connect(model, &QAbstractItemModel::modelReset, this, &TableColumnFit::fitSoon),
            connect(model, &QAbstractItemModel::layoutChanged, this, &TableColumnFit::fitSoon),
            connect(model, &QAbstractItemModel::dataChanged, this, &TableColumnFit::fitSoon),
            connect(model, &QAbstractItemModel::headerDataChanged, this, &TableColumnFit::fitSoon),
        };
    }
    fit();
}

void TableColumnFit::setHugging(bool hug)
{
    hugging_ = hug;
    if (!hug)
        view_->setMaximumWidth(QWIDGETSIZE_MAX);
    fit();
}

void TableColumnFit::setYielding(bool yield)
{
    yielding_ = yield;
    fit();
}

void TableColumnFit::setHeaderWrapping(bool wrap)
{
    wrapping_ = wrap;
    QHeaderView* header = view_->horizontalHeader();
    // A header draws its texts with its alignment's flags, the text flag
    // that wraps words among them.
    const int alignment = static_cast<int>(header->defaultAlignment());
    header->setDefaultAlignment(
        static_cast<Qt::Alignment>(wrap ? alignment | Qt::TextWordWrap : alignment & ~Qt::TextWordWrap));
    fit();
}

int TableColumnFit::widestCell_px(int logical) const
{
    const QAbstractItemModel* model = view_->model();
    const QStyleOptionViewItem option = cell_options(*view_);
    // A grid line takes a pixel of every cell.
    const int grid_px = view_->showGrid() ? 1 : 0;
    int widest_px = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex cell = model->index(row, logical);
        int cell_px = view_->itemDelegate(cell)->sizeHint(option, cell).width();
        if (const QWidget* editor = view_->indexWidget(cell))
            cell_px = std::max(cell_px, editor->sizeHint().width());
        widest_px = std::max(widest_px, cell_px + grid_px);
    }
    return widest_px;
}

TableColumnFit::Needs TableColumnFit::needsOf(int logical) const
{
    const QHeaderView* header = view_->horizontalHeader();
    if (view_->model() == nullptr || header->isSectionHidden(logical))
        return {};
    const int cells_px = widestCell_px(logical);
    const int one_line_px = std::max(header->sectionSizeHint(logical), cells_px);
    if (!wrapping_)
        return {one_line_px, one_line_px};
    // The header's room beside its text on one line stays; the text needs
    // only its widest word.
    const QString text = view_->model()->headerData(logical, Qt::Horizontal).toString();
    const QFontMetrics metrics = header->fontMetrics();
    int widest_word_px = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest_word_px = std::max(widest_word_px, metrics.horizontalAdvance(word));
    const int frame_px = header->sectionSizeHint(logical) - metrics.horizontalAdvance(text);
    return {one_line_px, std::max(frame_px + widest_word_px, cells_px)};
}

int TableColumnFit::columnNeed(int logical) const
{
    return needsOf(logical).one_line_px;
}

int TableColumnFit::wrappedColumnNeed(int logical) const
{
    return needsOf(logical).wrapped_px;
}

void TableColumnFit::fitHeaderHeight()
{
    QHeaderView* header = view_->horizontalHeader();
    if (!wrapping_ || view_->model() == nullptr) {
        header->setMinimumHeight(0);
        return;
    }
    const QFontMetrics metrics = header->fontMetrics();
    int lines = 1;
    for (int logical = 0; logical < header->count(); ++logical) {
        if (header->isSectionHidden(logical))
            continue;
        const QString text = view_->model()->headerData(logical, Qt::Horizontal).toString();
        const int frame_px = header->sectionSizeHint(logical) - metrics.horizontalAdvance(text);
        const int text_px = std::max(1, header->sectionSize(logical) - frame_px);
        const QRect wrapped =
            metrics.boundingRect(QRect(0, 0, text_px, QWIDGETSIZE_MAX), Qt::AlignCenter | Qt::TextWordWrap, text);
        lines = std::max(lines, (wrapped.height() + metrics.leading()) / metrics.lineSpacing());
    }
    // The header's own height holds one line.
    header->setMinimumHeight(lines > 1 ? header->sizeHint().height() + (lines - 1) * metrics.lineSpacing() : 0);
}

void TableColumnFit::fitSoon()
{
    if (queued_)
        return;
    queued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (queued_)
                fit();
        },
        Qt::QueuedConnection);
}

void TableColumnFit::fit()
{
    if (fitting_)
        return;
    fitting_ = true;
    queued_ = false;
    QHeaderView* header = view_->horizontalHeader();
    const auto count = static_cast<std::size_t>(header->count());
    std::vector<int> needs(count, 0);
    std::vector<int> wrapped(count, 0);
    int needed_px = 0;
    int wrapped_px = 0;
    for (int logical = 0; logical < header->count(); ++logical) {
        const auto i = static_cast<std::size_t>(logical);
        const Needs column = needsOf(logical);
        needs[i] = column.one_line_px;
        wrapped[i] = column.wrapped_px;
        needed_px += needs[i];
        wrapped_px += wrapped[i];
    }
    const int port_px = view_->viewport()->width();
    if (port_px < needed_px && wrapped_px < needed_px) {
        // Too narrow for the headers on one line: the columns whose headers
        // wrap get their wrapped need and share the room beyond it up to
        // their one-line need, in proportion to what wrapping saves them.
        const int room_px = std::max(0, port_px - wrapped_px);
        const int saved_px = needed_px - wrapped_px;
        for (int logical = 0; logical < header->count(); ++logical) {
            const auto i = static_cast<std::size_t>(logical);
            if (needs[i] == 0)
                continue;
            const int share_px = static_cast<int>(static_cast<long long>(room_px) * (needs[i] - wrapped[i]) / saved_px);
            header->resizeSection(logical, wrapped[i] + share_px);
        }
    } else {
        // The room beyond the needs goes to the columns in proportion to
        // their need; the pixels that rounding leaves go to the last shown
        // column.
        const int room_px = std::max(0, port_px - needed_px);
        int given_px = 0;
        int last = -1;
        for (int logical = 0; logical < header->count(); ++logical) {
            const int need_px = needs[static_cast<std::size_t>(logical)];
            if (need_px == 0)
                continue;
            const int width_px = need_px + static_cast<int>(static_cast<long long>(room_px) * need_px / needed_px);
            header->resizeSection(logical, width_px);
            given_px += width_px;
            last = logical;
        }
        if (last >= 0 && room_px > 0)
            header->resizeSection(last, header->sectionSize(last) + needed_px + room_px - given_px);
    }
    fitHeaderHeight();
    // Headers that can wrap let the view be as narrow as their wrapped needs.
    needed_px = std::min(needed_px, wrapped_px);
    neededWidth_px_ = needed_px;
    const QHeaderView* rows = view_->verticalHeader();
    const int rows_px = rows->isVisibleTo(view_) ? rows->sizeHint().width() : 0;
    const int width_px = needed_px + rows_px + view_->verticalScrollBar()->sizeHint().width() + 2 * view_->frameWidth();
    // Yielding, the view keeps its first column in view at least.
    const int first_px =
        needs.empty() ? 0 : std::min(needs.front(), wrapped.front() > 0 ? wrapped.front() : needs.front());
    const int least_px = first_px + rows_px + view_->verticalScrollBar()->sizeHint().width() + 2 * view_->frameWidth();
    view_->setMinimumWidth(yielding_ ? std::min(least_px, width_px) : width_px);
    if (hugging_)
        view_->setMaximumWidth(width_px);
    fitting_ = false;
}

bool TableColumnFit::eventFilter(QObject* watched, QEvent* event)
{
    // Only a resize reaches the view: the viewport also has events while
    // the view around it is being destroyed.
    if (watched == port_ && event->type() == QEvent::Resize)
        fit();
    return QObject::eventFilter(watched, event);
}

#include "foundation/widgets/QGroupBoxElided.h"

#include <QtGui/QHelpEvent>
#include <QtWidgets/QStyleOptionGroupBox>
#include <QtWidgets/QStylePainter>
#include <QtWidgets/QToolTip>

#include <algorithm>

namespace {

//! What a shortened title ends with, as QFontMetrics::elidedText draws it.
const QString kEllipsis = QString(QChar(0x2026));

} // namespace

QGroupBoxElided::QGroupBoxElided(QWidget* parent) : QGroupBox(parent)
{}

void QGroupBoxElided::setTitleGivesWay(bool gives_way)
{
    if (gives_way == titleGivesWay_)
        return;
    titleGivesWay_ = gives_way;
    updateGeometry();
}

int QGroupBoxElided::leastWidth_px(bool whole_title) const
{
    const QString title_shown = whole_title || title().isEmpty() ? title() : kEllipsis;
    return std::max({0, QWidget::minimumSizeHint().width(), widthFor_px(title_shown)});
}

QString QGroupBoxElided::shownTitle() const
{
    const QString whole = title();
    if (whole.isEmpty() || widthFor_px(whole) <= width())
        return whole;
    // The text's room: the box less what the whole title needs beside its
    // own text.
    const int room_px = width() - (widthFor_px(whole) - fontMetrics().horizontalAdvance(whole));
    const QString shortened = fontMetrics().elidedText(whole, Qt::ElideRight, std::max(0, room_px));
    return shortened.isEmpty() ? kEllipsis : shortened;
}

QSize QGroupBoxElided::sizeHint() const
{
    QSize hint = QGroupBox::sizeHint();
    if (hint.isValid())
        hint.setWidth(std::max(hint.width(), widthFor_px(title())));
    return hint;
}

QSize QGroupBoxElided::minimumSizeHint() const
{
    QSize hint = QGroupBox::minimumSizeHint();
    hint.setWidth(leastWidth_px(!titleGivesWay_));
    return hint;
}

void QGroupBoxElided::paintEvent(QPaintEvent*)
{
    // As the group box paints itself, with the title as it fits.
    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_GroupBox, titleOption(shownTitle()));
}

bool QGroupBoxElided::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const QString shown = shownTitle();
        const QRect place = titleRect(shown);
        const auto* help = static_cast<QHelpEvent*>(event);
        if (shown != title() && place.contains(help->pos())) {
            // The box's own tip (why it is disabled, say) under the title.
            const QString tip = toolTip().isEmpty() ? title() : title() + QLatin1Char('\n') + toolTip();
            QToolTip::showText(help->globalPos(), tip, this, place);
            return true;
        }
    }
    return QGroupBox::event(event);
}

QStyleOptionGroupBox QGroupBoxElided::titleOption(const QString& text) const
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.text = text;
    return option;
}

QRect QGroupBoxElided::titleRect(const QString& text) const
{
    const QStyleOptionGroupBox option = titleOption(text);
    return style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
}

int QGroupBoxElided::widthFor_px(const QString& text) const
{
    if (text.isEmpty())
        return 0;
    // Where the style places the title in a box wide enough for it (some
    // styles cut the place short at the box's edge), and the frame's width
    // on the right: the title keeps as much room to the right edge as it has
    // to the left one, and at least the frame.
    QStyleOptionGroupBox option = titleOption(text);
    option.rect.setWidth(option.rect.width() + fontMetrics().horizontalAdvance(text));
    const QRect place = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    const QRect contents = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
    const int frame_px = option.rect.right() - contents.right();
    return place.right() + 1 + std::max(place.left() - option.rect.left(), frame_px);
}

QList<QGroupBoxElided*> elidedGroupBoxes(const QObject& parent, Qt::FindChildOptions options)
{
    QList<QGroupBoxElided*> boxes;
    for (QGroupBox* group : parent.findChildren<QGroupBox*>(QString(), options))
        if (auto* const box = dynamic_cast<QGroupBoxElided*>(group))
            boxes.append(box);
    return boxes;
}

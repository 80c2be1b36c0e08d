/*
 * Scales a tool button's icon with the button while the size it asks of the layout stays that of
 * its first icon. The first resize with a usable size and an icon set stores the icon size; from
 * then on sizeHint repeats the tool button's measuring with that stored size instead of the
 * current one.
 */
#include "pages/ToolButtonAspectRatio.h"

#include <QtGui/QResizeEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionToolButton>

ToolButtonAspectRatio::ToolButtonAspectRatio(QWidget* parent) : QToolButton(parent)
{}

QSize ToolButtonAspectRatio::sizeHint() const
{
    if (startIconSize_.isEmpty())
        return QToolButton::sizeHint();
    // The tool button's own measure (icon, a gap of 4 pixels, the text with
    // a blank either side), taken with the starting icon.
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.iconSize = startIconSize_;
    int w = 0;
    int h = 0;
    if (option.toolButtonStyle != Qt::ToolButtonTextOnly) {
        w = startIconSize_.width();
        h = startIconSize_.height();
    }
    if (option.toolButtonStyle != Qt::ToolButtonIconOnly) {
        const QFontMetrics metrics = fontMetrics();
        QSize text = metrics.size(Qt::TextShowMnemonic, this->text());
        text.rwidth() += 2 * metrics.horizontalAdvance(QLatin1Char(' '));
        // With a 200 by 200 icon and a text measuring 120 by 16, blanks included, the text below
        // gives 200 by 220 and the text beside gives 324 by 200.
        if (option.toolButtonStyle == Qt::ToolButtonTextUnderIcon) {
            h += 4 + text.height();
            w = std::max(w, text.width());
        } else if (option.toolButtonStyle == Qt::ToolButtonTextBesideIcon) {
            w += 4 + text.width();
            h = std::max(h, text.height());
        } else {
            w = text.width();
            h = text.height();
        }
    }
    option.rect.setSize(QSize(w, h));
    return style()
        ->sizeFromContents(QStyle::CT_ToolButton, &option, QSize(w, h), this)
        .expandedTo(QApplication::globalStrut());
}

QSize ToolButtonAspectRatio::minimumSizeHint() const
{
    return sizeHint();
}

void ToolButtonAspectRatio::resizeEvent(QResizeEvent* event)
{
    const QSize size = event->size();
    if (!size.isEmpty() && !icon().isNull()) {
        // This must come before setIconSize, which overwrites the size to keep. Later resizes find
        // it set and leave it alone.
        if (startIconSize_.isEmpty())
            startIconSize_ = iconSize();
        setIconSize(QSize(static_cast<int>(0.8 * size.width()), static_cast<int>(0.8 * size.height())));
    }
    QWidget::resizeEvent(event);
}

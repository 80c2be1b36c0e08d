#include "foundation/widgets/QLabelElided.h"

#include <QtGui/QHelpEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolTip>

namespace {

//! What a cut text ends with, as QFontMetrics::elidedText draws it.
const QString kEllipsis = QString(QChar(0x2026));

} // namespace

QLabelElided::QLabelElided(QWidget* parent) : QLabel(parent)
{
    // The label grows into the room the widgets beside it leave; its size
    // hint asks for none.
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Expanding);
    setSizePolicy(policy);
}

QSize QLabelElided::sizeHint() const
{
    return minimumSizeHint();
}

QSize QLabelElided::minimumSizeHint() const
{
    // The contents margins hold the frame; the label's margin comes on top.
    const QMargins around = contentsMargins();
    const int width_px = fontMetrics().horizontalAdvance(kEllipsis) + around.left() + around.right() + 2 * margin();
    const int height_px = fontMetrics().height() + around.top() + around.bottom() + 2 * margin();
    return {width_px, qMax(height_px, QLabel::minimumSizeHint().height())};
}

QString QLabelElided::shownText() const
{
    const QString whole = text();
    const bool rich = textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(whole));
    const int room_px = textRect().width();
    // A text as wide as the room in whole pixels shows whole: the fraction
    // of a pixel it may lack is not worth a cut.
    if (rich || fontMetrics().horizontalAdvance(whole) <= room_px)
        return whole;
    return fontMetrics().elidedText(whole, Qt::ElideRight, room_px);
}

QRect QLabelElided::textRect() const
{
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

void QLabelElided::paintEvent(QPaintEvent* event)
{
    const QString shown = shownText();
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    // The frame as QLabel draws it, then the cut text in the label's own
    // palette and role, so the style sheet colours it as any label.
    QFrame::paintEvent(event);
    QPainter painter(this);
    const int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())) |
                      (layoutDirection() == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    style()->drawItemText(&painter, textRect(), flags, palette(), isEnabled(), shown, foregroundRole());
}

bool QLabelElided::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && shownText() != text()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

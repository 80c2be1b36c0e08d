#pragma once
// Test support: the title of a group box as the box paints it, read from
// what its painter was asked to draw (PaintRecorder.h): the texts the box
// draws itself (not its children), left to right, and the box of their
// glyphs in the box's pixels.

#include "support/PaintRecorder.h"

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtWidgets/QGroupBox>

#include <algorithm>

namespace desktop_test {

struct PaintedTitle {
    QString text;
    QRectF glyphs;
};

inline PaintedTitle painted_title(QGroupBox& group)
{
    PaintRecorder recorder(group.size(), group.logicalDpiX());
    group.render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
    QVector<PaintedText> texts = recorder.painting().texts;
    std::sort(texts.begin(), texts.end(),
              [](const PaintedText& a, const PaintedText& b) { return a.rect.left() < b.rect.left(); });
    PaintedTitle title;
    for (const PaintedText& text : texts) {
        title.text += text.text;
        title.glyphs |= text.rect;
    }
    return title;
}

} // namespace desktop_test

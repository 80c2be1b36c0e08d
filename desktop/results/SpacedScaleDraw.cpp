#include "results/SpacedScaleDraw.h"

#include <qwt_scale_div.h>

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

//! Space kept between the numbers of two ticks, as a share of a number's height.
constexpr double kGapShare = 0.3;
//! The strides tried, in order: every tick, then every second, fifth and tenth.
constexpr int kStrides[] = {1, 2, 5, 10};

//! Whether the boxes at `indices` keep `gap` apart from their neighbours.
bool apart(const QVector<QRectF>& boxes, const QVector<int>& indices, double gap)
{
    for (int i = 1; i < indices.size(); ++i) {
        const QRectF a = boxes[indices[i - 1]].adjusted(-gap / 2.0, -gap / 2.0, gap / 2.0, gap / 2.0);
        const QRectF b = boxes[indices[i]].adjusted(-gap / 2.0, -gap / 2.0, gap / 2.0, gap / 2.0);
        if (a.intersects(b))
            return false;
    }
    return true;
}

//! The index of the first tick numbered with `stride`: the first that is a
//! multiple of the stride's step (a round value), else the first tick.
int first_numbered(const QList<double>& ticks, int stride)
{
    if (ticks.size() < 2)
        return 0;
    const double step = (ticks.last() - ticks.first()) / (ticks.size() - 1) * stride;
    for (int i = 0; i < stride && i < ticks.size(); ++i)
        if (std::abs(std::remainder(ticks[i], step)) < 1e-6 * step)
            return i;
    return 0;
}

} // namespace

QList<double> SpacedScaleDraw::numbered_ticks(const QList<double>& ticks, const QVector<QRectF>& boxes, double gap)
{
    for (const int stride : kStrides) {
        QVector<int> indices;
        for (int i = first_numbered(ticks, stride); i < ticks.size(); i += stride)
            indices.append(i);
        if (apart(boxes, indices, gap) || stride == kStrides[std::size(kStrides) - 1]) {
            QList<double> numbered;
            for (const int i : indices)
                numbered.append(ticks[i]);
            return numbered;
        }
    }
    return ticks;
}

void SpacedScaleDraw::drawLabel(QPainter* painter, double value) const
{
    // The scale keeps the numbers it wrote; in another language they are
    // written anew, with its decimal sign.
    if (QLocale() != written_in_) {
        written_in_ = QLocale();
        const_cast<SpacedScaleDraw*>(this)->invalidateCache();
    }
    // The ticks the scale numbers, in order along it, with their numbers' boxes.
    QList<double> ticks;
    for (const double tick : scaleDiv().ticks(QwtScaleDiv::MajorTick))
        if (scaleDiv().contains(tick))
            ticks.append(tick);
    std::sort(ticks.begin(), ticks.end());
    QVector<QRectF> boxes;
    double height = 0.0;
    for (const double tick : ticks) {
        boxes.append(boundingLabelRect(painter->font(), tick));
        height = std::max(height, boxes.last().height());
    }
    if (numbered_ticks(ticks, boxes, kGapShare * height).contains(value))
        QwtScaleDraw::drawLabel(painter, value);
}

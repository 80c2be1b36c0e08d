#pragma once
// Test support: a paint device that draws nothing and records what a painter
// was asked to draw on it, in device pixels: every text with the rectangle of
// its glyphs and the clip it was drawn under, every small filled shape or
// pixmap (a plot's point symbols) with the mark it leaves (the shape, or the
// pixmap's pixels that are not transparent), every straight line, and the
// wide polylines whole and as segments. Checks of a drawing read what was
// painted, not the model the drawing code placed it from.

#include <QtCore/QLineF>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QImage>
#include <QtGui/QPaintDevice>
#include <QtGui/QPaintEngine>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>
#include <QtGui/QPolygonF>

#include <algorithm>
#include <memory>

namespace desktop_test {

//! One text drawn, in device pixels.
struct PaintedText {
    QString text;
    //! The glyphs' box: the advance width by ascent plus descent.
    QRectF rect;
    //! The clip it was drawn under; the whole device when none.
    QRectF clip;
    //! The box of its glyphs' ink, what a reader sees of it.
    QRectF ink;
};

//! One straight line drawn (not a segment of a polyline), in device pixels.
struct PaintedLine {
    QLineF line;
    //! The clip it was drawn under; the whole device when none.
    QRectF clip;
};

//! What was drawn on a recording device, in device pixels.
struct Painting {
    QVector<PaintedText> texts;
    //! Filled polygons and pixmaps no larger than a point symbol.
    QVector<QRectF> symbols;
    //! What each of those marks, in their order: the polygon's box, or the
    //! box of the pixmap's pixels that are not transparent about their
    //! middle (a pixmap holds a margin around its mark).
    QVector<QRectF> marks;
    QVector<PaintedLine> lines;
    //! Segments of the polylines drawn with a pen at least `kStrokeWidth` wide.
    QVector<QLineF> strokes;
    //! Those polylines whole, their points as drawn.
    QVector<QPolygonF> wide_polylines;
};

//! The width of a pen that draws strokes (before the painter's scaling).
inline constexpr double kStrokeWidth = 2.0;

class RecordingPaintEngine : public QPaintEngine {
public:
    //! Every feature: the painter hands over untransformed coordinates and
    //! the engine maps them with the painter's whole transform.
    RecordingPaintEngine(Painting& painting, QRectF device, double largest_symbol_px)
        : QPaintEngine(QPaintEngine::AllFeatures),
          painting_(painting),
          device_(device),
          largest_symbol_px_(largest_symbol_px)
    {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF& origin, const QTextItem& item) override
    {
        const QRectF glyphs(origin.x(), origin.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        painting_.texts.append({item.text(), mapped(glyphs), clip(), mapped(ink_of(origin, item))});
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        // Polylines are the plot's curves; the wide ones are kept.
        if (mode == PolylineMode) {
            if (painter()->pen().widthF() >= kStrokeWidth)
                add_strokes(points, count);
            return;
        }
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << points[i];
        add_symbol(polygon.boundingRect(), polygon.boundingRect());
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        QVector<QPointF> real;
        for (int i = 0; i < count; ++i)
            real << QPointF(points[i]);
        drawPolygon(real.constData(), count, mode);
    }
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        if (target.width() <= largest_symbol_px_ && target.height() <= largest_symbol_px_)
            add_symbol(target, marked(target, pixmap.toImage(), source));
    }
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source, Qt::ImageConversionFlags) override
    {
        if (target.width() <= largest_symbol_px_ && target.height() <= largest_symbol_px_)
            add_symbol(target, marked(target, image, source));
    }
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            add_line(lines[i]);
    }
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            add_line(QLineF(lines[i]));
    }
    // Backgrounds, frames and fills: not what the checks read.
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawPath(const QPainterPath&) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}

private:
    QRectF mapped(const QRectF& rect) const { return painter()->combinedTransform().mapRect(rect); }
    //! The ink of a text item drawn at `origin`: its glyphs' outlines, in
    //! the font's own scale taken to the device's by the ascents.
    static QRectF ink_of(const QPointF& origin, const QTextItem& item)
    {
        QPainterPath outline;
        outline.addText(QPointF(0.0, 0.0), item.font(), item.text());
        const double ascent = QFontMetricsF(item.font()).ascent();
        const double scale = ascent > 0.0 ? item.ascent() / ascent : 1.0;
        const QRectF ink = outline.boundingRect();
        return {origin.x() + scale * ink.left(), origin.y() + scale * ink.top(), scale * ink.width(),
                scale * ink.height()};
    }
    QRectF clip() const
    {
        return painter()->hasClipping() ? mapped(painter()->clipBoundingRect()).intersected(device_) : device_;
    }
    void add_symbol(const QRectF& rect, const QRectF& mark)
    {
        if (rect.width() <= largest_symbol_px_ && rect.height() <= largest_symbol_px_) {
            painting_.symbols.append(mapped(rect));
            painting_.marks.append(mapped(mark));
        }
    }
    //! The mark the pixels of `image` within `source` leave on `target`:
    //! as wide and high as those that are not transparent, about their
    //! middle (the mean of their places, weighed by their cover); `target`
    //! where none are.
    static QRectF marked(const QRectF& target, const QImage& image, const QRectF& source)
    {
        const QRect pixels = source.toAlignedRect().intersected(image.rect());
        int left = pixels.right() + 1, right = pixels.left() - 1, top = pixels.bottom() + 1, bottom = pixels.top() - 1;
        double weight = 0.0, x_sum = 0.0, y_sum = 0.0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                if (alpha == 0)
                    continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                weight += alpha;
                x_sum += alpha * (x + 0.5);
                y_sum += alpha * (y + 0.5);
            }
        if (left > right || source.width() <= 0.0 || source.height() <= 0.0)
            return target;
        const double sx = target.width() / source.width();
        const double sy = target.height() / source.height();
        const QSizeF size((right + 1 - left) * sx, (bottom + 1 - top) * sy);
        const QPointF middle(target.left() + (x_sum / weight - source.left()) * sx,
                             target.top() + (y_sum / weight - source.top()) * sy);
        return {middle.x() - size.width() / 2.0, middle.y() - size.height() / 2.0, size.width(), size.height()};
    }
    //! The polyline as chords of at least `kChord` (before the painter's
    //! scaling): their directions are those of the line, not of the
    //! rounding of its points.
    void add_strokes(const QPointF* points, int count)
    {
        QPolygonF whole;
        for (int i = 0; i < count; ++i)
            whole << points[i];
        painting_.wide_polylines.append(painter()->combinedTransform().map(whole));
        constexpr double kChord = 4.0;
        int from = 0;
        for (int i = 1; i < count; ++i)
            if (QLineF(points[from], points[i]).length() >= kChord || i == count - 1) {
                painting_.strokes.append(painter()->combinedTransform().map(QLineF(points[from], points[i])));
                from = i;
            }
    }
    void add_line(const QLineF& line) { painting_.lines.append({painter()->combinedTransform().map(line), clip()}); }

    Painting& painting_;
    QRectF device_;
    double largest_symbol_px_;
};

//! A device of a size and resolution that records what is painted on it.
class PaintRecorder : public QPaintDevice {
public:
    //! `largest_symbol_px`: the largest shape (before the painter's scaling)
    //! taken for a point symbol.
    PaintRecorder(QSize size, int dpi, double largest_symbol_px = 12.0)
        : size_(size),
          dpi_(dpi),
          engine_(std::make_unique<RecordingPaintEngine>(painting_, QRectF(QPointF(), size), largest_symbol_px))
    {}
    ~PaintRecorder() override = default;

    QPaintEngine* paintEngine() const override { return engine_.get(); }
    const Painting& painting() const { return painting_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        constexpr double kMmPerInch = 25.4;
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmWidthMM: return static_cast<int>(size_.width() * kMmPerInch / dpi_);
        case PdmHeightMM: return static_cast<int>(size_.height() * kMmPerInch / dpi_);
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return dpi_;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize size_;
    int dpi_;
    Painting painting_;
    std::unique_ptr<RecordingPaintEngine> engine_;
};

} // namespace desktop_test

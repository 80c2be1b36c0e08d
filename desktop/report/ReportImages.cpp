#include "report/ReportImages.h"

#include <QtCore/QDir>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>

#include <qwt_plot.h>
#include <qwt_plot_renderer.h>

#include <algorithm>

namespace {

constexpr double kInchPerMm = 0.03937007874015748;
//! The report's images are read back once, by the report document, and
//! written into the PDF with its own compression: the fastest of the PNG
//! writer's compressions (zlib level 1) keeps them whole at a fraction of the
//! default's time. The writer's quality, 0 to 100, maps onto the levels 9 to 0.
constexpr int kFastPngQuality = 80;

int screen_resolution()
{
    const QPrinter screen(QPrinter::ScreenResolution);
    return screen.resolution();
}

} // namespace

bool save_report_image(const QImage& image, double width_mm, double resolution, const QString& folder,
                       const QString& file_name, report_image& saved)
{
    if (image.isNull() || folder.isEmpty())
        return false;
    const double inches = width_mm * kInchPerMm;
    const int display_width = static_cast<int>(screen_resolution() * inches);
    const int target_width = static_cast<int>(static_cast<int>(resolution) * inches);
    const int pixel_width = std::max(display_width, target_width);
    if (pixel_width <= 0)
        return false;
    const QString path = folder + QDir::separator() + file_name;
    const QImage scaled = image.scaledToWidth(pixel_width, Qt::SmoothTransformation);
    if (scaled.isNull() || scaled.width() <= 0 || !scaled.save(path, "PNG", kFastPngQuality))
        return false;
    saved.path = path;
    saved.width = display_width;
    saved.height = static_cast<int>(static_cast<double>(scaled.height()) / scaled.width() * display_width);
    return true;
}

bool save_plot_image(QwtPlot* plot, const QSizeF& size_mm, double resolution, const QString& folder,
                     const QString& file_name, report_image& saved)
{
    if (plot == nullptr || folder.isEmpty() || size_mm.isEmpty())
        return false;
    // The plot is drawn at the larger of the screen's and the target's
    // resolution onto a white image of its size in millimetres, as the
    // plot renderer draws a document, and then scaled for the page.
    const int dpi = std::max(screen_resolution(), static_cast<int>(resolution));
    const QRect image_rect = QRectF(QPointF(0.0, 0.0), size_mm * kInchPerMm * dpi).toRect();
    const int dots_per_metre = qRound(dpi * kInchPerMm * 1000.0);
    QImage image(image_rect.size(), QImage::Format_ARGB32);
    image.setDotsPerMeterX(dots_per_metre);
    image.setDotsPerMeterY(dots_per_metre);
    image.fill(QColor(Qt::white).rgb());
    {
        QPainter painter(&image);
        QwtPlotRenderer renderer;
        renderer.render(plot, &painter, image_rect);
    }
    return save_report_image(image, size_mm.width(), resolution, folder, file_name, saved);
}

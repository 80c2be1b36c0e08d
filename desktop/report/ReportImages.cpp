#include "report/ReportImages.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtPrintSupport/QPrinter>

#include <qwt_plot.h>
#include <qwt_plot_renderer.h>

#include <algorithm>

namespace {

constexpr double kInchPerMm = 0.03937007874015748;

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
    if (scaled.isNull() || scaled.width() <= 0 || !scaled.save(path))
        return false;
    saved.path = path;
    saved.width = display_width;
    saved.height = static_cast<int>(static_cast<double>(scaled.height()) / scaled.width() * display_width);
    return true;
}

bool save_plot_image(QwtPlot* plot, const QSizeF& size_mm, double resolution, const QString& folder,
                     const QString& file_name, report_image& saved)
{
    if (plot == nullptr || folder.isEmpty())
        return false;
    const int dpi = std::max(screen_resolution(), static_cast<int>(resolution));
    const QString intermediate = folder + QDir::separator() + QLatin1Char('_') + file_name;
    QwtPlotRenderer renderer;
    renderer.renderDocument(plot, intermediate, QStringLiteral("png"), size_mm, dpi);
    const QImage image(intermediate);
    QFile::remove(intermediate);
    return save_report_image(image, size_mm.width(), resolution, folder, file_name, saved);
}

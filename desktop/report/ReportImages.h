#pragma once
// Images of the report: written as PNG files into the report's image folder,
// sized for the page and for the target device.

#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtGui/QImage>

class QwtPlot;

//! Where a saved image lies and how large it is drawn on screen.
struct report_image {
    QString path;
    int width = 0;  //!< display width in screen pixels
    int height = 0; //!< display height in screen pixels
};

//! Saves `image` `width_mm` wide for `resolution` dpi (at least the screen's)
//! as `folder`/`file_name`. False when nothing was written (a null image, a
//! folder that cannot be written); `saved` is then unchanged.
bool save_report_image(const QImage& image, double width_mm, double resolution, const QString& folder,
                       const QString& file_name, report_image& saved);

//! Renders the plot at `size_mm` and saves it as `save_report_image` does, at
//! the plot's width.
bool save_plot_image(QwtPlot* plot, const QSizeF& size_mm, double resolution, const QString& folder,
                     const QString& file_name, report_image& saved);

// Every page of the main window rendered offscreen in metric units: the
// window with the page in front and the page whole are saved as images
// beside the tests (form_screenshots/) for a look by eye; no page is blank.

#include "form/Ui_MainWindow.h"
#include "FormHost.h"
#include "pages/WelcomeWidget.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include <map>

namespace {

//! Number of pixels that differ from the most common colour.
long ink_pixels(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, long> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x]];
    }
    long most = 0;
    for (const auto& [colour, count] : counts)
        most = std::max(most, count);
    return static_cast<long>(image.width()) * image.height() - most;
}

} // namespace

TEST(FormScreenshots, EveryPageRendersSomethingInMetricUnits)
{
    FormHost window;
    Ui_MainWindow& ui = *window.ui;
    window.set_current_unit_system(ORVEK::Units::METRIC);
    window.show();
    QApplication::processEvents();

    const QString folder = QCoreApplication::applicationDirPath() + "/form_screenshots";
    ASSERT_TRUE(QDir().mkpath(folder));

    const auto shoot = [&](const QString& name, QWidget* page) {
        SCOPED_TRACE(name.toStdString());
        QApplication::processEvents();
        const QImage whole = window.grab().toImage();
        EXPECT_TRUE(whole.save(folder + "/" + name + ".png"));
        // The page whole, also where the scroll area shows only part of it.
        const QImage part = page->grab().toImage();
        EXPECT_TRUE(part.save(folder + "/" + name + "_page.png"));
        EXPECT_GT(part.width(), 100);
        EXPECT_GT(part.height(), 100);
        // A single line of text is a few hundred pixels.
        EXPECT_GT(ink_pixels(part), 200) << "blank page";
    };

    for (int i = 0; i < ui.tabWidget_input->count(); ++i) {
        ui.tabWidget_input->setCurrentIndex(i);
        QWidget* const page = ui.tabWidget_input->widget(i);
        shoot(QStringLiteral("input_%1_%2").arg(i).arg(page->objectName()), page);
    }
    ui.tabWidget_input->setCurrentIndex(0);
    for (int i = 0; i < ui.tabWidget_centre->count(); ++i) {
        ui.tabWidget_centre->setCurrentIndex(i);
        QWidget* const page = ui.tabWidget_centre->widget(i);
        shoot(QStringLiteral("centre_%1_%2").arg(i, 2, 10, QLatin1Char('0')).arg(page->objectName()), page);
    }
    ui.stackedWidget->setCurrentIndex(1);
    shoot(QStringLiteral("welcome"), ui.page_welcome);
}

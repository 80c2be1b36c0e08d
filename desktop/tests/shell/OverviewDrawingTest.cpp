// The system drawing on the overview fills its place as soon as a
// configuration is chosen on the welcome page, without the window being
// resized first. The overview of each configuration is saved beside the
// tests (overview_drawing_screenshots/).

#include "MainWindowFixture.h"

#include "shell/SystemDiagramController.h"
#include "pages/WelcomeWidget.h"

#include <QtCore/QDir>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

namespace {

struct Choice {
    const char *button;
    CSolverCycle cycle;
};

class OverviewDrawing : public MainWindowTest, public ::testing::WithParamInterface<Choice>
{
};

TEST_P(OverviewDrawing, FillsItsPlaceRightAfterTheChoice)
{
    const Choice &choice = GetParam();
    MainWindow &w = build();
    Ui_MainWindow &ui = *w.ui;
    w.show();
    delay_ms(100);
    auto *button = w.findChild<QToolButton *>(QLatin1String(choice.button));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(w.current_system_type(), choice.cycle);

    QLabel *label = choice.cycle == COND_UNIT_QVI ? ui.label_image_condunit : ui.label_system_diagram;
    ui.tabWidget_centre->setCurrentWidget(choice.cycle == COND_UNIT_QVI ? ui.tab_overview_cu : ui.tab_overview);
    // The drawing is made on its own thread; a second is plenty for it.
    delay_ms(1000);
    ASSERT_FALSE(w.diagramController->screenImage.isNull());
    const QImage &drawing = w.diagramController->screenImage;
    const double dpr = drawing.devicePixelRatio();
    // Drawn to the label's size with its aspect kept: it meets the label's
    // width or its height (less the margin the drawing keeps below).
    const double width_share = drawing.width() / dpr / label->width();
    const double height_share = drawing.height() / dpr / label->height();
    EXPECT_GT(std::max(width_share, height_share), 0.9)
        << "drawing " << drawing.width() << " x " << drawing.height() << ", label " << label->width() << " x "
        << label->height();

    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/overview_drawing_screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(w.grab().save(QStringLiteral("%1/%2.png").arg(folder, QLatin1String(choice.button))));
}

INSTANTIATE_TEST_SUITE_P(Configurations, OverviewDrawing,
                         ::testing::Values(Choice{"toolButton_standardbooster", STANDARD_BOOSTER},
                                           Choice{"toolButton_boosterparallel", BOOSTER_PARALLEL},
                                           Choice{"toolButton_condunitqvi", COND_UNIT_QVI}),
                         [](const ::testing::TestParamInfo<Choice> &param) {
                             return std::string(param.param.button);
                         });

} // namespace

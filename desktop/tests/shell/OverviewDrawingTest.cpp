// The system drawing on the overview fills its place once a configuration
// is chosen on the welcome page, without the window being resized first.
// The overview of each configuration is saved beside the tests
// (overview_drawing_screenshots/).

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
    const char* button;
    CSolverCycle cycle;
};

class OverviewDrawing : public MainWindowTest, public ::testing::WithParamInterface<Choice> {};

TEST_P(OverviewDrawing, FillsItsPlaceRightAfterTheChoice)
{
    const Choice& choice = GetParam();
    MainWindow& w = build();
    Ui_MainWindow& ui = *w.ui;
    w.show();
    delay_ms(100);
    auto* button = w.findChild<QToolButton*>(QLatin1String(choice.button));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(w.current_system_type(), choice.cycle);

    QLabel* label = choice.cycle == COND_UNIT_QVI ? ui.label_image_condunit : ui.label_system_diagram;
    ui.tabWidget_centre->setCurrentWidget(choice.cycle == COND_UNIT_QVI ? ui.tab_overview_cu : ui.tab_overview);
    // Drawn to the label's size with its aspect kept, the drawing meets the
    // label's width or its height (less the margin it keeps below). It is
    // made on its own thread: waited for, however busy the machine.
    const auto filling = [&] {
        const QImage& drawing = w.diagramController->screenImage;
        if (drawing.isNull() || label->width() <= 0 || label->height() <= 0)
            return 0.0;
        const double dpr = drawing.devicePixelRatio();
        return std::max(drawing.width() / dpr / label->width(), drawing.height() / dpr / label->height());
    };
    wait_until([&] { return filling() > 0.9; }, 60000);
    ASSERT_FALSE(w.diagramController->screenImage.isNull());
    EXPECT_GT(filling(), 0.9) << "drawing " << w.diagramController->screenImage.width() << " x "
                              << w.diagramController->screenImage.height() << ", label " << label->width() << " x "
                              << label->height();

    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/overview_drawing_screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(w.grab().save(QStringLiteral("%1/%2.png").arg(folder, QLatin1String(choice.button))));
}

INSTANTIATE_TEST_SUITE_P(Configurations, OverviewDrawing,
                         ::testing::Values(Choice{"toolButton_standardbooster", STANDARD_BOOSTER},
                                           Choice{"toolButton_boosterparallel", BOOSTER_PARALLEL},
                                           Choice{"toolButton_condunitqvi", COND_UNIT_QVI}),
                         [](const ::testing::TestParamInfo<Choice>& param) { return std::string(param.param.button); });

} // namespace

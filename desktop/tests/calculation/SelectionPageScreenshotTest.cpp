// The compressor-selection page of the main window with the three stage
// tables filled from the shipped catalogue, saved beside the tests
// (form_screenshots/compressor_selection.png) for a look by eye.

#include "SelectionTestSupport.h"

#include "calculation/CompressorTableWidget.h"
#include "foundation/gui/GuiHelpers.h"
#include "form/CompressorSelectionForm.h"
#include "form/WindowFrameForm.h"
#include "shell/MainWindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>

#include <gtest/gtest.h>

using selection_test::ServerCatalogue;

// Fills the three tables of the selection page, then grabs the page and the whole window into
// image files. The catalogue is switched before the window is made and restored after the window
// is gone, so the widgets live entirely within that switch. Every table goes through the same
// steps: stage and units, family, pressure limits, products, then demand and rated values. The
// checks cover loading, the product count, saving and visibility, not how the picture looks.
TEST(SelectionPageScreenshot, ThreeFilledTables)
{
    ServerCatalogue server("");
    MainWindow window;
    CompressorSelectionForm& ui = window.form<CompressorSelectionForm>();
    window.set_current_unit_system(ORVEK::Units::METRIC);
    window.set_current_system_type(STANDARD_BOOSTER);
    window.show();

    struct Stage {
        CompressorTableWidget* table;
        CSolverStage stage;
        int family;
        long productType;
        double suction_Pa;
        double discharge_Pa;
        QVector<long> ids;
        const char* headline;
    };
    // A repeated id stands for a further unit of the same product. Pressures are in Pa, so 15e5 is
    // 15 bar.
    const Stage stages[] = {
        {ui.widget_compressor_selection_lt, CSOLVER_STAGE_LT, 6, 102, 15e5, 40e5, {4003, 4009, 4009}, "LT compressors"},
        {ui.widget_compressor_selection_mt,
         CSOLVER_STAGE_MT,
         1,
         101,
         40e5,
         120e5,
         {1011, 1021, 1021},
         "MT compressors"},
        {ui.widget_compressor_selection_ac, CSOLVER_STAGE_IT, 3, 103, 50e5, 120e5, {2003, 2009}, "AC compressors"},
    };
    for (const Stage& s : stages) {
        SCOPED_TRACE(s.headline);
        s.table->setStage(s.stage);
        s.table->setUnitSystem(ORVEK::Units::METRIC);
        s.table->setHeadline(QString::fromLatin1(s.headline));
        ASSERT_TRUE(s.table->loadFamily(s.family, 0, s.productType));
        ASSERT_TRUE(s.table->setPressureLimits(s.suction_Pa, s.discharge_Pa));
        EXPECT_TRUE(s.table->setProductIds(s.ids));
        s.table->updateCellWidgets();
        s.table->setCapacityDemand(20e3, false);
        s.table->updateRatedValues();
        QVector<long> ids;
        EXPECT_TRUE(s.table->getProductIds(ids));
        // Repeated units count separately: {4003, 4009, 4009} must come back as three ids, not
        // two.
        EXPECT_EQ(ids.size(), s.ids.size());
    }

    // A tab page that is not current is hidden, and the visibility checks at the end would fail.
    window.form<WindowFrameForm>().tabWidget_centre->setCurrentWidget(ui.tab_compressor_selection);
    delay_ms(50);
    const QString folder = QCoreApplication::applicationDirPath() + "/form_screenshots";
    // Saving an image does not create folders. mkpath also succeeds when the folder is already
    // there.
    ASSERT_TRUE(QDir().mkpath(folder));
    const QImage page = ui.tab_compressor_selection->grab().toImage();
    EXPECT_TRUE(page.save(folder + "/compressor_selection.png"));
    EXPECT_TRUE(window.grab().toImage().save(folder + "/compressor_selection_window.png"));
    for (const Stage& s : stages)
        EXPECT_TRUE(s.table->tableView()->isVisible());
}

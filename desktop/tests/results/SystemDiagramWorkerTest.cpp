// The system drawing's renderer and the embedded drawings. Images land in
// the build folder (bin/system-drawing-images) for a look by eye.

#include "results/SystemDiagramWorker.h"

#include "foundation/names/NameTables.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>

#include <vector>

namespace {

//! Images a worker sent, in order.
struct Sent {
    // The lambdas hold this object's address, so a Sent must not be copied or moved once built,
    // and the worker must send nothing after it is gone. Images sent before it is connected are
    // missed, so the tests build it ahead of the first update.
    explicit Sent(SystemDiagramWorker& worker)
    {
        QObject::connect(&worker, &SystemDiagramWorker::screenImageReady, [this](const QImage& image) {
            images.push_back({"screen", image});
        });
        // Both signals append to the same list, which is what lets kinds() show the order between
        // screen and high-resolution images.
        QObject::connect(&worker, &SystemDiagramWorker::highResImageReady, [this](const QImage& image) {
            images.push_back({"highres", image});
        });
    }
    std::vector<std::string> kinds() const
    {
        std::vector<std::string> k;
        for (const auto& i : images)
            k.push_back(i.first);
        return k;
    }
    std::vector<std::pair<std::string, QImage>> images;
};

QString image_folder()
{
    const QString folder = QCoreApplication::applicationDirPath() + "/system-drawing-images";
    QDir().mkpath(folder);
    return folder;
}

// Judges by size alone, so a test must not ask for a real screen image that would come out at 300
// by 100.
bool is_placeholder(const QImage& image)
{
    return image.size() == QSize(300, 100);
}

//! Opaque pixels of `image` inside `rect` (image pixels).
int opaque_pixels(const QImage& image, const QRect& rect)
{
    int count = 0;
    // Clipping keeps pixel() within the image. A rectangle wholly outside becomes empty and counts
    // 0.
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ++count;
    return count;
}

QImage transparent(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory; without the fill the alpha counts would be
    // meaningless.
    image.fill(Qt::transparent);
    return image;
}

} // namespace

TEST(SystemDrawings, EveryElementDrawnAloneLandsInsideItsBoundsAndOnTheWholeDrawing)
{
    QSvgRenderer renderer(QStringLiteral(":/systems/SystemDiagrams.svg"));
    ASSERT_TRUE(renderer.isValid());
    // The images are made as large as the view box, so one drawing unit is one pixel and element
    // bounds serve as pixel rectangles without scaling.
    const QSize box = renderer.viewBox().size();
    EXPECT_GT(box.width(), box.height()); // landscape
    QImage whole = transparent(box);
    {
        // The inner block ends the painter before the image is saved and read.
        QPainter painter(&whole);
        renderer.render(&painter, QRectF(QPointF(0, 0), box));
    }
    whole.save(image_folder() + "/SystemDiagrams-whole.png");
    // The ids are cast from plain numbers, so each of 1 to 49 has to map to a name the drawing
    // holds; the range has to follow the enumeration.
    for (int id = 1; id <= 49; ++id) {
        const QString name = SystemDiagramWorker::elementName(static_cast<SvgElementId>(id));
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(renderer.elementExists(name));
        const QRectF bounds = renderer.boundsOnElement(name);
        QImage alone = transparent(box);
        {
            QPainter painter(&alone);
            // Passing the element's own bounds as the target keeps it at its place in the drawing;
            // without them it would be stretched over the whole image.
            renderer.render(&painter, name, bounds);
        }
        // Rounded outwards, then widened by 2 pixels for soft edges: bounds from 10.4 to 20.6
        // cover pixels 10 to 20 and are searched from 8 to 22.
        const int inside = opaque_pixels(alone, bounds.toAlignedRect().adjusted(-2, -2, 2, 2));
        EXPECT_GT(inside, 0);
        EXPECT_EQ(opaque_pixels(alone, alone.rect()), inside) << "pixels outside its bounds";
        // Where the element alone paints, the whole drawing paints too.
        int matched = 0;
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x)
                if (qAlpha(alone.pixel(x, y)) > 0 && qAlpha(whole.pixel(x, y)) > 0)
                    ++matched;
        // Integer arithmetic rounds the limit down: of 250 pixels, 237 have to match. Only
        // coverage is compared, not colour, since other elements may paint over this one.
        EXPECT_GE(matched, inside * 95 / 100);
    }
}

TEST(SystemDrawings, TheCondensingUnitAndWelcomeDrawingsExist)
{
    QSvgRenderer unit(QStringLiteral(":/systems/Cond_Unit_QVI_adv.svg"));
    ASSERT_TRUE(unit.isValid());
    EXPECT_TRUE(unit.elementExists(QStringLiteral("Basic Cycle")));
    for (const char* name :
         {"Standard_Booster", "Parallel_Booster", "Cond_Unit_QVI", "Tavrin_QVI_Flashtank", "Tavrin_QVI_ECO"}) {
        SCOPED_TRACE(name);
        QSvgRenderer drawing(QStringLiteral(":/systems/%1.svg").arg(QLatin1String(name)));
        ASSERT_TRUE(drawing.isValid());
        QImage image = transparent(drawing.viewBox().size());
        QPainter painter(&image);
        drawing.render(&painter);
        // Ended by hand, because the painter would otherwise still be active on the image while
        // its pixels are read and saved.
        painter.end();
        EXPECT_GT(opaque_pixels(image, image.rect()), 1000);
        image.save(image_folder() + QStringLiteral("/welcome-%1.png").arg(QLatin1String(name)));
    }
}

TEST(SystemDiagramWorker, PlaceholderUntilASizeArrivesThenImagesOnlyForChanges)
{
    SystemDiagramWorker worker;
    Sent sent(worker);
    worker.updateSystemType(STANDARD_BOOSTER, false, true);
    // With no size known the screen image can only be the placeholder, while the high-resolution
    // image has its own fixed width and is drawn at once.
    ASSERT_EQ(sent.kinds(), (std::vector<std::string>{"screen", "highres"}));
    EXPECT_TRUE(is_placeholder(sent.images[0].second));
    const QImage placeholder = sent.images[0].second;
    EXPECT_GT(opaque_pixels(placeholder, placeholder.rect()), 0); // the text
    EXPECT_EQ(sent.images[1].second.width(), 2952);
    EXPECT_EQ(worker.systemIds(), SvgStringIds{SVG_BASIC_CYCLE});

    // The same configuration again sends nothing.
    worker.updateSystemType(STANDARD_BOOSTER, true, true);
    // The second argument changed from false to true in this call, and for this cycle that alone
    // must not cause a redraw.
    EXPECT_EQ(sent.images.size(), 2u);

    worker.updateSize(QSize(600, 400));
    EXPECT_EQ(sent.kinds().back(), "screen");
    EXPECT_EQ(sent.images.size(), 3u);
    worker.updateSize(QSize(600, 400));
    EXPECT_EQ(sent.images.size(), 3u);

    worker.updateSystemSettings({SVG_LT_SUCTION_INTHX_COMPLETION, SVG_MT1_RECIP});
    // A changed element list redraws both images, so the count goes from 3 to 5; a changed size
    // redrew only the screen image.
    EXPECT_EQ(sent.kinds(), (std::vector<std::string>{"screen", "highres", "screen", "screen", "highres"}));
    worker.updateSystemSettings({SVG_LT_SUCTION_INTHX_COMPLETION, SVG_MT1_RECIP});
    worker.updateSystemResults({});
    // The empty result list equals the state the worker already had, so it counts as no change,
    // just like the repeated settings.
    EXPECT_EQ(sent.images.size(), 5u);
    worker.updateSystemResults({SVG_LIQUID_INJECTION});
    EXPECT_EQ(sent.images.size(), 7u);

    // Another base group empties the setting and result groups.
    worker.updateSystemType(TAVRIN_QVI_ECO, false, true);
    EXPECT_EQ(worker.systemIds(), (SvgStringIds{SVG_BASIC_CYCLE, SVG_ECO}));
    EXPECT_TRUE(worker.settingIds().isEmpty());
    EXPECT_TRUE(worker.resultIds().isEmpty());

    worker.updateSystemType(COND_UNIT_QVI, false, true);
    EXPECT_EQ(worker.fileName(), QStringLiteral(":/systems/Cond_Unit_QVI_adv.svg"));
    worker.updateSystemType(STANDARD_BOOSTER, false, true);
    EXPECT_EQ(worker.fileName(), QStringLiteral(":/systems/SystemDiagrams.svg"));
}

TEST(SystemDiagramWorker, CoalescedChangesAreDrawnOnceInTheirFinalState)
{
    SystemDiagramWorker worker;
    // Set ahead of the first update, which would otherwise be drawn at once.
    worker.setCoalesceChanges(true);
    Sent sent(worker);
    worker.updateSystemType(STANDARD_BOOSTER, false, true);
    worker.updateSize(QSize(600, 400));
    worker.updateSystemSettings({SVG_MT1_RECIP});
    worker.updateSystemSettings({SVG_LT_SUCTION_INTHX_COMPLETION, SVG_MT1_RECIP});
    worker.updateSystemResults({SVG_LIQUID_INJECTION});
    EXPECT_TRUE(sent.images.empty()) << "nothing is drawn before the event loop turns";
    QCoreApplication::processEvents();
    // By the counts of the test above, these five calls would send 2 + 1 + 2 + 2 + 2 = 9 images if
    // each were drawn; here one pair is left.
    ASSERT_EQ(sent.kinds(), (std::vector<std::string>{"screen", "highres"}));
    EXPECT_FALSE(is_placeholder(sent.images[0].second));
    EXPECT_EQ(sent.images[1].second.width(), 2952);

    // The later list replaces the earlier one; appending would leave SVG_MT1_RECIP in it twice.
    EXPECT_EQ(worker.settingIds(), (SvgStringIds{SVG_LT_SUCTION_INTHX_COMPLETION, SVG_MT1_RECIP}));
    EXPECT_EQ(worker.resultIds(), SvgStringIds{SVG_LIQUID_INJECTION});

    // A size alone brings a screen image only.
    worker.updateSize(QSize(500, 300));
    QCoreApplication::processEvents();
    EXPECT_EQ(sent.kinds().back(), "screen");
    EXPECT_EQ(sent.images.size(), 3u);
}

TEST(SystemDiagramWorker, ScreenImageCarriesThePixelRatio)
{
    SystemDiagramWorker worker;
    Sent sent(worker);
    worker.updateSystemType(STANDARD_BOOSTER, false, false);
    worker.updateSize(QSize(400, 300));
    worker.updateDevicePixelRatio(2.0);
    const QImage image = sent.images.back().second;
    QSvgRenderer renderer(QStringLiteral(":/systems/SystemDiagrams.svg"));
    // 400 by 300 at a ratio of 2 gives a frame of 800 by 600 device pixels, into which the drawing
    // is fitted undistorted. A view box of 1000 by 500, for example, would give 800 by 400.
    EXPECT_EQ(image.size(), renderer.viewBox().size().scaled(800, 600, Qt::KeepAspectRatio));
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
}

TEST(SystemDiagramWorker, EachConfigurationDrawsEveryListedElement)
{
    struct Case {
        CSolverCycle cycle;
        SvgStringIds settings;
    };
    // SVG_MT1_RECIP + 1 picks an element by its number, so these rows depend on the order of the
    // enumeration.
    const Case cases[] = {
        {STANDARD_BOOSTER,
         {SVG_AC, SVG_MT1_INV, SVG_MT1_RECIP, SvgElementId(SVG_MT1_RECIP + 1), SVG_LT1_RECIP, SVG_AC1_RECIP,
          SVG_HEAT_RECLAIM, SVG_LT_SUCTION_INTHX}},
        {BOOSTER_PARALLEL,
         {SVG_PC1_INV, SVG_MT1_RECIP, SvgElementId(SVG_MT1_RECIP + 1), SVG_LT1_RECIP, SVG_PC1_RECIP, SVG_PC2_RECIP,
          SVG_LT_SUCTION_INTHX_COMPLETION, SVG_LT_DISCHARGE_INTHX}},
        {TAVRIN_QVI_ECO,
         {SVG_MT1_SCROLL, SVG_MT1_SCROLL_QVI, SVG_LT1_SCROLL, SVG_PC1_SCROLL, SVG_LT_SUCTION_INTHX_COMPLETION}},
        {TAVRIN_QVI_FLASHTANK, {SVG_MT1_SCROLL, SVG_MT1_SCROLL_QVI, SVG_LT1_SCROLL, SVG_LT_SUCTION_INTHX_COMPLETION}},
        {COND_UNIT_QVI, {SVG_LT_SUCTION_INTHX_COMPLETION}},
    };
    QSvgRenderer drawing(QStringLiteral(":/systems/SystemDiagrams.svg"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cycle);
        // A new worker for each case, so that no groups carry over. The type is set before the
        // settings, because a change of base group empties them.
        SystemDiagramWorker worker;
        Sent sent(worker);
        worker.updateSystemType(c.cycle, false, true);
        worker.updateSystemSettings(c.settings);
        worker.updateSystemResults({SVG_LIQUID_INJECTION});
        // No size is ever set here, so the screen image stays a placeholder; the last image has to
        // be the high-resolution one.
        const QImage image = sent.images.back().second;
        ASSERT_EQ(sent.images.back().first, "highres");
        ASSERT_FALSE(is_placeholder(image));
        image.save(image_folder() + QStringLiteral("/configuration-%1.png").arg(int(c.cycle)));
        QSvgRenderer renderer(worker.fileName());
        // Image pixels per drawing unit, used for both axes: in a view box 1476 wide, an image of
        // 2952 gives k = 2, and an element at 100 starts at pixel 200.
        const double k = double(image.width()) / renderer.viewBox().width();
        SvgStringIds all = worker.systemIds() + worker.settingIds() + worker.resultIds();
        EXPECT_EQ(all.contains(SVG_ECO), c.cycle == TAVRIN_QVI_ECO);
        EXPECT_EQ(all.contains(SVG_FTQVI), c.cycle == TAVRIN_QVI_FLASHTANK);
        for (const SvgElementId id : all) {
            const QString name = SystemDiagramWorker::elementName(id);
            if (!renderer.elementExists(name))
                continue; // the condensing unit's drawing holds "Basic Cycle" only
            SCOPED_TRACE(name.toStdString());
            const QRectF b = renderer.boundsOnElement(name);
            // Both corners are cut down to whole pixels and belong to the rectangle: with k = 2,
            // bounds from 10.6 to 20.3 cover pixels 21 to 40.
            const QRect inImage(QPoint(int(b.left() * k), int(b.top() * k)),
                                QPoint(int(b.right() * k), int(b.bottom() * k)));
            EXPECT_GT(opaque_pixels(image, inImage), 0);
        }
        // Where the economiser or the flash-gas line alone would paint, a
        // configuration without it leaves pixels empty.
        for (const SvgElementId id : {SVG_ECO, SVG_FTQVI}) {
            // The condensing unit has a drawing of its own, so positions taken from the shared
            // drawing say nothing about it.
            if (c.cycle == COND_UNIT_QVI || all.contains(id))
                continue;
            const QString name = SystemDiagramWorker::elementName(id);
            QImage alone = transparent(image.size());
            QPainter painter(&alone);
            // Scaled by the same k, the element falls on the pixels it would take in the worker's
            // image, so the two can be compared one to one.
            painter.scale(k, k);
            drawing.render(&painter, name, drawing.boundsOnElement(name));
            painter.end();
            int missing = 0;
            for (int y = 0; y < alone.height(); ++y)
                for (int x = 0; x < alone.width(); ++x)
                    if (qAlpha(alone.pixel(x, y)) > 128 && qAlpha(image.pixel(x, y)) == 0)
                        ++missing;
            // Other elements may cross the same area, so only part of it has to be empty. Counting
            // pixels above half opacity keeps faint edges out.
            EXPECT_GT(missing, 100) << name.toStdString();
        }
    }
}

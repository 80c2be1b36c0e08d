/*
 * Turns the state of the form and the finished results into identifiers of drawing elements and
 * passes them to a worker that produces the diagram's images on a thread of its own. Signals of
 * the main window enter the slots, which collect the identifiers on the window's thread and emit
 * them as updates. Queued connections carry these to the worker and bring the images back, to be
 * put on the labels. A new size of the label in use travels the same way. The destructor stops the
 * thread before the members go.
 */
#include "shell/SystemDiagramController.h"

#include "calculation/CompressorTableWidget.h"
#include "form/Ui_MainWindow.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/names/NameTables.h"
#include "foundation/selection/QuarryLibWrapper.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "results/SystemDiagramWorker.h"
#include "shell/FormLoadPredicates.h"
#include "shell/MainWindow.h"

#include <QtCore/QEvent>
#include <QtWidgets/QLabel>

#include <QtCore/QDebug>
#include <QtGui/QPixmap>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include <cmath>
#include <vector>

using namespace ORVEK::Units;

namespace {

//! Smallest value that counts as set; inputs compare their displayed value.
constexpr double kSetThreshold = 1e-10;
//! Product kinds of the selection server.
constexpr int kCompressorKind = 0;
constexpr int kCondensingUnitKind = 1;

//! An option input that is switched on and set.
bool option_set(QDoubleSpinBoxUnits* input)
{
    return input->isEnabled() && input->displayValue() > kSetThreshold;
}

} // namespace

// A parent that is no MainWindow leaves the pointer null. The worker is still started then, but
// nothing from a window is connected to the slots.
SystemDiagramController::SystemDiagramController(QObject* parent)
    : QObject(parent),
      mainWindow(qobject_cast<MainWindow*>(parent))
{
    if (mainWindow != nullptr) {
        connect(mainWindow, &MainWindow::system_type_changed, this, &SystemDiagramController::onSystemTypeChanged);
        connect(mainWindow, &MainWindow::system_setting_changed, this,
                &SystemDiagramController::onSystemSettingsChanged);
        connect(mainWindow, &MainWindow::system_results_changed, this,
                &SystemDiagramController::onSystemResultsChanged);
        // The drawing follows its place, also where the place changes size
        // without the window doing so (a configuration chosen, a page shown).
        if (mainWindow->ui != nullptr)
            for (QLabel* label : {mainWindow->ui->label_system_diagram, mainWindow->ui->label_image_condunit})
                label->installEventFilter(this);
    } else {
        qDebug() << "Could not set the reference to the main window, this is undefined behaviour.";
    }
    // Arguments that cross threads are copied through their registered meta types, so the
    // registration comes before any signal can be queued to the worker.
    qRegisterMetaType<QSize>("QSize");
    qRegisterMetaType<QPixmap>("QPixmap");
    qRegisterMetaType<QImage>("QImage");
    qRegisterMetaType<QStringList>("QStringList");
    qRegisterMetaType<QList<QString>>("QList<QString>");
    qRegisterMetaType<QSet<QString>>("QSet<QString>");
    qRegisterMetaType<SvgStringIds>("SvgStringIds");
    qRegisterMetaType<CSolverCycle>("CSolverCycle");
    qRegisterMetaType<bool>("bool");

    // Created without a parent, because Qt does not move an object that has one to another thread.
    auto* worker = new SystemDiagramWorker();
    // Set before the move, while the worker still belongs to this thread and none of its slots can
    // be running.
    worker->setCoalesceChanges(true);
    worker->moveToThread(&thread);
    // The worker is deleted through its own thread as that thread ends; nothing else here deletes
    // it.
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    // The worker lives in the other thread, so these connections are queued: emitting returns at
    // once, and the updates arrive in the order they were emitted.
    connect(this, &SystemDiagramController::systemTypeUpdated, worker, &SystemDiagramWorker::updateSystemType);
    connect(this, &SystemDiagramController::systemSettingsUpdated, worker, &SystemDiagramWorker::updateSystemSettings);
    connect(this, &SystemDiagramController::systemResultsUpdated, worker, &SystemDiagramWorker::updateSystemResults);
    connect(this, &SystemDiagramController::sizeUpdated, worker, &SystemDiagramWorker::updateSize);
    connect(this, &SystemDiagramController::devicePixelRatioUpdated, worker,
            &SystemDiagramWorker::updateDevicePixelRatio);
    // On the way back the calls are queued to the thread of this object, where touching labels and
    // pixmaps is allowed.
    connect(worker, &SystemDiagramWorker::screenImageReady, this, &SystemDiagramController::onScreenImageReady);
    connect(worker, &SystemDiagramWorker::highResImageReady, this, &SystemDiagramController::onHighResImageReady);
    thread.start();
}

SystemDiagramController::~SystemDiagramController()
{
    // quit lets a slot that is running finish before the event loop ends. Waiting is necessary,
    // since destroying a QThread that still runs aborts the program.
    thread.quit();
    thread.wait();
}

CSolverCycle SystemDiagramController::systemType() const
{
    return mainWindow != nullptr ? mainWindow->current_system_type() : static_cast<CSolverCycle>(0);
}

// Needs a main window, as do the three load questions below; getSettingIds and getCompressorIds
// test for it before they ask.
bool SystemDiagramController::hasAcLoad() const
{
    return form_has_ac_load(*mainWindow);
}

bool SystemDiagramController::hasParallelCompression() const
{
    return form_has_parallel_compression(*mainWindow);
}

bool SystemDiagramController::hasLtLoad() const
{
    return form_has_lt_load(*mainWindow);
}

bool SystemDiagramController::hasMtLoad() const
{
    return form_has_mt_load(*mainWindow);
}

bool SystemDiagramController::isTavrinQviSystem() const
{
    const CSolverCycle type = systemType();
    return type == TAVRIN_QVI_ECO || type == TAVRIN_QVI_FLASHTANK;
}

// Keeps the list free of duplicates and in the order of first insertion, so several sources can
// name the same element.
void SystemDiagramController::appendUniqueId(SvgStringIds& ids, SvgElementId id)
{
    if (!ids.contains(id))
        ids.append(id);
}

// Searches the table by identifier text. For an unknown name, or an entry whose key is not
// positive, it answers false and leaves `id` as it was, so callers may use `id` only after true.
bool SystemDiagramController::lookUp(const QString& name, SvgElementId& id)
{
    const std::string wanted = name.toStdString();
    for (const auto& [key, entry] : svg_element_table()) {
        if (entry.identifier == wanted) {
            if (key <= 0)
                return false;
            id = static_cast<SvgElementId>(key);
            return true;
        }
    }
    return false;
}

bool SystemDiagramController::getOptionIds(SvgStringIds& ids) const
{
    if (mainWindow == nullptr)
        return false;
    const Ui_MainWindow& ui = *mainWindow->ui;
    if (option_set(ui.doubleSpinBox_heat_reclaim))
        appendUniqueId(ids, SVG_HEAT_RECLAIM);
    // Exactly one of the two LT suction elements is always on.
    appendUniqueId(ids,
                   option_set(ui.doubleSpinBox_lt_subcooler) ? SVG_LT_SUCTION_INTHX : SVG_LT_SUCTION_INTHX_COMPLETION);
    if (option_set(ui.doubleSpinBox_lt_desuperheat))
        appendUniqueId(ids, SVG_LT_DISCHARGE_INTHX);
    return !ids.isEmpty();
}

bool SystemDiagramController::getSettingIds(SvgStringIds& ids) const
{
    bool flag = false;
    if (mainWindow != nullptr) {
        if (hasAcLoad())
            appendUniqueId(ids, SVG_AC);
        flag = getCompressorIds(ids);
    }
    // The options are added even when no compressor was found, so the list can be useful although
    // the answer is false; onSystemSettingsChanged sends it regardless of the answer.
    getOptionIds(ids);
    return flag && !ids.isEmpty();
}

bool SystemDiagramController::getCompressorIds(SvgStringIds& ids) const
{
    if (mainWindow == nullptr)
        return false;
    const Ui_MainWindow& ui = *mainWindow->ui;
    struct Stage {
        CompressorTableWidget* table;
        QString prefix;
    };
    std::vector<Stage> stages{{ui.widget_compressor_selection_lt, QStringLiteral("LT")},
                              {ui.widget_compressor_selection_mt, QStringLiteral("MT")}};
    // The third stage has one table for both uses. The prefix decides which drawing elements its
    // products switch on, and without either load the table is left out.
    if (hasAcLoad())
        stages.push_back({ui.widget_compressor_selection_ac, QStringLiteral("AC")});
    else if (hasParallelCompression())
        stages.push_back({ui.widget_compressor_selection_ac, QStringLiteral("PC")});

    const CSolverCycle type = systemType();
    const int kind = type == COND_UNIT_QVI ? kCondensingUnitKind : kCompressorKind;
    const bool qvi = type == TAVRIN_QVI_ECO || type == TAVRIN_QVI_FLASHTANK;
    QuarryLib::Wrapper* const client = QuarryLib::selection_client.get();
    for (const Stage& stage : stages) {
        std::vector<long> products;
        // A stage whose table is hidden, disabled or gives no selection adds no elements.
        if (!visible_to_parent(stage.table) || !enabled_to_parent(stage.table) ||
            !stage.table->getSelectedProductIds(products))
            continue;
        SvgElementId id = SVG_NO_ID;
        for (const long product : products) {
            // One variable-speed product is enough to switch on the stage's inverter, for example
            // "MT1INV", so the search ends at the first.
            if (client != nullptr && client->isVariableSpeed(static_cast<int>(product), kind)) {
                QString name = stage.prefix + QStringLiteral("1INV");
                // One inverter drawing serves the third stage, AC or parallel.
                if (name == QLatin1String("AC1INV"))
                    name = QStringLiteral("PC1INV");
                if (lookUp(name, id))
                    appendUniqueId(ids, id);
                break;
            }
        }
        for (std::size_t n = 0; n < products.size(); ++n) {
            std::string technology;
            if (client != nullptr)
                client->getProductTechnology(technology, static_cast<int>(products[n]), kind);
            // The place in the selection, not the product, picks the element: the second MT
            // product looks up "MT2Scroll" when it is of the scroll family and plain "MT2" when it
            // is of neither family.
            QString name = QStringLiteral("%1%2").arg(stage.prefix).arg(n + 1);
            if (QuarryLib::Wrapper::isTolvexFamily(technology))
                name += QStringLiteral("Recip");
            else if (QuarryLib::Wrapper::isScrollFamily(technology))
                name += QStringLiteral("Scroll");
            // A place for which the table has no element is passed over, so a long selection shows
            // only as many compressors as the table names.
            if (!lookUp(name, id))
                continue;
            appendUniqueId(ids, id);
            // The injection element is added on top of the compressor's own: "MT1Scroll" is
            // followed by "MT1ScrollQVI". The lookup stands last in the condition so that it runs
            // only for names that qualify.
            if (qvi && name.startsWith(QLatin1String("MT")) && name.endsWith(QLatin1String("Scroll")) &&
                lookUp(name + QStringLiteral("QVI"), id))
                appendUniqueId(ids, id);
        }
    }
    return !ids.isEmpty();
}

bool SystemDiagramController::getResultIds(SvgStringIds& ids, QSharedPointer<ProjectResultMap> resultMap) const
{
    if (resultMap.isNull())
        return false;
    // qAsConst keeps the loop from detaching, and so copying, the map that is shared with others.
    for (const auto& jobs : qAsConst(*resultMap)) {
        for (const CycleResults& job : jobs) {
            // A job without the weighted level is skipped; constFind looks for it without
            // inserting an empty one.
            const auto level = job.points.constFind(CSOLVER_LEVEL_WEIGHTED);
            if (level == job.points.constEnd())
                continue;
            // A point beyond the level's list counts as NaN.
            const int index = CSOLVER_POINT_LIQUID_INJECTION;
            const double mDot_kgs = index < level->points.size() ? level->points[index].mDot : std::nan("");
            // The sign of the flow does not matter, and a comparison with NaN is false, so a
            // missing point adds nothing. A single job with injection in any project is enough to
            // switch the element on.
            if (std::fabs(mDot_kgs) > kSetThreshold)
                appendUniqueId(ids, SVG_LIQUID_INJECTION);
        }
    }
    // True means that there was a map to look at, not that an element was found.
    return true;
}

void SystemDiagramController::onSystemTypeChanged()
{
    emit systemTypeUpdated(systemType(), hasAcLoad(), hasLtLoad());
}

void SystemDiagramController::onSystemSettingsChanged()
{
    // The type goes out before the identifiers, so the worker receives them in that order.
    onSystemTypeChanged();
    SvgStringIds ids;
    getSettingIds(ids);
    emit systemSettingsUpdated(ids);
}

void SystemDiagramController::onSystemResultsChanged()
{
    // Sends an empty list of result elements; those of actual results go out through
    // onProjectsAvailable.
    emit systemResultsUpdated(SvgStringIds());
}

void SystemDiagramController::onProjectsAvailable(QSharedPointer<ProjectResultMap> resultMap)
{
    SvgStringIds ids;
    // A null map leaves the list empty, and the empty list is still sent.
    getResultIds(ids, resultMap);
    emit systemResultsUpdated(ids);
}

void SystemDiagramController::onMainWindowResized()
{
    if (mainWindow == nullptr)
        return;
    const Ui_MainWindow& ui = *mainWindow->ui;
    const QLabel* label = systemType() == COND_UNIT_QVI ? ui.label_image_condunit : ui.label_system_diagram;
    const QSize size = label->size();
    // The height is reduced by 10 pixels: a label of 400 by 300 asks for a drawing of 400 by 290.
    emit sizeUpdated(QSize(size.width(), size.height() - 10));
}

bool SystemDiagramController::eventFilter(QObject* watched, QEvent* event)
{
    // Both labels are watched, but only the one the present configuration uses counts. The event
    // is then passed on, so the label still handles its own resize.
    if (event->type() == QEvent::Resize && mainWindow != nullptr && mainWindow->ui != nullptr &&
        watched == (systemType() == COND_UNIT_QVI ? mainWindow->ui->label_image_condunit
                                                  : mainWindow->ui->label_system_diagram))
        onMainWindowResized();
    return QObject::eventFilter(watched, event);
}

void SystemDiagramController::onScreenImageReady(QImage image)
{
    screenImage = image;
    if (mainWindow == nullptr)
        return;
    QPixmap pixmap = QPixmap::fromImage(image);
    // The pixmap must carry the image's ratio to be shown at its intended size: at a ratio of 2,
    // an image 800 pixels wide covers 400 logical pixels.
    pixmap.setDevicePixelRatio(image.devicePixelRatio());
    const Ui_MainWindow& ui = *mainWindow->ui;
    // Both labels get the picture, so the right one is already filled when the configuration
    // changes.
    for (QLabel* label : {ui.label_system_diagram, ui.label_image_condunit}) {
        label->setPixmap(pixmap);
        // A label with a pixmap asks for at least the pixmap's size. The explicit minimum
        // overrides that, so the window can be made smaller again after a large drawing.
        label->setMinimumSize(1, 1);
        label->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    }
}

void SystemDiagramController::onHighResImageReady(QImage image)
{
    // Only kept here; the labels go on showing the screen image.
    highResImage = image;
}

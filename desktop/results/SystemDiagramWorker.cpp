/*
 * Turns lists of element ids into images of the system drawing. The slots store what changed and
 * return early when nothing did; apart from a missing drawing, changes go through request_draw,
 * which either draws on the spot or posts a single draw_pending to the worker's event loop. Both
 * image sizes share render_diagram, which paints the three id groups over each other, and the
 * results go out as signals. Without a loaded drawing or a usable size, a small placeholder image
 * takes their place.
 */
#include "results/SystemDiagramWorker.h"

#include "foundation/names/NameTables.h"

#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtSvg/QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace {

const QString kDiagramPath = QStringLiteral(":/systems/SystemDiagrams.svg");
//! Bound of the report's image: wide enough for print, never limiting the
//! height of a landscape drawing. Units: px.
const QSize kHighResBound(2952, 29520);

} // namespace

SystemDiagramWorker::SystemDiagramWorker() = default;

// Defined here, where QSvgRenderer is a complete type: the header only declares it, and unique_ptr
// cannot delete an incomplete one.
SystemDiagramWorker::~SystemDiagramWorker() = default;

QString SystemDiagramWorker::elementName(SvgElementId id)
{
    const NameTable& table = svg_element_table();
    const auto it = table.find(id);
    return it == table.end() ? QStringLiteral("ID not found.") : QString::fromStdString(it->second.identifier);
}

void SystemDiagramWorker::updateSystemType(CSolverCycle systemType, bool hasAcLoad, bool hasLtLoad)
{
    (void)hasAcLoad;
    (void)hasLtLoad;
    QString path = kDiagramPath;
    if (systemType == COND_UNIT_QVI) {
        const auto& files = system_diagram_files();
        path = files.contains(COND_UNIT_QVI) ? QStringLiteral(":/systems/%1_adv.svg").arg(files.value(COND_UNIT_QVI))
                                             : QString();
    }
    // An empty path, from a type whose file is not listed, or an absent file drops the loaded
    // drawing and sends the placeholder at once, even with coalescing on.
    if (path.isEmpty() || !QFile::exists(path)) {
        fileName_.clear();
        renderer_.reset();
        systemIds_.clear();
        settingIds_.clear();
        resultIds_.clear();
        // A draw still waiting would only repeat the placeholder.
        screenPending_ = false;
        // A draw_pending already posted still arrives; with both flags down it draws nothing.
        highResPending_ = false;
        QImage image;
        placeholder_image(image);
        emit screenImageReady(image);
        return;
    }
    SvgStringIds base{SVG_BASIC_CYCLE};
    if (systemType == TAVRIN_QVI_ECO)
        base.append(SVG_ECO);
    else if (systemType == TAVRIN_QVI_FLASHTANK)
        base.append(SVG_FTQVI);
    // A repeated call with the same drawing and base group keeps the setting and result groups;
    // past this point both are emptied, so settings and results have to be sent again afterwards.
    if (path == fileName_ && base == systemIds_ && renderer_)
        return;
    renderer_.reset();
    systemIds_.clear();
    settingIds_.clear();
    resultIds_.clear();
    fileName_ = path;
    systemIds_ = base;
    renderer_ = std::make_unique<QSvgRenderer>(path);
    request_draw(true);
}

void SystemDiagramWorker::updateSystemSettings(SvgStringIds _settingIds)
{
    if (_settingIds == settingIds_)
        return;
    settingIds_ = _settingIds;
    request_draw(true);
}

void SystemDiagramWorker::updateSystemResults(SvgStringIds _resultIds)
{
    if (_resultIds == resultIds_)
        return;
    resultIds_ = _resultIds;
    request_draw(true);
}

void SystemDiagramWorker::updateSize(QSize _size)
{
    if (_size.width() == size_.width() && _size.height() == size_.height())
        return;
    size_ = _size;
    // The report image has its own fixed bound, so size and pixel ratio leave it as it is.
    request_draw(false);
}

void SystemDiagramWorker::updateDevicePixelRatio(double _dpr)
{
    if (_dpr == dpr_)
        return;
    dpr_ = _dpr;
    request_draw(false);
}

void SystemDiagramWorker::request_draw(bool highRes)
{
    if (!coalesce_) {
        drawSystemDiagram();
        if (highRes)
            drawHighResDiagram();
        return;
    }
    screenPending_ = true;
    // Kept from earlier requests: a new result followed by a resize before the draw still brings
    // the report image.
    highResPending_ = highResPending_ || highRes;
    if (drawPosted_)
        return;
    // Posted behind the changes already queued, so it sees all of them.
    drawPosted_ = true;
    QMetaObject::invokeMethod(this, &SystemDiagramWorker::draw_pending, Qt::QueuedConnection);
}

void SystemDiagramWorker::draw_pending()
{
    // Lowered before drawing, so that a change made by a slot called directly from the signals
    // below can post a new draw.
    drawPosted_ = false;
    if (screenPending_) {
        screenPending_ = false;
        drawSystemDiagram();
    }
    if (highResPending_) {
        highResPending_ = false;
        drawHighResDiagram();
    }
}

void SystemDiagramWorker::drawSystemDiagram()
{
    QImage image;
    if (size_.isEmpty() || !renderer_)
        placeholder_image(image);
    else
        render_diagram(image, QSize(), dpr_);
    emit screenImageReady(image);
}

void SystemDiagramWorker::drawHighResDiagram()
{
    QImage image;
    render_diagram(image, kHighResBound, 1.0);
    emit highResImageReady(image);
}

void SystemDiagramWorker::render_diagram(QImage& image, QSize target, double ratio) const
{
    if (target.isEmpty())
        target = size_;
    if (target.isEmpty() || !renderer_) {
        placeholder_image(image);
        return;
    }
    const QSize viewBox = renderer_->viewBox().size();
    // A drawing without extent has no scale: the placeholder stands in.
    if (viewBox.isEmpty()) {
        placeholder_image(image);
        return;
    }
    // Device pixels: a 400 x 200 screen size at ratio 1.5 gives 600 x 300, into which a 1000 x
    // 1000 view box fits as 300 x 300.
    const QSize scaledTarget(static_cast<int>(std::round(target.width() * ratio)),
                             static_cast<int>(std::round(target.height() * ratio)));
    const QSize fitted = viewBox.scaled(scaledTarget, Qt::KeepAspectRatio);
    image = QImage(fitted, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; unfilled, they would show wherever no element is
    // painted.
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(ratio);

    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("Calibri")));
    const double k = std::min(double(fitted.width()) / viewBox.width(), double(fitted.height()) / viewBox.height());
    painter.scale(k, k);
    for (const SvgStringIds* group : {&systemIds_, &settingIds_, &resultIds_}) {
        for (const SvgElementId id : *group) {
            const QString name = elementName(id);
            // A name the drawing lacks costs only that element; the rest is still drawn.
            if (!renderer_->elementExists(name)) {
                qDebug().noquote() << "Could not find element " + name;
                continue;
            }
            // Drawn alone into its own bounds, it lands at its place.
            renderer_->render(&painter, name, renderer_->boundsOnElement(name));
        }
    }
}

void SystemDiagramWorker::placeholder_image(QImage& image)
{
    image = QImage(300, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(QBrush(QColor(QStringLiteral("#000"))), 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawText(QPointF(image.width() / 4.0, image.height() / 2.0), QStringLiteral("No image available."));
}

#pragma once
// Renders the system drawing on a thread of its own: of the embedded SVG
// drawing only the elements on the current lists are drawn (base group, then
// setting group, then result group). Each change brings a screen image and,
// where the content changed, a high-resolution image for the report.

#include "results/SvgStringIds.h"

#include "glacimo/GlacimoCycleSolver.h"

#include <QtCore/QObject>
#include <QtCore/QSize>
#include <QtGui/QImage>

#include <memory>

class QSvgRenderer;

class SystemDiagramWorker : public QObject {
    Q_OBJECT

public:
    SystemDiagramWorker();
    ~SystemDiagramWorker() override;

    //! Resource path of the loaded drawing; empty while none is loaded.
    QString fileName() const { return fileName_; }
    SvgStringIds systemIds() const { return systemIds_; }
    SvgStringIds settingIds() const { return settingIds_; }
    SvgStringIds resultIds() const { return resultIds_; }

    //! The name under which an element is looked for in the drawing.
    static QString elementName(SvgElementId id);

    //! Off (the default), each change is drawn before its slot returns. On,
    //! the changes that reach the worker's event loop together are drawn once,
    //! after the last of them: a worker on a thread of its own then renders
    //! the final state of a burst of changes instead of every step of it.
    void setCoalesceChanges(bool on) { coalesce_ = on; }

signals:
    void screenImageReady(QImage image);
    void highResImageReady(QImage image);

public slots:
    //! Chooses the drawing and the base group; a change empties the other groups.
    void updateSystemType(CSolverCycle systemType, bool hasAcLoad, bool hasLtLoad);
    void updateSystemSettings(SvgStringIds _settingIds);
    void updateSystemResults(SvgStringIds _resultIds);
    //! Target size of the screen image, device-independent pixels.
    void updateSize(QSize _size);
    void updateDevicePixelRatio(double _dpr);
    void drawSystemDiagram();
    void drawHighResDiagram();

private:
    //! Renders the listed elements into `image`, fitted into `target` (or the
    //! screen size when `target` is empty) times the pixel ratio, which the
    //! image then carries.
    void render_diagram(QImage& image, QSize target, double ratio) const;
    static void placeholder_image(QImage& image);
    //! Draws the screen image and, when `highRes`, the report's image: now,
    //! or once the changes already queued have been taken in.
    void request_draw(bool highRes);
    void draw_pending();

    QString fileName_;
    std::unique_ptr<QSvgRenderer> renderer_;
    SvgStringIds systemIds_;
    SvgStringIds settingIds_;
    SvgStringIds resultIds_;
    QSize size_;
    double dpr_ = 1.0;
    bool coalesce_ = false;
    bool drawPosted_ = false;
    bool screenPending_ = false;
    bool highResPending_ = false;
};

#pragma once
// Turns the state of the main window into the list of system-drawing
// elements to show, has them rendered on a thread of its own and puts the
// screen image into the form; keeps the last high-resolution image for the
// report. Answers the main form's load predicates (shell/FormLoadPredicates.h,
// which the calculation and the result pages ask as well).

#include "results/CycleResults.h"
#include "results/SvgStringIds.h"

#include "glacimo/GlacimoCycleSolver.h"

#include <QtCore/QObject>
#include <QtCore/QSharedPointer>
#include <QtCore/QSize>
#include <QtCore/QThread>
#include <QtGui/QImage>

class MainWindow;

class SystemDiagramController : public QObject {
    Q_OBJECT

public:
    //! Parent: the main window, whose form it reads and whose changes it follows.
    explicit SystemDiagramController(QObject* parent);
    ~SystemDiagramController() override;

    //! The third capacity input holds an AC load (a power above zero).
    bool hasAcLoad() const;
    //! The third capacity input holds a parallel-compression share above zero.
    bool hasParallelCompression() const;
    bool hasLtLoad() const;
    //! An MT load, or an LT load (whose discharge the MT stage compresses).
    bool hasMtLoad() const;
    //! Configuration 3 or 4.
    bool isTavrinQviSystem() const;

    //! Appends heat reclaim, LT suction subcooler (or its completion) and LT
    //! desuperheater; false without a main window, else whether the list holds any.
    bool getOptionIds(SvgStringIds& ids) const;
    //! Appends "Liquid Injection" when some job injects liquid; false for no map.
    bool getResultIds(SvgStringIds& ids, QSharedPointer<ProjectResultMap> resultMap) const;
    bool getSettingIds(SvgStringIds& ids) const;
    bool getCompressorIds(SvgStringIds& ids) const;
    static void appendUniqueId(SvgStringIds& ids, SvgElementId id);

    QImage screenImage;
    //! The last high-resolution image; read by the report.
    QImage highResImage;

signals:
    void systemTypeUpdated(CSolverCycle systemType, bool hasAcLoad, bool hasLtLoad);
    void systemSettingsUpdated(SvgStringIds settingsIds);
    void systemResultsUpdated(SvgStringIds resultIds);
    void sizeUpdated(QSize size);
    void devicePixelRatioUpdated(double dpr);

public slots:
    void onSystemTypeChanged();
    void onSystemSettingsChanged();
    void onSystemResultsChanged();
    void onProjectsAvailable(QSharedPointer<ProjectResultMap> resultMap);
    void onMainWindowResized();
    void onScreenImageReady(QImage image);
    void onHighResImageReady(QImage image);

protected:
    //! A resize of the shown drawing's label sizes the drawing anew.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    //! The element named `name`, when the drawing has one; else nothing.
    static bool lookUp(const QString& name, SvgElementId& id);
    CSolverCycle systemType() const;

    QThread thread;
    MainWindow* mainWindow;
};

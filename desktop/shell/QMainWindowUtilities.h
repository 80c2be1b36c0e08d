#pragma once
// The main window's service object for messages and result fields. The
// message list's filters, the settings files and the saturation table come
// with the main window's services.

#include "foundation/names/CalcTypes.h"
#include "glacimo/GlacimoCycleSolver.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVector>

class MainWindow;
class QWidget;

//! Restyles a widget after a change of a dynamic property the style sheet
//! reads ("validation", "class"): unpolish, polish, a style-change event and
//! an update of the widget and its geometry.
void repolish_widget(QWidget *widget);

class QMainWindowUtilities : public QObject
{
    Q_OBJECT

public:
    explicit QMainWindowUtilities(MainWindow *window);

    //! The translated name of a stage: "LT stage", "MT stage", and for stage
    //! 3 "AC stage" or, in the parallel-compression configuration, "PC stage";
    //! empty for any other stage or while no configuration is chosen.
    QString getStagePrefix(CSolverStage stage) const;

    //! Clears the results below `parent`: every unit-aware widget gets the SI
    //! value NaN, every other label named "label_res_..." an empty text.
    static void resetUnitFields(QWidget *parent);

public slots:
    //! Files a user message in the message list under its job type.
    void addMessage(WENLO::calc_types clc_type, QtMsgType message_type, QString message,
                    QWidget *related);
    void addMessage(WENLO::calc_types clc_type, QtMsgType message_type, QString message,
                    QVector<QWidget *> related);

private:
    MainWindow *window_;
};

#pragma once
// The welcome page, shown while no system configuration is chosen: a
// headline and one large picture button per configuration. A button chooses
// its configuration as the Cycles menu does.

#include <glacimo/GlacimoCycleSolver.h>

#include <QtWidgets/QWidget>

class QLabel;
class QMainWindow;
class ToolButtonAspectRatio;

class WelcomeWidget : public QWidget {
    Q_OBJECT

public:
    explicit WelcomeWidget(QWidget* parent);

    //! The window whose Cycles menu ("menuCycles") the buttons trigger.
    void setMainWindow(QMainWindow* window) { main_window_ = window; }

    //! Checks and triggers the Cycles action of `cycle`; nothing for an
    //! unknown configuration or before the main window is set.
    void select_system_type(CSolverCycle cycle);

protected:
    void changeEvent(QEvent* event) override;

protected slots:
    void on_toolButton_standardbooster_released();
    void on_toolButton_boosterparallel_released();
    void on_toolButton_tavrinqviflashtank_released();
    void on_toolButton_tavrinqvieco_released();
    void on_toolButton_condunitqvi_released();

private:
    void retranslate();

    QMainWindow* main_window_ = nullptr;
    QLabel* label_;
    ToolButtonAspectRatio* toolButton_standardbooster_;
    ToolButtonAspectRatio* toolButton_boosterparallel_;
    ToolButtonAspectRatio* toolButton_condunitqvi_;
    ToolButtonAspectRatio* toolButton_tavrinqviflashtank_;
    ToolButtonAspectRatio* toolButton_tavrinqvieco_;
};

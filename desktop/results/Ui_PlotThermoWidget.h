#pragma once
// Form of the pressure-enthalpy diagram page: a property read-out row, a
// control row, the diagram and the state-point table.

#include <QtCore/QCoreApplication>

class PropertyPlot;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLabelUnits;
class QProgressBar;
class QTableWidget;
class QToolButton;
class QWidget;

class Ui_PlotThermoWidget {
    Q_DECLARE_TR_FUNCTIONS(PlotThermoWidget)

public:
    QGridLayout* gridLayout;
    QWidget* widget_properties;
    QHBoxLayout* horizontalLayout;
    QLabel* label_points;
    QLabel* label_h_prefix;
    QLabelUnits* label_h_value;
    QLabel* label_p_prefix;
    QLabelUnits* label_p_value;
    QLabel* label_s_prefix;
    QLabelUnits* label_s_value;
    QLabel* label_t_prefix;
    QLabelUnits* label_t_value;
    QLabel* label_rho_prefix;
    QLabelUnits* label_rho_value;
    QWidget* widget_controls;
    QHBoxLayout* horizontalLayout_2;
    QProgressBar* progressBar;
    QToolButton* toolButton_start;
    QToolButton* toolButton_cancel;
    QToolButton* toolButton_points;
    QWidget* widget_content;
    QHBoxLayout* horizontalLayout_3;
    PropertyPlot* qwtPlot;
    QTableWidget* tableWidget_points;

    //! Builds every member under its object name on `form`.
    void setupUi(QWidget* form);
    //! Sets the translatable texts.
    void retranslateUi(QWidget* form);
};

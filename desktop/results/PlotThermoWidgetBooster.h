#pragma once
// The pressure-enthalpy diagram page of the main form: the diagram page with
// the refrigeration cycle drawn over the property lines as up to nine closed
// polylines of state points, and images of the diagram for the report.

#include "results/PlotThermoWidget.h"

#include <QtGui/QImage>

#include <optional>

class PlotThermoWidgetBooster : public PlotThermoWidget {
    Q_OBJECT

public:
    explicit PlotThermoWidgetBooster(QWidget* parent);

    //! The diagram rendered `width_mm` wide at `dpi`, height three quarters
    //! of the width, on a transparent background.
    QImage renderImage(double width_mm, int dpi);
    //! Renders the diagram as the report's image over the whole device.
    void renderOn(QPaintDevice& device);

public slots:
    //! Draws the cycle of the points, then their table and markers; the
    //! points are kept and drawn again after every regeneration of the lines.
    void update_points(glacimo::desktop::CSolverCyclePoints points) override;
    //! Removes cycle, markers and table, and forgets the kept points.
    void clear_points() override;

signals:
    //! The cycle has been drawn or cleared.
    void images_ready();

protected:
    void lines_finished() override;
    //! After a change of language the lines' labels and the points' table
    //! are written anew, with the language's numbers.
    void changeEvent(QEvent* event) override;

private:
    std::optional<glacimo::desktop::CSolverCyclePoints> lastPoints_;
};

#pragma once
// The report of the current project as a rich-text document: header, project
// details, system data, drawings and diagrams, result summaries,
// compressor selection, heat exchangers, seasonal results and disclaimer,
// with page breaks between the sections, and the same tables as export rows.

#include "foundation/units/UnitTypes.h"
#include "glacimo/GlacimoCycleSolver.h"
#include "report/ReportForm.h"
#include "report/ReportImages.h"
#include "report/ReportTables.h"
#include "foundation/records/InformationRecords.h"

#include <QtCore/QString>
#include <QtGui/QImage>

#include <functional>

class QGroupBox;
class QLabel;
class QLayout;
class QTextCursor;
class QTextDocument;

//! What the report is built from: the main form and the main window's state.
struct report_sources {
    ReportForm form;
    std::function<CSolverCycle()> system_type;
    std::function<ORVEK::Units::unit_systems()> unit_system;
    std::function<ProjectInfo()> project_info;
    std::function<UserInfo()> user_info;
    //! The grid layouts of the user and project information dialogs.
    QLayout* user_dialog_layout = nullptr;
    QLayout* project_dialog_layout = nullptr;
    //! The system drawing's current high-resolution image.
    std::function<QImage()> system_drawing;
    std::function<bool()> has_ac_load;
    std::function<bool()> has_parallel_compression;
    //! Files a warning for the user (an image that could not be written).
    std::function<void(const QString&)> warn;
};

//! How a running build is told to stop and reports its phases.
struct report_run {
    //! Private folder of the report's images.
    QString image_folder;
    //! True when a cancel request is pending; the build then calls `canceled`.
    std::function<bool()> termination_requested;
    std::function<void()> started;
    std::function<void()> finished;
    //! Called when the build honours a cancel request (clears the request).
    std::function<void()> canceled;
};

//! Builds the report into `document` (cleared first) for a device of
//! `resolution` dpi and appends the tables' plain texts to `export_rows`.
//! Without a form the document is left as it is.
void build_report(const report_sources& sources, const report_run& run, QTextDocument& document, int resolution,
                  ReportRows& export_rows);

//! One form group's title and table, or the empty text.
QString group_box_table(const report_sources& sources, QGroupBox* group, ReportRows* export_rows);
//! One table row of a caption and value labels.
QString capacity_row(QLabel* caption, const QList<QLabel*>& values, ReportRows* export_rows);

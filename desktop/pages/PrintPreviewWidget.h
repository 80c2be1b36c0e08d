#pragma once
// The report page: a print preview of the current report that fits the page
// width, or a notice while no report is current. It has the report built
// whenever the preview needs its pages, prints it, saves it as PDF, shows the
// export rows in the export table and copies them as tab-separated text.

#include "report/ReportDocument.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>
#include <mutex>

class QAction;
class QLabel;
class QPagedPaintDevice;
class QPrinter;
class QPrintPreviewWidget;
class QTableWidget;

//! The file a chosen PDF name is written to: ".pdf" is appended unless the
//! name already ends in it (in any case).
QString pdf_file_name(const QString& chosen);

class PrintPreviewWidget : public QWidget {
    Q_OBJECT

public:
    explicit PrintPreviewWidget(QWidget* parent);
    ~PrintPreviewWidget() override;

    //! What the main window gives the report page.
    struct connection {
        report_sources sources;
        //! The calculation commands the report command may have to run first,
        //! in the order they are tried.
        QList<QAction*> calculation_actions;
        //! Reports a phase to the application state (outer, inner state).
        std::function<void(int outer, int inner)> set_state;
        //! The export table and its corner command.
        QTableWidget* export_table = nullptr;
        QAction* export_action = nullptr;
        //! Tells the user why a file was not written (the message list, the
        //! Messages tab and the status bar); without it, the warning of
        //! `sources`.
        std::function<void(const QString&)> file_problem;
    };

    //! Connects the page to the main window; before this the preview stays empty.
    void connect_report(const connection& main_window);

    //! Writes the report as PDF to `file_name`, replacing it in one step once
    //! every byte reached the disk, and opens it with the opener; false, the
    //! file unchanged, nothing opened and the reason told, when it could not
    //! be written.
    bool save_report_file(const QString& file_name);
    //! Replaces the program that opens a saved PDF (the desktop's default).
    void set_file_opener(std::function<bool(const QUrl&)> opener) { opener_ = std::move(opener); }

    //! Builds the report into `document` for a device of `resolution` dpi;
    //! false, and nothing built, while another build runs or before the
    //! page is connected.
    bool build_report(QTextDocument& document, int resolution, ReportRows& export_rows);

    //! The private folder of the report's images.
    QString image_folder() const { return images_.path(); }
    //! Whether the preview (not the notice) is shown.
    bool isReportShown() const { return report_shown_; }
    //! The notice shown while no report is current.
    QLabel* notice() const { return notice_; }

signals:
    void reportUpdateRequested();
    void cancelPreview();
    void previewPending();
    void previewStarted();
    void previewFinished();
    void previewCanceled();

public slots:
    void showReport(bool enabled);
    void showExport(bool enabled);
    bool dataAvailable();
    void scheduleReportUpdate();
    void requestTermination();
    void onPreviewChanged() {}
    //! Ends of the calculation batches: the report waits for the end of the
    //! batch its command started, finished or cancelled.
    void onCalculationFinished();
    void onCalculationCanceled();
    void onSeasonalFinished();
    void onSeasonalCanceled();
    void onPreviewPending();
    void onPreviewStarted();
    void onPreviewFinished();
    void onPreviewCanceled();
    void printReportTriggered();
    void saveReportTriggered();
    void updateReportTriggered();
    void _to_printer(QPrinter* printer);
    void exportReportTriggered();

protected:
    void changeEvent(QEvent* event) override;
    //! Paints the export table's corner button as a header section.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    //! The batch the report command started and waits for.
    enum class pending_batch { none, design, seasonal };

    void retranslate();
    //! A finished batch the report waits for runs the report command again; a
    //! cancelled or failed one ends the wait and rebuilds the preview from
    //! what there is, so a failing calculation is not restarted over and over.
    void batch_ended(pending_batch batch, bool finished);
    //! Shows the notice and asks the preview for its pages 500 ms later.
    void show_notice_and_rebuild();
    void report_phase(int inner, bool clear_export);
    void configure_printer(QPrinter& printer) const;
    //! Builds the report for a device of `resolution_dpi` and prints it to
    //! `device` (a printer or a PDF writer); the export rows of the report
    //! shown stay.
    void print_report(QPagedPaintDevice& device, int resolution_dpi);
    void connect_corner_button();
    report_run make_run();

    std::mutex lock_;
    pending_batch update_pending_ = pending_batch::none;
    bool termination_requested_ = false;
    //! A report is being built: only then does a cancel command apply.
    bool building_ = false;
    //! The notice's rebuild of the preview is scheduled and not yet asked for.
    bool rebuild_scheduled_ = false;
    std::shared_ptr<ReportRows> export_rows_;
    QLabel* notice_;
    QPrintPreviewWidget* preview_;
    bool connected_ = false;
    bool report_shown_ = false;
    //! A build for printing or a PDF file runs: hiding the preview for it
    //! keeps the export rows.
    bool keeping_export_rows_ = false;
    connection main_window_;
    //! Private per-process folder of the report's images, removed with the widget.
    QTemporaryDir images_;
    std::function<bool(const QUrl&)> opener_;
};

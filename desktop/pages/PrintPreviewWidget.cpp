/*
 * Shows, prints, saves and copies the report. A paint request of the preview runs _to_printer,
 * which builds the document with the callbacks of make_run, prints it and keeps its rows for the
 * export table; printing and saving build it again through print_report and leave those rows
 * alone. The signals of a run come back queued and set the main window's state. The end of a
 * calculation batch leads to the next calculation still open or to a delayed repaint. Nothing is
 * built before connect_report, and lock_ guards the flags and rows that the callbacks share with
 * the widget.
 */
#include "pages/PrintPreviewWidget.h"

#include "calculation/control/MainWindowStates.h"
#include "foundation/files/SavedFile.h"
#include "pages/FileDialogs.h"
#include "foundation/gui/GuiHelpers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QBuffer>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QEvent>
#include <QtCore/QFileInfo>
#include <QtCore/QScopedValueRollback>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtGui/QPdfWriter>
#include <QtGui/QTextDocument>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrintPreviewWidget>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleOptionHeader>
#include <QtWidgets/QStylePainter>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

//! The resolution the saved PDF's pages are laid out at. Units: dpi.
constexpr int kPdfResolution_dpi = 300;

} // namespace

QString pdf_file_name(const QString& chosen)
{
    // The ending is compared without regard to case and is added, never exchanged: "a.PDF" stays,
    // "a" becomes "a.pdf" and "a.txt" becomes "a.txt.pdf".
    if (chosen.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return chosen;
    return chosen + QLatin1String(".pdf");
}

PrintPreviewWidget::PrintPreviewWidget(QWidget* parent)
    : QWidget(parent),
      export_rows_(),
      notice_(new QLabel(this)),
      preview_(nullptr),
      images_(QDir::tempPath() + QStringLiteral("/Glacimo-report-XXXXXX")),
      opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PrintPreviewWidget"));
    resize(734, 450);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    notice_->setObjectName(QStringLiteral("label_no_preview"));
    notice_->setAlignment(Qt::AlignCenter);
    notice_->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    // Greyed at first; show_notice_and_rebuild enables it.
    notice_->setEnabled(false);
    layout->addWidget(notice_, 0);
    preview_ = new QPrintPreviewWidget(this);
    preview_->setZoomMode(QPrintPreviewWidget::FitToWidth);
    layout->addWidget(preview_, 0);
    // Connected before any main window is known: until connect_report has run, a paint request
    // builds nothing and prints an empty document.
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &PrintPreviewWidget::_to_printer);
    retranslate();
}

// The temporary folder removes the report's images with itself.
PrintPreviewWidget::~PrintPreviewWidget() = default;

void PrintPreviewWidget::changeEvent(QEvent* event)
{
    // Texts set in code do not follow a new translator by themselves, so they are set again here.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void PrintPreviewWidget::retranslate()
{
    setWindowTitle(tr("Form"));
    notice_->setText(tr("No preview available, update the calculation to generate the report."));
}

// To be called once: the connections are not made unique, so a second call would run each handler
// twice per signal.
void PrintPreviewWidget::connect_report(const connection& main_window)
{
    // Without a form the widget stays unconnected, and build_report then refuses every build.
    if (!main_window.sources.form.isSet())
        return;
    main_window_ = main_window;
    connected_ = true;
    // The phase signals are emitted from inside a running build. Queued, their handlers run later
    // from the event loop and not within the callback that emitted them.
    connect(this, &PrintPreviewWidget::cancelPreview, this, &PrintPreviewWidget::requestTermination,
            Qt::QueuedConnection);
    connect(this, &PrintPreviewWidget::previewPending, this, &PrintPreviewWidget::onPreviewPending,
            Qt::QueuedConnection);
    connect(this, &PrintPreviewWidget::previewStarted, this, &PrintPreviewWidget::onPreviewStarted,
            Qt::QueuedConnection);
    connect(this, &PrintPreviewWidget::previewFinished, this, &PrintPreviewWidget::onPreviewFinished,
            Qt::QueuedConnection);
    connect(this, &PrintPreviewWidget::previewCanceled, this, &PrintPreviewWidget::onPreviewCanceled,
            Qt::QueuedConnection);
    // Starts the whole chain: updatePreview makes the preview emit paintRequested, which runs
    // _to_printer.
    connect(this, &PrintPreviewWidget::reportUpdateRequested, preview_, &QPrintPreviewWidget::updatePreview);
    connect(preview_, &QPrintPreviewWidget::previewChanged, this, &PrintPreviewWidget::onPreviewChanged);
    connect_corner_button();
}

void PrintPreviewWidget::connect_corner_button()
{
    QTableWidget* table = main_window_.export_table;
    QAction* action = main_window_.export_action;
    if (table == nullptr || action == nullptr)
        return;
    // Qt offers no accessor for the corner button of a table, so it is found as the table's button
    // child.
    auto* corner = table->findChild<QAbstractButton*>();
    if (corner == nullptr)
        return;
    // The corner runs the export instead of selecting the whole table.
    disconnect(corner, &QAbstractButton::pressed, nullptr, nullptr);
    disconnect(corner, &QAbstractButton::released, nullptr, nullptr);
    disconnect(corner, &QAbstractButton::clicked, nullptr, nullptr);
    connect(corner, &QAbstractButton::clicked, action, &QAction::trigger);
    corner->setIcon(action->icon());
    // Qt's corner button does not draw its own text and icon; eventFilter paints them.
    corner->installEventFilter(this);
    QStyleOptionHeader option;
    option.text = corner->text();
    option.icon = corner->icon();
    // The size a header section needs for this text and icon, asked of the style itself.
    const QSize size = corner->style()
                           ->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), corner)
                           .expandedTo(QApplication::globalStrut());
    if (size.isValid()) {
        // The corner is as wide as the vertical header and as high as the horizontal one, so room
        // for it is made through their minimum sizes.
        table->verticalHeader()->setMinimumWidth(size.width() + 16);
        table->horizontalHeader()->setMinimumHeight(size.height());
    }
}

// Paints the corner button as a header section with text and icon. Returning true keeps the
// button's own painting from running over it; other events pass through untouched.
bool PrintPreviewWidget::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button == nullptr || event->type() != QEvent::Paint)
        return QWidget::eventFilter(watched, event);
    QStyleOptionHeader option;
    option.initFrom(button);
    // Collected from nothing and assigned over the state that initFrom set, so only these three
    // flags reach the style, not focus or mouse-over.
    QStyle::State state = QStyle::State_None;
    if (button->isEnabled())
        state |= QStyle::State_Enabled;
    if (button->isActiveWindow())
        state |= QStyle::State_Active;
    if (button->isDown())
        state |= QStyle::State_Sunken;
    option.state = state;
    option.rect = button->rect();
    option.text = button->text();
    option.icon = button->icon();
    option.position = QStyleOptionHeader::OnlyOneSection;
    QStylePainter painter(button);
    painter.drawControl(QStyle::CE_Header, option);
    return true;
}

// Ties a run to this widget through callbacks. They capture the widget itself, which therefore has
// to outlive the run.
report_run PrintPreviewWidget::make_run()
{
    report_run run;
    // An empty path tells the run that the temporary folder could not be made.
    run.image_folder = images_.isValid() ? images_.path() : QString();
    run.termination_requested = [this] {
        const std::lock_guard<std::mutex> guard(lock_);
        return termination_requested_;
    };
    run.started = [this] {
        {
            // The lock is released before the signal goes out: the mutex is not recursive, so a
            // directly connected slot that takes it would hang.
            const std::lock_guard<std::mutex> guard(lock_);
            building_ = true;
        }
        emit previewStarted();
    };
    run.finished = [this] {
        {
            const std::lock_guard<std::mutex> guard(lock_);
            building_ = false;
            // A request that arrived too late for this run is dropped with it, or the next run
            // would end at its first check.
            termination_requested_ = false;
        }
        emit previewFinished();
    };
    run.canceled = [this] {
        // Emitted before the lock is taken, for the same reason as in the callbacks above.
        emit previewCanceled();
        const std::lock_guard<std::mutex> guard(lock_);
        building_ = false;
        termination_requested_ = false;
    };
    return run;
}

// Returns whether a build was run, not whether it reached its end: a cancelled one gives true as
// well.
bool PrintPreviewWidget::build_report(QTextDocument& document, int resolution, ReportRows& export_rows)
{
    if (!connected_)
        return false;
    // A build waits for events between its steps; a second paint request
    // taken then must not start a build inside the first.
    {
        // Held only for the look at the flag, because the callbacks of the run take the same lock.
        // The flag itself is set by the run's started callback.
        const std::lock_guard<std::mutex> guard(lock_);
        if (building_)
            return false;
    }
    ::build_report(main_window_.sources, make_run(), document, resolution, export_rows);
    return true;
}

void PrintPreviewWidget::print_report(QPagedPaintDevice& device, int resolution_dpi)
{
    // The build reports its phases like any other, which hides the preview
    // while it runs and clears the export table: the rows of the report
    // shown are kept and shown again, as the report itself has not changed.
    {
        // Lasts until after settle_events, so phase signals handled there still find it set and
        // showReport does not clear the rows.
        const QScopedValueRollback<bool> keeping(keeping_export_rows_, true);
        QTextDocument document;
        // The rows of this build are thrown away; those of the report on screen stay in
        // export_rows_.
        ReportRows dropped;
        build_report(document, resolution_dpi, dropped);
        document.print(&device);
        if (connected_)
            settle_events();
    }
    showExport(true);
}

void PrintPreviewWidget::showReport(bool enabled)
{
    // isVisibleTo asks whether the child would show if this widget did, so the test also works
    // while the whole page is hidden.
    const bool notice_shown = notice_->isVisibleTo(this);
    if ((notice_shown && enabled) || preview_->isVisibleTo(this) != enabled || report_shown_ != enabled) {
        notice_->setVisible(!enabled);
        preview_->setVisible(enabled);
        report_shown_ = enabled;
        // A hidden report counts as out of date, so its rows must not be exported any more, except
        // while print_report keeps them.
        if (!enabled && !keeping_export_rows_) {
            const std::lock_guard<std::mutex> guard(lock_);
            if (export_rows_)
                export_rows_->clear();
        }
    }
}

void PrintPreviewWidget::showExport(bool enabled)
{
    QTableWidget* table = main_window_.export_table;
    if (table == nullptr)
        return;
    // dataAvailable takes and releases the lock itself, so it has to be asked before the guard
    // below; the other way round would hang.
    if (enabled && dataAvailable()) {
        const std::lock_guard<std::mutex> guard(lock_);
        table->clearContents();
        // At least one row is kept, so the table never shrinks to nothing.
        table->setRowCount(std::max(1, static_cast<int>(export_rows_->size())));
        table->setColumnCount(1);
        for (int row = 0; row < export_rows_->size(); ++row) {
            const ReportRow& cells = export_rows_->at(row);
            // The table grows to its widest row before that row's cells are set: rows of 2, 5 and
            // 3 cells give 5 columns, and the shorter rows leave theirs empty.
            if (cells.size() > table->columnCount())
                table->setColumnCount(static_cast<int>(cells.size()));
            // The table takes ownership of the items, and clearContents deletes them.
            for (int column = 0; column < cells.size(); ++column)
                table->setItem(row, column, new QTableWidgetItem(tr("%L1").arg(cells[column].toString())));
        }
        table->resizeColumnsToContents();
        return;
    }
    // With nothing to show, a single blank cell remains.
    table->clearContents();
    table->setRowCount(1);
    table->setColumnCount(1);
}

bool PrintPreviewWidget::dataAvailable()
{
    const std::lock_guard<std::mutex> guard(lock_);
    return export_rows_ && !export_rows_->isEmpty();
}

void PrintPreviewWidget::scheduleReportUpdate()
{
    // With this widget as context the timer dies with it. Each call adds its own update; they are
    // not merged as in show_notice_and_rebuild.
    QTimer::singleShot(500, this, [this] { emit reportUpdateRequested(); });
    settle_events();
}

void PrintPreviewWidget::requestTermination()
{
    // A cancel with no report being built changes nothing: the next report
    // must not end at its first check.
    const std::lock_guard<std::mutex> guard(lock_);
    if (building_)
        termination_requested_ = true;
}

void PrintPreviewWidget::batch_ended(pending_batch batch, bool finished)
{
    {
        const std::lock_guard<std::mutex> guard(lock_);
        // Only the batch the report waits for counts. While it waits for the seasonal one, the end
        // of a design calculation the user started is ignored.
        if (update_pending_ == pending_batch::none || update_pending_ != batch)
            return;
        // Cleared before going on, because updateReportTriggered may set the next batch to wait
        // for.
        update_pending_ = pending_batch::none;
    }
    settle_events();
    // After a finished batch the next open calculation is looked for; after a cancelled one none
    // is started, and the report is rebuilt from what there is.
    if (finished)
        updateReportTriggered();
    else
        show_notice_and_rebuild();
}

void PrintPreviewWidget::onCalculationFinished()
{
    batch_ended(pending_batch::design, true);
}
void PrintPreviewWidget::onCalculationCanceled()
{
    batch_ended(pending_batch::design, false);
}
void PrintPreviewWidget::onSeasonalFinished()
{
    batch_ended(pending_batch::seasonal, true);
}
void PrintPreviewWidget::onSeasonalCanceled()
{
    batch_ended(pending_batch::seasonal, false);
}

void PrintPreviewWidget::report_phase(int inner, bool clear_export)
{
    if (!connected_ || !main_window_.set_state)
        return;
    main_window_.set_state(QMainWindowStates::ReportGeneration, inner);
    settle_events();
    // Only the table on screen is emptied; export_rows_ stays, which lets print_report fill the
    // table again afterwards.
    if (clear_export && main_window_.export_table != nullptr) {
        main_window_.export_table->clearContents();
        main_window_.export_table->setRowCount(1);
        main_window_.export_table->setColumnCount(1);
    }
}

void PrintPreviewWidget::onPreviewPending()
{
    report_phase(QMainWindowStates::Pending, true);
}
void PrintPreviewWidget::onPreviewStarted()
{
    report_phase(QMainWindowStates::Running, true);
}
void PrintPreviewWidget::onPreviewFinished()
{
    // The table is not cleared here, as it may already hold the rows of the report just built.
    report_phase(QMainWindowStates::Finished, false);
}
void PrintPreviewWidget::onPreviewCanceled()
{
    report_phase(QMainWindowStates::Canceled, true);
}

void PrintPreviewWidget::show_notice_and_rebuild()
{
    {
        const std::lock_guard<std::mutex> guard(lock_);
        // From here on no batch is awaited, so one that ends later does not set off another
        // update.
        update_pending_ = pending_batch::none;
    }
    notice_->setEnabled(true);
    notice_->show();
    preview_->setEnabled(false);
    preview_->hide();
    preview_->setEnabled(true);
    // One rebuild is asked for at a time.
    if (!rebuild_scheduled_) {
        rebuild_scheduled_ = true;
        QTimer::singleShot(500, this, [this] {
            // Reset before the signal, so a request made during this rebuild can schedule the next
            // one.
            rebuild_scheduled_ = false;
            emit reportUpdateRequested();
        });
    }
    settle_events();
}

// Runs one calculation at a time. If a design calculation ends and the seasonal command is then
// still enabled, batch_ended comes back here and starts that; once none is left, the report is
// rebuilt.
void PrintPreviewWidget::updateReportTriggered()
{
    // The first calculation command the user could run now; hidden commands
    // (those of other system configurations) never run, so the report would
    // wait for a batch that does not come.
    QAction* pending = nullptr;
    for (QAction* action : main_window_.calculation_actions)
        if (action != nullptr && action->isEnabled() && action->isVisible()) {
            pending = action;
            break;
        }
    if (pending != nullptr) {
        {
            // The batch is noted before the trigger, since it may end within that call and
            // batch_ended would ignore an end nobody waits for. Any command other than the
            // seasonal one counts as design.
            const std::lock_guard<std::mutex> guard(lock_);
            update_pending_ = pending->objectName() == QLatin1String("actionSeasonal") ? pending_batch::seasonal
                                                                                       : pending_batch::design;
        }
        pending->trigger();
    } else {
        show_notice_and_rebuild();
    }
    settle_events();
}

void PrintPreviewWidget::_to_printer(QPrinter* printer)
{
    if (printer == nullptr)
        return;
    if (connected_)
        settle_events();
    QTextDocument document;
    ReportRows rows;
    // Built into local rows, so those of the report shown are replaced only after a build really
    // ran.
    const bool built = build_report(document, printer->resolution(), rows);
    document.print(printer);
    // A request taken while another build runs paints an empty page and
    // leaves the rows of the report shown.
    if (built) {
        const std::lock_guard<std::mutex> guard(lock_);
        if (!export_rows_)
            export_rows_ = std::make_shared<ReportRows>();
        *export_rows_ = rows;
    }
    // Called after the guard above has ended, because showExport takes the lock itself.
    showExport(true);
    if (connected_)
        settle_events();
}

// Shared by the print dialog and the PDF, so both start from the same page.
void PrintPreviewWidget::configure_printer(QPrinter& printer) const
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    printer.setColorMode(QPrinter::Color);
}

void PrintPreviewWidget::printReportTriggered()
{
    if (connected_)
        settle_events();
    QPrinter printer(QPrinter::HighResolution);
    configure_printer(printer);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print Document"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The resolution is read after the dialog, where the user may have chosen another printer.
    print_report(printer, printer.resolution());
}

void PrintPreviewWidget::saveReportTriggered()
{
    QString name = glacimo::shell::choose_save_file(this, tr("Select output file"), QDir::currentPath(),
                                                    tr("PDF Files(*.pdf);;All Files (*)"));
    // A cancelled dialog gives an empty name; going on would turn it into a file called ".pdf".
    if (name.isEmpty())
        return;
    name = pdf_file_name(name);
    // The chosen folder becomes the working folder, which is where the next save dialog opens.
    QDir::setCurrent(QFileInfo(name).absolutePath());
    save_report_file(name);
}

bool PrintPreviewWidget::save_report_file(const QString& file_name)
{
    if (connected_)
        settle_events();
    // The PDF writer reports no error of its own and writes straight into
    // its file: the report is made in memory and then replaces the file in
    // one checked step, so a full disk leaves the file before as it was.
    QPrinter printer(QPrinter::HighResolution);
    // This printer never prints; it only supplies the page layout that the PDF writer copies.
    configure_printer(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QByteArray pdf;
    {
        // The inner scope ends the writer before its buffer, and both before the bytes are used.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(printer.pageLayout());
        writer.setCreator(QCoreApplication::organizationName() + QStringLiteral(" - ") +
                          QCoreApplication::applicationName());
        // At 300 dpi an A4 page, 210 mm wide, measures about 2480 dots across (210 / 25.4 x 300).
        // The same resolution goes to the build, so its layout matches the pages.
        writer.setResolution(kPdfResolution_dpi);
        print_report(writer, writer.resolution());
    }
    QString reason;
    // An empty PDF is not written at all, so the existing file stays; the reason is then empty and
    // the shorter message is used.
    if (pdf.isEmpty() || !save_file_bytes(file_name, pdf, &reason)) {
        const QString message = reason.isEmpty() ? tr("The report could not be saved as %1.").arg(file_name)
                                                 : tr("The report could not be saved as %1: %2").arg(file_name, reason);
        qWarning().noquote() << message;
        // The message goes to one receiver only: file_problem if it is set, otherwise warn. The
        // log gets it in either case.
        if (main_window_.file_problem)
            main_window_.file_problem(message);
        else if (main_window_.sources.warn)
            main_window_.sources.warn(message);
        return false;
    }
    // Reached only once the file is saved. The opener's answer is not looked at, so a missing PDF
    // viewer does not turn a good save into a failure.
    if (opener_)
        opener_(QUrl::fromLocalFile(QFileInfo(file_name).absoluteFilePath()));
    if (connected_)
        settle_events();
    return true;
}

void PrintPreviewWidget::exportReportTriggered()
{
    if (!connected_ || !main_window_.set_state)
        return;
    ReportRows copy;
    {
        // The rows are copied under the lock, so the state changes and the joining below run
        // without holding it.
        const std::lock_guard<std::mutex> guard(lock_);
        if (export_rows_)
            copy = *export_rows_;
    }
    // Without rows (no report shown, or the one shown is out of date) the
    // clipboard is left alone and the status says why nothing was copied.
    if (copy.isEmpty()) {
        main_window_.set_state(QMainWindowStates::ResultExport, QMainWindowStates::Error);
        if (QLabel* status = main_window_.sources.form.widget<QLabel>("label_system_status"))
            status->setText(tr("There are no results to export, create the report first."));
        return;
    }
    main_window_.set_state(QMainWindowStates::ResultExport, QMainWindowStates::Running);
    QString text;
    // Tabs between cells and line breaks between rows are what a spreadsheet splits pasted text
    // at.
    join_export_text(text, copy, QStringLiteral("\n"), QStringLiteral("\t"));
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    main_window_.set_state(QMainWindowStates::ResultExport, QMainWindowStates::Finished);
    // The export has no file: the status says where the table went.
    if (QLabel* status = main_window_.sources.form.widget<QLabel>("label_system_status"))
        status->setText(tr("The results were copied to the clipboard, paste them into a spreadsheet."));
}

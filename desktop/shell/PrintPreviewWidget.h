#pragma once
// The report preview page. For now it tells that no report has been made;
// the preview of the report pages comes with the report.

#include <QtWidgets/QWidget>

class QLabel;

class PrintPreviewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PrintPreviewWidget(QWidget *parent);

    //! Shows the report preview (true) or the page without one.
    void showReport(bool enabled) { report_shown_ = enabled; }
    //! Whether the preview is shown.
    bool isReportShown() const { return report_shown_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *empty_;
    bool report_shown_ = false;
};

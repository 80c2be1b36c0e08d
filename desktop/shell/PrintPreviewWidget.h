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

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *empty_;
};

/*
 * A page with one centred label, whose text is set at construction and again on each language
 * change.
 */
#include "shell/PrintPreviewWidget.h"

#include <QtCore/QEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

PrintPreviewWidget::PrintPreviewWidget(QWidget *parent)
    : QWidget(parent), empty_(new QLabel(this))
{
    empty_->setObjectName(QString::fromLatin1("label_no_report"));
    empty_->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(empty_);
    retranslate();
}

void PrintPreviewWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void PrintPreviewWidget::retranslate()
{
    // The label stores the translated string, not its key, so tr() must run again after a
    // translator changes.
    empty_->setText(tr("No report has been created yet."));
}

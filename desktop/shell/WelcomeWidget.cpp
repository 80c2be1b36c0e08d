/*
 * Shows a centred title above a hint; the constructor fills both through retranslate(), which
 * changeEvent() runs again when the language changes.
 */
#include "shell/WelcomeWidget.h"

#include <QtCore/QEvent>
#include <QtCore/QVariant>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

WelcomeWidget::WelcomeWidget(QWidget *parent)
    : QWidget(parent), title_(new QLabel(this)), hint_(new QLabel(this))
{
    // The form names the page right after construction; that name stands.
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1("WelcomeWidget"));
    title_->setObjectName(QString::fromLatin1("label_welcome_title"));
    title_->setProperty("class", QVariant(QString::fromLatin1("title")));
    title_->setAlignment(Qt::AlignCenter);
    hint_->setObjectName(QString::fromLatin1("label_welcome_hint"));
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    // The stretches 1 and 2 share the spare height, so the text stands above the middle: of 300 px
    // left over, 100 go above it and 200 below.
    layout->addStretch(1);
    layout->addWidget(title_);
    layout->addWidget(hint_);
    layout->addStretch(2);
    retranslate();
}

void WelcomeWidget::changeEvent(QEvent *event)
{
    // A label keeps the string it was given, so a newly installed translator shows only once the
    // texts are set again.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void WelcomeWidget::retranslate()
{
    title_->setText(tr("Welcome to Glacimo"));
    hint_->setText(tr("Choose a system configuration in the Cycles menu to start a project."));
}

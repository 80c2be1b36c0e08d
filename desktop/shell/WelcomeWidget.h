#pragma once
// The start page, shown while no system configuration is chosen.

#include <QtWidgets/QWidget>

class QLabel;

class WelcomeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit WelcomeWidget(QWidget *parent);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *title_;
    QLabel *hint_;
};

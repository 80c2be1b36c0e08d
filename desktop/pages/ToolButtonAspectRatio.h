#pragma once
// A tool button whose icon grows and shrinks with the button: 80 % of its
// width and height.

#include <QtWidgets/QToolButton>

class ToolButtonAspectRatio : public QToolButton
{
    Q_OBJECT

public:
    explicit ToolButtonAspectRatio(QWidget *parent);

protected:
    void resizeEvent(QResizeEvent *event) override;
};

#pragma once
// A tool button whose icon grows and shrinks with the button: 80 % of its
// width and height. The size the button asks for is the one of the icon it
// started with: were it that of the grown icon, a window made large once
// could never be made small again.

#include <QtWidgets/QToolButton>

class ToolButtonAspectRatio : public QToolButton {
    Q_OBJECT

public:
    explicit ToolButtonAspectRatio(QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    //! The icon size before the button first followed its own size; empty until then.
    QSize startIconSize_;
};

#pragma once
// One-line label that gives way to the widgets beside it: it asks only for
// the room of an ellipsis, grows into whatever width its layout has free, and
// shows as much of its text as fits, cut with an ellipsis at the end. A long
// text therefore never makes its window wider. text() stays the whole text;
// a cut text shows whole in the tool tip.

#include <QtWidgets/QLabel>

class QLabelElided : public QLabel {
public:
    explicit QLabelElided(QWidget* parent = nullptr);

    //! The width of an ellipsis and the height of one line.
    QSize sizeHint() const override;
    //! The same as the size hint: the label never claims its text's width.
    QSize minimumSizeHint() const override;

    //! The text as the label draws it at its present width: the whole text,
    //! or its beginning and an ellipsis. Rich text is drawn as QLabel draws it,
    //! without an ellipsis.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    //! A tool-tip request over a cut text shows the whole text, unless a
    //! tool tip of its own was set.
    bool event(QEvent* event) override;

private:
    //! Where the text goes: the contents less the label's margin.
    QRect textRect() const;
};

#pragma once
// Group box whose title fits the width its layout gives it. The box asks for
// the room of its whole title; where it is given less, the title is shortened
// with an ellipsis, as a shortened tab's text is, and shows whole as tool tip
// (with the box's own tool tip under it).
// title() stays the whole title (the report reads it). Its minimum width holds
// the whole title too, unless the title is let give way: a page laid out by
// the room it has keeps its titles whole where one of its arrangements holds
// them, and lets them give way only where none does.
//
// The title is taken to stand at the left of the box's top edge (the titles'
// default alignment): it keeps as much room to the box's right edge as it
// has to the left one.

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QStyleOptionGroupBox>

class QGroupBoxElided : public QGroupBox {
public:
    explicit QGroupBoxElided(QWidget* parent = nullptr);

    //! With `gives_way`, the box's minimum width holds an ellipsis for its
    //! title, not the whole title. Off by default.
    void setTitleGivesWay(bool gives_way);
    bool titleGivesWay() const { return titleGivesWay_; }

    //! The least width of the box: its contents' minimum, and the room of
    //! its whole title (`whole_title`) or of an ellipsis. Units: px.
    int leastWidth_px(bool whole_title) const;

    //! The title as the box draws it at its present width: the whole title,
    //! or its beginning and an ellipsis.
    QString shownTitle() const;

    //! The contents' size hint, as wide as the whole title needs.
    QSize sizeHint() const override;
    //! The contents' minimum size, as wide as leastWidth_px says.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    //! A tool-tip request over a shortened title shows the whole title, and
    //! under it the box's own tool tip where one is set.
    bool event(QEvent* event) override;

private:
    //! The box's style option with `text` as its title.
    QStyleOptionGroupBox titleOption(const QString& text) const;
    //! Where the style draws `text` as the title at the box's present size.
    QRect titleRect(const QString& text) const;
    //! The width of a box in which `text` shows whole as the title. Units: px.
    int widthFor_px(const QString& text) const;

    bool titleGivesWay_ = false;
};

//! The eliding group boxes among the children of `parent` (its direct
//! children only with `options` so set). The box declares no meta-object of
//! its own: a search of the children by its type would return every group
//! box, so each is told apart by its type here.
QList<QGroupBoxElided*> elidedGroupBoxes(const QObject& parent,
                                         Qt::FindChildOptions options = Qt::FindChildrenRecursively);

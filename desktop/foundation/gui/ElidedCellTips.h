#pragma once
// Tool tips for the cells of an item view that show their text cut short:
// the pointer resting on such a cell brings up the cell's whole text. A cell
// that shows its whole text, or has a tool tip of its own, is left alone.

#include <QtCore/QObject>

class QAbstractItemView;
class QWidget;

class ElidedCellTips : public QObject {
public:
    //! Shows the whole text of `view`'s cut cells as their tool tips, from
    //! now on. A child of the view's viewport.
    explicit ElidedCellTips(QAbstractItemView* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView* view_;
    //! The view's viewport, whose events are watched.
    QWidget* port_;
};

#pragma once
// Columns of a table view that fill the view's width and never get narrower
// than their contents: each column needs the width of its header and of its
// widest cell (an editor open in a cell included); the width the view has
// beyond the sum of those needs is shared among the columns in proportion to
// their need. The view's minimum width becomes that sum with the room of its
// vertical header, a vertical scroll bar and its frame, so that a layout
// narrows what stands beside the table before it squeezes a column. The
// columns are fitted again whenever the view's viewport changes its size,
// and once the events queued with a change of the model have run (a table
// filled cell by cell is fitted once, not once for every cell); a caller
// that needs them fitted at once, or opens or closes editors, calls `fit`.
//
// With wrapping headers, a header text (a quantity with its unit) wraps at
// its blanks where the view is narrower than the columns' needs on one line:
// a column then needs the width of its header's widest word and of its
// widest cell, the columns whose headers wrap share the room up to their
// one-line needs, and the header grows to the lines its texts take. The
// view's minimum width is then the sum of the wrapped needs.

#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QVector>

class QAbstractItemModel;
class QTableView;
class QWidget;

class TableColumnFit : public QObject {
public:
    //! Fits the columns of `view`, from now on, to its present model and to
    //! the models it is given later through `watchModel`. A child of the
    //! view's viewport.
    explicit TableColumnFit(QTableView* view);

    //! Fits the columns again whenever `model` (the view's model) changes.
    void watchModel(QAbstractItemModel* model);
    //! With `hug`, the view is no wider than its minimum either: the widgets
    //! beside it take the rest of the width. Off by default.
    void setHugging(bool hug);
    //! With `yield`, the view may be narrower than its columns need, down to
    //! its first column, and scroll across, where the widgets beside it need
    //! the room for their own minimum. Off by default.
    void setYielding(bool yield);
    //! With `wrap`, the header texts wrap at their blanks where the view is
    //! too narrow for them on one line (see above). Off by default.
    void setHeaderWrapping(bool wrap);

    //! The width column `logical` needs, its header on one line; 0 for a
    //! hidden column. Units: px.
    int columnNeed(int logical) const;
    //! The width column `logical` needs with its header wrapped at its
    //! blanks; the one-line need without wrapping headers. Units: px.
    int wrappedColumnNeed(int logical) const;
    //! The sum of the columns' needs (wrapped, with wrapping headers) when
    //! they were last fitted. Units: px.
    int neededWidth_px() const { return neededWidth_px_; }

    //! Gives every column its share of the view's width (see above).
    void fit();
    //! Fits the columns once the events queued now have run.
    void fitSoon();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    //! What a column needs, its header on one line and wrapped. Units: px.
    struct Needs {
        int one_line_px = 0;
        int wrapped_px = 0;
    };
    //! Both needs of column `logical`, its cells measured once.
    Needs needsOf(int logical) const;
    //! The widest a cell of column `logical` is, an open editor included. Units: px.
    int widestCell_px(int logical) const;
    //! The header as tall as the lines its texts take in their sections.
    void fitHeaderHeight();

    QTableView* view_;
    //! The view's viewport, whose resizes are watched.
    QWidget* port_;
    int neededWidth_px_ = 0;
    bool hugging_ = false;
    bool yielding_ = false;
    bool wrapping_ = false;
    //! Set while the columns are being fitted: a resize that fitting causes
    //! does not start another fitting.
    bool fitting_ = false;
    //! A fitting is queued and has not run yet.
    bool queued_ = false;
    QVector<QMetaObject::Connection> modelConnections_;
};

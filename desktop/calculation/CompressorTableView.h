#pragma once
// The compressor table's view, the delegate of its two unit-count columns and
// the count editor. Each editor's maximum leaves room only for as many units
// as the stage may still take.

#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableView>

class ProductTableModel;
class QAbstractProxyModel;

class TableColumnFit;

//! The table of one stage's compressor models. Its columns fill its width,
//! each no narrower than its header and its widest cell, a unit-count editor
//! included (TableColumnFit).
class CompressorTableView : public QTableView {
    Q_OBJECT

public:
    explicit CompressorTableView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

public slots:
    //! Refreshes every open editor from the model; the arguments are not used.
    virtual void updateCustomCells(const QModelIndex& start, const QModelIndex& end);
    //! Fits the columns to the cells and editors they hold now.
    void fitColumns();

private:
    TableColumnFit* columns_;
};

//! A unit count: reacts to the mouse wheel only with the keyboard focus, so
//! that scrolling the table leaves counts alone.
class UnitCountSpinBox : public QSpinBox {
    Q_OBJECT

public:
    using QSpinBox::QSpinBox;

public slots:
    //! Deselects the text of its line edit.
    void deselect();

protected:
    void wheelEvent(QWheelEvent* event) override;
};

//! Edits columns 4 (variable-speed units) and 5 (fixed-speed units).
class CompressorSpinBoxDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    //! The stage's model and the sort proxy in front of it (neither owned).
    void setModels(ProductTableModel* source, QAbstractProxyModel* proxy);

    bool isCountColumn(const QModelIndex& index) const;
    bool isVariableSpeedColumn(const QModelIndex& index) const;
    bool isFixedSpeedColumn(const QModelIndex& index) const;

    //! Splits a count cell's text "<n> <rest>" into the count and the suffix
    //! " <rest>"; any other text gives 0 and the whole text as suffix.
    static void splitCountText(const QString& text, int& value, QString& suffix);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

public slots:
    //! Commits the data of the sending editor.
    void spinBoxValueChanged();

private:
    //! The source index of a cell of either model; invalid for any other.
    QModelIndex sourceIndex(const QModelIndex& index) const;

    ProductTableModel* source_ = nullptr;
    QAbstractProxyModel* proxy_ = nullptr;
};

#pragma once
// The rows of one stage's compressor table: one model per row with its
// fixed-speed and variable-speed variant and the units chosen of each. Cells
// are computed on demand from the rows and the process-wide selection client,
// whose ratings StageRating works out under the model's lock; the model
// caches nothing itself.

#include "foundation/selection/ProductRecords.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QString>
#include <QtCore/QVector>

class ProductTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    //! Column numbers.
    enum Column { MODEL = 0, POWER_SUPPLY = 1, DISPLACEMENT = 2, CAPACITY = 3, VARIABLE_SPEED = 4, FIXED_SPEED = 5 };

    explicit ProductTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    //! Replaces an existing row; false for a row outside the table. Emits nothing.
    bool setRow(int row, const QuarryLib::ProductPair& pair);
    //! A copy of the row, or a default pair when there is none.
    QuarryLib::ProductPair pairAt(int row) const;
    const QVector<QuarryLib::ProductPair>& rows() const { return rows_; }

    //! The stage (CSolverStage) whose rating point the capacities use. Always true.
    bool setStage(const int& stage);
    int stage() const { return stage_; }
    //! The unit system (ORVEK::Units::unit_systems) of the texts. Always true.
    bool setUnitSystem(const int& unitSystem);
    //! The numbers of the texts are written anew in the program's language
    //! (displacement, capacity and the counts' rated capacities).
    void relocalise();
    //! The system's maximum suction- and discharge-side pressures, Pa; a null
    //! pointer keeps that limit. False when both are null.
    bool setPressureLimits(const double* suction_Pa, const double* discharge_Pa);

    //! Unit counts from product ids, one unit per occurrence; true when every
    //! id was found exactly once in the table.
    bool setProductIds(QVector<long> ids);
    //! Ids of the selected units: variable-speed ids ascending, then fixed-speed ids ascending.
    bool getProductIds(QVector<long>* out) const;
    //! One product per selected unit, row by row, fixed-speed first.
    QVector<QuarryLib::Product> selectedProducts() const;
    //! Selected variable-speed and fixed-speed units and the two maxima; true when any unit is selected.
    bool selectedUnitCounts(int* variableUnits, int* fixedUnits, int* maxVariableUnits, int* maxUnits) const;
    //! The selected products for rich text: "<n>x&nbsp;<name>" per variant
    //! (or the name once per unit), variable speed first; names escaped.
    bool selectedProductList(QVector<QString>* out, bool withCounts) const;
    //! HTML table of the selected variants (header row and one row per
    //! variant with units). Always true.
    bool productsTableHtml(QString* html, int* rowCount, int* columnCount) const;
    //! Lowest suction- and discharge-side limits of the products (selected
    //! ones only when asked), Pa; products without a limit are skipped. True
    //! when both are finite.
    bool pressureLimits(double* suction_Pa, double* discharge_Pa, bool selectedOnly) const;
    //! Pressure range (Pa) every selected unit's envelope covers at an
    //! evaporating temperature (K): the lowest upper and the highest lower limit.
    bool envelopePressureLimits(double abscissa_K, double* upper_Pa, double* lower_Pa) const;
    //! Sum of the selected units' rated capacities, W.
    bool totalRatedCapacity(double* total_W) const;
    //! Sum of the selected units' displacements, m3/s.
    bool totalDisplacement(double* total_m3s) const;
    //! Rated capacity (W) at the stage's rating point with the rating-point text; -1.0 when there is none.
    double ratedCapacity(QuarryLib::Product product, QString* conditions) const;
    //! Displacement at 50 Hz (m3/s) with its note; -1.0 for an invalid product.
    double ratedDisplacement(const QuarryLib::Product& product, QString* note) const;
    //! Whether a catalogue product belongs in this stage's table.
    bool acceptProduct(const QuarryLib::Product& product) const;
    //! The product against the system's pressure limits; the message tells the first failure.
    bool checkPressureLimits(const QuarryLib::Product& product, QString* message) const;
    //! A valid product that passes the pressure-limit check: only its units count as selected.
    bool usable(const QuarryLib::Product& product) const;

signals:
    void productCountChanged();

private:
    //! ratedCapacity without taking the selection lock (the caller holds it).
    double ratedCapacityUnlocked(const QuarryLib::Product& product, QString* conditions) const;
    int selectedVariableUnits(const QuarryLib::ProductPair& pair) const;
    int selectedFixedUnits(const QuarryLib::ProductPair& pair) const;
    QString powerSupplyText(const QuarryLib::ProductPair& pair) const;
    QString displacementText(const QuarryLib::ProductPair& pair) const;
    QString capacityText(const QuarryLib::ProductPair& pair) const;
    QString countText(const QuarryLib::Product& product, int units) const;
    QString valueText(int quantity, double value_si) const;
    void emitColumnsChanged(int first, int last);

    QVector<QuarryLib::ProductPair> rows_;
    double suctionPressureLimit_Pa_ = -1.0;
    double dischargePressureLimit_Pa_ = -1.0;
    int unitSystem_ = 3;
    int stage_ = 0;
    int maxVariableSpeedUnits_ = 1;
    int maxUnits_ = 10;
};

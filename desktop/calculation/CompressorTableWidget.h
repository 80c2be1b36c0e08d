#pragma once
// One stage's compressor selection: the table of the chosen family's models,
// one row per model with its variable-speed and fixed-speed variant, where
// the user enters the units of each, and the lines above it that summarise
// the selection and check the stage's capacity against its demand. The texts
// of those lines come from CapacityLabels, the family's rows from
// CompressorFamilyLoading; the widget lays them out.

#include "calculation/CapacityLabels.h"
#include "calculation/CompressorTableView.h"
#include "calculation/ProductTableModel.h"
#include "foundation/names/CalcTypes.h"
#include "foundation/units/UnitTypes.h"
#include "glacimo/GlacimoCycleSolver.h"

#include <QtCore/QMap>
#include <QtCore/QSortFilterProxyModel>
#include <QtCore/QVector>
#include <QtWidgets/QWidget>

#include <memory>
#include <string>
#include <vector>

class QLabel;

class CompressorTableWidget : public QWidget {
    Q_OBJECT

public:
    //! Builds its own contents; the stage it serves is set afterwards.
    explicit CompressorTableWidget(QWidget* parent);
    ~CompressorTableWidget() override;

    //! Fills the table with the products of a family (and the families that
    //! share its base name), or of every family of the kind when familyId <= 0.
    //! kind: 1 condensing units, 0 compressors; productType: the server's id.
    //! True when at least one product was found.
    bool loadFamily(int familyId, int kind, long productType);
    bool setStage(CSolverStage stage);
    bool setUnitSystem(ORVEK::Units::unit_systems unitSystem);
    //! Demands: capacity W, volume flow m3/s.
    bool setCapacityDemand(double capacity_W, bool check);
    bool setVolumeFlowDemand(double volumeFlow_m3s, bool check);
    //! The load asked of the stage's evaporators, W; -1.0 for none.
    bool setSpecifiedLoad(double load_W);
    //! Results of a calculation: capacities W, volume flows m3/s.
    bool setDeliveredCapacity(double capacity_W, bool check);
    bool setAvailableCapacity(double capacity_W, bool check);
    bool setActualVolumeFlow(double volumeFlow_m3s, bool check);
    bool setMaximumVolumeFlow(double volumeFlow_m3s, bool check);
    //! Heat the stage's evaporators took up in the result, W (0 when they
    //! got nothing); -1.0 when unknown.
    bool setEvaporatorCapacity(double capacity_W);
    //! Limits of the ratio of capacity to demand.
    bool setCapacityLowWarningLimit(double ratio);
    bool setCapacityLowErrorLimit(double ratio);
    bool setCapacityHighWarningLimit(double ratio);
    bool setCapacityHighErrorLimit(double ratio);
    //! Rated volume flow or capacity of the selection, by which demand is set.
    bool updateRatedValues();
    //! The volume-flow demand (m3/s) when set, else -1.0.
    double estimatedVolumeFlowDemand() const;
    bool getProductIds(QVector<long>& ids) const;
    bool getSelectedProductIds(std::vector<long>& ids) const;
    bool setProductIds(const QVector<long>& ids);
    bool setSelectedProductIds(const std::vector<long>& ids);
    bool selectedUnitCounts(int& variableUnits, int& fixedUnits, int& maxVariableUnits, int& maxUnits) const;
    bool selectedProductList(QVector<QString>& list, bool withCounts) const;
    bool productsTableHtml(QString& html, int& rowCount, int& columnCount) const;
    //! Lowest product pressure limits, Pa.
    bool pressureLimits(double& suction_Pa, double& discharge_Pa, bool selectedOnly) const;
    //! The system's maximum suction and discharge pressures, Pa.
    bool setPressureLimits(double suction_Pa, double discharge_Pa);
    //! Pressure range (Pa) of the selected units' envelopes at an evaporating temperature (K).
    bool envelopePressureLimits(double evaporatingTemperature_K, double& upper_Pa, double& lower_Pa) const;
    QVector<QuarryLib::ProductPair> productPairs() const;

    //! The table's model, view and proxy (for the main window and tests).
    ProductTableModel& model() { return model_; }
    CompressorTableView* tableView() const;
    QSortFilterProxyModel& proxy() { return proxy_; }

signals:
    void compressorSelectionChanged();
    void compressorSelectionMessage(WENLO::calc_types clc_type, QtMsgType message_type, QString message,
                                    QWidget* related);
    void updateCompressorCapacities();

public slots:
    void resetModel();
    void resetCount();
    void resetVdot();
    void resetQdot();
    void resetResults();
    void setHeadline(QString _text);
    void setSubheadline(QString _text);
    void setSummary(QString _text, QMap<std::string, QString> props);
    void setSummary(QString _text);
    void setStatus(QString _text, QMap<std::string, QString> props);
    void setStatus(QString _text);
    bool updateLabels(bool checkValues);
    bool updateLabels();
    void updateCellWidgets();
    void addEntry(QuarryLib::ProductPair compressor);
    void anyCellChanged();
    void onUpdateCompressorCapacities();
    void onUpdateCompressorEnvelopes();

protected:
    //! After a change of language the table's numbers, the open count
    //! editors' included, are written in the new language.
    void changeEvent(QEvent* event) override;

private:
    struct Form;

    void setLabel(QLabel* label, const QString& text, const QMap<std::string, QString>& props);

    std::unique_ptr<Form> form_;
    ProductTableModel model_;
    QSortFilterProxyModel proxy_;
    CompressorSpinBoxDelegate delegate_;
    ORVEK::Units::unit_systems unitSystem_ = ORVEK::Units::UNKNOWN_UNIT_SYSTEM;
    CSolverStage stage_ = static_cast<CSolverStage>(0);

    CapacityFigures figures_;
};

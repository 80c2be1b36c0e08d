#pragma once
// The compressor-family menus of the main form: the families the selection
// server offers for the current system configuration and stage, one entry per
// base name, and the server's product type of a configuration and stage. Owns
// a selection client of its own.

#include "glacimo/GlacimoCycleSolver.h"

#include <QtCore/QObject>

#include <functional>
#include <memory>

class QAction;
class QComboBox;

//! The form's family menus and the configuration they are filled for.
struct FamilyMenuBoxes {
    //! The chosen configuration; 0 when none is chosen.
    std::function<CSolverCycle()> systemType;
    QComboBox* lt = nullptr;
    QComboBox* mt = nullptr;
    //! The third stage's menu; the condensing units have none.
    QComboBox* ac = nullptr;
};

namespace QuarryLib {
class Wrapper;
}

class QMainWindowQuarryLib : public QObject {
    Q_OBJECT

public:
    //! `boxes`: the menus to fill (without a configuration the object does
    //! nothing).
    explicit QMainWindowQuarryLib(QObject* parent, FamilyMenuBoxes boxes = {});
    ~QMainWindowQuarryLib() override;

    //! The server's product-type id for the current configuration and a
    //! stage; false when the configuration or stage has none.
    bool productTypeFor(CSolverStage stage, long& productType) const;

    //! Product type number (1 to 8) of a configuration and stage; 0 when none.
    static int productTypeNumber(int configuration, int stage);

public slots:
    //! Refills a stage's family menu; productType is the kind filter (1 for
    //! the condensing-unit configuration, else 0).
    void update_combobox_compressor_family(CSolverStage stage, long productType);
    //! Refills a stage's menu with the condensing-unit families.
    void update_combobox_condunit_family(CSolverStage stage);
    //! Passes the language of a language-menu action to the client.
    void languageChange_triggered(QAction* action);

private:
    QComboBox* comboBoxFor(CSolverStage stage, bool condensingUnits) const;
    //! Refills `box` with the families of the products the query lists.
    void refill(QComboBox* box, int kind, const std::vector<int>& productTypes);

    FamilyMenuBoxes boxes_;
    std::shared_ptr<QuarryLib::Wrapper> client_;
};

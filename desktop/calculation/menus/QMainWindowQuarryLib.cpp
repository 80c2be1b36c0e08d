/*
 * Fills the family menus from the selection client and resolves a configuration and stage to the
 * server's product type. Both update slots pick their menu through comboBoxFor and end in refill,
 * which queries the client, reduces the products to families, rebuilds the entries and restores
 * the user's choice. productTypeNumber yields a fixed number, which the client translates into the
 * server's id.
 */
#include "calculation/menus/QMainWindowQuarryLib.h"

#include "foundation/selection/QuarryLibWrapper.h"

#include <QtCore/QDebug>
#include <QtGui/QIcon>
#include <QtWidgets/QAction>
#include <QtWidgets/QComboBox>

#include <map>
#include <set>

namespace {

constexpr int ALL_CATEGORIES_ID = 10;

} // namespace

QMainWindowQuarryLib::QMainWindowQuarryLib(QObject* parent, FamilyMenuBoxes boxes)
    : QObject(parent),
      boxes_(std::move(boxes)),
      client_(std::make_shared<QuarryLib::Wrapper>())
{}

QMainWindowQuarryLib::~QMainWindowQuarryLib() = default;

int QMainWindowQuarryLib::productTypeNumber(int configuration, int stage)
{
    // A pair missing here yields 0, which callers take as none: TAVRIN_QVI_FLASHTANK has no row
    // for stage 3, so that stage gets no product type.
    static const std::map<int, std::map<int, int>> table = {
        {STANDARD_BOOSTER, {{1, 2}, {2, 1}, {3, 3}}},
        {BOOSTER_PARALLEL, {{1, 2}, {2, 1}, {3, 3}}},
        {TAVRIN_QVI_ECO, {{1, 7}, {2, 6}, {3, 8}}},
        {TAVRIN_QVI_FLASHTANK, {{1, 5}, {2, 4}}},
        {COND_UNIT_QVI, {{1, 5}, {2, 4}}},
    };
    const auto byStage = table.find(configuration);
    if (byStage == table.end())
        return 0;
    const auto number = byStage->second.find(stage);
    return number == byStage->second.end() ? 0 : number->second;
}

bool QMainWindowQuarryLib::productTypeFor(CSolverStage stage, long& productType) const
{
    if (!boxes_.systemType || !client_)
        return false;
    // Overwrites the caller's old value, so a pair without a number leaves -1 behind.
    productType = -1;
    const int number = productTypeNumber(boxes_.systemType(), stage);
    if (number == 0)
        return false;
    int id = -1;
    const bool found = client_->productTypeId(number, id);
    productType = id;
    return found;
}

QComboBox* QMainWindowQuarryLib::comboBoxFor(CSolverStage stage, bool condensingUnits) const
{
    if (!boxes_.systemType)
        return nullptr;
    switch (stage) {
    case CSOLVER_STAGE_LT: return boxes_.lt;
    case CSOLVER_STAGE_MT: return boxes_.mt;
    case CSOLVER_STAGE_IT: return condensingUnits ? nullptr : boxes_.ac;
    }
    return nullptr;
}

void QMainWindowQuarryLib::update_combobox_compressor_family(CSolverStage stage, long productType)
{
    if (stage < CSOLVER_STAGE_LT || stage > CSOLVER_STAGE_IT)
        return;
    QComboBox* box = comboBoxFor(stage, false);
    if (box == nullptr) {
        qDebug() << "Cannot set the product family selection menu, aborting.";
        return;
    }
    if (!boxes_.systemType || !client_)
        return;
    const int number = productTypeNumber(boxes_.systemType(), stage);
    int typeId = -1;
    if (number == 0 || !client_->productTypeId(number, typeId))
        return;
    // The parameter productType is passed on as the kind; the product type filter is the id just
    // looked up.
    refill(box, static_cast<int>(productType), {typeId});
}

void QMainWindowQuarryLib::update_combobox_condunit_family(CSolverStage stage)
{
    if (stage != CSOLVER_STAGE_LT && stage != CSOLVER_STAGE_MT)
        return;
    QComboBox* box = comboBoxFor(stage, true);
    if (box == nullptr) {
        qDebug() << "Cannot set the condensing unit family selection menu, aborting.";
        return;
    }
    if (!client_)
        return;
    refill(box, 1, {});
}

void QMainWindowQuarryLib::refill(QComboBox* box, int kind, const std::vector<int>& productTypes)
{
    std::vector<QuarryLib::Product> products;
    // A failed query returns before the menu is touched, so the old entries stay.
    if (!client_->listProducts(products, {ALL_CATEGORIES_ID}, {}, {}, {kind}, productTypes))
        return;

    // The set drops repeated families and sorts the ids, on which the lowest-id rule below
    // depends.
    std::set<int> familyIds;
    for (const QuarryLib::Product& product : products)
        familyIds.insert(product.familyId);
    // One entry per base name, the first (lowest) family id met for it.
    std::map<std::string, int> entries;
    for (const int id : familyIds) {
        std::vector<int> variants;
        std::string baseName;
        if (client_->getFamilyVariants(variants, baseName, id))
            entries.emplace(baseName, id);
    }

    // Read before the entries go, since removing them changes the current index.
    const QVariant chosen = box->currentData(Qt::UserRole);
    const bool blocked = box->blockSignals(true);
    // Entry 0 is kept; removal runs from the end.
    while (box->count() > 1)
        box->removeItem(box->count() - 1);
    for (const auto& entry : entries)
        box->addItem(QIcon(), QString::fromStdString(entry.first), entry.second);
    box->blockSignals(blocked);

    // The choice is found again by its data, because its index may have moved. If it is gone, no
    // signal is sent.
    int again = -1;
    for (int i = 0; i < box->count() && again < 0; ++i) {
        if (box->itemData(i, Qt::UserRole) == chosen)
            again = i;
    }
    if (again >= 0) {
        const bool reblocked = box->blockSignals(true);
        box->setCurrentIndex(again);
        box->blockSignals(reblocked);
        // setCurrentIndex signals only a changed index, so it runs blocked and one signal is sent
        // by hand in either case.
        emit box->currentIndexChanged(again);
    }
}

void QMainWindowQuarryLib::languageChange_triggered(QAction* action)
{
    if (action == nullptr || !client_)
        return;
    const QString locale = action->data().toString();
    // Cuts at the last underscore: "de_DE" gives "de", and a name without one gives an empty
    // string.
    const int cut = locale.lastIndexOf(QLatin1Char('_'));
    client_->setLanguage(cut < 0 ? std::string() : locale.left(cut).toStdString());
}

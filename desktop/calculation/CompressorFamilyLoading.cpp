/*
 * Collects the products of one compressor family, or of every family of a kind, from the catalogue
 * and joins them into table rows, then offers a pass over the rows of a filled model. Loading runs
 * in two stages: products are first gathered by id across all families, then filtered and paired
 * by name. The pass is independent of the loading and leaves the work on each product to its
 * callback.
 */
#include "calculation/CompressorFamilyLoading.h"

#include "calculation/ProductTableModel.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/selection/QuarryLibWrapper.h"

#include <QtWidgets/QProgressDialog>

#include <map>
#include <string>
#include <vector>

using QuarryLib::Product;
using QuarryLib::ProductPair;

namespace compressor_family {

namespace {

//! Catalogue category that holds every product.
constexpr int ALL_PRODUCTS_CATEGORY = 10;

//! Puts the product into the row of its model name, the variable-speed slot
//! for a variable-speed product; a new row when the name is new. False when
//! the slot already holds another product.
bool add_to_pairs(QuarryLib::Wrapper& client, const Product& product, QVector<ProductPair>& pairs)
{
    // The fixed-speed and variable-speed variants differ in the inverter suffix, so the stripped
    // name is the key that brings them into one row.
    std::string commonName;
    QuarryLib::Wrapper::stripInverterSuffix(commonName, product.modelName);
    const bool variableSpeed = client.isVariableSpeed(product.productId, product.kind);

    ProductPair* pair = nullptr;
    for (ProductPair& candidate : pairs) {
        if (candidate.modelName() == commonName) {
            pair = &candidate;
            break;
        }
    }
    if (pair == nullptr) {
        pairs.append(ProductPair());
        // Taken only after the append, which may move the rows in memory.
        pair = &pairs.last();
    }
    Product& slot = variableSpeed ? pair->variableSpeed : pair->fixedSpeed;
    // A negative id marks a slot nothing has been put into yet.
    if (slot.productId < 0) {
        slot = product;
        return true;
    }
    return slot.productId == product.productId;
}

} // namespace

std::optional<QVector<ProductPair>> load_pairs(QuarryLib::Wrapper& client, int familyId, int kind, long productType,
                                               const std::function<bool(const Product&)>& accept)
{
    std::vector<int> familyIds;
    if (familyId > 0) {
        familyIds.push_back(familyId);
    } else {
        std::vector<QuarryLib::FamilyEntry> families;
        client.listFamilies(families, {kind});
        for (const QuarryLib::FamilyEntry& family : families)
            familyIds.push_back(family.id);
    }
    settle_events();

    // One product per id, in ascending id.
    std::map<int, Product> products;
    for (const int id : familyIds) {
        std::vector<int> variants;
        std::string baseName;
        client.getFamilyVariants(variants, baseName, id);
        std::vector<Product> listed;
        client.listProducts(listed, {ALL_PRODUCTS_CATEGORY}, {}, variants, {kind}, {static_cast<int>(productType)});
        // Families that share a base name can list the same product again; emplace keeps the first
        // entry and ignores later ones with its id.
        for (const Product& product : listed)
            products.emplace(product.productId, product);
    }
    settle_events();
    // Callers can tell two cases apart: nothing listed gives no value, while products that were
    // listed but all turned away by accept give an empty list.
    if (products.empty())
        return std::nullopt;

    QVector<ProductPair> pairs;
    // The map's ascending ids decide who gets a contested slot: of two products with the same
    // stripped name and speed type, the lower id stays.
    for (const auto& entry : products) {
        settle_events();
        if (accept(entry.second))
            add_to_pairs(client, entry.second, pairs);
    }
    return pairs;
}

void progress_pass(QWidget* parent, const ProductTableModel& model, const QString& label,
                   const std::function<void(const Product&)>& visit)
{
    const int rows = model.rowCount();
    // The null button text leaves out the cancel button. The row count is read once, so visit must
    // not add or remove rows.
    QProgressDialog dialog(label, QString(), 0, rows, parent, Qt::FramelessWindowHint);
    dialog.setWindowModality(Qt::WindowModal);
    for (int row = 0; row < rows; ++row) {
        dialog.setValue(row);
        settle_events();
        // A local copy, so that the two pointers below stay valid while visit runs.
        const ProductPair pair = model.pairAt(row);
        for (const Product* product : {&pair.fixedSpeed, &pair.variableSpeed}) {
            if (product->isValid())
                visit(*product);
        }
        if (dialog.wasCanceled())
            break;
    }
    dialog.setValue(rows);
    settle_events();
    dialog.close();
}

} // namespace compressor_family

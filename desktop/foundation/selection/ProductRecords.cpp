/*
 * Checks that a product record is complete and reduces a row's two variants to the one model name
 * they share.
 */
#include "foundation/selection/ProductRecords.h"

#include "foundation/selection/QuarryLibWrapper.h"

namespace QuarryLib {

bool Product::isValid() const
{
    return categoryId >= 0 && powerSupplyId >= 0 && familyId >= 0 && productId >= 0 && kind >= 0 && !modelName.empty();
}

namespace {

std::string common_name(const Product& product)
{
    std::string name;
    // An invalid product leaves the name empty, which modelName takes as a missing variant.
    if (product.isValid())
        Wrapper::stripInverterSuffix(name, product.modelName);
    return name;
}

} // namespace

std::string ProductPair::modelName() const
{
    const std::string fixed = common_name(fixedSpeed);
    const std::string variable = common_name(variableSpeed);
    if (fixed.empty())
        return variable;
    // "ABC" and "ABC [INV]" both reduce to "ABC" and so count as equal.
    if (variable.empty() || fixed == variable)
        return fixed;
    return "Error!";
}

} // namespace QuarryLib

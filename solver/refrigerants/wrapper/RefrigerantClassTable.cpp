/*
 * Fixes the numbering of the built-in refrigerants by their position in one constant table.
 * Classes() owns the table and builds it on the first call, and RefrigerantClassOf turns a 1-based
 * index into a pointer to an element, or into nullptr. Callers therefore get class descriptions
 * without any model being created; a model comes into being only when they call Create on the
 * result.
 */
#include "refrigerants/wrapper/RefrigerantClassTable.h"

#include "refrigerants/catalogue/CatalogueClasses.h"
#include "refrigerants/r744/RefrigR744.h"

#include <array>

namespace glacimo {

namespace {

// Must stay equal to BuiltInRefrigerantCount: the built-in name table walks 1 to that count
// through RefrigerantClassOf and stops filling at the first nullptr.
constexpr int kClassCount = 63;

// Index i at element i - 1.
const std::array<TRefrigerantClass, kClassCount>& Classes()
{
    // The order is the numbering: TRefrigR12 stands first and is index 1, TRefrigR744 stands
    // eleventh and is index 11. Inserting or moving an entry shifts the index of those after it,
    // so a new class belongs at the end, together with both counts.
    static const std::array<TRefrigerantClass, kClassCount> classes{
        RefrigerantClass<TRefrigR12>(),   RefrigerantClass<TRefrigR22>(),      RefrigerantClass<TRefrigR502>(),
        RefrigerantClass<TRefrigR134a>(), RefrigerantClass<TRefrigR717>(),     RefrigerantClass<TRefrigR11>(),
        RefrigerantClass<TRefrigR290>(),  RefrigerantClass<TRefrigR600>(),     RefrigerantClass<TRefrigR600a>(),
        RefrigerantClass<TRefrigR152a>(), RefrigerantClass<TRefrigR744>(),     RefrigerantClass<TRefrigR401A>(),
        RefrigerantClass<TRefrigR401B>(), RefrigerantClass<TRefrigR401C>(),    RefrigerantClass<TRefrigR402A>(),
        RefrigerantClass<TRefrigR402B>(), RefrigerantClass<TRefrigR404A>(),    RefrigerantClass<TRefrigR407A>(),
        RefrigerantClass<TRefrigR407B>(), RefrigerantClass<TRefrigR407C>(),    RefrigerantClass<TRefrigR410A>(),
        RefrigerantClass<TRefrigR410B>(), RefrigerantClass<TRefrigR718>(),     RefrigerantClass<TRefrigR23>(),
        RefrigerantClass<TRefrigR408A>(), RefrigerantClass<TRefrigR409A>(),    RefrigerantClass<TRefrigR508A>(),
        RefrigerantClass<TRefrigR406A>(), RefrigerantClass<TRefrigR13>(),      RefrigerantClass<TRefrigR14>(),
        RefrigerantClass<TRefrigR21>(),   RefrigerantClass<TRefrigR113>(),     RefrigerantClass<TRefrigR114>(),
        RefrigerantClass<TRefrigR500>(),  RefrigerantClass<TRefrigRC318>(),    RefrigerantClass<TRefrigR507A>(),
        RefrigerantClass<TRefrigR123>(),  RefrigerantClass<TRefrigR1270>(),    RefrigerantClass<TRefrigR1150>(),
        RefrigerantClass<TRefrigR170>(),  RefrigerantClass<TRefrigR740>(),     RefrigerantClass<TRefrigR728>(),
        RefrigerantClass<TRefrigR732>(),  RefrigerantClass<TRefrigR729>(),     RefrigerantClass<TRefrigR50>(),
        RefrigerantClass<TRefrigR508B>(), RefrigerantClass<TCAS_554_12_1>(),   RefrigerantClass<TRefrigR601>(),
        RefrigerantClass<TRefrigR407F>(), RefrigerantClass<TRefrigR702>(),     RefrigerantClass<TRefrigR1234yf>(),
        RefrigerantClass<TRefrigR454B>(), RefrigerantClass<TRefrigR1234zee>(), RefrigerantClass<TRefrigR448A>(),
        RefrigerantClass<TRefrigR449A>(), RefrigerantClass<TRefrigR513A>(),    RefrigerantClass<TRefrigR32>(),
        RefrigerantClass<TRefrigR450A>(), RefrigerantClass<TRefrigR1233zde>(), RefrigerantClass<TRefrigR452B>(),
        RefrigerantClass<TRefrigR454C>(), RefrigerantClass<TRefrigR455A>(),    RefrigerantClass<TRefrigR515B>(),
    };
    return classes;
}

// External-library fluids are numbered from 1000 on; no class stands there.
constexpr int kRefPropNumberOffset = 1000;

} // namespace

const TRefrigerantClass* RefrigerantClassOf(int index, bool refPropMode)
{
    // Index 5 becomes 1005 in the external-library mode, which fails the range check below and
    // gives nullptr; in the built-in mode it stays 5 and reads element 4.
    const int number = refPropMode ? index + kRefPropNumberOffset : index;
    if (number < 1 || number > kClassCount) {
        return nullptr;
    }
    // Binds to the element inside the static table, not to a copy, so the pointer returned below
    // stays valid after this call.
    const TRefrigerantClass& refrigerantClass = Classes()[static_cast<std::size_t>(number - 1)];
    // An entry without a creation function counts as no class, so callers may call Create on a
    // non-null result without testing it.
    return refrigerantClass.Create != nullptr ? &refrigerantClass : nullptr;
}

} // namespace glacimo

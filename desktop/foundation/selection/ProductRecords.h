#pragma once
// Value records of compressor data: one catalogue product, one table row that
// joins a model's fixed-speed and variable-speed variants with their unit
// counts. Technical-data entries are `TechDataLabel` of the name tables.

#include <QMetaType>

#include <string>

namespace QuarryLib {

//! One product of the selection server as the catalogue query lists it.
struct Product {
    bool condensingUnit = false; //!< the server reported kind 1
    int categoryId = -1;
    int powerSupplyId = -1;
    int familyId = -1;
    int productId = -1;                     //!< the id every server call and the solver take
    int kind = -1;                          //!< 0 compressor, 1 condensing unit
    std::string modelName;                  //!< as the server gives it, perhaps ending in " [INV]"
    double lowSidePressureLimit_Pa = -1.0;  //!< maximum suction-side pressure; NaN when unknown
    double highSidePressureLimit_Pa = -1.0; //!< maximum discharge-side pressure; NaN when unknown
    double displacement_m3s = -1.0;         //!< swept volume flow at 50 Hz; NaN when unknown

    //! Every id and the kind zero or above and a model name; the doubles are not looked at.
    bool isValid() const;
};

//! One row of a compressor table: a model's two variants and the units chosen of each.
struct ProductPair {
    Product fixedSpeed;
    Product variableSpeed;
    int fixedSpeedUnits = 0;
    int variableSpeedUnits = 0;

    //! The common model name of the valid variants without the inverter
    //! suffix; "Error!" when the two differ, empty when neither is valid.
    std::string modelName() const;
};

} // namespace QuarryLib

Q_DECLARE_METATYPE(QuarryLib::ProductPair)

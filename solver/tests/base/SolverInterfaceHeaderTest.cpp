// The exported interface's C header: record layout, status codes and
// enumerations as the desktop program reads them.

#include "glacimo/GlacimoCycleSolver.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

// Callers compiled against the header write straight into this record, so a moved or resized
// member would make them fill the wrong fields. The table lists 33 members; the last starts at 8 *
// 32 = 256, and 8 bytes remain up to the size of 264.
TEST(SolverInterfaceHeaderTest, InputRecordIs32DoublesAndAFlag)
{
    EXPECT_EQ(sizeof(CSolverCycleInputs), 264u);
    struct Field {
        const char* name;
        std::size_t offset;
    };
// Name and offset come from the same token, so renaming a member stops the compilation instead of
// leaving a stale entry.
#define FIELD(f)                                                                                                       \
    {                                                                                                                  \
#f, offsetof(CSolverCycleInputs, f)                                                                            \
    }
    // The entries must stand in declaration order, because the expected offset is worked out from
    // the position in this table.
    const Field fields[] = {
        FIELD(TeLT),          FIELD(TeMT),          FIELD(TeAC),
        FIELD(Tinterm),       FIELD(Tamb),          FIELD(QeReqLT),
        FIELD(QeReqMT),       FIELD(QeReqIT),       FIELD(DTshLT),
        FIELD(DTshLT_add),    FIELD(DTshMT),        FIELD(DTshMT_add),
        FIELD(DTshIT),        FIELD(DTshIT_add),    FIELD(PMaxReceiver),
        FIELD(PMaxGasCooler), FIELD(PgcFixed),      FIELD(T_sc_min),
        FIELD(T_sc_max),      FIELD(T_tc_min),      FIELD(DTsc),
        FIELD(DT_amb_sc),     FIELD(DT_amb_tc),     FIELD(DTltDesupMax),
        FIELD(TMtHrOut),      FIELD(EtaSubcooler),  FIELD(DTshSubcooler),
        FIELD(DTpinchEcon),   FIELD(DTshEvi),       FIELD(TDiscMax),
        FIELD(CU_VarSpeedLt), FIELD(CU_VarSpeedMt), FIELD(CU_FixedSpeedMt),
    };
#undef FIELD
    // Entry 2, TeAC, must start at byte 16, and so on in steps of one double.
    for (std::size_t i = 0; i < sizeof fields / sizeof fields[0]; ++i) {
        SCOPED_TRACE(fields[i].name);
        EXPECT_EQ(fields[i].offset, 8 * i);
    }
}

// The numbers are pinned because a compiled caller holds the values, not the names.
TEST(SolverInterfaceHeaderTest, StatusCodesAndEnumerations)
{
    EXPECT_EQ(CSOLVER_SUCCESS, 0);
    EXPECT_EQ(CSOLVER_PROJECT_NOT_FOUND, 3);
    EXPECT_EQ(CSOLVER_ELEMENT_LIMIT_REACHED, 5);
    EXPECT_EQ(CSOLVER_CANCELLED_OR_NO_RESULTS, 12);
    EXPECT_EQ(CSOLVER_COMPONENT_LIBRARY_ERROR, 13);
    EXPECT_EQ(sizeof(CSolverStatus), 4u);
    EXPECT_EQ(CSOLVER_STAGE_LT, 1);
    EXPECT_EQ(CSOLVER_STAGE_IT, 3);
    EXPECT_EQ(STANDARD_BOOSTER, 1);
    EXPECT_EQ(COND_UNIT_QVI, 5);
    EXPECT_EQ(CSOLVER_CONSTANT_COUNT, 24);
}

} // namespace

#pragma once
//! Shared set-up of the condenser, cooling-tower and discharge-side tests.

#include "base/CurrentConstants.h"
#include "base/DischargeSideTypes.h"
#include "base/StandardComponentDefaults.h"
#include "base/ThreadUnitSelection.h"

#include <gtest/gtest.h>

namespace glacimo::test {

//! Every test starts from the calling thread's standard defaults.
class ThreadDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitThreadUnits();
        ResetCurrentConstants();
        ResetStandardComponentDefaults();
    }
};

//! Ambient record in °C; RH in %.
inline TkemDischargeSideAmb Ambient(double TAmb, double Tdry, double Twb, double RH)
{
    TkemDischargeSideAmb amb;
    amb.TAmb = TAmb;
    amb.Tdry = Tdry;
    amb.Twb = Twb;
    amb.RH = RH;
    amb.TDayMean = Tdry;
    return amb;
}

} // namespace glacimo::test

/*
 * Checks how hourly results add up to monthly and yearly energies and deficit hours, and how
 * ground water cooling books its pump power and thermal balance on those sums. A test describes an
 * hour by its powers, turns it into a store and adds it to a list that starts in a given month;
 * one hour at 1 W is 3600 J. The ground water object needs its design capacity and InitGw before
 * it can give a pump power, and its balance reads the list's ground cooling and writes back into
 * the year sums.
 */
#include "../components/CondenserTestSupport.h"

#include "base/BinaryIniFile.h"
#include "base/SolverErrors.h"
#include "calculation/pack/PackResultLevels.h"
#include "calculation/packsystem/GroundWaterCooling.h"
#include "calculation/results/SystemResultsStoreList.h"

#include <gtest/gtest.h>

#include <memory>

namespace glacimo {
namespace {

// Powers in W and temperature in K. The defaults describe an MT stage that delivers exactly the
// 10000 W required of it, so a test changes only the fields it is about; the LT values take effect
// only when lt is set.
struct Hour {
    double TAmbK = 293.15;
    double Qe = 10000.0, WComp = 4000.0, WCompIt = 0.0, WCondFan = 100.0, WCondPump = 0.0, QHR = 0.0;
    double QeReqMech = 10000.0, QeFree = 0.0, QeGround = 0.0, QeCondLT = 0.0, WEvap = 0.0;
    TkemSystemState state = ssOn;
    TkemPackState pack = psOn;
    bool lt = false;
    double QeLT = 3000.0, WCompLT = 1500.0, QeReqMechLT = 3000.0;
    TkemPackState packLT = psOn;
};

std::unique_ptr<TkemSystemResultsStore> Store(const Hour& h)
{
    TkemPackResultLevels mt(1, 0);
    TkemPackResults& w = mt.WeightCalc();
    w.TAmbCalc = h.TAmbK;
    w.Qe = h.Qe;
    w.PackPerf.WComp = h.WComp;
    w.PackPerfIt.WComp = h.WCompIt;
    w.WCondFan = h.WCondFan;
    w.WCondPump = h.WCondPump;
    w.QHeatRecovery = h.QHR;
    // The total requirement is the sum of the mechanical, free and ground cooling parts, so
    // raising QeFree or QeGround raises the requirement and the delivery together and causes no
    // deficit.
    auto s = std::make_unique<TkemSystemResultsStore>(0.0, mt, nullptr, nullptr, h.QeReqMech + h.QeFree + h.QeGround,
                                                      h.QeReqMech, h.QeFree, h.QeGround, h.QeCondLT, 0.0, 0.0, h.WEvap,
                                                      0.0, 0.0, h.state, h.pack);
    if (h.lt) {
        TkemPackResultLevels lt(1, 0);
        lt.WeightCalc().Qe = h.QeLT;
        lt.WeightCalc().PackPerf.WComp = h.WCompLT;
        s->AddResultsLT(lt, nullptr, nullptr, h.QeReqMechLT, h.QeReqMechLT, 0, 0, 0, 0, 0, 0, h.packLT);
    }
    return s;
}

TEST(SystemResultsStoreList, EnergiesOfOneHour)
{
    TkemSystemResultsStoreList list(1);
    Hour h;
    h.WCompIt = 500.0;
    h.QeFree = 1000.0;
    h.WEvap = 50.0;
    h.QeCondLT = 3000.0;
    h.lt = true;
    list.Add(Store(h));
    const TkemYearSums& y = list.Year();
    EXPECT_DOUBLE_EQ(y.EYearCompMT, 4000.0 * 3600);
    EXPECT_DOUBLE_EQ(y.EYearCompMT_pc, 500.0 * 3600);
    EXPECT_DOUBLE_EQ(y.EYearCompLT, 1500.0 * 3600);
    // 4000 + 500 + 1500 W: the compressor power of both stages, including the part from
    // PackPerfIt.
    EXPECT_DOUBLE_EQ(y.EYearComp, 6000.0 * 3600);
    EXPECT_DOUBLE_EQ(y.EYearQeDelTotMT, 11000.0 * 3600);
    // The 11000 W delivered include 3000 W that take up the LT condenser heat, which leaves 8000 W
    // of useful MT cooling.
    EXPECT_DOUBLE_EQ(y.EYearQeDelUsefullMT, 8000.0 * 3600);
    EXPECT_DOUBLE_EQ(y.EYearQeDelUsefull, 11000.0 * 3600); // the LT cooling counted once
    // Condenser fan 100 W plus evaporator 50 W. With the compressors' 4500 W this gives the 4650 W
    // of the MT total.
    EXPECT_DOUBLE_EQ(y.EYearAddMT, 150.0 * 3600);
    EXPECT_DOUBLE_EQ(y.EYearTotMT, 4650.0 * 3600);
    EXPECT_DOUBLE_EQ(y.EYearTot, 6150.0 * 3600);
    // Each stage's share and the plant's total of the same quantity.
    EXPECT_DOUBLE_EQ(y.EYearQeReqTotLT, 3000.0 * 3600);
    EXPECT_DOUBLE_EQ(y.EYearQeReqTot, 14000.0 * 3600);
    EXPECT_DOUBLE_EQ(y.EYearQeDelTotLT, 3000.0 * 3600);
    // A plain sum of the stages, 11000 + 3000 W, unlike the useful total above, which leaves out
    // the MT cooling spent on the LT condenser.
    EXPECT_DOUBLE_EQ(y.EYearQeDelTot, 14000.0 * 3600);
    // Compressors 4500 W plus condenser fan 100 W; the evaporator's 50 W are not part of this sum.
    EXPECT_DOUBLE_EQ(y.EYearMechMT, 4600.0 * 3600);
    EXPECT_DOUBLE_EQ(y.EYearMechLT, 1500.0 * 3600);
    EXPECT_DOUBLE_EQ(y.EYearMech, 6100.0 * 3600);
    EXPECT_DOUBLE_EQ(y.EYearEvapMT, 50.0 * 3600);
    EXPECT_DOUBLE_EQ(y.EYearAddLT, 0.0);
    EXPECT_DOUBLE_EQ(y.EYearAdd, 150.0 * 3600);
    EXPECT_DOUBLE_EQ(y.EYearTotLT, 1500.0 * 3600);
    // The monthly compressor energy leaves out the 500 W of PackPerfIt, which the year keeps in
    // EYearCompMT_pc. Months are indexed from 1.
    EXPECT_DOUBLE_EQ(list.MonthResult().EMonthComp[1], 4000.0 * 3600);
    EXPECT_DOUBLE_EQ(list.MonthResult().EQMonthFreeCool[1], 1000.0 * 3600);
    EXPECT_DOUBLE_EQ(list.MonthResultLT().EMonthComp[1], 1500.0 * 3600);
    EXPECT_EQ(y.HYearDQ, 0);
    EXPECT_TRUE(list.HasLT());
}

// Expected deficit hours per stage and for the plant. The plant figure counts hours, not stages,
// so two short stages in the same hour give 1.
struct DeficitCase {
    const char* name;
    Hour hour;
    int dqMT, dqLT, dq;
    double compMT; // energy counted
};

TEST(SystemResultsStoreList, DeficitHours)
{
    Hour off;
    off.state = ssScheduledOff;
    off.Qe = -5.0;
    // The LT stage delivers its full 3000 W here and is still expected to count as short: a
    // negative MT delivery marks both stages and keeps the hour's compressor energy out of the
    // sums.
    Hour negative;
    negative.Qe = -0.01;
    negative.lt = true;
    Hour zeroRequirement;
    zeroRequirement.QeReqMech = 0.0;
    Hour short2pct;
    short2pct.Qe = 9800.0;
    Hour bothShort = short2pct;
    bothShort.lt = true;
    bothShort.QeLT = 2000.0;
    Hour ltShort;
    ltShort.lt = true;
    ltShort.QeLT = 2000.0;
    // Short by the same 2 % as the hour it is copied from, but a pack state without load rules out
    // both the deficit and the compressor energy.
    Hour noLoad = short2pct;
    noLoad.pack = psNoLoad;
    const DeficitCase cases[] = {
        {"scheduled off counts only in the mean ambient", off, 0, 0, 0, 0.0},
        {"negative delivery is a deficit and nothing else", negative, 1, 1, 1, 0.0},
        {"zero requirement is never a deficit", zeroRequirement, 0, 0, 0, 4000.0 * 3600},
        {"2 % short", short2pct, 1, 0, 1, 4000.0 * 3600},
        {"both stages short: one hour", bothShort, 1, 1, 1, 4000.0 * 3600},
        {"only LT short", ltShort, 0, 1, 1, 4000.0 * 3600},
        {"MT without load", noLoad, 0, 0, 0, 0.0},
    };
    for (const DeficitCase& c : cases) {
        SCOPED_TRACE(c.name);
        TkemSystemResultsStoreList list(3);
        list.Add(Store(c.hour));
        EXPECT_EQ(list.Year().HYearDQMT, c.dqMT);
        EXPECT_EQ(list.Year().HYearDQLT, c.dqLT);
        EXPECT_EQ(list.Year().HYearDQ, c.dq);
        EXPECT_DOUBLE_EQ(list.Year().EYearCompMT, c.compMT);
        // The ambient mean includes the hour in every case, even when the system is scheduled off.
        EXPECT_DOUBLE_EQ(list.MonthResult().TAmb[3], 293.15);
    }
}

TEST(SystemResultsStoreList, MonthsWrapAndMeanAmbient)
{
    TkemSystemResultsStoreList list(12);
    int ready = 0;
    list.SetOnMonthReady([&](const TkemSystemResultsStoreList& l) {
        ++ready;
        EXPECT_EQ(&l, &list);
    });
    Hour a;
    a.TAmbK = 270.0;
    Hour b;
    b.TAmbK = 280.0;
    list.Add(Store(a));
    list.Add(Store(b));
    // Closing the month wraps the current month from 12 to 1 and calls the callback, also for a
    // month without hours.
    list.IncMonth();
    EXPECT_DOUBLE_EQ(list.MonthResult().TAmb[12], 275.0);
    EXPECT_EQ(list.CurMonth(), 1);
    // A month without hours keeps a mean of 0.
    list.IncMonth();
    EXPECT_EQ(list.MonthResult().TAmb[1], 0.0);
    EXPECT_EQ(list.CurMonth(), 2);
    // LastMonth does not wrap: starting at 12, the second month closed is 13 although it is stored
    // under index 1.
    EXPECT_EQ(list.LastMonth(), 13);
    EXPECT_EQ(ready, 2);
    list.Add(Store(a));
    EXPECT_DOUBLE_EQ(list.MonthResult().EMonthComp[2], 4000.0 * 3600);
    EXPECT_THROW(TkemSystemResultsStoreList(13), ESolverError);
}

TEST(SystemResultsStoreList, HeatPumpHours)
{
    TkemSystemResultsStoreList list(1);
    TkemPackResultLevels hp(1, 0);
    hp.WeightCalc().Qc = 20000.0;
    hp.WeightCalc().PackPerf.WComp = 5000.0;
    // 20000 W against 20100 W is about 0.5 % short and passes as met; the next hour, 20 % short of
    // 25000 W, is the one deficit.
    list.AddHP(TkemSystemResultsStore::CreateHP(0.0, hp, 20100.0, 0.0, 0.0, 0.0, ssOn, psOn));
    list.AddHP(TkemSystemResultsStore::CreateHP(0.0, hp, 25000.0, 0.0, 0.0, 0.0, ssOn, psOn));
    EXPECT_DOUBLE_EQ(list.Year().EYearQcDelTotHP, 40000.0 * 3600);
    EXPECT_DOUBLE_EQ(list.Year().EYearQcReqTotHP, 45100.0 * 3600);
    EXPECT_EQ(list.Year().HYearDQ, 1);
    EXPECT_DOUBLE_EQ(list.Year().EYearTot, 10000.0 * 3600);
}

class GroundWaterCoolingTest : public test::ThreadDefaultsTest {};

TEST_F(GroundWaterCoolingTest, PumpPowerLimitedToTheDesignCapacity)
{
    TkemGroundWaterCooling gw;
    gw.QeDim().SetSIValue(100000.0);
    gw.InitGw(283.15); // 6 K design rise to 289.15 K
    // Mass flow in kg/s from Q = m · cp · dT: 100000 / (6 · 4180) ≈ 3.99 kg/s. With 200000 Pa,
    // 1000 kg/m³ and a pump efficiency of 0.5 the design power is about 1595 W.
    const double m = 100000.0 / (6.0 * 4180.0);
    // At the design flow the pressure drop is the design one.
    const double atDesign = 200000.0 * m / 1000.0 / 0.5;
    EXPECT_NEAR(gw.PowerConsumptionSI(100000.0), atDesign, 1e-9 * atDesign);
    // Loads above the design capacity are capped at it, so 250 kW costs no more pump power than
    // 100 kW.
    EXPECT_NEAR(gw.PowerConsumptionSI(250000.0), atDesign, 1e-9 * atDesign);
    EXPECT_NEAR(gw.PowerConsumptionSI(50000.0), atDesign / 8.0, 1e-9 * atDesign); // cube of the flow
    EXPECT_EQ(gw.PowerConsumptionSI(0.0), 0.0);
    // The custom ground temperature replaces the location's.
    gw.SetUseCustomTGround(true);
    gw.InitGw(250.0);
    EXPECT_DOUBLE_EQ(gw.T_gw_reference().SIValue(), 282.15);
}

TEST_F(GroundWaterCoolingTest, PowerWithoutAPreparedYear)
{
    TkemGroundWaterCooling gw;
    // A design capacity of 0 gives 0 W before the temperatures are needed, so the missing InitGw
    // does not throw yet.
    EXPECT_EQ(gw.PowerConsumptionSI(1000.0), 0.0); // design capacity 0
    gw.QeDim().SetSIValue(1000.0);
    EXPECT_THROW(gw.PowerConsumptionSI(1000.0), ESolverError); // no InitGw
    // The outlet is at 289.15 K, so ground water at 295.15 K leaves no positive temperature rise
    // to carry the heat.
    gw.InitGw(295.15);                                         // ground warmer than the cooler outlet
    EXPECT_THROW(gw.PowerConsumptionSI(1000.0), ESolverError);
}

TEST_F(GroundWaterCoolingTest, ThermalBalanceOnlyWhenEnabled)
{
    TkemSystemResultsStoreList list(1);
    Hour h;
    h.QeGround = 2000.0;
    list.Add(Store(h));
    TkemGroundWaterCooling gw;
    gw.QeDim().SetSIValue(5000.0);
    gw.InitGw(283.15);
    const double totBefore = list.Year().EYearTot;
    // While disabled, the call leaves the list's sums untouched.
    gw.ThermalBalance(list);
    EXPECT_EQ(list.Year().EYearTot, totBefore);
    EXPECT_EQ(list.Year().EYearBalance, 0.0);
    gw.SetEnabled(true);
    gw.ThermalBalance(list);
    const double eCool = 2000.0 * 3600;
    EXPECT_DOUBLE_EQ(gw.ECool(), eCool);
    EXPECT_DOUBLE_EQ(gw.EBalance(), 0.8 * eCool);
    EXPECT_DOUBLE_EQ(gw.VYearCool(), eCool / (6.0 * 4180.0) / 1000.0);
    // The balance volume is taken per 1 K, not over the 6 K rise of cooling: 5.76 MJ / 4180 / 1000
    // ≈ 1.378 m³, against about 0.287 m³ for cooling 7.2 MJ.
    const double vBal = 0.8 * eCool / 4180.0 / 1000.0;
    EXPECT_DOUBLE_EQ(gw.VYearBalance(), vBal);
    EXPECT_DOUBLE_EQ(list.Year().EYearBalance, 0.8 * eCool);
    // The year total grows by the pump work, pressure times volume over efficiency (about 551 kJ),
    // plus a twentieth of the balance heat (288 kJ).
    EXPECT_NEAR(list.Year().EYearTot - totBefore, 200000.0 * vBal / 0.5 + 0.8 * eCool / 20.0, 1e-6);
}

TEST_F(GroundWaterCoolingTest, SettingsRoundTrip)
{
    TkemGroundWaterCooling gw;
    gw.QeDim().SetSIValue(12345.0);
    // Only month 7 is switched off, so reading month 8 back as on shows that the months are kept
    // separately. Month 0 is out of range and throws.
    gw.SetGW_Month(7, false);
    gw.SetEnabled(true);
    gw.eta_pump().SetSIValue(0.65);
    TkemBinaryIniFile ini;
    gw.SaveToIni(ini, "GW");
    TkemGroundWaterCooling back;
    back.LoadFromIni(ini, "GW");
    EXPECT_DOUBLE_EQ(back.QeDim().SIValue(), 12345.0);
    EXPECT_DOUBLE_EQ(back.eta_pump().SIValue(), 0.65);
    EXPECT_FALSE(back.GW_Month(7));
    EXPECT_TRUE(back.GW_Month(8));
    EXPECT_TRUE(back.Enabled());
    EXPECT_FALSE(back.UseCustomTGround());
    EXPECT_THROW(back.GW_Month(0), ESolverError);
}

} // namespace
} // namespace glacimo

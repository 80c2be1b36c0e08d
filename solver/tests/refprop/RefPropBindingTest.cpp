// The external property library binding against the project's stand-in
// library (REFPROP.DLL in this test's folder): setup text and refusals, unit
// conversions and block offsets, caches, failures, two instances sharing the
// library's one setup, and the binding's own iterations.

#include "platform/ApplicationFolder.h"
#include "platform/DynamicLibrary.h"
#include "refrigerants/refprop/RefProp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace glacimo {
namespace {

constexpr double kR = 8.314462618; // the stand-in's gas constant, J/(mol K)

// Steering and call log of the stand-in library, reached through the same
// loaded library the binding uses.
class RefPropBinding : public ::testing::Test {
protected:
    void SetUp() override
    {
        library = std::make_unique<platform::DynamicLibrary>(platform::inApplicationFolder(TRefProp::LibraryFileName));
        ASSERT_TRUE(library->isLoaded()) << library->errorText();
        callCount = library->function<int (*)()>("FakeRefPropCallCount");
        callMode = library->function<int (*)(int)>("FakeRefPropCallMode");
        callNin = library->function<int (*)(int)>("FakeRefPropCallNin");
        callInput = library->function<double (*)(int, int)>("FakeRefPropCallInput");
        callText = library->function<int (*)(int, char16_t*, int)>("FakeRefPropCallText");
        clearLog = library->function<void (*)()>("FakeRefPropClearLog");
        failOperation = library->function<void (*)(int)>("FakeRefPropFailOperation");
        holdPressure = library->function<void (*)(double)>("FakeRefPropHoldPressure");
        ASSERT_TRUE(callCount && callMode && callNin && callInput && callText && clearLog && failOperation &&
                    holdPressure);
        failOperation(0);
        holdPressure(0.0);
        clearLog();
    }
    void TearDown() override
    {
        failOperation(0);
        holdPressure(0.0);
    }

    std::u16string Text(int i)
    {
        char16_t buffer[300] = {};
        callText(i, buffer, 300);
        return buffer;
    }
    //! Number of calls with operation `op` (mode 0) since the log was cleared.
    int CallsOf(int op)
    {
        int count = 0;
        for (int i = 0; i < callCount(); ++i) {
            if (callMode(i) == 0 && static_cast<int>(callInput(i, 0)) == op) {
                ++count;
            }
        }
        return count;
    }

    std::unique_ptr<platform::DynamicLibrary> library;
    int (*callCount)() = nullptr;
    int (*callMode)(int) = nullptr;
    int (*callNin)(int) = nullptr;
    double (*callInput)(int, int) = nullptr;
    int (*callText)(int, char16_t*, int) = nullptr;
    void (*clearLog)() = nullptr;
    void (*failOperation)(int) = nullptr;
    void (*holdPressure)(double) = nullptr;
};

TEST_F(RefPropBinding, NamedFluidSetupText)
{
    for (const char* folder : {"/fluids", "/fluids/"}) {
        SCOPED_TRACE(folder);
        clearLog();
        const auto m = TRefProp::Initialize(folder, "hmx.bnc", {""}, {0.0}, "r404a");
        EXPECT_EQ(m->InternalNumber(), 1040);
        EXPECT_EQ(m->FullName(), "R404A, R125/143a/134a (44/52/4), R404A");
        EXPECT_EQ(m->NumComponents(), 3);
        ASSERT_GE(callCount(), 1);
        EXPECT_EQ(callMode(0), -1);
        EXPECT_EQ(callNin(0), 3);
        EXPECT_EQ(callInput(0, 0), 3.0);
        EXPECT_EQ(callInput(0, 1), 3.0);
        EXPECT_EQ(callInput(0, 2), 2.0);
        EXPECT_EQ(Text(0), u"/fluids\\|hmx.bnc|R125.fld|R143a.fld|R134a.fld|");
        EXPECT_EQ(m->RefTer(), "NIST RefProp");
    }
}

TEST_F(RefPropBinding, RefusalsMakeNoCall)
{
    const std::string folder = "/f";
    const std::string mix = "m";
    // "/f\|m|" is 6 units; each file "aaaa|" adds its length + 1.
    const auto files = [](int count, std::size_t length) {
        return std::vector<std::string>(static_cast<std::size_t>(count), std::string(length, 'a'));
    };
    const auto shares = [](int count) { return std::vector<double>(static_cast<std::size_t>(count), 1.0 / count); };
    struct Refusal {
        const char* what;
        std::vector<std::string> files;
        std::vector<double> shares;
        std::string number;
    };
    const Refusal refusals[] = {
        {"not in the list", {""}, {0.0}, "R999"},
        {"counts differ", files(2, 4), shares(3), ""},
        {"13 components", files(13, 4), shares(13), ""},
        {"a '|' in a name", {"a|b"}, {1.0}, ""},
        // 6 + 249 = 255 units.
        {"255 units", files(1, 248), shares(1), ""},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        clearLog();
        EXPECT_THROW(TRefProp::Initialize(folder, mix, r.files, r.shares, r.number), ERefPropError);
        EXPECT_EQ(callCount(), 0);
    }
    // 254 units and 12 components pass.
    const auto longest = TRefProp::Initialize(folder, mix, files(1, 247), shares(1), "");
    EXPECT_EQ(longest->SetupText().size(), 254u);
    const auto twelve = TRefProp::Initialize(folder, mix, files(12, 2), shares(12), "");
    EXPECT_EQ(twelve->NumComponents(), 12);
}

TEST_F(RefPropBinding, CustomMixtureIdentity)
{
    const auto m = TRefProp::Initialize("/f", "m", {"alpha", "beta"}, {0.5, 0.5}, "");
    EXPECT_EQ(m->RNumber(), "alpha,beta");
    EXPECT_EQ(m->FullName(), "Long alpha,Long beta");
    EXPECT_EQ(m->InternalNumber(), 1000);
}

// Unit conversions and block offsets, checked through relations the
// stand-in's model holds exactly: ideal-gas vapour, incompressible liquid,
// latent heat 5.3 R Tc, cp = 4 R, cv = 3 R.
TEST_F(RefPropBinding, UnitsAndBlockOffsets)
{
    for (const char* number : {"R744", "R404A"}) {
        SCOPED_TRACE(number);
        const auto m = TRefProp::Initialize("/f", "m", {""}, {0.0}, number);
        const int n = m->NumComponents();
        const double M_kg = m->RMOL() / 1000.0; // kg/mol
        const double T = 0.8 * m->TCK();
        const double Pd = m->PDewT(T);
        const double Pb = m->PBubT(T);
        ASSERT_GT(Pd, 0.0);
        EXPECT_NEAR(Pb / Pd, n > 1 ? 1.02 / 0.98 : 1.0, 1e-12);
        // Dew state (block 3): ideal gas.
        EXPECT_NEAR(Pd * m->VDewT(T, -1) * M_kg, kR * T, 1e-9 * kR * T);
        // Bubble state (block 2) and the latent heat.
        EXPECT_NEAR(m->HDewT(T, -1) - m->HBubT(T, -1), 5.3 * kR * m->TCK() / M_kg, 1e-9 * m->HDewT(T, -1) + 1e-6);
        if (n == 1) {
            EXPECT_NEAR(m->SDewT(T, -1) - m->SBubT(T, -1), 5.3 * kR * m->TCK() / M_kg / T, 1e-6);
        }
        EXPECT_NEAR(m->TDewP(Pd, -1), T, 1e-9);
        EXPECT_NEAR(m->TBubP(Pb, -1), T, 1e-9);
        // Flash (block 1): vapour at half the dew pressure.
        const double P = 0.5 * Pd;
        const double V = m->VTP(T, P, 0, -1);
        EXPECT_NEAR(P * V * M_kg, kR * T, 1e-9 * kR * T);
        EXPECT_NEAR(m->HTP(T, P, 0, -1), 4.0 * kR * (T - 273.15) / M_kg, 1e-6);
        EXPECT_NEAR(m->CpGasTP(T, P, -1), 4.0 * kR / M_kg, 1e-9);
        EXPECT_NEAR(m->CvGasTV(T, V), 3.0 * kR / M_kg, 1e-9);
        EXPECT_NEAR(m->PTV(T, V, 0), P, 1e-6 * P);
        // Transport (mu in micro-Pa s at the density in mol/L).
        const double D = 1.0 / (V * m->RMOL());
        EXPECT_NEAR(m->MuGasTP(T, P), (10.0 + 0.03 * T + 20.0 * D) / 1e6, 1e-15);
        EXPECT_NEAR(m->CondGasTP(T, P), 0.005 + 5e-5 * T + 0.01 * D, 1e-12);
        // The composition: mole fractions from the shares and back.
        double sum = 0.0;
        for (int k = 0; k < n; ++k) {
            sum += m->Concentrations()[k];
        }
        EXPECT_NEAR(sum, 1.0, 1e-12);
        const TConcentrationVector w = m->ConcentrationsWeight();
        if (n == 3) {
            EXPECT_NEAR(w[0], 0.44, 1e-12);
            EXPECT_NEAR(w[1], 0.52, 1e-12);
            EXPECT_NEAR(w[2], 0.04, 1e-12);
            EXPECT_EQ(w[3], 0.0);
        } else {
            EXPECT_NEAR(w[0], 1.0, 1e-12);
        }
        // Two-phase flash: vapour fraction by mass.
        double Tq = 0.0;
        double X = 0.0;
        const double h = 0.5 * (m->HDewP(Pd, -1, -1) + m->HBubP(Pd, -1, -1));
        m->TXPH(Pd, h, Tq, X, -1);
        EXPECT_GT(X, 0.0);
        EXPECT_LT(X, 1.0);
    }
}

TEST_F(RefPropBinding, CachesSaveCalls)
{
    const auto m = TRefProp::Initialize("/f", "m", {""}, {0.0}, "R744");
    clearLog();
    const double P = m->PDewT(250.0);
    EXPECT_EQ(m->PDewT(250.0), P);
    EXPECT_EQ(CallsOf(6), 1);
    m->CheckVals = false;
    clearLog();
    m->PDewT(250.0);
    m->PDewT(250.0);
    EXPECT_EQ(CallsOf(6), 2);
}

TEST_F(RefPropBinding, FailedOperationKeepsTheCaches)
{
    const auto m = TRefProp::Initialize("/f", "m", {""}, {0.0}, "R744");
    const double P = m->PDewT(250.0);
    failOperation(6);
    EXPECT_EQ(m->PDewT(260.0), NotDefValue);
    EXPECT_EQ(m->PDewT(250.0), P);
    failOperation(1);
    EXPECT_EQ(m->VTP(260.0, 1e5, 0, -1), NotDefValue);
    failOperation(0);
    EXPECT_NE(m->VTP(260.0, 1e5, 0, -1), NotDefValue);
}

TEST_F(RefPropBinding, FailedSetupCallsEndTheConstruction)
{
    for (const int op : {-1, 20, 8, 23}) {
        SCOPED_TRACE(op);
        failOperation(op);
        EXPECT_THROW(TRefProp::Initialize("/f", "m", {""}, {0.0}, "R744"), ERefPropError);
    }
}

TEST_F(RefPropBinding, TwoInstancesShareTheLibrarySetup)
{
    const auto a = TRefProp::Initialize("/f", "m", {""}, {0.0}, "R744");
    const double Pa = a->PDewT(250.0);
    const auto b = TRefProp::Initialize("/f", "m", {""}, {0.0}, "R404A");
    const double Pb = b->PDewT(250.0);
    EXPECT_NE(Pa, Pb);
    a->CheckVals = false;
    b->CheckVals = false;
    clearLog();
    EXPECT_EQ(a->PDewT(250.0), Pa);
    EXPECT_EQ(b->PDewT(250.0), Pb);
    EXPECT_EQ(a->PDewT(250.0), Pa);
    // Each switch repeats the setup and the reference state.
    int setups = 0;
    int references = 0;
    for (int i = 0; i < callCount(); ++i) {
        setups += callMode(i) == -1;
        references += callMode(i) == -2;
    }
    EXPECT_EQ(setups, 3);
    EXPECT_EQ(references, 3);
}

TEST_F(RefPropBinding, OwnIterations)
{
    const auto m = TRefProp::Initialize("/f", "m", {""}, {0.0}, "R744");
    const double T = 0.8 * m->TCK();
    // The slope of the dew line goes to the library with the dew molar volume.
    clearLog();
    const double slope = m->DPDewDT(T);
    ASSERT_NE(slope, NotDefValue);
    const int last = callCount() - 1;
    EXPECT_EQ(static_cast<int>(callInput(last, 0)), 33);
    EXPECT_NEAR(callInput(last, 2), m->VDewT(T, -1) * m->RMOL(), 1e-12);
    // The dew temperature of a dew volume.
    const double Vd = m->VDewT(T, -1);
    const double Tfound = m->TDewV(Vd, -1);
    EXPECT_NEAR(m->VDewT(Tfound, -1), Vd, 1e-6 * Vd);
    // A flat pressure: TVP steps the temperature up by 0.1 K each pass.
    holdPressure(123.0);
    m->CheckVals = false;
    clearLog();
    const double V = m->VTP(1.2 * m->TCK(), 2e5, 0, -1);
    clearLog();
    EXPECT_EQ(m->TVP(V, 123000.0, 0, 1.2 * m->TCK()), NotDefValue);
    std::vector<double> temperatures;
    for (int i = 0; i < callCount(); ++i) {
        if (callMode(i) == 0 && static_cast<int>(callInput(i, 0)) == 2) {
            temperatures.push_back(callInput(i, 1));
        }
    }
    ASSERT_GE(temperatures.size(), 4u);
    EXPECT_NEAR(temperatures[2] - temperatures[0], 0.1, 1e-9);
}

TEST_F(RefPropBinding, InversionsRoundTrip)
{
    const auto m = TRefProp::Initialize("/f", "m", {""}, {0.0}, "R744");
    const double T = 1.1 * m->TCK();
    const double P = 0.3 * m->PCK();
    const double V = m->VTP(T, P, 0, -1);
    const double H = m->HTP(T, P, 0, -1);
    const double S = m->STP(T, P, 0, -1);
    double Tf = 0.0;
    double Vf = 0.0;
    m->TVHS(H, S, Tf, Vf, 0, -1, -1);
    EXPECT_NEAR(Tf, T, 0.02);
    EXPECT_NEAR(Vf, V, 1e-3 * V);
    // The stand-in's vapour enthalpy does not depend on P: any pressure of
    // the vapour range answers H.
    EXPECT_NEAR(m->HTP(T, m->PHT(H, T, 0, -1), 0, -1), H, 0.1);
    EXPECT_NEAR(m->TSV(S, V, 0, -1), T, 0.02);
    EXPECT_NEAR(m->THV(H, V, 0, -1), T, 0.02);
    const double Ts = 0.8 * m->TCK();
    EXPECT_NEAR(m->TBubH(m->HBubT(Ts, -1), -1), Ts, 0.5);
    EXPECT_NEAR(m->TBubV(m->VBubT(Ts), -1), 0.9 * m->TCK(), 1.0); // incompressible liquid
    // Outside the bubble line's range: NotDefValue after the halvings.
    EXPECT_EQ(m->TBubH(1e12, -1), NotDefValue);
    double Tdew = 0.0;
    double Pdew = 0.0;
    double Vdew = 0.0;
    m->TPVDewS(m->SDewT(Ts, -1), Tdew, Pdew, Vdew, -1);
    EXPECT_NEAR(Tdew, Ts, 0.1);
    EXPECT_GT(m->IsentExpTV(T, V), 1.0);
}

TEST_F(RefPropBinding, VapourAskedOnTheBubbleLineGivesTheDewState)
{
    const auto m = TRefProp::Initialize("/f", "m", {""}, {0.0}, "R404A");
    const double T = 0.8 * m->TCK();
    // A flash exactly at the bubble pressure reports a vapour fraction of 0.
    const double Pb = m->PBubT(T);
    EXPECT_EQ(m->VTP(T, Pb, 1, -1), m->VDewT(T, -1));
    EXPECT_NE(m->VTP(T, Pb, 0, -1), m->VDewT(T, -1));
}

TEST_F(RefPropBinding, TransportAndReferenceStateCalls)
{
    const auto m = TRefProp::Initialize("/f", "m", {""}, {0.0}, "R404A");
    // No dew pressure: no transport call.
    failOperation(6);
    clearLog();
    EXPECT_EQ(m->MuBubT(230.0), NotDefValue);
    EXPECT_EQ(CallsOf(9), 0);
    failOperation(0);
    // A saturated-liquid reference: the bubble pressure, then one mode -2 call.
    clearLog();
    THSReferenceInfo info;
    info.HSReference = THSReference::hsSatLiq;
    info.T = 250.0;
    info.H = 200000.0;
    info.S = 1000.0;
    m->SetHSReferenceInfo(info);
    const double Pb = m->PBubT(250.0);
    int refCall = -1;
    for (int i = 0; i < callCount(); ++i) {
        if (callMode(i) == -2) {
            refCall = i;
        }
    }
    ASSERT_GE(refCall, 0);
    EXPECT_EQ(callNin(refCall), 3 + 7);
    EXPECT_EQ(callInput(refCall, 0), 4.0);
    EXPECT_EQ(callInput(refCall, 1), 2.0);
    EXPECT_EQ(callInput(refCall, 2), 250.0);
    EXPECT_NEAR(callInput(refCall, 3), Pb / 1000.0, 1e-9);
    EXPECT_NEAR(callInput(refCall, 4), 200000.0 * m->RMOL() / 1000.0, 1e-6);
    EXPECT_NEAR(callInput(refCall, 5), 1000.0 * m->RMOL() / 1000.0, 1e-9);
    EXPECT_EQ(callInput(refCall, 6), 3.0);
    EXPECT_EQ(callInput(refCall, 7), m->Concentrations()[0]);
    // Without a bubble pressure no reference call is made.
    failOperation(6);
    m->CheckVals = false;
    clearLog();
    info.T = 251.0;
    m->SetHSReferenceInfo(info);
    for (int i = 0; i < callCount(); ++i) {
        EXPECT_NE(callMode(i), -2);
    }
}

} // namespace
} // namespace glacimo

/*
 * Binds one fluid or mixture to the external library and reads its basic data. Initialize loads
 * the library, builds the setup text, turns mass shares into mole fractions, fixes the reference
 * state and then asks for the critical point and the limits; each step uses results of the ones
 * before. Operations pass through Call, which holds the process-wide lock and lets SetUpLocked
 * replay setup and reference state when another instance was active. Results stay in this
 * instance's FxOut and FCStr only until its next call, so they are read out at once.
 */
#include "refrigerants/refprop/RefProp.h"

#include "base/UnitConversions.h"
#include "platform/ApplicationFolder.h"
#include "refrigerants/refprop/RefPropFluidList.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <mutex>

namespace glacimo {

namespace {

// The library keeps one setup for the whole process; every call goes through
// this lock, and the serial number of the instance whose setup is current
// tells an instance when to repeat its own.
std::mutex& LibraryLock()
{
    static std::mutex lock;
    return lock;
}
std::uint64_t& CurrentSetup()
{
    // Zero means that no setup has been made; it matches no initialized instance because the
    // serial numbers start at 1. Read and written only with LibraryLock held.
    static std::uint64_t serial = 0;
    return serial;
}
std::atomic<std::uint64_t>& NextSerial()
{
    // Atomic because Initialize draws its number outside the lock. A number is not handed out
    // again after its instance is gone, so a stale record cannot match a newer instance.
    static std::atomic<std::uint64_t> next{1};
    return next;
}

//! UTF-8 to UTF-16 (code points above U+FFFF as surrogate pairs).
std::u16string ToUtf16(const std::string& text)
{
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        char32_t cp = 0;
        int extra = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c >> 4) == 0xE) {
            cp = c & 0x0F;
            extra = 2;
        } else {
            // Every other lead byte is taken as the start of a four-byte sequence, so the text has
            // to be valid UTF-8.
            cp = c & 0x07;
            extra = 3;
        }
        ++i;
        // Each continuation byte adds six bits: 0xC3 0xA4 gives (3 << 6) | 0x24 = 0xE4. A sequence
        // cut off by the end of the text stops here without reading past it.
        for (int k = 0; k < extra && i < text.size(); ++k, ++i) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        }
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600 after the subtraction, whose upper bits 0x3D and lower ten
            // bits 0x200 make the pair 0xD83D 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

//! UTF-16 units [first, first + count) of the exchange area, leading blanks
//! and the terminator removed, as UTF-8 (the library's names are ASCII).
std::string Field(const TCStr& text, std::size_t first, std::size_t count)
{
    std::string out;
    for (std::size_t i = first; i < first + count && i < text.size() && text[i] != 0; ++i) {
        out.push_back(text[i] < 0x80 ? static_cast<char>(text[i]) : '?');
    }
    const std::size_t start = out.find_first_not_of(' ');
    out = start == std::string::npos ? std::string() : out.substr(start);
    // Trailing blanks go too, so padding inside a fixed-width field does not end up in the names.
    while (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter because std::tolower is undefined for negative char values. The
               // size test before std::equal keeps it from running past the end of b.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

//! The folder without its trailing separator.
std::string FolderWithoutSeparator(std::string folder)
{
    while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) {
        folder.pop_back();
    }
    return folder;
}

} // namespace

TRefProp::~TRefProp() = default;

std::int32_t TRefProp::SetUpLocked() const
{
    // The caller holds LibraryLock. Clearing first leaves zeros behind the text, which ends it for
    // the library; Initialize has limited its length.
    FCStr.fill(0);
    std::copy(FSetupText.begin(), FSetupText.end(), FCStr.begin());
    FMode = -1;
    FxIn.fill(0.0);
    FxIn[0] = FNumComponents;
    FxIn[1] = 3;
    FxIn[2] = 2;
    FnIn = 3;
    FRefProc(FCStr.data(), &FMode, &FnIn, FxIn.data(), &FnOut, FxOut.data());
    // Kept apart because the reference-state call below overwrites FMode, while the return value
    // reports the setup alone.
    const std::int32_t setupMode = FMode;
    CurrentSetup() = FSerial;
    // Empty during the first setup in Initialize, when the mole fractions are not yet known. On
    // later repeats this restores the reference state chosen last.
    if (setupMode == 0 && !FReferenceInputs.empty()) {
        FMode = -2;
        FxIn.fill(0.0);
        std::copy(FReferenceInputs.begin(), FReferenceInputs.end(), FxIn.begin());
        // Seven leading values plus the n mole fractions that count; the slots after them are
        // filler.
        FnIn = FNumComponents + 7;
        FRefProc(FCStr.data(), &FMode, &FnIn, FxIn.data(), &FnOut, FxOut.data());
    }
    return setupMode;
}

std::int32_t TRefProp::Call(std::int32_t mode, const std::vector<double>& xIn, std::int32_t nin,
                            const std::u16string* text) const
{
    std::lock_guard<std::mutex> guard(LibraryLock());
    // Checked under the lock, since another thread could otherwise change the library's setup
    // between this test and the call.
    if (CurrentSetup() != FSerial) {
        if (SetUpLocked() != 0) {
            // Nonzero in either case, so a failed setup cannot be taken for success by a caller
            // that compares with 0.
            return FMode == 0 ? -1 : FMode;
        }
    }
    if (text != nullptr) {
        FCStr.fill(0);
        std::copy(text->begin(), text->end(), FCStr.begin());
    }
    FMode = mode;
    FxIn.fill(0.0);
    // Inputs beyond the 100 elements of the exchange vector are cut off, and unused elements stay
    // zero from the fill above.
    std::copy(xIn.begin(), xIn.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(xIn.size(), FxIn.size())),
              FxIn.begin());
    // The caller's count is passed on instead of xIn.size(), because the inputs usually carry the
    // whole concentration array, including its unused slots.
    FnIn = nin;
    FRefProc(FCStr.data(), &FMode, &FnIn, FxIn.data(), &FnOut, FxOut.data());
    return FMode;
}

std::vector<double> TRefProp::WithComposition(std::vector<double> inputs) const
{
    inputs.insert(inputs.end(), FConcentrations.begin(), FConcentrations.end());
    return inputs;
}

bool TRefProp::Operation(TOp op, const std::vector<double>& inputs) const
{
    std::vector<double> xIn{static_cast<double>(static_cast<int>(op))};
    xIn.insert(xIn.end(), inputs.begin(), inputs.end());
    // Counts the operation code, the inputs and n fractions: Limits with four inputs on a
    // two-component mixture gives 1 + 4 + 2 = 7.
    const std::int32_t nin = static_cast<std::int32_t>(inputs.size()) + 1;
    return Call(0, WithComposition(xIn), nin + FNumComponents) == 0;
}

std::unique_ptr<TRefProp> TRefProp::Initialize(const std::string& FluidDir, const std::string& MixFile,
                                               const std::vector<std::string>& FluidFiles,
                                               const std::vector<double>& Composition, const std::string& ARNumber)
{
    const std::string folder = platform::applicationFolder();
    if (folder.empty()) {
        throw ERefPropError("Error loading Refprop DLL!");
    }
    std::unique_ptr<TRefProp> m(new TRefProp());
    m->FLibrary = platform::DynamicLibrary(folder + "/" + LibraryFileName);
    if (!m->FLibrary.isLoaded()) {
        throw ERefPropError("Error loading Refprop DLL!");
    }
    m->FRefProc = m->FLibrary.function<TRefPropProc>(EntryPointName);
    if (m->FRefProc == nullptr) {
        m->FLibrary.close();
        throw ERefPropError("Error loading Refprop function!");
    }
    // Must precede the first library call, because SetUpLocked records this number as the current
    // setup.
    m->FSerial = NextSerial()++;
    m->FSupportLiq = true;
    m->FInternalNumber = 1000;
    m->FHRef = m->FSRef = m->FH0 = m->FS0 = 0.0;

    // The fluid and its setup text, checked before any call.
    std::string text = FolderWithoutSeparator(FluidDir) + "\\|" + MixFile + "|";
    std::vector<double> shares;
    if (ARNumber.empty()) {
        if (FluidFiles.size() != Composition.size() || Composition.empty()) {
            throw ERefPropError("Refprop custom mixture: " + std::to_string(FluidFiles.size()) + " fluid files but " +
                                std::to_string(Composition.size()) + " shares");
        }
        for (const std::string& file : FluidFiles) {
            // A '|' inside a name would split it into two entries and put the file list out of
            // step with the shares.
            if (file.find('|') != std::string::npos) {
                throw ERefPropError("Refprop custom mixture: fluid file name \"" + file + "\" contains '|'");
            }
            text += file + "|";
        }
        shares = Composition;
    } else {
        int found = 0;
        // The list counts from 1, which leaves 0 free for "not found"; the first match ends the
        // search.
        for (int i = 1; i <= RefPropFluidCount && found == 0; ++i) {
            if (SameIgnoringCase(RefPropFluid(i).RNumber, ARNumber)) {
                found = i;
            }
        }
        if (found == 0) {
            throw ERefPropError("Refprop: fluid \"" + ARNumber + "\" is not in the fluid list");
        }
        const TRefPropFluid& fluid = RefPropFluid(found);
        for (const std::string& file : fluid.FluidFiles) {
            text += file + ".fld|";
        }
        shares = fluid.Shares;
        // Entry 5 of the list becomes 1005, while a custom mixture keeps the plain 1000.
        m->FInternalNumber = 1000 + found;
        m->FRNumber = fluid.OwnRNumber;
        m->FFormula = fluid.OwnFormula;
        m->FChemicalName = fluid.ChemicalName;
        m->FCategory = fluid.Category;
        m->FFullName = m->FRNumber + ", " + m->FFormula + ", " + m->FChemicalName;
    }
    if (shares.size() > 12) {
        throw ERefPropError("Refprop: " + std::to_string(shares.size()) + " components, at most 12 are supported");
    }
    m->FSetupText = ToUtf16(text);
    // Measured after the conversion, because the exchange area counts UTF-16 units and needs one
    // of its 255 for the terminator.
    if (m->FSetupText.size() > MaxSetupTextUnits) {
        throw ERefPropError("Refprop: the setup text is longer than 254 characters");
    }
    m->FNumComponents = static_cast<std::int32_t>(shares.size());
    m->FConcentrations.fill(0.0);
    // These are still mass fractions; they become mole fractions only after MassToMole, which
    // therefore has to be the first operation.
    std::copy(shares.begin(), shares.end(), m->FConcentrations.begin());
    const int n = m->FNumComponents;

    {
        // The inner block releases the lock before Operation is used. Call locks the same
        // non-recursive mutex, so holding it any longer would block this thread on itself.
        std::lock_guard<std::mutex> guard(LibraryLock());
        if (m->SetUpLocked() != 0) {
            throw ERefPropError("Refprop: the library refused the fluid setup");
        }
    }
    // Mass fractions to mole fractions and the molar mass.
    if (!m->Operation(TOp::MassToMole, {})) {
        throw ERefPropError("Refprop: the library refused the composition");
    }
    for (int i = 0; i < n; ++i) {
        m->FConcentrations[i] = m->FxOut[i];
    }
    // The molar mass follows directly after the n mole fractions in the output.
    m->FRMOL = m->FxOut[n];
    m->FVapourComposition = m->FConcentrations;
    m->FLiquidComposition = m->FConcentrations;
    // Default reference state, repeated with the setup when another
    // instance's setup was current.
    m->FReferenceInputs = m->WithComposition({3, 2, 0, 0, 0, 0, static_cast<double>(n)});
    m->Call(-2, m->FReferenceInputs, n + 7);
    if (!m->Operation(TOp::Critical, {})) {
        throw ERefPropError("Refprop: the library gave no critical point");
    }
    m->FTCK = m->FxOut[0];
    m->FPCK = m->FxOut[1] * 1000.0;
    // Turns mol/L into m3/kg: 10.6 mol/L at 44.01 g/mol gives 1 / 10.6 / 44.01 = 0.00214. The
    // Limits call below reverses this step to pass a molar density again.
    m->FVCK = (1.0 / m->FxOut[2]) / m->FRMOL;
    if (!m->Operation(TOp::Limits, {1, m->FTCK, 1.0 / (m->FVCK * m->FRMOL), m->FPCK / 1000.0})) {
        throw ERefPropError("Refprop: the library gave no limits");
    }
    m->FTMIN = m->FxOut[0];
    m->FTMax = m->FxOut[1];
    m->FPMax = m->FxOut[3] * 1000.0;
    if (ARNumber.empty()) {
        std::string shortNames;
        std::string longNames;
        for (int k = 1; k <= n; ++k) {
            // Uses Call directly because this operation takes only its code and the component
            // number, without a composition. The answer arrives as text in FCStr, the short name
            // in units 0 to 11 and the long one from unit 12, and must be read before the next
            // round.
            m->Call(0, {static_cast<double>(static_cast<int>(TOp::ComponentName)), static_cast<double>(k)}, 2);
            shortNames += (k > 1 ? "," : "") + Field(m->FCStr, 0, 12);
            longNames += (k > 1 ? "," : "") + Field(m->FCStr, 12, 80);
        }
        m->FRNumber = shortNames;
        m->FFullName = longNames;
        m->FFormula.clear();
        m->FChemicalName.clear();
        m->FCategory = TCategorySet{};
    }
    // Diagram start values.
    const double pbar = PaToBar(std::min(m->FPCK, m->FPMax));
    const double tc = KelvinToCelsius(std::min(m->FTCK + 10.0, m->FTMax));
    // Relies on the critical point and limits set above. The dew temperature 5 bar below the upper
    // pressure may be undefined; the next line then passes NotDefValue on unchanged instead of
    // shifting it to Celsius.
    const double Tmin = m->TDewP(BarToPa(pbar - 5.0), NoGuess);
    const double tmin = Tmin == NotDefValue ? NotDefValue : KelvinToCelsius(Tmin);
    TInitDiagramVals& d = m->FInitDiagramVals;
    d.PInitMin = pbar - 5;
    d.PInitMax = pbar;
    d.TInitMax = tc;
    d.TInitStep = 10;
    d.TInitNumInt = 20;
    d.SInitStep = 50;
    d.HInitStep = 100;
    d.HInitNumInt = 100;
    d.HInitNul = 0;
    d.NumIsochorInit = 10;
    d.XDistInit = 0.1;
    d.OnlySupHeatInit = false;
    TInitDiagramValsTs& ts = m->FInitDiagramValsTs;
    ts.PInitMax = pbar;
    ts.TInitMin = tmin;
    ts.TInitMax = tc;
    ts.TInitNumInt = 20;
    ts.VInitMinFac = 1.0;
    ts.HInitStep = 100;
    ts.SInitStep = 100;
    ts.SInitNumInt = 100;
    ts.SInitNul = 0;
    ts.NumIsochorInit = 2;
    ts.NumIsobarInit = 2;
    ts.XDistInit = 0.1;
    TInitDiagramValsHs& hs = m->FInitDiagramValsHs;
    hs.HInitStep = 100;
    hs.HInitNumInt = 100;
    hs.PInitMax = pbar;
    hs.PInitMin = pbar - 5;
    hs.TInitMax = tc;
    hs.TInitNumInt = 20;
    hs.VInitMinFac = 1.0;
    hs.SInitStep = 50;
    hs.SInitNumInt = 100;
    hs.SInitNul = 0;
    hs.NumIsochorInit = 2;
    hs.NumIsobarInit = 2;
    hs.XDistInit = 0.1;
    hs.XMaxInit = 90;
    hs.InitFocusSupHeat = true;
    m->FRefTer = "NIST RefProp";
    m->FRefFys = "NIST RefProp";
    return m;
}

void TRefProp::SetHSReferenceInfo(const THSReferenceInfo& info)
{
    // Stored before any check, so the request is remembered even when a return below leaves the
    // library's reference state as it was.
    FHSReferenceInfo = info;
    int code = 0;
    switch (info.HSReference) {
    case THSReference::hsNBP: code = 1; break;
    case THSReference::hsASHRAE: code = 2; break;
    case THSReference::hsDefault:
    case THSReference::hsIIR: code = 3; break;
    case THSReference::hsSatLiq:
    case THSReference::hsTP: code = 4; break;
    default: return;
    }
    double P = 0.0;
    if (info.HSReference == THSReference::hsSatLiq) {
        P = PBubT(info.T);
        // The negated comparison also turns away NaN, which a plain P <= 0.0 would let through.
        if (!(P > 0.0)) {
            return;
        }
    } else if (info.HSReference == THSReference::hsTP) {
        P = info.P;
        if (!(P > -1.0 && info.T > -1.0)) {
            return;
        }
    }
    const int n = FNumComponents;
    // Only code 4 carries a state of its own, in kPa and molar units: 200000 J/kg at 44.01 g/mol
    // becomes 200000 * 44.01 / 1000 = 8802 J/mol. The other codes leave these places zero.
    std::vector<double> inputs =
        code == 4 ? std::vector<double>{4,
                                        2,
                                        info.T,
                                        P / 1000.0,
                                        info.H * M() / 1000.0,
                                        info.S * M() / 1000.0,
                                        static_cast<double>(n)}
                  : std::vector<double>{static_cast<double>(code), 2, 0, 0, 0, 0, static_cast<double>(n)};
    // Saved before the call, so that SetUpLocked applies the new state whenever this instance has
    // to repeat its setup.
    FReferenceInputs = WithComposition(inputs);
    Call(-2, FReferenceInputs, n + 7);
}

} // namespace glacimo

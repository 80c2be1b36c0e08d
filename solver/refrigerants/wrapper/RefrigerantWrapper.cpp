// Construction, selection, numbering mode, units and the data of the selected
// model. Name lists: RefrigerantWrapperLists.cpp; property operations:
// RefrigerantWrapperProperties.cpp.

#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include "refrigerants/refprop/RefProp.h"
#include "refrigerants/wrapper/RefrigerantClassTable.h"
#include "refrigerants/wrapper/WrapperText.h"

#include <filesystem>
#include <system_error>

namespace glacimo {

namespace {

// Stores a new unit and its two conversions; an equal unit changes nothing, a
// value outside the enumeration is stored and keeps the conversions.
template <class TUnit>
void ApplyUnit(TUnit& field, TUnit value, TConversionFunc& toSI, TConversionFunc& fromSI)
{
    // Relies on the field and its two conversions having been set together before, as CommonCreate
    // does; a unit written straight to the field would leave stale conversions that this early
    // return never corrects.
    if (field == value) {
        return;
    }
    field = value;
    const TUnitConversion conversion = ConversionOf(value);
    // Both directions are replaced together or not at all, so inputs and outputs cannot end up
    // converted with different units.
    if (conversion.ToSI != nullptr && conversion.FromSI != nullptr) {
        toSI = conversion.ToSI;
        fromSI = conversion.FromSI;
    }
}

// Folder names may be written with "\" (as stored in settings) or "/"; the
// file system of the host takes "/".
std::string HostPath(std::string path)
{
    // Works on its own copy: the result serves only the existence checks in SetRefProp, while
    // FFluidsDir keeps the separators it was written with.
    for (char& c : path) {
        if (c == '\\') {
            c = '/';
        }
    }
    return path;
}

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

// The folder with exactly one trailing separator, in the folder's own style.
std::string WithOneTrailingSeparator(std::string folder)
{
    // The last separator goes before the style is judged, so only the rest of the path decides:
    // "data\fluids/" becomes "data\fluids\", while "fluids" and a path mixing both kinds get "/".
    if (!folder.empty() && IsSeparator(folder.back())) {
        folder.pop_back();
    }
    const bool backslashStyle = folder.find('\\') != std::string::npos && folder.find('/') == std::string::npos;
    folder.push_back(backslashStyle ? '\\' : '/');
    return folder;
}

} // namespace

TRefrigerantWrapper::TRefrigerantWrapper()
{
    CommonCreate();
}

TRefrigerantWrapper::TRefrigerantWrapper(const std::string& ARNumber, bool IsRefProp, const std::string& FDir,
                                         const std::string& MFile)
    : FRefProp(IsRefProp),
      FFluidsDir(FDir),
      FMixFile(MFile)
{
    // The initialiser list has already stored the mode, which CommonCreate needs to pick the
    // tables that SetRNumber then searches. No handler can be attached yet, so this first
    // selection notifies nobody.
    CommonCreate();
    SetRNumber(ARNumber);
}

TRefrigerantWrapper::~TRefrigerantWrapper() = default;

// Serves the constructors and each successful mode switch. It drops the model because an index
// means a different entry in the other mode. The error flags, the handlers, FSISet and the units
// saved by SetSI are left as they are.
void TRefrigerantWrapper::CommonCreate()
{
    FTemperatureUnit = TTemperatureUnit::tuK;
    FPressureUnit = TPressureUnit::puPa;
    FVolumeUnit = TVolumeUnit::vuMKg;
    FEnthalpyUnit = TEnthalpyUnit::euJKg;
    FEntropyUnit = TEntropyUnit::euJKgK;
    FSpecificHeatUnit = TSpecificHeatUnit::suJKgK;
    FViscosityUnit = TViscosityUnit::vuPaS;
    FConductivityUnit = TConductivityUnit::cuWmK;
    FVelocityUnit = TVelocityUnit::vuMS;
    // Each unit field set above needs both its conversions in this list: the fields now say SI,
    // and ApplyUnit would skip a later request for the same SI unit. A new quantity must be added
    // in both places.
    for (TConversionFunc* f :
         {&FTToSI, &FTFromSI, &FPToSI, &FPFromSI, &FVToSI, &FVFromSI, &FHToSI, &FHFromSI, &FSToSI, &FSFromSI, &FCToSI,
          &FCFromSI, &FMuToSI, &FMuFromSI, &FCondToSI, &FCondFromSI, &FVelToSI, &FVelFromSI}) {
        *f = &IdentityConversion;
    }
    FTables = FRefProp ? &RefPropNameTables() : &BuiltInNameTables();
    Refrigerant.reset();
}

// The order of the steps matters. Folder and mixture file come first because SetRefProp checks
// them on disk; the mode comes before the units because a switch resets these to SI; the units
// come before the reference state because that is exchanged in the units of the caller. Handlers,
// compositions and the units saved by SetSI are not copied.
void TRefrigerantWrapper::Assign(const TRefrigerantWrapper& ARef)
{
    if (&ARef == this) {
        return;
    }
    FFluidsDir = ARef.FFluidsDir;
    FMixFile = ARef.FMixFile;
    SetRefProp(ARef.RefProp());
    SetTemperatureUnit(ARef.FTemperatureUnit);
    SetPressureUnit(ARef.FPressureUnit);
    SetVolumeUnit(ARef.FVolumeUnit);
    SetEnthalpyUnit(ARef.FEnthalpyUnit);
    SetEntropyUnit(ARef.FEntropyUnit);
    SetSpecificHeatUnit(ARef.FSpecificHeatUnit);
    SetViscosityUnit(ARef.FViscosityUnit);
    SetConductivityUnit(ARef.FConductivityUnit);
    SetVelocityUnit(ARef.FVelocityUnit);
    const std::string number = ARef.RNumber();
    // RNumber() returns NotDefStr when the source has no model, so this comparison is the test for
    // an empty selection.
    if (!SameTextIgnoringCase(number, NotDefStr)) {
        SetRNumber(number);
        THSReferenceInfo info;
        // Read in the units of ARef and written back through the conversions of this wrapper,
        // which by now has the same units, so the model receives the SI values again.
        ARef.HSReferenceInfo(info);
        SetHSReferenceInfo(info);
    } else {
        FError = true;
    }
}

// ---- Selection.

int TRefrigerantWrapper::InternalNumber() const
{
    return Refrigerant ? Refrigerant->InternalNumber() : NotDefInt;
}

void TRefrigerantWrapper::SetInternalNumber(int value)
{
    // Asking for the current index is an error here, whereas SelectByName accepts the current
    // entry as a success. With nothing selected, InternalNumber() gives NotDefInt.
    if (value <= 0 || value > FTables->NumRefrig || value == InternalNumber()) {
        FError = true;
        return;
    }
    SelectRefrigerant(value);
    FError = false;
}

std::string TRefrigerantWrapper::RNumber() const
{
    return Refrigerant ? Refrigerant->RNumber() : std::string(NotDefStr);
}

void TRefrigerantWrapper::SetRNumber(const std::string& value)
{
    // The second argument is the kind of text compared: 1 number or alias, 2 formula, 3 chemical
    // name, 4 full name. The same codes go on to FindRefrigerant and EntryText.
    SelectByName(value, 1);
}

std::string TRefrigerantWrapper::Formula() const
{
    return Refrigerant ? Refrigerant->Formula() : std::string(NotDefStr);
}

void TRefrigerantWrapper::SetFormula(const std::string& value)
{
    SelectByName(value, 2);
}

std::string TRefrigerantWrapper::ChemicalName() const
{
    return Refrigerant ? Refrigerant->ChemicalName() : std::string(NotDefStr);
}

void TRefrigerantWrapper::SetChemicalName(const std::string& value)
{
    SelectByName(value, 3);
}

std::string TRefrigerantWrapper::FullName() const
{
    return Refrigerant ? Refrigerant->FullName() : std::string(NotDefStr);
}

void TRefrigerantWrapper::SetFullName(const std::string& value)
{
    SelectByName(value, 4);
}

bool TRefrigerantWrapper::IsSelectedRNumber(const std::string& ARNumber) const
{
    if (RNumber() == ARNumber) {
        return true;
    }
    if (!Refrigerant) {
        return false;
    }
    // The exact comparison differs from SetRNumber, which ignores case: a spelling that selects a
    // refrigerant may still give false here.
    for (const std::string& alias : Refrigerant->RNumberAliases()) {
        if (alias == ARNumber) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> TRefrigerantWrapper::RefrigerantNumbers() const
{
    // The arrays have 65 elements in both modes; stopping at NumRefrig keeps the two unused ones
    // out of the built-in list.
    return {FTables->RNumbers.begin(), FTables->RNumbers.begin() + FTables->NumRefrig};
}

// Searches linearly and takes the first match. The text of an entry and its aliases are both tried
// before the next entry, so an alias of entry 3 wins over an equal number at entry 10.
int TRefrigerantWrapper::FindRefrigerant(const std::string& name, int kind) const
{
    const TRefrigerantNameTables& tables = *FTables;
    for (int i = 1; i <= tables.NumRefrig; ++i) {
        const std::size_t slot = static_cast<std::size_t>(i - 1);
        if (SameTextIgnoringCase(EntryText(i, kind), name)) {
            return i;
        }
        // The alias array has only 63 elements while the external-library table has 65 entries, so
        // without the bound entries 64 and 65 would read past its end.
        if (kind == 1 && i <= BuiltInRefrigerantCount) {
            for (const std::string& alias : tables.RNumberAliases[slot]) {
                if (SameTextIgnoringCase(alias, name)) {
                    return i;
                }
            }
        }
    }
    return 0;
}

void TRefrigerantWrapper::SelectByName(const std::string& name, int kind)
{
    const int index = FindRefrigerant(name, kind);
    FError = index == 0;
    // A miss leaves the current model in place. Only a refrigerant number is remembered in
    // FTriedRNum, and a later miss overwrites it, while FRNumError stays set even after a
    // successful selection.
    if (index == 0) {
        if (kind == 1) {
            FRNumError = true;
            FTriedRNum = name;
        }
        return;
    }
    // Naming the current entry again succeeds but keeps the model, so its reference state and
    // compositions survive and no change is notified.
    if (index != InternalNumber()) {
        SelectRefrigerant(index);
    }
}

void TRefrigerantWrapper::SelectRefrigerant(int index)
{
    // The old model is released before the new one is made. If creation raises, the wrapper is
    // left with nothing selected, and the getters below return their "not defined" values.
    Refrigerant.reset();
    if (FRefProp) {
        // The external library is addressed by the refrigerant number in the table, not by the
        // index, so index 1 passes the text of element 0.
        Refrigerant = TRefProp::Initialize(FFluidsDir, FMixFile, {std::string()}, {0.0},
                                           FTables->RNumbers[static_cast<std::size_t>(index - 1)]);
    } else {
        const TRefrigerantClass* refrigerantClass = RefrigerantClassOf(index);
        if (refrigerantClass == nullptr) {
            throw ESolverError("TRefrigerantWrapper: no refrigerant class for index " + std::to_string(index));
        }
        Refrigerant = refrigerantClass->Create();
    }
    // Runs last so that the handler already sees the new model through the sender. CommonCreate
    // also clears the model but does not come through here, so a mode switch raises only
    // FOnRefPropChange.
    if (FOnRNumberChange) {
        FOnRNumberChange(*this);
    }
}

// ---- Mode.

void TRefrigerantWrapper::SetRefProp(bool value)
{
    // Returning early keeps the selection and the units, which CommonCreate would otherwise reset.
    if (value == FRefProp) {
        return;
    }
    if (value) {
        // An empty folder must stay empty: the helper would turn it into "/", the root folder,
        // which does exist.
        if (!FFluidsDir.empty()) {
            FFluidsDir = WithOneTrailingSeparator(FFluidsDir);
        }
        // With an error code passed in, the file system checks report a missing or unreadable path
        // as false instead of raising an exception.
        std::error_code ec;
        const bool folderExists = !FFluidsDir.empty() && std::filesystem::is_directory(HostPath(FFluidsDir), ec);
        // The two parts are simply concatenated, which is why the separator was added above. With
        // no mixture file set, the path is the folder itself, which is no regular file, so the
        // switch is refused.
        const bool mixFileExists =
            folderExists && std::filesystem::is_regular_file(HostPath(FFluidsDir + FMixFile), ec);
        // On refusal the mode, units and selection stay, but FFluidsDir keeps its normalised form.
        if (!mixFileExists) {
            FLoadedError = true;
            return;
        }
    }
    // The mode must change before CommonCreate, which picks the tables by it. Afterwards nothing
    // is selected and the units are SI, so callers have to select again and set their units again;
    // the handler is called once that state is complete.
    FRefProp = value;
    CommonCreate();
    if (FOnRefPropChange) {
        FOnRefPropChange(*this);
    }
}

// ---- Units.

void TRefrigerantWrapper::SetTemperatureUnit(TTemperatureUnit value)
{
    ApplyUnit(FTemperatureUnit, value, FTToSI, FTFromSI);
}
void TRefrigerantWrapper::SetPressureUnit(TPressureUnit value)
{
    ApplyUnit(FPressureUnit, value, FPToSI, FPFromSI);
}
void TRefrigerantWrapper::SetVolumeUnit(TVolumeUnit value)
{
    ApplyUnit(FVolumeUnit, value, FVToSI, FVFromSI);
}
void TRefrigerantWrapper::SetEnthalpyUnit(TEnthalpyUnit value)
{
    ApplyUnit(FEnthalpyUnit, value, FHToSI, FHFromSI);
}
void TRefrigerantWrapper::SetEntropyUnit(TEntropyUnit value)
{
    ApplyUnit(FEntropyUnit, value, FSToSI, FSFromSI);
}
void TRefrigerantWrapper::SetSpecificHeatUnit(TSpecificHeatUnit value)
{
    ApplyUnit(FSpecificHeatUnit, value, FCToSI, FCFromSI);
}
void TRefrigerantWrapper::SetViscosityUnit(TViscosityUnit value)
{
    ApplyUnit(FViscosityUnit, value, FMuToSI, FMuFromSI);
}
void TRefrigerantWrapper::SetConductivityUnit(TConductivityUnit value)
{
    ApplyUnit(FConductivityUnit, value, FCondToSI, FCondFromSI);
}
void TRefrigerantWrapper::SetVelocityUnit(TVelocityUnit value)
{
    ApplyUnit(FVelocityUnit, value, FVelToSI, FVelFromSI);
}

void TRefrigerantWrapper::SetSI()
{
    // Without this test a second call would save the SI units over those of the caller, and
    // RestoreUnitSystem could no longer bring them back. Calls do not nest: one restore ends any
    // number of SetSI calls.
    if (!FSISet) {
        TOld = FTemperatureUnit;
        POld = FPressureUnit;
        VOld = FVolumeUnit;
        HOld = FEnthalpyUnit;
        SOld = FEntropyUnit;
        COld = FSpecificHeatUnit;
        VisOld = FViscosityUnit;
        CondOld = FConductivityUnit;
        VelOld = FVelocityUnit;
        SetTemperatureUnit(TTemperatureUnit::tuK);
        SetPressureUnit(TPressureUnit::puPa);
        SetVolumeUnit(TVolumeUnit::vuMKg);
        SetEnthalpyUnit(TEnthalpyUnit::euJKg);
        SetEntropyUnit(TEntropyUnit::euJKgK);
        SetSpecificHeatUnit(TSpecificHeatUnit::suJKgK);
        SetViscosityUnit(TViscosityUnit::vuPaS);
        SetConductivityUnit(TConductivityUnit::cuWmK);
        SetVelocityUnit(TVelocityUnit::vuMS);
    }
    FSISet = true;
}

void TRefrigerantWrapper::RestoreUnitSystem()
{
    // Without an earlier SetSI there is nothing valid to restore, so the current units stay.
    // Otherwise the saved units also replace any unit changed since SetSI.
    if (FSISet) {
        SetTemperatureUnit(TOld);
        SetPressureUnit(POld);
        SetVolumeUnit(VOld);
        SetEnthalpyUnit(HOld);
        SetEntropyUnit(SOld);
        SetSpecificHeatUnit(COld);
        SetViscosityUnit(VisOld);
        SetConductivityUnit(CondOld);
        SetVelocityUnit(VelOld);
    }
    FSISet = false;
}

// ---- Data of the selected model.

double TRefrigerantWrapper::TCK() const
{
    // The model works in SI and only its result is converted. NotDefValue stands outside the
    // conversion, here and in the getters below, so callers can compare with it whatever the unit.
    return Refrigerant ? FTFromSI(Refrigerant->TCK()) : NotDefValue;
}
double TRefrigerantWrapper::TMin() const
{
    return Refrigerant ? FTFromSI(Refrigerant->TMIN()) : NotDefValue;
}
double TRefrigerantWrapper::TMax() const
{
    return Refrigerant ? FTFromSI(Refrigerant->TMax()) : NotDefValue;
}
double TRefrigerantWrapper::PCK() const
{
    return Refrigerant ? FPFromSI(Refrigerant->PCK()) : NotDefValue;
}
double TRefrigerantWrapper::PMax() const
{
    return Refrigerant ? FPFromSI(Refrigerant->PMax()) : NotDefValue;
}
double TRefrigerantWrapper::VCK() const
{
    return Refrigerant ? FVFromSI(Refrigerant->VCK()) : NotDefValue;
}
double TRefrigerantWrapper::RMOL() const
{
    return Refrigerant ? Refrigerant->RMOL() : NotDefValue;
}
std::string TRefrigerantWrapper::RefTer() const
{
    return Refrigerant ? Refrigerant->RefTer() : std::string(NotDefStr);
}
std::string TRefrigerantWrapper::RefFys() const
{
    return Refrigerant ? Refrigerant->RefFys() : std::string(NotDefStr);
}
void TRefrigerantWrapper::InitDiagramVals(TInitDiagramVals& values) const
{
    // With nothing selected the record is not touched, so a caller that needs defined contents
    // must fill it before the call.
    if (Refrigerant) {
        values = Refrigerant->InitDiagramVals();
    }
}
void TRefrigerantWrapper::InitDiagramValsTs(TInitDiagramValsTs& values) const
{
    if (Refrigerant) {
        values = Refrigerant->InitDiagramValsTs();
    }
}
void TRefrigerantWrapper::InitDiagramValsHs(TInitDiagramValsHs& values) const
{
    if (Refrigerant) {
        values = Refrigerant->InitDiagramValsHs();
    }
}
TCategorySet TRefrigerantWrapper::Category() const
{
    return Refrigerant ? Refrigerant->Category() : TCategorySet{};
}
bool TRefrigerantWrapper::SupportLiq() const
{
    return Refrigerant && Refrigerant->SupportLiq();
}
int TRefrigerantWrapper::NumComponents() const
{
    return Refrigerant ? Refrigerant->NumComponents() : NotDefInt;
}
void TRefrigerantWrapper::ConcentrationsWeight(TConcentrationVector& values) const
{
    if (Refrigerant) {
        values = Refrigerant->ConcentrationsWeight();
    }
}
void TRefrigerantWrapper::VapourComposition(TConcentrationVector& values) const
{
    if (Refrigerant) {
        values = Refrigerant->VapourComposition();
    }
}
void TRefrigerantWrapper::SetVapourComposition(const TConcentrationVector& values)
{
    // Without a model the values are dropped silently: FError is not set and nothing is kept for a
    // later selection. The other data setters below behave the same way.
    if (Refrigerant) {
        Refrigerant->SetVapourComposition(values);
    }
}
void TRefrigerantWrapper::LiquidComposition(TConcentrationVector& values) const
{
    if (Refrigerant) {
        values = Refrigerant->LiquidComposition();
    }
}
void TRefrigerantWrapper::SetLiquidComposition(const TConcentrationVector& values)
{
    if (Refrigerant) {
        Refrigerant->SetLiquidComposition(values);
    }
}
void TRefrigerantWrapper::Concentrations(TConcentrationVector& values) const
{
    if (Refrigerant) {
        values = Refrigerant->Concentrations();
    }
}
void TRefrigerantWrapper::SetConcentrations(const TConcentrationVector& values)
{
    if (Refrigerant) {
        Refrigerant->SetConcentrations(values);
    }
}
bool TRefrigerantWrapper::CheckVals() const
{
    // The flag belongs to the model, not to the wrapper, so a value set through SetCheckVals is
    // lost when another refrigerant is selected.
    return !Refrigerant || Refrigerant->CheckVals;
}
void TRefrigerantWrapper::SetCheckVals(bool value)
{
    if (Refrigerant) {
        Refrigerant->CheckVals = value;
    }
}
double TRefrigerantWrapper::HRef() const
{
    return Refrigerant ? FHFromSI(Refrigerant->HRef()) : NotDefValue;
}
void TRefrigerantWrapper::SetHRef(double value)
{
    if (Refrigerant) {
        // Converts with the unit in force at the time of the call and stores SI, so a later change
        // of unit alters what HRef() returns but not the stored constant.
        Refrigerant->SetHRef(FHToSI(value));
    }
}
double TRefrigerantWrapper::SRef() const
{
    return Refrigerant ? FSFromSI(Refrigerant->SRef()) : NotDefValue;
}
void TRefrigerantWrapper::SetSRef(double value)
{
    if (Refrigerant) {
        Refrigerant->SetSRef(FSToSI(value));
    }
}
double TRefrigerantWrapper::TRef() const
{
    return Refrigerant ? FTFromSI(Refrigerant->TRef()) : NotDefValue;
}
void TRefrigerantWrapper::SetTRef(double value)
{
    if (Refrigerant) {
        Refrigerant->SetTRef(FTToSI(value));
    }
}
void TRefrigerantWrapper::HSReferenceInfo(THSReferenceInfo& info) const
{
    if (!Refrigerant) {
        return;
    }
    // The whole record is copied first, so fields other than the four converted below reach the
    // caller as the model gives them.
    info = Refrigerant->HSReferenceInfo();
    info.H = FHFromSI(info.H);
    info.S = FSFromSI(info.S);
    info.T = FTFromSI(info.T);
    info.P = FPFromSI(info.P);
}
void TRefrigerantWrapper::SetHSReferenceInfo(const THSReferenceInfo& info)
{
    if (!Refrigerant) {
        return;
    }
    // Starts from a full copy so that the fields without a unit conversion are passed on too, and
    // the caller's record stays unchanged. This is the inverse of HSReferenceInfo as long as the
    // units do not change between the two calls.
    THSReferenceInfo si = info;
    si.H = FHToSI(info.H);
    si.S = FSToSI(info.S);
    si.T = FTToSI(info.T);
    si.P = FPToSI(info.P);
    Refrigerant->SetHSReferenceInfo(si);
}

} // namespace glacimo

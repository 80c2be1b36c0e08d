/*
 * Keeps settings in memory as typed byte items, found by section and identifier. Writes go through
 * PrepareItem, which finds or creates the item and gives it type and size; reads look the item up
 * and decode its bytes, or return the caller's default. In text mode the typed reads ask the
 * attached text file first, copy its answer into the item and mark it as read, while values
 * written in that mode take precedence over the file. The lookups share a remembered section and
 * item position, which must be dropped or corrected whenever entries are removed.
 */
#include "base/BinaryIniFile.h"

#include "base/BinaryIniCodec.h"
#include "base/LittleEndian.h"
#include "base/StringScrambler.h"
#include "base/TextIniFile.h"

#include <cstring>
#include <limits>

namespace glacimo {

// Only takes over the settings; nothing is loaded here. Overwriting starts out allowed exactly
// when updating on close is asked for.
TkemBinaryIniFile::TkemBinaryIniFile(bool UpdateOnClose, TInitShowProgressEvent OnInitShowLoadProgress,
                                     TOnShowProgressEvent OnShowLoadProgress)
    : FUpdateOnClose(UpdateOnClose),
      FAllowOverwrite(UpdateOnClose),
      FShowLoadProgress(std::move(OnShowLoadProgress)),
      FInitShowLoadProgress(std::move(OnInitShowLoadProgress))
{}

// Records the name after the common constructor has run; the file itself is not opened here.
TkemBinaryIniFile::TkemBinaryIniFile(const std::string& FileName, bool UpdateOnClose,
                                     TInitShowProgressEvent OnInitShowLoadProgress,
                                     TOnShowProgressEvent OnShowLoadProgress)
    : TkemBinaryIniFile(UpdateOnClose, std::move(OnInitShowLoadProgress), std::move(OnShowLoadProgress))
{
    FFileName = FileName;
}

TkemBinaryIniFile::~TkemBinaryIniFile()
{
    // Without update on close, destruction writes nothing, so changes still only in memory are
    // lost.
    if (!FUpdateOnClose)
        return;
    // An exception leaving a destructor would end the program, so a failed update is swallowed
    // here.
    try {
        UpdateFile();
    } catch (...) {
        // A destructor cannot report; the file named by FileName stays as it was.
    }
}

// -1 means that no position is remembered, which sends the next FindItem to a full search.
void TkemBinaryIniFile::ForgetRemembered()
{
    FSectionIndex = -1;
    FItemIndex = -1;
}

// The remembered positions go with the sections, since they would point into an emptied list.
void TkemBinaryIniFile::Clear()
{
    FSections.Clear();
    ForgetRemembered();
}

// --- lookup ------------------------------------------------------------------

TSection* TkemBinaryIniFile::FindSection(const std::string& Section)
{
    const int index = FSections.IndexOf(Section);
    // An item position only has meaning within its section, so it is dropped before another
    // section is remembered.
    FItemIndex = -1;
    // Stored even when it is -1: PrepareItem reads it after a failed search to learn whether the
    // section has to be created.
    FSectionIndex = index;
    return index < 0 ? nullptr : &FSections.Object(index);
}

// Leaves its result in FSectionIndex and FItemIndex as well as returning it; PrepareItem and
// DeleteKey rely on both. When the section exists but the item does not, the section stays
// remembered and FItemIndex is -1.
TItem* TkemBinaryIniFile::FindItem(const std::string& Section, const std::string& Ident)
{
    // Repeated access to the same key, such as the write and mark steps of a text-mode read,
    // avoids the search. Range and folded names are checked again before the position is used, so
    // one that no longer fits falls through to the search below.
    if (FSectionIndex >= 0 && FItemIndex >= 0 && FSectionIndex < FSections.Count() &&
        FoldName(FSections.Name(FSectionIndex)) == FoldName(Section)) {
        TSection& remembered = FSections.Object(FSectionIndex);
        if (FItemIndex < remembered.FItems.Count() && FoldName(remembered.FItems.Name(FItemIndex)) == FoldName(Ident))
            return &remembered.FItems.Object(FItemIndex);
    }
    TSection* section = FindSection(Section);
    if (section == nullptr)
        return nullptr;
    const int index = section->FItems.IndexOf(Ident);
    if (index < 0)
        return nullptr;
    FItemIndex = index;
    return &section->FItems.Object(index);
}

// Makes room for a value of the given type and size and returns the item, leaving the caller to
// fill in the bytes. The item counts as written in text mode if the store is in that mode now.
TItem& TkemBinaryIniFile::PrepareItem(const std::string& Section, const std::string& Ident, TItemType type,
                                      std::size_t size)
{
    // Item sizes are held in 32 bits. Checking before anything is changed means that a refused
    // value leaves the existing item intact.
    if (size > std::numeric_limits<std::uint32_t>::max())
        throw EBinaryIniError("TkemBinaryIniFile: value of \"" + Section + "/" + Ident + "\" too large");
    if (TItem* item = FindItem(Section, Ident)) {
        // An existing item is given the new type and size in place, so a key keeps its position
        // and may change its type from one write to the next.
        item->SetItemType(type);
        item->SetSize(static_cast<std::uint32_t>(size));
        item->WrittenInTextMode = FIsTextIni;
        return *item;
    }
    // The failed FindItem above has set FSectionIndex to the section, or to -1 if there is none.
    if (FSectionIndex < 0) {
        FSections.Append(Section, std::make_unique<TSection>());
        FSectionIndex = FSections.Count() - 1;
    }
    TSection& section = FSections.Object(FSectionIndex);
    TItem& item = section.FItems.Append(Ident, std::make_unique<TItem>(type, static_cast<std::uint32_t>(size)));
    // Remembering the new item lets a following access to the same key find it without a search.
    FItemIndex = section.FItems.Count() - 1;
    item.WrittenInTextMode = FIsTextIni;
    return item;
}

void TkemBinaryIniFile::WriteRaw(const std::string& Section, const std::string& Ident, TItemType type, const void* data,
                                 std::size_t size)
{
    TItem& item = PrepareItem(Section, Ident, type, size);
    // An empty value may come with a null pointer, as from WriteData, and memcpy must not be given
    // one.
    if (size > 0)
        std::memcpy(item.Data(), data, size);
}

// Finds an item with at least the given number of bytes. Only the size is tested, not the type: a
// one-byte boolean read as an integer needs 4 bytes, fails here and gives the caller's default.
const TItem* TkemBinaryIniFile::ReadableItem(const std::string& Section, const std::string& Ident, std::size_t width)
{
    const TItem* item = FindItem(Section, Ident);
    return item != nullptr && item->Size() >= width ? item : nullptr;
}

// Decides for each typed read whether the text file or the stored item answers. Both the mode flag
// and an attached text file are needed for the file to be asked.
bool TkemBinaryIniFile::ReadsFromText(const std::string& Section, const std::string& Ident)
{
    if (!FIsTextIni || !FTextIni)
        return false;
    // An item stored before text mode was switched on, or copied in by an earlier read, does not
    // hide the text file's value.
    const TItem* item = FindItem(Section, Ident);
    // A value written while the store is in text mode is the current one.
    return item == nullptr || !item->WrittenInTextMode;
}

// Looks only at the stored items, in text mode too. When the item is missing, type keeps the value
// it had.
bool TkemBinaryIniFile::ItemTypeOf(const std::string& Section, const std::string& Ident, TItemType& type)
{
    const TItem* item = FindItem(Section, Ident);
    if (item == nullptr)
        return false;
    type = item->ItemType();
    return true;
}

// Has to run after the Write in each text-mode read, because PrepareItem sets the flag that is
// cleared here.
void TkemBinaryIniFile::MarkReadFromText(const std::string& Section, const std::string& Ident)
{
    // What a Read in text mode stored is the text file's value, not a written
    // one, so a later Read still asks the text file.
    if (TItem* stored = FindItem(Section, Ident))
        stored->WrittenInTextMode = false;
}

// --- queries and removal -----------------------------------------------------

bool TkemBinaryIniFile::SectionExists(const std::string& Section)
{
    // In text mode the text file alone answers, so a section present only among the stored items
    // is not reported.
    if (FIsTextIni && FTextIni)
        return FTextIni->SectionExists(Section);
    return FindSection(Section) != nullptr;
}

bool TkemBinaryIniFile::ValueExists(const std::string& Section, const std::string& Ident)
{
    return FindItem(Section, Ident) != nullptr;
}

void TkemBinaryIniFile::ReadSection(const std::string& Section, std::vector<std::string>& Strings)
{
    if (FIsTextIni && FTextIni) {
        FTextIni->ReadSection(Section, Strings);
        return;
    }
    // Names are added behind whatever Strings already holds, in the order of the items; an unknown
    // section adds nothing.
    const TSection* section = FindSection(Section);
    if (section == nullptr)
        return;
    for (int i = 0; i < section->FItems.Count(); ++i)
        Strings.push_back(section->FItems.Name(i));
}

void TkemBinaryIniFile::ReadSections(std::vector<std::string>& Strings)
{
    if (FIsTextIni && FTextIni) {
        FTextIni->ReadSections(Strings);
        return;
    }
    // As in ReadSection, the list is extended and not cleared first.
    for (int i = 0; i < FSections.Count(); ++i)
        Strings.push_back(FSections.Name(i));
}

void TkemBinaryIniFile::EraseSection(const std::string& Section)
{
    // In text mode both places are erased; a section left in the text file would come back with
    // the next read.
    if (FIsTextIni && FTextIni)
        FTextIni->EraseSection(Section);
    const int index = FSections.IndexOf(Section);
    // Done before the deletion, because removing a section can change which section a remembered
    // number refers to.
    ForgetRemembered();
    if (index >= 0)
        FSections.Delete(index);
}

void TkemBinaryIniFile::DeleteKey(const std::string& Section, const std::string& Ident)
{
    // The key is removed from the text file even if no stored item exists for it, hence the call
    // before the lookup.
    if (FIsTextIni && FTextIni)
        FTextIni->DeleteKey(Section, Ident);
    if (FindItem(Section, Ident) == nullptr)
        return;
    // FindItem has just set both positions to this item, so they can be used directly.
    FSections.Object(FSectionIndex).FItems.Delete(FItemIndex);
    // The freed position may now belong to the next item. The section is still there, so its
    // position can stay.
    FItemIndex = -1;
}

// --- strings -------------------------------------------------------------------

std::string TkemBinaryIniFile::ReadString(const std::string& Section, const std::string& Ident,
                                          const std::string& Default)
{
    if (ReadsFromText(Section, Ident)) {
        const std::string value = FTextIni->ReadString(Section, Ident, Default);
        // The value is copied into the stored item, so the store also holds what was read in text
        // mode. If the text file falls back on Default, that default is stored as well. The other
        // typed reads follow the same pattern.
        WriteString(Section, Ident, value);
        MarkReadFromText(Section, Ident);
        return value;
    }
    const TItem* item = FindItem(Section, Ident);
    // Whether the bytes are unscrambled depends on FEncryption now, so it must be set as it was
    // when the string was written.
    return item == nullptr ? Default : binini::DecodeString(*item, FEncryption);
}

void TkemBinaryIniFile::WriteString(const std::string& Section, const std::string& Ident, const std::string& Value)
{
    const std::string stored = FEncryption ? ScrambleString(Value) : Value;
    // One byte more than the text for the terminator: an unscrambled "abc" takes 4 bytes, an empty
    // string 1.
    TItem& item = PrepareItem(Section, Ident, TItemType::itString, stored.size() + 1);
    if (!stored.empty())
        std::memcpy(item.Data(), stored.data(), stored.size());
    // Written explicitly at the end of the stored length, which DecodeString uses to find the end
    // of scrambled text that may itself contain zero bytes.
    item.Data()[stored.size()] = 0;
}

// --- numbers -------------------------------------------------------------------

std::int32_t TkemBinaryIniFile::ReadInteger(const std::string& Section, const std::string& Ident, std::int32_t Default)
{
    if (ReadsFromText(Section, Ident)) {
        const std::int32_t value = FTextIni->ReadInteger(Section, Ident, Default);
        WriteInteger(Section, Ident, value);
        MarkReadFromText(Section, Ident);
        return value;
    }
    const TItem* item = ReadableItem(Section, Ident, 4);
    // The bytes are little-endian whatever the machine, and the cast brings negative numbers back:
    // FF FF FF FF is -1.
    return item == nullptr ? Default : static_cast<std::int32_t>(le::GetU32(item->Data()));
}

void TkemBinaryIniFile::WriteInteger(const std::string& Section, const std::string& Ident, std::int32_t Value)
{
    std::uint8_t bytes[4];
    le::PutU32(bytes, static_cast<std::uint32_t>(Value));
    WriteRaw(Section, Ident, TItemType::itInteger, bytes, 4);
}

bool TkemBinaryIniFile::ReadBool(const std::string& Section, const std::string& Ident, bool Default)
{
    if (ReadsFromText(Section, Ident)) {
        const bool value = FTextIni->ReadBool(Section, Ident, Default);
        WriteBool(Section, Ident, value);
        MarkReadFromText(Section, Ident);
        return value;
    }
    const TItem* item = ReadableItem(Section, Ident, 1);
    // A nonzero first byte counts as true, not only the 1 that WriteBool stores.
    return item == nullptr ? Default : item->Data()[0] != 0;
}

void TkemBinaryIniFile::WriteBool(const std::string& Section, const std::string& Ident, bool Value)
{
    const std::uint8_t byte = Value ? 1 : 0;
    WriteRaw(Section, Ident, TItemType::itBoolean, &byte, 1);
}

TDateTime TkemBinaryIniFile::ReadDate(const std::string& Section, const std::string& Ident, TDateTime Default)
{
    if (ReadsFromText(Section, Ident)) {
        const TDateTime value = FTextIni->ReadDate(Section, Ident, Default);
        WriteDate(Section, Ident, value);
        MarkReadFromText(Section, Ident);
        return value;
    }
    const TItem* item = ReadableItem(Section, Ident, 8);
    // The stored double is returned whole. The type is not checked, so an item written by
    // WriteDateTime keeps its time part when read here.
    return item == nullptr ? Default : le::GetDouble(item->Data());
}

TDateTime TkemBinaryIniFile::ReadTime(const std::string& Section, const std::string& Ident, TDateTime Default)
{
    if (ReadsFromText(Section, Ident)) {
        const TDateTime value = FTextIni->ReadTime(Section, Ident, Default);
        WriteTime(Section, Ident, value);
        MarkReadFromText(Section, Ident);
        return value;
    }
    const TItem* item = ReadableItem(Section, Ident, 8);
    return item == nullptr ? Default : le::GetDouble(item->Data());
}

TDateTime TkemBinaryIniFile::ReadDateTime(const std::string& Section, const std::string& Ident, TDateTime Default)
{
    if (ReadsFromText(Section, Ident)) {
        const TDateTime value = FTextIni->ReadDateTime(Section, Ident, Default);
        WriteDateTime(Section, Ident, value);
        MarkReadFromText(Section, Ident);
        return value;
    }
    const TItem* item = ReadableItem(Section, Ident, 8);
    return item == nullptr ? Default : le::GetDouble(item->Data());
}

// Date, time and date-time share the same eight-byte form; only the type recorded with the item
// tells them apart.
void TkemBinaryIniFile::WriteDate(const std::string& Section, const std::string& Ident, TDateTime Value)
{
    std::uint8_t bytes[8];
    le::PutDouble(bytes, Value);
    WriteRaw(Section, Ident, TItemType::itDate, bytes, 8);
}

void TkemBinaryIniFile::WriteTime(const std::string& Section, const std::string& Ident, TDateTime Value)
{
    std::uint8_t bytes[8];
    le::PutDouble(bytes, Value);
    WriteRaw(Section, Ident, TItemType::itTime, bytes, 8);
}

void TkemBinaryIniFile::WriteDateTime(const std::string& Section, const std::string& Ident, TDateTime Value)
{
    std::uint8_t bytes[8];
    le::PutDouble(bytes, Value);
    WriteRaw(Section, Ident, TItemType::itDateTime, bytes, 8);
}

double TkemBinaryIniFile::ReadFloat(const std::string& Section, const std::string& Ident, double Default)
{
    // Float and Double are the same stored form, so a value written by either can be read by the
    // other.
    return ReadDouble(Section, Ident, Default);
}

void TkemBinaryIniFile::WriteFloat(const std::string& Section, const std::string& Ident, double Value)
{
    WriteDouble(Section, Ident, Value);
}

double TkemBinaryIniFile::ReadDouble(const std::string& Section, const std::string& Ident, double Default)
{
    if (ReadsFromText(Section, Ident)) {
        const double value = FTextIni->ReadFloat(Section, Ident, Default);
        // Ends up in WriteDouble, so the copy has type itDouble and the eight bytes that the
        // lookup below asks for.
        WriteFloat(Section, Ident, value);
        MarkReadFromText(Section, Ident);
        return value;
    }
    const TItem* item = ReadableItem(Section, Ident, 8);
    return item == nullptr ? Default : le::GetDouble(item->Data());
}

void TkemBinaryIniFile::WriteDouble(const std::string& Section, const std::string& Ident, double Value)
{
    std::uint8_t bytes[8];
    le::PutDouble(bytes, Value);
    WriteRaw(Section, Ident, TItemType::itDouble, bytes, 8);
}

float TkemBinaryIniFile::ReadSingle(const std::string& Section, const std::string& Ident, float Default)
{
    if (ReadsFromText(Section, Ident)) {
        // Narrowed before it is stored and returned, so the caller gets exactly the value that the
        // item holds.
        const auto value = static_cast<float>(FTextIni->ReadFloat(Section, Ident, Default));
        WriteSingle(Section, Ident, value);
        MarkReadFromText(Section, Ident);
        return value;
    }
    const TItem* item = ReadableItem(Section, Ident, 4);
    return item == nullptr ? Default : le::GetSingle(item->Data());
}

void TkemBinaryIniFile::WriteSingle(const std::string& Section, const std::string& Ident, float Value)
{
    std::uint8_t bytes[4];
    le::PutSingle(bytes, Value);
    WriteRaw(Section, Ident, TItemType::itSingle, bytes, 4);
}

long double TkemBinaryIniFile::ReadExtended(const std::string& Section, const std::string& Ident, long double Default)
{
    if (ReadsFromText(Section, Ident)) {
        // The text file deals in double, so in this mode both the value and Default carry no more
        // than double precision.
        const long double value = FTextIni->ReadFloat(Section, Ident, static_cast<double>(Default));
        WriteExtended(Section, Ident, value);
        MarkReadFromText(Section, Ident);
        return value;
    }
    const TItem* item = ReadableItem(Section, Ident, 10);
    return item == nullptr ? Default : le::GetExtended(item->Data());
}

void TkemBinaryIniFile::WriteExtended(const std::string& Section, const std::string& Ident, long double Value)
{
    // The stored form is ten bytes whatever size the compiler gives long double, so sizeof must
    // not be used here.
    std::uint8_t bytes[10];
    le::PutExtended(bytes, Value);
    WriteRaw(Section, Ident, TItemType::itExtended, bytes, 10);
}

// --- string lists and fonts ------------------------------------------------------

void TkemBinaryIniFile::ReadStringList(const std::string& Section, const std::string& Ident,
                                       std::vector<std::string>& AList)
{
    if (ReadsFromText(Section, Ident)) {
        FTextIni->ReadStringList(Section, Ident, AList);
        // AList is the text file's default on the way in and its result on the way out, and it is
        // stored as it then stands.
        WriteStringList(Section, Ident, AList);
        MarkReadFromText(Section, Ident);
        return;
    }
    // An item must hold at least one byte. An empty list is stored with size 0, so reading it
    // leaves AList as the caller passed it, just like a missing item.
    const TItem* item = ReadableItem(Section, Ident, 1);
    if (item == nullptr)
        return;
    AList = binini::DecodeStringList(*item);
}

void TkemBinaryIniFile::WriteStringList(const std::string& Section, const std::string& Ident,
                                        const std::vector<std::string>& AList)
{
    const std::string text = binini::EncodeStringList(AList);
    WriteRaw(Section, Ident, TItemType::itStrList, text.data(), text.size());
}

void TkemBinaryIniFile::ReadFont(const std::string& Section, const std::string& Ident, std::string& AName,
                                 std::int32_t& ASize, std::int32_t& AColor, std::uint8_t& AStyle,
                                 std::uint8_t& ACharset, std::int32_t& AHeight, TFontPitch& APitch)
{
    if (ReadsFromText(Section, Ident)) {
        // The text file supplies name, size, colour and style only. Charset, height and pitch keep
        // the caller's values, and these go into the record stored next.
        FTextIni->ReadFont(Section, Ident, AName, ASize, AColor, AStyle);
        WriteFont(Section, Ident, AName, ASize, AColor, AStyle, ACharset, AHeight, APitch);
        MarkReadFromText(Section, Ident);
        return;
    }
    // A record too short for its fixed part or its stated name leaves the
    // caller's values as they were; ASize is not in the record.
    if (const TItem* item = FindItem(Section, Ident))
        binini::DecodeFont(*item, AName, AColor, AStyle, ACharset, AHeight, APitch);
}

void TkemBinaryIniFile::WriteFont(const std::string& Section, const std::string& Ident, const std::string& AName,
                                  std::int32_t ASize, std::int32_t AColor, std::uint8_t AStyle, std::uint8_t ACharset,
                                  std::int32_t AHeight, TFontPitch APitch)
{
    const std::vector<std::uint8_t> record = binini::EncodeFont(AName, AColor, AStyle, ACharset, AHeight, APitch);
    WriteRaw(Section, Ident, TItemType::itFont, record.data(), record.size());
}

// --- raw bytes -------------------------------------------------------------------

std::int64_t TkemBinaryIniFile::ReadBinaryStream(const std::string& Section, const std::string& Ident,
                                                 std::vector<std::uint8_t>& Value)
{
    // Raw reads go straight to the stored items and do not consult the text file, even in text
    // mode.
    const TItem* item = FindItem(Section, Ident);
    // Zero is returned for a missing item and for an empty one; the difference is that a missing
    // one leaves Value untouched, while an empty one clears it.
    if (item == nullptr)
        return 0;
    Value.assign(item->Data(), item->Data() + item->Size());
    return item->Size();
}

// The caller chooses the type to record, and the bytes are stored as given without being checked
// against it.
void TkemBinaryIniFile::WriteBinaryStream(const std::string& Section, const std::string& Ident,
                                          const std::vector<std::uint8_t>& Value, TItemType ItemType)
{
    WriteRaw(Section, Ident, ItemType, Value.data(), Value.size());
}

std::int64_t TkemBinaryIniFile::ReadData(const std::string& Section, const std::string& Ident, void* Buffer,
                                         std::size_t Capacity)
{
    const TItem* item = FindItem(Section, Ident);
    if (item == nullptr || Buffer == nullptr)
        return 0;
    // Copies no more than fits. A 10-byte item read with a capacity of 4 fills 4 bytes and returns
    // 4, the number copied and not the item's size.
    const std::size_t count = item->Size() < Capacity ? item->Size() : Capacity;
    if (count > 0)
        std::memcpy(Buffer, item->Data(), count);
    return static_cast<std::int64_t>(count);
}

std::int64_t TkemBinaryIniFile::WriteData(const std::string& Section, const std::string& Ident, const void* Buffer,
                                          std::size_t Count)
{
    // A null buffer stores an empty item; Count has to be cleared first, or WriteRaw would copy
    // from the null pointer. The returned count is then 0 too.
    if (Buffer == nullptr)
        Count = 0;
    WriteRaw(Section, Ident, TItemType::itBinary, Buffer, Count);
    return static_cast<std::int64_t>(Count);
}

} // namespace glacimo

#pragma once
//! The solver's settings store: named sections of named, typed items, kept in
//! memory and saved as a compact little-endian binary file, with a fallback
//! reader for text INI files and an export to text INI.
//!
//! Every persistent settings object reads and writes itself through this
//! store (LoadFromIni / SaveToIni of one section given by the caller).

#include "base/BinaryIniItems.h"
#include "base/DateTimeText.h"
#include "base/IniFileErrors.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace glacimo {

class TkemTextIniFile;

//! Style bits of a font (`AStyle`).
inline constexpr std::uint8_t fsBold = 1;
inline constexpr std::uint8_t fsItalic = 2;
inline constexpr std::uint8_t fsUnderline = 4;
inline constexpr std::uint8_t fsStrikeOut = 8;

//! Pitch of a font (`APitch`): 0 default, 1 variable, 2 fixed.
enum class TFontPitch : std::uint8_t { fpDefault = 0, fpVariable = 1, fpFixed = 2 };

class TkemBinaryIniFile;

//! Progress callback: called with the number of sections done so far.
using TOnShowProgressEvent = std::function<void(TkemBinaryIniFile* sender, int count)>;
//! Progress start callback: called once with the number of sections.
using TInitShowProgressEvent = std::function<void(TkemBinaryIniFile* sender, int totalCount)>;

class TkemBinaryIniFile {
public:
    //! Most sections in a file, and most items in one section. A file claiming
    //! more is refused without reading further.
    static constexpr std::uint32_t MaxSectionCount = 100000;
    static constexpr std::uint32_t MaxItemCount = 100000;
    //! Longest section or item name a file may hold, in bytes.
    static constexpr std::uint32_t MaxNameLength = 65536;

    //! Empty store in binary mode, bound to no file.
    explicit TkemBinaryIniFile(bool UpdateOnClose = false, TInitShowProgressEvent OnInitShowLoadProgress = nullptr,
                               TOnShowProgressEvent OnShowLoadProgress = nullptr);
    //! Empty store bound to `FileName`; the file is not read.
    TkemBinaryIniFile(const std::string& FileName, bool UpdateOnClose,
                      TInitShowProgressEvent OnInitShowLoadProgress = nullptr,
                      TOnShowProgressEvent OnShowLoadProgress = nullptr);
    //! Runs UpdateFile when the store was created with UpdateOnClose. A failure
    //! of that final write cannot leave a destructor; it is dropped, and the
    //! existing file stays untouched. Call UpdateFile first to see it.
    ~TkemBinaryIniFile();

    TkemBinaryIniFile(const TkemBinaryIniFile&) = delete;
    TkemBinaryIniFile& operator=(const TkemBinaryIniFile&) = delete;

    // --- files and streams ---------------------------------------------------

    //! Binds the store to `AFile` and loads it: a text INI file switches to
    //! text mode (the store is left as is), any other file is read as binary
    //! and added to the store. False for a missing or empty file and for a
    //! binary file that is truncated or malformed (what was read stays).
    bool LoadFromFile(const std::string& AFile);
    //! Adds the sections of a binary stream (from its current position to its
    //! end) to the store. False when the content is malformed or truncated;
    //! the sections and items read before the failure stay.
    bool LoadFromStream(std::istream& AStream);
    //! Writes the store in the binary format. Throws EBinaryIniError when the
    //! stream fails or the store exceeds the format's limits.
    void SaveToStream(std::ostream& AStream);
    //! Writes the store to FileName through FileName.part, keeping the old
    //! file as FileName.bak until the new one is in place.
    void UpdateFile();
    //! UpdateFile then leaves the existing file alone (content goes to .part).
    void PreventOverwrite() { FAllowOverwrite = false; }
    //! Frees all sections and items.
    void Clear();
    //! Exports the store to a text INI file (merged into what it holds).
    void SaveToTextIni(const std::string& FileName);

    const std::string& FileName() const { return FFileName; }
    bool IsTextIni() const { return FIsTextIni; }
    //! String values are stored scrambled (reversibly; see StringScrambler.h).
    bool Encryption() const { return FEncryption; }
    void SetEncryption(bool value) { FEncryption = value; }
    void SetOnShowSaveProgress(TOnShowProgressEvent event) { FShowSaveProgress = std::move(event); }
    void SetOnInitShowSaveProgress(TInitShowProgressEvent event) { FInitShowSaveProgress = std::move(event); }

    // --- queries and removal -------------------------------------------------

    bool SectionExists(const std::string& Section);
    bool ValueExists(const std::string& Section, const std::string& Ident);
    //! Adds the item names of a section to Strings (not cleared first).
    void ReadSection(const std::string& Section, std::vector<std::string>& Strings);
    //! Adds all section names to Strings (not cleared first).
    void ReadSections(std::vector<std::string>& Strings);
    void EraseSection(const std::string& Section);
    void DeleteKey(const std::string& Section, const std::string& Ident);

    // --- typed values --------------------------------------------------------
    // A Read returns its default when the item is missing or its stored value
    // is shorter than the type's width.

    std::string ReadString(const std::string& Section, const std::string& Ident, const std::string& Default);
    void WriteString(const std::string& Section, const std::string& Ident, const std::string& Value);
    std::int32_t ReadInteger(const std::string& Section, const std::string& Ident, std::int32_t Default);
    void WriteInteger(const std::string& Section, const std::string& Ident, std::int32_t Value);
    bool ReadBool(const std::string& Section, const std::string& Ident, bool Default);
    void WriteBool(const std::string& Section, const std::string& Ident, bool Value);
    TDateTime ReadDate(const std::string& Section, const std::string& Ident, TDateTime Default);
    TDateTime ReadTime(const std::string& Section, const std::string& Ident, TDateTime Default);
    TDateTime ReadDateTime(const std::string& Section, const std::string& Ident, TDateTime Default);
    void WriteDate(const std::string& Section, const std::string& Ident, TDateTime Value);
    void WriteTime(const std::string& Section, const std::string& Ident, TDateTime Value);
    void WriteDateTime(const std::string& Section, const std::string& Ident, TDateTime Value);
    double ReadFloat(const std::string& Section, const std::string& Ident, double Default);
    void WriteFloat(const std::string& Section, const std::string& Ident, double Value);
    double ReadDouble(const std::string& Section, const std::string& Ident, double Default);
    void WriteDouble(const std::string& Section, const std::string& Ident, double Value);
    float ReadSingle(const std::string& Section, const std::string& Ident, float Default);
    void WriteSingle(const std::string& Section, const std::string& Ident, float Value);
    //! 80-bit extended real (stored as the x87 10-byte format).
    long double ReadExtended(const std::string& Section, const std::string& Ident, long double Default);
    void WriteExtended(const std::string& Section, const std::string& Ident, long double Value);

    //! Replaces AList by the stored lines when the item holds at least one
    //! byte; otherwise AList is unchanged.
    void ReadStringList(const std::string& Section, const std::string& Ident, std::vector<std::string>& AList);
    void WriteStringList(const std::string& Section, const std::string& Ident, const std::vector<std::string>& AList);

    //! Reads a font record; ASize is left as it was in binary mode (the record
    //! holds no point size).
    void ReadFont(const std::string& Section, const std::string& Ident, std::string& AName, std::int32_t& ASize,
                  std::int32_t& AColor, std::uint8_t& AStyle, std::uint8_t& ACharset, std::int32_t& AHeight,
                  TFontPitch& APitch);
    void WriteFont(const std::string& Section, const std::string& Ident, const std::string& AName, std::int32_t ASize,
                   std::int32_t AColor, std::uint8_t AStyle, std::uint8_t ACharset, std::int32_t AHeight,
                   TFontPitch APitch);

    //! Missing item: 0 and Value untouched; else Value receives the whole
    //! stored value and the result is its size.
    std::int64_t ReadBinaryStream(const std::string& Section, const std::string& Ident,
                                  std::vector<std::uint8_t>& Value);
    void WriteBinaryStream(const std::string& Section, const std::string& Ident, const std::vector<std::uint8_t>& Value,
                           TItemType ItemType);
    //! Copies the stored value into Buffer, at most Capacity bytes; returns the
    //! number of bytes copied (0 for a missing item). A value larger than the
    //! buffer is cut at Capacity.
    std::int64_t ReadData(const std::string& Section, const std::string& Ident, void* Buffer, std::size_t Capacity);
    //! Stores Count bytes of Buffer as an itBinary item; returns Count.
    std::int64_t WriteData(const std::string& Section, const std::string& Ident, const void* Buffer, std::size_t Count);

    //! Type of a stored item, or false when it is missing (binary store).
    bool ItemTypeOf(const std::string& Section, const std::string& Ident, TItemType& type);

private:
    TItem* FindItem(const std::string& Section, const std::string& Ident);
    TSection* FindSection(const std::string& Section);
    TItem& PrepareItem(const std::string& Section, const std::string& Ident, TItemType type, std::size_t size);
    void WriteRaw(const std::string& Section, const std::string& Ident, TItemType type, const void* data,
                  std::size_t size);
    //! Bytes of a binary-store item when it holds at least `width` bytes.
    const TItem* ReadableItem(const std::string& Section, const std::string& Ident, std::size_t width);
    //! In text mode: true when the Read must come from the text file.
    bool ReadsFromText(const std::string& Section, const std::string& Ident);
    void MarkReadFromText(const std::string& Section, const std::string& Ident);
    void ForgetRemembered();
    bool LoadFromBytes(const std::uint8_t* data, std::size_t size);
    void CopyTextKeysIntoStore();
    //! Copies one text key as a value of `type`; false when the type has no
    //! scalar reader or the text does not parse as that type.
    bool CopyTypedTextKey(const std::string& Section, const std::string& Ident, TItemType type);

    std::string FFileName;
    TNamedList<TSection> FSections;
    int FSectionIndex = -1;
    int FItemIndex = -1;
    bool FUpdateOnClose = false;
    bool FAllowOverwrite = false;
    bool FIsTextIni = false;
    std::unique_ptr<TkemTextIniFile> FTextIni;
    bool FEncryption = false;
    TOnShowProgressEvent FShowLoadProgress;
    TInitShowProgressEvent FInitShowLoadProgress;
    TOnShowProgressEvent FShowSaveProgress;
    TInitShowProgressEvent FInitShowSaveProgress;
};

} // namespace glacimo

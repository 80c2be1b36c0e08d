// Loading, saving and exporting the settings store.

#include "base/BinaryIniFile.h"

#include "base/BinaryIniCodec.h"
#include "base/LittleEndian.h"
#include "base/TextCase.h"
#include "base/TextIniFile.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>
#include <map>
#include <new>
#include <set>
#include <ostream>
#include <sstream>

namespace glacimo {

namespace fs = std::filesystem;

namespace {

// Smallest encoded section (name length, item count) and item (name length,
// value size, type): counts are checked against the bytes left with these.
constexpr std::size_t MinSectionBytes = 8 + 4;
// An item with an empty name and no value still takes 13 bytes: 8 for the name length, 4 for the
// value size and 1 for the type.
constexpr std::size_t MinItemBytes = 8 + 4 + 1;

// Longest first line the text detection looks at; a longer one is not a
// section header.
constexpr std::size_t MaxDetectLine = 65536;

//! Bounds-checked reader over the bytes of a settings file.
class TByteReader {
public:
    TByteReader(const std::uint8_t* data, std::size_t size) : FData(data), FSize(size) {}
    // The subtraction is unsigned, so it holds only while FPos stays at or below FSize. Each
    // method that moves FPos must therefore be preceded by a check against Left().
    std::size_t Left() const { return FSize - FPos; }
    // On failure neither v nor the position changes; the same holds for U8.
    bool U32(std::uint32_t& v)
    {
        if (Left() < 4)
            return false;
        v = le::GetU32(FData + FPos);
        FPos += 4;
        return true;
    }
    bool U8(std::uint8_t& v)
    {
        if (Left() < 1)
            return false;
        v = FData[FPos++];
        return true;
    }
    //! A name: int64 length (its low 32 bits count), then the bytes.
    bool Name(std::string& name)
    {
        if (Left() < 8)
            return false;
        // The upper four bytes of the length field are ignored. The low half is taken as signed,
        // so 0xFFFFFFFF becomes -1 and is refused below instead of being used as a huge length.
        const auto length = static_cast<std::int32_t>(static_cast<std::uint32_t>(le::GetU64(FData + FPos)));
        FPos += 8;
        // The sign test comes first because the casts after it would turn a negative length into a
        // large positive one. The comparison with Left() keeps assign inside the buffer.
        if (length < 0 || static_cast<std::uint32_t>(length) > TkemBinaryIniFile::MaxNameLength ||
            static_cast<std::size_t>(length) > Left())
            return false;
        name.assign(reinterpret_cast<const char*>(FData + FPos), static_cast<std::size_t>(length));
        FPos += static_cast<std::size_t>(length);
        return true;
    }
    // Does no bounds check of its own: the caller must have compared n with Left() first, as
    // LoadFromBytes does for the value size. The result points into the reader's buffer and is not
    // a copy.
    const std::uint8_t* Take(std::size_t n)
    {
        const std::uint8_t* p = FData + FPos;
        FPos += n;
        return p;
    }

private:
    // Borrowed from the caller, which must keep the bytes alive while the reader and pointers from
    // Take are in use.
    const std::uint8_t* FData;
    std::size_t FSize;
    std::size_t FPos = 0;
};

//! The first line that is neither empty nor a ";" comment, trimmed of blanks
//! and control characters, begins with "[" and (cut at ";", trimmed) ends with "]".
bool LooksLikeTextIni(std::istream& in)
{
    std::string line;
    char c = 0;
    bool more = true;
    while (more) {
        line.clear();
        bool tooLong = false;
        // Both CR and LF end a line, so a CRLF pair yields one extra empty line, which is skipped
        // further down. Characters beyond MaxDetectLine are consumed but not stored, which bounds
        // memory when a large binary file has no line break.
        while ((more = static_cast<bool>(in.get(c))) && c != '\n' && c != '\r') {
            if (line.size() < MaxDetectLine)
                line += c;
            else
                tooLong = true;
        }
        std::size_t b = 0, e = line.size();
        // The cast to unsigned char matters: where char is signed, bytes from 0x80 up would be
        // negative, count as blanks and be trimmed, taking the byte-order mark and UTF-8 text with
        // them.
        while (b < e && static_cast<unsigned char>(line[b]) <= ' ')
            ++b;
        while (e > b && static_cast<unsigned char>(line[e - 1]) <= ' ')
            --e;
        std::string trimmed = line.substr(b, e - b);
        if (trimmed.compare(0, 3, "\xEF\xBB\xBF") == 0)
            trimmed.erase(0, 3); // UTF-8 byte-order mark
        // This test stands before the length test, so an overlong comment line is skipped like any
        // other comment and does not decide the result.
        if (trimmed.empty() || trimmed[0] == ';')
            continue;
        // An opening bracket alone proves nothing: a binary file with 91 sections starts with the
        // byte 0x5B, which is "[". That is why the closing bracket is required as well.
        if (tooLong || trimmed[0] != '[')
            return false;
        const std::size_t semicolon = trimmed.find(';');
        if (semicolon != std::string::npos)
            trimmed.erase(semicolon);
        while (!trimmed.empty() && static_cast<unsigned char>(trimmed.back()) <= ' ')
            trimmed.pop_back();
        // For example, "[Mesh] ; note" is cut to "[Mesh] ", trimmed to "[Mesh]" and accepted,
        // while "[Mesh" is refused.
        return !trimmed.empty() && trimmed.back() == ']';
    }
    // Reached when the input holds nothing but blank lines and comments; such a file is then read
    // as binary.
    return false;
}

// Counterpart of TByteReader::Name. SaveToStream checks the name against MaxNameLength before
// calling this, so the narrowing to 32 bits loses nothing there.
void PutName(std::string& out, const std::string& name)
{
    std::uint8_t bytes[8];
    // The length is written as the sign-extended 32-bit length.
    le::PutU64(bytes, static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(name.size()))));
    out.append(reinterpret_cast<const char*>(bytes), 8);
    out += name;
}

void PutU32(std::string& out, std::uint32_t v)
{
    std::uint8_t bytes[4];
    le::PutU32(bytes, v);
    out.append(reinterpret_cast<const char*>(bytes), 4);
}

// This one table serves both directions: SaveToTextIni writes these words and TypeOfWord looks
// them up again. Changing a word means type comments in files exported earlier are no longer
// recognised.
const char* TypeWord(TItemType type)
{
    switch (type) {
    case TItemType::itString: return "String";
    case TItemType::itInteger: return "Integer";
    case TItemType::itBoolean: return "Boolean";
    case TItemType::itDate: return "Date";
    case TItemType::itTime: return "Time";
    case TItemType::itDateTime: return "DateTime";
    case TItemType::itExtended: return "Extended";
    case TItemType::itDouble: return "Double";
    case TItemType::itSingle: return "Single";
    case TItemType::itStrList: return "StringList";
    case TItemType::itFont: return "Font";
    case TItemType::itBinary: break;
    }
    // Binary items have no word, so they get no type comment on export, and TypeOfWord cannot
    // return itBinary.
    return nullptr;
}

//! The item type a type word of an exported text file names; false for an
//! unknown word.
bool TypeOfWord(const std::string& word, TItemType& type)
{
    // Tries every type code through TypeWord, so a type that gains a word there is recognised here
    // without further change, provided its code is within MaxItemTypeCode.
    for (std::uint8_t code = 0; code <= MaxItemTypeCode; ++code) {
        const auto candidate = static_cast<TItemType>(code);
        const char* known = TypeWord(candidate);
        if (known != nullptr && SameTextIgnoringCase(word, known)) {
            type = candidate;
            return true;
        }
    }
    return false;
}

//! Section and key of a text file, compared as the store compares them.
struct TTextKey {
    std::string Section;
    std::string Ident;
    bool operator<(const TTextKey& other) const
    {
        // Sections that differ only in case must fall through to the key comparison. So
        // "Mesh"/"Size" and "MESH"/"size" are the same map key, in step with the case-blind
        // lookup.
        if (!SameTextIgnoringCase(Section, other.Section))
            return LessIgnoringCase(Section, other.Section);
        return LessIgnoringCase(Ident, other.Ident);
    }
};

//! The item types that the type comments of an exported text file state
//! (";" section "=" item "=" type word, one line per item; a later export's
//! line wins). Text without such lines gives an empty map.
std::map<TTextKey, TItemType> TextFileItemTypes(const std::string& fileName)
{
    std::map<TTextKey, TItemType> types;
    std::string content;
    // An unreadable file is treated like one without type comments, so its keys are later copied
    // as plain strings.
    if (!ReadFileBytes(fileName, content))
        return types;
    std::istringstream lines(content);
    for (std::string line; std::getline(lines, line);) {
        // getline splits at LF only. In a CRLF file the CR would otherwise stay at the end of the
        // type word and keep it from matching.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] != ';')
            continue;
        const std::string body = line.substr(1);
        // The line is split from the right, so a section name may itself contain "=". In
        // "Mesh=Size=Integer" the last "=" is at 9 and the one before it at 4, giving section
        // "Mesh", key "Size" and word "Integer". Position 0 is refused because the next search
        // starts at wordAt - 1, which would wrap around.
        const std::size_t wordAt = body.rfind('=');
        if (wordAt == std::string::npos || wordAt == 0)
            continue;
        const std::size_t identAt = body.rfind('=', wordAt - 1);
        if (identAt == std::string::npos)
            continue;
        TItemType type{};
        if (!TypeOfWord(body.substr(wordAt + 1), type))
            continue;
        types[TTextKey{body.substr(0, identAt), body.substr(identAt + 1, wordAt - identAt - 1)}] = type;
    }
    return types;
}

} // namespace

bool TkemBinaryIniFile::LoadFromFile(const std::string& AFile)
{
    // The name is bound before any check, so after a failed load the store still points to AFile,
    // and a later UpdateFile writes there.
    FFileName = AFile;
    std::error_code ec;
    if (!fs::is_regular_file(AFile, ec) || fs::file_size(AFile, ec) == 0 || ec)
        return false;
    std::ifstream in(AFile, std::ios::binary);
    if (!in)
        return false;
    if (LooksLikeTextIni(in)) {
        FIsTextIni = true;
        FTextIni = std::make_unique<TkemTextIniFile>(AFile);
        ForgetRemembered();
        return true;
    }
    FIsTextIni = false;
    FTextIni.reset();
    // The detection may have read to the end of the file and left the stream in a failed state.
    // Without clear() the seek back to the start would fail.
    in.clear();
    in.seekg(0);
    return LoadFromStream(in);
}

bool TkemBinaryIniFile::LoadFromStream(std::istream& AStream)
{
    try {
        std::string bytes;
        const std::istream::pos_type start = AStream.tellg();
        // A seekable stream is measured first and read in one block from its current position. If
        // it cannot report or change its position, the error state is cleared and the bytes are
        // collected one by one until the end.
        if (start != std::istream::pos_type(-1) && AStream.seekg(0, std::ios::end)) {
            const std::istream::pos_type end = AStream.tellg();
            AStream.seekg(start);
            if (end < start)
                return false;
            bytes.resize(static_cast<std::size_t>(end - start));
            AStream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            if (static_cast<std::size_t>(AStream.gcount()) != bytes.size())
                return false;
        } else {
            AStream.clear();
            bytes.assign(std::istreambuf_iterator<char>(AStream), std::istreambuf_iterator<char>());
        }
        return LoadFromBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    } catch (const std::bad_alloc&) {
        // Running out of memory is reported as a failed load, as are the exceptions of a stream
        // that the caller has set to throw.
        return false;
    } catch (const std::ios_base::failure&) {
        return false;
    }
}

bool TkemBinaryIniFile::LoadFromBytes(const std::uint8_t* data, std::size_t size)
{
    ForgetRemembered();
    try {
        TByteReader in(data, size);
        std::uint32_t sectionCount = 0;
        if (!in.U32(sectionCount) || sectionCount > MaxSectionCount)
            return false;
        // Dividing the bytes left avoids an overflow that multiplying the count could cause. With
        // 120 bytes left at most 120 / 12 = 10 sections can follow, so a claimed count of 11 is
        // refused before the start callback runs.
        if (sectionCount > in.Left() / MinSectionBytes)
            return false;
        if (FInitShowLoadProgress)
            FInitShowLoadProgress(this, static_cast<int>(sectionCount));
        std::string name;
        for (std::uint32_t k = 1; k <= sectionCount; ++k) {
            if (!in.Name(name))
                return false;
            // The section joins the store before its items are read, which is why a failure
            // further down leaves it there with the items read so far. The variable name is reused
            // for item names from here on; the section is reached only through this reference.
            TSection& section = FSections.Append(name, std::make_unique<TSection>());
            std::uint32_t itemCount = 0;
            if (!in.U32(itemCount) || itemCount > MaxItemCount)
                return false;
            if (itemCount > in.Left() / MinItemBytes)
                return false;
            for (std::uint32_t i = 0; i < itemCount; ++i) {
                std::uint32_t valueSize = 0;
                std::uint8_t type = 0;
                if (!in.Name(name) || !in.U32(valueSize) || !in.U8(type))
                    return false;
                // Both tests must pass before the item is created: the type byte is cast to the
                // enum unchecked, and valueSize decides both the allocation and how far Take
                // moves.
                if (type > MaxItemTypeCode || valueSize > in.Left())
                    return false;
                auto item = std::make_unique<TItem>(static_cast<TItemType>(type), valueSize);
                // An empty value is legal and has nothing to copy, so neither Data() nor Take is
                // used for it.
                if (valueSize > 0)
                    std::memcpy(item->Data(), in.Take(valueSize), valueSize);
                section.FItems.Append(name, std::move(item));
            }
            if (FShowLoadProgress)
                FShowLoadProgress(this, static_cast<int>(k));
        }
        // Success means that all declared sections were read; bytes after the last one are not
        // looked at.
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void TkemBinaryIniFile::CopyTextKeysIntoStore()
{
    // Outside text mode there is nothing to copy, so SaveToStream can call this unconditionally.
    if (!FIsTextIni || !FTextIni)
        return;
    // Keys of the text file that were neither read nor written go into the
    // store too, so turning the file into a binary one loses nothing. Where
    // the file's type comments (written by SaveToTextIni) name an item's type,
    // the key is read as a Read of that type would read it, so a later binary
    // Read of that type finds its value; other keys keep their text.
    const std::map<TTextKey, TItemType> types = TextFileItemTypes(FTextIni->FileName());
    // Keys that belong to a string list. The second pass skips them, so a list is not also stored
    // as separate strings.
    std::set<TTextKey> listLines;
    for (const auto& [where, type] : types) {
        // String lists go first because one item is spread over several text keys. An item already
        // in the store is left alone here and in the second pass, so a value held in memory wins
        // over the file's text.
        if (type != TItemType::itStrList || FindItem(where.Section, where.Ident) != nullptr)
            continue;
        const std::string count = "Num" + where.Ident;
        if (!FTextIni->ValueExists(where.Section, count))
            continue;
        std::vector<std::string> list;
        ReadStringList(where.Section, where.Ident, list);
        // For a list "Layers" with two lines, the keys NumLayers, Layers1 and Layers2 are
        // recorded; the numbering starts at 1.
        listLines.insert(TTextKey{where.Section, count});
        for (std::size_t i = 1; i <= list.size(); ++i)
            listLines.insert(TTextKey{where.Section, where.Ident + std::to_string(i)});
    }
    std::vector<std::string> sections;
    std::vector<std::string> keys;
    FTextIni->ReadSections(sections);
    for (const auto& section : sections) {
        FTextIni->ReadSection(section, keys);
        for (const auto& key : keys) {
            if (FindItem(section, key) != nullptr || listLines.count(TTextKey{section, key}) != 0)
                continue;
            const auto typed = types.find(TTextKey{section, key});
            // Without a type comment, or when the text does not fit the stated type, the key is
            // kept as a string, so its text is not lost.
            if (typed == types.end() || !CopyTypedTextKey(section, key, typed->second))
                WriteString(section, key, FTextIni->ReadString(section, key, ""));
            MarkReadFromText(section, key);
        }
    }
}

bool TkemBinaryIniFile::CopyTypedTextKey(const std::string& Section, const std::string& Ident, TItemType type)
{
    // A text that does not parse as its type answers each of two defaults
    // with itself; such a key keeps its text instead of becoming a default.
    const auto copy = [&](auto read, auto write, auto low, auto high) {
        // With the defaults 0 and 1, the text "7" answers 7 both times and is written, while "abc"
        // answers 0 and then 1 and is rejected. The two defaults must therefore differ. A NaN is
        // unequal to itself, so it also takes the rejecting path.
        const auto a = (FTextIni.get()->*read)(Section, Ident, low);
        const auto b = (FTextIni.get()->*read)(Section, Ident, high);
        if (a != b)
            return false;
        (this->*write)(Section, Ident, a);
        return true;
    };
    switch (type) {
    case TItemType::itInteger: return copy(&TkemTextIniFile::ReadInteger, &TkemBinaryIniFile::WriteInteger, 0, 1);
    case TItemType::itBoolean: return copy(&TkemTextIniFile::ReadBool, &TkemBinaryIniFile::WriteBool, false, true);
    case TItemType::itDate: return copy(&TkemTextIniFile::ReadDate, &TkemBinaryIniFile::WriteDate, 0.0, 1.0);
    // 0.5 stands in for the 1.0 used with dates: in a day-based time value, 0.0 and 1.0 are both
    // midnight and differ only in the day, whereas 0.5 is noon.
    case TItemType::itTime: return copy(&TkemTextIniFile::ReadTime, &TkemBinaryIniFile::WriteTime, 0.0, 0.5);
    case TItemType::itDateTime:
        return copy(&TkemTextIniFile::ReadDateTime, &TkemBinaryIniFile::WriteDateTime, 0.0, 1.0);
    case TItemType::itDouble: return copy(&TkemTextIniFile::ReadFloat, &TkemBinaryIniFile::WriteDouble, 0.0, 1.0);
    // The two answers are compared as doubles, before the value is narrowed to float.
    case TItemType::itSingle: {
        const double a = FTextIni->ReadFloat(Section, Ident, 0.0);
        if (a != FTextIni->ReadFloat(Section, Ident, 1.0))
            return false;
        WriteSingle(Section, Ident, static_cast<float>(a));
        return true;
    }
    // The value passes through a double, so it carries no more than double precision even though
    // the stored item is wider.
    case TItemType::itExtended: {
        const double a = FTextIni->ReadFloat(Section, Ident, 0.0);
        if (a != FTextIni->ReadFloat(Section, Ident, 1.0))
            return false;
        WriteExtended(Section, Ident, a);
        return true;
    }
    // Strings need no conversion, and lists and fonts have no single-key reader, so the caller
    // keeps the text of such keys.
    default: return false;
    }
}

void TkemBinaryIniFile::SaveToStream(std::ostream& AStream)
{
    // Must run before the section count is taken: it can add sections and items, and a count
    // written earlier would no longer match what follows.
    CopyTextKeysIntoStore();
    const auto fail = [](const std::string& what) {
        throw EBinaryIniError("TkemBinaryIniFile::SaveToStream: " + what);
    };
    // The writer keeps to the limits the reader enforces, so every file it
    // writes loads again.
    if (static_cast<std::uint32_t>(FSections.Count()) > MaxSectionCount)
        fail("too many sections");
    std::string out;
    PutU32(out, static_cast<std::uint32_t>(FSections.Count()));
    AStream.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (FInitShowSaveProgress)
        FInitShowSaveProgress(this, FSections.Count());
    for (int k = 0; k < FSections.Count(); ++k) {
        const TSection& section = FSections.Object(k);
        // Limits are checked section by section, so an exception here can leave earlier sections
        // already in the stream. UpdateFile copes with that by writing to a separate .part file.
        if (FSections.Name(k).size() > MaxNameLength)
            fail("section name too long: " + FSections.Name(k).substr(0, 64));
        if (static_cast<std::uint32_t>(section.FItems.Count()) > MaxItemCount)
            fail("too many items in section " + FSections.Name(k));
        // Each section is assembled in memory and written in one call. The field order must match
        // LoadFromBytes: name, value size, type, value. A 4-byte integer item named "N" takes 9 +
        // 4 + 1 + 4 = 18 bytes.
        out.clear();
        PutName(out, FSections.Name(k));
        PutU32(out, static_cast<std::uint32_t>(section.FItems.Count()));
        for (int i = 0; i < section.FItems.Count(); ++i) {
            const std::string& name = section.FItems.Name(i);
            if (name.size() > MaxNameLength)
                fail("item name too long: " + name.substr(0, 64));
            const TItem& item = section.FItems.Object(i);
            PutName(out, name);
            PutU32(out, item.Size());
            out += static_cast<char>(item.ItemType());
            out.append(reinterpret_cast<const char*>(item.Data()), item.Size());
        }
        AStream.write(out.data(), static_cast<std::streamsize>(out.size()));
        if (!AStream)
            fail("write failed");
        if (FShowSaveProgress)
            FShowSaveProgress(this, k + 1);
    }
    // Flushing brings errors held back by buffering to light before success is reported. For a
    // store without sections, this is also the only check of the stream.
    AStream.flush();
    if (!AStream)
        fail("write failed");
}

void TkemBinaryIniFile::UpdateFile()
{
    // A store bound to no file has nowhere to write, so this is a silent no-op, not an error.
    if (FFileName.empty())
        return;
    const fs::path target(FFileName);
    const fs::path part(FFileName + ".part");
    const fs::path backup(FFileName + ".bak");
    std::error_code ec;
    fs::remove(part, ec);
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out)
            throw EBinaryIniError("TkemBinaryIniFile::UpdateFile: cannot create \"" + part.string() + "\"");
        SaveToStream(out);
        // Closing explicitly makes a failed final flush visible in the stream state; the
        // destructor would hide it. The file must also be closed before the renames, since Windows
        // may refuse to rename an open file.
        out.close();
        if (!out)
            throw EBinaryIniError("TkemBinaryIniFile::UpdateFile: cannot write \"" + part.string() + "\"");
    }
    // With overwriting off, the finished .part file stays beside the target, which is not touched.
    if (!FAllowOverwrite)
        return;
    // Records whether the old file really was moved away, so that the error path restores a backup
    // made by this call and not a stale one. If the move fails, the rename below still tries to
    // replace the target directly.
    bool backedUp = false;
    if (fs::exists(target, ec)) {
        fs::remove(backup, ec);
        fs::rename(target, backup, ec);
        backedUp = !ec;
    }
    fs::rename(part, target, ec);
    if (ec) {
        if (backedUp) {
            // A separate error code keeps ec intact, so the exception reports why the replacement
            // failed and not how the restore went.
            std::error_code restore;
            fs::rename(backup, target, restore);
        }
        throw EBinaryIniError("TkemBinaryIniFile::UpdateFile: cannot replace \"" + FFileName + "\": " + ec.message());
    }
    fs::remove(backup, ec);
}

void TkemBinaryIniFile::SaveToTextIni(const std::string& FileName)
{
    std::string comments;
    {
        // The block ends the text file object's life before the file is read back below, so its
        // output must be complete by then.
        TkemTextIniFile text(FileName);
        text.BeginUpdate();
        for (int k = 0; k < FSections.Count(); ++k) {
            const std::string& section = FSections.Name(k);
            const TSection& items = FSections.Object(k);
            for (int i = 0; i < items.FItems.Count(); ++i) {
                const std::string& key = items.FItems.Name(i);
                const TItem& item = items.FItems.Object(i);
                const std::uint8_t* p = item.Data();
                const std::size_t size = item.Size();
                switch (item.ItemType()) {
                case TItemType::itString:
                    text.WriteString(section, key, binini::DecodeString(item, FEncryption));
                    break;
                case TItemType::itInteger:
                    // A stored value shorter than its type exports as zero (false for a boolean),
                    // so the decoders do not read past the item's end: a 2-byte integer item
                    // becomes 0.
                    text.WriteInteger(section, key, size >= 4 ? static_cast<std::int32_t>(le::GetU32(p)) : 0);
                    break;
                case TItemType::itBoolean: text.WriteBool(section, key, size >= 1 && p[0] != 0); break;
                case TItemType::itDate: text.WriteDate(section, key, size >= 8 ? le::GetDouble(p) : 0); break;
                case TItemType::itTime: text.WriteTime(section, key, size >= 8 ? le::GetDouble(p) : 0); break;
                case TItemType::itDateTime: text.WriteDateTime(section, key, size >= 8 ? le::GetDouble(p) : 0); break;
                case TItemType::itExtended:
                    text.WriteFloat(section, key, size >= 10 ? static_cast<double>(le::GetExtended(p)) : 0);
                    break;
                case TItemType::itDouble: text.WriteFloat(section, key, size >= 8 ? le::GetDouble(p) : 0); break;
                case TItemType::itSingle: text.WriteFloat(section, key, size >= 4 ? le::GetSingle(p) : 0); break;
                case TItemType::itStrList: {
                    text.WriteStringList(section, key, binini::DecodeStringList(item));
                    break;
                }
                case TItemType::itFont: {
                    std::string name;
                    std::int32_t height = 0, color = 0, pointSize = 0;
                    std::uint8_t style = 0, charset = 0;
                    TFontPitch pitch = TFontPitch::fpDefault;
                    // Height, character set and pitch are decoded because the record holds them,
                    // but only name, colour and style go on to the text file.
                    binini::DecodeFont(item, name, color, style, charset, height, pitch);
                    // The record holds no point size.
                    text.WriteFont(section, key, name, pointSize, color, style);
                    break;
                }
                case TItemType::itBinary: break;
                }
                // The comments are collected here and appended once the values are written. An
                // integer item Size in section Mesh gives ";Mesh=Size=Integer", the form
                // TextFileItemTypes parses. Exporting again adds further lines, and the last one
                // for a key counts.
                if (const char* word = TypeWord(item.ItemType()))
                    comments += ";" + section + "=" + key + "=" + word + "\n";
            }
        }
        text.EndUpdate();
    }
    // Append the type comments in the file's own line breaks and encoding.
    std::string content;
    if (!ReadFileBytes(FileName, content))
        throw EBinaryIniError("TkemBinaryIniFile::SaveToTextIni: cannot read \"" + FileName + "\"");
    // The first break found decides for the whole file: LF first means "\n", CR first means
    // "\r\n". A file without a break also gets "\r\n".
    const std::size_t firstBreak = content.find_first_of("\r\n");
    const std::string lineBreak = firstBreak != std::string::npos && content[firstBreak] == '\n' ? "\n" : "\r\n";
    // Without this the first type comment would be joined to the file's last line and become part
    // of its value.
    if (!content.empty() && content.back() != '\n' && content.back() != '\r')
        content += lineBreak;
    std::istringstream lines(comments);
    for (std::string line; std::getline(lines, line);)
        content += line + lineBreak;
    std::ofstream out(FileName, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    // Checked after close, so that a failure to write out buffered data is also caught.
    if (!out)
        throw EBinaryIniError("TkemBinaryIniFile::SaveToTextIni: cannot write \"" + FileName + "\"");
}

} // namespace glacimo

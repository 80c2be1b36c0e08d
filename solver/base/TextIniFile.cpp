/*
 * Loads a text INI file into an ordered list of sections and lines, answers reads from that
 * memory, and rewrites the whole file after a change. Parse keeps comments, blank lines and
 * headers as raw text so that Flush can put them back. Typed reads go through ReadValue or
 * ReadString and fall back to the caller's default; typed writes turn their value into text and
 * end in WriteString. Flush does nothing while FUpdateDepth is above zero, so a BeginUpdate
 * without its EndUpdate leaves changes in memory. Where names repeat, lookups take the first
 * match.
 */
#include "base/TextIniFile.h"

#include "base/BinaryIniItems.h"
#include "base/IniFileErrors.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unordered_map>

namespace glacimo {

namespace {

bool IsBlank(char c)
{
    // The cast keeps bytes from 0x80 up, such as UTF-8 text, from comparing as negative and being
    // trimmed where char is signed.
    return static_cast<unsigned char>(c) <= ' ';
}

std::string Trim(const std::string& s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    // Stopping at b makes all-blank text give an empty string instead of running below the start.
    while (e > b && IsBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

bool SameName(const std::string& a, const std::string& b)
{
    return FoldName(a) == FoldName(b);
}

//! Section name of a "[name]" line (cut at a ";" comment), or false.
bool SectionName(const std::string& rawLine, std::string& name)
{
    std::string line = Trim(rawLine);
    if (line.empty() || line[0] != '[')
        return false;
    // Cutting at the semicolon before looking for the closing bracket makes "[Main] ; note" give
    // Main, while "[a;b]" is cut to "[a" and is no header.
    const std::size_t semicolon = line.find(';');
    if (semicolon != std::string::npos)
        line = Trim(line.substr(0, semicolon));
    if (line.size() < 2 || line.back() != ']')
        return false;
    name = Trim(line.substr(1, line.size() - 2));
    return true;
}

//! Value text as a reader sees it: trimmed, one pair of enclosing quotes removed.
std::string Unquote(const std::string& raw)
{
    std::string v = Trim(raw);
    // The size test keeps a lone quote character from matching itself as a pair. Blanks inside the
    // quotes survive, since trimming comes first.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

// Accepts an optional sign, then decimal or 0x digits that must run to the end of the text; value
// is left alone on failure. "-0x10" gives -16, and "12 kg" fails.
bool ParseInteger(const std::string& text, std::int32_t& value)
{
    std::string t = Trim(text);
    bool negative = false;
    std::size_t pos = 0;
    if (pos < t.size() && (t[pos] == '-' || t[pos] == '+'))
        negative = t[pos++] == '-';
    int base = 10;
    if (t.size() - pos > 2 && t[pos] == '0' && (t[pos + 1] == 'x' || t[pos + 1] == 'X')) {
        base = 16;
        pos += 2;
    }
    if (pos >= t.size())
        return false;
    // 64 bits hold 2147483648, the magnitude of the smallest 32-bit value, before the sign is
    // applied.
    std::int64_t magnitude = 0;
    const char* first = t.data() + pos;
    const char* last = t.data() + t.size();
    const auto [ptr, ec] = std::from_chars(first, last, magnitude, base);
    // from_chars takes a minus sign itself, so the test for a negative magnitude rejects a second
    // sign, as in "--5".
    if (ec != std::errc() || ptr != last || magnitude < 0)
        return false;
    const std::int64_t v = negative ? -magnitude : magnitude;
    // Hexadecimal text names a bit pattern: 0xFFFFFFFF reads as -1.
    if (base == 16 && !negative && v <= 0xFFFFFFFFll) {
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
        return true;
    }
    if (v < INT32_MIN || v > INT32_MAX)
        return false;
    value = static_cast<std::int32_t>(v);
    return true;
}

std::string FloatText(double value)
{
    char text[64];
    // Fifteen digits drop binary rounding noise, so the sum 0.1 + 0.2 is written as 0.3. to_chars
    // ignores the locale, so the decimal point stays a point.
    const auto res = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    return std::string(text, res.ptr);
}

} // namespace

bool ReadFileBytes(const std::string& fileName, std::string& content)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // Copying an empty file sets the fail bit on buffer, not on in, so an empty file still
    // succeeds with empty content.
    if (in.bad())
        return false;
    content = buffer.str();
    return true;
}

TkemTextIniFile::TkemTextIniFile(const std::string& fileName) : FFileName(fileName)
{
    std::string content;
    if (ReadFileBytes(fileName, content))
        Parse(content);
}

void TkemTextIniFile::Parse(const std::string& content)
{
    std::size_t pos = 0;
    if (content.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        // Kept aside so that a header on the first line still starts with its bracket; Flush
        // writes it back.
        FBom = content.substr(0, 3);
        pos = 3;
    }
    // The first break found sets the ending Flush uses for every line, so a file with mixed
    // endings becomes uniform when rewritten. Without a break, or with a CR first, CR LF stays.
    const std::size_t firstBreak = content.find_first_of("\r\n", pos);
    if (firstBreak != std::string::npos && content[firstBreak] == '\n')
        FLineBreak = "\n";
    while (pos < content.size()) {
        std::size_t end = content.find_first_of("\r\n", pos);
        if (end == std::string::npos)
            end = content.size();
        const std::string raw = content.substr(pos, end - pos);
        pos = end;
        if (pos < content.size()) {
            // CR LF, a lone LF and a lone CR each end one line.
            pos += (content[pos] == '\r' && pos + 1 < content.size() && content[pos + 1] == '\n') ? 2 : 1;
        }
        std::string name;
        if (SectionName(raw, name)) {
            FSections.push_back(TTextSection{raw, name, {}});
            continue;
        }
        TLine line;
        const std::string trimmed = Trim(raw);
        const std::size_t eq = raw.find('=');
        // Key lines need an enclosing section; ahead of the first header even "a=b" is kept as raw
        // text.
        if (!trimmed.empty() && trimmed[0] != ';' && eq != std::string::npos && !FSections.empty()) {
            line.isKey = true;
            // Only the first equals sign splits, so "a=b=c" has key a and value "b=c". The value
            // keeps its blanks and quotes for the rewrite, while blanks around the key are
            // dropped.
            line.key = Trim(raw.substr(0, eq));
            line.value = raw.substr(eq + 1);
        } else {
            line.value = raw;
        }
        if (FSections.empty())
            FPreamble.push_back(raw);
        else
            FSections.back().lines.push_back(line);
    }
}

const TkemTextIniFile::TTextSection* TkemTextIniFile::FindSection(const std::string& Section) const
{
    const std::string folded = FoldName(Section);
    for (const auto& s : FSections)
        if (FoldName(s.name) == folded)
            return &s;
    return nullptr;
}

TkemTextIniFile::TTextSection* TkemTextIniFile::FindSection(const std::string& Section)
{
    return const_cast<TTextSection*>(static_cast<const TkemTextIniFile*>(this)->FindSection(Section));
}

const TkemTextIniFile::TLine* TkemTextIniFile::FindKey(const std::string& Section, const std::string& Ident) const
{
    // Only the first section with this name is searched, even when a later one holds the key.
    const TTextSection* s = FindSection(Section);
    if (s == nullptr)
        return nullptr;
    const std::string folded = FoldName(Ident);
    for (const auto& line : s->lines)
        if (line.isKey && FoldName(line.key) == folded)
            return &line;
    return nullptr;
}

// Tells a missing key, which returns false, from an empty one, which returns true with empty text.
// ReadString therefore gives empty text, not Default, for "Key=".
bool TkemTextIniFile::ReadValue(const std::string& Section, const std::string& Ident, std::string& value) const
{
    const TLine* line = FindKey(Section, Ident);
    if (line == nullptr)
        return false;
    value = Unquote(line->value);
    return true;
}

std::string TkemTextIniFile::ReadString(const std::string& Section, const std::string& Ident,
                                        const std::string& Default) const
{
    std::string value;
    return ReadValue(Section, Ident, value) ? value : Default;
}

void TkemTextIniFile::WriteString(const std::string& Section, const std::string& Ident, const std::string& Value)
{
    TTextSection* s = FindSection(Section);
    if (s == nullptr) {
        FSections.push_back(TTextSection{"[" + Section + "]", Section, {}});
        s = &FSections.back();
    }
    const std::string folded = FoldName(Ident);
    TLine* found = nullptr;
    std::size_t lastKey = 0;
    bool anyKey = false;
    for (std::size_t i = 0; i < s->lines.size(); ++i) {
        if (!s->lines[i].isKey)
            continue;
        anyKey = true;
        lastKey = i;
        if (found == nullptr && FoldName(s->lines[i].key) == folded)
            found = &s->lines[i];
    }
    if (found != nullptr) {
        found->value = Value;
    } else {
        // In a section without keys the new line goes directly under the header, ahead of any
        // comments.
        TLine line{true, Ident, Value};
        // New keys go after the section's last key, before trailing blank lines.
        const std::size_t at = anyKey ? lastKey + 1 : 0;
        s->lines.insert(s->lines.begin() + static_cast<std::ptrdiff_t>(at), line);
    }
    Flush();
}

std::int32_t TkemTextIniFile::ReadInteger(const std::string& Section, const std::string& Ident,
                                          std::int32_t Default) const
{
    std::string text;
    std::int32_t value = 0;
    return ReadValue(Section, Ident, text) && ParseInteger(text, value) ? value : Default;
}

void TkemTextIniFile::WriteInteger(const std::string& Section, const std::string& Ident, std::int32_t Value)
{
    WriteString(Section, Ident, std::to_string(Value));
}

bool TkemTextIniFile::ReadBool(const std::string& Section, const std::string& Ident, bool Default) const
{
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TkemTextIniFile::WriteBool(const std::string& Section, const std::string& Ident, bool Value)
{
    WriteString(Section, Ident, Value ? "1" : "0");
}

// ReadTime and ReadDateTime come here too, so all three accept the same texts; only the writers
// differ in form.
TDateTime TkemTextIniFile::ReadDate(const std::string& Section, const std::string& Ident, TDateTime Default) const
{
    std::string text;
    TDateTime value = 0;
    return ReadValue(Section, Ident, text) && TextToDateTime(text, value) ? value : Default;
}

TDateTime TkemTextIniFile::ReadTime(const std::string& Section, const std::string& Ident, TDateTime Default) const
{
    return ReadDate(Section, Ident, Default);
}

TDateTime TkemTextIniFile::ReadDateTime(const std::string& Section, const std::string& Ident, TDateTime Default) const
{
    return ReadDate(Section, Ident, Default);
}

void TkemTextIniFile::WriteDate(const std::string& Section, const std::string& Ident, TDateTime Value)
{
    WriteString(Section, Ident, DateToText(Value));
}

void TkemTextIniFile::WriteTime(const std::string& Section, const std::string& Ident, TDateTime Value)
{
    WriteString(Section, Ident, TimeToText(Value));
}

void TkemTextIniFile::WriteDateTime(const std::string& Section, const std::string& Ident, TDateTime Value)
{
    WriteString(Section, Ident, DateTimeToText(Value));
}

double TkemTextIniFile::ReadFloat(const std::string& Section, const std::string& Ident, double Default) const
{
    std::string text = ReadString(Section, Ident, "");
    if (text.empty())
        return Default;
    // Letters become points too, so a word like "nan" fails to parse, and "1,234.5" turns into
    // "1.234.5", where parsing stops at the second point and Default is returned.
    for (char& c : text)
        if (!(c == '+' || c == '-' || c == 'E' || c == 'e' || (c >= '0' && c <= '9')))
            c = '.';
    std::size_t start = 0;
    if (text[0] == '+')
        start = 1; // from_chars takes no plus sign
    double value = 0;
    const char* last = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data() + start, last, value, std::chars_format::general);
    if (ec != std::errc() || ptr != last)
        return Default;
    return value;
}

void TkemTextIniFile::WriteFloat(const std::string& Section, const std::string& Ident, double Value)
{
    WriteString(Section, Ident, FloatText(Value));
}

void TkemTextIniFile::ReadStringList(const std::string& Section, const std::string& Ident,
                                     std::vector<std::string>& AList) const
{
    std::int32_t n = ReadInteger(Section, "Num" + Ident, 0);
    // Zero stands for a missing or unreadable count as well as a stored 0; the caller's list then
    // sets the length.
    if (n == 0)
        n = static_cast<std::int32_t>(AList.size());
    std::vector<std::string> defaults = std::move(AList);
    AList.clear();
    if (n < 0)
        return;
    // The count is read from the file: bound the list it can make us build.
    if (n > MaxTextListLines)
        n = MaxTextListLines;
    // One pass builds an index, so long lists need no section scan per item. emplace keeps the
    // first of repeated keys, as FindKey does.
    std::unordered_map<std::string, std::string> values;
    if (const TTextSection* s = FindSection(Section)) {
        for (const auto& line : s->lines)
            if (line.isKey)
                values.emplace(FoldName(line.key), Unquote(line.value));
    }
    // Keys count from 1, defaults from 0. With a count of 3, only key 2 stored and old lines a and
    // b, the result is a, the stored text, and an empty line.
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const auto it = values.find(FoldName(Ident + std::to_string(i)));
        if (it != values.end())
            AList.push_back(it->second);
        else
            AList.push_back(index <= defaults.size() ? defaults[index - 1] : std::string());
    }
}

void TkemTextIniFile::WriteStringList(const std::string& Section, const std::string& Ident,
                                      const std::vector<std::string>& AList)
{
    // Batching replaces a file rewrite per line with a single one at the end. Keys numbered past
    // the new size stay in the file.
    BeginUpdate();
    WriteInteger(Section, "Num" + Ident, static_cast<std::int32_t>(AList.size()));
    for (std::size_t i = 0; i < AList.size(); ++i)
        WriteString(Section, Ident + std::to_string(i + 1), AList[i]);
    EndUpdate();
}

void TkemTextIniFile::ReadFont(const std::string& Section, const std::string& Ident, std::string& AName,
                               std::int32_t& ASize, std::int32_t& AColor, std::uint8_t& AStyle) const
{
    AName = ReadString(Section, Ident + "_Name", AName);
    ASize = ReadInteger(Section, Ident + "_Size", ASize);
    const char* const keys[] = {"_Bold", "_Italic", "_Underline", "_StrikeOut"};
    for (unsigned bit = 0; bit < 4; ++bit) {
        const auto mask = static_cast<std::uint8_t>(1u << bit);
        // Each bit is settled by itself, and a missing key keeps the caller's bit: AStyle 5 (bold
        // and underline) with only "_Bold" stored, as 0, becomes 4.
        const bool set = ReadBool(Section, Ident + keys[bit], (AStyle & mask) != 0);
        AStyle = static_cast<std::uint8_t>(set ? (AStyle | mask) : (AStyle & ~mask));
    }
    AColor = ReadInteger(Section, Ident + "_Color", AColor);
}

void TkemTextIniFile::WriteFont(const std::string& Section, const std::string& Ident, const std::string& AName,
                                std::int32_t ASize, std::int32_t AColor, std::uint8_t AStyle)
{
    BeginUpdate();
    WriteString(Section, Ident + "_Name", AName);
    WriteInteger(Section, Ident + "_Size", ASize);
    WriteBool(Section, Ident + "_Bold", (AStyle & 1) != 0);
    WriteBool(Section, Ident + "_Italic", (AStyle & 2) != 0);
    // This spelling and the "_Underline" that ReadFont asks for meet only because key names are
    // compared folded.
    WriteBool(Section, Ident + "_UnderLine", (AStyle & 4) != 0);
    WriteBool(Section, Ident + "_StrikeOut", (AStyle & 8) != 0);
    WriteInteger(Section, Ident + "_Color", AColor);
    EndUpdate();
}

bool TkemTextIniFile::SectionExists(const std::string& Section) const
{
    return FindSection(Section) != nullptr;
}

bool TkemTextIniFile::ValueExists(const std::string& Section, const std::string& Ident) const
{
    // A key with an empty value counts as existing.
    return FindKey(Section, Ident) != nullptr;
}

void TkemTextIniFile::ReadSection(const std::string& Section, std::vector<std::string>& Strings) const
{
    Strings.clear();
    const TTextSection* s = FindSection(Section);
    if (s == nullptr)
        return;
    for (const auto& line : s->lines)
        if (line.isKey)
            Strings.push_back(line.key);
}

void TkemTextIniFile::ReadSections(std::vector<std::string>& Strings) const
{
    Strings.clear();
    for (const auto& s : FSections) {
        bool seen = false;
        for (const auto& name : Strings)
            seen = seen || SameName(name, s.name);
        if (!seen)
            Strings.push_back(s.name);
    }
}

void TkemTextIniFile::EraseSection(const std::string& Section)
{
    const std::string folded = FoldName(Section);
    for (auto it = FSections.begin(); it != FSections.end();) {
        // Every match is removed, since a later duplicate left behind would bring the section back
        // in lookups.
        if (FoldName(it->name) == folded)
            it = FSections.erase(it);
        else
            ++it;
    }
    Flush();
}

void TkemTextIniFile::DeleteKey(const std::string& Section, const std::string& Ident)
{
    TTextSection* s = FindSection(Section);
    if (s == nullptr)
        return;
    const std::string folded = FoldName(Ident);
    for (auto it = s->lines.begin(); it != s->lines.end(); ++it) {
        if (it->isKey && FoldName(it->key) == folded) {
            s->lines.erase(it);
            break;
        }
    }
    // Runs even when no key matched, so the file is rewritten either way; a missing section
    // returns earlier without writing.
    Flush();
}

void TkemTextIniFile::EndUpdate()
{
    // Only the outermost call of nested updates writes, and a call without a BeginUpdate is
    // ignored.
    if (FUpdateDepth > 0 && --FUpdateDepth == 0)
        Flush();
}

void TkemTextIniFile::Flush()
{
    if (FUpdateDepth > 0)
        return;
    std::string content = FBom;
    for (const auto& line : FPreamble)
        content += line + FLineBreak;
    for (const auto& s : FSections) {
        content += s.header + FLineBreak;
        for (const auto& line : s.lines)
            content += (line.isKey ? line.key + "=" + line.value : line.value) + FLineBreak;
    }
    std::ofstream out(FFileName, std::ios::binary | std::ios::trunc);
    // On this failure or the one below, the sections in memory keep the change, so a later write
    // tries it again.
    if (!out)
        throw EBinaryIniError("TkemTextIniFile: cannot create \"" + FFileName + "\"");
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closing pushes out buffered bytes, so a full disk may show up only here; the stream is
    // therefore tested afterwards.
    out.close();
    if (!out)
        throw EBinaryIniError("TkemTextIniFile: cannot write \"" + FFileName + "\"");
}

} // namespace glacimo

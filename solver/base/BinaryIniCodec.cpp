/*
 * Turns strings, string lists and font records into the bytes held by a settings item, and back.
 * The functions keep no state; the encoders return a buffer for the caller to store, and the
 * decoders work from the item's data pointer and size. Scrambling applies to plain strings only.
 */
#include "base/BinaryIniCodec.h"

#include "base/LittleEndian.h"
#include "base/StringScrambler.h"

#include <cstring>

namespace glacimo::binini {

namespace {
// Height 4, pitch 1, style 1, charset 1, colour 4 and name length 8 bytes make 19; the offsets
// used below must add up to this.
constexpr std::size_t FontHeaderSize = 19;
}

std::string DecodeString(const TItem& item, bool scrambled)
{
    const auto* bytes = reinterpret_cast<const char*>(item.Data());
    std::size_t length = item.Size();
    if (scrambled) {
        // Scrambled text may hold a 0 byte; the value ends at its terminator.
        if (length > 0 && bytes[length - 1] == '\0')
            --length;
        return UnscrambleString(std::string(bytes, length));
    }
    // Without a NUL the whole item is the text, so a missing terminator does not lead to a read
    // past its end.
    const void* nul = length > 0 ? std::memchr(bytes, 0, length) : nullptr;
    if (nul != nullptr)
        length = static_cast<std::size_t>(static_cast<const char*>(nul) - bytes);
    return std::string(bytes, length);
}

std::string EncodeStringList(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

// Empty lines inside the text are kept, but a line end at the very end adds no extra line:
// "a\r\n\r\nb\r\n" gives "a", "" and "b".
std::vector<std::string> DecodeStringList(const TItem& item)
{
    const std::string text(reinterpret_cast<const char*>(item.Data()), item.Size());
    std::vector<std::string> lines;
    std::size_t pos = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(pos, end - pos));
        pos = end;
        // CR LF is stepped over as one line end; taking only the CR would turn the LF into an
        // additional empty line.
        if (pos < text.size())
            pos += (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
    }
    return lines;
}

std::vector<std::uint8_t> EncodeFont(const std::string& name, std::int32_t color, std::uint8_t style,
                                     std::uint8_t charset, std::int32_t height, TFontPitch pitch)
{
    std::vector<std::uint8_t> record(FontHeaderSize + name.size());
    // The cast keeps the bit pattern, so a negative height survives the round trip through the
    // unsigned field.
    le::PutU32(record.data(), static_cast<std::uint32_t>(height));
    record[4] = static_cast<std::uint8_t>(pitch);
    record[5] = style;
    record[6] = charset;
    le::PutU32(record.data() + 7, static_cast<std::uint32_t>(color));
    le::PutU64(record.data() + 11, static_cast<std::uint64_t>(name.size()));
    if (!name.empty())
        std::memcpy(record.data() + FontHeaderSize, name.data(), name.size());
    return record;
}

bool DecodeFont(const TItem& item, std::string& name, std::int32_t& color, std::uint8_t& style, std::uint8_t& charset,
                std::int32_t& height, TFontPitch& pitch)
{
    // This test must come before the subtraction below, which is unsigned and would wrap for a
    // shorter item.
    if (item.Size() < FontHeaderSize)
        return false;
    const std::uint8_t* p = item.Data();
    const std::uint64_t nameLength = le::GetU64(p + 11);
    if (nameLength > item.Size() - FontHeaderSize)
        return false;
    // Assignment starts only after both size checks have passed. Bytes beyond the stated name
    // length are ignored.
    height = static_cast<std::int32_t>(le::GetU32(p));
    pitch = static_cast<TFontPitch>(p[4]);
    style = p[5];
    charset = p[6];
    color = static_cast<std::int32_t>(le::GetU32(p + 7));
    name.assign(reinterpret_cast<const char*>(p + FontHeaderSize), static_cast<std::size_t>(nameLength));
    return true;
}

} // namespace glacimo::binini

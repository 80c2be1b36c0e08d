/*
 * Formats name lists for output, hands text to caller-owned buffers and orders refrigerant numbers
 * by value, comparing digit strings instead of converting them to integers.
 */
#include "refrigerants/wrapper/WrapperText.h"

#include <algorithm>
#include <cstring>

namespace glacimo {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The first run of decimal digits without its leading zeros; `found` tells
// whether there was one.
std::string FirstNumber(const std::string& text, bool& found)
{
    const auto begin = std::find_if(text.begin(), text.end(), IsDigit);
    // Zero loses all its digits as leading zeros, so "R0" yields an empty string; only `found`
    // tells it from a text without digits.
    found = begin != text.end();
    const auto end = std::find_if_not(begin, text.end(), IsDigit);
    const auto significant = std::find_if(begin, end, [](char c) { return c != '0'; });
    return std::string(significant, end);
}

// Compares two digit strings without leading zeros by value (any length).
int CompareDigits(const std::string& a, const std::string& b)
{
    // Without leading zeros the longer string is the larger number, and no integer type can
    // overflow.
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    return a.compare(b);
}

} // namespace

std::string CommaText(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        const std::string& item = items[i];
        // An empty item needs no quotes, so "a", "", "b" become a,,b.
        if (item.find_first_of(" ,\"") == std::string::npos) {
            text += item;
            continue;
        }
        text += '"';
        for (const char c : item) {
            if (c == '"') {
                text += '"';
            }
            text += c;
        }
        text += '"';
    }
    return text;
}

int CopyToBuffer(const std::string& text, char* buffer, std::size_t capacity)
{
    if (buffer != nullptr && capacity > 0) {
        const std::size_t count = std::min(text.size(), capacity - 1);
        std::memcpy(buffer, text.data(), count);
        buffer[count] = '\0';
    }
    // The full length lets a caller detect a cut: "R134a" with capacity 4 stores "R13" and returns
    // 5.
    return static_cast<int>(text.size());
}

bool RefrigerantNumberLess(const std::string& a, const std::string& b)
{
    bool aHasNumber = false;
    bool bHasNumber = false;
    const std::string aNumber = FirstNumber(a, aHasNumber);
    const std::string bNumber = FirstNumber(b, bHasNumber);
    if (aHasNumber && bHasNumber) {
        const int byValue = CompareDigits(aNumber, bNumber);
        if (byValue != 0) {
            return byValue < 0;
        }
    }
    // Equal values also end here: "R0032" and "R32" differ only by characters.
    return a < b;
}

} // namespace glacimo

/*
 * Converts ASCII letters byte by byte, so any other byte, including UTF-8 sequences, passes
 * unchanged.
 */
#include "base/BinaryIniItems.h"

namespace glacimo {

std::string FoldName(const std::string& name)
{
    std::string folded = name;
    for (char& c : folded)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return folded;
}

} // namespace glacimo

#pragma once
//! The text of a catalogue file of the application folder.

#include "platform/ApplicationFolder.h"

#include <fstream>
#include <sstream>
#include <string>

namespace selection_server_test {

inline std::string catalogue_text(const char* file_name)
{
    std::ifstream in(glacimo::platform::inApplicationFolder(file_name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace selection_server_test

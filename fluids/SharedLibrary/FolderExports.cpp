/*
 * Plain C entry points that set the fluid folder and list its fluids as one text. Exceptions end
 * here, as an error code or an empty list, because callers across a C interface cannot catch them.
 */
#include "vaprix/FolderExports.h"

#include "SharedLibrary/ExportText.h"
#include "SharedLibrary/FluidFolder.h"
#include "SharedLibrary/FluidRegistry.h"

#include <mutex>
#include <string>
#include <vector>

extern "C" {

unsigned short set_fluid_path(const char* path)
{
    if (path == nullptr) {
        return VAPRIX::error;
    }
    try {
        return static_cast<unsigned short>(VAPRIX::update_fluid_path(path));
    } catch (...) {
        return VAPRIX::error;
    }
}

unsigned short get_fluid_list(char* buffer)
{
    std::string list;
    try {
        VAPRIX::LibraryState& state = VAPRIX::library_state();
        // Keeps another thread from changing the folder while it is being listed.
        const std::lock_guard<std::recursive_mutex> lock(state.fluid_library_mutex);
        std::vector<std::string> names;
        VAPRIX::list_fluid_files(names);
        for (std::size_t i = 0; i < names.size(); ++i) {
            // The separator precedes every name but the first: A and B give A;B, and no names give
            // an empty text.
            list += (i == 0 ? "" : ";") + names[i];
        }
    } catch (...) {
        // A folder that can no longer be listed holds no fluids.
        list.clear();
    }
    return VAPRIX::copy_text_to_buffer(list, buffer);
}

} // extern "C"

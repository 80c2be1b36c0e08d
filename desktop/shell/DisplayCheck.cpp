#include "shell/DisplayCheck.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

//! The value following `option` on the command line (either "-option value"
//! or "--option value"), or nullptr.
const char* option_value(int argc, char** argv, const char* option)
{
    for (int i = 1; i + 1 < argc; ++i) {
        const char* arg = argv[i];
        if (arg[0] == '-' && arg[1] == '-')
            ++arg;
        if (std::strcmp(arg + 1, option) == 0 && arg[0] == '-')
            return argv[i + 1];
    }
    return nullptr;
}

} // namespace

bool display_available(int argc, char** argv)
{
    // The toolkit takes its platform from "-platform" or QT_QPA_PLATFORM and
    // defaults to X11 ("xcb"). Other platforms report their own failures.
    const char* platform = option_value(argc, argv, "platform");
    if (platform == nullptr)
        platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && platform[0] != '\0' && std::strncmp(platform, "xcb", 3) != 0)
        return true;

    // Connect the way the X11 plug-in will (to "-display" or DISPLAY) and
    // let go again at once.
    xcb_connection_t* connection = xcb_connect(option_value(argc, argv, "display"), nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return connected;
}

const char* no_display_message()
{
    return "Glacimo needs a graphical display. Start it in a desktop session, "
           "or without one under a virtual display: xvfb-run -a Glacimo\n";
}
